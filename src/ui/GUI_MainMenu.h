#pragma once
// The main menu on "CANVAS_MainMenu".
#include <map>
#include <string>

#include "core/SettingsType.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Selectable;
}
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

  // Hidden while the game loads; the intro shows them again.
  engine::Ref<engine::GameObject> optionsButton;
  engine::Ref<engine::GameObject> continueButton;
  // The two settings pages: one control per setting.
  using SettingsPage = std::map<SettingsType, engine::Ref<engine::ui::Selectable>>;
  SettingsPage settingsSelectablelDic;
  SettingsPage advancedSelectablelDic;
  // Re-reads every control of the page from the current preferences.
  void RefreshUISettings(const SettingsPage& page);
  // Relabels every active text after a language change.
  void UpdateAllActiveGameLanguage();
  // Once the screen mode is the stored one, the resolution list is rebuilt.
  void RunScreenModeSwapCheck();
};
