// The wife's script: her set-up at each level start, her reactions to
// attacks and to the far thunder, the reaction line pools and the dinner
// bookkeeping behind her tasks.
#include <set>

#include "WifeFixture.h"
#include "audio/TimelineInfo.h"
#include "engine/core/Random.h"
#include "narrative/ActorEmotionalState.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "world/Apartment_Manager.h"

namespace storytest {
namespace {

using engine::LogLevel;
using Loc = Manager::currentLocation;

// InitializeScript runs here a second time, as SceneReset, on a script whose fields were first
// filled with leftovers. What was found in the scene is kept, while the properties are replaced by
// new objects and the per-level values go back to their start.
TEST_F(WifeTest, EachLevelStartMakesHerTwelvePropertiesAnewAndRestoresHerPatience) {
  Story_Wife& w = Wife();
  // Reads the names afresh from her body at the moment of the call, so the same check serves
  // before and after the reset. The comparison is by vector, so the order counts as well as the
  // content.
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& p : WifeBody().customProperties) out.push_back(p->name);
    return out;
  };
  const std::vector<std::string> twelve{"tomasPreparedPlates", "tomasPreparedWater", "waitingForTomasInBed",
                                        "isHavingDinner", "askForSeat", "waitingForTomas",
                                        "waitForTomasToLeaveToiletTotal", "waitingToDance", "waitingToMakeLove",
                                        "seeTomasHideAndStayInClosetCoolDown", "isSpecialSongPlaying",
                                        "wifeIsTryingToRead"};
  EXPECT_EQ(names(), twelve);
  // The list and the script's field hold the same object: the ninth entry is waitingToMakeLove
  // itself, so a state set through the field is seen by whoever walks the list.
  EXPECT_EQ(WifeBody().customProperties[8], w.waitingToMakeLove);

  // Kept to tell a newly made property from the old one with its state merely cleared; comparing
  // states alone could not show the difference.
  const auto before = w.isHavingDinner;
  w.isHavingDinner->state = true;
  w.tiredOfWaitingForCopArrival->total = 2.0f;
  w.currentVentBeingOpen = Apartment().objVent_Bedroom;
  w.objectWithPills = &PlayerBody().transform();
  w.readWaitingTotal = 4.0f;
  w.selectedWaitForThunderLineIndex = 2;
  w.dinnerObjectsManagement.objDinnerSeat = Apartment().objChairMira;
  w.dinnerObjectsManagement.currentDinnerItems.push_back(Apartment().objBowlMira);
  w.dinnerObjectsManagement.commentedOnMood = true;
  w.allAvailableReactionDialogues.clear();
  Player_Properties* body = w.playerProperties.get();
  Player_Interactions* actions = w.playerInteractions.get();

  w.InitializeScript(SceneLoadType::SceneReset);
  EXPECT_EQ(w.playerProperties.get(), body) << "the found components stay";
  EXPECT_EQ(w.playerInteractions.get(), actions);
  EXPECT_EQ(names(), twelve) << "the list is not appended to";
  EXPECT_NE(w.isHavingDinner, before);
  // Goes over all the properties and not just the one set above, so a new property that starts out
  // true would be named in the failure.
  for (const auto& p : WifeBody().customProperties) EXPECT_FALSE(p->state) << p->name;
  EXPECT_EQ(w.tiredOfWaitingForCopArrival->total, 30.0f);
  EXPECT_FALSE(w.currentVentBeingOpen);
  EXPECT_FALSE(w.objectWithPills);
  EXPECT_EQ(w.readWaitingTotal, 0.0f);
  EXPECT_EQ(w.selectedWaitForThunderLineIndex, 0);
  EXPECT_FALSE(w.dinnerObjectsManagement.objDinnerSeat);
  EXPECT_TRUE(w.dinnerObjectsManagement.currentDinnerItems.empty());
  EXPECT_FALSE(w.dinnerObjectsManagement.commentedOnMood);
  const Dialog_Manager* dialogs = hub->dialogManager.get();
  // The rebuilt pools are checked only when the scene has a relaxedWifeRandom dialogue to build
  // from; without one, an empty list is not counted as a failure.
  if (dialogs && dialogs->relaxedWifeRandom) {
    EXPECT_FALSE(w.allAvailableReactionDialogues.empty()) << "the pools are rebuilt";
  }
}

// Her breathing ends in both cases, but the flags depend on the animation she is in: during
// Reaction_MakeWifeDeathAccidental_Handcuffed_Wife neither isShot nor isKilledByCop is set.
TEST_F(WifeTest, AShotStopsHerBreathingAndCountsAsTheOfficersKillButDuringHisStagedAccident) {
  Story_Wife& w = Wife();
  struct Case {
    const char* name;
    PlayerActionAnims anim;
    bool flagged;
  } cases[] = {
      {"an ordinary shot", PlayerActionAnims::None, true},
      {"his staged accident", PlayerActionAnims::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a clean scene, or the flags raised by the ordinary shot would still be up when
    // the accident expects them down.
    ResetScene();
    // Begun on purpose, so that None afterwards is the work of DoAttackedResult and not the state
    // she was in anyway.
    WifeBody().StartActorEmotionalState(EmotionalState::Breathing, true, false);
    State(WifeActions(), PlayerActions::GenericAction, c.anim);
    w.DoAttackedResult(DamageType::IsShot);
    EXPECT_EQ(WifeBody().activeActorEmotionalState->emotionalState, EmotionalState::None);
    EXPECT_EQ(w.isShot->state, c.flagged);
    EXPECT_EQ(w.isKilledByCop->state, c.flagged);
  }
}

// The limit of 3 is inclusive: 2.99 leaves all flags down, 3.0 sets isBeingBeatUp and
// isKilledByCop together. Damage alone is not enough, since a head-butt at 3 sets nothing, and a
// stabbing needs no damage at all.
TEST_F(WifeTest, BeatingsCountOnlyFromThreeDamageAndTheOtherAttacksTheirOwnWay) {
  Story_Wife& w = Wife();
  struct Case {
    const char* name;
    DamageType attack;
    float damage;
    bool beatUp, killed, stabbed;
  } cases[] = {
      {"beaten below 3", DamageType::IsBeatUp, 2.99f, false, false, false},
      {"beaten at 3", DamageType::IsBeatUp, 3.0f, true, true, false},
      {"stabbed", DamageType::IsStabbed, 0.0f, false, false, true},
      {"head-butted", DamageType::IsHeadButted, 3.0f, false, false, false},
      {"nothing", DamageType::None, 3.0f, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScene();
    // DoAttackedResult takes only the kind of attack; the amount is read from her body, so it has
    // to be there before the call.
    WifeBody().damage = c.damage;
    WifeBody().StartActorEmotionalState(EmotionalState::Crying, true, false);
    w.DoAttackedResult(c.attack);
    EXPECT_EQ(w.isBeingBeatUp->state, c.beatUp);
    EXPECT_EQ(w.isKilledByCop->state, c.killed);
    EXPECT_EQ(w.isBeingStabbed->state, c.stabbed);
    // Compares two booleans, so it checks both ways: a counting beating must leave None, and the
    // other attacks must leave the crying in place.
    EXPECT_EQ(WifeBody().activeActorEmotionalState->emotionalState == EmotionalState::None, c.beatUp)
        << "only a beating that counts ends her emotion";
  }
  // The scene is not reset here. The last case was DamageType::None, which raised no flag, so a
  // flag found below could come only from the suffocation. The log is cleared for the same reason.
  log.Clear();
  w.DoAttackedResult(DamageType::IsSuffocated);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "WIFE IsSuffocated! This should never happen!"));
  EXPECT_FALSE(w.isShot->state || w.isBeingStabbed->state || w.isBeingBeatUp->state);
}

// Each case starts from a reset scene and changes one thing; the first changes nothing and shows
// that the bare scene lets her hear it. heardFirstThunder is set whatever holds her, and
// heardThunder only if nothing does.
TEST_F(WifeTest, TheFarThunderMakesHerHearItForFiveSecondsUnlessSomethingElseHoldsHer) {
  Story_Wife& w = Wife();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool heard;
  } cases[] = {
      {"relaxing at home", [] {}, true},
      {"outside", [&] { WifeBody().isInsideApartment->state = false; }, false},
      {"believes in the restart", [&] { w.believesInRestart->state = true; }, false},
      {"knows about Viktor", [&] { w.knowsYouKilledViktor->state = true; }, false},
      {"stressed", [&] { WifeBody().isStressed->state = true; }, false},
      {"unconscious", [&] { WifeBody().isUnconscious->state = true; }, false},
      {"blocked", [&] { WifeActions().currentBlockActionsBlocker = &PlayerBody().transform(); }, false},
      {"in dialogue", [&] { State(WifeActions(), PlayerActions::InDialog); }, false},
      {"electrocuted", [&] { WifeBody().isElectrocuted->state = true; }, false},
      {"proving the restart", [&] { w.proveRestartMode->state = true; }, false},
      {"in a panic", [&] {
         w.PanicAtTomasDeadStory->parentState = StoryState::Panic;
         InStory(w.PanicAtTomasDeadStory);
       }, false},
      {"dancing", [&] { InStory(w.DanceWithTomasStory); }, false},
      {"looking for him", [&] { InStory(w.LookForTomasStory); }, false},
      {"the officer introduces himself", [&] { CopInStory(Cop().IntroductionToMiraStory); }, false},
      {"switching the bedroom light on", [&] {
         // This case and the next differ only in extraParameter. Switching the light On keeps her
         // from hearing the thunder, switching it Off does not, so the action alone does not
         // decide.
         Room(WifeBody(), Loc::Bedroom);
         State(WifeActions(), PlayerActions::UsingSwitch);
         WifeActions().activeAction->actionName = ActionID::UseSwitchAction;
         WifeActions().activeAction->extraParameter = PlayerActionParameter::On;
       }, false},
      {"switching the bedroom light off", [&] {
         Room(WifeBody(), Loc::Bedroom);
         State(WifeActions(), PlayerActions::UsingSwitch);
         WifeActions().activeAction->actionName = ActionID::UseSwitchAction;
         WifeActions().activeAction->extraParameter = PlayerActionParameter::Off;
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScene();
    // Emptied before the arrangement, so that the count of one below is the entry made by this
    // thunder.
    WifeBody().expiredActorPropertyList.clear();
    // Must come after ResetScene, which would undo the obstacle, and before the thunder, which
    // reads it.
    c.arrange();
    w.ReactionToThunder();
    EXPECT_TRUE(w.heardFirstThunder->state) << "the first thunder is always heard";
    EXPECT_EQ(w.heardThunder->state, c.heard);
    EXPECT_FALSE(w.waitingForThunderHeardThunder->state);
    if (c.heard) {
      // Stops the test unless there is exactly one entry, because the next check indexes it. Being
      // in this list with a total of 5 is what gives heardThunder its limited time.
      ASSERT_EQ(WifeBody().expiredActorPropertyList.size(), 1u);
      EXPECT_EQ(WifeBody().expiredActorPropertyList[0], w.heardThunder);
      EXPECT_EQ(w.heardThunder->total, 5.0f);
    }
  }

  // When she is waiting for it, the thunder goes to waitingForThunderHeardThunder instead of
  // heardThunder, so the two flags are not raised together.
  ResetScene();
  w.waitingForThunder->state = true;
  w.ReactionToThunder();
  EXPECT_TRUE(w.waitingForThunderHeardThunder->state) << "the thunder she waited for";
  EXPECT_FALSE(w.heardThunder->state);

  // The same waiting as above with the drugging added: it overrides the waiting, yet
  // heardFirstThunder is still set, so that flag does not depend on this condition.
  ResetScene();
  w.waitingForThunder->state = true;
  WifeBody().isGettingDrugged->state = true;
  w.ReactionToThunder();
  EXPECT_TRUE(w.heardFirstThunder->state);
  EXPECT_FALSE(w.waitingForThunderHeardThunder->state || w.heardThunder->state) << "drugged, nothing more";
}

// ---- reaction line pools

class WifeLinePoolTest : public WifeTest {
 protected:
  void SetUp() override {
    WifeTest::SetUp();
    // A failed assertion in SetUp makes the framework skip the test body, so the tests below can
    // use the dialog manager without checking it.
    ASSERT_TRUE(hub->dialogManager);
    saved_ = hub->dialogManager->relaxedWifeRandom;
  }
  void TearDown() override {
    // A test here swaps this pointer for a dialogue of its own, so the scene's own one is put
    // back, before the base class tears down.
    hub->dialogManager->relaxedWifeRandom = saved_;
    WifeTest::TearDown();
  }
  // A dialogue whose active script speaks that many lines, between other steps.
  std::shared_ptr<actorDialog> Dialog(const std::string& name, int lines) {
    auto script = std::make_shared<Script>();
    // The counter keeps titles apart when two dialogues share a name: the second relaxedWifeRandom
    // gets "relaxedWifeRandom_script_2", so a search by title cannot end at the longer script made
    // before it.
    script->scriptTitle = name + "_script_" + std::to_string(++made_);
    auto add = [&](StepType type) {
      auto step = std::make_shared<ScriptStep>();
      step->stepType = type;
      script->scriptStepsList->push_back(step);
    };
    add(StepType::ScriptTitle);
    script->scriptStepsList->front()->textLine = script->scriptTitle;
    // Three lines make seven steps: the title, then a TextLine and a Wait three times. A pool that
    // counted all steps and not just the spoken ones would come out too long.
    for (int i = 0; i < lines; ++i) {
      add(StepType::TextLine);
      add(StepType::Wait);
    }
    // The group below holds just the title, so the script itself has to be in the hub's list to be
    // found under it.
    hub->clonedAllScriptsList.push_back(script);
    auto dialog = std::make_shared<actorDialog>();
    dialog->dialogName = name;
    dialog->activeScriptGroup = std::make_shared<ScriptGroup>();
    dialog->activeScriptGroup->scriptNamesList = {script->scriptTitle};
    return dialog;
  }
  std::shared_ptr<actorDialog> saved_;
  int made_ = 0;
};

TEST_F(WifeLinePoolTest, APoolGivesEachLineOnceWithItsLastLineLast) {
  Story_Wife& w = Wife();
  auto dialog = Dialog("poolOfThree", 3);
  std::set<std::vector<int>> orders;
  // Fixed seeds make the run repeatable, and forty of them give both permitted orders the chance
  // to turn up.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    // Drawing uses a pool up, so the one emptied under the last seed is dropped and a full one
    // built.
    w.allAvailableReactionDialogues.clear();
    w.allAvailableReactionDialogues.emplace_back(*dialog, *hub);
    // Line numbers start at 1, not 0.
    ASSERT_EQ(w.allAvailableReactionDialogues[0].availableLines, (std::vector<int>{1, 2, 3}));
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(w.GetAvailableScriptFromWifeRandomLines(*dialog));
    EXPECT_EQ(drawn[2], 3) << "the last line comes only when it is alone";
    orders.insert(drawn);
    // 999 stands for "no line" and is no line number, so a caller has to test for it before using
    // the result.
    EXPECT_EQ(w.GetAvailableScriptFromWifeRandomLines(*dialog), 999) << "an empty pool";
  }
  // Of the six orders of 1, 2 and 3, just the two ending in 3 may occur. Equality of the sets
  // demands that both were seen and that no other was.
  EXPECT_EQ(orders, (std::set<std::vector<int>>{{1, 2, 3}, {2, 1, 3}})) << "the first two in either order";

  log.Clear();
  // A complete dialogue with its own script, but never added to the pools. The result is 999 as
  // for a used-up pool; the logged error is what tells the two apart.
  auto unknown = Dialog("notAPool", 2);
  EXPECT_EQ(w.GetAvailableScriptFromWifeRandomLines(*unknown), 999);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetAvailableScriptFromWifeRandomLines(notAPool) ERROR: Dialog was not found!"));
}

// Six lines give the pool 1, 2, 3, 5, 6, so five draws succeed and the sixth returns 999. Three
// lines have no fourth to leave out and stay whole.
TEST_F(WifeLinePoolTest, HerRelaxedPoolNeverGivesItsFourthLine) {
  Story_Wife& w = Wife();
  struct Case {
    int lines;
    std::vector<int> pool;
  } cases[] = {{6, {1, 2, 3, 5, 6}}, {3, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    auto relaxed = Dialog("relaxedWifeRandom", c.lines);
    // Has to be in place before ResetWifeRandomLines, which builds her pool from the manager's
    // current dialogue.
    hub->dialogManager->relaxedWifeRandom = relaxed;
    w.ResetWifeRandomLines();
    ASSERT_FALSE(w.allAvailableReactionDialogues.empty());
    EXPECT_EQ(w.allAvailableReactionDialogues[0].selectedDialogName, "relaxedWifeRandom") << "hers comes first";
    EXPECT_EQ(w.allAvailableReactionDialogues[0].availableLines, c.pool);
    // The seed is not fixed here, so the order is left open. A multiset ignores the order but
    // would still show a line drawn twice or left out.
    std::multiset<int> drawn;
    for (std::size_t i = 0; i < c.pool.size(); ++i) drawn.insert(w.GetAvailableScriptFromWifeRandomLines(*relaxed));
    EXPECT_EQ(drawn, std::multiset<int>(c.pool.begin(), c.pool.end()));
    EXPECT_EQ(w.GetAvailableScriptFromWifeRandomLines(*relaxed), 999);
  }
}

// ---- dinner

class WifeDinnerTest : public WifeTest {
 protected:
  void SetUp() override {
    WifeTest::SetUp();
    Apartment_Manager& a = Apartment();
    // The tests below dereference these objects directly; a failure here skips them instead of
    // letting them run into a null.
    ASSERT_TRUE(a.objKitchenTable && a.objMugMira && a.objMugTomas && a.objBowlMira && a.objChairMira && a.objRadio &&
                a.switchLivingRoom);
    // One test replaces the whole list with a single item, so a copy is taken to put back
    // afterwards.
    savedItems_ = a.dinnerItemsList;
  }
  void TearDown() override {
    Apartment().dinnerItemsList = savedItems_;
    WifeTest::TearDown();
  }
  void OnTable(Obj_Properties_Class& item, bool onTable) {
    // Where an item lies is told by its parent container alone. Off the table it gets the oven
    // counter and not null, so the cases mean "on another surface" and not "nowhere".
    item.pickUpProperties.objParentContainer = onTable ? &Apartment().objKitchenTable->transform()
                                                       : &Apartment().ObjCounterOven->transform();
  }
  static bool Holds(const std::vector<Obj_Properties_Class*>& list, const Obj_Properties_Class* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  std::vector<engine::Ref<Obj_Properties_Class>> savedItems_;
};

// For plates, mugs and the spoon the two methods are opposites: an item is either missing or laid.
// The candle is in neither list, so the lists together need not cover all dinner items.
TEST_F(WifeDinnerTest, AnItemIsLaidOnlyOnTheTableAndPlatesAndMugsOnlyFull) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  Obj_Properties_Class& item = *a.objBowlMira;
  using Use = Obj_Properties_Class::usableTypeList;
  using Plate = Obj_Properties_Class::plateStates;
  using Mug = Obj_Properties_Class::mugStates;
  struct Case {
    const char* name;
    Use use;
    bool onTable;
    bool full;
    bool missing, laid;
  } cases[] = {
      {"full plate on the table", Use::Plate, true, true, false, true},
      {"empty plate on the table", Use::Plate, true, false, true, false},
      {"full plate on a counter", Use::Plate, false, true, true, false},
      {"full mug on the table", Use::Mug, true, true, false, true},
      {"empty mug on the table", Use::Mug, true, false, true, false},
      {"full mug on a counter", Use::Mug, false, true, true, false},
      {"spoon on the table", Use::None, true, false, false, true},
      {"spoon on a counter", Use::None, false, false, true, false},
      {"candle anywhere", Use::Candle, false, false, false, false},
  };
  // One bowl from the scene plays all the parts, so its real type is kept and restored at the end.
  const Use use = item.usableType;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With a single item in the list, both methods' answers depend on this item alone.
    a.dinnerItemsList = {a.objBowlMira};
    item.usableType = c.use;
    OnTable(item, c.onTable);
    // Both states are set in every case; the type decides which one matters. The spoon has both
    // empty and still counts as laid on the table.
    item.plateVariables.currentState = c.full ? Plate::Full : Plate::Empty;
    item.mugVariables.currentState = c.full ? Mug::Full : Mug::Empty;
    EXPECT_EQ(Holds(w.GetMissingItemsToPrepare(), &item), c.missing);
    EXPECT_EQ(Holds(w.GetAlreadySetDinnerItems(), &item), c.laid);
  }
  item.usableType = use;
}

TEST_F(WifeDinnerTest, HerSeatIsChosenOnceAndItsItemsAppendAtEveryCall) {
  Story_Wife& w = Wife();
  auto& dinner = w.dinnerObjectsManagement;
  // A seat with a plate, a glass and a spoon laid at its three places.
  auto seatWithItems = [](const std::string& name) {
    // Builds a seat whose three triggers point at places, each with its item as a child, because
    // the items are found through the place's first child.
    auto* seat = engine::GameObject::Create(name)->AddComponent<Obj_Properties_Class>();
    // Pointers to the seat's own fields, so the loop can write each of them at its end.
    for (auto* place : {&seat->sitProperties.plateTrigger, &seat->sitProperties.glassTrigger,
                        &seat->sitProperties.spoonTrigger}) {
      engine::GameObject* at = engine::GameObject::Create(name + "_place");
      engine::GameObject* item = engine::GameObject::Create(name + "_item");
      item->transform().SetParent(&at->transform());
      item->AddComponent<Obj_Properties_Class>();
      *place = &at->transform();
    }
    return seat;
  };
  Obj_Properties_Class* first = seatWithItems("FirstSeat");
  Obj_Properties_Class* second = seatWithItems("SecondSeat");
  auto laid = [](const engine::Ref<engine::Transform>& place) {
    return place->GetChild(0)->gameObject().GetComponent<Obj_Properties_Class>();
  };
  w.AssignWifeDinnerItems(first);
  // The second seat has items of its own, so a plate, glass or spoon taken from it would differ
  // from the first seat's and fail the checks below.
  w.AssignWifeDinnerItems(second);
  EXPECT_EQ(dinner.objDinnerSeat.get(), first) << "the first seat stays";
  EXPECT_EQ(dinner.objDinnerPlate.get(), laid(first->sitProperties.plateTrigger));
  EXPECT_EQ(dinner.objDinnerGlass.get(), laid(first->sitProperties.glassTrigger));
  EXPECT_EQ(dinner.objDinnerSpoon.get(), laid(first->sitProperties.spoonTrigger));
  // The order is plate, glass, spoon, then the same again, so index 0 is the plate and index 4 the
  // glass of the second round. Whoever calls twice without a reset gets each item double.
  ASSERT_EQ(dinner.currentDinnerItems.size(), 6u) << "two calls append the three items twice";
  EXPECT_EQ(dinner.currentDinnerItems[0].get(), dinner.objDinnerPlate.get());
  EXPECT_EQ(dinner.currentDinnerItems[4].get(), dinner.objDinnerGlass.get());
  EXPECT_FALSE(log.Contains(LogLevel::Error, "AssignDinnerItems"));
}

TEST_F(WifeDinnerTest, ASeatWithoutItsItemsIsToldAndNothingIsAppendedForThem) {
  Story_Wife& w = Wife();
  engine::GameObject* seatObject = engine::GameObject::Create("BareSeat");
  auto* seat = seatObject->AddComponent<Obj_Properties_Class>();
  engine::GameObject* place = engine::GameObject::Create("PlatePlace");
  engine::GameObject* plate = engine::GameObject::Create("APlate");
  plate->transform().SetParent(&place->transform());
  auto* plateItem = plate->AddComponent<Obj_Properties_Class>();
  // The plate's place is the only one set; the glass and spoon places stay empty. The plate must
  // still be taken, although the others cannot be found.
  seat->sitProperties.plateTrigger = &place->transform();
  w.AssignWifeDinnerItems(seat);
  EXPECT_EQ(w.dinnerObjectsManagement.objDinnerPlate.get(), plateItem);
  EXPECT_FALSE(w.dinnerObjectsManagement.objDinnerGlass);
  // Exactly one entry: for an item not found, no null is put in the list, so its length counts
  // real items.
  ASSERT_EQ(w.dinnerObjectsManagement.currentDinnerItems.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BareSeat has no glass"));

  // The first chosen seat stays until a reset, and its plate would still be in the list, so the
  // null seat is tried on a cleared script.
  ResetScene();
  log.Clear();
  w.AssignWifeDinnerItems(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AssignDinnerItems(): Missing currentSitObject"));
  EXPECT_TRUE(w.dinnerObjectsManagement.currentDinnerItems.empty());
}

TEST_F(WifeDinnerTest, SheDrinksFromWhatSheHoldsThenTheNearestSeenThenASurfaceOutsideTheKitchen) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  Obj_Properties_Class& hers = *a.objMugMira;
  Obj_Properties_Class& his = *a.objMugTomas;
  ASSERT_TRUE(WifeBody().bonePelvis);
  // Distances are measured from her pelvis, so the mugs are placed relative to it.
  const engine::Vector3 pelvis = WifeBody().bonePelvis->position();
  using P = Obj_Properties_Class::PickUpParent;
  // Seen: each mug in her room on a surface, at the given distance.
  auto put = [&](Obj_Properties_Class& mug, float distance, P parent) {
    // Container and parent are cleared so that neither mug is still held by where the scene or an
    // earlier step left it; position and parent type then decide.
    mug.pickUpProperties.objParentContainer = nullptr;
    mug.pickUpProperties.currentParentType = parent;
    mug.transform().SetParent(nullptr);
    mug.transform().SetPosition(pelvis + engine::Vector3(distance, 0, 0));
  };
  ResetScene();
  put(hers, 3.0f, P::DropSurface);
  put(his, 1.0f, P::DropSurface);
  // His mug is listed first and is nearer, 1 against 3, so choosing hers can come neither from the
  // order in the inventory nor from the distance.
  WifeBody().currentInventory = {a.objMugTomas, a.objMugMira};
  EXPECT_EQ(w.GetClosestValidGlassOfWater(), &hers) << "her own mug first of what she holds";

  // Whether the mugs are in view depends on the scene's geometry, so the check for seen mugs is
  // made only if both really are.
  const bool seesThem = WifeBody().LineOfSight(&hers) && WifeBody().LineOfSight(&his);
  WifeBody().currentInventory.clear();
  if (seesThem) {
    EXPECT_EQ(w.GetClosestValidGlassOfWater(), &his) << "the nearer of the two she sees";
  }

  // Unseen on surfaces: out of her sight while unconscious.
  WifeBody().isUnconscious->state = true;
  // Being unconscious takes sight away, which rules out the choice among seen mugs and leaves the
  // one among surfaces to be tested.
  ASSERT_FALSE(WifeBody().LineOfSight(&hers));
  Room(WifeBody(), Loc::Bedroom);
  EXPECT_EQ(w.GetClosestValidGlassOfWater(), &his) << "out of the kitchen she still picks the nearer";
  // Nothing but her room changes from the check before, so the null comes from being in the
  // kitchen and not from the mugs.
  Room(WifeBody(), Loc::Kitchen);
  EXPECT_EQ(w.GetClosestValidGlassOfWater(), nullptr) << "in the kitchen, none";
  Room(WifeBody(), Loc::Bedroom);
  // At 2 and -2 along the axis both are the same distance away, so an equal distance does not
  // displace the candidate found first.
  put(hers, 2.0f, P::DropSurface);
  put(his, -2.0f, P::DropSurface);
  EXPECT_EQ(w.GetClosestValidGlassOfWater(), &hers) << "of two as near, the first";
  put(his, 1.0f, P::DropSurface);
  // Set after put, which would overwrite it. His mug is now nearer, 1 against 2, but lies on the
  // floor, so hers is chosen.
  his.pickUpProperties.currentParentType = P::Floor;
  EXPECT_EQ(w.GetClosestValidGlassOfWater(), &hers) << "only mugs on a surface count";
}

TEST_F(WifeDinnerTest, TheGlassSheLetsGoIsThePlayersToTakeAgain) {
  Story_Wife& w = Wife();
  Obj_Properties_Class& mug = *Apartment().objMugMira;
  // Builds the state of a selected glass by hand: the flag, the pointer and the lock on the mug.
  // ResetSelectedGlassWater has to undo all three, and the lock is reached through the pointer, so
  // it must go before the pointer is cleared.
  w.hasSelectedGlassOfWater->state = true;
  w.selectedGlassWaterObj = &mug;
  mug.pickUpProperties.pickUpImpossibleForPlayer = true;
  w.ResetSelectedGlassWater();
  EXPECT_FALSE(w.hasSelectedGlassOfWater->state);
  EXPECT_FALSE(w.selectedGlassWaterObj);
  EXPECT_FALSE(mug.pickUpProperties.pickUpImpossibleForPlayer);
}

// What counts is whether exactly one of lamp and candles gives light. With music, one is right and
// returns the default ActorLineID, both are too much and neither too little. Without music,
// exactly one gives noMusic, while both or neither give noMusicNoLights.
TEST_F(WifeDinnerTest, TheMoodOfTheRoomByMusicLampAndCandles) {
  Story_Wife& w = Wife();
  Apartment_Manager& a = Apartment();
  // The candle cases take the last fake candle with back(), which must not be called on an empty
  // list.
  ASSERT_FALSE(a.allFakeCandles.empty());
  // A reference to the table's live list, so changes here are what GetChangedTheMoodReply sees;
  // the next line takes the copy to restore from.
  auto& onTable = a.objKitchenTable->dropSurfaceProperties.currentChildren;
  const auto savedChildren = onTable;
  const bool savedPlaying = a.objRadio->audioProperties.isPlaying;
  const bool savedLamp = a.switchLivingRoom->switchProperties.switchActive;
  struct Case {
    bool music, lamp, candles;
    ActorLineID reply;
  } cases[] = {
      {true, true, true, ActorLineID::wrongDinnerMood_tooMuchLight},
      {true, false, false, ActorLineID::wrongDinnerMood_noLights},
      {true, true, false, ActorLineID{}},
      {true, false, true, ActorLineID{}},
      {false, true, false, ActorLineID::wrongDinnerMood_noMusic},
      {false, false, true, ActorLineID::wrongDinnerMood_noMusic},
      {false, true, true, ActorLineID::wrongDinnerMood_noMusicNoLights},
      {false, false, false, ActorLineID::wrongDinnerMood_noMusicNoLights},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "music " << c.music << " lamp " << c.lamp << " candles " << c.candles);
    a.objRadio->audioProperties.isPlaying = c.music;
    a.switchLivingRoom->switchProperties.switchActive = c.lamp;
    // Starts from the saved children, then takes out all fake candles, so a candle from the scene
    // or from the case before cannot light a case meant to be without.
    onTable = savedChildren;
    for (const auto& candle : a.allFakeCandles)
      onTable.erase(std::remove_if(onTable.begin(), onTable.end(),
                                   [&](const auto& child) { return child.get() == &candle->transform(); }),
                    onTable.end());
    // One candle among the table's children is enough to count as candlelight.
    if (c.candles) onTable.push_back(&a.allFakeCandles.back()->transform());
    EXPECT_EQ(w.GetChangedTheMoodReply(), c.reply);
  }
  // These are objects of the scene and not of the script, so the test puts them back itself.
  onTable = savedChildren;
  a.objRadio->audioProperties.isPlaying = savedPlaying;
  a.switchLivingRoom->switchProperties.switchActive = savedLamp;
}

}  // namespace
}  // namespace storytest
