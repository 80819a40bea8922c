/*
 * Enters the five story scripts in the shared component registry, each under a string equal to its
 * class name; that string is the key they are registered by.
 */
#include "story/StoryComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "story/Story_Cop.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"

void RegisterStoryComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Story_Wife>("Story_Wife");
  registry.Register<Story_Cop>("Story_Cop");
  registry.Register<Story_Father>("Story_Father");
  registry.Register<Story_Player>("Story_Player");
  registry.Register<Story_World>("Story_World");
}
