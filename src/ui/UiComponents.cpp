/*
 * Registers the interface's component types with the engine's component registry, each under a
 * string name with the members that are to be reachable by name. Fields and operations are bound
 * through member pointers, so the compiler checks the member but not the string beside it. The
 * references shared by pop-ups are bound in one template, which takes the builder of whichever
 * pop-up kind was just registered.
 */
#include "ui/UiComponents.h"

#include "camera/quality/PostProcessingViewSelectors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/DropdownAutoScroller.h"
#include "ui/GUI_InventorySlot.h"
#include "ui/GUI_MainMenu.h"
#include "ui/GUI_Object.h"
#include "ui/GUI_PopUpManager.h"
#include "ui/InteractiveRing.h"
#include "ui/InteractiveTouchRingController.h"
#include "ui/PointerEventsController.h"
#include "ui/ToolsFontSetter.h"
#include "ui/popups/PopUp_LowFramerate.h"

namespace {

// The authored references every pop-up kind carries.
template <class T>
void PopUpFields(engine::ComponentTypeBuilder<T> builder) {
  using engine::Ref;
  using engine::ui::Button;
  using engine::ui::Text;
  // The member pointers belong to GUI_PopUp, not to T, and each field's type is written out
  // instead of being deduced from them. The word template is needed because the builder's type
  // depends on T; without it the angle brackets would not parse as template arguments.
  builder.template Field<Ref<engine::GameObject>>("PopUpgameObject", &GUI_PopUp::PopUpgameObject)
      .template Field<Ref<Button>>("ButtonA", &GUI_PopUp::ButtonA)
      .template Field<Ref<Button>>("ButtonB", &GUI_PopUp::ButtonB)
      .template Field<Ref<Text>>("TitleText", &GUI_PopUp::TitleText)
      .template Field<Ref<Text>>("ContextText", &GUI_PopUp::ContextText)
      .template Field<Ref<Text>>("ButtonAText", &GUI_PopUp::ButtonAText)
      .template Field<Ref<Text>>("ButtonBText", &GUI_PopUp::ButtonBText);
}

}  // namespace

void RegisterUiComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Each name is a string of its own: renaming a member leaves the registered name as it was, and
  // a mistyped string still builds. The two differ in one place here, where the operation
  // EnableSelectedMenu runs EnableSelectedMenuNamed.
  registry.Register<GUI_MainMenu>("GUI_MainMenu")
      .Field("menuParent", &GUI_MainMenu::menuParent)
      .Field("mainMenu", &GUI_MainMenu::mainMenu)
      .Field("creditsMenu", &GUI_MainMenu::creditsMenu)
      .Field("quitGameMenu", &GUI_MainMenu::quitGameMenu)
      .Field("optionsMenu", &GUI_MainMenu::optionsMenu)
      .Field("controlsMenu", &GUI_MainMenu::controlsMenu)
      .Field("advancedOptionsMenu", &GUI_MainMenu::advancedOptionsMenu)
      .Field("deleteSaveGameMenu", &GUI_MainMenu::deleteSaveGameMenu)
      .Field("resetPreferencesMenu", &GUI_MainMenu::resetPreferencesMenu)
      .Field("dropDownOptionPrefab", &GUI_MainMenu::dropDownOptionPrefab)
      .Field("toggleOptionPrefab", &GUI_MainMenu::toggleOptionPrefab)
      .Field("buttonOptionPrefab", &GUI_MainMenu::buttonOptionPrefab)
      .Field("sliderOptionPrefab", &GUI_MainMenu::sliderOptionPrefab)
      .Field("optionsButton", &GUI_MainMenu::optionsButton)
      .Field("gameInformation", &GUI_MainMenu::gameInformation)
      .Field("quitButton", &GUI_MainMenu::quitButton)
      .Field("switchProfileButton", &GUI_MainMenu::switchProfileButton)
      .Field("profileCanvas", &GUI_MainMenu::profileCanvas)
      .Field("continueButton", &GUI_MainMenu::continueButton)
      .Field("settingsControlsButton", &GUI_MainMenu::settingsControlsButton)
      .Field("advancedSettingsButton", &GUI_MainMenu::advancedSettingsButton)
      .Field("controlsBackButton", &GUI_MainMenu::controlsBackButton)
      .Field("advancedBackButton", &GUI_MainMenu::advancedBackButton)
      .Field("settingsBackButton", &GUI_MainMenu::settingsBackButton)
      .Field("quitGameButton_Yes", &GUI_MainMenu::quitGameButton_Yes)
      .Field("quitGameButton_No", &GUI_MainMenu::quitGameButton_No)
      .Field("deleteSaveGameButton_Yes", &GUI_MainMenu::deleteSaveGameButton_Yes)
      .Field("deleteSaveGameButton_No", &GUI_MainMenu::deleteSaveGameButton_No)
      .Field("resetPreferences_Yes", &GUI_MainMenu::resetPreferences_Yes)
      .Field("resetPreferences_No", &GUI_MainMenu::resetPreferences_No)
      .Field("versionDescription", &GUI_MainMenu::versionDescription)
      .Field("profileName", &GUI_MainMenu::profileName)
      .Field("postSelector", &GUI_MainMenu::postSelector)
      .Operation("EnableSelectedMenu", &GUI_MainMenu::EnableSelectedMenuNamed)
      .Operation("MenuToggle", &GUI_MainMenu::MenuToggle);
  // Registered by name alone, with no fields to fill in.
  registry.Register<GUI_Object>("GUI_Object");
  registry.Register<GUI_PopUpManager>("GUI_PopUpManager").Field("PopUps", &GUI_PopUpManager::PopUps);
  // Another pop-up kind derived from GUI_PopUp takes the same form: register it, then pass the
  // builder on so that it gets the shared references.
  PopUpFields(registry.Register<PopUp_LowFramerate>("PopUp_LowFramerate"));
  // Only the authored font name is exposed; the current language, the label and the font list are
  // run-time state and stay out of the registry.
  registry.Register<ToolsFontSetter>("ToolsFontSetter").Field("_defaultFontName", &ToolsFontSetter::_defaultFontName);
  registry.Register<InteractiveRing>("InteractiveRing").Field("child", &InteractiveRing::child);
  registry.Register<InteractiveTouchRingController>("InteractiveTouchRingController")
      .Field("RingPrefab", &InteractiveTouchRingController::RingPrefab)
      .Field("RingParent", &InteractiveTouchRingController::RingParent);
  registry.Register<PointerEventsController>("PointerEventsController")
      .Field("thisCanvasType", &PointerEventsController::thisCanvasType)
      .Field("thisCanvasTypeDetail", &PointerEventsController::thisCanvasTypeDetail);
  registry.Register<GUI_InventorySlot>("GUI_InventorySlot");
  // The registered name leaves out the namespace, so it must not clash with a type of the same
  // name elsewhere.
  registry.Register<Kestrune::DropdownAutoScroller>("DropdownAutoScroller");
}
