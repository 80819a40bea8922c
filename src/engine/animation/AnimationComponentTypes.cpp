/*
 * Ties the type, field and operation names used by scene and template data to C++ classes and
 * members. The strings are the data's side of the contract: changing one breaks the files that use
 * it, while a renamed member needs a change only here.
 */
#include "engine/animation/AnimationComponentTypes.h"

#include "engine/animation/Animator.h"
#include "engine/particles/Fluid.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

void RegisterAnimationComponentTypes() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controllerName)
      .Field("applyRootMotion", &Animator::applyRootMotion);
  // The cast picks the Play that takes no arguments, since the name of an overloaded method alone
  // doesn't say which one is meant.
  registry.Register<PlayableDirector>("PlayableDirector")
      .Field("timeline", &PlayableDirector::timelineName)
      .Field("playOnAwake", &PlayableDirector::playOnAwake)
      .Operation("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
      .Operation("Pause", &PlayableDirector::Pause)
      .Operation("Stop", &PlayableDirector::Stop);
  registry.Register<ParticleSystem>("ParticleSystem").Field("playOnAwake", &ParticleSystem::playOnAwake);
  // This type and FluidSolver are listed by name alone, with no fields or operations bound here.
  registry.Register<SignalReceiver>("SignalReceiver");
  registry.Register<FluidSolver>("FluidSolver");
  registry.Register<FluidEmitter>("FluidEmitter")
      .Field("speed", &FluidEmitter::speed)
      .Field("emissionRate", &FluidEmitter::emissionRate)
      .Field("lifespan", &FluidEmitter::lifespan)
      .Field("spread", &FluidEmitter::spread);
}

}  // namespace engine
