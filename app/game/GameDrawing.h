#pragma once
// The game's drawing: a window and/or a screenshot, as the flags ask. With
// neither, nothing is set up and no frame is drawn.
#include "GameBoot.h"

// Call once the runtime runs, before its frames.
void SetupDrawing(const GameOptions& options);
