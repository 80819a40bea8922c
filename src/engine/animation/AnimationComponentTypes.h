#pragma once
// Registers the animation, timeline and particle components with the
// component registry so that scene and template files can list them:
//   {"type": "Animator", "fields": {"controller": "Actor", "applyRootMotion": false}}
//   {"type": "PlayableDirector", "fields": {"timeline": "intro_Default", "playOnAwake": false}}
//   {"type": "ParticleSystem", "fields": {"playOnAwake": true}}
//   {"type": "SignalReceiver"}
// Call once at start-up, before the first scene loads.
namespace engine {

void RegisterAnimationComponentTypes();

}  // namespace engine
