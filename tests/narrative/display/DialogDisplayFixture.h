/*
 * Brings up an engine runtime whose voice bank comes from an inline manifest, then builds a hub
 * object, its managers and a dialogue canvas on top, so that derived tests can drive the display
 * without a full scene. Set-up runs in dependency order: audio, preferences, hub, canvas. Tests
 * make lines with the helper and move time by hand, since world time is put back to zero after
 * each step. The static preferences and platform are saved before they are replaced and put back
 * at the end.
 */
#pragma once
// A running engine with a voice bank, a bare hub with its dialogue and
// knowledge managers, and the dialogue canvas made from its shipped template.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/SFX_Interactions.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "core/save/GamePrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/BankManifest.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/scene/Resources.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"

namespace display_test {

// The voice bank's recordings; "Scripts/take_ID_01" has a second take.
inline constexpr const char* kVoiceBank = R"({"banks": [{"name": "Master", "master": true,
  "buses": ["bus:/", "bus:/Master/WorldVO", "bus:/Master/WorldSfx"],
  "events": [{"path": "event:/Sfx/Characters/DialogLine", "lengthMs": 0, "is3D": true,
              "programmerSound": "DialogLine", "bus": "bus:/Master/WorldVO",
              "parameters": [{"name": "Actors", "min": 0, "max": 6}]},
             {"path": "event:/Sfx/Characters/DialogLine_Local", "lengthMs": 0, "is3D": true,
              "programmerSound": "DialogLine", "bus": "bus:/Master/WorldVO",
              "parameters": [{"name": "Actors", "min": 0, "max": 6}]}],
  "audioTable": [{"key": "Scripts/a_ID_01", "file": "vo/a1.ogg", "lengthMs": 1500},
                 {"key": "Scripts/a_ID_02", "file": "vo/a2.ogg", "lengthMs": 2000},
                 {"key": "Scripts/unmeasured_ID_01", "file": "vo/u.ogg", "lengthMs": 900},
                 {"key": "ActorSingleLines/actorWifeCrying", "file": "vo/cry.ogg", "lengthMs": 3000},
                 {"key": "Scripts/take_ID_01", "file": "vo/t.ogg", "lengthMs": 1000},
                 {"key": "Scripts/take_ID_01_A", "file": "vo/tA.ogg", "lengthMs": 4000}]}]})";

class DialogDisplayTest : public ::testing::Test {
 protected:
  // Declared first, so it is destroyed last, after the preference pointers below. The raw pointers
  // own nothing; their objects live in this runtime.
  engine::Runtime rt{{.contentDir = GAME_CONTENT_DIR, .fixedStep = 0.1f}};
  Manager* hub = nullptr;
  Dialog_Manager* dialogs = nullptr;
  Knowledge_Manager* knowledge = nullptr;
  Dialog_Display* display = nullptr;
  std::shared_ptr<GamePrefs> prefs = std::make_shared<GamePrefs>();
  std::shared_ptr<GamePrefs> savedPrefs;
  Manager::ActivePlatform savedPlatform = Manager::ActivePlatform::None;

  void SetUp() override {
    RegisterGameComponents();
    auto& audio = rt.GetService<engine::audio::AudioSystem>();
    engine::audio::BankManifest manifest;
    ASSERT_TRUE(engine::audio::ParseBankManifest(kVoiceBank, "test", &manifest));
    audio.SetManifest(manifest);
    // Initialisation may take several frames, so run until it reports ready, with 20 as the limit
    // to keep a failure from hanging the test.
    for (int i = 0; i < 20 && !audio.isInitialized(); ++i) rt.RunFrame();
    ASSERT_TRUE(audio.isInitialized());
    audio.LoadBank("Master");
    rt.RunFrames(5);
    ASSERT_TRUE(audio.HaveAllBanksLoaded());

    savedPrefs = Manager::currentGamePrefs;
    savedPlatform = Manager::activePlatform;
    prefs->enableVoiceActing = true;
    prefs->enableSubtitles = true;
    Manager::currentGamePrefs = prefs;
    World_Interactions::worldDeltaTime = 0.0f;

    {
      engine::LogCapture quiet;  // a bare hub misses the scene's objects
      engine::GameObject* hubObject = engine::GameObject::Create("Hub");
      hub = hubObject->AddComponent<Manager>();
      hub->sfxInteractions = hubObject->AddComponent<SFX_Interactions>();
      dialogs = hubObject->AddComponent<Dialog_Manager>();
      knowledge = hubObject->AddComponent<Knowledge_Manager>();
    }
    hub->dialogManager = dialogs;
    hub->knowledgeManager = knowledge;
    // Lengths are in seconds and keys drop the bank's folder prefix: 1500 ms for "Scripts/a_ID_01"
    // is 1.5 under "a_ID_01". "unmeasured_ID_01" has a recording but no entry here, which leaves
    // one key with an unknown length.
    dialogs->allDialogAudioLength = {{"a_ID_01", 1.5f},         {"a_ID_02", 2.0f},      {"actorWifeCrying", 3.0f},
                                     {"take_ID_01", 1.0f}, {"take_ID_01_A", 4.0f}};

    auto canvasTemplate = engine::Resources::Load("Prefabs/UI/Canvas_Dialog");
    ASSERT_TRUE(canvasTemplate);
    engine::GameObject* canvas = engine::Instantiate(canvasTemplate);
    ASSERT_NE(canvas, nullptr);
    display = canvas->GetComponent<Dialog_Display>();
    ASSERT_NE(display, nullptr);
    // Comes last, when the hub already has its managers and the length table is filled.
    display->InitializeDialogDisplay(hub);
  }

  // These are statics shared by the whole test process, so a value left behind would reach the
  // next test.
  void TearDown() override {
    Manager::currentGamePrefs = savedPrefs;
    Manager::activePlatform = savedPlatform;
    World_Interactions::worldDeltaTime = 0.0f;
  }

  static std::shared_ptr<DialogLine> Line(const std::string& key, const std::string& text,
                                          Manager::Actors actor = Manager::Actors::Wife,
                                          const std::string& scriptTitle = "a") {
    auto line = std::make_shared<DialogLine>();
    line->audioKeyName = key;
    line->en_US = text;
    line->parentActor = actor;
    line->parentScriptTitle = scriptTitle;
    return line;
  }

  // One pass of the per-frame timing with this much world time.
  void Advance(float seconds) {
    // Sets the time for one pass; the reset keeps a later pass or frame from counting it again.
    // Advance(1.5f) covers the full length listed for "a_ID_01".
    World_Interactions::worldDeltaTime = seconds;
    display->UpdateDisplayDialogLines();
    World_Interactions::worldDeltaTime = 0.0f;
  }

  std::size_t SubtitleRows() const {
    std::size_t rows = 0;
    for (std::size_t i = 0; i < display->subtitlesParent->childCount(); ++i) {
      engine::GameObject& row = display->subtitlesParent->GetChild(i)->gameObject();
      // A destroyed row can stay a child until its removal is carried out, so pending ones are
      // skipped. The named child is not a subtitle row and is left out too.
      if (!row.destroyPending() && row.name() != "TouchSelectedObjectDesc") ++rows;
    }
    return rows;
  }
};

}  // namespace display_test
