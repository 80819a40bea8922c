/*
 * Gives each camera's view slots their selectors on Awake, then changes view by enabling one
 * selector and disabling the others. Awake has to run before the first switch, because an empty
 * slot is passed over silently. The selectors do the profile work themselves; this code only
 * decides which of them is enabled.
 */
#include "camera/quality/PostProcessingViewSelectors.h"

#include <initializer_list>
#include <vector>

namespace Kestrune {

namespace {

using Slot = engine::Ref<PostProcessingProfileSelector>;

// Unassigned fields take the object's selectors in order, skipping the assigned ones.
void FillFromObject(const engine::Component& owner, std::initializer_list<Slot*> slots) {
  std::vector<PostProcessingProfileSelector*> free = owner.GetComponents<PostProcessingProfileSelector>();
  // All assigned selectors are removed before any slot is filled, so none is handed out twice.
  // With selectors A and B on the object and the second slot already holding A, the first slot
  // gets B.
  for (Slot* slot : slots)
    if (*slot) std::erase(free, slot->get());
  // Taken only after the erasures, which would invalidate an earlier iterator.
  auto next = free.begin();
  // With fewer selectors than slots, the last unassigned slots stay empty.
  for (Slot* slot : slots)
    if (!*slot && next != free.end()) *slot = *next++;
}

void Set(Slot& selector, bool on) {
  if (selector) selector->SetEnabled(on);
}

}  // namespace

void MainCameraPostProcessingProfileSelector::Awake() { FillFromObject(*this, {&apartmentSelector, &officeSelector}); }

void MainCameraPostProcessingProfileSelector::SetForApartment() {
  Set(officeSelector, false);
  Set(apartmentSelector, true);
}

void MainCameraPostProcessingProfileSelector::SetForOffice() {
  Set(apartmentSelector, false);
  Set(officeSelector, true);
}

void MainMenuPostProcessingProfileSelector::Awake() { FillFromObject(*this, {&defaultSelector, &optionsSelector}); }

void MainMenuPostProcessingProfileSelector::SetDefault() {
  Set(optionsSelector, false);
  Set(defaultSelector, true);
}

void MainMenuPostProcessingProfileSelector::SetForOptions() {
  Set(optionsSelector, true);
  Set(defaultSelector, false);
}

void SecondaryCameraPostProcessingProfileSelector::Awake() {
  FillFromObject(*this, {&defaultSelector, &peepholeSelector, &closetSelector});
}

void SecondaryCameraPostProcessingProfileSelector::SetForDefault() {
  Set(peepholeSelector, false);
  Set(closetSelector, false);
  Set(defaultSelector, true);
}

void SecondaryCameraPostProcessingProfileSelector::SetForPeephole() {
  Set(closetSelector, false);
  Set(defaultSelector, false);
  Set(peepholeSelector, true);
}

void SecondaryCameraPostProcessingProfileSelector::SetForCloset() {
  Set(defaultSelector, false);
  Set(peepholeSelector, false);
  Set(closetSelector, true);
}

}  // namespace Kestrune
