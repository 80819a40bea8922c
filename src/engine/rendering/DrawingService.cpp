/*
 * Composes the frame in an off-screen picture, writes it to the PNG files that are due and copies
 * it to the SDL window if one is open. OnDraw runs the sequence: SyncWindowWithScreen, DrawFrame,
 * the captures, then Present. Size changes travel both ways, from Screen to the window and from
 * window events to Screen. The lastScreen fields record the size already handled, so a change from
 * one side is not sent back by the other.
 */
#include "engine/rendering/DrawingService.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/CanvasDrawing.h"
#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/Letterbox.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// An empty name selects the cameras that draw to the screen. The stable sort leaves cameras of
// equal depth in the order they were enabled.
std::vector<const Camera*> CamerasInto(const std::string& texture) {
  std::vector<const Camera*> out;
  for (const Camera* c : Camera::allCameras())
    if (c->targetTexture() == texture) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return out;
}

Uint32 WindowFlagsFor(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: return SDL_WINDOW_FULLSCREEN;
    case FullScreenMode::FullScreenWindow: return SDL_WINDOW_FULLSCREEN_DESKTOP;
    // SDL has no fullscreen flag for a maximized window; 0 leaves fullscreen, and
    // SyncWindowWithScreen maximizes it afterwards.
    case FullScreenMode::MaximizedWindow:
    case FullScreenMode::Windowed: return 0;
  }
  return 0;
}

}  // namespace

DrawingService::DrawingService() = default;

DrawingService::~DrawingService() {
  for (const Capture& c : captures_)
    Debug::LogError("DrawingService(" + c.file.string() + ") ERROR: the run ended before the frame to capture was drawn");
  // The handler captures `this`, so it must be detached before the service goes. The runtime may
  // already be gone, hence the null check.
  if (auto* input = Runtime::CurrentOrNull() ? Runtime::Current().FindService<input::InputSystem>() : nullptr) {
    input->SetOtherEventHandler(nullptr);
    input->SetWindowOpen(false);
  }
  // Released in reverse order of creation: destroying the renderer first would free its texture
  // and leave windowTexture_ dangling.
  if (windowTexture_) SDL_DestroyTexture(windowTexture_);
  if (windowRenderer_) SDL_DestroyRenderer(windowRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DrawingService::OpenWindow(const std::string& title) {
  if (window_) return true;
  // The input system first: it owns SDL's event queue and starts its subsystems.
  auto& input = Runtime::Current().GetService<input::InputSystem>();
  // Keeps SDL from installing its own SIGINT and SIGTERM handlers, which would turn an interrupt
  // into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("DrawingService.OpenWindow ERROR: no video: ") + SDL_GetError());
    return false;
  }
  // Set before the window exists, so the destructor shuts video down even if a later step fails.
  videoStarted_ = true;
  int w = Screen::width();
  int h = Screen::height();
  // A window larger than the desktop would not show whole.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 && (w > usable.w || h > usable.h)) {
    // One factor for both sides keeps the proportions. A 2560 x 1440 screen on a usable area of
    // 1920 x 1040 has ratios 0.675 and 0.65; the smaller wins, giving about 1664 x 936.
    const float s = std::min(static_cast<float>(usable.w) * 0.9f / static_cast<float>(w),
                             static_cast<float>(usable.h) * 0.9f / static_cast<float>(h));
    w = std::max(1, static_cast<int>(static_cast<float>(w) * s));
    h = std::max(1, static_cast<int>(static_cast<float>(h) * s));
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    Debug::LogError(std::string("DrawingService.OpenWindow ERROR: cannot open a window: ") + SDL_GetError());
    return false;
  }
  windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to SDL's software renderer where no accelerated one can be created.
  if (!windowRenderer_) windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!windowRenderer_) {
    Debug::LogError(std::string("DrawingService.OpenWindow ERROR: cannot draw to the window: ") + SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  // The display's modes are the resolutions on offer.
  std::vector<Resolution> modes;
  for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
    const Resolution r{m.w, m.h, m.refresh_rate};
    // SDL also tells modes apart by pixel format, which Resolution does not hold, so the same
    // entry can come up more than once.
    if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
  }
  std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
    return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
  });
  if (!modes.empty()) Screen::SetSupportedResolutions(std::move(modes));
  // The window may not have the size asked for, so its real size becomes the game's resolution.
  // Recording it in the last fields keeps the first SyncWindowWithScreen from resizing the window
  // again.
  SDL_GetWindowSize(window_, &w, &h);
  Screen::SetResolution(w, h, FullScreenMode::Windowed);
  lastScreenWidth_ = w;
  lastScreenHeight_ = h;
  lastMode_ = static_cast<int>(FullScreenMode::Windowed);
  input.SetScreenSize(static_cast<float>(w), static_cast<float>(h));
  Letterbox::Refit();
  input.SetOtherEventHandler([this](const SDL_Event& e) { OnWindowEvent(e); });
  input.SetWindowOpen(true);
  return true;
}

std::uint32_t DrawingService::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void DrawingService::OnWindowEvent(const SDL_Event& e) {
  // The handler can receive events of other kinds or for other windows; these are ignored.
  if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_)) return;
  if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
    // As a player's quit would: through the game's own quit path.
    Application::RequestQuit();
  } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    Screen::SetResolution(e.window.data1, e.window.data2);
    // Noted as handled, or the next SyncWindowWithScreen would take the player's resize for a
    // change made by the game.
    lastScreenWidth_ = Screen::width();
    lastScreenHeight_ = Screen::height();
    Letterbox::Refit();
  }
}

void DrawingService::SyncWindowWithScreen() {
  // Game code changed the resolution or the mode: the window follows.
  const int mode = static_cast<int>(Screen::fullScreenMode());
  // Mode and size are compared with the last ones applied, so a frame without changes makes no
  // window calls.
  if (mode != lastMode_) {
    SDL_SetWindowFullscreen(window_, WindowFlagsFor(Screen::fullScreenMode()));
    if (Screen::fullScreenMode() == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(window_);
    lastMode_ = mode;
  }
  if (Screen::width() != lastScreenWidth_ || Screen::height() != lastScreenHeight_) {
    SDL_SetWindowSize(window_, Screen::width(), Screen::height());
    lastScreenWidth_ = Screen::width();
    lastScreenHeight_ = Screen::height();
    if (auto* input = Runtime::Current().FindService<input::InputSystem>())
      input->SetScreenSize(static_cast<float>(lastScreenWidth_), static_cast<float>(lastScreenHeight_));
  }
}

void DrawingService::CaptureAtFrame(std::filesystem::path file, std::int64_t frame) {
  captures_.push_back({std::move(file), frame});
}

void DrawingService::OnDraw() {
  const std::int64_t frame = Time::frameCount();
  // A capture asked for at frame 30 but added at frame 45 is due at once, as is one with a
  // negative frame. With no window and nothing due, the frame is not drawn at all.
  const bool due = std::any_of(captures_.begin(), captures_.end(),
                               [frame](const Capture& c) { return c.frame < 0 || c.frame <= frame; });
  if (!window_ && !due) return;
  if (window_) SyncWindowWithScreen();
  RenderTarget& picture = DrawFrame();
  for (auto it = captures_.begin(); it != captures_.end();) {
    if (it->frame >= 0 && it->frame > frame) {
      ++it;
      continue;
    }
    if (picture.WritePng(it->file)) {
      Debug::Log("Screen captured to " + it->file.string());
      written_.push_back(it->file);
    }
    // Removed whether or not the write succeeded, so a failed capture is not tried again; only
    // successful ones appear in written_.
    it = captures_.erase(it);
  }
  if (window_) Present();
}

RenderTarget& DrawingService::DrawFrame() {
  // Render textures come before the screen, so screen cameras that show one see this frame's
  // content. A texture no camera draws into keeps what it had.
  for (RenderTexture* t : RenderTexture::All()) {
    const auto cams = CamerasInto(t->name());
    if (cams.empty()) continue;
    for (const Camera* c : cams) {
      DrawCameraView(*c, t->target());
      RunImageEffects(*c, t->target());
    }
  }
  const int w = Screen::width();
  const int h = Screen::height();
  // A change of size replaces the picture, so references from DrawFrame() or pointers from
  // screen() must not be kept across frames.
  if (!screen_ || screen_->width() != w || screen_->height() != h) screen_ = std::make_unique<RenderTarget>(w, h);
  // What no camera covers (the letterbox bars) stays black.
  screen_->Clear(Color::black);
  for (const Camera* c : CamerasInto("")) {
    DrawCameraView(*c, *screen_);
    // Runs before this camera's world canvases are drawn, so its effects do not alter them. Screen
    // canvases come after every camera and stay on top.
    RunImageEffects(*c, *screen_);
    DrawWorldCanvases(*c, *screen_);
  }
  DrawScreenCanvases(*screen_);
  return *screen_;
}

void DrawingService::Present() {
  if (!windowRenderer_ || !screen_) return;
  // Never sleeping keeps the screen saver off while the game plays.
  if (Screen::sleepTimeout() != lastSleepTimeout_) {
    lastSleepTimeout_ = Screen::sleepTimeout();
    if (lastSleepTimeout_ == Screen::SleepTimeoutNeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
  // An SDL texture cannot be resized, so a new picture size needs a new one. If creation fails,
  // this frame is not shown and the next one tries again.
  if (!windowTexture_ || textureWidth_ != screen_->width() || textureHeight_ != screen_->height()) {
    if (windowTexture_) SDL_DestroyTexture(windowTexture_);
    windowTexture_ = SDL_CreateTexture(windowRenderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       screen_->width(), screen_->height());
    textureWidth_ = screen_->width();
    textureHeight_ = screen_->height();
  }
  if (!windowTexture_) return;
  screen_->Flush();
  SDL_Surface* s = screen_->surface();
  // Rows are copied without conversion, so the surface's pixels must be laid out as RGBA32, the
  // texture's format; the pitch covers any padding at the end of a row.
  SDL_UpdateTexture(windowTexture_, nullptr, s->pixels, s->pitch);
  SDL_RenderClear(windowRenderer_);
  // With null rectangles the picture is stretched over the whole window, whatever the window's
  // size.
  SDL_RenderCopy(windowRenderer_, windowTexture_, nullptr, nullptr);
  SDL_RenderPresent(windowRenderer_);
}

namespace ScreenCapture {
void CaptureScreenshot(const std::string& file) {
  Runtime* rt = Runtime::CurrentOrNull();
  if (!rt) {
    Debug::LogError("ScreenCapture.CaptureScreenshot(" + file + ") ERROR: no runtime is running");
    return;
  }
  // GetService brings the service into being if needed, so a screenshot works without a window.
  // The file is written by the next OnDraw, not before this call returns.
  rt->GetService<DrawingService>().CaptureThisFrame(file);
}
}  // namespace ScreenCapture

}  // namespace engine
