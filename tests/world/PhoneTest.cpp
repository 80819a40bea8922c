// The phone: number entry, dialling, contacts, calls, messages, the ring and
// the screen's light.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ObjectFixture.h"
#include "actions/ActionTypes.h"
#include "actions/PlayerAction.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "animation/Player_Navigation.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "core/platform/AvailableLanguages.h"
#include "core/save/GamePrefs.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/actorDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Wife.h"
#include "world/Inventory_Manager.h"
#include "world/Phone_Interactions.h"
#include "world/Phone_Manager.h"

namespace worldobjects {
namespace {

using T = TextLineID;

// One text the phone tests need: its identity and its English wording. SetUp turns it into a
// dialogue line under the identity's name.
struct LineText {
  TextLineID id;
  const char* en;
};
// Phone numbers are text lines like the names, so the contacts take their numbers from here too.
// The wife of the officer has both a name, "Nadia", and a shorter display text, "N.", which lets a
// test tell which one is shown.
const LineText kLines[] = {
    {T::contactFrom, "From"},          {T::contactCopWife, "Nadia"},
    {T::contactCopWifeDisplay, "N."},  {T::contactCopWife_Number, "212-555-0131"},
    {T::contactEmergency, "SOS"},      {T::contactEmergency_Number, "911"},
    {T::contactCopFriend, "Station"},  {T::contactCopFriend_Number, "212-555-0190"},
    {T::contactPlayer, "Home"},        {T::contactPlayer_Number, "212-555-0148"},
    {T::nadia00, "first"},             {T::nadia03, "fourth"},
    {T::nadia00_Date, "Monday"},       {T::copFriend02, "last"},
};

// Fixture for a phone in the player's inventory with its screen, contacts, messages and call
// dialogues. The tests press keys or dial on the screen, then read the result from the player's
// action queue, the facts he knows and the visible menus. Time passes only when a test runs frames
// or passes a step itself.
class PhoneTest : public ObjectTest {
 public:
  void SetUp() override {
    ObjectTest::SetUp();
    // The world clock is a static value that the ring and the screen light count with. TearDown
    // sets it back to 0, and tests change it to pause the world or to take long steps.
    World_Interactions::worldDeltaTime = 1.0f / 60.0f;
    engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
    for (const LineText& l : kLines) {
      auto line = std::make_shared<DialogLine>();
      line->audioKeyName = "ActorSingleLines/" + std::string(TextLineIDName(l.id));
      line->en_US = l.en;
      // The Arabic text differs from the English one by a prefix, so a text taken from the wrong
      // language is noticed.
      line->ar = std::string("ar-") + l.en;
      objects->availableTextLines.push_back(line);
    }
    hub->phoneManager = phones = content->AddComponent<Phone_Manager>();
    hub->dialogManager = dialogs = content->AddComponent<Dialog_Manager>();
    hub->storyWife = content->AddComponent<Story_Wife>();
    hub->storyCop = content->AddComponent<Story_Cop>();
    // Fills the player's facts, such as knowsAboutNadia and knowsAboutCancer, whose state the
    // tests read and switch. They have to exist before Learn is called on them.
    hub->storyPlayer->BuildActorKnowledge(facts);
    // Each of these fields gets a dialogue object of its own. The tests compare pointers, so a
    // call that takes the wrong branch cannot match by accident. Of the listed numbers, just the
    // first and the last are filled here.
    for (auto field : {&Dialog_Manager::genericVoiceMail, &Dialog_Manager::call911Valid, &Dialog_Manager::call911Start,
                       &Dialog_Manager::startDialogCopWife, &Dialog_Manager::startDialogCopWife_nadiaWontTalkWithPlayer,
                       &Dialog_Manager::nadiaIsUnavailable_DoylePhone, &Dialog_Manager::nadiaIsUnavailable_WifePhone,
                       &Dialog_Manager::policeStationUnavailable, &Dialog_Manager::callInvalidNumber,
                       &Dialog_Manager::callInvalidNumber_01, &Dialog_Manager::callInvalidNumber_49})
      dialogs->*field = std::make_shared<actorDialog>();
    // Runs after the text lines are registered, because the contacts store their phone number as
    // text at this point and do not follow a later change of language.
    phones->BuildTextMessages();

    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {0, 0, 0}, "Player_UI");
    // The player's properties receive a plain pointer to this content, so the fixture member has
    // to keep it alive for the whole test.
    playerContent = std::make_shared<ActorContent>(Manager::Actors::Player, "Story_Player.graphml");
    playerContent->playerInteractions = player.interactions;
    playerContent->actorTransform = player.root;
    player.properties->currentActorContent = playerContent.get();
    // The target of a phone call. It is not linked to the hub or to a manager, so its object name
    // is what the call has to find it by.
    copWife = &engine::GameObject::Create("ACTOR_COP_WIFE")->transform();

    phone = MakePhone("Phone_Cop", Manager::Actors::Cop);
    screen = phone->phoneVariables.phoneInteractions.get();
    // In the player's inventory from the start, since a call is queued for the actor who holds the
    // phone.
    Hold(phone, player.root);
    log.Clear();
  }
  void TearDown() override {
    // This and the save game are static, so a value left behind would reach tests that use other
    // fixtures.
    World_Interactions::worldDeltaTime = 0.0f;
    Manager::currentSaveGame.reset();
    ObjectTest::TearDown();
  }

  engine::GameObject* Part(engine::Transform* parent, const std::string& name) {
    return &Child(parent, name, "Untagged")->gameObject();
  }
  engine::ui::Text* Label(engine::Transform* parent, const std::string& name) {
    return Part(parent, name)->AddComponent<engine::ui::Text>();
  }
  // A phone with its screen built as the scene builds it, set up and active.
  Obj_Properties_Class* MakePhone(const std::string& name, Manager::Actors owner) {
    Obj_Properties_Class* object = MakePickUp(name, U::Phone, ObjectID::Phone);
    object->phoneVariables.owner = owner;
    engine::Transform* s = Child(&object->transform(), "Screen", "Untagged");
    auto* ui = s->gameObject().AddComponent<Phone_Interactions>();
    ui->phoneCanvas = s->gameObject().AddComponent<engine::ui::Canvas>();
    ui->menuDial = Part(s, "Menu_Dial");
    ui->menuMessages = Part(s, "Menu_Messages");
    ui->menuMessageDisplay = Part(s, "Menu_MessageDisplay");
    ui->menuIncomingCall = Part(s, "Menu_IncomingCall");
    ui->buttonDialImage = Part(s, "Tab_Dial")->AddComponent<engine::ui::Image>();
    ui->buttonMessagesImage = Part(s, "Tab_Messages")->AddComponent<engine::ui::Image>();
    ui->inputNumber = Label(s, "InputNumber");
    ui->menuIncomingDisplayNumber = Label(s, "Caller");
    ui->menuMessageDisplaySender = Label(s, "Sender");
    ui->menuMessageDisplayNumber = Label(s, "Number");
    ui->menuMessageDisplayText = Label(s, "Text");
    ui->menuMessageDisplayDate = Label(s, "Date");
    ui->textMessageScrollbar = Part(s, "Scrollbar")->AddComponent<engine::ui::Scrollbar>();
    // A scrollbar at 1 is at the top of the message and at 0 at its end. Starting at the top
    // matters, as a position near 0 counts as having read the message. No notification is sent for
    // this preset.
    ui->textMessageScrollbar->SetValueWithoutNotify(1.0f);
    ui->messageListParent = &Part(s, "Content")->transform();
    // The pattern from which a preview per message is made. The title and the body are found by
    // the names of these children, and the pattern is inactive so that it does not show up as a
    // message itself.
    engine::GameObject* preview = Part(s, "MessagePreview");
    preview->AddComponent<engine::ui::Button>();
    Label(&preview->transform(), "Text_Title");
    Label(&preview->transform(), "Text_Body");
    preview->SetActive(false);
    ui->messagePreviewTemplate = preview;
    ui->keypad5Button = Part(s, "Key_5")->AddComponent<engine::ui::Button>();
    ui->messageSenderButton = Part(s, "Message_Sender")->AddComponent<engine::ui::Button>();
    object->phoneVariables.phoneInteractions = ui;
    object->phoneVariables.phoneLight = Part(&object->transform(), "PhoneLight");
    object->phoneVariables.phoneBlackScreen = Part(&object->transform(), "BlackScreen");
    // The order counts: the screen's parts are linked first, then the object wakes and is
    // activated, and the screen is initialised last, when it can build its message previews from
    // the linked template and list.
    Wake(object);
    object->ActivateObject();
    ui->InitializePhoneInteractions();
    return object;
  }
  // The phone in the actor's inventory (none: on the floor).
  static void Hold(Obj_Properties_Class* object, engine::Transform* actor) {
    // Writes the holder directly instead of calling UpdatePickUpParent, so the sound's parent is
    // not updated. The ring test that needs this calls the real method.
    object->pickUpProperties.currentParentType = actor ? P::ActorUI : P::Floor;
    object->pickUpProperties.objParentContainer = actor;
  }
  void Type(const std::string& keys) {
    for (char c : keys) screen->PressButton(std::string(1, c));
  }
  std::string Typed() const { return screen->inputNumber->text(); }
  // Puts the number into the field as it stands, past the keypad and its dashes. That lets a test
  // dial a form the keypad would not write, such as ten digits without dashes.
  void Dial(const std::string& number) {
    screen->inputNumber->SetText(number);
    screen->DialNumber();
  }
  // The newest entry of the player's queue, or null when nothing is queued. Callers check it
  // before reading the dialogue.
  std::shared_ptr<PlayerAction> QueuedCall() const {
    const auto& queue = player.interactions->globalActions;
    return queue.empty() ? nullptr : queue.back();
  }
  void Learn(const std::shared_ptr<ActorKnowledge>& fact, bool state = true) { fact->state = state; }
  std::vector<TextLineID> Contacts() const {
    std::vector<TextLineID> ids;
    for (const auto& c : hub->storyPlayer->contactList) ids.push_back(c->contactID);
    return ids;
  }
  // Previews carry the name of their message identity. One that was destroyed but is still listed
  // shows as "<gone>", so a stale entry makes the comparison fail instead of crashing it.
  std::vector<std::string> PreviewNames() const {
    std::vector<std::string> names;
    for (const auto& p : screen->instantiatedMessagesList) names.push_back(p ? p->name() : "<gone>");
    return names;
  }

  ActorKnowledgeList facts;
  Phone_Manager* phones = nullptr;
  Dialog_Manager* dialogs = nullptr;
  Actor player;
  std::shared_ptr<ActorContent> playerContent;
  engine::Transform* copWife = nullptr;
  Obj_Properties_Class* phone = nullptr;
  Phone_Interactions* screen = nullptr;
};

// Dashes are placed after the third and the sixth digit as soon as another digit follows: "1234"
// shows as "123-4". Clear takes the last digit and a dash left at the end with it, giving "123".
// An eleventh digit is ignored, and Delete empties the field.
TEST_F(PhoneTest, TheKeypadWritesNumbersInThreeThreeAndFourDigits) {
  struct Case {
    const char* keys;
    std::vector<const char*> extra;  // keys after the digits
    const char* shown;
  } cases[] = {
      {"1234", {}, "123-4"},
      {"1234", {"Clear"}, "123"},
      {"1234567890", {}, "123-456-7890"},
      {"12345678901", {}, "123-456-7890"},
      {"1234567", {"Clear"}, "123-456"},
      {"", {"Clear"}, ""},
      {"12345", {"Delete"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // All rows share one screen, so the field is emptied before the next number is typed.
    screen->PressButton("Delete");
    Type(c.keys);
    for (const char* key : c.extra) screen->PressButton(key);
    EXPECT_EQ(Typed(), c.shown);
  }
}

TEST_F(PhoneTest, HoldingTheBackspaceClearsAllAfterHalfASecondOfFrameTime) {
  Type("1234");
  screen->StartPressedTimer();
  // Two quarters add up to exactly 0.5 without rounding, so this hits the limit itself. The field
  // must still be full there and is emptied by the next small step, which also stops the timer.
  screen->AdvancePressedTimer(0.25f);
  screen->AdvancePressedTimer(0.25f);
  EXPECT_EQ(Typed(), "123-4") << "at exactly half a second not yet";
  screen->AdvancePressedTimer(0.01f);
  EXPECT_EQ(Typed(), "");
  EXPECT_FALSE(screen->startTimer);

  // The world's pause does not hold the frame clock.
  Type("98");
  // With the world's step at 0, a timer that counted world time would stand still during the 40
  // frames, and the digits would stay.
  World_Interactions::worldDeltaTime = 0.0f;
  screen->StartPressedTimer();
  runtime->RunFrames(40);
  EXPECT_EQ(Typed(), "");
}

TEST_F(PhoneTest, EachNumberReachesItsDialogue) {
  auto& player_ = *hub->storyPlayer;
  auto& cop = *hub->storyCop;
  auto& wife = *hub->storyWife;
  // A row names the facts that hold, the phone used, the number dialled and the dialogue expected.
  // The dialogue is given as a member of the manager and is read when the row runs.
  struct Case {
    const char* name;
    std::function<void()> given;
    Obj_Properties_Class* (*phoneOf)(PhoneTest&);
    const char* typed;
    std::shared_ptr<actorDialog> Dialog_Manager::*dialog;
  };
  // The helpers capture nothing, which lets them convert to the plain function pointers of the
  // table, and so they take the fixture as an argument. The wife's phone is built when its row
  // runs.
  auto copPhone = [](PhoneTest& t) { return t.phone; };
  auto wifePhone = [](PhoneTest& t) { return t.MakePhone("Phone_Wife", Manager::Actors::Wife); };
  // Any one of three facts is enough for a valid emergency call; without them the call starts
  // differently. The same number of the officer's wife leads to four dialogues, depending on the
  // phone and the facts. A listed number has to match with its dashes: "313-555-0101" has its own
  // dialogue, while "3135550101" gets the general one.
  const Case cases[] = {
      {"an emergency call not yet believed", [] {}, copPhone, "112", &Dialog_Manager::call911Start},
      {"the emergency services after a restart", [&] { Learn(player_.knowsAboutRestart); }, copPhone, "999",
       &Dialog_Manager::call911Valid},
      {"the emergency services knowing the officer", [&] { Learn(player_.knowsAboutCop); }, copPhone, "911",
       &Dialog_Manager::call911Valid},
      {"the emergency services once she is dead", [&] { Learn(wife.miraIsDead); }, copPhone, "000",
       &Dialog_Manager::call911Valid},
      {"the officer's wife who will not talk", [&] { Learn(cop.nadiaWontTalkWithPlayer); }, wifePhone,
       "212-555-0131", &Dialog_Manager::startDialogCopWife_nadiaWontTalkWithPlayer},
      {"the officer's wife from his own phone", [] {}, copPhone, "212-555-0131",
       &Dialog_Manager::nadiaIsUnavailable_DoylePhone},
      {"the officer's wife unavailable", [&] { Learn(cop.nadiaIsUnavailable); }, wifePhone, "212-555-0131",
       &Dialog_Manager::nadiaIsUnavailable_WifePhone},
      {"the officer's wife", [] {}, wifePhone, "212-555-0131", &Dialog_Manager::startDialogCopWife},
      {"the player's own number", [] {}, copPhone, "212-555-0148", &Dialog_Manager::genericVoiceMail},
      {"the police station", [] {}, copPhone, "212-555-0190", &Dialog_Manager::policeStationUnavailable},
      {"the first listed number", [] {}, copPhone, "313-555-0101", &Dialog_Manager::callInvalidNumber_01},
      {"the last listed number", [] {}, copPhone, "937-555-0149", &Dialog_Manager::callInvalidNumber_49},
      {"a listed number without its dashes", [] {}, copPhone, "3135550101", &Dialog_Manager::callInvalidNumber},
      {"any other number", [] {}, copPhone, "123-456-7890", &Dialog_Manager::callInvalidNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Facts belong to the story objects and survive from row to row, so all five are switched off
    // before the row switches on its own.
    for (auto& fact : {player_.knowsAboutRestart, player_.knowsAboutCop}) fact->state = false;
    for (auto& fact : {wife.miraIsDead, cop.nadiaWontTalkWithPlayer, cop.nadiaIsUnavailable}) fact->state = false;
    c.given();
    Obj_Properties_Class* caller = c.phoneOf(*this);
    // Puts the row's phone in the player's inventory, which matters for the newly built phone of
    // the wife: it would otherwise have no holder to call for.
    Hold(caller, player.root);
    player.interactions->ClearGlobalActions();
    caller->phoneVariables.phoneInteractions->inputNumber->SetText(c.typed);
    caller->phoneVariables.phoneInteractions->DialNumber();
    ASSERT_TRUE(QueuedCall());
    EXPECT_EQ(QueuedCall()->selectedDialog, dialogs->*c.dialog);
    EXPECT_EQ(caller->phoneVariables.phoneCallDialog, dialogs->*c.dialog);
    EXPECT_EQ(caller->phoneVariables.phoneInteractions->inputNumber->text(), "");
    // Ends the call by hand, so that the next row does not start with a phone call still active.
    player.interactions->activePhonecallPhone = nullptr;
  }
}

// An empty field ends the dialling early: a note in the log, nothing queued, and no phone marked
// as being in a call.
TEST_F(PhoneTest, AnEmptyNumberOnlyLogs) {
  Dial("");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No number dialed"));
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_FALSE(player.interactions->activePhonecallPhone);
}

TEST_F(PhoneTest, ACallStopsTheRingAndQueuesTheTalkForTheHolder) {
  phone->StartPhoneRing(30.0f, T::contactCopWife, dialogs->startDialogCopWife);
  ASSERT_TRUE(phone->phoneVariables.isRinging);
  // An action that is already waiting when the call is made. It must be gone afterwards, which is
  // why the queue is expected to hold exactly one entry.
  auto stale = std::make_shared<PlayerAction>();
  stale->actionName = ActionID::GoToAction;
  player.interactions->globalActions.push_back(stale);
  Dial("212-555-0190");
  EXPECT_FALSE(phone->phoneVariables.isRinging);
  ASSERT_TRUE(phone->phoneVariables.audioInstance);
  // The ring is not cut off: its sound is switched to the answer track through the trackID
  // parameter.
  EXPECT_EQ(testsupport::Parameter(*phone->phoneVariables.audioInstance, "trackID"),
            static_cast<float>(TrackID::PhoneRingAnswer));
  EXPECT_EQ(player.interactions->activePhonecallPhone.get(), phone);
  ASSERT_EQ(player.interactions->globalActions.size(), 1u) << "the player's earlier actions stop";
  const auto& call = *player.interactions->globalActions.front();
  EXPECT_EQ(call.actionName, ActionID::TalkToAction);
  // The target is the same actor although the police station was dialled. The person on the line
  // is decided by the dialogue and not by the object.
  EXPECT_EQ(call.selectedObject.get(), copWife);
  EXPECT_EQ(call.selectedDialog, dialogs->policeStationUnavailable);

  // A call out of a silent phone answers all the same.
  phone->phoneVariables.audioInstance = nullptr;
  // No sound instance exists at this point, so dialling has to create one before it can switch it
  // to the answer track.
  Dial("212-555-0148");
  ASSERT_TRUE(phone->phoneVariables.audioInstance);
  EXPECT_EQ(testsupport::Parameter(*phone->phoneVariables.audioInstance, "trackID"),
            static_cast<float>(TrackID::PhoneRingAnswer));
}

TEST_F(PhoneTest, APhoneHeldByNoActorCallsNobody) {
  Obj_Properties_Class* shelf = MakeHolder("Shelf", C::DropSurface, ObjectID::DropSurface, 1);
  Hold(phone, nullptr);
  // The phone has a container, but the container is a piece of furniture. The holder must
  // therefore be recognised as an actor; a check for an empty container alone would let this call
  // through.
  phone->pickUpProperties.currentParentType = P::DropSurface;
  phone->pickUpProperties.objParentContainer = &shelf->transform();
  Dial("911");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AnswerPhoneCall(Phone_Cop) ERROR: no actor holds the phone!"));
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_FALSE(player.interactions->activePhonecallPhone);
}

TEST_F(PhoneTest, AFirstCallToAContactAddsItAndSavesOnce) {
  // The save game receives the contact identities, which makes saving visible to the test. It is
  // static and released in TearDown.
  Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
  hub->worldInteractions = hub->gameObject().AddComponent<World_Interactions>();
  Dial("212-555-0190");
  EXPECT_EQ(Contacts(), std::vector<TextLineID>{T::contactCopFriend});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ADDED NEW CONTACT: contactCopFriend"));
  EXPECT_EQ(Manager::currentSaveGame->contactListID, std::vector<TextLineID>{T::contactCopFriend}) << "saved";

  // Empties the saved list while the player's own contact list stays. If the second call saved
  // again, the contact would reappear in it, so an empty list proves that it did not.
  Manager::currentSaveGame->contactListID.clear();
  log.Clear();
  Dial("212-555-0190");
  EXPECT_EQ(Contacts(), std::vector<TextLineID>{T::contactCopFriend});
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "ADDED NEW CONTACT"));
  EXPECT_TRUE(Manager::currentSaveGame->contactListID.empty()) << "not saved again";

  // Her number is learned only with her name.
  Dial("212-555-0131");
  EXPECT_EQ(Contacts(), std::vector<TextLineID>{T::contactCopFriend});
  EXPECT_EQ(QueuedCall()->selectedDialog, dialogs->nadiaIsUnavailable_DoylePhone) << "she is called all the same";
  // The number was dialled before without being stored, because the player did not know her name.
  // With the fact set, the same call adds her behind the first contact.
  Learn(hub->storyPlayer->knowsAboutNadia);
  Dial("212-555-0131");
  EXPECT_EQ(Contacts(), (std::vector<TextLineID>{T::contactCopFriend, T::contactCopWife}));
}

TEST_F(PhoneTest, TheContactListOnTheCanvasDialsTheChosenContact) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas_Dialog");
  hub->dialogDisplay = canvas->AddComponent<Dialog_Display>();
  // The contact goes straight into the player's list, without a call, so that the queue is still
  // empty when the list is used.
  hub->storyPlayer->contactList.push_back(phones->FindContact(T::contactPlayer));
  screen->DisplayPhoneContactList(true);
  EXPECT_EQ(phones->activePlayerPhone.get(), screen);
  EXPECT_TRUE(phones->IsShowing());
  EXPECT_EQ(hub->storyPlayer->displayContactListPhone.get(), screen);
  // Opening the list installs the callback that the canvas uses. Choosing a contact through it
  // dials that contact, so his own number ends in the voice mail, as it does when typed.
  ASSERT_TRUE(hub->dialogDisplay->onContactSelected);
  hub->dialogDisplay->onContactSelected(*phones->FindContact(T::contactPlayer));
  ASSERT_TRUE(QueuedCall());
  EXPECT_EQ(QueuedCall()->selectedDialog, dialogs->genericVoiceMail);

  // Closing has to undo both links: the manager's active phone and the player's record of the
  // phone whose contact list is shown.
  screen->DisplayPhoneContactList(false);
  EXPECT_FALSE(phones->IsShowing());
  EXPECT_FALSE(hub->storyPlayer->displayContactListPhone);
}

TEST_F(PhoneTest, MessagesPageWithoutWrappingAndTellWhatTheyTell) {
  // The previews follow the message list, in which the two senders are mixed. The indices used
  // below come from this order: 0 is nadia00, 1 is nadia01 and 7 is copFriend02.
  ASSERT_EQ(PreviewNames(), (std::vector<std::string>{"nadia00", "nadia01", "copFriend00", "nadia02", "copFriend01",
                                                      "nadia03", "nadia04", "copFriend02"}));
  EXPECT_EQ(screen->currentMessageIndex, 0);
  EXPECT_EQ(screen->messageListButton.get(), screen->messageListButtons[0].get()) << "the gamepad starts at the top";
  // A click on a preview opens its message.
  screen->messageListButtons[7]->onClick.Invoke();
  ASSERT_TRUE(screen->currentOpenMessage);
  EXPECT_EQ(screen->currentOpenMessage->messageID, T::copFriend02);
  EXPECT_EQ(screen->menuMessageDisplayText->text(), "last");
  EXPECT_EQ(screen->menuMessageDisplaySender->text(), "From: Station");
  EXPECT_EQ(screen->menuMessageDisplayNumber->text(), "212-555-0190");
  EXPECT_FALSE(hub->storyPlayer->knowsAboutNadia->state) << "the station's message tells nothing of her";
  // Paging stops at both ends of the list. Here the last message stays open, and further down
  // "Previous" does the same on the first one.
  screen->MessageGoTo("Next");
  EXPECT_EQ(screen->currentOpenMessage->messageID, T::copFriend02) << "no next after the last";
  EXPECT_TRUE(screen->menuMessageDisplay->activeSelf());
  EXPECT_FALSE(screen->menuMessages->activeSelf());

  // Opening the message is enough to learn her name; nothing has to be scrolled. The check just
  // before this made sure that the fact was still unset.
  screen->MessageOpen(T::nadia00);
  EXPECT_TRUE(hub->storyPlayer->knowsAboutNadia->state) << "her message names her";
  EXPECT_EQ(screen->menuMessageDisplayDate->text(), "Monday");
  screen->MessageGoTo("Previous");
  EXPECT_EQ(screen->currentOpenMessage->messageID, T::nadia00) << "no previous before the first";
  screen->MessageGoTo("Next");
  EXPECT_EQ(screen->currentOpenMessage->messageID, T::nadia01);
  EXPECT_EQ(screen->currentMessageIndex, 1);

  // Copies the sender's number into the dial field and changes to the dial menu. The call itself
  // is left to the player, so the queue stays empty.
  screen->MessageInputDialNumber();
  EXPECT_EQ(Typed(), "212-555-0131");
  EXPECT_EQ(screen->currentMenu.get(), screen->menuDial.get());
  EXPECT_TRUE(player.interactions->globalActions.empty()) << "the player still presses call";

  EXPECT_EQ(screen->buttonDialImage->color, screen->enabledColor);
  EXPECT_EQ(screen->buttonMessagesImage->color, screen->disabledColor);
  // The open message is remembered while the dial menu is shown, so returning to the messages
  // brings back the message and not the list. Going back from it is what closes it.
  screen->ToggleMenu(screen->menuMessages.get());
  EXPECT_TRUE(screen->menuMessageDisplay->activeSelf()) << "the open message shows again";
  EXPECT_EQ(screen->buttonDialImage->color, screen->disabledColor);
  EXPECT_EQ(screen->buttonMessagesImage->color, screen->enabledColor);
  screen->MessageGoBack();
  EXPECT_FALSE(screen->currentOpenMessage);
  EXPECT_TRUE(screen->menuMessages->activeSelf());
  EXPECT_FALSE(screen->menuMessageDisplay->activeSelf());
}

TEST_F(PhoneTest, ReadingHerNewsToTheEndTellsOfHerIllness) {
  const struct {
    TextLineID message;
    // The position at which the message is read, from 1 at the top to 0 at the end. The rows put
    // the limit at 0.1, which still counts, while 0.11 does not. A message without the news tells
    // nothing even at 0.
    float scroll;
    bool learns;
  } cases[] = {{T::nadia03, 0.1f, true}, {T::nadia00, 0.05f, true}, {T::nadia03, 0.11f, false},
               {T::nadia01, 0.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(TextLineIDName(c.message)) + " at " + std::to_string(c.scroll));
    hub->storyPlayer->knowsAboutCancer->state = false;
    screen->MessageOpen(c.message);
    screen->textMessageScrollbar->SetValueWithoutNotify(c.scroll);
    // The position is examined once per frame and not when it is set, so one frame has to pass
    // before the fact can change.
    runtime->RunFrames(1);
    EXPECT_EQ(hub->storyPlayer->knowsAboutCancer->state, c.learns);
    // Back to the top, so that the next message does not start out at the end where this one was
    // left.
    screen->textMessageScrollbar->SetValueWithoutNotify(1.0f);
  }
}

TEST_F(PhoneTest, ADeletedMessageGoesForTheRunAndLeavesNoButtonSelectable) {
  // Index 7 is the last message. With it gone the index would point past the seven that remain, so
  // the selection moves to the new last button. A middle message, as deleted further down, leaves
  // the index where it was, now on its successor.
  screen->MessageOpen(T::copFriend02);
  screen->MessageDelete();
  EXPECT_EQ(phones->copPhone.textMessageList.size(), 7u);
  EXPECT_EQ(PreviewNames().back(), "nadia04");
  EXPECT_EQ(screen->messageListButton.get(), screen->messageListButtons.back().get()) << "the last one left";
  // The gamepad links run in a circle, from the last button down to the first, although paging
  // through open messages does not wrap. They must be rebuilt after a deletion, or a button would
  // lead to a removed one.
  EXPECT_EQ(screen->messageListButtons.back()->navigation.selectOnDown.get(), screen->messageListButtons.front().get());
  EXPECT_FALSE(screen->currentOpenMessage);
  EXPECT_TRUE(screen->menuMessages->activeSelf());

  screen->MessageOpen(T::nadia01);
  screen->MessageDelete();
  EXPECT_EQ(screen->currentMessageIndex, 1);
  EXPECT_EQ(screen->messageListButton.get(), screen->messageListButtons[1].get()) << "the same place";
  EXPECT_EQ(screen->messageListButtons[0]->navigation.selectOnDown.get(), screen->messageListButtons[1].get());

  // A loop restart rebuilds the screen from the same lists.
  phone->ResetObject();
  // The previews are built anew from the manager's list, from which the deleted messages were
  // taken. Two of eight are gone, so six come back.
  screen->InitializePhoneInteractions();
  EXPECT_EQ(PreviewNames().size(), 6u);
  for (const auto& name : PreviewNames()) EXPECT_NE(name, "copFriend02");

  // Removes the first message until none is left. Each pass shortens the list by one, which is
  // what ends the loop. With no previews there is nothing to select, and the result is null.
  while (!phones->copPhone.textMessageList.empty()) {
    screen->MessageOpen(phones->copPhone.textMessageList.front()->messageID);
    screen->MessageDelete();
  }
  EXPECT_FALSE(screen->messageListButton);
  EXPECT_EQ(screen->GetUISelectable(), nullptr);
}

TEST_F(PhoneTest, TheSenderReadsRightToLeftInArabic) {
  for (auto& line : objects->availableTextLines)
    if (line && line->audioKeyName == "ActorSingleLines/contactCopWife") line->ar = "\u0646\u0627\u062f\u064a\u0629";
  const Phone_Manager::Contact& wife = *phones->FindContact(T::contactCopWife);
  EXPECT_EQ(Phone_Interactions::GetSenderString(wife, AvailableLanguages::English), "From: Nadia");
  auto shaped = [](TextLineID id) {
    return ToolsDialog::GetTextLineFromID(id)->GetActiveLanguageLine(AvailableLanguages::Arabic, true);
  };
  ASSERT_NE(shaped(T::contactCopWife),
            ToolsDialog::GetTextLineFromID(T::contactCopWife)->GetActiveLanguageLine(AvailableLanguages::Arabic, false));
  // The parts change places: the shaped name comes first, then " :" and the shaped word for
  // "From". In English the same parts read "From: Nadia".
  EXPECT_EQ(Phone_Interactions::GetSenderString(wife, AvailableLanguages::Arabic),
            shaped(T::contactCopWife) + " :" + shaped(T::contactFrom));
}

TEST_F(PhoneTest, ARingShowsTheCallerAndStopsAfterItsWorldTime) {
  phone->StartPhoneRing(30.0f, T::contactCopWife, dialogs->startDialogCopWife);
  EXPECT_TRUE(screen->menuIncomingCall->activeSelf());
  // The caller is shown by the full name line, not by the shorter display text "N.".
  EXPECT_EQ(screen->menuIncomingDisplayNumber->text(), "Nadia");
  EXPECT_EQ(phone->phoneVariables.phoneCallDialog, dialogs->startDialogCopWife);
  World_Interactions::worldDeltaTime = 0.0f;
  runtime->RunFrames(10);
  EXPECT_TRUE(phone->phoneVariables.isRinging) << "paused";
  // Each frame now counts as 10 seconds. Two frames make 20 and the phone still rings; the third
  // reaches 30, and reaching the limit is enough to stop it. The ten paused frames before this
  // added nothing.
  World_Interactions::worldDeltaTime = 10.0f;
  runtime->RunFrames(2);
  EXPECT_TRUE(phone->phoneVariables.isRinging) << "20 s";
  runtime->RunFrames(1);
  EXPECT_FALSE(phone->phoneVariables.isRinging);
  EXPECT_FALSE(screen->menuIncomingCall->activeSelf());
  EXPECT_EQ(screen->menuIncomingDisplayNumber->text(), "");

  // The screen's initial state drops the overlay and any open message.
  phone->StartPhoneRing(30.0f, T::contactCopWife, nullptr);
  screen->MessageOpen(T::nadia00);
  screen->inputNumber->SetText("12");
  // A ring, an open message and a typed number are all in place, so the reset has to clear three
  // separate things and return to the dial menu. The ring was started without a dialogue, which is
  // allowed.
  screen->SetInitialState();
  EXPECT_FALSE(screen->menuIncomingCall->activeSelf());
  EXPECT_EQ(screen->currentMenu.get(), screen->menuDial.get());
  EXPECT_FALSE(screen->currentOpenMessage);
  EXPECT_EQ(Typed(), "");
}

TEST_F(PhoneTest, TheScreenLightsWhileUsedAndTenSecondsAfter) {
  auto& p = phone->phoneVariables;
  Hold(phone, nullptr);
  // With 4 seconds per frame, two frames after use make 8 and the screen stays lit, while the
  // third makes 12, past the limit of ten.
  World_Interactions::worldDeltaTime = 4.0f;
  runtime->RunFrames(1);
  EXPECT_FALSE(p.screenIsActive);
  EXPECT_TRUE(p.phoneBlackScreen->activeSelf());
  // Being used is what lights the screen here. The frame that follows turns on the screen and the
  // light and takes the black cover away.
  p.currentUser = player.root;
  runtime->RunFrames(1);
  EXPECT_TRUE(p.screenIsActive);
  EXPECT_FALSE(p.phoneBlackScreen->activeSelf());
  EXPECT_TRUE(p.phoneLight->activeSelf()) << "on the floor it lights around it";
  p.currentUser = nullptr;
  runtime->RunFrames(2);
  EXPECT_TRUE(p.screenIsActive) << "8 s after";
  runtime->RunFrames(1);
  EXPECT_FALSE(p.screenIsActive);
  EXPECT_FALSE(p.phoneLight->activeSelf());
  EXPECT_TRUE(p.phoneBlackScreen->activeSelf());

  // Dragged by the player, it lights too.
  auto* navigation = player.root->gameObject().AddComponent<Player_Navigation>();
  hub->actorPlayerNavigation = navigation;
  // Being the selected object of a drag is not enough by itself; the screen lights once
  // secondarySelection is set as well.
  navigation->draggedSelectedObject = &phone->transform();
  runtime->RunFrames(1);
  EXPECT_FALSE(p.screenIsActive) << "not a drag of the selection";
  navigation->secondarySelection = true;
  runtime->RunFrames(1);
  EXPECT_TRUE(p.screenIsActive);
}

TEST_F(PhoneTest, TheCanvasAndLightFollowTheHolder) {
  Actor wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {2, 0, 0}, "Wife_UI");
  hub->inventoryManager = hub->gameObject().AddComponent<Inventory_Manager>();
  engine::GameObject* world = engine::GameObject::Create("World");
  hub->worldInteractions = world->AddComponent<World_Interactions>();
  // The screen's canvas needs a lit phone that the player can see: on the floor without the main
  // menu, in his own inventory, or in a searched actor's inventory whose panel is open. The light
  // around the phone is meant for the floor alone and stays on behind the main menu.
  const struct {
    const char* name;
    engine::Transform* holder;
    bool lit;
    bool bottomPanel;
    bool mainMenu;
    bool canvas;
    bool light;
  } cases[] = {
      {"dark on the floor", nullptr, false, false, false, false, false},
      {"lit on the floor", nullptr, true, false, false, true, true},
      {"lit with the main menu", nullptr, true, false, true, false, true},
      {"lit in the player's inventory", player.root, true, false, false, true, false},
      {"lit in her inventory", wife.root, true, false, false, false, false},
      {"lit in her inventory, her panel open", wife.root, true, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(phone, c.holder);
    phone->phoneVariables.currentUser = c.lit ? player.root : nullptr;
    // A phone in use would restart its time, so the unlit row also clears what is left of it. The
    // step of 20 seconds passed below is longer than the ten the screen stays on.
    if (!c.lit) phone->phoneVariables.screenIsActiveTimer = 0.0f;
    hub->inventoryManager->inventoryCanvasIsBeingDisplayed = c.bottomPanel;
    // The open panel shows the inventory of this actor. It must be the phone's holder for the
    // phone's canvas to appear.
    hub->inventoryManager->searchedActor = c.bottomPanel ? c.holder : nullptr;
    hub->worldInteractions->showingMainMenu = c.mainMenu;
    phone->PhoneUpdate(c.lit ? 0.0f : 20.0f);
    EXPECT_EQ(phone->phoneVariables.screenIsActive, c.lit);
    EXPECT_EQ(screen->phoneCanvas->enabled(), c.canvas);
    EXPECT_EQ(phone->phoneVariables.phoneLight->activeSelf(), c.light);
  }
}

}  // namespace
}  // namespace worldobjects

namespace worldobjects {
namespace {

TEST_F(PhoneTest, TheBuildMakesFourContactsAndTheMessagesOfBothPhones) {
  std::vector<std::pair<TextLineID, TextLineID>> contacts;
  for (const auto& c : phones->currentContactList) contacts.emplace_back(c->contactID, c->displayContactName);
  EXPECT_EQ(contacts, (std::vector<std::pair<TextLineID, TextLineID>>{
                          {T::contactCopWife, T::contactCopWifeDisplay},
                          {T::contactEmergency, T::contactEmergencyDisplay},
                          {T::contactCopFriend, T::contactCopFriendDisplay},
                          {T::contactPlayer, T::contactPlayerDisplay}}));
  EXPECT_EQ(phones->FindContact(T::contactEmergency)->phoneNumber, "911");
  // Reduces a phone's messages to sender and date, in list order. That is enough to tell the
  // messages apart, since each has a date line of its own.
  auto order = [](const Phone_Manager::Phone& p) {
    std::vector<std::pair<TextLineID, TextLineID>> list;
    for (const auto& m : p.textMessageList) list.emplace_back(m->sender->contactID, m->date);
    return list;
  };
  EXPECT_EQ(order(phones->copPhone), (std::vector<std::pair<TextLineID, TextLineID>>{
                                         {T::contactCopWife, T::nadia00_Date},
                                         {T::contactCopWife, T::nadia01_Date},
                                         {T::contactCopFriend, T::copFriend00_Date},
                                         {T::contactCopWife, T::nadia02_Date},
                                         {T::contactCopFriend, T::copFriend01_Date},
                                         {T::contactCopWife, T::nadia03_Date},
                                         {T::contactCopWife, T::nadia04_Date},
                                         {T::contactCopFriend, T::copFriend02_Date}}));
  EXPECT_EQ(order(phones->wifePhone), (std::vector<std::pair<TextLineID, TextLineID>>{
                                          {T::contactPlayer, T::player00_Date},
                                          {T::contactPlayer, T::player01_Date},
                                          {T::contactPlayer, T::player03_Date},
                                          {T::contactPlayer, T::player04_Date}}));
  // A contact without a display line shows its name line.
  Phone_Manager::ContactList list;
  // None as the display line makes both display names fall back to the name line. The contact is
  // returned and also appended to the list that was passed in.
  auto plain = Phone_Manager::CreateContact(T::contactWifeFriend, T::None, T::contactWifeFriend_Number, list);
  EXPECT_EQ(plain->displayContactName, T::contactWifeFriend);
  EXPECT_EQ(plain->displayPhoneName, T::contactWifeFriend);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace worldobjects

namespace worldobjects {
namespace {

// Adds a gamepad to the phone fixture and opens the screen with the phone in the player's hands.
// Tests advance it with Step, which calls the screen's gamepad handling directly, without running
// frames.
class PhoneGamepadTest : public PhoneTest {
 public:
  void SetUp() override {
    PhoneTest::SetUp();
    hub->inputManager = input = hub->gameObject().AddComponent<Input_Manager>();
    input->InitializeInputKeys();
    Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
    // Set before the screen opens: the gamepad handling closes the screen once this no longer
    // points to the phone.
    player.interactions->currentPlayerIdleObject = &phone->transform();
    screen->DisplayPhoneContactList(true);
  }
  void TearDown() override {
    // The input mode is static, so it is set back to touch before the rest is taken down.
    Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
    PhoneTest::TearDown();
  }
  // One step of input. The key counts as pressed for this step alone and is released afterwards.
  // The stick is written every time, so a call without one returns it to the centre.
  void Step(const std::shared_ptr<Input_Manager::InputKey>& key = nullptr, engine::Vector2 stick = {}) {
    if (key) key->triggerDown = true;
    input->moveVector = stick;
    screen->GamepadStep();
    if (key) key->triggerDown = false;
  }
  Input_Manager* input = nullptr;
};

TEST_F(PhoneGamepadTest, ShouldersSwitchTabsBackLeavesTheMessageAndTheStickPagesOncePerDeflection) {
  EXPECT_EQ(input->gamePadMode, Input_Manager::GamePadMode::UI);
  Step(input->inputShoulderRight);
  EXPECT_EQ(screen->currentMenu.get(), screen->menuMessages.get());
  Step(input->inputShoulderLeft);
  EXPECT_EQ(screen->currentMenu.get(), screen->menuDial.get());

  screen->MessageOpen(T::nadia00);
  // The stick pages once and then waits. At 0.6 it turns to nadia01, and at 0.9 it is still the
  // same push. At 0.5 it counts as released, so -0.7 is a new push and goes back to nadia00.
  Step(nullptr, {0.6f, 0});
  EXPECT_EQ(screen->currentOpenMessage->messageID, T::nadia01);
  Step(nullptr, {0.9f, 0});
  EXPECT_EQ(screen->currentOpenMessage->messageID, T::nadia01) << "still the same deflection";
  Step(nullptr, {0.5f, 0});
  Step(nullptr, {-0.7f, 0});
  EXPECT_EQ(screen->currentOpenMessage->messageID, T::nadia00);

  // The first press of back closes the message and stays on the screen in UI mode. Pressed again
  // with no message open, it leaves the screen and returns the gamepad to pointer mode.
  Step(input->inputBackButton);
  EXPECT_FALSE(screen->currentOpenMessage);
  EXPECT_EQ(screen->currentMenu.get(), screen->menuMessages.get());
  EXPECT_EQ(input->gamePadMode, Input_Manager::GamePadMode::UI);
  Step(input->inputShoulderLeft);
  EXPECT_EQ(screen->currentMenu.get(), screen->menuDial.get());
  Step(input->inputBackButton);
  EXPECT_EQ(input->gamePadMode, Input_Manager::GamePadMode::Pointer) << "back outside a message leaves the screen";
}

TEST_F(PhoneGamepadTest, APhoneNoLongerHeldClosesTheScreen) {
  // A first step with the phone still held shows that the handling does not close the screen by
  // itself, so the later closing is due to the lost phone.
  Step();
  EXPECT_TRUE(phones->IsShowing());
  player.interactions->currentPlayerIdleObject = nullptr;
  Step();
  EXPECT_FALSE(phones->IsShowing());
  EXPECT_EQ(input->gamePadMode, Input_Manager::GamePadMode::Pointer);
}

}  // namespace
}  // namespace worldobjects

namespace worldobjects {
namespace {

TEST_F(PhoneTest, ARingingPhoneFollowsItsBearerAndASilentOneOnlyRecordsWhere) {
  engine::Transform* pelvis = Child(player.root, "Pelvis", "Bone");
  player.properties->bonePelvis = pelvis;
  // The phone is silent here, so the player's pelvis is just recorded as the place for a later
  // sound. StartPhoneRing then uses that record.
  phone->UpdatePickUpParent(player.slot);
  EXPECT_EQ(phone->phoneVariables.audioInstanceParent.get(), &pelvis->gameObject());
  phone->StartPhoneRing(30.0f, T::contactCopWife, nullptr);
  EXPECT_EQ(phone->phoneVariables.audioInstance->parentGameObject.get(), &pelvis->gameObject()) << "rings from him";
  Obj_Properties_Class* table = Wake(MakeHolder("Table", C::DropSurface, ObjectID::DropSurface, 1));
  // On a table no actor carries the phone, so the sound's place becomes the phone itself, and a
  // ring already playing is moved there.
  phone->UpdatePickUpParent(table);
  EXPECT_EQ(phone->phoneVariables.audioInstance->parentGameObject.get(), &phone->gameObject()) << "the ring moves";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PhoneUpdate(Cop) new audioInstanceParent: Phone_Cop"));

  phone->StopPhoneRing();
  ToolsAudio::StopAudioEvent(*phone->phoneVariables.audioInstance, false);
  // Lets the stopped sound come to its end before the phone is picked up again. After that the
  // record changes to the pelvis, while the finished instance keeps the phone as its parent.
  runtime->RunFrames(2);
  phone->UpdatePickUpParent(player.slot);
  EXPECT_EQ(phone->phoneVariables.audioInstanceParent.get(), &pelvis->gameObject());
  EXPECT_EQ(phone->phoneVariables.audioInstance->parentGameObject.get(), &phone->gameObject()) << "a stopped sound stays";
}

}  // namespace
}  // namespace worldobjects

namespace worldobjects {
namespace {

TEST_F(PhoneTest, ALanguageChangeRewritesThePreviewsAndTheOpenMessage) {
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::English;
  screen->MessageOpen(T::nadia03);
  // Finds the body text of a preview by the child's name, as the template defines it. It reads the
  // label anew at each call, so it shows a rewritten text.
  auto body = [&](int i) {
    return screen->instantiatedMessagesList[static_cast<std::size_t>(i)]->transform().Find("Text_Body")
        ->gameObject().GetComponent<engine::ui::Text>()->text();
  };
  EXPECT_EQ(body(5), "fourth");
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::French;
  for (auto& line : objects->availableTextLines)
    if (line && line->audioKeyName == "ActorSingleLines/nadia03") line->fr_FR = "quatrième";
  // Rewrites the texts of the existing previews and of the open message in place. Index 5 is
  // nadia03, so both the preview and the open message change from "fourth" to the French text.
  Phone_Manager::UpdateSelectedPhoneAllTextMessagesLanguages(*screen);
  EXPECT_EQ(body(5), "quatrième");
  EXPECT_EQ(screen->menuMessageDisplayText->text(), "quatrième");
  EXPECT_EQ(screen->menuMessageDisplayNumber->text(), "212-555-0131") << "numbers keep the build's text";
  // The preferences are static, so the French choice is dropped before the next test.
  Manager::currentGamePrefs.reset();
}

}  // namespace
}  // namespace worldobjects

namespace worldobjects {
namespace {

// Each of the 49 listed numbers reaches its own dialogue, in list order.
TEST_F(PhoneTest, EveryListedNumberReachesItsOwnDialogue) {
// Builds one list entry per number. The digits are pasted into the member's name as they are
// written, so the leading zero of 01 to 09 is kept. The comma is part of the macro, which is why
// the uses below have none between them.
#define LISTED_FIELD(n) &Dialog_Manager::callInvalidNumber_##n,
  const std::vector<std::shared_ptr<actorDialog> Dialog_Manager::*> fields = {
      LISTED_FIELD(01) LISTED_FIELD(02) LISTED_FIELD(03) LISTED_FIELD(04) LISTED_FIELD(05) LISTED_FIELD(06)
      LISTED_FIELD(07) LISTED_FIELD(08) LISTED_FIELD(09) LISTED_FIELD(10) LISTED_FIELD(11) LISTED_FIELD(12)
      LISTED_FIELD(13) LISTED_FIELD(14) LISTED_FIELD(15) LISTED_FIELD(16) LISTED_FIELD(17) LISTED_FIELD(18)
      LISTED_FIELD(19) LISTED_FIELD(20) LISTED_FIELD(21) LISTED_FIELD(22) LISTED_FIELD(23) LISTED_FIELD(24)
      LISTED_FIELD(25) LISTED_FIELD(26) LISTED_FIELD(27) LISTED_FIELD(28) LISTED_FIELD(29) LISTED_FIELD(30)
      LISTED_FIELD(31) LISTED_FIELD(32) LISTED_FIELD(33) LISTED_FIELD(34) LISTED_FIELD(35) LISTED_FIELD(36)
      LISTED_FIELD(37) LISTED_FIELD(38) LISTED_FIELD(39) LISTED_FIELD(40) LISTED_FIELD(41) LISTED_FIELD(42)
      LISTED_FIELD(43) LISTED_FIELD(44) LISTED_FIELD(45) LISTED_FIELD(46) LISTED_FIELD(47) LISTED_FIELD(48)
      LISTED_FIELD(49)};
#undef LISTED_FIELD
  // All 49 get a dialogue object of their own here, so that a mix-up between two neighbours in the
  // list shows as a different pointer.
  for (auto field : fields) dialogs->*field = std::make_shared<actorDialog>();
  for (int i = 1; i <= 49; ++i) {
    // The placeholders: area 300 + 13 i, line 0100 + i.
    char number[16];
    // For i = 1 this gives 313-555-0101 and for i = 49, with 300 + 637, it gives 937-555-0149. The
    // text has 12 characters plus its end mark and fits the 16 provided.
    std::snprintf(number, sizeof number, "%03d-555-%04d", 300 + 13 * i, 100 + i);
    SCOPED_TRACE(number);
    // The index counts from 1, like the member names, while the vector counts from 0, hence the i
    // - 1 on the next line.
    EXPECT_EQ(Phone_Interactions::ListedNumberIndex(number), i);
    EXPECT_EQ(screen->ChooseCallDialog(T::None, number), dialogs->*fields[static_cast<std::size_t>(i - 1)]);
  }
}

}  // namespace
}  // namespace worldobjects

namespace worldobjects {
namespace {

TEST_F(PhoneTest, TheGamepadStartsOnTheDefaultControlOfEachMenu) {
  // Opening nadia01 sets the current message index to 1, which is why the message list below is
  // expected to start on its second button.
  screen->MessageOpen(T::nadia01);
  const struct {
    engine::GameObject* menu;
    engine::ui::Selectable* selected;
  } cases[] = {
      {screen->menuDial.get(), screen->keypad5Button.get()},
      {screen->menuMessages.get(), screen->messageListButtons[1].get()},
      {screen->menuMessageDisplay.get(), screen->messageSenderButton.get()},
      {screen->menuIncomingCall.get(), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu->name());
    // The menu is set directly, without switching to it, so the choice depends on the current menu
    // alone. The incoming call has no control to start on and gives null.
    screen->currentMenu = c.menu;
    EXPECT_EQ(screen->GetUISelectable(), c.selected);
  }
}

}  // namespace
}  // namespace worldobjects
