#pragma once
// A runtime at 30 frames a second over the bundled content, with a screen
// canvas and an event system, for the interface's building blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SFX_Interactions.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "world/Inventory_Manager.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR, .fixedStep = 1.0f / 30.0f});
    engine::Screen::SetResolution(800, 600);
    root = engine::ui::CreateElement("Canvas");
    canvas = root->gameObject().AddComponent<engine::ui::Canvas>();
    engine::GameObject* es = engine::GameObject::Create("EventSystem");
    events = es->AddComponent<engine::ui::EventSystem>();
    pointer = es->AddComponent<engine::ui::PointerInputModule>();
  }
  void TearDown() override {
    Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
    runtime.reset();
    engine::Screen::Reset();
  }

  // A pixel rectangle (x, y = bottom-left) anchored at the parent's bottom-left.
  engine::ui::RectTransform* Box(const std::string& name, engine::ui::RectTransform* parent, float x, float y, float w,
                                 float h) {
    engine::ui::RectTransform* r = engine::ui::CreateElement(name, parent);
    r->anchorMin = r->anchorMax = {0, 0};
    r->pivot = {0, 0};
    r->SetAnchoredPosition({x, y});
    r->sizeDelta = {w, h};
    return r;
  }
  engine::ui::Button* NewButton(const std::string& name) {
    engine::ui::RectTransform* r = engine::ui::CreateElement(name, root);
    return r->gameObject().AddComponent<engine::ui::Button>();
  }
  // The pointer at a screen point for one event-system pass.
  void PointerAt(engine::Vector2 p) {
    engine::ui::UIActionStates in;
    in.pointerPosition = p;
    events->Process(in);
  }

  // The hub with its input and inventory components, as the interface finds them.
  void MakeHub() {
    engine::LogCapture quiet;  // a bare hub misses its content objects
    engine::GameObject* object = engine::GameObject::Create("Hub");
    object->SetTag("PlayerInputReader");
    hub = object->AddComponent<Manager>();
    hub->sfxInteractions = object->AddComponent<SFX_Interactions>();
    input = object->AddComponent<Input_Manager>();
    inventory = object->AddComponent<Inventory_Manager>();
    hub->inputManager = input;
    hub->inventoryManager = inventory;
    input->standaloneInputModule = pointer;
    inventory->InitializeInventoryManager(hub);
  }

  std::unique_ptr<engine::Runtime> runtime;
  Manager* hub = nullptr;
  Input_Manager* input = nullptr;
  Inventory_Manager* inventory = nullptr;
  engine::ui::RectTransform* root = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::PointerInputModule* pointer = nullptr;
};
