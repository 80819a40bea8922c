/*
 * Places the influence box by position alone, unrotated and unscaled, and numbers renders from 1.
 */
#include "engine/rendering/ReflectionProbe.h"

#include "engine/objects/Transform.h"

namespace engine {

Bounds ReflectionProbe::bounds() const { return Bounds(transform().position() + center, size); }

int ReflectionProbe::RenderProbe() { return ++lastRender_; }

}  // namespace engine
