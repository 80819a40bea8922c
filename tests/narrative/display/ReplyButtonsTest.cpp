// The reply list of the dialogue canvas: buttons, texts per language, tints,
// the leave and previous-topic buttons, navigation, fonts and contacts.
#include <gtest/gtest.h>

#include "DialogDisplayFixture.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "engine/ui/EventSystem.h"
#include "core/platform/AvailableLanguages.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "narrative/DialogReplies.h"
#include "narrative/DialogReplyOwner.h"
#include "narrative/ToolsDialog.h"

namespace display_test {
namespace {

// Records what the buttons ask of the conversation.
class RecordingOwner : public engine::Component, public DialogReplyOwner {
 public:
  // Pairs of parent name and reply name, in the order of the calls.
  std::vector<std::pair<std::string, std::string>> replies;
  std::vector<int> previousTopics;
  int leaves = 0;
  actorDialogList path;

  void ExecuteDialogReply(const std::shared_ptr<actorDialog>& parentDialog,
                          const std::shared_ptr<actorDialog>& reply) override {
    // A null argument is recorded as an empty name, so a wrong call shows up as a failed
    // comparison and not as a crash.
    replies.emplace_back(parentDialog ? parentDialog->dialogName : "", reply ? reply->dialogName : "");
  }
  void ExecutePreviousTopicReply(int index) override { previousTopics.push_back(index); }
  void ExecuteLeaveConversationReply() override { ++leaves; }
  // Returned by reference: the display removes topics from this very list, and the previous-topic
  // test reads the result back from it.
  actorDialogList& ReplyTopicPath() override { return path; }
};

// Adds a recording owner, a small table of texts and builders for dialogue nodes to the canvas
// fixture. A test makes nodes, calls Show, presses buttons through onClick and then reads what
// reached the owner.
class ReplyButtonsTest : public DialogDisplayTest {
 protected:
  // Both accessors return the hub's own lists, so what Node appends is what the display searches.
  ScriptList& scripts() { return hub->clonedAllScriptsList; }
  actorDialogList& nodes() { return hub->clonedAllDialogList; }
  RecordingOwner* owner = nullptr;
  SceneType savedScene = SceneType::None;

  void SetUp() override {
    DialogDisplayTest::SetUp();
    // The owner is a component on a scene object because the display receives a transform, not an
    // owner pointer; Show passes this object's transform.
    owner = engine::GameObject::Create("Tomas")->AddComponent<RecordingOwner>();
    savedScene = ToolsScenes::activeSceneType;
    // The leave button stays hidden in the Office scene, so the tests start from one that allows
    // it.
    ToolsScenes::activeSceneType = SceneType::Apartment;
    // Among these texts only the two phone verbs vary by language, and each spells out verb and
    // language, so a wrong pick can be read straight from the failure. The contacts have English
    // alone, yet the Korean and Turkish cases still expect "Anna".
    auto& lines = ToolsDialog::textLineIDLookUp();
    lines[TextLineID::LeaveConversation] = Text("Leave");
    lines[TextLineID::PreviousTopic] = Text("Back");
    lines[TextLineID::PhoneDial] = Text("Dial", {{AvailableLanguages::Chinese_Traditional, "DialTC"},
                                                 {AvailableLanguages::Chinese_Simplified, "DialSC"},
                                                 {AvailableLanguages::Turkish, "DialTR"},
                                                 {AvailableLanguages::Korean, "DialKO"}});
    lines[TextLineID::PhoneCall] = Text("Call", {{AvailableLanguages::Chinese_Traditional, "CallTC"},
                                                 {AvailableLanguages::Chinese_Simplified, "CallSC"},
                                                 {AvailableLanguages::Turkish, "CallTR"},
                                                 {AvailableLanguages::Korean, "CallKO"}});
    lines[TextLineID::contactEmergency] = Text("112");
    lines[TextLineID::contactCopWife] = Text("Anna");
    // Node gives this exit a script with two title steps, which is enough for the leave button to
    // treat it as an exit to play.
    dialogs->defaultExitDialog = Node("defaultExit", "Bye");
  }

  // The text table and the active scene are static and outlive the fixture, so they are reset here
  // before the base class restores its own statics.
  void TearDown() override {
    ToolsDialog::textLineIDLookUp().clear();
    ToolsScenes::activeSceneType = savedScene;
    DialogDisplayTest::TearDown();
  }

  static std::shared_ptr<DialogLine> Text(const std::string& english,
                                          std::vector<std::pair<AvailableLanguages, std::string>> others = {}) {
    auto line = std::make_shared<DialogLine>();
    line->en_US = english;
    // TextSlot gives a writable reference to the text of that language, so the assignment lands in
    // the line itself.
    for (auto& [language, text] : others) line->TextSlot(language) = text;
    return line;
  }

  // A node whose active script carries a title step with the given title.
  std::shared_ptr<actorDialog> Node(const std::string& name, const std::string& title,
                                    std::vector<std::string> children = {}) {
    // One name serves as script title, node name and entry in the script group, which is how
    // ScriptOf and the display get from a node to its script. Names must therefore be unique
    // within a test. Children are plain names, so a parent may be built before the nodes it refers
    // to.
    auto script = std::make_shared<Script>();
    script->scriptTitle = name;
    auto titleStep = std::make_shared<ScriptStep>();
    titleStep->stepType = StepType::ScriptTitle;
    titleStep->textLine = name;
    auto dialogTitle = std::make_shared<ScriptStep>();
    dialogTitle->stepType = StepType::DialogTitle;
    // The text shown on a button comes from this step, not from the node's name.
    dialogTitle->dialogLine = Text(title);
    script->scriptStepsList->push_back(titleStep);
    script->scriptStepsList->push_back(dialogTitle);
    scripts().push_back(script);
    auto node = std::make_shared<actorDialog>();
    node->dialogName = name;
    node->childrenDialogNames = std::move(children);
    node->activeScriptGroup = std::make_shared<ScriptGroup>();
    node->activeScriptGroup->scriptNamesList = {name};
    nodes().push_back(node);
    return node;
  }

  // Dereferences the lookup result without a check, so the name must belong to a script already
  // made by Node.
  Script& ScriptOf(const std::string& name) { return *ToolsDialog::GetScriptFromTitle(name, scripts()); }

  void Show(const std::shared_ptr<actorDialog>& shown, const actorDialogList& replies) {
    display->GenerateDisplayReplies(shown, replies, &owner->transform());
  }

  engine::ui::Button* ButtonAt(std::size_t i) const {
    // at() throws on an index past the list, so a missing button ends the test with an error
    // instead of reading beyond the end.
    return display->currentlyInstantiatedReplies.at(i).buttonObject->GetComponent<engine::ui::Button>();
  }
  std::string LabelAt(std::size_t i) const {
    return Dialog_Display::ButtonLabel(display->currentlyInstantiatedReplies.at(i).buttonObject.get())->text();
  }
  bool LeaveShown() const { return display->leaveConversationButton->gameObject().activeSelf(); }
};

// The replies are passed in the opposite order to the parent's children, which shows that the
// buttons follow the list given to Show and not childrenDialogNames.
TEST_F(ReplyButtonsTest, ButtonsFollowTheReplyOrderAndCallTheOwner) {
  auto parent = Node("parent", "Parent", {"watch", "leaveIt"});
  auto watch = Node("watch", "Ask about the watch >");
  auto leaveIt = Node("leaveIt", "Leave it");
  Show(parent, {leaveIt, watch});
  ASSERT_EQ(display->currentlyInstantiatedReplies.size(), 2u);
  // Despite its name, parentDialog in a list entry holds the reply's own node, here leaveIt, and
  // not the node whose replies are listed.
  EXPECT_EQ(display->currentlyInstantiatedReplies[0].parentDialog, leaveIt);
  EXPECT_EQ(display->currentlyInstantiatedReplies[0].buttonObject->name(), "leaveIt");
  EXPECT_EQ(LabelAt(0), "- Leave it");
  // The " >" at the end of a title turns into "...", with the space before it swallowed, and "- "
  // goes in front.
  EXPECT_EQ(LabelAt(1), "- Ask about the watch...");
  EXPECT_TRUE(display->IsShowing());

  // The second button belongs to watch, so the owner must get the listed node as parent and watch
  // as reply. A handler bound to the wrong index would report leaveIt.
  ButtonAt(1)->onClick.Invoke();
  ASSERT_EQ(owner->replies.size(), 1u);
  EXPECT_EQ(owner->replies[0], std::make_pair(std::string("parent"), std::string("watch")));

  display->EndDisplayReplies();
  EXPECT_TRUE(display->currentlyInstantiatedReplies.empty());
  EXPECT_FALSE(display->repliesDisplayParent->activeSelf());
}

TEST_F(ReplyButtonsTest, ReplyTextsByLanguage) {
  struct Case {
    AvailableLanguages language;
    const char* title;
    const char* shown;
  };
  // Arabic carries the dash behind the text instead of in front. In the last row both " >" marks
  // are replaced while the space after each one stays, so "A > B > C" reads "A... B... C".
  const Case cases[] = {
      {AvailableLanguages::English, "Who are you >", "- Who are you..."},
      {AvailableLanguages::French, "Plain", "- Plain"},
      {AvailableLanguages::Arabic, "Plain", "Plain -"},
      {AvailableLanguages::English, "A > B > C", "- A... B... C"},
  };
  for (const Case& c : cases) {
    prefs->selectedLanguage = c.language;
    // The node name is built from the expected text because two rows share the title "Plain";
    // named by title, the second lookup could find the first row's script.
    auto node = Node(std::string("n") + c.shown, c.title);
    EXPECT_EQ(display->GetReplyString(*node), c.shown) << c.title;
  }
}

// Grey needs three things together: the script was used, the node is not neverGreyedOut, and it
// has no children. Of the four replies only the first meets them; the others each miss one
// condition and must keep the template's tints.
TEST_F(ReplyButtonsTest, UsedRepliesAreGreyedUnlessNeverGreyedOutOrWithChildren) {
  auto parent = Node("parent", "Parent");
  auto used = Node("used", "Used");
  auto kept = Node("kept", "Kept");
  kept->neverGreyedOut = true;
  auto withChildren = Node("topic", "Topic", {"used"});
  auto fresh = Node("fresh", "Fresh");
  // Marked before Show, because the tints are compared right after the buttons are built. "fresh"
  // is left out on purpose as the unused case.
  for (const char* name : {"used", "kept", "topic"}) ScriptOf(name).isUsed = true;
  const engine::ui::ColorBlock templateTints = display->replyButtonTemplate->GetComponent<engine::ui::Button>()->colors;
  Show(parent, {used, kept, withChildren, fresh});

  const engine::ui::ColorBlock grey = ButtonAt(0)->colors;
  // Greying replaces the normal and highlighted colours alone. The pressed and selected colours
  // and the fade time must still equal the template's, so a change of the template carries over to
  // used replies.
  EXPECT_NEAR(grey.normalColor.r, 120.0f / 255.0f, 1e-6);
  EXPECT_NEAR(grey.normalColor.a, 1.0f, 1e-6);
  EXPECT_NEAR(grey.highlightedColor.r, 196.0f / 255.0f, 1e-6);
  EXPECT_NEAR(grey.highlightedColor.g, 74.0f / 255.0f, 1e-6);
  EXPECT_NEAR(grey.highlightedColor.b, 30.0f / 255.0f, 1e-6);
  EXPECT_EQ(grey.pressedColor, templateTints.pressedColor);
  EXPECT_EQ(grey.selectedColor, templateTints.selectedColor);
  EXPECT_FLOAT_EQ(grey.fadeDuration, templateTints.fadeDuration);
  for (std::size_t i : {1u, 2u, 3u}) {
    EXPECT_EQ(ButtonAt(i)->colors.normalColor, templateTints.normalColor) << LabelAt(i);
    EXPECT_EQ(ButtonAt(i)->colors.highlightedColor, templateTints.highlightedColor) << LabelAt(i);
  }

  // The alpha goes into the normal colour and nowhere else: after 0.25 the red part is still
  // 120/255 and the highlighted colour stays opaque.
  display->SetAvailableReplyButtonTextAlpha(0.25f);
  EXPECT_FLOAT_EQ(ButtonAt(0)->colors.normalColor.a, 0.25f);
  EXPECT_NEAR(ButtonAt(0)->colors.normalColor.r, 120.0f / 255.0f, 1e-6);
  EXPECT_NEAR(ButtonAt(0)->colors.highlightedColor.a, 1.0f, 1e-6);
}

// The leave button needs both a scene other than the Office and an exit script with steps. Each
// failing row breaks one of the two conditions and keeps the other, so neither check can hide
// behind the other.
TEST_F(ReplyButtonsTest, LeaveButtonOnlyOutsideTheOfficeWithAnExitToPlay) {
  auto parent = Node("parent", "Parent");
  auto reply = Node("reply", "Reply");
  struct Case {
    SceneType scene;
    bool exitHasSteps;
    bool shown;
  };
  const Case cases[] = {{SceneType::Apartment, true, true},
                        {SceneType::Office, true, false},
                        {SceneType::Apartment, false, false}};
  const auto withSteps = dialogs->defaultExitDialog;
  const auto withoutSteps = Node("emptyExit", "Empty");
  // The exit node and its script still exist; the script merely has no steps left. This tests an
  // empty exit, not an absent one.
  ScriptOf("emptyExit").scriptStepsList->clear();
  for (const Case& c : cases) {
    ToolsScenes::activeSceneType = c.scene;
    dialogs->defaultExitDialog = c.exitHasSteps ? withSteps : withoutSteps;
    engine::LogCapture quiet;
    Show(parent, {reply});
    EXPECT_EQ(LeaveShown(), c.shown) << static_cast<int>(c.scene);
    // Ends the list so that the next row starts without the buttons of this one.
    display->EndDisplayReplies();
  }
  ToolsScenes::activeSceneType = SceneType::Apartment;
  dialogs->defaultExitDialog = withSteps;
  // The two calls have no EndDisplayReplies between them, so handlers added per list would pile up
  // and one click would count two leaves.
  Show(parent, {reply});
  Show(parent, {});  // a second list must not double the handler
  display->leaveConversationButton->onClick.Invoke();
  EXPECT_EQ(owner->leaves, 1);
  EXPECT_EQ(Dialog_Display::ButtonLabel(&display->leaveConversationButton->gameObject())->text(), "Leave");
  EXPECT_FLOAT_EQ(Dialog_Display::ButtonLabel(&display->leaveConversationButton->gameObject())->fontSize, 50.0f);
}

// The path starts as emptyTopic, topic. The first has no replies and is dropped, which leaves
// topic at index 0, and that index is what the button reports. So the number refers to the path
// after the removal; before it, topic stood at 1.
TEST_F(ReplyButtonsTest, PreviousTopicWalksThePathToATopicWithReplies) {
  auto empty = Node("emptyTopic", "Empty");           // no replies left
  // The reply "a" matters: with "shown" as its only child, the topic would lead straight back here
  // and get no button, as the next test checks.
  auto topic = Node("topic", "Topic", {"a", "shown"});  // two replies
  auto a = Node("a", "A");
  auto shown = Node("shown", "Shown", {"c"});
  auto c = Node("c", "C");
  owner->path = {empty, topic};
  Show(shown, {c});
  ASSERT_TRUE(display->previousTopicButton);
  EXPECT_EQ(owner->path, actorDialogList{topic}) << "the topic without replies leaves the path";
  EXPECT_EQ(Dialog_Display::ButtonLabel(&display->previousTopicButton->gameObject())->text(), "< Back");
  display->previousTopicButton->onClick.Invoke();
  EXPECT_EQ(owner->previousTopics, std::vector<int>{0});

  // Two lists in a row leave one previous-topic button.
  display->EndDisplayReplies();
  // The pointer must be empty as soon as the list ends, without a frame in between.
  EXPECT_FALSE(display->previousTopicButton);
  Show(shown, {c});
  int previousButtons = 0;
  // Unlike SubtitleRows, this count does not skip children that are pending destruction, so an old
  // button still attached to the parent would make it 2.
  for (std::size_t i = 0; i < display->repliesParent->childCount(); ++i)
    if (display->repliesParent->GetChild(i)->gameObject().name() == "PreviousTopic") ++previousButtons;
  EXPECT_EQ(previousButtons, 1);
}

// Covers two separate reasons for having no button: a topic whose single reply is the node on
// screen, and a node flagged with dontGoToParent.
TEST_F(ReplyButtonsTest, NoPreviousTopicForDontGoToParentOrWhenItWouldOnlyReturnHere) {
  auto topic = Node("topic", "Topic", {"shown"});
  auto shown = Node("shown", "Shown", {"c"});
  auto c = Node("c", "C");
  auto emptyTopic = Node("emptyTopic", "Empty");
  owner->path = {topic};
  Show(shown, {c});
  EXPECT_FALSE(display->previousTopicButton) << "the topic's only reply is the node shown";
  display->EndDisplayReplies();

  shown->dontGoToParent = true;
  // emptyTopic would be removed by the path walk seen in the test above. With the flag set the
  // path keeps both entries, so the walk must not touch it at all.
  owner->path = {emptyTopic, topic};
  Show(shown, {c});
  EXPECT_FALSE(display->previousTopicButton);
  EXPECT_EQ(owner->path.size(), 2u) << "the path is left as it was";
}

// Three replies and the leave button form a closed ring of four. Down from the last, (3 + 1) % 4,
// gives 0, the first reply; up from the first, (0 + 4 - 1) % 4, gives 3, the leave button.
TEST_F(ReplyButtonsTest, VerticalRingNavigationThroughRepliesAndLeave) {
  auto parent = Node("parent", "Parent");
  actorDialogList replies = {Node("r0", "R0"), Node("r1", "R1"), Node("r2", "R2")};
  Show(parent, replies);
  // Without the leave button the ring would have three members and the indices below would not
  // hold, so the test stops here in that case.
  ASSERT_TRUE(LeaveShown());
  engine::ui::Selectable* leave = display->leaveConversationButton.get();
  const std::vector<engine::ui::Selectable*> ring = {ButtonAt(0), ButtonAt(1), ButtonAt(2), leave};
  for (std::size_t i = 0; i < ring.size(); ++i) {
    EXPECT_EQ(ring[i]->navigation.mode, engine::ui::Navigation::Mode::Explicit);
    EXPECT_EQ(ring[i]->navigation.selectOnDown.get(), ring[(i + 1) % ring.size()]) << i;
    // Adding the size before subtracting 1 keeps the unsigned index from dropping below zero at i
    // = 0.
    EXPECT_EQ(ring[i]->navigation.selectOnUp.get(), ring[(i + ring.size() - 1) % ring.size()]) << i;
    // In explicit mode an empty target means that the direction leads nowhere, so a press to the
    // left keeps the selection.
    EXPECT_FALSE(ring[i]->navigation.selectOnLeft);
  }
}

TEST_F(ReplyButtonsTest, FontsComeFromTheLanguageMapAndAnUnknownNameKeepsTheFont) {
  // This is a reference to the library's static list, so the assignment below replaces the
  // fallback fonts for the whole process until the last line puts them back.
  auto& fallback = engine::FontLibrary::fallbackFontAssets();
  const auto savedFallback = fallback;
  engine::FontAsset korean("NotoSansKR-Regular SDF", "none.ttf");
  engine::FontAsset current("Current", "none.ttf");
  fallback = {&korean};
  display->defaultReplyFontName = "Roboto-Medium SDF";

  // Korean maps the default name "Roboto-Medium SDF" to "NotoSansKR-Regular SDF", which is the one
  // asset in the fallback list, so the label takes it.
  prefs->selectedLanguage = AvailableLanguages::Korean;
  engine::ui::Text& label = *engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
  display->SetReplyFont(label);
  EXPECT_EQ(label.font(), &korean);

  // A name the table lacks keeps the label's font.
  display->defaultReplyFontName = "ReplyFont";
  // Starts from a font that is neither the default nor in the fallback list, so a label that was
  // changed by mistake would show it.
  label.SetFont(&current);
  engine::LogCapture log;
  display->SetReplyFont(label);
  EXPECT_EQ(label.font(), &current);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Dialog_Display] Invalid Font: ReplyFont"));

  // Mapped to a font the fallback list lacks (the Latin face in English): the label keeps its font too.
  display->defaultReplyFontName = "Roboto-Medium SDF";
  prefs->selectedLanguage = AvailableLanguages::English;
  display->SetReplyFont(label);
  EXPECT_EQ(label.font(), &current);
  // The list holds the address of a local font, so it must be restored before the function
  // returns. The checks above are EXPECTs and do not return early; an ASSERT among them could skip
  // this line.
  fallback = savedFallback;
}

TEST_F(ReplyButtonsTest, ContactTextsByLanguage) {
  // Each contact has the same id in its three fields, so the expected text does not depend on
  // which field is read.
  const Phone_Manager::Contact emergency{TextLineID::contactEmergency, TextLineID::contactEmergency, TextLineID::contactEmergency};
  const Phone_Manager::Contact copWife{TextLineID::contactCopWife, TextLineID::contactCopWife, TextLineID::contactCopWife};
  struct Case {
    const Phone_Manager::Contact* contact;
    AvailableLanguages language;
    const char* text;
  };
  // Verb and layout both depend on the language. English says Dial for the emergency number and
  // Call for a person, while Traditional Chinese uses the Call text for the emergency number and
  // Korean the Dial text for a person. The Chinese forms join verb and name without space or full
  // stop, and Turkish puts a colon between them.
  const Case cases[] = {
      {&emergency, AvailableLanguages::English, "Dial 112."},
      {&emergency, AvailableLanguages::Chinese_Traditional, "CallTC112"},
      {&emergency, AvailableLanguages::Chinese_Simplified, "DialSC112"},
      {&emergency, AvailableLanguages::Turkish, "DialTR: 112"},
      {&copWife, AvailableLanguages::English, "Call Anna."},
      {&copWife, AvailableLanguages::Korean, "DialKO Anna."},
      {&copWife, AvailableLanguages::Turkish, "CallTR: Anna"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Dialog_Display::GetContactString(*c.contact, c.language), c.text)
        << static_cast<int>(c.language);
}

TEST_F(ReplyButtonsTest, ContactListKeepsItsLanguageFormAndSizeAfterALanguageChange) {
  prefs->selectedLanguage = AvailableLanguages::Turkish;
  auto emergency = std::make_shared<Phone_Manager::Contact>(
      Phone_Manager::Contact{TextLineID::contactEmergency, TextLineID::contactEmergency, TextLineID::contactEmergency});
  Phone_Manager::Contact chosen{};
  // Captures the local by reference, so the handler may run only while this test does; the click
  // below is the one use.
  display->onContactSelected = [&](const Phone_Manager::Contact& contact) { chosen = contact; };
  display->DisplayPhoneContactList({emergency});
  ASSERT_EQ(display->currentlyInstantiatedReplies.size(), 1u);
  EXPECT_TRUE(display->phoneListDisplayParent->activeSelf());
  // The object is named after the contact's own text, without the verb that appears on its label.
  EXPECT_EQ(display->currentlyInstantiatedReplies[0].buttonObject->name(), "112");
  EXPECT_EQ(LabelAt(0), "DialTR: 112");
  // Remembered before the language change: relabelling may alter the text but must keep the size
  // that was chosen when the list was built.
  const float size = Dialog_Display::ButtonLabel(display->currentlyInstantiatedReplies[0].buttonObject.get())->fontSize;

  prefs->selectedLanguage = AvailableLanguages::Chinese_Simplified;
  // Relabels the existing buttons in place. Contact entries must go through the contact wording
  // again, which gives "DialSC112", and not through the reply form with its leading dash.
  display->UpdateAllInstantiatedRepliesLanguage();
  EXPECT_EQ(LabelAt(0), "DialSC112");
  EXPECT_FLOAT_EQ(Dialog_Display::ButtonLabel(display->currentlyInstantiatedReplies[0].buttonObject.get())->fontSize,
                  size);

  // The click comes after the relabelling on purpose, to show that the button still leads to its
  // contact.
  ButtonAt(0)->onClick.Invoke();
  EXPECT_EQ(chosen.displayPhoneName, TextLineID::contactEmergency);
  display->EndDisplayContactList();
  EXPECT_TRUE(display->currentlyInstantiatedReplies.empty());
  EXPECT_FALSE(display->phoneListDisplayParent->activeSelf());
}

TEST_F(ReplyButtonsTest, NonLatinContactLabelsShrink) {
  // The second list is shown without ending the first. Its size must be the default times 0.7, so
  // the scale applies to the stored default and not to an earlier label; with a default of 40,
  // Japanese would give 28.
  for (auto [language, scale] : {std::pair{AvailableLanguages::English, 1.0f}, {AvailableLanguages::Japanese, 0.7f}}) {
    prefs->selectedLanguage = language;
    display->DisplayPhoneContactList({std::make_shared<Phone_Manager::Contact>(
        Phone_Manager::Contact{TextLineID::contactCopWife, TextLineID::contactCopWife, TextLineID::contactCopWife})});
    EXPECT_FLOAT_EQ(Dialog_Display::ButtonLabel(display->currentlyInstantiatedReplies[0].buttonObject.get())->fontSize,
                    display->defaultPhoneReplyFontSize * scale);
  }
  EXPECT_EQ(display->currentlyInstantiatedReplies.size(), 1u) << "a new list replaces the old one";
}

TEST_F(ReplyButtonsTest, TopicContentAndRestartDetails) {
  // Content means more than titles and endings. Node already adds two title steps, which do not
  // count, and neither do the EndOfDialog and DialogExitScript steps added further down. A
  // TextLine step counts even though no text is set on it.
  auto titleOnly = Node("titleOnly", "Only a title");
  auto spoken = Node("spoken", "Spoken");
  auto line = std::make_shared<ScriptStep>();
  line->stepType = StepType::TextLine;
  ScriptOf("spoken").scriptStepsList->push_back(line);
  auto exitOnly = Node("exitOnly", "Exit");
  for (StepType type : {StepType::EndOfDialog, StepType::DialogExitScript}) {
    auto step = std::make_shared<ScriptStep>();
    step->stepType = type;
    ScriptOf("exitOnly").scriptStepsList->push_back(step);
  }
  EXPECT_FALSE(DialogReplies::DialogHasContent(*titleOnly, scripts()));
  EXPECT_FALSE(DialogReplies::DialogHasContent(*exitOnly, scripts()));
  EXPECT_TRUE(DialogReplies::DialogHasContent(*spoken, scripts()));

  // These nodes are not added to the hub's lists and have no script; the lookup returns a node
  // taken from the dialogue manager, and the test compares its name alone.
  auto detail = [](const char* name) {
    auto node = std::make_shared<actorDialog>();
    node->dialogName = name;
    return node;
  };
  dialogs->tellAboutDayRestart_ExplainDetails = detail("general");
  dialogs->tellAboutDayRestart_ExplainDetails_Drugged = detail("drugged");
  dialogs->tellAboutDayRestart_ExplainDetails_ExitApartment = detail("exit");
  dialogs->tellAboutDayRestart_ExplainDetails_Electrocuted = detail("electrocuted");
  dialogs->tellAboutDayRestart_ExplainDetails_BeatUp = detail("beatUp");
  dialogs->tellAboutDayRestart_ExplainDetails_Suffocated = detail("suffocated");
  dialogs->tellAboutDayRestart_ExplainDetails_Shot = detail("shot");
  dialogs->tellAboutDayRestart_ExplainDetails_OutOfTime = detail("outOfTime");
  using K = KnowledgeType;
  // Several kinds share one explanation: RestartHeadButted gives "beatUp", and the three shot
  // kinds give "shot". Kinds without their own detail, None among them, end at "general", so the
  // result is a node for each row and can be dereferenced below.
  const std::pair<K, const char*> cases[] = {
      {K::RestartDrugged, "drugged"},         {K::RestartExitApartment, "exit"},
      {K::RestartExitApartmentAlone, "exit"}, {K::RestartIdleMoment, "exit"},
      {K::RestartBetrayWife, "exit"},         {K::RestartConfessWife, "exit"},
      {K::RestartElectrocuted, "electrocuted"}, {K::RestartBeatUp, "beatUp"},
      {K::RestartHeadButted, "beatUp"},       {K::RestartSuffocated, "suffocated"},
      {K::RestartShotHimself, "shot"},        {K::RestartShotByWife, "shot"},
      {K::RestartShotByCop, "shot"},          {K::RestartOutOfTime, "outOfTime"},
      {K::RestartRedeemedAll, "outOfTime"},   {K::RestartLieWife, "outOfTime"},
      {K::RestartBeAlone, "outOfTime"},       {K::RestartForgetEverything, "general"},
      {K::RestartFlashbackOffice, "general"}, {K::None, "general"},
  };
  for (const auto& [kind, name] : cases)
    EXPECT_EQ(DialogReplies::GetTellAboutDayRestartDetailDialog(kind, *dialogs)->dialogName, name)
        << KnowledgeTypes::Name(kind);
}

}  // namespace
}  // namespace display_test

namespace display_test {
namespace {

// Extends the reply fixture with an input manager in gamepad mode and an event system, so that
// selection, cursor position and the back key can be observed.
class GamepadSelectionTest : public ReplyButtonsTest {
 protected:
  Input_Manager* input = nullptr;
  engine::ui::EventSystem* events = nullptr;
  Input_Manager::InputMode savedMode = Input_Manager::InputMode::Touch;

  void SetUp() override {
    // The base set-up has to run first because it creates the hub that receives the input manager
    // below.
    ReplyButtonsTest::SetUp();
    {
      engine::LogCapture quiet;
      input = engine::GameObject::Create("Input")->AddComponent<Input_Manager>();
    }
    // Assigned after the display was initialised, so a pointer copied at that earlier moment would
    // miss this object.
    hub->inputManager = input;
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // The input mode is static and needs saving; gamePadMode belongs to the input object and needs
    // no restoring.
    savedMode = Input_Manager::currentInputMode;
    Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
    input->gamePadMode = Input_Manager::GamePadMode::UI;
  }
  void TearDown() override {
    Input_Manager::currentInputMode = savedMode;
    ReplyButtonsTest::TearDown();
  }
};

TEST_F(GamepadSelectionTest, WithNoRepliesSelectingTheFirstDoesNothing) {
  // A position away from the buttons serves as a marker: if the call moved the cursor, the
  // comparison below would notice. No list has been shown, so there is also no first button for
  // GetUISelectable to fall back on.
  input->cursorPosition = engine::Vector3(-500, -500, 0);
  display->SelectFirstItemForGamepad();
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(input->cursorPosition, engine::Vector3(-500, -500, 0));
  EXPECT_EQ(display->GetUISelectable(), nullptr);
}

TEST_F(GamepadSelectionTest, AListForTheGamepadSelectsItsFirstButton) {
  auto parent = Node("parent", "Parent");
  input->cursorPosition = engine::Vector3(-500, -500, 0);
  // Showing the list must select the first button by itself; the test does not call
  // SelectFirstItemForGamepad.
  Show(parent, {Node("r0", "R0"), Node("r1", "R1")});
  EXPECT_EQ(events->currentSelectedGameObject(), display->currentlyInstantiatedReplies[0].buttonObject.get());
  const engine::Vector3 centre = Utilities::GetRectTransformCenterScreenPoint(ButtonAt(0)->rectTransform(), nullptr);
  EXPECT_EQ(input->cursorPosition, centre) << "the cursor moves onto the selected button";

  // Nothing under the cursor: the first button answers.
  input->cursorPosition = engine::Vector3(-500, -500, 0);
  EXPECT_EQ(display->GetUISelectable(), ButtonAt(0));
}

TEST_F(GamepadSelectionTest, BackKeyGoesToThePreviousTopicElseLeaves) {
  {
    engine::LogCapture quiet;
    input->InitializeInputKeys();
  }
  ASSERT_TRUE(input->inputBackButton);
  // "a" gives the topic a reply other than the node shown, without which no previous-topic button
  // would appear and the back key would leave.
  auto topic = Node("topic", "Topic", {"a", "shown"});
  auto a = Node("a", "A");
  auto shown = Node("shown", "Shown", {"c"});
  auto c = Node("c", "C");

  owner->path = {topic};
  Show(shown, {c});
  ASSERT_TRUE(display->previousTopicButton);
  // Starts in Pointer mode so that the switch to UI, which the back key must cause, can be seen.
  input->gamePadMode = Input_Manager::GamePadMode::Pointer;
  // Set by hand and not cleared by the display's Update, so the same press also serves the second
  // half of the test.
  input->inputBackButton->triggerDown = true;
  display->Update();
  EXPECT_EQ(owner->previousTopics, std::vector<int>{0});
  EXPECT_EQ(owner->leaves, 0);
  EXPECT_EQ(input->gamePadMode, Input_Manager::GamePadMode::UI);
  display->EndDisplayReplies();

  // With an empty path the new list has no previous-topic button. The key still counts as pressed,
  // so this Update must go to the leave reply.
  owner->path.clear();
  Show(shown, {c});
  display->Update();
  EXPECT_EQ(owner->leaves, 1) << "without a previous topic the back key leaves";

  // With the key released, another Update must not add a second leave.
  input->inputBackButton->triggerDown = false;
  display->Update();
  EXPECT_EQ(owner->leaves, 1);
}

}  // namespace
}  // namespace display_test
