/*
 * Puts the office level into its start state, then keeps its clock hands and the wall clock stare
 * up to date. The story fact livedOfficeFlashback splits the set-up in two: it decides how many
 * books can fall and with which sound, which lights burn, and whether the revolver goes to the
 * father's holster. SetOfficeInitialState records the book poses that PushAllBooks and ResetBooks
 * work on, so with no records those two do nothing. Update runs the stare first and the clock
 * hands after it, as the hands have more conditions to meet.
 */
#include "world/Office_Manager.h"

#include <cmath>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioEventInstanceID.h"
#include "audio/AudioObjecType.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Light.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "world/Clock_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace {

// A fact that does not exist counts as not granted.
bool Granted(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }

bool LivedOfficeFlashback(const Manager* hub) { return hub && hub->storyPlayer && Granted(hub->storyPlayer->livedOfficeFlashback); }

bool IsRestarting(const Manager* hub) {
  return hub && hub->storyPlayer && hub->storyPlayer->isRestarting && hub->storyPlayer->isRestarting->state;
}

void ForceIdle(const engine::Ref<engine::Transform>& actor, ReturnToIdleStates idle) {
  if (!actor) return;
  if (auto* control = actor->gameObject().GetComponent<AnimController>()) control->SetAnimatorToForcedTargetIdleState(idle);
}

// Does nothing until the audio system exists and is initialized, so it may be called on each frame
// from the start.
void SetGlobalParameter(const std::string& name, float value) {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  auto* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  if (audio && audio->isInitialized()) audio->SetParameterByName(name, value);
}

}  // namespace

// The list receives a copy, so the pose must be filled in before the push. Callers build a
// temporary and drop it; the copy in the list is what counts.
Office_Manager::PhysicsBook::PhysicsBook(engine::Rigidbody* book, std::vector<PhysicsBook>& list) : selectedBook(book) {
  if (book) {
    startBookPos = book->transform().position();
    startBookRotation = book->transform().rotation();
  }
  list.push_back(*this);
}

void Office_Manager::PhysicsBook::PushBook() {
  if (!selectedBook) return;
  // A kinematic body does not answer to forces, so it must be released before the impulse.
  selectedBook->SetIsKinematic(false);
  selectedBook->AddForce(engine::Vector3(0.0f, 0.0f, 1.0f), engine::ForceMode::Impulse);
}

void Office_Manager::PhysicsBook::ResetBook() {
  if (!selectedBook) return;
  // Taken out of the simulation first, so that no leftover motion carries the book off its
  // restored pose.
  selectedBook->SetIsKinematic(true);
  selectedBook->transform().SetPositionAndRotation(startBookPos, startBookRotation);
}

void Office_Manager::Awake() {
  // If no hub is found yet, the other methods look for it again on each call.
  manager = Manager::FindHub();
  if (manager) manager->currentShadowPlaneCollisionTargets = shadowPlaneCollisionTargets;
  const auto hand = [](const char* path) -> engine::Transform* {
    engine::GameObject* found = engine::GameObject::Find(path);
    return found ? &found->transform() : nullptr;
  };
  // A hand that is not found stays null, and Update then leaves both hands alone.
  officeClockMinutesHand = hand("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Minutes");
  officeClockSecondsHand = hand("OFFICE_ITEMS/CLOCK HANDS/ClockFrame_Hand_Seconds");
}

void Office_Manager::SetOfficeInitialState() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const bool lived = LivedOfficeFlashback(hub);

  // Books fallen in an earlier visit go back, and are recorded anew in their shelf pose.
  ResetBooks();
  // Cleared only after the reset, because the records hold the poses to go back to. Without
  // clearing, each visit would add the same books again.
  allPhysicBooks.clear();
  // Both the single book and the shelf list must be set up, whichever of them this visit uses. The
  // error does not stop the rest of the set-up.
  if (!bookPhysicsRigidBody || genericBooks.empty()) {
    Utilities::LogError("OFFICE doesn't have any physics books setup!");
  } else if (lived) {
    PhysicsBook(bookPhysicsRigidBody.get(), allPhysicBooks);
  } else {
    for (const auto& book : genericBooks)
      if (book) PhysicsBook(book.get(), allPhysicBooks);
  }

  if (hub) {
    if (hub->actorFather && wayPointFatherStart)
      ToolsActors::SnapActorToTransform(hub->actorFather.get(), wayPointFatherStart.get(), true);
    if (hub->actorPlayer && objChairTomas) ToolsActors::SnapActorToObjectPivot(hub->actorPlayer.get(), objChairTomas.get());
    if (hub->actorFatherProperties) hub->actorFatherProperties->SetFatherInitialModelState();
  }
  ForceSitPlayerInChair();

  if (lived) {
    SetOfficeLightSetup(1);
  } else {
    SetOfficeLightSetup(0);
    // Before the flashback the whole parent of the father's book is hidden, not just the book.
    if (objBookFather)
      if (engine::Transform* parent = objBookFather->transform().parent()) parent->gameObject().SetActive(false);
    engine::Transform* holster = hub && hub->actorFatherProperties ? hub->actorFatherProperties->boneGunHolster.get() : nullptr;
    if (objRevolver && holster) {
      // Parent first, then the pose, so the revolver ends exactly on the holster and moves with
      // that bone.
      objRevolver->transform().SetParent(holster);
      objRevolver->UpdatePickUpParent(holster);
      objRevolver->transform().SetPositionAndRotation(holster->position(), holster->rotation());
    }
  }
  // Gives the player a new chance at the stare; LookAtWallClockManager never clears this flag
  // itself.
  missedBackToReality = false;
  StartOfficeAmbientAudio();
}

void Office_Manager::ForceSitPlayerInChair() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub || !hub->actorPlayer || !objChairTomas) return;
  // Position, idle state and sit object belong together: the player is placed at the chair's
  // pivot, posed as sitting, and then tied to the chair.
  ToolsActors::SnapActorToObjectPivot(hub->actorPlayer.get(), objChairTomas.get());
  ForceIdle(hub->actorPlayer, ReturnToIdleStates::SitChair_Idle);
  if (LivedOfficeFlashback(hub)) ForceIdle(hub->actorFather, ReturnToIdleStates::askAboutGretaIntro_LivedOfficeFlashback_Idle);
  if (auto* interactions = hub->actorPlayer->gameObject().GetComponent<Player_Interactions>())
    interactions->SetCurrentSitObject(&objChairTomas->transform());
}

void Office_Manager::SetOfficeLightSetup(int targetSetup) {
  if (lightClockReal) lightClockReal->SetEnabled(true);
  struct Setup {
    bool dream, real, clock;
  };
  // Indexed by targetSetup, in the order dream, real, clock. Setup 2 turns both light groups off
  // and keeps the clock's light; setup 3 keeps the real lights and turns the clock's off. An index
  // outside 0 to 3 changes only the clock's light, which is already on by then.
  static constexpr Setup setups[] = {{true, false, true}, {false, true, true}, {false, false, true}, {false, true, false}};
  if (targetSetup < 0 || targetSetup > 3) return;
  const Setup& s = setups[targetSetup];
  if (parentLightsDream) parentLightsDream->SetActive(s.dream);
  if (parentLightsReal) parentLightsReal->SetActive(s.real);
  if (lightClockReal) lightClockReal->SetEnabled(s.clock);
}

void Office_Manager::StartOfficeAmbientAudio() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  using ID = AudioEventInstanceID;
  for (ID id : {ID::PS_Office_Top, ID::PS_Office_Right, ID::PS_Office_Left, ID::PS_Office_Bottom})
    hub->SetAudioAmbientInstance(id, true, true);
}

void Office_Manager::PushAllBooks() {
  if (allPhysicBooks.empty()) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  // Follows the same fact as the recording in SetOfficeInitialState, so one book gets the single
  // sound and the shelf gets the other.
  const OneShotEvent sound = LivedOfficeFlashback(hub) ? OneShotEvent::FallingBook : OneShotEvent::FallingBooks;
  const engine::Vector3 at = hub && hub->actorPlayer ? hub->actorPlayer->position() : transform().position();
  if (hub && hub->sfxInteractions) hub->sfxInteractions->PlayOneShotWorldEventInstance(sound, at, AudioObjecType::SfxWorld);
  for (auto& book : allPhysicBooks) book.PushBook();
}

void Office_Manager::ResetBooks() {
  for (auto& book : allPhysicBooks) book.ResetBook();
}

void Office_Manager::Update() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  // Stands before the early return below, so the stare goes on during cutscenes while the hands
  // stand still.
  if (hub->storyFather && hub->storyFather->InterrogateTomasOfficeStory &&
      hub->storyFather->InterrogateTomasOfficeStory->isStarted)
    LookAtWallClockManager();

  const Clock_Manager* wall = hub->wallClockManager.get();
  if (!hub->timelineManager || !hub->storyPlayer || IsRestarting(hub) || hub->timelineManager->inCutscene ||
      !officeClockMinutesHand || !officeClockSecondsHand || !wall || !wall->handMinutes || !wall->handSeconds)
    return;
  officeClockMinutesHand->SetLocalEulerAngles(wall->handMinutes->localEulerAngles());
  officeClockSecondsHand->SetLocalEulerAngles(wall->handSeconds->localEulerAngles());
}

void Office_Manager::LookAtWallClockManager() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const Camera_Controller* cameras = hub ? hub->cameraController.get() : nullptr;
  // Looking at the clock means that the main menu camera is the active one.
  const bool staring = cameras && cameras->mainMenuCam && cameras->currentActiveCam.get() == cameras->mainMenuCam.get();
  const float t = Story_World::worldTime;
  float stare = 0.0f;
  // Looking away ends the stare: the parameter falls to 0 and the next stare starts afresh. Once T
  // has passed 0 without a stare, the chance is marked as missed and this branch is taken from
  // then on.
  if (!staring || IsRestarting(hub) || missedBackToReality) {
    playerLookingAtWallClock = false;
    if (t > 0.0f) missedBackToReality = true;
    World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
    // Only the slow time scale is undone, so any other scale stays in force.
    if (world && world->timeScaleCurrent == world->timeScaleSlow) world->SetTimescale(World_Interactions::TimeScale::Default);
  } else {
    if (!playerLookingAtWallClock) {
      playerLookingAtWallClock = true;
      // Kept for the whole stare, so the value climbs from 0 to 120 however late it began. A stare
      // begun at T = -60 stores 60, which leaves a span of 60; at T = -30 the value is (90 - 60) /
      // 60 * 120 = 60, and at T = 0 it is 120.
      playerLookingAtWallClockStartTime = 120.0f - std::fabs(t);
    }
    const float span = 120.0f - playerLookingAtWallClockStartTime;
    // A stare that begins at T = 0 has reached its end at once.
    stare = span == 0.0f ? 120.0f : (120.0f - std::fabs(t) - playerLookingAtWallClockStartTime) / span * 120.0f;
    if (t >= 0.0f && hub->storyFather && hub->storyFather->startBackToRealityStory)
      hub->storyFather->startBackToRealityStory->state = true;
  }
  SetGlobalParameter(officeClockStareParameterId, stare);
}
