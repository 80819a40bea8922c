// Giving or showing a carried object to the wife or the officer: the first
// rule that matches answers, and a refusal or acceptance plays the give
// dialogue with the answer in its fourth step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ActionsFixture.h"
#include "actions/Use_Interactions.h"
#include "animation/Player_Navigation.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace actionstest {
namespace {

using A = PlayerActionAnims;
using Mug = Obj_Properties_Class::mugStates;

// Connects dialogues, apartment and actors to the hub and gives the player a Use_Interactions,
// whose CombineObjectWithActor is the call under test. That call lines up its action at once, so
// the tests read the player's queue without running a frame.
class GiveRulesTest : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
    dialogs = content->AddComponent<Dialog_Manager>();
// Expanded once for each name in the dialogue list, this makes a record for the member and stores
// the member's own name in it as text, which is how GiveScript can ask for a dialogue by a string.
#define GIVE_TEST_DIALOG(name)                   \
  dialogs->name = std::make_shared<actorDialog>(); \
  dialogs->name->dialogName = #name;
    DIALOG_MANAGER_DIALOGS(GIVE_TEST_DIALOG)
#undef GIVE_TEST_DIALOG
    hub->dialogManager = dialogs;
    hub->actorWifeProperties = wife.properties;
    hub->actorCopProperties = cop.properties;
    apartment = engine::GameObject::Create("AssetManager")->AddComponent<Apartment_Manager>();
    hub->apartmentManager = apartment;
    // The scripts come after the dialogues, because GiveScript looks up a record made above and
    // fills in its script group.
    for (const char* give : {"giveObjectWife_fail", "giveObjectWife_success", "giveObjectCop_fail",
                             "giveObjectCop_success"})
      GiveScript(give);
    use = player.object->AddComponent<Use_Interactions>();
    use->InitializeUseInteractions();
    // The tests write to the state behind these two pointers, so both need a property to point at
    // before any test body runs.
    storyCop->isInterrogatingTomas = std::make_shared<ActorProperty>("isInterrogatingTomas");
    storyWife->isHavingDinner = std::make_shared<ActorProperty>("isHavingDinner");
  }

  // The give dialogue's one script: a title, two lines, the answer (its fourth step), a last line.
  void GiveScript(const std::string& name) {
    std::shared_ptr<actorDialog> dialog = ToolsDialog::GetActorDialogFromString(name, AllDialogs());
    auto steps = std::make_shared<ScriptStepList>();
    // The title is itself a step and takes index 0. The texts follow at 1, 2 and 3, so "(answer)"
    // is the fourth step.
    Dialog_Manager::AddStep(steps, name + "_01", 0.0f, hub->clonedAllScriptsList);
    for (const char* text : {"Here.", "Let me see.", "(answer)", "Right."})
      Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Wife, text);
    dialog->defaultScriptGroup = std::make_shared<ScriptGroup>();
    // The dialogue names its script by title and holds no pointer to it. A title that matches no
    // script therefore leaves the dialogue without steps, which the last test makes use of.
    dialog->defaultScriptGroup->scriptNamesList = {name + "_01"};
  }
  actorDialogList AllDialogs() const {
    actorDialogList all;
// Runs over the same list of names as SetUp, so a dialogue added to that list is both created and
// found here.
#define GIVE_TEST_COLLECT(name) all.push_back(dialogs->name);
    DIALOG_MANAGER_DIALOGS(GIVE_TEST_COLLECT)
#undef GIVE_TEST_COLLECT
    return all;
  }
  // A sequence line of that identity, spoken as the text.
  void Line(ActorLineID id, const std::string& text) {
    auto steps = std::make_shared<ScriptStepList>();
    // The line is filed under the name of its identity, in the list for sequences and not in the
    // one that holds the give dialogues.
    Dialog_Manager::AddStep(steps, std::string(ActorLineIDName(id)), 0.0f, hub->clonedAllSequencesScriptList);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Player, text);
  }
  Obj_Properties_Class* Object(const std::string& name, ObjectID id) {
    auto* object = engine::GameObject::Create(name)->AddComponent<Obj_Properties_Class>();
    object->objectClass = Obj_Properties_Class::objectClassList::PickUp;
    // The identity is separate from the object's name: one test makes an object called Glass with
    // the identity Mug.
    object->baseDescription.objectID = id;
    return object;
  }
  void Give(Obj_Properties_Class* object, const TestActor& to) {
    // With the queue emptied first, the head afterwards belongs to this give, and an empty queue
    // means that this give led to nothing.
    player.executor->globalActions.clear();
    use->CombineObjectWithActor(&object->transform(), to.transform());
  }
  Kinds Queued() const { return KindsOf(player.executor->globalActions); }
  // Reading the front of an empty queue is undefined, so the give must have queued something
  // before this is called.
  const PlayerAction& Head() const { return *player.executor->globalActions.front(); }
  // The answer the give dialogue now speaks.
  std::string Answer(const char* give) const {
    // The script is fetched again on each call, so the text is the one put in by the latest give.
    // Index 3 counts from zero with the title at 0. Nothing here restores the placeholder, so an
    // answer from an earlier give stays until another replaces it.
    return ToolsDialog::GetScriptFromTitle(std::string(give) + "_01", hub->clonedAllScriptsList)
        ->scriptStepsList->at(3)
        ->dialogLine->en_US;
  }
  // The fact known, made first where the script has not bound it.
  static void Set(std::shared_ptr<ActorKnowledge>& fact) {
    if (!fact) fact = std::make_shared<ActorKnowledge>();
    fact->state = true;
  }

  Dialog_Manager* dialogs = nullptr;
  Apartment_Manager* apartment = nullptr;
  Use_Interactions* use = nullptr;
};

TEST_F(GiveRulesTest, TheWifesMugLinesAnswerInTheirOrder) {
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  Obj_Properties_Class* glass = Object("Glass", ObjectID::Mug);
  mug->mugVariables.currentState = Mug::Full;
  // This second object of the mug kind is already in her hands. It begins to matter when the rule
  // for being too late names it as the glass she chose.
  wife.properties->currentInventory.push_back(glass);
  // The changes pile up and none is taken back. When a rule is tried, all the set-ups before it
  // are still in force, so each step shows that the newest rule wins over the earlier ones. A new
  // rule has to be placed by its rank.
  const struct {
    ActorLineID line;
    std::function<void()> make;
  } rules[] = {
      // From the last rule up: each one set wins over those below it.
      {ActorLineID::giveWifeMug_empty, [&] { mug->mugVariables.currentState = Mug::Empty; }},
      {ActorLineID::giveWifeMug_complainedAboutPills, [&] { Set(storyWife->complainedAboutPills); }},
      {ActorLineID::giveWifeMug_tooLate,
       [&] {
         // Story and glass belong together here. The next test sets the story alone and gets a
         // different dialogue.
         wife.content->currentStory = storyWife->GrabGlassWaterStory;
         storyWife->selectedGlassWaterObj = glass;
       }},
      {ActorLineID::giveWifeMug_later, [&] { storyWife->ReactToDoorbellStory->isStarted = true; }},
      {ActorLineID::giveWifeMug_notThirsty, [&] { Set(storyWife->confessedHerPast); }},
      {ActorLineID::giveWifeMug_mine, [&] { storyWife->isHavingDinner->state = true; }},
  };
  // Each text contains the name of its own rule, so an answer left over from the rule before would
  // not match.
  for (const auto& rule : rules) Line(rule.line, "say " + std::string(ActorLineIDName(rule.line)));

  // The starting point, with no refusal set up: the full mug is welcome and gets a dialogue of its
  // own, not the shared give dialogue.
  Give(mug, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction})) << "a full mug for a thirsty wife";
  EXPECT_EQ(Head().selectedDialog, dialogs->giveWaterWifeThirsty);
  EXPECT_EQ(Head().selectedObject.get(), wife.transform());
  EXPECT_EQ(Head().secondaryObject.get(), &mug->transform()) << "talked about at the mug";
  for (const auto& rule : rules) {
    rule.make();
    Give(mug, wife);
    const std::string name(ActorLineIDName(rule.line));
    ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction})) << name;
    EXPECT_EQ(Head().selectedDialog, dialogs->giveObjectWife_fail) << name;
    EXPECT_EQ(Head().secondaryObject.get(), &mug->transform()) << name;
    EXPECT_EQ(Answer("giveObjectWife_fail"), "say " + name);
  }
}

TEST_F(GiveRulesTest, WhileSheFetchesWaterAFullMugIsTheGlassSheWasGoingToGet) {
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  mug->mugVariables.currentState = Mug::Full;
  // The story is the one used for the refusal of being too late, but no glass has been chosen and
  // none is in her inventory, so the mug is still wanted.
  wife.content->currentStory = storyWife->GrabGlassWaterStory;
  Give(mug, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction})) << "her own glass is not in her hands";
  EXPECT_EQ(Head().selectedDialog, dialogs->giveWaterWifeThirsty_grabGlassWater);
}

TEST_F(GiveRulesTest, TheWifeAcceptsThePhoneAndAnAnswerWithoutTextPlaysNothing) {
  Obj_Properties_Class* phone = Object("Phone", ObjectID::Phone);
  Line(ActorLineID::giveWifePhone, "Thanks.");
  Give(phone, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(Head().selectedDialog, dialogs->giveObjectWife_success);
  EXPECT_EQ(Answer("giveObjectWife_success"), "Thanks.");

  Obj_Properties_Class* pills = Object("Pills", ObjectID::Pills);
  // The line exists and only its text is empty, which separates this case from a line that was
  // never written.
  Line(ActorLineID::giveWifePills, "");
  Give(pills, wife);
  EXPECT_TRUE(Queued().empty()) << "an answer empty in the language is no answer";
}

TEST_F(GiveRulesTest, TheWifesEarlierRulesComeBeforeTheObject) {
  Obj_Properties_Class* spoon = Object("Spoon", ObjectID::Spoon);
  Obj_Properties_Class* knife = Object("Knife", ObjectID::Knife);
  // The spoon is now a dinner item as well as an object with answers of its own, so two sets of
  // rules compete for it. The knife is not on the list.
  apartment->dinnerItemsList = {spoon};
  Line(ActorLineID::giveWifeDinnerItem, "Leave it on the table.");
  Line(ActorLineID::giveWifeSpoon_notNow, "Not now.");
  Line(ActorLineID::giveWifeSpoon, "I have one.");
  Line(ActorLineID::giveWifeDefault, "No thanks.");
  // Dinner is being prepared but has not begun, so the rule for dinner items answers before the
  // spoon's own.
  storyWife->PrepareDinnerStory->isStarted = true;
  Give(spoon, wife);
  EXPECT_EQ(Answer("giveObjectWife_fail"), "Leave it on the table.");
  storyWife->DinnerWithTomasStory->isStarted = true;
  Give(spoon, wife);
  EXPECT_EQ(Answer("giveObjectWife_fail"), "Not now.") << "once dinner is served the spoon is just a spoon";
  storyWife->isHavingDinner->state = true;
  Give(spoon, wife);
  EXPECT_EQ(Answer("giveObjectWife_fail"), "I have one.");

  // The doorbell story overrides the spoon's answer even though she is still having dinner.
  wife.content->currentStory = storyWife->ReactToDoorbellStory;
  Give(spoon, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(Head().selectedDialog, dialogs->notTheRightTime);
  Give(knife, wife);
  EXPECT_EQ(Answer("giveObjectWife_fail"), "No thanks.") << "a knife is answered even at the door";
  wife.content->currentStory = storyWife->WaitForCopArrivalStory;
  // Waiting for the officer's arrival holds back even the knife, which the doorbell story let
  // through.
  Give(knife, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(Head().selectedDialog, dialogs->startDialogWife_waitForCopArrival);
}

TEST_F(GiveRulesTest, ThePlayerKeepsTheHandcuffsOffHisWifeAndTheOfficerDoesNot) {
  Obj_Properties_Class* cuffs = Object("Handcuffs", ObjectID::Handcuffs);
  Line(ActorLineID::actionNoNeedForHandcuffs, "No need.");
  // The same handcuffs are given three times, and the outcome depends on both sides: the player to
  // his wife only voices a thought, while the player to the officer and the officer to the wife
  // each queue the handcuffing.
  Give(cuffs, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::SaySingleThoughtAction}));
  EXPECT_EQ(Head().selectedObject.get(), wife.transform()) << "looking at her";
  Give(cuffs, cop);
  ASSERT_EQ(Queued(), (Kinds{ActionID::HandcuffAction}));

  // The officer needs a Use_Interactions of his own, and his result is read from his own executor,
  // since Give() and Queued() work on the player's.
  auto* copUse = cop.object->AddComponent<Use_Interactions>();
  copUse->InitializeUseInteractions();
  copUse->CombineObjectWithActor(&cuffs->transform(), wife.transform());
  EXPECT_EQ(KindsOf(cop.executor->globalActions), (Kinds{ActionID::HandcuffAction}));
}

TEST_F(GiveRulesTest, WhileTheOfficerInterrogatesTheWifeTurnsThePresentToHim) {
  Obj_Properties_Class* present = Object("Present", ObjectID::Present);
  storyCop->isInterrogatingTomas->state = true;
  // During the interrogation three cases are tried in turn: this story, then no story with the
  // officer inside the apartment, then the officer outside, where she only reacts as busy.
  cop.content->currentStory = storyCop->CheckPhotoInFridgeStory;
  Give(present, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(Head().selectedDialog, dialogs->startDialogWife_Reasoning);
  // The present was offered to the wife, but the talk is aimed at the officer.
  EXPECT_EQ(Head().selectedObject.get(), cop.transform());
  cop.content->currentStory = nullptr;
  cop.properties->isInsideApartment->state = true;
  Give(present, wife);
  EXPECT_EQ(Head().selectedDialog, dialogs->startDialogWife_Interrogation);
  cop.properties->isInsideApartment->state = false;
  Give(present, wife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::ReactionAction}));
  EXPECT_EQ(Head().selectedActionAnim, A::Reaction_ActorBusy);
  // Once the interrogation is over, the present gets its own dialogue again.
  storyCop->isInterrogatingTomas->state = false;
  Give(present, wife);
  EXPECT_EQ(Head().selectedDialog, dialogs->showPresentWife);
}

TEST_F(GiveRulesTest, TheOfficersNewspaperByInterrogationAndKnowledge) {
  Obj_Properties_Class* paper = Object("Newspaper", ObjectID::Newspaper);
  Obj_Properties_Class* clipping = Object("Polaroid", ObjectID::None);
  // The clipping has the identity None and is known only through this field. The dialogue at the
  // fridge takes its second object from here.
  apartment->objPaperClipping = clipping;
  Line(ActorLineID::giveCopNewspaper_knowsNothing, "Nothing to show.");
  storyCop->isInterrogatingTomas->state = true;
  Give(paper, cop);
  // Under interrogation, and without knowing about the watch, the player has nothing to say to the
  // officer, so the line is a thought and no dialogue starts.
  ASSERT_EQ(Queued(), (Kinds{ActionID::SaySingleThoughtAction}));
  EXPECT_EQ(Head().dialogLine->en_US, "Nothing to show.");
  Set(storyPlayer->knowsAboutWatch);
  Give(paper, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showNewspaperToCop_duringInterrogation);
  // The knowledge of the watch still holds; the fridge story now takes precedence over the general
  // interrogation dialogue.
  cop.content->currentStory = storyCop->CheckPhotoInFridgeStory;
  Give(paper, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showNewspaperToCop_checkFridge);
  EXPECT_EQ(Head().secondaryObject.get(), &clipping->transform()) << "at the polaroid";
  // The fridge story is still current and the watch still known, but neither leads to its dialogue
  // once the interrogation has ended and the officer is handcuffed.
  storyCop->isInterrogatingTomas->state = false;
  cop.properties->isHandcuffed->state = true;
  Give(paper, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showNewspaperToCop);
}

TEST_F(GiveRulesTest, AnythingElseTheOfficerRefusesUnlessHeInterrogatesWithoutCompassion) {
  Obj_Properties_Class* keys = Object("Keys", ObjectID::Keys);
  Line(ActorLineID::giveCopDefault, "Keep it.");
  Give(keys, cop);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(Head().selectedDialog, dialogs->giveObjectCop_fail);
  EXPECT_EQ(Answer("giveObjectCop_fail"), "Keep it.");
  // The interrogation replaces the refusal, even though the officer's default line is there to be
  // spoken.
  storyCop->isInterrogatingTomas->state = true;
  Give(keys, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->startDialogCop_Interrogation);
  Set(storyCop->isCompassionate);
  Give(keys, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->giveObjectCop_fail) << "a compassionate officer hears him out";
  // Compassion stays set from here on, yet it no longer brings the refusal once the player is
  // handcuffed. The officer's story then picks between the two dialogues checked below.
  player.properties->isHandcuffed->state = true;
  cop.content->currentStory = storyCop->BelieveMiraInnocenceStory;
  Give(keys, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->startDialogWife_Reasoning) << "handcuffed, he is reasoned with";
  cop.content->currentStory = nullptr;
  Give(keys, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->startDialogCop_Interrogation);

  // The wife's father refuses with the officer's default line, in the wife's give dialogue.
  auto* father = engine::GameObject::Create("ACTOR_FATHER")->AddComponent<Player_Properties>();
  father->actor = Manager::Actors::Father;
  player.executor->globalActions.clear();
  // The handcuffs would steer the officer's answer to another dialogue, so they come off before
  // the father is tried.
  player.properties->isHandcuffed->state = false;
  // Give() takes a TestActor, and the father has only his properties. The call is therefore made
  // directly, with the queue cleared by hand above.
  use->CombineObjectWithActor(&keys->transform(), &father->transform());
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(Head().selectedDialog, dialogs->giveObjectWife_fail);
  // Line and dialogue are chosen separately: the text is the officer's default, spoken in the
  // script of the wife's give dialogue.
  EXPECT_EQ(Answer("giveObjectWife_fail"), "Keep it.");
}

TEST_F(GiveRulesTest, TheWatchForTheOfficerByWhatHeWaitsForAndHisRedemption) {
  Obj_Properties_Class* watch = Object("Watch", ObjectID::Watch);
  Give(watch, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showWatchCop);
  // As with the mug, the conditions pile up: handcuffs, redemption, the wife's story and the wait
  // for the watch are all in force at the end, and each new one wins over those before it.
  cop.properties->isHandcuffed->state = true;
  Give(watch, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showWatchCop_Handcuffed);
  Set(storyCop->copIsRedeemed);
  Give(watch, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showWatchCop_afterRedeem);
  // The story of the wife, not one of the officer's, changes what the officer is told here.
  wife.content->currentStory = storyWife->AskTomasForWatchStory;
  Give(watch, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showWatchCop_afterRedeem_wifeWaiting);
  Set(storyCop->waitingForWatch);
  Give(watch, cop);
  EXPECT_EQ(Head().selectedDialog, dialogs->showWatchCop_waitingForTomasToGiveHimWatch);
}

TEST_F(GiveRulesTest, TheWifesPhoneIsRefusedAndClickedUntilTheOfficerWaitsForIt) {
  auto* navigation = player.object->AddComponent<Player_Navigation>();
  // The navigation was added after SetUp had initialized the component, so it is initialized again
  // to take the new one into account.
  use->InitializeUseInteractions();
  Obj_Properties_Class* phone = Object("Phone", ObjectID::Phone);
  // The owner is what makes this the wife's phone.
  phone->phoneVariables.owner = Manager::Actors::Wife;
  Line(ActorLineID::giveCopPhone_refuse, "Not yours.");
  Give(phone, cop);
  EXPECT_EQ(navigation->selectedObject.get(), cop.transform()) << "the give is also a click on him";
  EXPECT_EQ(Answer("giveObjectCop_fail"), "Not yours.");
  // Emptied so that the last check can tell whether the second give clicks on the officer; without
  // this the first click would still be there.
  navigation->selectedObject = nullptr;
  // While he waits for the phone, the same object leads to its own dialogue and the refusal is
  // passed over.
  cop.content->currentStory = storyCop->WaitForTomasToBringPhoneStory;
  Give(phone, cop);
  ASSERT_EQ(Queued(), (Kinds{ActionID::TalkToAction}));
  EXPECT_EQ(Head().selectedDialog, dialogs->showWifePhoneToCop);
  EXPECT_EQ(navigation->selectedObject.get(), nullptr);
}

TEST_F(GiveRulesTest, AGiveDialogueWithoutAFourthStepIsReportedAndNothingPlays) {
  // No script has this title, so there is no step to put the answer into. The keys line below does
  // have a text, which leaves the dialogue as the only cause of the error.
  dialogs->giveObjectWife_fail->defaultScriptGroup->scriptNamesList = {"missing"};
  Line(ActorLineID::giveWifeKeys, "Keep them.");
  engine::LogCapture log;
  Give(Object("Keys", ObjectID::Keys), wife);
  // The talk is not queued either, so the dialogue never plays without its answer.
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "CombineObjectWithActor(giveObjectWife_fail) ERROR: the give dialogue has no fourth step"));
}

}  // namespace
}  // namespace actionstest
