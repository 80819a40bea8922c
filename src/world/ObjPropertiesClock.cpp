// The pocket watch: its face, its whispering voices, its own short sequences,
// and the two fades that take the player back to the office flashback.
#include <algorithm>
#include <cmath>

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "animation/Timeline_PocketWatch.h"
#include "audio/AudioObject.h"
#include "audio/Music_Interactions.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/save/MusicStingEvent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Graphic.h"
#include "narrative/ActorContent.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"
#include "world/Apartment_Manager.h"
#include "world/Clock_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Location = Manager::currentLocation;
using Mode = Clock_Manager::ClockModes;
using Part = Clock_Manager::ClockPartType;

// A fact pointer that is null counts as not known, so callers need no check of their own.
bool Granted(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }

bool LivedOfficeFlashback(const Manager* hub) {
  return hub && hub->storyPlayer && Granted(hub->storyPlayer->livedOfficeFlashback);
}

// Gives null unless a runtime exists, it offers an AudioSystem and that system is initialized.
// Callers then have one pointer to test instead of three conditions.
engine::audio::AudioSystem* ReadyAudio() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  return audio && audio->isInitialized() ? audio : nullptr;
}

void SetGlobalAudioParameter(std::string_view name, float value) {
  if (engine::audio::AudioSystem* audio = ReadyAudio()) audio->SetParameterByName(name, value);
}

// Changes only the alpha and leaves the picture's colour alone. With no hub, timeline or plane the
// call does nothing.
void SetOfficePictureAlpha(Manager* hub, float alpha) {
  Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
  if (!timeline || !timeline->canvasRenderToTexturePlane) return;
  timeline->canvasRenderToTexturePlane->color.a = alpha;
}

// The menu clock shows what the watch shows.
void CopyHandsToMenuClock(Manager* hub, const Clock_Manager* watch) {
  // Each hand is copied by itself, so a clock that lacks one still gets the other. Copying
  // rotations rather than a time keeps the menu clock in step even when SetSelectedHandAngle has
  // turned the hands directly.
  Clock_Manager* menu = hub ? hub->wallClockManager.get() : nullptr;
  if (!menu || !watch) return;
  if (menu->handMinutes && watch->handMinutes) menu->handMinutes->SetLocalRotation(watch->handMinutes->localRotation());
  if (menu->handSeconds && watch->handSeconds) menu->handSeconds->SetLocalRotation(watch->handSeconds->localRotation());
}

// The menu's reflection from the office, and the office camera into the picture's texture.
void ShowOfficePicture(Manager* hub) {
  Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
  if (!timeline) return;
  timeline->RefreshMainMenuReflectionProbe(timeline->reflectionOffice.get());
  timeline->SetSelectedCameraTargetTexture(timeline->cameraOffice.get(), true);
}

// The story has to be non-null as well as equal. Without that test an actor with no current story
// would match a story pointer that is not set.
bool InStory(const ActorContent* content, const std::shared_ptr<Story>& story) {
  return content && story && content->currentStory == story;
}

}  // namespace

// ---- the block

void Obj_Properties_Class::clockVariablesClass::InitializeClockVariables(engine::Camera* camera,
                                                                         Story_Player* storyPlayer) {
  Clock_Manager* clock = clockManager.get();
  isWorldObject = true;
  if (clock) clock->isWorldObject = true;
  audioVoiceInstanceIsActive = false;
  // A clock marked static keeps its fade state and skips the manager and timeline set-up; it gets
  // only the flags above, the ring state and the music timer. A missing clock does enter this
  // branch, which is how the error below gets logged.
  if (!clock || !clock->isWorldObjectStatic) {
    if (clock) clock->parentCamera = camera;
    if (!clock || !clockColor || !clockBlack) Utilities::LogError("InitializeClock() is missing variables!");
    isFadingToOfficeFlashback = false;
    startedApartmentFadeToOfficeFlashback = false;
    startedFadeToOfficeFlashback = false;
    fadeToOfficeStartTime = 0.0f;
    // Only a starting value. StartApartmentFadeToOfficeFlashback replaces it with 30, and
    // FadeToOfficeFlashbackUpdate replaces it with 60 in the ApartmentAlone scene.
    fadeToOfficeEndTime = 120.0f;
    if (clock) clock->InitializeClockManager(storyPlayer && Granted(storyPlayer->livedOfficeFlashback));
    if (timelinePocketWatch) timelinePocketWatch->InitializeTimelineManager();
  }
  if (clock) clock->SetClockRingsStateFromKnowledge(storyPlayer);
  fadeToOfficeApartmentAloneMusicTimer = 30.0f;
}

// Shows exactly one of the two watch models when both exist. ClockObjectUpdates calls this on each
// step, so activeSelf is compared first and SetActive runs only when the face really changes.
void Obj_Properties_Class::clockVariablesClass::EnableBlackPocketWatch(bool state) {
  if (clockBlack && clockBlack->activeSelf() != state) clockBlack->SetActive(state);
  if (clockColor && clockColor->activeSelf() == state) clockColor->SetActive(!state);
}

// Takes the clock out of its present mode as well as setting the time. EndFadeToOfficeFlashback
// relies on this to bring a watch out of GameTimeNegative and rest it at -120.
void Obj_Properties_Class::clockVariablesClass::StopAtSelectedTime(float targetTime) {
  if (!clockManager) return;
  clockManager->currentClockMode = Mode::Stopped;
  clockManager->SetClockTime(targetTime, true, true, false);
}

void Obj_Properties_Class::clockVariablesClass::PlaySequence(PocketWatchSequences selectedSequence) {
  if (!timelinePocketWatch) {
    Utilities::LogError("PlaySequence(POCKET WATCH): ERROR: This watch does not have a timeline manager!");
    return;
  }
  // A sequence still playing ends first, with its own effect.
  timelinePocketWatch->StartSequence(selectedSequence);
  // Stored only after StartSequence returns. EndSequence reads this field to choose the closing
  // effect and then clears it, so storing the new value earlier would give the outgoing sequence
  // the wrong effect and lose the new one.
  activeWatchSequence = selectedSequence;
}

// ObserveWatchShake is the one sequence with a closing effect here: it leaves the clock at 1800.
// The field is cleared last because the test above it needs the old value.
void Obj_Properties_Class::clockVariablesClass::EndSequence() {
  if (activeWatchSequence == PocketWatchSequences::ObserveWatchShake && clockManager)
    clockManager->SetClockTime(1800.0f, true, false, false);
  activeWatchSequence = PocketWatchSequences::None;
}

// Turns one hand without changing the clock's own time or mode. The apartment fade uses it to send
// the two hands to different end values, which a single clock time could not express. Parts other
// than the two hands are ignored.
void Obj_Properties_Class::clockVariablesClass::SetSelectedHandAngle(Part clockPart, float selectedTime,
                                                                     bool isNegativeTime) {
  Clock_Manager* clock = clockManager.get();
  if (!clock) return;
  if (clockPart == Part::HandMinutes && clock->handMinutes)
    clock->handMinutes->SetLocalEulerAngles({0, 0, Clock_Manager::MinuteHandAngle(selectedTime, isNegativeTime)});
  if (clockPart == Part::HandSeconds && clock->handSeconds)
    clock->handSeconds->SetLocalEulerAngles({0, 0, Clock_Manager::SecondHandAngle(selectedTime, isNegativeTime)});
}

// ---- the voices

void Obj_Properties_Class::SetClockVoicesAudioParent(engine::GameObject* selectedParent) {
  // The new parent is remembered even while the voices are stopped, but the running event is
  // attached only if it is not stopped and the audio system is ready.
  auto& c = clockVariables;
  if (!c.audioVoiceInstanceIsActive || !c.audioVoicesInstance || !selectedParent) return;
  c.audioVoicesInstance->parentGameObject = selectedParent;
  if (c.audioVoicesInstance->PlaybackState() != engine::audio::PlaybackState::Stopped) {
    if (engine::audio::AudioSystem* audio = ReadyAudio())
      audio->AttachInstanceToGameObject(c.audioVoicesInstance->eventInstance, selectedParent);
  }
  engine::Debug::Log("SetClockVoicesAudioParent() new audioInstanceParent: " + selectedParent->name());
}

void Obj_Properties_Class::UpdateClockVoicesAudio(const engine::Vector3& playerPosition, Location playerLocation,
                                                  bool inInventory) {
  auto& c = clockVariables;
  const Location watchRoom = basicProperties.currentHotspot ? basicProperties.currentHotspot->location : Location::None;
  // The voices count as reachable in the watch's own room, from the inventory, or from the kitchen
  // while the watch lies in the bathroom or bedroom. The kitchen rule works one way: a player in
  // the bathroom does not reach a watch in the kitchen.
  const bool validLocation =
      playerLocation == watchRoom || inInventory ||
      (playerLocation == Location::Kitchen && (watchRoom == Location::Bathroom || watchRoom == Location::Bedroom));
  const float distance = engine::Vector3::Distance(playerPosition, transform().position());
  // Looking at the watch wins over everything and reports 0; a carried watch reports a fixed 1.5.
  // Otherwise the real distance is used but never less than 0.5, so 0.2 becomes 0.5 and 3 stays 3.
  // That leaves 0 as a value only the looking case can give.
  const float reported = c.playerIsLookingAtWatch ? 0.0f : inInventory ? 1.5f : std::max(distance, 0.5f);
  if (!c.audioVoicesInstance) return;
  c.audioVoicesInstance->eventInstance.setParameterByName("validWatchVoiceLocation", validLocation ? 1.0f : 0.0f);
  c.audioVoicesInstance->eventInstance.setParameterByName("playerDistanceToWatch", reported);
}

// ---- the watch's step

void Obj_Properties_Class::ClockObjectUpdates() {
  Manager* hub = manager.get();
  auto& c = clockVariables;
  const SceneType scene = ToolsScenes::activeSceneType;
  const bool apartment = scene == SceneType::Apartment;
  const bool alone = scene == SceneType::ApartmentAlone;
  const float time = Story_World::worldTime;
  const bool menuShown = hub && hub->guiMainMenu && hub->guiMainMenu->IsShowing();

  // Voices and fades run only in the two apartment scenes, once the office flashback has been
  // lived, and pause while the main menu shows. LivedOfficeFlashback is false for a null hub,
  // which is why the block uses hub without another check.
  if ((apartment || alone) && LivedOfficeFlashback(hub) && !menuShown) {
    if (c.audioVoiceInstanceIsActive) {
      if (const Player_Properties* player = hub->actorPlayerProperties.get()) {
        const engine::Transform* pivot = player->actorNavMeshPivotPosRef.get();
        const Location room = player->currentHotspot ? player->currentHotspot->location : Location::None;
        // Both tests are needed: the ActorUI parent type alone would also accept a watch carried
        // by some other actor.
        const bool inInventory = pickUpProperties.currentParentType == PickUpParent::ActorUI &&
                                 pickUpProperties.objParentContainer.get() == &player->transform();
        UpdateClockVoicesAudio(pivot ? pivot->position() : player->transform().position(), room, inInventory);
      }
      // Scales the running apartment fade to 0..120, whatever its length. Started at 100 with a
      // length of 30, the fade gives 15 / 30 * 120 = 60 at time 115 and 120 at time 130. The zero
      // test prevents a division by zero, and without a fade the parameter is reset to 0.
      const float stare = c.startedApartmentFadeToOfficeFlashback && c.fadeToOfficeEndTime != 0.0f
                              ? (time - c.fadeToOfficeStartTime) / c.fadeToOfficeEndTime * 120.0f
                              : 0.0f;
      SetGlobalAudioParameter("Office_Room_Stare", stare);
    }
    if (apartment && c.startedApartmentFadeToOfficeFlashback) ApartmentFadeToOfficeFlashbackUpdate();
    if (alone) {
      // The flag makes the sting play once per pass of the timer. With the timer at 30, time 12
      // arms it, time 30 plays it and clears the flag, and time 31 does nothing. It is armed again
      // only when worldTime drops back below 30.
      if (c.apartmentAloneMusicStingReady && time >= c.fadeToOfficeApartmentAloneMusicTimer) {
        if (hub->musicInteractions)
          hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::World_ApartmentAlone_Office_Intro);
        c.apartmentAloneMusicStingReady = false;
      } else if (!c.apartmentAloneMusicStingReady && time < c.fadeToOfficeApartmentAloneMusicTimer) {
        c.apartmentAloneMusicStingReady = true;
      }
      if (c.isFadingToOfficeFlashback) {
        // A fade begun in the branch below gets its first update on the next step, because the two
        // branches exclude each other.
        FadeToOfficeFlashbackUpdate();
      } else if (time >= 30.0f && !c.startedFadeToOfficeFlashback) {
        const Player_Properties* wife = hub->actorWifeProperties.get();
        const bool wifeOnPhoneReaction =
            wife && hub->storyWife && InStory(wife->currentActorContent, hub->storyWife->ReactToTomasUsingPhoneStory);
        // While the wife is reacting to the phone call the start is only postponed. No flag is
        // set, so the test is made again on the next step.
        if (!wifeOnPhoneReaction) StartApartmentAloneFadeToOfficeFlashback();
      }
    }
  }

  // Outside the flashback and menu conditions above, so the menu clock follows the watch in
  // ApartmentAlone even before the fade begins. In a cutscene the menu clock's hands are left
  // alone.
  if (alone && !(hub && hub->timelineManager && hub->timelineManager->inCutscene))
    CopyHandsToMenuClock(hub, c.clockManager.get());

  // The name stays hidden until foundTheWatch is granted, which ContainerUpdate does when the
  // watch lies in a lit ventilation grid. It is looked up again on each step, so the change shows
  // at once.
  const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  baseDescription.objName = ToolsDialog::GetTextLineFromID(
      story && Granted(story->foundTheWatch) ? TextLineID::ObjWatch : TextLineID::ObjHidden, true);

  // The black face is used only in the Apartment scene while the watch lies in the bathroom vent
  // with no light there. The light flag comes from the vent's own ContainerUpdate; in any other
  // place the coloured face returns.
  bool black = false;
  if (apartment && pickUpProperties.currentParentType == PickUpParent::Container) {
    const engine::Transform* holder = pickUpProperties.objParentContainer.get();
    const Obj_Properties_Class* vent =
        hub && hub->apartmentManager ? hub->apartmentManager->objVent_Bathroom.get() : nullptr;
    if (holder && vent && holder == &vent->transform() && holder->gameObject().tag() == "Object")
      black = !vent->containerProperties.lightInBathroomVent;
  }
  c.EnableBlackPocketWatch(black);
}

// ---- the fades

void Obj_Properties_Class::StartApartmentFadeToOfficeFlashback() {
  Manager* hub = manager.get();
  auto& c = clockVariables;
  ShowOfficePicture(hub);
  if (hub && hub->musicInteractions)
    hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::World_Apartment_Office_Intro);
  c.fadeToOfficeStartTime = Story_World::worldTime;
  // Used as a duration here, and only to scale the stare parameter.
  // ApartmentFadeToOfficeFlashbackUpdate has its own literal 30 for the picture, the hands and the
  // end, so a change to one needs the same change in the other or sound and picture drift apart.
  c.fadeToOfficeEndTime = 30.0f;
  c.startedApartmentFadeToOfficeFlashback = true;
}

// Begins the fade that depends on the player watching the clock. The end time is not set here,
// since the update writes it on each step in this scene. The flags are set before the hub test, so
// the fade counts as started even without a hub.
void Obj_Properties_Class::StartApartmentAloneFadeToOfficeFlashback() {
  Manager* hub = manager.get();
  auto& c = clockVariables;
  ShowOfficePicture(hub);
  c.fadeToOfficeStartTime = Story_World::worldTime;
  c.isFadingToOfficeFlashback = true;
  c.startedFadeToOfficeFlashback = true;
  if (!hub) return;
  // True while the player is speeding up time, now or at the moment of pausing, or is in the
  // falling asleep, waking up or waiting for the cop story. It only selects how the wall clock
  // dials are set.
  bool enablingMainMenu = false;
  if (const Player_Interactions* player = hub->actorPlayerInteractions.get()) {
    enablingMainMenu = player->activeActionInteraction.activePlayerAction == PlayerActions::SpeedingUpTime ||
                       player->currentPlayerActionAtPausedState == PlayerActions::SpeedingUpTime;
  }
  const Story_Player* story = hub->storyPlayer.get();
  const ActorContent* content = hub->actorPlayerProperties ? hub->actorPlayerProperties->currentActorContent : nullptr;
  if (story && (InStory(content, story->FallAsleepStory) || InStory(content, story->WakeUpStory) ||
                InStory(content, story->WaitForCopStory)))
    enablingMainMenu = true;
  hub->SetWallClockFadeToOfficeFlashbackClockDials(enablingMainMenu);
}

// Runs on time alone: unlike FadeToOfficeFlashbackUpdate it does not ask whether the player looks
// at the watch, and it always ends as a valid fade. Until worldTime has passed the start time it
// changes nothing.
void Obj_Properties_Class::ApartmentFadeToOfficeFlashbackUpdate() {
  Manager* hub = manager.get();
  auto& c = clockVariables;
  const float elapsed = Story_World::worldTime - c.fadeToOfficeStartTime;
  if (elapsed > 0.0f) {
    // Halfway, at 15 elapsed, the fraction and the alpha are 0.5 while u is sqrt(1 - 0.25), about
    // 0.87. With a start time of 600 the minute hand then stands near -23.5 on its way to -120.
    // The max keeps the root from going negative should a late step carry the fraction past 2.
    const float fraction = elapsed / 30.0f;
    SetOfficePictureAlpha(hub, engine::Mathf::Clamp01(fraction));
    // Eases out: quick at first, settling at the end.
    const float u = std::sqrt(std::max(0.0f, 1.0f - (fraction - 1.0f) * (fraction - 1.0f)));
    c.SetSelectedHandAngle(Part::HandMinutes, engine::Mathf::Lerp(c.fadeToOfficeStartTime, -120.0f, u), false);
    c.SetSelectedHandAngle(Part::HandSeconds, engine::Mathf::Lerp(c.fadeToOfficeStartTime, -720.0f, u), false);
    CopyHandsToMenuClock(hub, c.clockManager.get());
  }
  // Tested after the drawing above, so the picture has reached full alpha and the hands are at
  // their end positions when the fade ends.
  if (Story_World::worldTime >= c.fadeToOfficeStartTime + 30.0f) EndFadeToOfficeFlashback(true);
}

// Shows the office picture only while the player looks at the watch and the watch shows the right
// time; otherwise the alpha falls straight to 0. Whether that holds on the last step decides if
// the flashback follows.
void Obj_Properties_Class::FadeToOfficeFlashbackUpdate() {
  Manager* hub = manager.get();
  auto& c = clockVariables;
  const Clock_Manager* clock = c.clockManager.get();
  const bool alone = ToolsScenes::activeSceneType == SceneType::ApartmentAlone;
  const float time = Story_World::worldTime;
  bool valid = false;
  if (c.playerIsLookingAtWatch && clock) {
    // Either the clock is in GameTimeNegative, or the player has set it by hand and the minute
    // hand, rounded to a whole degree, equals officeTimeLoopAngle. The rounding forgives small
    // errors, so a hand at 89.7 matches an angle of 90, but the target itself has to be a whole
    // number.
    valid = clock->currentClockMode == Mode::GameTimeNegative ||
            (clock->currentClockMode == Mode::Manual && clock->handMinutes &&
             static_cast<float>(engine::Mathf::RoundToInt(clock->handMinutes->localEulerAngles().z)) ==
                 clock->officeTimeLoopAngle);
  }
  if (alone) {
    // Here the end is a point in worldTime, not a duration as in the apartment fade. The start
    // moves to the moment the watch becomes valid: from 40 the span is 20, so time 50 gives alpha
    // 0.5. Looking away clears the flag, and a new look at 50 starts again from 0 with a span of
    // 10.
    c.fadeToOfficeEndTime = 60.0f;
    if (valid && !c.setLastActiveFadeTime) {
      c.fadeToOfficeStartTime = time;
      c.setLastActiveFadeTime = true;
    } else if (!valid) {
      c.setLastActiveFadeTime = false;
    }
  }
  float alpha = 0.0f;
  if (valid) {
    const float span = c.fadeToOfficeEndTime - c.fadeToOfficeStartTime;
    // Once the start is at or past 60 the span is zero or negative, so the picture appears at full
    // strength and the division is skipped.
    alpha = time < c.fadeToOfficeStartTime || span <= 0.0f
                ? 1.0f
                : engine::Mathf::Clamp01((time - c.fadeToOfficeStartTime) / span);
  }
  SetOfficePictureAlpha(hub, alpha);
  // In ApartmentAlone reaching 60 does not end the fade; it ends when worldTime falls below the
  // start, that is, when the time has gone back. In the other case reaching the end time is
  // enough.
  if (alone ? time < c.fadeToOfficeStartTime : time >= c.fadeToOfficeEndTime) EndFadeToOfficeFlashback(valid);
}

// Shared ending for both fades. It gives back the camera and the reflection of the current scene
// in either case, but only a valid fade leads on to restartFlashbackOffice.
void Obj_Properties_Class::EndFadeToOfficeFlashback(bool fadeIsValid) {
  Manager* hub = manager.get();
  auto& c = clockVariables;
  if (c.clockManager && c.clockManager->currentClockMode == Mode::GameTimeNegative) c.StopAtSelectedTime(-120.0f);
  if (Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr) {
    timeline->SetSelectedCameraTargetTexture(timeline->cameraOffice.get(), false);
    timeline->RefreshMainMenuReflectionProbe(ToolsScenes::activeSceneType == SceneType::ApartmentAlone
                                                 ? timeline->reflectionApartmentAlone.get()
                                                 : timeline->reflectionApartment.get());
  }
  if (fadeIsValid && hub && hub->storyPlayer) hub->storyPlayer->EndDayResult(hub->storyPlayer->restartFlashbackOffice);
  c.isFadingToOfficeFlashback = false;
  // Has to come before the flag is cleared below. The intro sting is cut off only when an
  // apartment fade ends without the flashback; after a valid one it may play on.
  if (c.startedApartmentFadeToOfficeFlashback && !fadeIsValid && hub && hub->musicInteractions)
    hub->musicInteractions->StopOneShotMusicEventSting(MusicStingEvent::World_Apartment_Office_Intro);
  c.startedApartmentFadeToOfficeFlashback = false;
  if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone) {
    // Clearing this lets ClockObjectUpdates start the fade again in the same scene, provided
    // worldTime is at least 30.
    c.startedFadeToOfficeFlashback = false;
  } else if (ToolsScenes::activeSceneType == SceneType::Apartment && hub && hub->wallClockManager) {
    hub->wallClockManager->currentClockMode = Mode::GameTime;
  }
}
