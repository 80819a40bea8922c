// The menu controls' sounds by input mode, and the buses: the world bus takes
// the voices with it, and the world's fast time mutes both.
#include <memory>
#include <string>
#include <vector>

#include "SoundWorldFixture.h"
#include "audio/Menu_AudioEventsController.h"
#include "audio/Music_Interactions.h"
#include "audio/OneShotEvent.h"
#include "core/input/Input_Manager.h"
#include "engine/ui/EventSystem.h"

namespace soundtest {
namespace {

using Mode = Input_Manager::GamePadMode;

// Puts one menu button beside real music and input components. The tests call the button's event
// handlers directly and read from the hub's menu list which sounds were started.
class MenuSoundsTest : public SoundWorldTest {
 protected:
  void SetUp() override {
    SoundWorldTest::SetUp();
    hub->musicInteractions = music = hub->gameObject().AddComponent<Music_Interactions>();
    hub->inputManager = input = Inactive("Input")->AddComponent<Input_Manager>();
    button = Inactive("Button")->AddComponent<Menu_AudioEventsController>();
    // Comes last, when the hub already holds the music and input components that the button works
    // with.
    button->InitializeController(hub);
  }
  // The menu sounds started, by path, oldest first.
  std::vector<std::string> Started() const {
    std::vector<std::string> paths;
    for (const auto& sound : hub->musicMenuAudioEventInstances) paths.push_back(sound->eventPath);
    return paths;
  }

  Music_Interactions* music = nullptr;
  Input_Manager* input = nullptr;
  Menu_AudioEventsController* button = nullptr;
  // Left at its defaults; the pointer handlers take one as an argument.
  engine::ui::PointerEventData pointer;
};

constexpr const char* kSelect = "event:/Music/Menu/Menu_SelectButton";

// Four events share two sounds: pointer enter and select play the hover, click and submit the
// select sound. Pointer mode answers to enter and click, interface navigation to select and
// submit. A flag opens its pair of events in both modes, and even with no mode set.
TEST_F(MenuSoundsTest, EachEventSoundsInItsOwnInputModeOrInEveryModeByItsFlag) {
  EXPECT_EQ(button->AudioOnClick, OneShotEvent::Menu_SelectButton);
  EXPECT_EQ(button->AudioOnHover, OneShotEvent::Menu_HoverButton);
  struct Case {
    const char* what;
    Mode mode;
    bool hoverFlag, clickFlag;
    std::vector<std::string> enter, select, click, submit;
  };
  const std::vector<std::string> none, hover{kHover}, click{kSelect};
  const Case cases[] = {
      {"pointer mode", Mode::Pointer, false, false, hover, none, click, none},
      {"interface navigation", Mode::UI, false, false, none, hover, none, click},
      {"the flags: every mode", Mode::Pointer, true, true, hover, hover, click, click},
      {"... even without a mode", Mode::None, true, true, hover, hover, click, click},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input->gamePadMode = c.mode;
    button->PlayAudioOnHover = c.hoverFlag;
    button->PlayAudioOnClick = c.clickFlag;
    // Empties both lists that record started sounds before it runs the event, so the result is
    // that one event's sounds and nothing from the call before.
    const auto after = [&](auto event) {
      hub->musicMenuAudioEventInstances.clear();
      music->mainMenuOneShotEventInstancesList.clear();
      event();
      return Started();
    };
    EXPECT_EQ(after([&] { button->OnPointerEnter(pointer); }), c.enter);
    EXPECT_EQ(after([&] { button->OnSelect(); }), c.select);
    EXPECT_EQ(after([&] { button->OnPointerClick(pointer); }), c.click);
    EXPECT_EQ(after([&] { button->OnSubmit(); }), c.submit);
  }
}

TEST_F(MenuSoundsTest, QuickHoversLeaveOneHoverSoundAndAClickOverlapsIt) {
  input->gamePadMode = Mode::Pointer;
  std::vector<Menu_AudioEventsController*> buttons;
  for (int i = 0; i < 5; ++i) {
    // Five different buttons, so the hover that is cut belongs to another button each time: the
    // cut goes by sound, not by the control that played it.
    auto* other = Inactive("Button_" + std::to_string(i))->AddComponent<Menu_AudioEventsController>();
    other->InitializeController(hub);
    other->OnPointerEnter(pointer);
    Update();
  }
  button->OnPointerClick(pointer);
  EXPECT_EQ(Started(), (std::vector<std::string>{kHover, kSelect}));
  // The click must not have stopped the last hover; both are still sounding.
  for (const auto& sound : hub->musicMenuAudioEventInstances)
    EXPECT_NE(sound->PlaybackState(), engine::audio::PlaybackState::Stopped) << sound->eventPath;
  EXPECT_EQ(music->mainMenuOneShotEventInstancesList.size(), 2u);
}

// ---- buses

bool Muted(const char* bus) { return ToolsAudio::GetAudioBusState(bus); }

TEST_F(MenuSoundsTest, TheWorldBusTakesTheVoicesWithItOtherBusesGoAlone) {
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, true);
  EXPECT_TRUE(Muted(ToolsAudio::busWorld));
  EXPECT_TRUE(Muted(ToolsAudio::busVO));
  // The link runs one way: muting the world mutes the voices, but bringing the voices back leaves
  // the world muted.
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busVO, false);
  EXPECT_FALSE(Muted(ToolsAudio::busVO));
  EXPECT_TRUE(Muted(ToolsAudio::busWorld)) << "the voices alone come back";
  // A second mute sets the same state again; it does not toggle.
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, true);  // already muted: stays so
  EXPECT_TRUE(Muted(ToolsAudio::busWorld));
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, false);
  EXPECT_FALSE(Muted(ToolsAudio::busWorld));
  EXPECT_FALSE(Muted(ToolsAudio::busVO));
  // The music bus takes neither the menu nor the world bus with it.
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busMusic, true);
  EXPECT_TRUE(Muted(ToolsAudio::busMusic));
  EXPECT_FALSE(Muted(ToolsAudio::busMenu));
  EXPECT_FALSE(Muted(ToolsAudio::busWorld));
  EXPECT_FALSE(log.HasErrors());
}

// The rows run on from each other without a reset, so fast time is left once for the default speed
// and once for slow. Both must lift the mute that the fast row set.
TEST_F(MenuSoundsTest, TheWorldsFastTimeMutesTheWorldAndTheVoices) {
  using TS = World_Interactions::TimeScale;
  const struct {
    TS scale;
    bool muted;
  } cases[] = {{TS::Fast, true}, {TS::Default, false}, {TS::Fast, true}, {TS::Slow, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scale));
    hub->worldInteractions->SetTimescale(c.scale);
    EXPECT_EQ(Muted(ToolsAudio::busWorld), c.muted);
    EXPECT_EQ(Muted(ToolsAudio::busVO), c.muted);
  }
}

// A plain test without the fixture, so no set-up has started the audio system before the call. It
// needs its own log capture for the same reason.
TEST(Buses, MutingBeforeTheMiddlewareIsUpIsReportedAndChangesNothing) {
  engine::LogCapture log;
  ToolsAudio::MuteSelectedAudioBus(ToolsAudio::busWorld, true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "MuteSelectedAudioBus(Bus:/Master/WorldSfx): Skipping SET MUTE since AudioSystem is NOT "
                           "initialized!"));
}

}  // namespace
}  // namespace soundtest
