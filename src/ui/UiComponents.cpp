#include "ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/GUI_MainMenu.h"
#include "ui/GUI_Object.h"
#include "ui/GUI_PopUpManager.h"

void RegisterUiComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<GUI_MainMenu>("GUI_MainMenu").Field("mainMenu", &GUI_MainMenu::mainMenu);
  registry.Register<GUI_Object>("GUI_Object");
  registry.Register<GUI_PopUpManager>("GUI_PopUpManager");
}
