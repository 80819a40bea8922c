/*
 * Rebuilds the navigation links of a list of controls in two passes: ClearAndKeep wipes every
 * control's links and returns the usable ones, then the caller links those by index arithmetic.
 * Unusable controls drop out before the indices are counted, so links lead only to usable ones.
 * That state is read once, so a control enabled or disabled later needs another call.
 */
#include "ui/UIHelpers.h"

#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Kestrune::UIHelpers {
namespace {

using engine::ui::Selectable;

// Every control gets explicit navigation with no neighbours; those that pass
// the test are returned in list order.
std::vector<Selectable*> ClearAndKeep(const std::vector<Selectable*>& controls,
                                      const std::function<bool(const Selectable&)>& takesPart) {
  std::vector<Selectable*> kept;
  for (Selectable* control : controls) {
    if (!control) continue;
    // Done before the test, so a control that is left out keeps no link from an earlier call.
    control->navigation.mode = engine::ui::Navigation::Mode::Explicit;
    control->navigation.selectOnUp = nullptr;
    control->navigation.selectOnDown = nullptr;
    control->navigation.selectOnLeft = nullptr;
    control->navigation.selectOnRight = nullptr;
    if (takesPart(*control)) kept.push_back(control);
  }
  return kept;
}

}  // namespace

void CreateExplicitLinearNavigation(const std::vector<Selectable*>& controls, bool horizontal) {
  const std::vector<Selectable*> kept = ClearAndKeep(controls, [](const Selectable& control) {
    return control.gameObject().activeSelf() && control.isActiveAndEnabled() && control.IsInteractable();
  });
  const std::size_t n = kept.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n first keeps the unsigned index from going below zero: with n = 3, i = 0 gives 2. A
    // lone control becomes its own neighbour.
    Selectable* previous = kept[(i + n - 1) % n];
    Selectable* next = kept[(i + 1) % n];
    if (horizontal) {
      kept[i]->navigation.selectOnLeft = previous;
      kept[i]->navigation.selectOnRight = next;
    } else {
      kept[i]->navigation.selectOnUp = previous;
      kept[i]->navigation.selectOnDown = next;
    }
  }
}

void CreateExplicitGridNavigation(const std::vector<Selectable*>& controls, int rowItemCount) {
  // Unlike the line, the grid does not look at the objects' active flags.
  const std::vector<Selectable*> kept = ClearAndKeep(
      controls, [](const Selectable& control) { return control.enabled() && control.IsInteractable(); });
  const int n = static_cast<int>(kept.size());
  for (int i = 0; i < n; ++i) {
    engine::ui::Navigation& nav = kept[static_cast<std::size_t>(i)]->navigation;
    // Signed, so up can fall below zero: with 5 controls in rows of 3, index 1 gets no up (-2) but
    // down 4, and index 2 gets no down (5).
    const int up = i - rowItemCount;
    const int down = i + rowItemCount;
    nav.selectOnUp = up >= 0 && up < n ? kept[static_cast<std::size_t>(up)] : nullptr;
    nav.selectOnDown = down >= 0 && down < n ? kept[static_cast<std::size_t>(down)] : nullptr;
    nav.selectOnLeft = kept[static_cast<std::size_t>((i + n - 1) % n)];
    nav.selectOnRight = kept[static_cast<std::size_t>((i + 1) % n)];
  }
}

}  // namespace Kestrune::UIHelpers
