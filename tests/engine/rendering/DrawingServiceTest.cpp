/*
 * Checks when DrawingService draws, how captures reach the disk, how failed captures are logged,
 * and how closing the window becomes a quit request. The fixture starts a runtime on a 64 x 32
 * screen with one red image over all of it, so a capture has known pixels. Tests queue a capture
 * or an SDL event and then step the runtime frame by frame, since the effects appear only once a
 * frame runs or the runtime ends.
 */
#include "engine/rendering/DrawingService.h"

#include <SDL2/SDL.h>  // the engine links SDL2; its include folder is not on the test path
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DrawingServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the test, so tests do not share files. It is removed but not
    // created here, which means a capture has to make its own folders.
    dir_ = fs::path(testing::TempDir()) / ("drawing-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    Screen::SetResolution(64, 32);
    runtime_.emplace(RuntimeConfig{.fixedStep = 1.0f / 30.0f});
    // A full-screen image, so that a capture shows something.
    ui::RectTransform* root = ui::CreateElement("Canvas");
    root->gameObject().AddComponent<ui::Canvas>();
    ui::RectTransform* panel = ui::CreateElement("Panel", root);
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {0, 0};
    panel->gameObject().AddComponent<ui::Image>()->color = Color::red;
  }
  void TearDown() override {
    // The runtime ends first, so its services are gone before the screen state is reset and the
    // folder deleted.
    runtime_.reset();
    Screen::Reset();
    fs::remove_all(dir_);
  }

  fs::path dir_;
  // Optional, so that a test can end the run early or start a fresh one.
  std::optional<Runtime> runtime_;
};

TEST_F(DrawingServiceTest, NothingIsDrawnWithoutAWindowOrACapture) {
  auto& drawing = runtime_->GetService<DrawingService>();
  runtime_->RunFrames(3);
  EXPECT_EQ(drawing.screen(), nullptr);
  EXPECT_FALSE(drawing.windowOpen());
}

TEST_F(DrawingServiceTest, ACaptureIsWrittenAfterItsFrameIsDrawn) {
  auto& drawing = runtime_->GetService<DrawingService>();
  const fs::path shot = dir_ / "shots" / "frame3.png";
  // Frames count from 1: two frames leave no file, and the third writes it.
  drawing.CaptureAtFrame(shot, 3);
  runtime_->RunFrames(2);
  EXPECT_FALSE(fs::exists(shot));
  EXPECT_EQ(drawing.screen(), nullptr);  // no frame drawn before the one asked for
  runtime_->RunFrame();
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_EQ(drawing.written(), std::vector<fs::path>{shot});
  EXPECT_FALSE(drawing.capturePending());

  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> px;
  ASSERT_TRUE(ReadPng(shot, w, h, px));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
  // PNG is lossless, so the file read back must equal the render target byte for byte.
  EXPECT_EQ(px, drawing.screen()->ReadPixels());
  EXPECT_EQ(px[0], 255);  // the red image covers the screen
  EXPECT_EQ(px[1], 0);
  // Later frames are not drawn again.
  runtime_->RunFrame();
  EXPECT_EQ(drawing.written().size(), 1u);
}

struct Snapper : Component {
  std::string file;
  void Update() override {
    // The request comes from inside frame 2's Update, and the file must exist when that same frame
    // returns, so drawing has to follow the updates.
    if (Time::frameCount() == 2) ScreenCapture::CaptureScreenshot(file);
  }
};

TEST_F(DrawingServiceTest, ScreenCaptureWritesTheFrameItIsAskedIn) {
  auto* snapper = GameObject::Create("Snapper")->AddComponent<Snapper>();
  snapper->file = (dir_ / "snap.png").string();
  runtime_->RunFrame();
  // FindService only looks a service up, so this check does not bring one into being as GetService
  // would.
  EXPECT_EQ(runtime_->FindService<DrawingService>(), nullptr);  // nothing asked to draw yet
  runtime_->RunFrame();
  EXPECT_TRUE(fs::exists(dir_ / "snap.png"));
}

TEST_F(DrawingServiceTest, CapturesThatCannotBeWrittenOrNeverComeAreLogged) {
  LogCapture log;
  auto& drawing = runtime_->GetService<DrawingService>();
  // An ofstream does not create folders, so the directory has to exist before the blocking file is
  // written.
  fs::create_directories(dir_);
  const fs::path blocked = dir_ / "file";
  { std::ofstream(blocked) << "x"; }
  drawing.CaptureThisFrame(blocked / "shot.png");  // a folder that is a file
  // Only one frame is run, so frame 100 never comes. The error for it is logged when the runtime
  // ends.
  drawing.CaptureAtFrame(dir_ / "late.png", 100);
  runtime_->RunFrame();
  EXPECT_TRUE(drawing.written().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "WritePng(" + (blocked / "shot.png").string() + ") ERROR"));
  // This destroys the service, so the drawing reference must not be used after it.
  runtime_.reset();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DrawingService(" + (dir_ / "late.png").string() +
                                                ") ERROR: the run ended before the frame to capture was drawn"));
}

// Closing the window (or SDL's quit event) asks the game to quit: its own
// quit path runs at the next frame.
TEST_F(DrawingServiceTest, ClosingTheWindowAsksTheGameToQuit) {
  for (bool closeEvent : {true, false}) {
    SCOPED_TRACE(closeEvent ? "the window's close event" : "SDL's quit event");
    runtime_.reset();
    // A run that has quit stays ended, so each way of closing gets a new runtime. This one has no
    // canvas, as none is needed.
    runtime_.emplace(RuntimeConfig{.fixedStep = 1.0f / 30.0f});
    auto& drawing = runtime_->GetService<DrawingService>();
    EXPECT_EQ(drawing.windowId(), 0u) << "no window yet";
    ASSERT_TRUE(drawing.OpenWindow("Quit test"));
    EXPECT_NE(drawing.windowId(), 0u);
    int asked = 0;
    // The handler counts the request and calls Quit itself, so the checks below can tell being
    // asked from having ended.
    Application::SetQuitRequestHandler([&] {
      ++asked;
      Application::Quit();
    });
    runtime_->RunFrame();
    SDL_Event e{};
    if (closeEvent) {
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_CLOSE;
      // The event has to carry this window's id to count as closing it.
      e.window.windowID = drawing.windowId();
    } else {
      e.type = SDL_QUIT;
    }
    // SDL_PushEvent returns 1 when the event was queued. Queuing alone must not reach the handler;
    // the next frame picks the event up.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    EXPECT_EQ(asked, 0);
    runtime_->RunFrame();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(runtime_->hasEnded());
  }
}

}  // namespace
}  // namespace engine
