// Whether the player may act: the active state with its animation, then each
// further test on its own.
#include <functional>
#include <vector>

#include "PointerFixture.h"
#include "world/Hotspot.h"

namespace pointertest {
namespace {

using Anim = PlayerActionAnims;
using State = PlayerActions;

// Checks when the player's input is open by letting the navigation work out playerInputEnabled
// again and reading the result. The first tests vary the active state, its animation and the
// target of a walk. The breakers then start from an open gate and add one condition each, which
// must close it alone. The last test covers values right beside those limits that still pass. The
// breakers live in one shared list, and the parameterised test picks them by index.
struct StateCase {
  State state;
  Anim anim;
  bool passes;
};

class GateTest;
// A label for the failure text and the one change that should close the gate. It takes the fixture
// by reference, which is why GateTest is declared ahead of it.
struct Breaker {
  const char* what;
  std::function<void(GateTest&)> apply;
};

class GateTest : public PointerTest {
 protected:
  // A static member, so the functions in the list may reach the fixture's protected fields and the
  // parameterised test can pick from it.
  static const std::vector<Breaker>& Breakers();
  // Works the gate out anew on each call, so a test can change one thing and ask again without
  // running a frame.
  bool Gate() {
    nav->SetPlayerInputEnabledState();
    return nav->playerInputEnabled;
  }
  // Writes only the active state and animation. Whatever else a test has set stays as it is.
  void In(State state, Anim anim = Anim::None) {
    player.executor->activeActionInteraction.activePlayerAction = state;
    player.executor->activeActionInteraction.activeActionAnim = anim;
  }
};

// Some states pass only with certain animations, others pass except with certain ones. StandingUp
// with None is closed but open with GetUpHandcuffed; GenericAction with None is open but closed
// with DrinkWater. The rows beside a limit, such as 2395 and 2396, pin where a range ends.
TEST_F(GateTest, TheActiveStateAndItsAnimationDecide) {
  const StateCase cases[] = {
      {State::Idle, Anim::None, true},
      {State::WaitForActor, Anim::None, true},
      {State::Paused, Anim::None, true},
      {State::SittingDown, Anim::None, true},
      {State::UsingBoltLock, Anim::None, true},
      {State::StandingUp, Anim::GetUpHandcuffed, true},
      {State::StandingUp, Anim::GetUpHandcuffed_Slow, true},
      {State::StandingUp, Anim::None, false},
      {State::KnifeAttack, Anim::KnifeAttack_Self_01, true},
      {State::KnifeAttack, Anim::KnifeAttack_Self_04, true},
      {State::KnifeAttack, static_cast<Anim>(static_cast<int>(Anim::KnifeAttack_Self_04) + 1), false},
      {State::KnifeAttack, Anim::None, false},
      {State::StartObservePickUpObject, Anim::None, true},
      {State::StartObservePickUpObject, Anim::ObserveStandingPresent, false},
      {State::StartObservePickUpObject, Anim::ObserveCouchLeftPresent, false},
      {State::StartObservePickUpObject, Anim::ObserveCouchRightPresent, false},
      {State::StartObservePickUpObject, Anim::ObserveChairPresent, false},
      {State::StartObservePickUpObject, Anim::ObserveSittingTablePresent, false},
      {State::StartObservePickUpObject, Anim::ObserveSittingTablePresent_Grab, false},
      {State::GenericAction, Anim::None, true},
      {State::GenericAction, Anim::DrinkWater, false},
      {State::GenericAction, Anim::DrinkWater_Sit_CouchLeft_PickDropSideTable, false},
      {State::GenericAction, Anim::FillMug_Drink_DropOnSurface, false},
      {State::GenericAction, Anim::OpenPresentSet, false},
      {State::GenericAction, Anim::OpenPresent_Standing, false},
      {State::GenericAction, Anim::OpenPresent_SitTable, false},
      {State::GenericAction, Anim::OpenPresent_SitTable_Grab, false},
      {State::GenericAction, Anim::OpenPresent_Sit, true},
      {State::GenericAction, Anim::UseKnifeSwitch_Electrocuted, false},
      {State::GenericAction, Anim::Reaction_EndPhoneCall_Standing, false},
      {State::GenericAction, static_cast<Anim>(2395), false},  // the end of a call at the table
      {State::GenericAction, static_cast<Anim>(2396), true},
      {State::InDialog, Anim::None, false},
      {State::SayingLine, Anim::None, false},
      {State::ClosingContainer, Anim::None, false},
  };
  for (const StateCase& c : cases) {
    In(c.state, c.anim);
    EXPECT_EQ(Gate(), c.passes) << PlayerActionsName(c.state) << " " << static_cast<int>(c.anim);
  }
}

// The gate compares the walk's target with the actor holding the actions back. Null against null
// closes it, wife against null opens it, wife against wife closes it, and cop against wife opens
// it again.
TEST_F(GateTest, AWalkToTheActorHoldingHisActionsBackIsNoInput) {
  In(State::GoingTo);
  EXPECT_FALSE(Gate()) << "no target and no such actor count as the same";
  player.executor->activeAction->selectedObject = wife.transform();
  EXPECT_TRUE(Gate());
  player.executor->currentBlockActionsActor = wife.transform();
  EXPECT_FALSE(Gate());
  player.executor->activeAction->selectedObject = cop.transform();
  EXPECT_TRUE(Gate());
}

const std::vector<Breaker>& GateTest::Breakers() {
  // Built on the first call and then shared. The functions capture nothing and work only on the
  // fixture they are given, so using them again in another test is no problem.
  static const std::vector<Breaker> breakers = {
      {"the end of a call at the queue's head",
       [](GateTest& t) {
         auto reaction = std::make_shared<PlayerAction>(ActionID::ReactionAction, PlayerActionParameter::None,
                                                        nullptr);
         reaction->selectedActionAnim = Anim::Reaction_EndPhoneCallSet;
         // Goes to the back of the queue, which is also its head as long as the queue is empty.
         t.player.executor->globalActions.push_back(reaction);
       }},
      {"on the floor outside the bedroom",
       [](GateTest& t) { t.player.properties->currentPlayerState = PlayerStates::OnTheFloor; }},
      {"a blocker", [](GateTest& t) { t.player.executor->currentBlockActionsBlocker = t.wife.transform(); }},
      {"a locked actor", [](GateTest& t) { t.player.executor->currentLockedActor = t.cop.transform(); }},
      {"a pending attack", [](GateTest& t) { t.player.properties->currentAttackedResult = DamageType::IsShot; }},
      {"the father killed", [](GateTest& t) { t.storyFather->KilledByTomasStory->isStarted = true; }},
      {"a cutscene", [](GateTest& t) { t.timeline->inCutscene = true; }},
      {"a story task",
       [](GateTest& t) {
         t.player.content->currentTask = std::make_shared<ActorTask>();
       }},
      {"unconscious", [](GateTest& t) { t.player.properties->isUnconscious->state = true; }},
      {"restarting",
       [](GateTest& t) {
         t.storyPlayer->isRestarting = std::make_shared<ActorProperty>("isRestarting");
         t.storyPlayer->isRestarting->state = true;
       }},
      {"ready to dance",
       [](GateTest& t) {
         t.storyWife->readyToStartDancing = std::make_shared<ActorProperty>("readyToStartDancing");
         t.storyWife->readyToStartDancing->state = true;
       }},
      {"a fade barely begun", [](GateTest& t) { t.fade->ForceFadeAlpha(0.001f); }},
      {"the debug page", [](GateTest& t) { t.debug->showDebugUI = true; }},
      {"the dialogue debug page", [](GateTest& t) { t.debug->showDialogDebugUI = true; }},
      {"the marker debug page", [](GateTest& t) { t.debug->showLogMarkerDebugUI = true; }},
      {"the press gate", [](GateTest& t) { t.hub->readyToPressKeyToContinue = true; }},
      {"hurt past 3", [](GateTest& t) { t.player.properties->damage = 3.01f; }},
  };
  return breakers;
}

class GateBreakTest : public GateTest, public ::testing::WithParamInterface<int> {};

TEST_P(GateBreakTest, EveryOtherTestClosesTheGateOnItsOwn) {
  // The parameter is an index into the list. Each one runs with a fresh fixture, so no breaker
  // sees the effect of another.
  const Breaker& b = Breakers()[static_cast<std::size_t>(GetParam())];
  // If the gate were closed already, the check after the breaker would pass without proving
  // anything.
  ASSERT_TRUE(Gate()) << "before " << b.what;
  b.apply(*this);
  EXPECT_FALSE(Gate()) << b.what;
}

// The end of the range is excluded: 0 to 16 for the seventeen breakers. Adding one means raising
// the end, or it never runs; an end that is too high would index past the list.
INSTANTIATE_TEST_SUITE_P(Tests, GateBreakTest,
                         ::testing::Range(0, 17));

// The changes build on each other. Damage stays at exactly 3, which passes where 3.01 closes the
// gate, while the later steps are tried.
TEST_F(GateTest, TheBoundariesThatStillPass) {
  player.properties->damage = 3.0f;
  EXPECT_TRUE(Gate());
  fade->ForceFadeAlpha(0.001f);
  // The alpha goes up and back to 0, so a fade that has been used must leave nothing behind that
  // closes the gate.
  fade->ForceFadeAlpha(0.0f);
  EXPECT_TRUE(Gate()) << "only exactly transparent";
  player.properties->currentPlayerState = PlayerStates::OnTheFloor;
  player.properties->isHandcuffed->state = true;
  EXPECT_TRUE(Gate()) << "handcuffed on the floor";
  // Takes the handcuffs off again, so that the bedroom alone has to excuse lying on the floor.
  player.properties->isHandcuffed->state = false;
  player.properties->currentHotspot = Room(Manager::currentLocation::Bedroom);
  EXPECT_TRUE(Gate()) << "on the bedroom's floor";
}

}  // namespace
}  // namespace pointertest
