/*
 * Switches the engine's time scale between slowTimeScale and normal speed.
 */
#include "animation/PlayerActorExtras.h"

#include "engine/time/Time.h"

void SlowmoToggler::Slowmo(bool slow) { engine::Time::SetTimeScale(slow ? slowTimeScale : 1.0f); }
