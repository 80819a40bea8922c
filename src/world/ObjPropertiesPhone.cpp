// The phone block: its sounds, the ring, and the screen's light and canvas.
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "animation/Player_Navigation.h"
#include "narrative/DialogLine.h"
#include "narrative/ToolsDialog.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"

namespace {

// True for an inventory slot, a hand or the body of an actor; false for floor, container, drop
// surface and objects removed from the world. The light, the canvas and PhoneHolder all rely on
// this one grouping.
bool InActorInventory(Obj_Properties_Class::PickUpParent parent) {
  using P = Obj_Properties_Class::PickUpParent;
  return parent == P::ActorUI || parent == P::ActorHand || parent == P::ActorBody;
}

std::string OwnerName(Manager::Actors owner) {
  switch (owner) {
    case Manager::Actors::Wife: return "Wife";
    case Manager::Actors::Cop: return "Cop";
    default: return std::to_string(static_cast<int>(owner));
  }
}

}  // namespace

// Leaves the phone dark with its ring coming from the phone itself. A missing canvas or light is
// logged and setup goes on, so the methods below test these references before using them.
void Obj_Properties_Class::InitializePhone() {
  phoneClass& phone = phoneVariables;
  phone.audioObjectEventPath = ToolsAudio::GetObjectEventPath(*this);
  SetPhoneRingAudioParent(&gameObject());
  const std::string& name = gameObject().name();
  if (!phone.phoneInteractions) Utilities::LogError("ERROR: Phone " + name + " is missing its Canvas!");
  if (!phone.phoneLight || !phone.phoneBlackScreen) Utilities::LogError("ERROR: Phone " + name + " is missing the phoneLight!");
  if (phone.phoneLight) phone.phoneLight->SetActive(false);
  if (phone.phoneBlackScreen) phone.phoneBlackScreen->SetActive(true);
}

// The stored parent serves the next sound, while a sound already under way is moved at once, so a
// ring follows the phone when it changes hands. Passing null clears the stored parent, and
// PlayPhoneSound then falls back to the phone's own object.
void Obj_Properties_Class::SetPhoneRingAudioParent(engine::GameObject* selectedParent) {
  phoneClass& phone = phoneVariables;
  phone.audioInstanceParent = selectedParent;
  AudioObject* sound = phone.audioInstance.get();
  if (!sound || !selectedParent) return;
  const engine::audio::PlaybackState state = sound->PlaybackState();
  if (state == engine::audio::PlaybackState::Stopped) return;
  sound->parentGameObject = selectedParent;
  engine::Debug::Log("PhoneUpdate(" + OwnerName(phone.owner) +
                     ") new audioInstanceParent: " + selectedParent->name());
}

// Overwrites audioInstance with the new sound, so a sound that must be cut short has to be stopped
// before this is called. The event path is looked up here if it is still empty.
void Obj_Properties_Class::PlayPhoneSound(TrackID track) {
  phoneClass& phone = phoneVariables;
  if (phone.audioObjectEventPath.empty()) phone.audioObjectEventPath = ToolsAudio::GetObjectEventPath(*this);
  engine::GameObject* parent = phone.audioInstanceParent ? phone.audioInstanceParent.get() : &gameObject();
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
    phone.audioInstance = sfx->PlayObjectWorldEventInstance(phone.audioObjectEventPath, track, parent);
}

void Obj_Properties_Class::StartPhoneRing(float ringDuration, TextLineID callerID,
                                          std::shared_ptr<actorDialog> selectedDialog) {
  phoneClass& phone = phoneVariables;
  PlayPhoneSound(TrackID::PhoneRingtone);
  phone.ringingDuration = ringDuration;
  // The ringing state is set before the screen is tested, so a phone without a canvas still rings,
  // lights up and times out.
  phone.isRinging = true;
  phone.phoneCallDialog = std::move(selectedDialog);
  Phone_Interactions* screen = phone.phoneInteractions.get();
  if (!screen) return;
  auto line = ToolsDialog::GetTextLineFromID(callerID);
  // A caller ID with no text line blanks the number, so the previous caller's isn't left on
  // display.
  if (screen->menuIncomingDisplayNumber)
    screen->menuIncomingDisplayNumber->SetText(line ? line->GetActiveLanguageLineFromGamePrefs(true) : std::string());
  screen->ToggleMenu(screen->menuIncomingCall.get());
}

void Obj_Properties_Class::StopPhoneRing() {
  phoneClass& phone = phoneVariables;
  // Makes repeated calls harmless: the answer sound plays once per ring, not whenever a silent
  // phone is reset.
  if (!phone.isRinging) return;
  // The ringtone must stop first, because PlayPhoneSound replaces audioInstance and the handle
  // needed to stop it would be lost.
  if (phone.audioInstance) ToolsAudio::StopAudioEvent(*phone.audioInstance, false);
  PlayPhoneSound(TrackID::PhoneRingAnswer);
  phone.isRinging = false;
  if (Phone_Interactions* screen = phone.phoneInteractions.get()) {
    if (screen->menuIncomingDisplayNumber) screen->menuIncomingDisplayNumber->SetText("");
    if (screen->menuIncomingCall) screen->menuIncomingCall->SetActive(false);
  }
}

// Turns the screen off at once, without the countdown in PhoneUpdate. Resetting a ringing phone
// goes through StopPhoneRing, so the PhoneRingAnswer track is still played.
void Obj_Properties_Class::ResetPhone() {
  phoneClass& phone = phoneVariables;
  if (phone.phoneLight) phone.phoneLight->SetActive(false);
  if (phone.phoneBlackScreen) phone.phoneBlackScreen->SetActive(true);
  phone.currentUser = nullptr;
  phone.screenShouldBeActive = false;
  StopPhoneRing();
  if (phone.phoneInteractions) phone.phoneInteractions->SetInitialState();
  phone.screenIsActiveTimer = 0.0f;
  phone.screenIsActive = false;
}

// For a carried phone the parent container is the actor, not the slot or bone. Elsewhere it may be
// a piece of furniture or null, so those cases return null.
engine::Transform* Obj_Properties_Class::PhoneHolder() const {
  if (!InActorInventory(pickUpProperties.currentParentType)) return nullptr;
  return pickUpProperties.objParentContainer.get();
}

void Obj_Properties_Class::PhoneRingingUpdate(float worldDeltaTime) {
  phoneClass& phone = phoneVariables;
  if (!phone.isRinging) return;
  // With a duration of 2 and steps of 0.5, the fourth update reaches 0 and ends the ring. A
  // duration of zero or less ends at the first update.
  phone.ringingDuration -= worldDeltaTime;
  if (phone.ringingDuration <= 0.0f) StopPhoneRing();
}

void Obj_Properties_Class::PhoneUpdate(float worldDeltaTime) {
  phoneClass& phone = phoneVariables;
  // Runs before the screen test so that a ring expiring in this update no longer counts as a
  // reason to keep the screen lit.
  PhoneRingingUpdate(worldDeltaTime);
  const Player_Navigation* navigation = manager ? manager->actorPlayerNavigation.get() : nullptr;
  const bool dragged =
      navigation && navigation->secondarySelection && navigation->draggedSelectedObject.get() == &transform();
  phone.screenShouldBeActive = phone.currentUser || phone.isRinging || dragged;
  // The timer is filled when the screen lights but runs down only once no user, ring or drag needs
  // it. A new reason halts the countdown without refilling it: with 3 seconds left, a ring holds
  // it at 3 and it resumes from there.
  if (phone.screenShouldBeActive && !phone.screenIsActive) {
    phone.screenIsActiveTimer = phoneClass::kScreenLitSeconds;
    phone.screenIsActive = true;
    if (phone.phoneBlackScreen) phone.phoneBlackScreen->SetActive(false);
  } else if (!phone.screenShouldBeActive && phone.screenIsActive) {
    phone.screenIsActiveTimer -= worldDeltaTime;
    if (phone.screenIsActiveTimer <= 0.0f) {
      phone.screenIsActiveTimer = 0.0f;
      phone.screenIsActive = false;
      if (phone.phoneBlackScreen) phone.phoneBlackScreen->SetActive(true);
    }
  }
  // Refreshed on each update, not just when the screen switches, because the main menu, the holder
  // and the inventory panel can change while the screen stays lit.
  RefreshPhoneCanvasState();

  // An inventory keeps the light in; elsewhere the lit screen casts it.
  const bool light = phone.screenIsActive && !InActorInventory(pickUpProperties.currentParentType);
  // Acts on a change only, so the container's reflection probe is refreshed when the light flips
  // and not on each update.
  if (phone.phoneLight && phone.phoneLight->activeSelf() != light) {
    phone.phoneLight->SetActive(light);
    if (pickUpProperties.currentParentType == PickUpParent::Container && pickUpProperties.objParentContainer)
      if (auto* container = pickUpProperties.objParentContainer->gameObject().GetComponent<Obj_Properties_Class>())
        container->containerProperties.RefreshReflectionProbe();
  }
}

void Obj_Properties_Class::RefreshPhoneCanvasState() {
  Phone_Interactions* screen = phoneVariables.phoneInteractions.get();
  engine::ui::Canvas* canvas = screen ? screen->phoneCanvas.get() : nullptr;
  if (!canvas) return;
  Manager* hub = manager.get();
  const bool mainMenu = hub && hub->worldInteractions && hub->worldInteractions->showingMainMenu;
  bool shown = !mainMenu && phoneVariables.screenIsActive;
  // Away from an actor the canvas simply follows the lit screen. On an actor it shows if the
  // holder is the player, or if the displayed inventory belongs to the searched actor who holds
  // the phone.
  if (shown && InActorInventory(pickUpProperties.currentParentType)) {
    engine::Transform* holder = PhoneHolder();
    const Inventory_Manager* inventory = hub ? hub->inventoryManager.get() : nullptr;
    const bool bottomPanelOpen = inventory && inventory->inventoryCanvasIsBeingDisplayed && holder &&
                                 inventory->searchedActor.get() == holder;
    shown = (hub && holder == hub->actorPlayer.get()) || bottomPanelOpen;
  }
  canvas->SetEnabled(shown);
}
