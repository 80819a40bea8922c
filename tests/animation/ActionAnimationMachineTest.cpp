// The action-animation machine: the transitions of every state on idle and
// action entries, the executor's poll, what a state entry counts, and the
// forced returns to an idle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/Ragdoll.h"
#include "AnimControlFixture.h"
#include "actions/ActionDispatch.h"
#include "animation/AnimationStatePaths.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"

namespace animtest {
namespace {

using A = PlayerActionAnims;
using S = PlayerActions;
using State = ActionAnimationState;
using Idle = ReturnToIdleStates;
using engine::LogLevel;

// A full path made of layer, sub-machine and state. It serves as the sample of an entry that is
// not an idle; log lines show it without the layer, as UseDoor.DoorOpenIn.
constexpr const char* kDoorOpen = "Base Layer.UseDoor.DoorOpenIn";

// Most tests here set actionAnimState by hand and then feed a single state entry, so each
// transition is seen alone. The normal round is AtIdle to StartAction on an action entry,
// StartAction to EndAction on an idle entry, and EndAction back to AtIdle only when the executor
// polls IsEndActionAnimIdleState().
class MachineTest : public AnimControlTest {
 protected:
  // Reports an entry to the control without moving the animator. The layer is passed apart from
  // the path, so a TorsoLayer path needs 1 and an UpperTorsoLayer path 3.
  void Enter(std::string_view path, int layer = 0) { wife.control->GetOnStateEnter(Entered(path), layer); }
};

// Each of the five states meets both kinds of entry. AtIdle has a third row, for an action clip
// that starts while no action is active: it moves on all the same, but with a warning.
TEST_F(MachineTest, EveryStateOnAnIdleAndAnActionEntry) {
  enum class Level { Info, Warning, Error };
  // toIdle picks the state that is entered, and text is the middle part of the expected log line,
  // including the leading space of the EndAction rows.
  const struct {
    State from;
    bool toIdle;
    S action;
    State to;
    const char* text;
    Level level;
  } cases[] = {
      {State::StartAction, false, S::UsingDoor, State::StartAction, "StartAction -> Waiting", Level::Info},
      {State::StartAction, true, S::UsingDoor, State::EndAction, "StartAction -> EndAction", Level::Info},
      {State::EndAction, false, S::UsingDoor, State::EndAction,
       " EndAction -> ERROR: IsEndActionAnimIdleState() was never triggered.", Level::Error},
      {State::EndAction, true, S::UsingDoor, State::EndAction,
       " EndAction -> ERROR: IsEndActionAnimIdleState() was never triggered.", Level::Error},
      {State::AtIdle, false, S::UsingDoor, State::StartAction, "AtIdle -> StartAction", Level::Info},
      {State::AtIdle, false, S::Idle, State::StartAction, "AtIdle -> StartAction (No activePlayerAction was STARTED!)",
       Level::Warning},
      {State::AtIdle, true, S::UsingDoor, State::AtIdle, "AtIdle -> Waiting", Level::Info},
      {State::Interrupted, false, S::UsingDoor, State::StartAction, "Interrupted -> StartAction", Level::Info},
      {State::Interrupted, true, S::UsingDoor, State::AtIdle, "Interrupted -> AtIdle", Level::Info},
      {State::ForcedToIdle, false, S::UsingDoor, State::ForcedToIdle, "ForcedToIdle -> Waiting", Level::Info},
      {State::ForcedToIdle, true, S::UsingDoor, State::AtIdle, "ForcedToIdle -> AtIdle", Level::Info},
  };
  // One frame puts the animator into its idle, which the log line names first as the current
  // state.
  Frames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Doing(wife, c.action, c.action == S::Idle ? A::None : A::DoorOpenIn);
    wife.control->actionAnimState = c.from;
    // SetActionAnimState() is called directly below, so the number stays 4 and appears as "AnimID:
    // 4". Going through GetOnStateEnter() would count the base-layer entry as well.
    wife.control->onStateEnterUniqueAnimID = 4;
    // Created after the setup calls, so that it holds only what the transition itself logs.
    engine::LogCapture log;
    wife.control->SetActionAnimState(Entered(c.toIdle ? "Base Layer.Idle" : kDoorOpen), 0);
    EXPECT_EQ(wife.control->actionAnimState, c.to);
    // The first row gives "SetActionAnimState(ACTOR_WIFE) [[Idle -> ToAction ->
    // UseDoor.DoorOpenIn]] : StartAction -> Waiting (Action: UsingDoor, ActionAnim: DoorOpenIn,
    // AnimID: 4)".
    const std::string line = std::string("SetActionAnimState(ACTOR_WIFE) [[Idle -> ") +
                             (c.toIdle ? "ToIdle -> Idle" : "ToAction -> UseDoor.DoorOpenIn") + "]] : " + c.text +
                             " (Action: " + PlayerActionsName(c.action) +
                             ", ActionAnim: " + (c.action == S::Idle ? "None" : "DoorOpenIn") + ",  AnimID: 4)";
    const LogLevel level = c.level == Level::Error     ? LogLevel::Error
                           : c.level == Level::Warning ? LogLevel::Warning
                                                       : LogLevel::Info;
    EXPECT_EQ(log.Messages(level), std::vector<std::string>{line});
    // Together with the check above this proves that nothing was logged at another level.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(wife.control->actionAnimTargetLayer, AnimLayer::BaseLayer);
  }
}

// Here the real animator plays the clip, so the entries come from the state machine and not from
// Enter().
TEST_F(MachineTest, AnActionPlaysOutAndThePollConsumesItsEndOnce) {
  // The door clip's event would end the use itself; here the poll must see the end.
  auto& row = ActionDispatch::Rows().AnimEventOf(S::UsingDoor);
  // row is a reference into the shared dispatch table, so clearing it affects the whole test
  // process until the saved value is put back.
  const ActionDispatch::AnimEvent saved = row;
  row = nullptr;
  // The destructor restores the row on every way out, also when the ASSERT below leaves the test
  // early.
  struct Restore {
    ActionDispatch::AnimEvent& row;
    ActionDispatch::AnimEvent saved;
    ~Restore() { row = saved; }
  } restore{row, saved};
  Frames(2);
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.control->SetAnimatorTrigger(AnimLayer::BaseLayer, Idle::None);
  Frames(1);
  EXPECT_EQ(wife.control->actionAnimState, State::StartAction);
  EXPECT_FALSE(wife.control->IsEndActionAnimIdleState());
  int frames = 0;
  // The loop watches the state and does not poll, as a poll would consume the end it is waiting
  // for. The limit of 200 frames turns an action that never ends into a failure instead of a hang.
  while (wife.control->actionAnimState == State::StartAction && frames < 200) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(wife.control->actionAnimState, State::EndAction) << "after " << frames << " frames";
  // The end is noted when the idle is entered. The blend into it may still be running then, with
  // the idle as the next state and not yet the current one.
  EXPECT_TRUE(wife.animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle") ||
              wife.animator->GetNextAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  engine::LogCapture log;
  // The first poll returns true and moves the machine to AtIdle, so the second returns false. An
  // action is therefore reported as finished once.
  EXPECT_TRUE(wife.control->IsEndActionAnimIdleState());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "IsEndActionAnimIdleState(ACTOR_WIFE ) ACTION END: UsingDoor -> AtIdle!"));
  EXPECT_EQ(wife.control->actionAnimState, State::AtIdle);
  EXPECT_FALSE(wife.control->IsEndActionAnimIdleState());
}

// An end that nobody polled is not lost when another idle is entered: the machine logs an error,
// stays in EndAction, and the next poll still gets its true.
TEST_F(MachineTest, TwoIdleEntriesWithoutAPollKeepTheEndWithAnError) {
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.control->actionAnimState = State::StartAction;
  // This entry makes the ordinary step from StartAction to EndAction. It comes before the log
  // capture, since only the second entry is of interest.
  Enter("Base Layer.Idle");
  engine::LogCapture log;
  Enter("Base Layer.SitDown.Sit_Chair_Idle");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "EndAction -> ERROR: IsEndActionAnimIdleState() was never triggered."));
  EXPECT_EQ(wife.control->actionAnimState, State::EndAction);
  EXPECT_TRUE(wife.control->IsEndActionAnimIdleState());
  EXPECT_EQ(wife.control->actionAnimState, State::AtIdle);
}

// For a ragdoll the poll answers true without touching the state, whatever that state is.
// Otherwise an action could wait for an idle entry that the animator does not deliver.
TEST_F(MachineTest, ARagdollIsAlwaysDoneAndKeepsItsState) {
  for (const bool activeRagdoll : {true, false}) {
    if (!wife.body->ragdoll) wife.body->ragdoll = wife.body->gameObject().AddComponent<Ragdoll>();
    // The two flags are set opposite to each other, so each pass shows that one of them alone is
    // enough.
    wife.body->ragdoll->isActive = activeRagdoll;
    wife.body->isRagdoll = !activeRagdoll;
    for (const State s : {State::StartAction, State::AtIdle, State::ForcedToIdle}) {
      wife.control->actionAnimState = s;
      EXPECT_TRUE(wife.control->IsEndActionAnimIdleState());
      EXPECT_EQ(wife.control->actionAnimState, s);
    }
  }
  wife.body->ragdoll->isActive = false;
  wife.body->isRagdoll = false;
  // With both flags off, none of these four states counts as an end; that leaves EndAction, which
  // the tests above cover.
  for (const State s : {State::StartAction, State::AtIdle, State::Interrupted, State::ForcedToIdle}) {
    wife.control->actionAnimState = s;
    EXPECT_FALSE(wife.control->IsEndActionAnimIdleState());
    EXPECT_EQ(wife.control->actionAnimState, s);
  }
}

// A base-layer entry does three things: it raises the entry number, copies the state's speed to
// MotionSpeed, and hands its number and hash to the target match if a request is active.
TEST_F(MachineTest, ABaseEntryIsCountedSetsItsSpeedAndFeedsTheTargetMatch) {
  wife.control->onStateEnterUniqueAnimID = 0;
  engine::AnimatorStateInfo entered = Entered(kDoorOpen);
  // Set to a value other than 1, so that the copy into MotionSpeed can be told from a default.
  entered.speed = 1.5f;
  wife.control->GetOnStateEnter(entered, 0);
  EXPECT_EQ(wife.control->onStateEnterUniqueAnimID, 1);
  EXPECT_EQ(wife.control->onStateEnterNewStateHash, Hash(kDoorOpen));
  EXPECT_FLOAT_EQ(wife.animator->GetFloat("MotionSpeed"), 1.5f);
  EXPECT_EQ(wife.match->matchTargetRequest.targetAnimStateHash, 0) << "no request";

  wife.match->matchTargetRequest.activeMatchTargetRequest = true;
  wife.control->GetOnStateEnter(Entered("Base Layer.Idle"), 0);
  // The idle is the second base entry after the counter was set to 0, hence 2. The request keeps
  // the number along with the hash, so two entries of the same state can be told apart.
  EXPECT_EQ(wife.match->matchTargetRequest.targetStateUniqueID, 2);
  EXPECT_EQ(wife.match->matchTargetRequest.targetAnimStateHash, catalogue->idleState);

  // Other layers count nothing and leave the speed, but run the machine.
  wife.control->actionAnimState = State::AtIdle;
  Doing(wife, S::GenericAction, A::Reaction_ThatMakesNoSense_01);
  // A torso entry on layer 1. The number stays at 2, yet the machine goes from AtIdle to
  // StartAction and records the torso as the layer of the action.
  wife.control->GetOnStateEnter(Entered("TorsoLayer.Reaction_ThatMakesNoSense_01"), 1);
  EXPECT_EQ(wife.control->onStateEnterUniqueAnimID, 2);
  EXPECT_EQ(wife.control->actionAnimState, State::StartAction);
  EXPECT_EQ(wife.control->actionAnimTargetLayer, AnimLayer::TorsoLayer);
}

// Entering the torso idle normally leaves a running action alone. It ends one only if the action
// is GenericAction and its animation lies from 2321 to 2369, both included.
TEST_F(MachineTest, TheTorsoIdleEndsOnlyARefusal) {
  // The rows sit on both edges of the range: 2321 and 2369 end the action, 2320 and 2370 do not.
  // The last row has a number inside the range but another action, so the number alone is not
  // enough.
  const struct {
    S action;
    int anim;
    State to;
  } cases[] = {
      {S::GenericAction, 2321, State::EndAction}, {S::GenericAction, 2369, State::EndAction},
      {S::GenericAction, 2320, State::StartAction}, {S::GenericAction, 2370, State::StartAction},
      {S::UsingDoor, 2330, State::StartAction},
  };
  Frames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anim);
    Doing(wife, c.action, static_cast<A>(c.anim));
    wife.control->actionAnimState = State::StartAction;
    engine::LogCapture log;
    Enter("TorsoLayer.Idle", 1);
    EXPECT_EQ(wife.control->actionAnimState, c.to);
    // The torso state is named without its layer.
    const bool ends = c.to == State::EndAction;
    // The log follows the decision and not the state's name: the same idle is reported as ToIdle
    // when it ends the action and as ToAction when it does not.
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("[[Idle -> ") + (ends ? "ToIdle" : "ToAction") +
                                                 " -> Idle]] : StartAction -> " + (ends ? "EndAction" : "Waiting")));
  }
}

// Layer 3 stays outside the machine: its entries change neither the action state nor the entry
// number. An idle entry there clears the intro only when that intro is the shoulder grab.
TEST_F(MachineTest, AnUpperTorsoEntryOnlyEndsTheShoulderGrab) {
  for (const auto intro : {PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab,
                           PlayerTorsoIntroActionAnims::Intro_KnifeAttack_Player}) {
    SCOPED_TRACE(static_cast<int>(intro));
    wife.control->activeTorsoUniqueAnim = intro;
    wife.animator->SetInteger("PlayerIntroActionAnims", static_cast<int>(intro));
    // The triggers start with stop cleared and start set. After a grab both must be reversed, and
    // after the other intro both must be as they were, so either outcome shows.
    wife.animator->ResetTrigger("stopActionIntro");
    wife.animator->SetTrigger("doActionIntro");
    wife.control->actionAnimState = State::AtIdle;
    wife.control->onStateEnterUniqueAnimID = 3;
    Doing(wife, S::UsingDoor, A::DoorOpenIn);
    Enter("UpperTorsoLayer.Idle", 3);
    const bool grab = intro == PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab;
    EXPECT_EQ(wife.control->activeTorsoUniqueAnim, grab ? PlayerTorsoIntroActionAnims::None : intro);
    EXPECT_EQ(wife.animator->GetBool("stopActionIntro"), grab);
    EXPECT_EQ(wife.animator->GetBool("doActionIntro"), !grab);
    EXPECT_EQ(wife.animator->GetInteger("PlayerIntroActionAnims"), grab ? 0 : static_cast<int>(intro));
    EXPECT_EQ(wife.control->actionAnimState, State::AtIdle);
    EXPECT_EQ(wife.control->onStateEnterUniqueAnimID, 3);
  }
}

// Checks the controller's wiring and not the control's code: the integer selects the intro and the
// trigger starts it.
TEST_F(MachineTest, EachIntroValueEntersItsUpperTorsoState) {
  using I = PlayerTorsoIntroActionAnims;
  const struct {
    I intro;
    const char* state;
  } intros[] = {
      {I::Intro_KnifeAttack_Player, "UpperTorsoLayer.Intro_KnifeAttack_Player"},
      {I::Intro_KnifeAttack_Cop, "UpperTorsoLayer.Intro_KnifeAttack_Cop"},
      {I::Intro_KnifeAttackWife_Player, "UpperTorsoLayer.Intro_KnifeAttackWife_Player"},
      {I::Intro_SuicideNervous, "UpperTorsoLayer.Intro_SuicideNervous"},
      {I::Intro_BeatUpStanding_Player, "UpperTorsoLayer.Intro_BeatUpStanding_Player"},
      {I::Intro_BeatUpStanding_Cop, "UpperTorsoLayer.Intro_BeatUpStanding_Cop"},
      {I::Intro_TalkShoulderGrab, "UpperTorsoLayer.Intro_TalkShoulderGrab"},
  };
  // The enumeration calls this layer Torso_NoHead_Layer while the state paths call it
  // UpperTorsoLayer; the two mean the same index.
  const int layer = static_cast<int>(AnimLayer::Torso_NoHead_Layer);
  for (const auto& i : intros) {
    SCOPED_TRACE(i.state);
    // Each pass starts from the layer's idle. The update by zero seconds applies Play() before the
    // integer and the trigger are set, so the previous intro has no influence.
    wife.animator->Play("UpperTorsoLayer.Idle", layer);
    wife.animator->Update(0.0f);
    wife.animator->SetInteger("PlayerIntroActionAnims", static_cast<int>(i.intro));
    wife.animator->SetTrigger("doActionIntro");
    // One step is enough to begin the transition but the blend is still running, so the intro is
    // read as the next state and not the current one.
    wife.animator->Update(kStep);
    EXPECT_EQ(wife.animator->GetNextAnimatorStateInfo(layer).fullPathHash, Hash(i.state));
  }
}

// With no intro active the call must not set the stop trigger, which would stay set and cut off a
// later intro. The error is left out for a handcuffed actor.
TEST_F(MachineTest, EndingAnIntroThatIsNotRunningIsReportedUnlessHandcuffed) {
  for (const bool handcuffed : {false, true}) {
    wife.body->isHandcuffed->state = handcuffed;
    engine::LogCapture log;
    wife.control->EndTorsoUniqueAnimation();
    EXPECT_EQ(log.Errors(), handcuffed ? std::vector<std::string>{}
                                       : std::vector<std::string>{
                                             "EndTorsoUniqueAnimation(ACTOR_WIFE): But no Torso animation is active!"});
    EXPECT_FALSE(wife.animator->GetBool("stopActionIntro"));
  }
}

// An entry is ignored only if three things hold at once: the actor is InDialog, the conversation
// has a running dialog, and that dialog is not playing an animation. The first row has all three,
// and each later row changes one of them, after which the entry counts.
TEST_F(MachineTest, InAConversationOnlyItsAnimationsCount) {
  engine::GameObject* owner = engine::GameObject::Create("Runtime");
  auto* dialog = owner->AddComponent<Dialog_Interactions>();
  wife.actions->currentConversation = std::make_shared<ActorConversation>(wife.transform(), nullptr, nullptr, dialog);
  const struct {
    const char* name;
    S action;
    Dialog_Interactions::DialogStates dialogState;
    bool runtime;
    bool counted;
  } cases[] = {
      {"talking", S::InDialog, Dialog_Interactions::DialogStates::Idle, true, false},
      {"playing an animation", S::InDialog, Dialog_Interactions::DialogStates::PlayingAnimation, true, true},
      {"no runtime", S::InDialog, Dialog_Interactions::DialogStates::Idle, false, true},
      {"acting outside it", S::UsingDoor, Dialog_Interactions::DialogStates::Idle, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doing(wife, c.action, A::DoorOpenIn);
    dialog->currentState = c.dialogState;
    wife.actions->currentConversation->currentDialogInteractions = c.runtime ? dialog : nullptr;
    wife.control->actionAnimState = State::AtIdle;
    // From AtIdle an action entry leads to StartAction if it is counted, so an unchanged AtIdle
    // means it was ignored.
    Enter(kDoorOpen);
    EXPECT_EQ(wife.control->actionAnimState, c.counted ? State::StartAction : State::AtIdle);
  }
  // An actor whose content does not run this level follows nothing.
  wife.actions->currentConversation.reset();
  // The conversation is dropped first, so only the inactive content can be the reason that the
  // machine stands still.
  wife.content->isActive = false;
  wife.control->actionAnimState = State::AtIdle;
  // The loop above has already counted its entries, so the number is compared with its value at
  // this point. It still goes up by one although the machine ignores the entry.
  const int entries = wife.control->onStateEnterUniqueAnimID;
  Enter(kDoorOpen);
  EXPECT_EQ(wife.control->actionAnimState, State::AtIdle);
  EXPECT_EQ(wife.control->onStateEnterUniqueAnimID, entries + 1);
}

// Ties three sources together: the enumeration, the table of state paths and the catalogue of
// hashes. A member added to just one of them fails here.
TEST_F(MachineTest, EveryReturnValueNamesItsIdlesHash) {
  int values = 0;
// Expanded once for each member of the enumeration. None must give 0 and an error. Any other
// member must give the hash of its path without an error, and that hash must be a known idle or
// one of the two walking states.
#define CHECK_RETURN_VALUE(member, value)                                                                        \
  {                                                                                                              \
    SCOPED_TRACE(#member);                                                                                       \
    ++values;                                                                                                    \
    engine::LogCapture log;                                                                                      \
    const int32_t hash = wife.control->GetIdleHashFromReturnToIdleState(Idle::member);                           \
    const std::string_view path = AnimationStatePaths::ReturnToIdlePath(value);                                  \
    if (Idle::member == Idle::None) {                                                                            \
      EXPECT_EQ(hash, 0);                                                                                        \
      EXPECT_EQ(log.Errors(),                                                                                    \
                std::vector<std::string>{"GetReturnToIdleStateFromHash(0) ERROR: animStateHas was not found!"}); \
    } else {                                                                                                     \
      EXPECT_EQ(hash, Hash(path));                                                                               \
      EXPECT_TRUE(catalogue->allIdleStates.Contains(hash) || hash == catalogue->walkRunState ||                  \
                  hash == catalogue->walkRun_LockActor_State);                                                   \
      EXPECT_FALSE(log.HasErrors());                                                                             \
    }                                                                                                            \
  }
  // The list macro calls the check with each member and its number. The count of 39 below makes
  // sure that a member added or removed is noticed.
  RETURN_TO_IDLE_STATES(CHECK_RETURN_VALUE)
#undef CHECK_RETURN_VALUE
  EXPECT_EQ(values, 39);
  // The table of returns names each member as the enumeration does.
  for (const auto& row : AnimationStatePaths::ReturnToIdles())
    EXPECT_EQ(ReturnToIdleStatesName(static_cast<Idle>(row.value)), row.member);
  // The cast makes a number that has no idle of its own. It is answered like None, with 0 and the
  // same error, so a caller must be ready for a hash of 0.
  engine::LogCapture log;
  EXPECT_EQ(wife.control->GetIdleHashFromReturnToIdleState(static_cast<Idle>(16)), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetReturnToIdleStateFromHash(0) ERROR: animStateHas was not found!"));
}

// Goes through four cases: resting in the wanted idle, blending into it, being somewhere else, and
// asking for no particular idle. Only the last two fire the return of the base layer.
TEST_F(MachineTest, ForcingToTheIdleTheLayerIsInOrHeadingToFiresOnlyATorsoReturn) {
  Frames(2);
  ASSERT_TRUE(wife.animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  // Triggers stay set until a transition uses them. No frame runs between most cases here, so each
  // one has to clear what the last one left.
  const auto clear = [&] {
    for (const char* t : {"doAction", "doReturnToIdle", "doActionTorso", "doReturnToIdleTorso"})
      wife.animator->ResetTrigger(t);
  };
  // Resting in the standing idle.
  for (const AnimLayer lastEntry : {AnimLayer::BaseLayer, AnimLayer::TorsoLayer}) {
    SCOPED_TRACE(AnimLayerName(lastEntry));
    clear();
    // Stands in for the layer of the last counted entry. If that was the torso, the base layer may
    // already rest in its idle while the torso still plays, so the torso needs its own return.
    wife.control->actionAnimTargetLayer = lastEntry;
    Doing(wife, S::GenericAction, static_cast<A>(2330));
    engine::LogCapture log;
    wife.control->SetAnimatorToForcedTargetIdleState(Idle::Main_Idle);
    EXPECT_FALSE(wife.animator->GetBool("doReturnToIdle"));
    EXPECT_EQ(wife.animator->GetBool("doReturnToIdleTorso"), lastEntry == AnimLayer::TorsoLayer);
    EXPECT_EQ(log.Contains(LogLevel::Info, "): -> ForcedToIdle. SKIPPING SINCE ITS THE SAME STATE! Current State:  Idle"),
              lastEntry == AnimLayer::BaseLayer);
  }
  // Heading into it: the same.
  wife.control->actionAnimTargetLayer = AnimLayer::BaseLayer;
  Rest(wife, kDoorOpen);
  // The half second of blending is much longer than one step, so after the update the door is
  // still current and the chair idle is next.
  wife.animator->CrossFadeInFixedTime(catalogue->sitChairIdleState, 0.5f, 0);
  wife.animator->Update(kStep);
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  clear();
  wife.control->SetAnimatorToForcedTargetIdleState(Idle::SitChair_Idle);
  EXPECT_FALSE(wife.animator->GetBool("doReturnToIdle"));
  // No trigger is needed as the idle is already on its way. ForcedToIdle waits for that entry,
  // which then leads to AtIdle, as the table of transitions shows.
  EXPECT_EQ(wife.control->actionAnimState, State::ForcedToIdle);

  // Anywhere else: the base layer returns with the value, the action replaced.
  clear();
  Rest(wife, kDoorOpen);
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  engine::LogCapture log;
  wife.control->SetAnimatorToForcedTargetIdleState(Idle::SitChair_Idle);
  EXPECT_TRUE(wife.animator->GetBool("doReturnToIdle"));
  EXPECT_EQ(wife.animator->GetInteger("ReturnToIdleStates"), static_cast<int>(Idle::SitChair_Idle));
  // Here the running action is broken off. From Interrupted an idle entry leads to AtIdle and an
  // action entry to StartAction.
  EXPECT_EQ(wife.control->actionAnimState, State::Interrupted);
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "SetAnimStateForced(ACTOR_WIFE): -> ForcedToIdle. Current State:  UseDoor.DoorOpenIn, "
                           "next State: 0, inTransition: False"));
  // No idle asked for: the one that fits the actor.
  clear();
  wife.body->currentPlayerState = PlayerStates::OnKnees;
  Doing(wife, S::GettingOnKnees);
  // None means that the idle is chosen from the actor's own state: OnKnees gives OnTheKnees_Idle.
  wife.control->SetAnimatorToForcedTargetIdleState(Idle::None);
  EXPECT_EQ(wife.animator->GetInteger("ReturnToIdleStates"), static_cast<int>(Idle::OnTheKnees_Idle));
  EXPECT_EQ(wife.control->actionAnimState, State::Interrupted);
  // A frame lets the animator act on the trigger and the number, which proves that the value
  // really leads to the kneeling idle.
  Frames(1);
  EXPECT_EQ(wife.control->onStateEnterNewStateHash, catalogue->getOnKneesIdleState);
}

// For an actor without an action a forced return does nothing in an ordinary idle, standing or
// seated. The five phone idles are the exception, because the actor has to come out of them.
TEST_F(MachineTest, AnIdleActorReturnsOnlyFromAPhoneIdle) {
  Frames(1);
  const struct {
    const char* state;
    bool returns;
  } cases[] = {
      {"Base Layer.Idle", false},
      {"Base Layer.Idle_OnPhone", true},
      {"Base Layer.SitDown.Sit_Chair_Idle_OnPhone", true},
      {"Base Layer.SitDown.Sit_CouchLeft_Idle_OnPhone", true},
      {"Base Layer.SitDown.Sit_CouchRight_Idle_OnPhone", true},
      {"Base Layer.SitDown.SitTable_Idle_OnPhone", true},
      {"Base Layer.SitDown.Sit_Chair_Idle", false},
  };
  Doing(wife, S::Idle);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    Rest(wife, c.state);
    // Reset for each row, since a phone idle leaves Interrupted behind and would hide a following
    // row that does nothing.
    wife.control->actionAnimState = State::AtIdle;
    wife.actions->ForceReturnToCurrentIdle();
    EXPECT_EQ(wife.control->actionAnimState, c.returns ? State::Interrupted : State::AtIdle);
  }
}

// The move happens on leaving a state, not on entering one, and needs both the officer and
// IsForcedBackOnFloor. The wife with the same action and the officer with another one stay where
// they are.
TEST_F(MachineTest, AnOfficerForcedDownLeavesAStateStandingAtTheElectrocutionSpot) {
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  // Nothing passes these objects to the actors, so their names and the parent link are all that
  // leads to the spot. They must match what the control looks for.
  engine::GameObject* spot = engine::GameObject::Create("FloorRefPrefab_Electrocuted");
  engine::GameObject* standing = engine::GameObject::Create("Ref_Standing");
  standing->transform().SetParent(&spot->transform());
  standing->transform().SetPosition({2.0f, 0.0f, -1.0f});
  const struct {
    ActorRig* actor;
    S action;
    bool snapped;
  } cases[] = {{&wife, S::IsForcedBackOnFloor, false}, {&cop, S::GoingTo, false}, {&cop, S::IsForcedBackOnFloor, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.actor->object->name() + " " + PlayerActionsName(c.action));
    // Each case starts from the origin, so a position of (2, 0, -1) can only come from the exit
    // below.
    c.actor->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Doing(*c.actor, c.action);
    c.actor->control->GetOnStateExit(Entered(kDoorOpen), 0);
    EXPECT_EQ(c.actor->transform()->position() == engine::Vector3(2.0f, 0.0f, -1.0f), c.snapped);
  }
}

// Called directly, it puts the machine into Interrupted whatever the animator shows, and logs a
// single line that names the state it was called in.
TEST_F(MachineTest, AForcedStateIsReported) {
  Frames(1);
  engine::LogCapture log;
  wife.control->SetAnimStateForced();
  EXPECT_EQ(wife.control->actionAnimState, State::Interrupted);
  EXPECT_EQ(log.Messages(LogLevel::Info),
            std::vector<std::string>{
                "SetAnimStateForced(ACTOR_WIFE): -> Interrupted. Current State:  Idle, next State: 0, inTransition: False"});
}

}  // namespace
}  // namespace animtest
