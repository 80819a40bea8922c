// The world's running state at the start of a loop.
#include "camera/ShadowRayScanForTargets.h"
#include "core/Manager.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace {

// Graph properties are null until bound, so an unbound one is skipped. This only raises a state
// and never lowers it.
void SetState(const std::shared_ptr<ActorProperty>& property) {
  if (property) property->state = true;
}

// Opens the apartment side and closes the corridor side; either object may be absent.
void SetBlockers(engine::GameObject* apartment, engine::GameObject* corridor) {
  if (apartment) apartment->SetActive(false);
  if (corridor) corridor->SetActive(true);
}

}  // namespace

// Prepares the world first and raises the story properties last, so the door is already unlocked
// when the player's way home starts.
void Story_Player::OnGoingDayWorldSetup() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  if (hub->storyWorld) SetState(hub->storyWorld->worldTimeStarted);
  hub->SetElevatorDoors(static_cast<int>(Obj_Properties_Class::DoorState::ForceClosed));
  if (hub->apartmentManager && hub->apartmentManager->doorFront)
    hub->apartmentManager->doorFront->doorProperties.UnlockDoor(Obj_Properties_Class::ObjectTriggerMode::Remote,
                                                               hub->sfxInteractions.get());
  if (hub->apartmentManager) hub->apartmentManager->StartApartmentAmbientAudio();
  SetState(startGetHomeStory);
  // In debug mode the wife's story is not started from here, while the player's still is.
  if (!hub->debugMode && hub->storyWife) SetState(hub->storyWife->startWifeStory);
}

// The key flag and the shadow plane are set before the apartment is required, so they take effect
// without one. InitializeScript clears introUsingKeyLockOnDoor, so this has to run after it.
void Story_Player::FirstDayWorldSetup() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  Apartment_Manager* apartment = hub->apartmentManager.get();
  if (apartment) SetBlockers(apartment->blockerApartment.get(), apartment->blockerCorridor.get());
  introUsingKeyLockOnDoor = true;
  if (hub->shadowPlane) hub->shadowPlane->actorIsActive = false;
  if (!apartment) return;
  apartment->StartApartmentAmbientAudio();
  if (apartment->objRadio) apartment->objRadio->audioProperties.StartRadioMusic();
}

// Needs no alone-apartment manager: without one the blockers are left as they are and the story is
// still started.
void Story_Player::FirstDayAloneInsideWorldSetup() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  if (ApartmentAlone_Manager* alone = hub->apartmentAloneManager.get())
    SetBlockers(alone->blockerApartment.get(), alone->blockerCorridor.get());
  SetState(startFirstDayInsideAloneStory);
}
