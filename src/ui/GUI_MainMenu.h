#pragma once
// The main menu on "CANVAS_MainMenu".
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;

class GUI_MainMenu : public engine::Component {
 public:
  std::string versionDescription;
  engine::Ref<engine::GameObject> mainMenu;  // the main page
  engine::GameObject* currentMenu = nullptr;  // the page showing, or null
  engine::Ref<Manager> manager;
  bool isInitialMenu = true;

  // Binds the menu to the hub.
  void InitializeMainMenu();
  // Shows or hides one page.
  void EnableSelectedMenu(engine::GameObject* page, bool enable);
  bool IsShowing() const { return currentMenu != nullptr; }
  // Opens the main page and pauses the world for the menu.
  void ShowMainMenu(bool inCutscene);
  // Whether the menu was opened over a cutscene.
  bool shownInCutscene = false;
};
