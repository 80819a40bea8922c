// Two-actor animations: each row binds the master's and the slave's states,
// unknown pairs are refused, a new pair replaces an old one, and the slave
// jumps to the master's time once; the upper-body intros start and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimControlFixture.h"
#include "animation/AnimationStatePaths.h"

namespace animtest {
namespace {

using A = PlayerActionAnims;
using S = PlayerActions;
using Intro = PlayerTorsoIntroActionAnims;
using engine::LogLevel;

// The pairing under test belongs to the wife, so she is the slave in each test here, and the other
// actor, the player or the cop, is the master passed in by transform.
class AnimationPairTest : public AnimControlTest {
 protected:
  void SetUp() override {
    AnimControlTest::SetUp();
    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player);
  }
  // Returned by reference, so Reset and the Define calls change the pairing her control steps each
  // frame, not a copy.
  AnimController::AnimationPairActor& pair() { return wife.control->activeAnimationPairActor; }
  ActorRig player;
};

TEST_F(AnimationPairTest, EachRowBindsTheMastersAndTheSlavesStates) {
  for (const AnimationStatePaths::AnimationPair& row : AnimationStatePaths::AnimationPairs()) {
    SCOPED_TRACE(PlayerActionAnimsName(row.master));
    // Without the reset each row after the first would find an active pair and take the replacing
    // path, which logs a warning.
    pair().Reset();
    pair().DefineAnimPairForSlaveActor(player.transform(), row.master);
    EXPECT_EQ(pair().parentActor.get(), player.transform());
    EXPECT_EQ(pair().parentActorActionAnim, row.master);
    // Both sides are kept as hashes of the full state path, layer name included, so they can be
    // compared with the animator's fullPathHash.
    EXPECT_EQ(pair().parentActorAnimPathHash, Hash(row.masterState));
    EXPECT_EQ(pair().targetChildAnimPathHash, Hash(row.slaveState));
  }
  // The kiss at the table: the wife leads, the player follows.
  pair().Reset();
  // The loop takes its expected values from the same table the code reads, so a row with swapped
  // columns would pass it. Spelling the paths out here catches that.
  pair().DefineAnimPairForSlaveActor(player.transform(), A::KissActor_SitTable_Wife);
  EXPECT_EQ(pair().parentActorAnimPathHash, Hash("Base Layer.DialogActions.KissActor.WifeKissStart_SitTable_Wife"));
  EXPECT_EQ(pair().targetChildAnimPathHash, Hash("Base Layer.DialogActions.KissActor.WifeKissStart_SitTable_Player"));
  // The dance pairs by its action; give and take by their own states.
  pair().Reset();
  // This overload takes an action, not an action animation, and records it in parentActorAction.
  // The animation field stays out of it.
  pair().DefineAnimPairForSlaveActor(player.transform(), S::DancingStart);
  EXPECT_EQ(pair().parentActorAction, S::DancingStart);
  EXPECT_EQ(pair().parentActorAnimPathHash, Hash("Base Layer.Dance.DanceLead_Sequence"));
  EXPECT_EQ(pair().targetChildAnimPathHash, Hash("Base Layer.Dance.DancePartner_Sequence"));
  pair().Reset();
  // Here each side brings its own animation: the first gives the master's hash, the second the
  // slave's. No row of the pair table is needed.
  pair().DefineAnimPair(player.transform(), A::GiveObjectMugSuccess, A::GetObject_Standing);
  EXPECT_EQ(pair().parentActorAnimPathHash, Hash("Base Layer.DialogActions.GiveObject_Mug_Success"));
  EXPECT_EQ(pair().targetChildAnimPathHash, Hash("Base Layer.DialogActions.GetObject_Standing"));
}

TEST_F(AnimationPairTest, APairWithoutARowIsRefusedAndANewOneReplacesTheOld) {
  const struct {
    const char* name;
    // The calls are stored, not run, while the table is built. Each one runs in the loop below,
    // after the reset and with the log capture already open.
    std::function<void()> define;
    const char* error;
  } refused[] = {
      {"an animation without a row", [&] { pair().DefineAnimPairForSlaveActor(player.transform(), A::DoorOpenIn); },
       "DefineAnimPairForSlaveActor(ACTOR_PLAYER) but no HASH was found! Cancelling pairing"},
      {"an action other than the dance", [&] { pair().DefineAnimPairForSlaveActor(player.transform(), S::UsingDoor); },
       "DefineAnimPairForSlaveActor(ACTOR_PLAYER) but no HASH was found! Cancelling pairing"},
      {"a give without a state", [&] { pair().DefineAnimPair(player.transform(), A::DoorOpenIn, A::GetObject_Standing); },
       "GetPlayerActionAnimPathHash(ACTOR_PLAYER) but no HASH was found! Cancelling pairing"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    pair().Reset();
    engine::LogCapture log;
    c.define();
    // Comparing the whole list also proves that a refusal logs one error and no more.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error});
    EXPECT_EQ(pair().parentActor.get(), nullptr);
    EXPECT_EQ(pair().parentActorAnimPathHash, 0);
    // In the last case the slave's animation does have a state, yet its hash is 0 too: one side
    // that cannot be resolved clears both, so no half-bound pair remains.
    EXPECT_EQ(pair().targetChildAnimPathHash, 0);
  }
  pair().Reset();
  pair().DefineAnimPairForSlaveActor(player.transform(), A::LockActorStanding_Player_01);
  engine::GameObject* cop = engine::GameObject::Create("ACTOR_COP");
  // Opened after the first pair is bound, so the list holds only what the second binding logs. The
  // old pair was bound by animation, which is why the warning shows its action as Idle.
  engine::LogCapture log;
  pair().DefineAnimPairForSlaveActor(&cop->transform(), A::BeatUpStanding);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{
                                "SetPaired(ACTOR_COP/BeatUpStanding). ERROR: There is already an ACTIVE pair (Idle "
                                "/LockActorStanding_Player_01) with ACTOR_PLAYER! Cancelling OLD pair."});
  EXPECT_EQ(pair().parentActor.get(), &cop->transform());
  EXPECT_EQ(pair().targetChildAnimPathHash, Hash("Base Layer.Attacked.IsBeatUp.Standing"));
  // A pair of the other kind keeps nothing of the old one.
  pair().DefineAnimPairForSlaveActor(player.transform(), S::DancingStart);
  // None and Idle are the empty values of the two fields. Each kind of binding has to clear the
  // other's field, or the pair would name an animation and an action from different masters.
  EXPECT_EQ(pair().parentActorActionAnim, A::None);
  EXPECT_EQ(pair().parentActorAction, S::DancingStart);
  pair().DefineAnimPairForSlaveActor(&cop->transform(), A::BeatUpStanding);
  EXPECT_EQ(pair().parentActorAction, S::Idle);
  EXPECT_EQ(pair().parentActorActionAnim, A::BeatUpStanding);
}

TEST_F(AnimationPairTest, OnceBothPlayTheirStatesTheSlaveTakesTheMastersTimeOnce) {
  const char* masterState = "Base Layer.LockActor.Player_01";
  const char* slaveState = "Base Layer.IsLocked.Player_01";
  // Both actors are given the same action animation but different actions, one locking and one
  // being locked. The binding is keyed by the master's.
  Doing(player, S::IsLockingActor, A::LockActorStanding_Player_01);
  Doing(wife, S::IsBeingLocked, A::LockActorStanding_Player_01);
  pair().DefineAnimPairForSlaveActor(player.transform(), A::LockActorStanding_Player_01);
  // The master is not in its state yet: the pair waits.
  Rest(wife, slaveState, 0.0f);
  // The slave already rests in her state here, so it is the master alone that holds the pair back.
  // Two frames show that waiting does not use the pairing up.
  Frames(2);
  EXPECT_EQ(pair().parentActor.get(), player.transform());
  Rest(player, masterState, 0.4f);
  Rest(wife, slaveState, 0.0f);
  engine::LogCapture log;
  // One frame with both in their states is enough: the time is handed over and the pair clears
  // itself.
  Frames(1);
  EXPECT_EQ(pair().parentActor.get(), nullptr);
  // The expected text stops at "(0" because the digits after it depend on how far the slave's clip
  // has run.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "SetTimeToPairedAnim(ACTOR_WIFE : Base Layer.IsLocked.Player_01) Current anim "
                                           "(LockActorStanding_Player_01) with normalized time (0"));
  Frames(1);
  const float master = player.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  const float slave = wife.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // The slave was put at 0 and the master at 0.4, so a value above 0.35 can only come from the
  // master's time, not from two frames of her own playback.
  EXPECT_GT(slave, 0.35f);
  EXPECT_NEAR(slave, master, 0.05f);
  // Set back, the slave is left alone: the pairing has ended.
  Rest(wife, slaveState, 0.0f);
  Frames(1);
  // A pairing still alive would have pulled her to the master's time again, beyond 0.4. Below 0.2
  // she has merely played on from 0.
  EXPECT_LT(wife.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
}

TEST_F(AnimationPairTest, ATorsoIntroStartsInterruptsAndEnds) {
  // The optional second argument is the target for the hands' IK; it is stored beside the running
  // intro.
  wife.control->StartTorsoUniqueAnimation(Intro::Intro_KnifeAttack_Cop, player.transform());
  EXPECT_EQ(wife.control->activeTorsoUniqueAnim, Intro::Intro_KnifeAttack_Cop);
  EXPECT_EQ(wife.control->activeTorsoUniqueAnimIKTarget.get(), player.transform());
  EXPECT_EQ(wife.animator->GetInteger("PlayerIntroActionAnims"), 2);
  // No frame runs in this test, so the state machine never gets to consume these flags and they
  // can be read back as set.
  EXPECT_TRUE(wife.animator->GetBool("doActionIntro"));
  {
    // Another intro over a running one interrupts it.
    wife.animator->SetTrigger("stopActionIntro");
    engine::LogCapture log;
    // The stop trigger set just before stands for one still pending from an earlier end. Starting
    // must clear it, or it would cut the new intro short.
    wife.control->StartTorsoUniqueAnimation(Intro::Intro_SuicideNervous);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "StartTorsoUniqueAnimation(ACTOR_WIFE): Interrupting Torso Animation Intro_KnifeAttack_Cop."));
    EXPECT_FALSE(wife.animator->GetBool("stopActionIntro"));
    EXPECT_EQ(wife.animator->GetInteger("PlayerIntroActionAnims"), 4);
    // This start passes no target, so the old one must go; otherwise the second intro would keep
    // reaching for the player.
    EXPECT_EQ(wife.control->activeTorsoUniqueAnimIKTarget.get(), nullptr);
  }
  wife.control->EndTorsoUniqueAnimation();
  EXPECT_EQ(wife.control->activeTorsoUniqueAnim, Intro::None);
  EXPECT_EQ(wife.animator->GetInteger("PlayerIntroActionAnims"), 0);
  // Ending sets the stop trigger and takes back the start trigger, so a start that was never
  // consumed cannot fire after the end.
  EXPECT_TRUE(wife.animator->GetBool("stopActionIntro"));
  EXPECT_FALSE(wife.animator->GetBool("doActionIntro"));
}

}  // namespace
}  // namespace animtest
