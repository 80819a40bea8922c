/*
 * Turns the window and screenshot options into calls on the current runtime's drawing service;
 * without either it returns before asking for the service.
 */
#include "GameDrawing.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/rendering/DrawingService.h"

void SetupDrawing(const GameOptions& options) {
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const bool window = options.window.value_or(display && !options.headless);
  if (!window && options.screenshot.empty()) return;
  auto& drawing = engine::Runtime::Current().GetService<engine::DrawingService>();
  if (window) drawing.OpenWindow("The game");
  // --frames 5 captures frame 5, while 0 and the default of -1 both give frame 1.
  if (!options.screenshot.empty()) drawing.CaptureAtFrame(options.screenshot, options.frames > 0 ? options.frames : 1);
}
