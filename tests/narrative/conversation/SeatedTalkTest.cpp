// A seated speaker's talk animation, and what a seated actor plays when
// something is handed to it during a conversation.
#include "ConversationFixture.h"
#include "animation/AnimController.h"
#include "engine/math/Quaternion.h"
#include "narrative/Dialog_Display.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Story.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace conversationtest {
namespace {

using A = PlayerActionAnims;
using Sit = Obj_Properties_Class::SitType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Adds the apartment and the wife's story to the conversation fixture, with helpers that set only
// what the choice of a talk animation depends on: seats, player states and where the wife is.
class SeatedTalk : public ConversationTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the lines below write to the hub and look up the
    // ContentManager object.
    ConversationTest::SetUp();
    engine::GameObject* assets = engine::GameObject::Create("AssetManager");
    apartment = assets->AddComponent<Apartment_Manager>();
    hub->apartmentManager = apartment;
    // The hub and the fixture hold the same component, so what a test sets on wifeStory is also
    // what code reaching it through the hub will see.
    hub->storyWife = wifeStory = engine::GameObject::Find("ContentManager")->AddComponent<Story_Wife>();
  }

  // A seat object kept as authored here (inactive): one place named by its side.
  static Obj_Properties_Class* Seat(const std::string& name, Sit type, const std::string& side = "TriggerRightSide") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->SetTag("Object");
    auto* seat = object->AddComponent<Obj_Properties_Class>();
    seat->objectClass = Obj_Properties_Class::objectClassList::Sit;
    seat->sitProperties.type = type;
    Obj_Properties_Class::sitPivotProperties place;
    // The side of a place is told by the name of its pivot object alone, so passing
    // "TriggerLeftSide" or "TriggerRightSide" is all it takes to choose one.
    engine::GameObject* pivot = engine::GameObject::Create(side);
    pivot->transform().SetParent(&object->transform(), false);
    place.objPivot = &pivot->transform();
    // Exactly one place, which is the one SitOn fills by index 0.
    seat->sitProperties.sitPivotList = {place};
    return seat;
  }

  // Links actor and seat in both directions and sets the state. The seat must have at least one
  // place. The state always becomes SittingDown, so a test that wants the actor lying down has to
  // set that afterwards.
  static void SitOn(TestActor& actor, Obj_Properties_Class* seat, PlayerStateDetails detail = PlayerStateDetails::None) {
    actor.interactions->currentSitObject = seat;
    seat->sitProperties.sitPivotList[0].currentUser = &actor.object->transform();
    actor.properties->currentPlayerState = PlayerStates::SittingDown;
    actor.properties->currentPlayerStateDetail = detail;
  }

  // The wife stands 2 m from the player at that angle from his facing (right positive).
  void WifeStandsAt(float degrees) {
    wife.properties->currentPlayerState = PlayerStates::Standing;
    // Turns a point 2 m ahead about the world's origin, so the angle is right only while the
    // player stands there unturned. For example, 30 degrees puts her at about (1, 0, 1.73). Her
    // seat, if she has one, is not cleared.
    wife.object->transform().SetPosition(Quaternion::AngleAxis(degrees, Vector3::up) * Vector3(0, 0, 2));
  }

  // Only the speaker is passed in. The listener's seat and position have to be found from the
  // conversation, which is why the tests change the wife and then simply call this again.
  A Talk() { return Dialog_Display::GetTalkAnimation(&player.object->transform()); }

  Apartment_Manager* apartment = nullptr;
  Story_Wife* wifeStory = nullptr;
};

// Goes from a chair to a couch with a standing listener, then to a couch with both seated, and
// last to a listener lying down.
TEST_F(SeatedTalk, TheSeatAndWhereTheListenerIsChooseTheTalk) {
  SitOn(player, Seat("Chair", Sit::Chair));
  WifeStandsAt(0);
  EXPECT_EQ(Talk(), A::TalkTo_Chair);

  struct Case {
    const char* side;
    float listenerAngle;
    A talk;
  };
  // A couch place turns to one side only, and only for a listener far enough round. From the right
  // place -50 turns and -40 does not, so the limit lies between them; 60 is wide enough but on the
  // wrong side. The left place mirrors this with 50, 40 and -60.
  const Case cases[] = {{"TriggerRightSide", -50, A::TalkTo_CouchRight_LeftSitting},
                        {"TriggerRightSide", -40, A::TalkTo_CouchStanding},
                        {"TriggerRightSide", 60, A::TalkTo_CouchStanding},
                        {"TriggerLeftSide", 50, A::TalkTo_CouchLeft_RightSitting},
                        {"TriggerLeftSide", 40, A::TalkTo_CouchStanding},
                        {"TriggerLeftSide", -60, A::TalkTo_CouchStanding}};
  for (const Case& c : cases) {
    SitOn(player, Seat("Couch", Sit::Couch, c.side));
    WifeStandsAt(c.listenerAngle);
    EXPECT_EQ(Talk(), c.talk) << c.side << " " << c.listenerAngle;
  }

  // Both on the couch: by the speaker's side whatever the angle; stressed first.
  Obj_Properties_Class* couch = Seat("Couch", Sit::Couch, "TriggerLeftSide");
  SitOn(player, couch);
  SitOn(wife, Seat("Couch_2", Sit::Couch, "TriggerRightSide"));
  // Sitting down did not move her, so she is still at -60 degrees from the last row, where a
  // standing listener gave TalkTo_CouchStanding. The different result shows that the angle no
  // longer counts.
  EXPECT_EQ(Talk(), A::TalkTo_CouchLeft_RightSitting);
  // Seats and sides stay as they were, so the changed result can only come from this flag.
  player.interactions->activeSitDownCouchStressed = true;
  EXPECT_EQ(Talk(), A::TalkTo_CouchStressed);
  // Cleared again, or the stressed talk could hide the result of the next check.
  player.interactions->activeSitDownCouchStressed = false;
  // A listener lying on the bed: the couch's standing talk.
  SitOn(wife, Seat("Bed", Sit::Bed));
  // Has to come after SitOn, which would set the state back to SittingDown.
  wife.properties->currentPlayerState = PlayerStates::LayingDown;
  EXPECT_EQ(Talk(), A::TalkTo_CouchStanding);
}

// Both chairs have the same type and are told apart by which of the apartment's two chair fields
// points to them.
TEST_F(SeatedTalk, AtTheTableTheTalkTurnsToAStandingListenerAndFacesOneSeated) {
  Obj_Properties_Class* hers = Seat("Chair_Mira", Sit::Table);
  Obj_Properties_Class* his = Seat("Chair_Tomas", Sit::Table);
  apartment->objChairMira = hers;
  apartment->objChairTomas = his;
  SitOn(player, hers, PlayerStateDetails::SittingDownTable);
  WifeStandsAt(30);
  EXPECT_EQ(Talk(), A::TalkTo_Table_RightStanding);
  SitOn(player, his, PlayerStateDetails::SittingDownTable);
  // The wife has not moved since the check before, yet the talk turns the other way, so it is the
  // speaker's chair that makes the difference here.
  EXPECT_EQ(Talk(), A::TalkTo_Table_LeftStanding);
  SitOn(wife, Seat("Couch", Sit::Couch));
  EXPECT_EQ(Talk(), A::TalkTo_Table_LeftStanding) << "she sits, but not at a table";
  SitOn(wife, hers, PlayerStateDetails::SittingDownTable);
  // Only a listener who also sits at a table is faced to the front; on the couch just before, she
  // was still treated like one who stands.
  EXPECT_EQ(Talk(), A::TalkTo_Table_Front);
}

// Builds on the seats of SeatedTalk: the player leads by giving something, the wife follows, and
// the tests read which clip each of them was given.
class SeatedHandOver : public SeatedTalk {
 protected:
  // The player hands that object to the wife in a dialogue of that name.
  void HandOver(Obj_Properties_Class* object, const std::string& dialogName) {
    // Scripts are not cleared between calls, so the counter gives each one its own title even when
    // the dialogue name repeats, as in "giveSomething_script_2".
    const std::string script = dialogName + "_script_" + std::to_string(++scripts_);
    auto steps = AddScript(script);
    // The step is the same for every object. A mug's own clip is therefore chosen while the step
    // runs and not by the script.
    Dialog_Manager::AddStep(steps, StepType::PlayAnimOwner, A::GiveObjectSuccess);
    auto node = AddDialog(dialogName, script);
    auto give = std::make_shared<PlayerAction>(ActionID::TalkToAction, PlayerActionParameter::None,
                                               &wife.object->transform());
    // The object handed over travels with the action as its secondary object, so the action must
    // be complete and active before the dialogue starts.
    give->secondaryObject = &object->transform();
    player.interactions->activeAction = give;
    player.dialog->DoDialog(node, Mode::StartNewDialog);
    Frames(1);
  }

  static Obj_Properties_Class* PickUp(const std::string& name, Obj_Properties_Class::usableTypeList use) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->SetTag("Object");
    auto* item = object->AddComponent<Obj_Properties_Class>();
    item->objectClass = Obj_Properties_Class::objectClassList::PickUp;
    // The use is what the hand-over tests vary: Mug changes the clip the giver plays.
    item->usableType = use;
    return item;
  }

  void SetUp() override {
    // Must run first: it creates the apartment manager that the last line of this set-up writes
    // to.
    SeatedTalk::SetUp();
    wife.interactions->animController = wife.object->AddComponent<AnimController>();
    engine::GameObject* table = engine::GameObject::Create("CoffeeTable");
    table->SetActive(false);
    coffeeTable = table->AddComponent<Obj_Properties_Class>();
    coffeeTable->objectClass = Obj_Properties_Class::objectClassList::DropSurface;
    // The nearest slot is meant to be the middle one. For a wife at x = 0.5 the slots are 1.5, 0.1
    // and 1.5 away along x, so code that just took the first or the last would be caught.
    for (float x : {-1.0f, 0.4f, 2.0f}) {
      engine::GameObject* slot = engine::GameObject::Create("Slot");
      slot->transform().SetPosition({x, 0.5f, 0});
      coffeeTable->dropSurfaceProperties.totalSlotsList.push_back(&slot->transform());
    }
    apartment->objCoffeeTable = coffeeTable;
  }

  Obj_Properties_Class* coffeeTable = nullptr;

 private:
  // Starts at 0 for each test, since GoogleTest builds a new fixture object every time.
  int scripts_ = 0;
};

// A single hand-over has three results for the wife: a drinking clip for her side of the couch, a
// slot on the coffee table, and the glass remembered in her story.
TEST_F(SeatedHandOver, WaterForTheWifeOnTheCouchsLeftPicksHerACoffeeTableSlot) {
  Obj_Properties_Class* glass = PickUp("Glass", Obj_Properties_Class::usableTypeList::None);
  SitOn(wife, Seat("Couch", Sit::Couch, "TriggerLeftSide"));
  wife.object->transform().SetPosition({0.5f, 0, 0.3f});
  HandOver(glass, "giveWaterWifeThirsty");
  EXPECT_EQ(player.dialog->currentState, States::PlayingAnimation);
  EXPECT_EQ(wife.interactions->activeActionInteraction.activeActionAnim, A::GetMug_DrinkWater_CouchLeft);
  ASSERT_TRUE(wife.interactions->selectedDropSlot);
  EXPECT_EQ(wife.interactions->selectedDropSlot.get(), coffeeTable->dropSurfaceProperties.totalSlotsList[1].get())
      << "the free slot nearest her";
  EXPECT_EQ(wifeStory->selectedGlassWaterObj.get(), glass);
}

// The object settles what the giver plays; the seat and the dialogue's name settle what the
// receiver plays. n is the row number printed when a check fails.
TEST_F(SeatedHandOver, WhatTheFollowerPlaysBySeatAndAMugsOwnClips) {
  struct Case {
    Sit seat;
    const char* side;
    Obj_Properties_Class::usableTypeList use;
    const char* dialog;
    A leading;
    A following;
  };
  using U = Obj_Properties_Class::usableTypeList;
  // The first two rows differ only in the mug, and only the leading clip changes. Rows one and
  // three differ only in the dialogue name, and only the following clip changes. The name with
  // "_grabGlassWater" added still means drinking, and on the bed no clip is started for her.
  const Case cases[] = {
      {Sit::None, "", U::None, "giveSomething", A::GiveObjectSuccess, A::GetObject_Standing},
      {Sit::None, "", U::Mug, "giveSomething", A::GiveObjectMugSuccess, A::GetObject_Standing},
      {Sit::None, "", U::None, "giveWaterWifeThirsty", A::GiveObjectSuccess, A::GetMug_DrinkWater_Standing},
      {Sit::Couch, "TriggerRightSide", U::None, "giveWaterWifeThirsty_grabGlassWater", A::GiveObjectSuccess,
       A::GetMug_DrinkWater_CouchRight},
      {Sit::Couch, "TriggerRightSide", U::None, "giveSomething", A::GiveObjectSuccess, A::GetObject_CouchRight_Standing},
      {Sit::Couch, "TriggerLeftSide", U::None, "giveSomething", A::GiveObjectSuccess, A::GetObject_CouchLeft_Standing},
      {Sit::Table, "Trigger", U::None, "giveSomething", A::GiveObjectSuccess, A::GetObject_TableLeft_Standing},
      {Sit::Chair, "Trigger", U::None, "giveWaterWifeThirsty", A::GiveObjectSuccess, A::GetMug_DrinkWater_Chair},
      {Sit::Chair, "Trigger", U::Mug, "giveSomething", A::GiveObjectMugSuccess, A::GetObject_Chair},
      {Sit::Bed, "Trigger", U::None, "giveSomething", A::GiveObjectSuccess, A::None},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The chair row just before the bed leaves GetObject_Chair here. Cleared, the None expected
    // for the bed shows that nothing was started.
    wife.interactions->activeActionInteraction.activeActionAnim = A::None;
    // SitOn is skipped for rows without a seat, so an earlier row's seat has to be taken away
    // here.
    wife.interactions->currentSitObject = nullptr;
    wife.properties->currentPlayerState = PlayerStates::Standing;
    if (c.seat != Sit::None) SitOn(wife, Seat("Seat", c.seat, c.side));
    if (c.seat == Sit::Bed) wife.properties->currentPlayerState = PlayerStates::LayingDown;
    HandOver(PickUp("Item", c.use), c.dialog);
    EXPECT_EQ(player.interactions->activeActionInteraction.activeActionAnim, c.leading) << n;
    EXPECT_EQ(wife.interactions->activeActionInteraction.activeActionAnim, c.following) << n;
    player.dialog->currentState = States::Idle;
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
    ++n;
  }
}

// The pair depends on the kind of kiss, on the follower's seat and side, and at the table also on
// the leader. In each pair the follower's clip is the leader's plus one.
TEST_F(SeatedHandOver, AKissFollowsWhereTheFollowerSits) {
  storyPlayer->kissedByMira = AddFact("kissedByMira", false);
  struct Case {
    A step;
    Sit seat;
    const char* side;
    bool leaderSits;
    int leading;
    int following;
  };
  // At the table a passionate kiss has its own pair, 493 and 494, only if the leader sits too.
  // With the leader standing it plays 477 and 478, the same pair as the plain kiss there.
  const Case cases[] = {
      {A::KissActorSet, Sit::Table, "Trigger", false, 477, 478},
      {A::KissActorSet, Sit::Couch, "TriggerRightSide", false, 481, 482},
      {A::KissActorSet, Sit::Couch, "TriggerLeftSide", false, 479, 480},
      {A::KissActorSet, Sit::Chair, "Trigger", false, 483, 484},
      {A::KissPassionatelySet, Sit::None, "", false, 491, 492},
      {A::KissPassionatelySet, Sit::Couch, "TriggerRightSide", false, 497, 498},
      {A::KissPassionatelySet, Sit::Couch, "TriggerLeftSide", false, 495, 496},
      {A::KissPassionatelySet, Sit::Table, "Trigger", true, 493, 494},
      {A::KissPassionatelySet, Sit::Table, "Trigger", false, 477, 478},
      {A::KissPassionatelySet, Sit::Chair, "Trigger", false, 499, 500},
  };
  int n = 0;
  for (const Case& c : cases) {
    wife.interactions->currentSitObject = nullptr;
    wife.properties->currentPlayerState = PlayerStates::Standing;
    if (c.seat != Sit::None) SitOn(wife, Seat("Seat", c.seat, c.side));
    // The leader sits by state alone and gets no seat object. It is written for every row, so the
    // seated leader of one row does not carry over to the next.
    player.properties->currentPlayerState = c.leaderSits ? PlayerStates::SittingDown : PlayerStates::Standing;
    const std::string script = "kiss_" + std::to_string(n);
    auto steps = AddScript(script);
    Dialog_Manager::AddStep(steps, StepType::PlayAnimOwner, c.step);
    player.dialog->DoDialog(AddDialog("kissDialog", script), Mode::StartNewDialog);
    Frames(1);
    EXPECT_EQ(static_cast<int>(player.interactions->activeActionInteraction.activeActionAnim), c.leading) << n;
    EXPECT_EQ(static_cast<int>(wife.interactions->activeActionInteraction.activeActionAnim), c.following) << n;
    player.dialog->currentState = States::Idle;
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
    ++n;
  }
}

// The same kiss is played under two stories, and the player's happy line may be heard only while
// the wife's current story is HappyWithPregnancyStory.
TEST_F(SeatedHandOver, APassionateKissAfterTheBabyNewsMakesTheOwnerGladAloud) {
  auto* display = engine::GameObject::Create("Canvas_Dialog")->AddComponent<Dialog_Display>();
  display->manager = hub;
  hub->dialogDisplay = display;
  auto glad = std::make_shared<ScriptStepList>();
  // The check below recognises the line by this script title, so the spelling must stay the same
  // in both places.
  Dialog_Manager::AddStep(glad, "happyWithPregancy", 0.0f, hub->clonedAllSequencesScriptList);
  Dialog_Manager::AddStep(glad, StepType::TextLine, Actor::Player, "Mmm.");
  // An empty story is enough, because what counts is whether the current story is this object.
  wifeStory->HappyWithPregnancyStory = std::make_shared<Story>();
  auto other = std::make_shared<Story>();
  int n = 0;
  // The unrelated story goes first. The loop does not clear the emotion line, so in the other
  // order a line left from the happy pass could be taken for a new one.
  for (const auto& story : {other, wifeStory->HappyWithPregnancyStory}) {
    wife.content->currentStory = story;
    const std::string script = "kiss_" + std::to_string(n++);
    auto steps = AddScript(script);
    Dialog_Manager::AddStep(steps, StepType::PlayAnimOwner, A::KissPassionatelySet);
    player.dialog->DoDialog(AddDialog("kissDialog", script), Mode::StartNewDialog);
    Frames(1);
    const auto& line = player.properties->activeActorEmotionLine;
    // Pointers are tested before they are read, since having no line at all is a valid outcome of
    // the first pass.
    const bool heard = line && line->isEnabled && line->dialogLine && line->dialogLine->parentScriptTitle == "happyWithPregancy";
    // n was already raised when the script title was built, so a failure prints 1 for the
    // unrelated story and 2 for the happy one.
    EXPECT_EQ(heard, story == wifeStory->HappyWithPregnancyStory) << n;
    player.dialog->currentState = States::Idle;
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
  }
}

}  // namespace
}  // namespace conversationtest
