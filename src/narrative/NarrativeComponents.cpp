#include "narrative/NarrativeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Task_Manager.h"

void RegisterNarrativeComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Knowledge_Manager>("Knowledge_Manager");
  registry.Register<Task_Manager>("Task_Manager");
  registry.Register<Dialog_Manager>("Dialog_Manager");
  registry.Register<Knowledge_Interactions>("Knowledge_Interactions");
}
