#pragma once
// The sound of one menu control: hover on pointer enter or selection, click
// on a pointer click or a submit. Each event sounds in its own input mode,
// or in every mode when its flag is set.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"

class Manager;
enum class OneShotEvent : int;

class Menu_AudioEventsController : public engine::Component, public engine::ui::EventHandler {
 public:
  engine::Ref<Manager> manager;
  bool PlayAudioOnClick = false;
  bool PlayAudioOnHover = false;
  OneShotEvent AudioOnClick{};
  OneShotEvent AudioOnHover{};

  // The defaults: no flag, the select and hover buttons' sounds.
  void InitializeController(Manager* selectedManager);
  void InitializeController(Manager* selectedManager, bool playAudioOnHover, bool playAudioOnClick,
                            OneShotEvent audioOnClick, OneShotEvent audioOnHover);

  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnSelect() override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  void OnSubmit() override;

 private:
  void Play(OneShotEvent sound);
};
