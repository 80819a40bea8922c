#pragma once
// The hub booted into a level with its input manager, a screen of known size
// and density, and helpers that feed touches, keys and pads frame by frame.
#include <gtest/gtest.h>

#include "engine/timeline/PlayableDirector.h"

#include <string>

#include "../HubFixture.h"
#include "core/input/Input_Manager.h"
#include "engine/input/InputSystem.h"
#include "engine/rendering/Screen.h"

namespace inputtest {

using engine::input::InputEvent;
using engine::input::InputEventType;
using Key = Input_Manager::InputKey;

// 100 dots per inch: an inch is 100 pixels.
constexpr float kDpi = 100.0f;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kFrame = 1.0f / 60.0f;

class InputTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    Input_Manager::currentControllerType = Input_Manager::ControllerType::None;
    Input_Manager::CurrentTouchMode = Input_Manager::TouchMode::PlayerRest;
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::Screen::SetDpi(kDpi);
  }
  void TearDown() override {
    Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
    engine::Screen::Reset();
    HubTest::TearDown();
  }

  // Into the apartment; the input manager with its keys.
  Input_Manager* BootInput() {
    Manager* hub = BootIntoLevel(SceneType::Apartment);
    if (!hub || !hub->inputManager) return nullptr;
    // Past the level's opening intro: no cutscene plays.
    runtime->RunFrame();
    if (engine::GameObject* timeline = engine::GameObject::Find("MainMenu_Timeline"))
      if (auto* director = timeline->GetComponent<engine::PlayableDirector>()) director->Stop();
    return hub->inputManager.get();
  }

  engine::input::InputSystem& input() { return runtime->GetService<engine::input::InputSystem>(); }
  void Send(const InputEvent& e) { input().Inject(e); }
  void Frame() { runtime->RunFrame(); }
  // Frames for about `seconds`.
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }
  void Down(int finger, engine::Vector2 p) { Send(InputEvent::Finger(InputEventType::TouchDown, finger, p)); }
  void Move(int finger, engine::Vector2 p) { Send(InputEvent::Finger(InputEventType::TouchMove, finger, p)); }
  void Up(int finger, engine::Vector2 p) { Send(InputEvent::Finger(InputEventType::TouchUp, finger, p)); }
};

}  // namespace inputtest
