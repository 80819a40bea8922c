// The main menu's clock puzzle over Continue and the menu camera's aberration.
#include <algorithm>
#include <cmath>

#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "narrative/Dialog_Display.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"
#include "world/Clock_Manager.h"

namespace {

// Degrees either side of the target angle within which the minute hand counts.
constexpr float kAngleWindow = 3.0f;
constexpr float kSecondsWindow = 45.0f;
// The second hand's part of the label's opacity; the minute hand supplies the other 0.15, so
// neither hand alone can fully show Continue.
constexpr float kSecondsShare = 0.85f;

void SetLabelAlpha(engine::ui::Text* label, float alpha) {
  if (label) label->color.a = alpha;
}

// Rounded to one decimal, halves to even, as the puzzle compares them.
double Round1(double v) { return std::nearbyint(v * 10.0) / 10.0; }

}  // namespace

// Hides Continue and puts the clock in manual mode. The flag set at the end is what
// EndContinueButtonControl and MainMenuPostProcessEffects test for a running puzzle.
void GUI_MainMenu::StartContinueButtonControl() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->wallClockManager) hub->wallClockManager->currentClockMode = Clock_Manager::ClockModes::Manual;
  EnableContinueButton(false);
  SetLabelAlpha(continueButtonText.get(), 0.0f);
  totalDurationOnDesiredAngle = 0.0f;
  enabledContinueButtonOpacity = true;
}

void GUI_MainMenu::EndContinueButtonControl() {
  // Without a started puzzle the clock mode and the button stay as they are, so repeated calls do
  // nothing.
  if (!enabledContinueButtonOpacity) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->wallClockManager) hub->wallClockManager->currentClockMode = Clock_Manager::ClockModes::GameTime;
  EnableContinueButton(true);
  SetLabelAlpha(continueButtonText.get(), 1.0f);
  enabledContinueButtonOpacity = false;
}

void GUI_MainMenu::EnableContinueButton(bool state) {
  // The animator's enabled state stands for the whole button: raycastTarget changes only together
  // with it, and without an animator neither changes.
  if (!continueButtonAnimator || continueButtonAnimator->enabled() == state) return;
  if (continueButtonText) continueButtonText->raycastTarget = state;
  continueButtonAnimator->SetEnabled(state);
}

// Turns the hand angles into the label's opacity, a from the minute hand and b from the second
// hand. With the minute hand 1.5 degrees off, a is 1.5 / 3 * 0.15 = 0.075; with the second hand at
// 9 degrees, b is 36 / 45 * 0.85 = 0.68, which makes 0.755.
void GUI_MainMenu::ContinueButtonControlManager_secondsAndMinutes(float unscaledDeltaTime) {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Clock_Manager* clock = hub ? hub->wallClockManager.get() : nullptr;
  if (!clock || !clock->handMinutes || !clock->handSeconds) return;
  const float m = clock->handMinutes->localEulerAngles().z;
  const float s = clock->handSeconds->localEulerAngles().z;
  const float loop = clock->GetOfficeTimeLoopAngle();
  float a = 0.0f;
  if (m > loop - kAngleWindow && m < loop + kAngleWindow) {
    totalDurationOnDesiredAngle += unscaledDeltaTime;
    a = (kAngleWindow - std::fabs(m - loop)) / kAngleWindow * (1.0f - kSecondsShare);
  } else {
    // Leaving the window forfeits the time held, so a quick sweep past the angle does not unlock
    // the second hand's share.
    totalDurationOnDesiredAngle = 0.0f;
  }
  float b = 0.0f;
  if (totalDurationOnDesiredAngle > minimumDurationOnDesiredAngle && (s < kSecondsWindow || (s > 315.0f && s < 360.0f))) {
    // Measures to the nearer end of the turn: 350 degrees is 10 away from 360, so b is 35 / 45 *
    // 0.85, about 0.66.
    const float c = s > 180.0f ? 360.0f : 0.0f;
    b = (kSecondsWindow - std::fabs(c - s)) / kSecondsWindow * kSecondsShare;
  }
  SetLabelAlpha(continueButtonText.get(), a + b);
  const double sr = Round1(s);
  // Compared in tenths, so 359.97 passes as 360.0 and 0.03 as 0.0. The opacity must round to 1.0
  // as well, which cannot happen before the hold time is over, because a alone peaks at 0.15.
  EnableContinueButton(Round1(m) == Round1(loop) && (sr == 360.0 || sr == 0.0) && Round1(a + b) == 1.0);
}

// The first matching case decides the intensity, so the order matters: restart cutscenes, then the
// back-to-reality menu, then scenes other than the office, then the office menu camera.
void GUI_MainMenu::MainMenuPostProcessEffects() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  Timeline_Manager* timeline = hub->timelineManager.get();
  if (timeline && timeline->inCutscene && timeline->playableDirector && timeline->playableDirector->playableAsset()) {
    const std::string& asset = timeline->playableDirector->playableAsset()->name;
    if (asset == TimelineSequenceAssetName(TimelineSequences::Intro_RestartBackToReality) ||
        asset == TimelineSequenceAssetName(TimelineSequences::Office_RestartBackToReality))
      return PostProcessEffectInterpolation(1.0f);
  }
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  if (hub->worldInteractions && hub->worldInteractions->showingMainMenu && save && save->backToReality) {
    const float alpha = continueButtonText ? continueButtonText->color.a : 1.0f;
    // The aberration clears as the label appears: opacity 0.25 leaves intensity 0.75.
    return PostProcessEffectInterpolation(enabledContinueButtonOpacity ? 1.0f - alpha : 1.0f);
  }
  if (ToolsScenes::activeSceneType != SceneType::Office) return PostProcessEffectInterpolation(0.0f);
  Camera_Controller* cams = hub->cameraController.get();
  if (cams && cams->mainMenuCam && cams->currentActiveCam.get() == cams->mainMenuCam.get()) {
    const float t = Story_World::worldTime;
    // Outside this span the profile keeps the intensity it was last given.
    if (t <= -30.0f || t > 0.0f) return;
    // Grows as worldTime nears zero: -7.5 gives 0.75 and 0 gives 1, while the reply texts fade by
    // the same amount.
    const float intensity = (30.0f - std::fabs(t)) / 30.0f;
    if (hub->dialogDisplay) hub->dialogDisplay->SetAvailableReplyButtonTextAlpha(1.0f - intensity);
    return PostProcessEffectInterpolation(intensity);
  }
  if (hub->dialogDisplay) hub->dialogDisplay->SetAvailableReplyButtonTextAlpha(1.0f);
  PostProcessEffectInterpolation(0.0f);
}

void GUI_MainMenu::PostProcessEffectInterpolation(float intensity) {
  if (!mainMenuProfile) return;
  mainMenuProfile->chromaticAberration.settings.intensity = std::clamp(intensity, 0.0f, 1.0f);
}
