#include "core/World_Interactions.h"

#include "animation/Player_Navigation.h"
#include "camera/Fade.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

void World_Interactions::InitializeWorldInteractions() {
  engine::GameObject* player = engine::GameObject::Find("ACTOR_PLAYER");
  playerNavigation = player ? player->GetComponent<Player_Navigation>() : nullptr;
  timeScaleDefault = 1.0f;
  timeScaleFast = 15.0f;
  timeScaleSlow = 0.1f;
  timeScalePause = 0.0001f;
  timeScaleCurrent = timeScaleDefault;
  engine::Time::SetTimeScale(timeScaleCurrent);
  timeScaleDebug = timeScaleDefault;
  timeScaleDebugSliderValue = 1;

  // The screen goes black unless something else is about to show.
  Manager* hub = GetComponent<Manager>();
  const Timeline_Manager* timeline = hub ? hub->timelineManager.get() : nullptr;
  const bool cutsceneShows =
      timeline && (timeline->inCutscene || timeline->sequenceToStartAfterLoad != TimelineSequences::None);
  const bool gateWaits = hub && hub->readyToPressKeyToContinue;
  if (!cutsceneShows && !gateWaits && Fade::use) {
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Opaque);
    Fade::use->SetFadePlane(Fade::FadePlaneStatus::Black);
  }
}
