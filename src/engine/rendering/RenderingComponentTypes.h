#pragma once
// Registers the lights, probes, renderers and post-processing components with
// the component registry so that scene and template files can list them:
//   {"type": "Light", "fields": {"type": 2, "intensity": 1.5, "range": 6, "shadows": 2}}
//   {"type": "ReflectionProbe", "fields": {"mode": 2, "boxProjection": true, "customBakedTexture": "Kitchen_On"}}
//   {"type": "MeshRenderer", "fields": {"shadowCastingMode": 3}}
// Call once at start-up, before the first scene loads.
namespace engine {

void RegisterRenderingComponentTypes();

}  // namespace engine
