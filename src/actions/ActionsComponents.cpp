/*
 * Ties three component types to text names in the one shared registry; the names are plain
 * strings, so renaming a class leaves them unchanged.
 */
#include "actions/ActionsComponents.h"

#include "actions/Object_Manager.h"
#include "actions/Player_Interactions.h"
#include "actions/Use_Interactions.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterActionsComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Player_Interactions>("Player_Interactions");
  registry.Register<Object_Manager>("Object_Manager");
  registry.Register<Use_Interactions>("Use_Interactions");
}
