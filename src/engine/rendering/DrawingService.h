#pragma once
// Drawing the game: each drawn frame shows every camera that draws to the
// screen (in rising depth) through its projection, the world-space canvases
// they see and then the screen canvases, into an off-screen picture the size
// of the screen. Cameras with a render texture draw into it the same way. The
// picture goes to a window when one is open and to PNG files when a capture
// is due. The service does nothing in a frame with neither, and it exists
// only once something asks for it, so a headless run without captures pays
// nothing for drawing.
//   auto& drawing = runtime.GetService<engine::DrawingService>();
//   drawing.OpenWindow("Game");                 // optional
//   drawing.CaptureAtFrame("shot.png", 30);     // after frame 30 is drawn
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class RenderTarget;

class DrawingService : public Service {
 public:
  DrawingService();
  ~DrawingService() override;

  // A real window the size of the screen, fed to the input system's events
  // (mouse, keyboard, touch, controllers). Closing it asks the game to quit
  // (Application::RequestQuit);
  // resizing it sets the screen's resolution and refits the letterbox.
  // False (logged) when SDL cannot open one; drawing then stays off screen.
  bool OpenWindow(const std::string& title);
  bool windowOpen() const { return window_ != nullptr; }
  // SDL's id of the window (0: none), as its window events carry it.
  std::uint32_t windowId() const;

  // The frame numbered `frame` (Time::frameCount) is written as a PNG once
  // drawn. A frame that has passed is written at the next drawing.
  void CaptureAtFrame(std::filesystem::path file, std::int64_t frame);
  // Written after this frame's drawing.
  void CaptureThisFrame(std::filesystem::path file) { CaptureAtFrame(std::move(file), -1); }
  bool capturePending() const { return !captures_.empty(); }
  // The files written so far.
  const std::vector<std::filesystem::path>& written() const { return written_; }

  // The engine's drawing phase.
  void OnDraw() override;
  // Draws the frame now and returns the picture of the screen.
  RenderTarget& DrawFrame();
  // The last picture of the screen, or null before the first drawing.
  RenderTarget* screen() const { return screen_.get(); }

 private:
  struct Capture {
    std::filesystem::path file;
    std::int64_t frame;  // -1: the next drawing
  };
  void Present();
  void SyncWindowWithScreen();
  void OnWindowEvent(const SDL_Event& e);

  std::unique_ptr<RenderTarget> screen_;
  std::vector<Capture> captures_;
  std::vector<std::filesystem::path> written_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* windowRenderer_ = nullptr;
  SDL_Texture* windowTexture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int lastScreenWidth_ = 0;
  int lastScreenHeight_ = 0;
  int lastMode_ = -1;
  int lastSleepTimeout_ = 0;
  bool videoStarted_ = false;
};

namespace ScreenCapture {
// Writes the screen as drawn at the end of this frame to a PNG file. Needs a
// running runtime (logged otherwise).
void CaptureScreenshot(const std::string& file);
}  // namespace ScreenCapture

}  // namespace engine
