// Camera changes: the request with its fade, the transition tasks, the
// immediate switch, the close-up camera's set-up from a reference camera, the
// search camera's placement and the main menu's camera.
#include <string>

#include "actions/ActionTypes.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "camera/LensCAAndDistortion.h"
#include "camera/ToolsCamera.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "core/save/ActorKnowledge.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"

namespace {

using Usable = Obj_Properties_Class::usableTypeList;

// The sequences after whose load the menu camera looks at the office.
bool OpensOnTheOffice(TimelineSequences sequence) {
  // Read only when the menu camera is placed outside the Office scene type and the menu is not
  // showing.
  return sequence == TimelineSequences::Apartment_Office || sequence == TimelineSequences::Office_Ending ||
         sequence == TimelineSequences::Office_ApartmentAlone ||
         sequence == TimelineSequences::Office_ApartmentAloneCredits;
}

// A finished fade resets its target to None, so this holds only while the plane is still on its
// way to transparent.
bool FadingToScene(const Fade& fade) { return fade.isFading && fade.targetFade == Fade::FadeType::FadeToScene; }

// Null for a null camera as well as for one without the component, so callers test the result
// once.
Kestrune::SecondaryCameraPostProcessingProfileSelector* ViewsOf(engine::Camera* camera) {
  return camera ? camera->GetComponent<Kestrune::SecondaryCameraPostProcessingProfileSelector>() : nullptr;
}

void SetDefaultView(engine::Camera* camera) {
  if (auto* views = ViewsOf(camera)) views->SetForDefault();
}

void SetLens(engine::Camera* camera, bool on) {
  if (auto* lens = camera ? camera->GetComponent<LensCAAndDistortion>() : nullptr) lens->SetEnabled(on);
}

}  // namespace

// ---- the request

bool Camera_Controller::IsShown(const engine::Camera* camera) const {
  // A close-up is requested by its reference camera, but secondaryCam does the drawing. With
  // secondaryCam active and activeSecondaryCamRef equal to headCamRef, asking for the head camera
  // gives true, and asking for secondaryCam itself gives false.
  const engine::Camera* active = currentActiveCam.get();
  if (!active) return false;
  if (active == mainCam.get() || active == mainMenuCam.get() || active == searchActorCam.get()) return camera == active;
  return active == secondaryCam.get() && camera == activeSecondaryCamRef.get();
}

// Leaves currentCameraBeingEnabled set on purpose: ToggleMainMenuCam relies on it to finish the
// change when the menu closes. A caller that wants to drop the change clears it as well. The fade
// is not stopped here either.
void Camera_Controller::StopCameraTransition() {
  if (transitionRunning_) StopCoroutine(transitionRoutine_);
  transitionRunning_ = false;
}

void Camera_Controller::EnableSelectedCam(engine::Camera* camera) {
  // Also one the main menu left pending.
  if (transitionRunning_ || currentCameraBeingEnabled) {
    // The newest request wins. The fade keeps its present alpha, so a replacement transition
    // continues from there instead of jumping.
    StopCameraTransition();
    currentCameraBeingEnabled = nullptr;
  }
  if (!IsShown(camera)) {
    // The transition tasks run only after the fade to black, when the player's live action may
    // have moved on, so they read this copy of the action.
    if (const Player_Interactions* player = playerInteractions.get()) {
      if (player->activeAction) currentPlayerActionAtEnableSelectedCam->CloneAndResetActiveProperties(*player->activeAction);
      currentPlayerInteractionAtEnableSelectedCam.Clone(player->activeActionInteraction);
    }
    // Set before the routine starts: should it run to its end without waiting, its own clearing of
    // the flag must come last.
    transitionRunning_ = true;
    transitionRoutine_ = StartCoroutine(CameraTransition(camera));
    return;
  }
  searchActorCamTargetActor = nullptr;
  Fade* fade = Fade::use;
  // Without a fade, or with the plane resting at alpha 0, the view is already clear.
  if (!fade || (!fade->isFading && fade->alpha() == 0.0f)) return;
  // A transition stopped above may have left a fade to opaque running, which would end in a black
  // screen. It is turned round from its present alpha; a fade already going to the scene keeps its
  // own timing.
  if (!FadingToScene(*fade)) fade->Alpha(Fade::FadeType::FadeToScene, 0.1f);
}

engine::Routine Camera_Controller::CameraTransition(engine::Camera* camera) {
  currentCameraBeingEnabled = camera;
  Fade* fade = Fade::use;
  // The test for exactly 1 works because a finishing fade writes its end value instead of the
  // interpolated one. An opaque screen needs no further fade out.
  bool switchNow = !fade || fade->alpha() == 1.0f;
  if (!switchNow) {
    // Changes the colour and keeps the alpha. It also lifts the end-of-day lock, under which Alpha
    // would ignore the request below.
    fade->SetFadePlane(Fade::FadePlaneStatus::Black);
    const Manager* hub = manager.get();
    const bool menuShowing = hub && hub->worldInteractions && hub->worldInteractions->showingMainMenu;
    const bool cutscene = hub && hub->timelineManager && hub->timelineManager->inCutscene;
    // From the menu camera, a cutscene or an open main menu skips the fade out. The fade back then
    // starts from whatever alpha the plane has; at 0 its loop ends at once.
    switchNow = currentActiveCam && currentActiveCam == mainMenuCam && (cutscene || menuShowing);
  }
  if (!switchNow) {
    // The loop below waits for alpha to be exactly 1. Code that stops this fade part way must also
    // stop this routine, as ToggleMainMenuCam does, or the wait would not end.
    fade->Alpha(Fade::FadeType::FadeToOpaque, 0.2f);
    while (fade->alpha() != 1.0f) co_await engine::WaitForNextFrame{};
    // The fade's own step may come before or after this one in a frame.
    co_await engine::WaitForNextFrame{};
  }
  // The tasks come first because they update playerIsLookingAtWatch, which the switch reads to
  // place the gamepad cursor.
  EnableSelectedCameraTransitionTasks(camera);
  SwitchToSelectedCamImmediately(camera);
  // Cleared before the fade back: a menu opened from here on finds nothing pending and returns to
  // the camera now active.
  currentCameraBeingEnabled = nullptr;
  if (fade) {
    fade->Alpha(Fade::FadeType::FadeToScene, 0.1f);
    while (fade->alpha() != 0.0f) co_await engine::WaitForNextFrame{};
  }
  // The flag also covers the fade back, so a request arriving during it stops this routine before
  // starting another.
  transitionRunning_ = false;
}

// ---- the transition tasks

void Camera_Controller::EnableSelectedCameraTransitionTasks(engine::Camera* camera) {
  Manager* hub = manager.get();
  if (!hub) return;
  // There are only two display types here: with a main camera set, the search, menu and reference
  // cameras all count as FirstPerson.
  const auto type = camera == mainCam.get() ? CameraType::Main : CameraType::FirstPerson;
  for (auto& shown : hub->allCameraDisplayDependentObjectList)
    if (shown) shown->SetObjectDisplay(type);

  const engine::Transform* idle = playerInteractions ? playerInteractions->currentPlayerIdleObject.get() : nullptr;
  // Null outside the apartment scene, which switches off every apartment step below.
  Apartment_Manager* apartment = ToolsScenes::activeSceneType == SceneType::Apartment ? hub->apartmentManager.get() : nullptr;
  if (apartment) {
    if (engine::GameObject* pointer = apartment->objClothesCloset_Pointer.get()) {
      // The null test matters: without it a null camera would match an unset closet camera and
      // show the pointer.
      const bool closet = camera && camera == apartment->cameraCloset.get();
      if (closet)
        pointer->SetActive(true);
      else if (pointer->activeSelf())
        pointer->SetActive(false);
    }
    const Story_Player* script = hub->storyPlayer.get();
    // The action as it was at the request; the live one may have changed during the fade.
    const PlayerAction& copied = *currentPlayerActionAtEnableSelectedCam;
    if (script && script->inTutorialMode && copied.actionName == ActionID::ObservePickUpObjectAction &&
        apartment->objHouseKeys && copied.selectedObject.get() == &apartment->objHouseKeys->transform())
      apartment->ManageTutorialDisplayUpdate();
    if (camera && camera == searchActorCam.get()) {
      // Placed before the inventory is told, and again in the switch itself, which can also run
      // without these tasks.
      UpdateSearchActorCameraPosition();
      if (hub->inventoryManager)
        hub->inventoryManager->UpdateActorSearchInventory(searchActorCamTargetActor.get(), ActionID::SearchActorAction);
    } else if (searchActorCamTargetActor) {
      // This call still needs the searched actor, so the target is cleared only afterwards.
      // Clearing it keeps later view changes from ending the same search again.
      if (hub->inventoryManager)
        hub->inventoryManager->UpdateActorSearchInventory(searchActorCamTargetActor.get(), ActionID::StopSearchActorAction);
      searchActorCamTargetActor = nullptr;
    }
    apartment->SetHideForCameraState(camera);
  }

  Obj_Properties_Class* watch = hub->currentPocketWatch.get();
  const Story_Player* script = hub->storyPlayer.get();
  // The watch's state is touched only once the office flashback has been lived.
  if (watch && script && script->livedOfficeFlashback && script->livedOfficeFlashback->state) {
    auto& clock = watch->clockVariables;
    const bool lookingAtWatch = idle && idle == &watch->transform();
    // Both conditions count: the watch must be the player's idle object and the head camera must
    // be the one requested. Any other view sets the flag back to false.
    clock.playerIsLookingAtWatch = lookingAtWatch && camera && camera == headCamRef.get();
    if (clock.isFadingToOfficeFlashback) {
      watch->FadeToOfficeFlashbackUpdate();
      hub->SetWallClockFadeToOfficeFlashbackClockDials(camera && camera == mainMenuCam.get());
    }
    if (apartment) {
      const bool restarting = script->isRestarting && script->isRestarting->state;
      // Looking at the watch starts the apartment's fade to the flashback. Any other view ends one
      // already started, except during a restart, when it is left running.
      if (camera && camera == headCamRef.get() && lookingAtWatch) {
        if (apartment->objPocketWatch) apartment->objPocketWatch->StartApartmentFadeToOfficeFlashback();
      } else if (clock.startedApartmentFadeToOfficeFlashback && !restarting) {
        watch->EndFadeToOfficeFlashback(false);
      }
    }
  }

  if (hub->inventoryManager) hub->inventoryManager->UpdateMenuPlacement(camera);
}

// ---- the switch

void Camera_Controller::SwitchToSelectedCamImmediately(engine::Camera* camera) {
  // Refused with an error, and the present view stays. ToggleMainMenuCam gets here if it has no
  // camera to return to.
  if (!camera) {
    Utilities::LogError("SwitchToSelectedCam() ERROR: selectedCameraRef is null!");
    return;
  }
  // A repeated close-up request does not stop here, since secondaryCam is active and not the
  // reference passed in; the close-up is then set up anew.
  if (camera == currentActiveCam.get() && IsMainReferenceCamera(camera)) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Obj_Properties_Class* peephole = hub ? hub->objPeephole.get() : nullptr;
  // Must run before UpdateSecondaryCam replaces activeSecondaryCamRef, which is the only sign that
  // the view being left is the peephole. If the peephole is requested again, UpdateSecondaryCam
  // turns its display back on.
  if (peephole && secondaryCam && currentActiveCam == secondaryCam && peephole->basicProperties.detailCam &&
      activeSecondaryCamRef == peephole->basicProperties.detailCam)
    peephole->peepHoleProperties.SetPeepholeDisplay(false);

  UpdateCeilingGeometry(camera);
  if (camera == mainCam.get()) {
    SetShadowPlanesToPlayer();
    MakeSelectedCameraActive(camera);
  } else if (camera == searchActorCam.get()) {
    SetShadowPlanesToPlayer();
    UpdateSearchActorCameraPosition();
    MakeSelectedCameraActive(camera);
  } else if (camera == mainMenuCam.get()) {
    const Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
    const bool menuShowing = hub && hub->worldInteractions && hub->worldInteractions->showingMainMenu;
    // An open main menu takes the top view even in the office scene. With the menu closed, the
    // office scene or one of the listed sequences takes camTargetOffice; otherwise it is
    // camTargetMainMenuTop. Without a timeline manager the camera keeps its pose.
    const bool office = timeline && !menuShowing &&
                        (ToolsScenes::activeSceneType == SceneType::Office || OpensOnTheOffice(timeline->sequenceToStartAfterLoad));
    const engine::Transform* pose = timeline ? (office ? timeline->camTargetOffice.get() : timeline->camTargetMainMenuTop.get()) : nullptr;
    if (pose) camera->transform().SetPositionAndRotation(pose->position(), pose->rotation());
    MakeSelectedCameraActive(camera);
  } else if (!secondaryCam) {
    engine::Debug::LogError("SwitchToSelectedCam() ERROR: there is no close-up camera to show " + camera->gameObject().name() + "!");
  } else {
    // Set up before it is enabled, so that it does not draw with the previous close-up's pose and
    // lens.
    UpdateSecondaryCam(camera);
    MakeSelectedCameraActive(secondaryCam.get());
    Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
    if (input && input->gamePadMode == Input_Manager::GamePadMode::Pointer) {
      const Obj_Properties_Class* watch = hub->currentPocketWatch.get();
      // Reads the flag left by the transition tasks. The cursor goes to the centre, or to a
      // vertical offset of -0.33 while the watch is being looked at.
      const bool watching = watch && watch->clockVariables.playerIsLookingAtWatch;
      input->CenterCursorOnScreen(engine::Vector2(0.0f, watching ? -0.33f : 0.0f));
    }
  }
}

// Switches the others off before this one on, so two of the four never draw together. A null
// camera turns all four off and leaves currentActiveCam null.
void Camera_Controller::MakeSelectedCameraActive(engine::Camera* camera) {
  for (engine::Camera* other : {mainCam.get(), searchActorCam.get(), secondaryCam.get(), mainMenuCam.get()})
    if (other && other != camera) other->SetEnabled(false);
  if (camera) camera->SetEnabled(true);
  currentActiveCam = camera;
}

// ---- the close-up camera

void Camera_Controller::UpdateSecondaryCam(engine::Camera* reference) {
  // Gives the close-up camera a common set-up first, then adjusts it for the reference. Vents,
  // peephole, closet and a held object return early; everything else falls through to the default
  // view at the end. A new special case therefore only needs to write what differs from the common
  // part.
  engine::Camera* close = secondaryCam.get();
  if (!close || !reference) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  // IsShown, the peephole check in the switch and the return from the menu all identify the
  // current close-up by this reference.
  activeSecondaryCamRef = reference;
  close->transform().SetPositionAndRotation(reference->transform().position(), reference->transform().rotation());
  close->SetFieldOfView(reference->fieldOfView());
  if (hub) close->SetCullingMask(hub->maskSecondaryCam);
  close->SetNearClipPlane(secondaryCamNearPlane);
  close->SetFarClipPlane(secondaryCamFarPlane);
  // Undoes what an earlier reference left on the shared camera: after the peephole, its lens
  // effect and view would otherwise carry over to the next close-up.
  SetLens(close, false);
  SetDefaultView(close);
  ToolsCamera::SetCameraFocusDistance(close, 1.0f, 32.0f);

  const Apartment_Manager* apartment =
      hub && ToolsScenes::activeSceneType == SceneType::Apartment ? hub->apartmentManager.get() : nullptr;
  if (apartment) {
    // Vents keep the common set-up, with the close-up camera's own clip planes, and skip the cases
    // below.
    for (const Obj_Properties_Class* vent :
         {apartment->objVent_Bathroom.get(), apartment->objVent_Bedroom.get(), apartment->objVent_Entry.get()})
      if (vent && vent->basicProperties.detailCam.get() == reference) {
        SetDefaultView(close);
        return;
      }
  }
  Obj_Properties_Class* peephole = hub ? hub->objPeephole.get() : nullptr;
  if (peephole && peephole->basicProperties.detailCam.get() == reference) {
    SetLens(close, true);
    if (auto* views = ViewsOf(close)) views->SetForPeephole();
    // The peephole's view uses the reference camera's own clip range in place of
    // secondaryCamNearPlane and secondaryCamFarPlane.
    close->SetFarClipPlane(reference->farClipPlane());
    close->SetNearClipPlane(reference->nearClipPlane());
    peephole->peepHoleProperties.SetPeepholeDisplay(true);
    return;
  }
  if (apartment && reference == apartment->cameraCloset.get()) {
    if (auto* views = ViewsOf(close)) views->SetForCloset();
    // Only the far plane comes from the closet camera; the near plane stays at
    // secondaryCamNearPlane.
    close->SetFarClipPlane(reference->farClipPlane());
    return;
  }
  const engine::Transform* idle = playerInteractions ? playerInteractions->currentPlayerIdleObject.get() : nullptr;
  // The focus goes to the head of the actor the player is engaged with. There is no return here,
  // so the default view is still applied at the end.
  if (reference == pelvisCamRef.get()) {
    const Player_Properties* actor = idle ? idle->GetComponent<Player_Properties>() : nullptr;
    if (actor && actor->boneHead)
      ToolsCamera::SetCameraFocusDistance(close, actor->boneHead.get(), 0.0f);
    else
      engine::Debug::LogError("UpdateSecondaryCam(" + (idle ? idle->gameObject().name() : std::string("none")) +
                              ") ERROR: the pelvis camera needs an actor with a head bone!");
  }
  if (reference == headCamRef.get()) {
    // The held object needs its own mask, and a near plane of 0.2 in place of
    // secondaryCamNearPlane.
    if (hub) close->SetCullingMask(hub->maskHeadCam);
    close->SetNearClipPlane(0.2f);
    Obj_Properties_Class* object = idle ? idle->GetComponent<Obj_Properties_Class>() : nullptr;
    if (!idle) {
      engine::Debug::LogError(
          "Using headCam without a currentPlayerActionIdleObject assigned (we currently assume you always have one in "
          "this situation)!");
    } else if (!object) {
      engine::Debug::LogError("Using a headCam with a currentPlayerActionIdleObject assigned (" + idle->gameObject().name() +
                              ") BUT its not an OBJECT!");
    } else {
      if (object->usableType == Usable::Phone && object->phoneVariables.phoneInteractions)
        object->phoneVariables.phoneInteractions->DisplayPhoneContactList(true);
      // Replaces the pose copied from the reference above with one over the held object.
      SetFirstPersonCameraFocus(close);
      // The usable type decides before the object ID: a Clock gets 26.3, and a Newspaper gets 30
      // only if it is no Clock, Present or Phone. Whatever matches nothing keeps 40.
      float fieldOfView = 40.0f;
      if (object->usableType == Usable::Clock) {
        fieldOfView = 26.3f;
      } else if (object->usableType == Usable::Present) {
        fieldOfView = 50.0f;
        ToolsCamera::SetCameraFocusDistance(close, 1.0f, 6.0f);
      } else if (object->usableType == Usable::Phone) {
        fieldOfView = 27.0f;
        if (hub) object->phoneVariables.currentUser = hub->actorPlayer.get();
      } else if (object->baseDescription.objectID == ObjectID::Newspaper) {
        fieldOfView = 30.0f;
      }
      close->SetFieldOfView(fieldOfView);
      SetDefaultView(close);
      if (object->basicProperties.objSnapCenter)
        ToolsCamera::SetCameraFocusDistance(close, object->basicProperties.objSnapCenter.get(), 0.0f);
      return;
    }
  }
  // Reached by references without a case of their own, by the pelvis camera, and by the head
  // camera when no usable object was found.
  SetDefaultView(close);
}

void Camera_Controller::UpdateSearchActorCameraPosition() {
  const engine::Transform* searched = playerInteractions ? playerInteractions->currentPlayerIdleObject.get() : nullptr;
  if (!searched) {
    Utilities::LogWarning("UpdateSearchActorCameraPosition(): PLAYER currentPlayerIdleObject is not currently defined!");
    return;
  }
  const Player_Properties* actor = searched->GetComponent<Player_Properties>();
  // The actor needs both bones, since the camera is centred between them; if anything is missing
  // the camera stays where it was.
  if (!actor || !actor->boneHead || !actor->bonePelvis || !searchActorCam) {
    engine::Debug::LogError("UpdateSearchActorCameraPosition(" + searched->gameObject().name() +
                            ") ERROR: the searched object is no actor with head and pelvis bones!");
    return;
  }
  // With the head at x 2, z 4 and the pelvis at x 3, z 4, the camera moves to x 2.5, z 4. Its own
  // y is kept, so the height of the body does not matter.
  const engine::Vector3 middle = (actor->boneHead->position() + actor->bonePelvis->position()) * 0.5f;
  engine::Transform& rig = searchActorCam->transform();
  rig.SetPosition({middle.x, rig.position().y, middle.z});
}

// ---- the main menu's camera

void Camera_Controller::ToggleMainMenuCam(bool state) {
  if (state) {
    // Alpha goes to 0 at once, because a half-finished fade would otherwise cover the menu.
    if (Fade::use) Fade::use->ImmediatelyStopFade();
    // A transition under way stays pending and completes as the menu closes.
    StopCameraTransition();
    // Expects one call per opening: a second one while the menu camera is active would remember
    // the menu camera itself as the way back.
    currentActiveGameCamDuringMenu = currentActiveCam ? currentActiveCam.get() : mainCam.get();
    SwitchToSelectedCamImmediately(mainMenuCam.get());
    return;
  }
  // Takes precedence over the remembered camera. If the menu opened halfway through a change from
  // the main to the head camera, closing it runs the tasks and shows the head camera without a
  // fade.
  if (engine::Camera* pending = currentCameraBeingEnabled.get()) {
    StopCameraTransition();
    EnableSelectedCameraTransitionTasks(pending);
    SwitchToSelectedCamImmediately(pending);
    currentCameraBeingEnabled = nullptr;
  } else {
    engine::Camera* back = currentActiveGameCamDuringMenu.get();
    // The switch expects a reference camera. Given secondaryCam itself, it would record the
    // close-up camera as its own reference and lose which view was shown.
    if (back && back == secondaryCam.get()) back = activeSecondaryCamRef.get();
    SwitchToSelectedCamImmediately(back);
  }
  currentActiveGameCamDuringMenu = nullptr;
}
