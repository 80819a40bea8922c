/*
 * Plays a control's hover or click sound when the UI reports an event. Each handler checks the
 * input mode or the matching flag, then Play passes the sound to the hub's music component.
 * InitializeController has to supply the manager first, because without it nothing sounds.
 */
#include "audio/Menu_AudioEventsController.h"

#include "audio/Music_Interactions.h"
#include "audio/OneShotEvent.h"
#include "core/Manager.h"
#include "core/input/Input_Manager.h"

void Menu_AudioEventsController::InitializeController(Manager* selectedManager) {
  InitializeController(selectedManager, false, false, OneShotEvent::Menu_SelectButton, OneShotEvent::Menu_HoverButton);
}

// Mind the argument order: the flags come as hover then click, the sounds as click then hover.
void Menu_AudioEventsController::InitializeController(Manager* selectedManager, bool playAudioOnHover,
                                                      bool playAudioOnClick, OneShotEvent audioOnClick,
                                                      OneShotEvent audioOnHover) {
  manager = selectedManager;
  PlayAudioOnHover = playAudioOnHover;
  PlayAudioOnClick = playAudioOnClick;
  AudioOnClick = audioOnClick;
  AudioOnHover = audioOnHover;
}

void Menu_AudioEventsController::Play(OneShotEvent sound) {
  if (manager && manager->musicInteractions) manager->musicInteractions->PlayOneShotMenuEventInstance(sound);
}

namespace {
using Mode = Input_Manager::GamePadMode;
// A missing manager or input component counts as not being in the mode, which leaves the decision
// to the flag alone.
bool InMode(const Manager* manager, Mode mode) {
  const Input_Manager* input = manager ? manager->inputManager.get() : nullptr;
  return input && input->gamePadMode == mode;
}
}  // namespace

void Menu_AudioEventsController::OnPointerEnter(engine::ui::PointerEventData&) {
  if (InMode(manager.get(), Mode::Pointer) || PlayAudioOnHover) Play(AudioOnHover);
}

void Menu_AudioEventsController::OnSelect() {
  if (InMode(manager.get(), Mode::UI) || PlayAudioOnHover) Play(AudioOnHover);
}

void Menu_AudioEventsController::OnPointerClick(engine::ui::PointerEventData&) {
  if (InMode(manager.get(), Mode::Pointer) || PlayAudioOnClick) Play(AudioOnClick);
}

void Menu_AudioEventsController::OnSubmit() {
  if (InMode(manager.get(), Mode::UI) || PlayAudioOnClick) Play(AudioOnClick);
}
