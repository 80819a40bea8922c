// The player skips ahead: the screen goes opaque, the main-menu camera takes
// over and the world runs fast until his next request, a new task or the
// day's end cancel it.
#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "audio/Music_Interactions.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Display.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Inventory_Manager.h"

namespace {

using namespace ExecutorQueries;
using S = PlayerActions;

void ShowDialogueCanvas(Manager* hub, bool shown) {
  if (hub && hub->dialogDisplay && hub->dialogDisplay->canvasDialogues) hub->dialogDisplay->canvasDialogues->SetEnabled(shown);
}

void RefreshInventory(Manager* hub) {
  if (hub && hub->inventoryManager) hub->inventoryManager->RefreshInventoryCanvasDisplay();
}

// Runs as a coroutine that keeps a reference to the actor, so the actor must outlive it. The fade
// comes first and everything else after the wait, which puts the camera change behind the fade.
engine::Routine SpeedUpTime(Player_Interactions& e) {
  if (Fade::use) Fade::use->Alpha(Fade::FadeType::FadeToOpaque, 1.0f);
  // Stopping the routine within this second means that camera, stings and timescale were never
  // touched.
  co_await engine::WaitForSeconds{1.0f};
  // Looked up after the wait, so the hub used is the one present when the routine resumes.
  Manager* hub = HubOf(e);
  if (!hub) co_return;
  if (hub->musicInteractions) hub->musicInteractions->SetMusicStingsPausedState(true);
  if (hub->cameraController) hub->cameraController->ToggleMainMenuCam(true);
  if (hub->worldInteractions) hub->worldInteractions->SetTimescale(World_Interactions::TimeScale::Fast);
}

// Undoing takes the same path as a normal stop, so timescale, stings and camera are put back in
// one place.
bool UndoSpeedingUpTime(Player_Interactions& e) {
  e.StopSpeedUpTime();
  return true;
}

void SpeedingUpTimeUpdate(Player_Interactions& e) { e.SpeedUpTimePlayerImmediateRestartUpdate(); }

}  // namespace

namespace ActionDispatch {

// Ties the action to its starter, and the SpeedingUpTime state to its update and undo. The starter
// must set that state for the other two rows to apply.
void AddSpeedUpRows(Tables& t) {
  t.StarterOf(ActionID::SpeedUpTimeAction) = MemberStarter<&Player_Interactions::SpeedUpTimeAction>;
  t.UpdateOf(S::SpeedingUpTime) = SpeedingUpTimeUpdate;
  t.UndoOf(S::SpeedingUpTime) = UndoSpeedingUpTime;
}

}  // namespace ActionDispatch

void Player_Interactions::SpeedUpTimeAction(const std::shared_ptr<PlayerAction>& action) {
  Manager* hub = HubOf(*this);
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::SpeedingUpTime;
  // A second request replaces the running routine; two of them would each switch the camera and
  // timescale after their own wait.
  if (speedUpTimeRoutine) StopCoroutine(speedUpTimeRoutine);
  speedUpTimeRoutine = StartCoroutine(SpeedUpTime(*this));
  RefreshInventory(hub);
  ShowDialogueCanvas(hub, false);
}

// Can be called at any stage, even before the routine's wait is over or while another action is
// active: each part is put back only where its object exists.
void Player_Interactions::StopSpeedUpTime() {
  Manager* hub = HubOf(*this);
  if (speedUpTimeRoutine) StopCoroutine(speedUpTimeRoutine);
  // Emptied so that a later stop or start doesn't act on a finished handle.
  speedUpTimeRoutine = {};
  if (hub && hub->worldInteractions) hub->worldInteractions->SetTimescale(World_Interactions::TimeScale::Default);
  if (hub && hub->musicInteractions) hub->musicInteractions->SetMusicStingsPausedState(false);
  if (hub && hub->sfxInteractions)
    hub->sfxInteractions->PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::CursorFastForwardEnd);
  // Back to the game camera first, else the menu's view would stay.
  Camera_Controller* cameras = hub ? hub->cameraController.get() : nullptr;
  if (cameras && cameras->currentActiveGameCamDuringMenu) cameras->ToggleMainMenuCam(false);
  Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  const ActorContent* content = hub && hub->actorPlayerProperties ? hub->actorPlayerProperties->currentActorContent : nullptr;
  Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  // True only when the actor's current story is WaitInClosetStory; two null stories don't count as
  // a match.
  const bool inCloset = story && content && content->currentStory && content->currentStory == story->WaitInClosetStory;
  // Called for both outcomes, so the closet camera state is also switched off when the actor isn't
  // waiting there.
  if (apartment) apartment->SetClosetCameraState(inCloset);
  if (inCloset && story->willWaitInCloset) story->willWaitInCloset->state = false;
  // Another action that has meanwhile become active must not be ended by this stop.
  if (activeActionInteraction.activePlayerAction == S::SpeedingUpTime) EndActiveAction();
  RefreshInventory(hub);
  ShowDialogueCanvas(hub, true);
}

// Ends the day during fast time once the player is electrocuted and either the cop has rung or is
// inside, or the player is being drugged. Electrocution alone isn't enough.
void Player_Interactions::SpeedUpTimePlayerImmediateRestartUpdate() {
  if (!IsPlayer() || !playerProperties || !playerProperties->isElectrocuted->state) return;
  Manager* hub = HubOf(*this);
  Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  // EndDayResult must not be called again on later updates once a restart is under way.
  if (!story || Holds(story->isRestarting)) return;
  const Story_Cop* cop = hub->storyCop.get();
  // With no cop object this is false, but the drugged case can still end the day.
  const bool copComing = cop && (Holds(cop->copInsideApartment) || Holds(cop->copRangDoorbell));
  if (copComing || playerProperties->isGettingDrugged->state) story->EndDayResult(story->restartElectrocuted);
}
