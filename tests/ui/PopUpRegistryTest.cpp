/*
 * Checks the pop-up registry and the pop-ups themselves: lookup by type, opening and closing,
 * relabelling, and handing the gamepad focus over and back. Add builds a pop-up and appends it to
 * the registry's list, and since lookups take the first match, the order of the Add calls matters.
 * The focus tests need MakeHub before InitializePopUp, because a pop-up without a hub leaves the
 * selection alone. Opening does not move the focus itself; a later frame does, so those tests run
 * a frame before they look at the selection.
 */
#include <memory>
#include <vector>

#include "UiFixture.h"
#include "core/Manager.h"
#include "actions/Object_Manager.h"
#include "core/input/Input_Manager.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/text/ArabicText.h"
#include "narrative/DialogLine.h"
#include "narrative/ToolsDialog.h"
#include "ui/GUI_PopUpManager.h"
#include "ui/popups/PopUp_LowFramerate.h"

namespace {

// Counts the relabelling calls, so a test can tell that a pop-up was reached exactly once.
class TestPopUp : public GUI_PopUp {
 public:
  void UpdatePopUpLanguage() override { ++relabels; }
  int relabels = 0;
};
// Adds nothing to its base; it is there to show that a lookup for TestPopUp does not match a
// derived type.
class DerivedPopUp : public TestPopUp {};

class PopUpRegistryTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    registry = engine::GameObject::Create("CANVAS_Popups")->AddComponent<GUI_PopUpManager>();
    other = NewButton("MenuButton");
  }
  void TearDown() override {
    // The preferences and the text lookup are static and outlive the runtime. Left in place, the
    // Arabic setting and the lines of the last test would leak into whichever test runs next.
    Manager::currentGamePrefs = nullptr;
    ToolsDialog::textLineIDLookUp().clear();
    UiTest::TearDown();
  }
  // The hub, in gamepad UI mode when asked.
  void MakeHub(bool gamepadUI) {
    // The overload hides the base class's MakeHub, so the base version has to be named. It must
    // run first because it creates the input component used below.
    UiTest::MakeHub();
    Input_Manager::currentInputMode = gamepadUI ? Input_Manager::InputMode::Gamepad : Input_Manager::InputMode::Touch;
    // Gamepad focus takes two settings that agree: the static input mode and the hub's own gamepad
    // mode.
    input->gamePadMode = gamepadUI ? Input_Manager::GamePadMode::UI : Input_Manager::GamePadMode::None;
  }

  // A pop-up as the scene authors it: the component on a holder, the root
  // hidden at creation, button A inside the root.
  template <class T>
  T* Add(bool withButton = true) {
    engine::ui::RectTransform* holder = engine::ui::CreateElement("PopUp", root);
    // Inactive until the root and the button are assigned, since the pop-up hides its root at
    // creation and needs to know it by then.
    holder->gameObject().SetActive(false);
    T* popUp = holder->gameObject().AddComponent<T>();
    engine::ui::RectTransform* panel = engine::ui::CreateElement("Panel", holder);
    popUp->PopUpgameObject = &panel->gameObject();
    if (withButton) {
      engine::ui::RectTransform* button = engine::ui::CreateElement("ButtonA", panel);
      popUp->ButtonA = button->gameObject().AddComponent<engine::ui::Button>();
    }
    holder->gameObject().SetActive(true);
    // The registry is handed its pop-ups here. The position in this list decides which one counts
    // as the first of a type and which open one answers for the gamepad.
    registry->PopUps.push_back(popUp);
    return popUp;
  }
  engine::GameObject* Selected() const { return events->currentSelectedGameObject(); }

  GUI_PopUpManager* registry = nullptr;
  engine::ui::Button* other = nullptr;
};

TEST_F(PopUpRegistryTest, AnEmptyRegistryAnswersNothing) {
  EXPECT_FALSE(registry->IsPopupsOpen());
  EXPECT_EQ(registry->GetUISelectable(), nullptr);
  // Asking for a type that is not registered is allowed and opens nothing.
  registry->EnablePopup<TestPopUp>();
  EXPECT_FALSE(registry->IsPopupsOpen());
  EXPECT_EQ(registry->GetPopUp<TestPopUp>(), nullptr);
  EXPECT_FALSE(registry->IsPopupsOpen<TestPopUp>());
}

TEST_F(PopUpRegistryTest, PopUpsAreHiddenAtCreationAndFoundByExactType) {
  TestPopUp* first = Add<TestPopUp>();
  TestPopUp* second = Add<TestPopUp>();
  DerivedPopUp* derived = Add<DerivedPopUp>();
  EXPECT_FALSE(first->IsPopOpen());
  EXPECT_FALSE(registry->IsPopupsOpen());

  // Opens both pop-ups of the type, while GetPopUp below returns just the first. The derived one
  // stays closed because the type has to match exactly.
  registry->EnablePopup<TestPopUp>();
  EXPECT_TRUE(first->IsPopOpen());
  EXPECT_TRUE(second->IsPopOpen());
  EXPECT_FALSE(derived->IsPopOpen());
  EXPECT_EQ(registry->GetPopUp<TestPopUp>(), first);
  EXPECT_EQ(registry->GetPopUp<DerivedPopUp>(), derived);
  EXPECT_EQ(registry->GetPopUp<PopUp_LowFramerate>(), nullptr);

  // The first of the type decides, though the second is still open.
  first->DisablePopUp();
  EXPECT_FALSE(registry->IsPopupsOpen<TestPopUp>());
  EXPECT_TRUE(registry->IsPopupsOpen());
  // Unlike the typed question, this one passes over the closed first pop-up and takes the button
  // of the next open one.
  EXPECT_EQ(registry->GetUISelectable(), second->ButtonA.get());
}

TEST_F(PopUpRegistryTest, TheFirstOpenPopUpAnswersForTheGamepadEvenWithoutAButton) {
  // Registered ahead of the one with a button. Once both are open it answers first, and its
  // missing button gives null; the search does not move on to the next open pop-up.
  TestPopUp* bare = Add<TestPopUp>(false);
  TestPopUp* withButton = Add<TestPopUp>();
  withButton->EnablePopUp();
  EXPECT_EQ(registry->GetUISelectable(), withButton->ButtonA.get());
  bare->EnablePopUp();
  EXPECT_EQ(registry->GetUISelectable(), nullptr);
}

TEST_F(PopUpRegistryTest, SetUpAndRelabellingReachEveryPopUpOpenOrNot) {
  MakeHub(false);
  TestPopUp* first = Add<TestPopUp>();
  TestPopUp* second = Add<TestPopUp>();
  // One pop-up is open and the other closed, so the checks cover both states with a single call to
  // the registry.
  second->EnablePopUp();
  registry->InitializePopUps();
  EXPECT_EQ(first->manager.get(), hub);
  EXPECT_EQ(second->manager.get(), hub);
  registry->UpdatePopUpsLanguage();
  EXPECT_EQ(first->relabels, 1);
  EXPECT_EQ(second->relabels, 1);
}

TEST_F(PopUpRegistryTest, ClosingAHiddenPopUpLeavesTheSelection) {
  MakeHub(false);
  TestPopUp* popUp = Add<TestPopUp>();
  popUp->InitializePopUp();
  events->SetSelectedGameObject(&other->gameObject());
  // The pop-up was not opened, so closing it must not touch a selection that belongs to something
  // else.
  popUp->DisablePopUp();
  EXPECT_EQ(Selected(), &other->gameObject());
}

TEST_F(PopUpRegistryTest, InTouchPlayClosingClearsTheSelection) {
  MakeHub(false);
  TestPopUp* popUp = Add<TestPopUp>();
  popUp->InitializePopUp();
  events->SetSelectedGameObject(&other->gameObject());
  popUp->EnablePopUp();
  // Gives the pop-up two updates in which it could take the focus; in touch mode it has to let
  // them pass.
  runtime->RunFrames(2);
  EXPECT_FALSE(popUp->isPopupSelected);
  EXPECT_EQ(Selected(), &other->gameObject());
  popUp->DisablePopUp();
  // No earlier selection was remembered, as the pop-up took no focus, so closing clears the
  // selection and does not restore the menu button.
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(PopUpRegistryTest, InGamepadUiModeThePopUpTakesTheFocusOnceAndGivesItBack) {
  MakeHub(true);
  TestPopUp* popUp = Add<TestPopUp>();
  popUp->InitializePopUp();
  // This selection is what the pop-up has to remember when it takes the focus and hand back when
  // it closes.
  events->SetSelectedGameObject(&other->gameObject());
  popUp->EnablePopUp();
  EXPECT_EQ(Selected(), &other->gameObject());  // the next frame moves it
  runtime->RunFrame();
  EXPECT_EQ(Selected(), &popUp->ButtonA->gameObject());
  EXPECT_EQ(popUp->lastSelected.get(), &other->gameObject());

  // A change of input mode while open neither gives the focus back nor takes it again.
  Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
  runtime->RunFrame();
  EXPECT_EQ(Selected(), &popUp->ButtonA->gameObject());
  Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
  engine::ui::Button* elsewhere = NewButton("Elsewhere");
  // Stands for a selection moved while the pop-up is open. If the return to gamepad mode made the
  // pop-up grab the focus a second time, the next frame would put it back on button A.
  events->SetSelectedGameObject(&elsewhere->gameObject());
  runtime->RunFrame();
  EXPECT_EQ(Selected(), &elsewhere->gameObject());

  popUp->DisablePopUp();
  // The focus returns to the button remembered at opening, not to the one selected just before
  // closing. The memory is then emptied, so the next opening starts afresh.
  EXPECT_EQ(Selected(), &other->gameObject());
  EXPECT_FALSE(popUp->isPopupSelected);
  EXPECT_EQ(popUp->lastSelected.get(), nullptr);
}

TEST_F(PopUpRegistryTest, WithoutAHubThePopUpShowsAndHidesButTouchesNoSelection) {
  TestPopUp* popUp = Add<TestPopUp>();
  popUp->InitializePopUp();
  // The input mode is static and can say gamepad even with no hub, so this shows that the missing
  // hub is what keeps the pop-up away from the selection.
  Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
  events->SetSelectedGameObject(&other->gameObject());
  popUp->EnablePopUp();
  runtime->RunFrame();
  EXPECT_TRUE(popUp->IsPopOpen());
  EXPECT_EQ(Selected(), &other->gameObject());
  popUp->DisablePopUp();
  EXPECT_FALSE(popUp->IsPopOpen());
  EXPECT_EQ(Selected(), &other->gameObject());
}

TEST_F(PopUpRegistryTest, GoneObjectsReadAsNone) {
  MakeHub(true);
  TestPopUp* kept = Add<TestPopUp>();
  TestPopUp* gone = Add<TestPopUp>();
  kept->InitializePopUp();
  events->SetSelectedGameObject(&other->gameObject());
  kept->EnablePopUp();
  runtime->RunFrame();
  ASSERT_EQ(kept->lastSelected.get(), &other->gameObject());
  // Destroys both the remembered selection and a registered pop-up. The registry's list still has
  // its entry for the destroyed one, so lookups and relabelling must skip it.
  engine::DestroyImmediate(&other->gameObject());
  engine::DestroyImmediate(&gone->gameObject());
  EXPECT_EQ(registry->GetPopUp<TestPopUp>(), kept);
  registry->UpdatePopUpsLanguage();
  EXPECT_EQ(kept->relabels, 1);
  kept->DisablePopUp();
  // The button to go back to no longer exists, so closing ends with nothing selected.
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(PopUpRegistryTest, TheLowFrameRateNoticeClosesOnButtonA) {
  PopUp_LowFramerate* notice = Add<PopUp_LowFramerate>();
  registry->InitializePopUps();
  registry->EnablePopup<PopUp_LowFramerate>();
  EXPECT_TRUE(registry->IsPopupsOpen<PopUp_LowFramerate>());
  // Runs the button's own click event with no hub present, so closing the notice must not depend
  // on one.
  notice->ButtonA->onClick.Invoke();
  EXPECT_FALSE(registry->IsPopupsOpen());
}

TEST_F(PopUpRegistryTest, TheNoticeReadsItsLinesInTheChosenLanguageWithArabicShaped) {
  engine::GameObject* content = engine::GameObject::Create("Content");
  content->SetTag("ContentManager");
  auto* objects = content->AddComponent<Object_Manager>();
  const std::pair<const char*, const char*> lines[] = {{"Setting_LowFPSDetected_Title", "معدل إطارات منخفض"},
                                                       {"Setting_LowFPSDetected_Context", "اللعبة بطيئة"},
                                                       {"Menu_Continue", "متابعة"}};
  for (const auto& [key, arabic] : lines) {
    auto line = std::make_shared<DialogLine>();
    line->lineType = DialogLineType::SingleLine;
    // The key carries a folder prefix: Menu_Continue is stored as ActorSingleLines/Menu_Continue.
    // The English text is set to the bare key, which is why the English checks below compare with
    // key names.
    line->audioKeyName = std::string("ActorSingleLines/") + key;
    line->en_US = key;
    line->TextSlot(AvailableLanguages::Arabic) = arabic;
    objects->availableTextLines.push_back(line);
  }
  PopUp_LowFramerate* notice = Add<PopUp_LowFramerate>();
  engine::ui::RectTransform* panel = notice->PopUpgameObject->GetComponent<engine::ui::RectTransform>();
  // The three labels are attached after the notice went live, and the notice stays closed
  // throughout; relabelling has to fill them all the same.
  notice->TitleText = engine::ui::CreateElement("Title", panel)->gameObject().AddComponent<engine::ui::Text>();
  notice->ContextText = engine::ui::CreateElement("Context", panel)->gameObject().AddComponent<engine::ui::Text>();
  notice->ButtonAText = engine::ui::CreateElement("Label", panel)->gameObject().AddComponent<engine::ui::Text>();

  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  registry->UpdatePopUpsLanguage();
  EXPECT_EQ(notice->TitleText->text(), "Setting_LowFPSDetected_Title");
  EXPECT_EQ(notice->ContextText->text(), "Setting_LowFPSDetected_Context");
  EXPECT_EQ(notice->ButtonAText->text(), "Menu_Continue");

  // Changing the preference alone does not rewrite the labels; the call that follows does.
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::Arabic;
  registry->UpdatePopUpsLanguage();
  EXPECT_EQ(notice->TitleText->text(), engine::ArabicText::Fix("معدل إطارات منخفض"));
  EXPECT_EQ(notice->ButtonAText->text(), engine::ArabicText::Fix("متابعة"));
  // Guards the two checks above: if the shaping returned its input unchanged, they would pass
  // without proving that shaping took place.
  EXPECT_NE(notice->ButtonAText->text(), "متابعة");
}

}  // namespace
