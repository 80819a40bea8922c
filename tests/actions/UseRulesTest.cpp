// The use and combination rules on the player: what one use queues, the
// combination table's fallback and the clip a set resolves to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ActionsFixture.h"
#include "actions/Object_Manager.h"
#include "actions/Use_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_World.h"
#include "world/Obj_Properties_Class.h"

namespace actionstest {
namespace {

using A = PlayerActionAnims;
using Types = Use_Interactions::InteractionTypes;
using Mug = Obj_Properties_Class::mugStates;

// Checks the decisions of UsePickUpObject: a test builds bare objects, sets the few properties a
// rule reads, makes one call and compares the queued actions, mostly without running them. SetUp
// adds the Object_Manager, whose combination table Entry fills, and a Use_Interactions shared with
// the player's executor. Some pairs have rules of their own; a pair without one is answered from
// the table, by a thought, a reaction or nothing. New actions go in front of those already queued,
// so tests clear the queue between calls unless the order is what they check.
class UseRulesTest : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    objects = engine::GameObject::FindWithTag("ContentManager")->AddComponent<Object_Manager>();
    use = player.object->AddComponent<Use_Interactions>();
    use->InitializeUseInteractions();
    // Direct calls from the tests and uses evaluated by the executor go through this same
    // component.
    player.executor->useInteractions = use;
  }
  // Sinks, doors, switches and grids are made as pick-ups too, since the ID is what these rules
  // are told apart by. State is left at its defaults; a test sets what its rule reads, and the
  // table test changes the class.
  Obj_Properties_Class* Object(const std::string& name, ObjectID id) {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* object = o->AddComponent<Obj_Properties_Class>();
    object->objectClass = Obj_Properties_Class::objectClassList::PickUp;
    object->baseDescription.objectID = id;
    return object;
  }
  // A table column: the held object in a state, one target line.
  void Entry(ObjectID held, ObjectStates state, ObjectID target, CombinationType type, const std::string& text) {
    // Each call appends a separate column with one line, even for a held object and state already
    // present. The test of duplicate entries depends on that.
    ObjectIDCombinations entry;
    entry.selectedObject = held;
    entry.objectState = state;
    ObjectIDLine line;
    line.selectedObject = target;
    line.combinationType = type;
    line.selectedLine = std::make_shared<DialogLine>();
    // For a Line entry this is the spoken text; for a Reaction entry it is the name of the
    // animation set to play.
    line.selectedLine->en_US = text;
    entry.combinationLines.push_back(line);
    objects->availableObjectCombinations.push_back(entry);
  }
  // The order of the pair matters: the first object is the one being used, the second its target.
  void Combine(Obj_Properties_Class* first, Obj_Properties_Class* second) {
    use->UsePickUpObject(Types::CombineObject, &first->transform(), &second->transform());
  }
  Kinds Queued() const { return KindsOf(player.executor->globalActions); }
  Object_Manager* objects = nullptr;
  Use_Interactions* use = nullptr;
};

TEST_F(UseRulesTest, PillsOnAMugTakeThePillsRulesAndAMugWithPillsIsAlreadyFull) {
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  Obj_Properties_Class* pills = Object("Pills", ObjectID::Pills);
  // The mug is handed in first on purpose of the swap: the pills must come out as the selected
  // object of a sort action, and the use itself is not queued yet.
  Combine(mug, pills);
  ASSERT_EQ(Queued(), (Kinds{ActionID::SortObjectCombinationAction}));
  EXPECT_EQ(player.executor->globalActions[0]->selectedObject.get(), &pills->transform()) << "the pair is swapped";
  player.executor->globalActions.clear();
  // The same pair in the right order now depends on the mug alone: with pills already in it there
  // is just a thought, without them the use is queued.
  mug->mugVariables.hasSleepingPills = true;
  Combine(pills, mug);
  ASSERT_EQ(Queued(), (Kinds{ActionID::SaySingleThoughtAction}));
  player.executor->globalActions.clear();
  mug->mugVariables.hasSleepingPills = false;
  Combine(pills, mug);
  ASSERT_EQ(Queued(), (Kinds{ActionID::UseInteractionAction}));
  EXPECT_EQ(player.executor->globalActions[0]->selectedActionAnim, A::UsePillsSet);
}

TEST_F(UseRulesTest, AMugAloneIsDrunkWhenFullAndOnTheSinkFillsOrEmpties) {
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  Obj_Properties_Class* sink = Object("Sink", ObjectID::Sink);
  struct Case { Mug state; bool alone; A anim; };
  for (const Case& k : {Case{Mug::Full, true, A::DrinkWater}, Case{Mug::Empty, false, A::FillMug},
                        Case{Mug::Full, false, A::EmptyMug}}) {
    player.executor->globalActions.clear();
    mug->mugVariables.currentState = k.state;
    // A null second object makes it a use alone. The full mug appears in both branches: alone it
    // is drunk, on the sink it is emptied.
    if (k.alone) use->UsePickUpObject(Types::UsePickUpObject, &mug->transform(), nullptr);
    else Combine(mug, sink);
    ASSERT_EQ(Queued(), (Kinds{ActionID::UseInteractionAction})) << PlayerActionAnimsName(k.anim);
    EXPECT_EQ(player.executor->globalActions[0]->selectedActionAnim, k.anim);
  }
}

TEST_F(UseRulesTest, ThePresentAloneIsLookedAtUntilTheBabyClothesWereSeenThenOpened) {
  Obj_Properties_Class* present = Object("Present", ObjectID::Present);
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  // A new fact counts as not yet observed, which is why the first use merely looks at the present.
  storyPlayer->observedBabyClothes = std::make_shared<ActorKnowledge>();
  use->UsePickUpObject(Types::UsePickUpObject, &present->transform(), nullptr);
  EXPECT_EQ(Queued(), (Kinds{ActionID::ObservePickUpObjectAction}));
  player.executor->globalActions.clear();
  storyPlayer->observedBabyClothes->state = true;
  use->UsePickUpObject(Types::UsePickUpObject, &present->transform(), nullptr);
  ASSERT_EQ(Queued(), (Kinds{ActionID::UseInteractionAction}));
  EXPECT_EQ(player.executor->globalActions[0]->selectedActionAnim, A::OpenPresentSet);
  player.executor->globalActions.clear();
  engine::LogCapture log;
  // The clothes have been seen by now, so the present alone would be opened. Naming a second
  // object bypasses that rule, and the table is empty in this test.
  Combine(present, mug);
  EXPECT_TRUE(Queued().empty()) << "combined, the table answers, and it has no line";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "UsePickUpObject(Present) useDefaultLine BUT there isn't one assigned! Skipping action."));
}

TEST_F(UseRulesTest, OneUseLandsAtTheHeadInWrittenOrderBeforeWhatWasQueued) {
  Obj_Properties_Class* spoon = Object("Spoon", ObjectID::Spoon);
  Obj_Properties_Class* bowl = Object("Bowl", ObjectID::Bowl);
  // Something unrelated has to be waiting already, or the test could not show where the new
  // actions land.
  ToolsActions::AddAction(*player.content, ActionID::WaitAction, 1.0f);
  Combine(spoon, bowl);
  // Putting each new action at the very front in turn would give use, pick-up, wait. The expected
  // order shows that the two go in as a group and keep their own sequence.
  EXPECT_EQ(Queued(), (Kinds{ActionID::PickUpObjectAction, ActionID::UsePickUpObjectAction, ActionID::WaitAction}))
      << "a bowl not carried is picked up first";
}

TEST_F(UseRulesTest, TheFallbackSkipsAnUncoveredPairAndTheLaterEntryWins) {
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  Obj_Properties_Class* knife = Object("Knife", ObjectID::Knife);
  {
    engine::LogCapture log;
    Combine(mug, knife);
    EXPECT_TRUE(Queued().empty());
    // Two messages are expected for one call: the table lookup reports that it found no line, then
    // the use reports that it skips the action.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetLineFromCombine(Mug with Knife)ERROR:  Line is None !"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "UsePickUpObject(Mug) useDefaultLine BUT there isn't one assigned! Skipping action."));
  }
  // The mug's state was never set, and entries for Empty match it. Both entries have the same key
  // and differ in their text, so the text tells which one was found.
  Entry(ObjectID::Mug, ObjectStates::Empty, ObjectID::Knife, CombinationType::Line, "first");
  Entry(ObjectID::Mug, ObjectStates::Empty, ObjectID::Knife, CombinationType::Line, "second");
  EXPECT_EQ(ToolsDialog::GetObjectIDLineFromCombine(*mug, *knife).selectedLine->en_US, "second");
  // The lookup was asked directly above; this runs the same pair through the whole use, to show
  // that the thought carries the text the lookup chose.
  Combine(mug, knife);
  ASSERT_EQ(Queued(), (Kinds{ActionID::SaySingleThoughtAction}));
  EXPECT_EQ(player.executor->globalActions[0]->dialogLine->en_US, "second");
}

TEST_F(UseRulesTest, AnEmptyLineOrAReactionEntryQueuesTheReaction) {
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  Obj_Properties_Class* knife = Object("Knife", ObjectID::Knife);
  Obj_Properties_Class* book = Object("Book", ObjectID::Book);
  // An entry with empty text is not the same as no entry. Without an entry the use is skipped and
  // nothing is queued; here the error is logged and a reaction is still queued.
  Entry(ObjectID::Mug, ObjectStates::Empty, ObjectID::Knife, CombinationType::Line, "");
  Entry(ObjectID::Mug, ObjectStates::Empty, ObjectID::Book, CombinationType::Reaction, "Reaction_NotDoingThatSet");
  engine::LogCapture log;
  Combine(mug, knife);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "UsePickUpObject(Mug) useDefaultLine BUT there isn't one assigned! - CombineObject with Knife"));
  Combine(mug, book);
  // The queue was not cleared between the two calls. Index 0 is therefore the book's reaction,
  // named by its entry, and index 1 the general one for the knife's empty line.
  ASSERT_EQ(Queued(), (Kinds{ActionID::ReactionAction, ActionID::ReactionAction}));
  EXPECT_EQ(player.executor->globalActions[0]->selectedActionAnim, A::Reaction_NotDoingThatSet) << "the later use leads";
  EXPECT_EQ(player.executor->globalActions[1]->selectedActionAnim, A::Reaction_ThatMakesNoSenseSet);
}

TEST_F(UseRulesTest, TheTableStatesOfBowlsMugsHandcuffsAndTheGrid) {
  Obj_Properties_Class* bowl = Object("Bowl", ObjectID::Bowl);
  bowl->plateVariables.currentState = Obj_Properties_Class::plateStates::Dirty;
  EXPECT_EQ(ToolsDialog::GetObjectState(*bowl), ObjectStates::Empty) << "a dirty bowl counts as empty";
  bowl->plateVariables.currentState = Obj_Properties_Class::plateStates::Full;
  EXPECT_EQ(ToolsDialog::GetObjectState(*bowl), ObjectStates::Full);
  Obj_Properties_Class* cuffs = Object("Handcuffs", ObjectID::Handcuffs);
  // For handcuffs the table state follows from where they are held, whereas bowls go by their
  // plate state and the grid by its lock.
  cuffs->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorBody;
  EXPECT_EQ(ToolsDialog::GetObjectState(*cuffs), ObjectStates::ActorBody);
  Obj_Properties_Class* grid = Object("Grid", ObjectID::VentilationGrid);
  grid->containerProperties.isLocked = true;
  EXPECT_EQ(ToolsDialog::GetObjectState(*grid), ObjectStates::Locked);
  ObjectIDLine random;
  random.combinationType = CombinationType::Random;
  // The text is there to be lost: an empty result then proves that a Random entry does not hand
  // out its own line. The result is still a line and not null, as it is dereferenced below.
  random.selectedLine->en_US = "kept";
  engine::LogCapture log;
  EXPECT_TRUE(ToolsDialog::GetDialogLineFromObjectIDLine(random)->en_US.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Looking for a randomReply but we no longer do those!"));
}

TEST_F(UseRulesTest, SetsResolveToTheClipOfThePostureAndAnUnresolvedSetEndsTheUse) {
  Obj_Properties_Class* pills = Object("Pills", ObjectID::Pills);
  Obj_Properties_Class* mug = Object("Mug", ObjectID::Mug);
  // Built by hand and never queued, so the filter can be asked repeatedly while one property
  // changes at a time.
  PlayerAction action(ActionID::UseInteractionAction, PlayerActionParameter::None, &pills->transform());
  action.secondaryObject = &mug->transform();
  action.selectedActionAnim = A::UsePillsSet;
  // Only the mug's place differs between the next two checks: the same set gives 720 with the mug
  // on a surface and 730 with it in the inventory.
  mug->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::DropSurface;
  EXPECT_EQ(static_cast<int>(use->FilterAnimationForGenericAction(action)), 720);
  mug->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorUI;
  EXPECT_EQ(static_cast<int>(use->FilterAnimationForGenericAction(action)), 730);
  action.selectedActionAnim = A::SwapMugWater;
  EXPECT_EQ(static_cast<int>(use->FilterAnimationForGenericAction(action)), 930);
  action.secondaryObject = nullptr;
  // The selected object is still the pills, so the clip follows from the set named on the action
  // and the standing posture.
  action.selectedActionAnim = A::OpenPresentSet;
  EXPECT_EQ(use->FilterAnimationForGenericAction(action), A::OpenPresent_Standing);
  // Seated on a couch with the mug on a surface there is no clip: the use is dropped.
  player.properties->currentPlayerState = PlayerStates::SittingDown;
  player.properties->currentPlayerStateDetail = PlayerStateDetails::SittingDownCouch;
  mug->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::DropSurface;
  ToolsActions::AddAction(*player.content, ActionID::UseInteractionAction, &pills->transform(), &mug->transform(),
                          A::UsePillsSet);
  engine::LogCapture log;
  // The queue must end up empty: a set without a clip has to take its action off the queue, or the
  // head would stay there and block what follows.
  player.executor->EvaluateSelectedAction(player.executor->globalActions.front());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "FilterAnimationForGenericAction(UsePillsSet) ERROR: Could not find a child playerActionAnim!"));
  EXPECT_TRUE(Queued().empty());
}

TEST_F(UseRulesTest, KeysOnADoorWorkTheBoltFromItsSideAndBeforeTheFirstEveningStartItsIntro) {
  Obj_Properties_Class* keys = Object("Keys", ObjectID::Keys);
  Obj_Properties_Class* door = Object("Door", ObjectID::Door);
  Obj_Properties_Class* lock = Object("Lock", ObjectID::None);
  engine::Transform* boltSide = &engine::GameObject::Create("BoltSide")->transform();
  engine::Transform* farSide = &engine::GameObject::Create("FarSide")->transform();
  boltSide->SetPosition({0, 0, 1});
  farSide->SetPosition({0, 0, -1});
  door->doorProperties.usesKey = true;
  // The door lists both sides, and the lock's pivot list holds just the one that has the bolt.
  // That shared transform is what marks the bolt's side.
  door->doorProperties.triggersArray = {boltSide, farSide};
  door->doorProperties.doorLockObject = lock;
  lock->basicProperties.staticPivotList = {boltSide};
  auto* world = engine::GameObject::FindWithTag("ContentManager")->AddComponent<Story_World>();
  hub->storyWorld = world;
  world->startFirstDayIntro = std::make_shared<ActorProperty>("startFirstDayIntro");

  // At z 0.8 the player is 0.2 from the bolt side and 1.8 from the far side. Below, z -0.8 turns
  // these distances round.
  player.object->transform().SetPosition({0, 0, 0.8f});
  Combine(keys, door);
  ASSERT_EQ(Queued(), (Kinds{ActionID::UseBoltLockAction}));
  EXPECT_EQ(player.executor->globalActions[0]->extraParameter, PlayerActionParameter::Open) << "the bolt is thrown";
  // The bolt action is aimed at the separate lock object, although the door was the target of the
  // use.
  EXPECT_EQ(player.executor->globalActions[0]->selectedObject.get(), &lock->transform());
  player.executor->globalActions.clear();

  player.object->transform().SetPosition({0, 0, -0.8f});
  // On the far side the first evening decides. Before it has started the keys set the intro fact
  // and queue nothing; once it is marked as started the same call queues the key lock.
  Combine(keys, door);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(world->startFirstDayIntro->state);
  storyPlayer->FirstDayInsideStory->isStarted = true;
  Combine(keys, door);
  EXPECT_EQ(Queued(), (Kinds{ActionID::UseKeyLockAction}));

  // Alone in the apartment the first evening there starts its own intro.
  player.executor->globalActions.clear();
  world->startFirstDayIntroAlone = std::make_shared<ActorProperty>("startFirstDayIntroAlone");
  // The first evening is still marked as started from the step before, and that does not hold back
  // the intro of this scene, which has its own fact.
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  Combine(keys, door);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(world->startFirstDayIntroAlone->state);
}

TEST_F(UseRulesTest, AKnifeOnABrokenSwitchThatIsOnElectrocutes) {
  Obj_Properties_Class* knife = Object("Knife", ObjectID::Knife);
  Obj_Properties_Class* sw = Object("Switch", ObjectID::Switch);
  sw->switchProperties.isBroken = true;
  sw->switchProperties.switchActive = true;
  Combine(knife, sw);
  ASSERT_EQ(Queued(), (Kinds{ActionID::UseInteractionAction}));
  EXPECT_EQ(player.executor->globalActions[0]->selectedActionAnim, A::UseKnifeSwitch_Electrocuted);
  player.executor->globalActions.clear();
  // The switch stays broken and on, so the disabled flag alone rules out the shock. A use is still
  // queued, and the test leaves open which clip it has.
  sw->switchProperties.isDisabled = true;
  Combine(knife, sw);
  ASSERT_EQ(Queued(), (Kinds{ActionID::UseInteractionAction}));
  EXPECT_NE(player.executor->globalActions[0]->selectedActionAnim, A::UseKnifeSwitch_Electrocuted);
  player.executor->globalActions.clear();
  use->UsePickUpObject(Types::UsePickUpObject, &knife->transform(), nullptr);
  EXPECT_EQ(Queued(), (Kinds{ActionID::KnifeAttackAction})) << "alone the knife turns on its holder";
}

TEST_F(UseRulesTest, AKnifeKeysOrASpoonUnlockALockedGridAndDoNothingToAnOpenOne) {
  Obj_Properties_Class* grid = Object("Grid", ObjectID::VentilationGrid);
  for (ObjectID tool : {ObjectID::Knife, ObjectID::Keys, ObjectID::Spoon}) {
    Obj_Properties_Class* held = Object("Tool", tool);
    player.executor->globalActions.clear();
    // The grid is shared by the three tools and was left unlocked by the previous pass, so it is
    // locked again first.
    grid->containerProperties.isLocked = true;
    Combine(held, grid);
    ASSERT_EQ(Queued(), (Kinds{ActionID::UnlockContainerAction})) << ObjectIDName(tool);
    // The roles are exchanged compared with the call: the grid becomes the selected object and the
    // tool the secondary one.
    EXPECT_EQ(player.executor->globalActions[0]->selectedObject.get(), &grid->transform());
    EXPECT_EQ(player.executor->globalActions[0]->secondaryObject.get(), &held->transform()) << "opened with the tool";
    player.executor->globalActions.clear();
    grid->containerProperties.isLocked = false;
    // An empty queue alone would not tell this from a pair the table does not cover, which also
    // queues nothing but logs errors.
    engine::LogCapture log;
    Combine(held, grid);
    EXPECT_TRUE(Queued().empty()) << ObjectIDName(tool);
    EXPECT_FALSE(log.HasErrors()) << "no line is looked for either";
  }
}

TEST_F(UseRulesTest, AFullBowlAloneAsksToSitAtATable) {
  auto steps = std::make_shared<ScriptStepList>();
  // The first step carries the name under which the script is entered in the hub's list, the
  // second the text. The thought checked below must have found its line through that list.
  Dialog_Manager::AddStep(steps, "UseBowlSitDown", 0.0f, hub->clonedAllSequencesScriptList);
  Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Player, "Sit down first");
  Obj_Properties_Class* bowl = Object("Bowl", ObjectID::Bowl);
  bowl->plateVariables.currentState = Obj_Properties_Class::plateStates::Full;
  use->UsePickUpObject(Types::UsePickUpObject, &bowl->transform(), nullptr);
  ASSERT_EQ(Queued(), (Kinds{ActionID::SaySingleThoughtAction}));
  // Asserted because the line is dereferenced next.
  ASSERT_NE(player.executor->globalActions[0]->dialogLine, nullptr);
  EXPECT_EQ(player.executor->globalActions[0]->dialogLine->en_US, "Sit down first");
}

TEST_F(UseRulesTest, TheNewspaperShowsTheDateAndASpoonEatsFromTheTablesPlateWithoutPickingItUp) {
  Obj_Properties_Class* paper = Object("Newspaper", ObjectID::Newspaper);
  // The fact has to exist before the newspaper is used, since the use sets its state.
  storyPlayer->sawPolaroidDate = std::make_shared<ActorKnowledge>();
  storyPlayer->sawPolaroidDate->name = "sawPolaroidDate";
  use->UsePickUpObject(Types::UsePickUpObject, &paper->transform(), nullptr);
  EXPECT_TRUE(storyPlayer->sawPolaroidDate->state);

  Obj_Properties_Class* table = Object("Table", ObjectID::None);
  table->objectClass = Obj_Properties_Class::objectClassList::Sit;
  table->sitProperties.type = Obj_Properties_Class::SitType::Table;
  table->sitProperties.plateTrigger = &engine::GameObject::Create("Slot_Plate")->transform();
  Obj_Properties_Class* spoon = Object("Spoon", ObjectID::Spoon);
  Obj_Properties_Class* bowl = Object("Bowl", ObjectID::Bowl);
  // The bowl's slot is the plate trigger of the table the player sits at. That replaces being
  // carried: the spoon and bowl pair queued a pick-up first in the earlier test, and here it
  // queues the use alone.
  bowl->pickUpProperties.objParentSlot = table->sitProperties.plateTrigger;
  player.executor->currentSitObject = table;
  player.properties->currentPlayerState = PlayerStates::SittingDown;
  player.executor->globalActions.clear();
  Combine(spoon, bowl);
  EXPECT_EQ(Queued(), (Kinds{ActionID::UsePickUpObjectAction}));
  player.executor->globalActions.clear();
  // With the pair given the other way round there is again a single use and no pick-up, and the
  // bowl is its selected object.
  Combine(bowl, spoon);
  ASSERT_EQ(Queued(), (Kinds{ActionID::UsePickUpObjectAction}));
  EXPECT_EQ(player.executor->globalActions[0]->selectedObject.get(), &bowl->transform());
}

}  // namespace
}  // namespace actionstest
