// The actors' controller driven as the animator parameter protocol drives it:
// every action row from its start, the forced returns, the torso layers and
// the reversed sit-downs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ActionTable.h"
#include "AnimatorFixture.h"
#include "animation/AnimController.h"
#include "animation/AnimationStatePaths.h"
#include "animation/AnimatorStateBehaviours.h"
#include "animation/IKController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace {

using AnimatorBuild::ActionRow;
using animtest::Machine;

std::shared_ptr<const engine::AnimatorController> Actor() {
  static const auto actor = animtest::Shipped("Actor");
  return actor;
}

bool Listed(std::span<const std::string_view> list, const std::string& path) {
  return std::find(list.begin(), list.end(), path) != list.end();
}

bool IsWalk(const std::string& path) {
  for (const char* field : {"walkRunState", "walkRun_LockActor_State", "walkRun_LockedActor_State"})
    if (AnimationStatePaths::NamedStatePath(field) == path) return true;
  return false;
}

// From its start, the trigger with the row's values enters its state, its
// events fire once each in order before it leaves, and it settles where it ends.
// `ends` lists where a row that does not hold may settle.
void PlayRow(const ActionRow& row, const AnimatorBuild::RowEntry& entry, std::span<const std::string_view> ends) {
  const int layer = row.layer;
  Machine m(Actor());
  m.PlayAt(row.startIdle, layer);
  ASSERT_TRUE(m.RestsIn(row.startIdle, layer)) << "no start state " << row.startIdle;
  if (entry.action) m.sm.SetInteger("PlayerAction", static_cast<int>(*entry.action));
  if (entry.anim) m.sm.SetInteger("PlayerActionAnim", *entry.anim);
  m.Satisfy(row.conditions);
  m.sm.SetTrigger(row.triggerName);
  m.entered.clear();
  m.fired.clear();
  m.Step(1.f / 30.f);
  const std::string first = row.introPath.empty() ? row.path : row.introPath;
  ASSERT_FALSE(m.entered.empty()) << "nothing entered";
  EXPECT_EQ(m.entered.front().second, engine::AnimatorHash(first)) << "entered another state";
  EXPECT_FALSE(m.sm.GetBool(row.triggerName)) << "the trigger was not used";

  const float budget = row.introLength + row.length + 0.25f + 0.25f + 0.1f;
  ASSERT_TRUE(m.RunUntil(row.endState, layer, budget)) << "does not settle in " << row.endState;
  EXPECT_EQ(m.AnimEventsOf(row.path), row.animEvents);
  // Every event of the state's own clip came before it was left.
  const int32_t end = engine::AnimatorHash(row.endState);
  const auto left = std::find_if(m.entered.begin(), m.entered.end(), [&](const auto& e) { return e.second == end; });
  size_t eventsBeforeLeaving = 0;
  for (const auto& f : m.fired)
    if (f.function == "AnimEvent" && f.state == engine::AnimatorHash(row.path)) ++eventsBeforeLeaving;
  EXPECT_EQ(eventsBeforeLeaving, row.animEvents.size());
  if (row.holds) {
    EXPECT_EQ(row.endState, row.path);
    return;
  }
  EXPECT_NE(left, m.entered.end());
  EXPECT_TRUE(Listed(ends, row.endState) || IsWalk(row.endState)) << row.endState << " is not where it may end";
}

TEST(ActorControllerTest, EveryActionRowPlaysFromItsStartToItsEnd) {
  ASSERT_NE(Actor(), nullptr);
  int played = 0;
  for (const ActionRow& row : AnimatorBuild::ActionRows())
    for (const auto& entry : row.entries) {
      SCOPED_TRACE(row.path + " from " + row.startIdle);
      PlayRow(row, entry, AnimationStatePaths::IdleStates());
      ++played;
    }
  EXPECT_GT(played, 0);
}

TEST(ActorControllerTest, EveryDrawnTalkVariantHasAStateThatEndsInItsTalkIdle) {
  ASSERT_NE(Actor(), nullptr);
  for (const ActionRow& row : AnimatorBuild::TalkRows()) {
    SCOPED_TRACE(row.path);
    PlayRow(row, row.entries.front(), AnimationStatePaths::TalkToIdleStates());
    EXPECT_TRUE(Listed(AnimationStatePaths::TalkToIdleStates(), row.endState)) << row.endState;
  }
}

TEST(ActorControllerTest, EachReturnValueLeadsFromAnActionIntoExactlyItsCatalogueState) {
  for (const auto& r : AnimationStatePaths::ReturnToIdles()) {
    SCOPED_TRACE(r.member);
    Machine m(Actor());
    m.PlayAt("Base Layer.UseDoor.DoorOpenIn", 0, 0.2f);
    // The phone idles are forced during a call, while the phone is in use.
    m.sm.SetBool("isUsingPhone", std::string_view(r.member).find("OnPhone") != std::string_view::npos);
    m.sm.SetInteger("ReturnToIdleStates", r.value);
    m.sm.SetTrigger("doReturnToIdle");
    m.entered.clear();
    m.Step(1.f / 30.f);
    const std::string target(AnimationStatePaths::NamedStatePath(r.field));
    ASSERT_EQ(m.entered.size(), 1u);
    EXPECT_EQ(m.entered.front().second, engine::AnimatorHash(target));
    EXPECT_TRUE(m.RunUntil(target, 0, 0.5f));
  }
  // The value None forces nothing.
  Machine m(Actor());
  m.PlayAt("Base Layer.UseDoor.DoorOpenIn", 0, 0.2f);
  m.sm.SetTrigger("doReturnToIdle");
  m.Step(1.f / 30.f);
  EXPECT_FALSE(m.sm.IsInTransition(0));
}

TEST(ActorControllerTest, AStateThePlaybackReversesReturnsToWhereItCameFrom) {
  int reversible = 0;
  for (const ActionRow& row : AnimatorBuild::ActionRows()) {
    if (!row.reversible) continue;
    SCOPED_TRACE(row.path);
    ++reversible;
    Machine m(Actor());
    m.PlayAt(row.path, 0, 0.5f);  // half way down
    m.sm.SetFloat("MotionSpeed", -1.f);
    EXPECT_TRUE(m.RunUntil(row.startIdle, 0, row.length));
  }
  EXPECT_GT(reversible, 10);
  // Played on, the same state settles seated.
  Machine m(Actor());
  m.PlayAt("Base Layer.SitDown.SitDownChair", 0, 0.5f);
  EXPECT_TRUE(m.RunUntil(std::string(AnimationStatePaths::NamedStatePath("sitChairIdleState")), 0, 2.5f));
}

TEST(ActorControllerTest, TheTorsoLayerPlaysARefusalAndTakesItsReturnAtTheIdle) {
  Machine m(Actor());
  m.sm.SetInteger("PlayerAction", static_cast<int>(PlayerActions::GenericAction));
  m.sm.SetInteger("PlayerActionAnim", static_cast<int>(PlayerActionAnims::Reaction_ThatMakesNoSense_01));
  m.sm.SetTrigger("doActionTorso");
  m.Step(1.f / 30.f);
  EXPECT_EQ(m.sm.GetNextStateInfo(1).fullPathHash, engine::AnimatorHash("TorsoLayer.Reactions.Reaction_ThatMakesNoSense_01"));
  EXPECT_FALSE(m.sm.IsInTransition(0)) << "the body goes on";
  EXPECT_TRUE(m.RunUntil("TorsoLayer.Idle", 1, 2.5f));

  // A return fired at the idle is taken there at once, so it cannot cut the next reaction short.
  m.sm.SetTrigger("doReturnToIdleTorso");
  m.Step(1.f / 30.f);
  EXPECT_FALSE(m.sm.GetBool("doReturnToIdleTorso"));
  EXPECT_TRUE(m.RunUntil("TorsoLayer.Idle", 1, 0.5f));
  m.sm.SetTrigger("doActionTorso");
  EXPECT_TRUE(m.RunUntil("TorsoLayer.Reactions.Reaction_ThatMakesNoSense_01", 1, 0.5f));
}

TEST(ActorControllerTest, TorsoIntrosHoldUntilStoppedAndTheShoulderGrabEndsItself) {
  for (const ActionRow& row : AnimatorBuild::IntroRows()) {
    SCOPED_TRACE(row.path);
    Machine m(Actor());
    m.Satisfy(row.conditions);
    m.sm.SetTrigger("doActionIntro");
    ASSERT_TRUE(m.RunUntil(row.path, 3, 0.5f));
    if (row.holds) {
      for (int i = 0; i < 90; ++i) m.Step(1.f / 30.f);
      EXPECT_TRUE(m.RestsIn(row.path, 3)) << "held";
      m.sm.SetTrigger("stopActionIntro");
    }
    EXPECT_TRUE(m.RunUntil("UpperTorsoLayer.Idle", 3, row.length + 0.5f));
    // A late stop at the idle is used up there.
    m.sm.SetTrigger("stopActionIntro");
    m.Step(1.f / 30.f);
    EXPECT_FALSE(m.sm.GetBool("stopActionIntro"));
    const bool snaps = std::any_of(row.otherEvents.begin(), row.otherEvents.end(),
                                   [](const auto& e) { return e.function == "AnimEventIntro"; });
    EXPECT_EQ(m.Count("AnimEventIntro"), snaps ? 1 : 0);
  }
}

// The state behaviours the controller names run on a live animator: entries
// reach the actor's animation control, and walk stops are counted and uncounted.
TEST(ActorControllerTest, StateBehavioursReportEntriesAndCountTheWalkStops) {
  RegisterAnimatorStateBehaviours();
  engine::Runtime rt{{.contentDir = GAME_CONTENT_DIR}};
  engine::LogCapture log;
  engine::GameObject* actor = engine::GameObject::Create("ACTOR");
  auto* control = actor->AddComponent<AnimController>();
  engine::GameObject* model = engine::GameObject::Create("Model");
  model->transform().SetParent(&actor->transform());
  auto* animator = model->AddComponent<engine::Animator>();
  auto* ik = model->AddComponent<IKController>();
  ASSERT_TRUE(animator->SetRuntimeAnimatorController("Actor"));
  EXPECT_FALSE(log.HasErrors()) << log.Errors().front();
  animator->Update(0.f);
  const int atStart = control->onStateEnterUniqueAnimID;
  EXPECT_EQ(control->onStateEnterNewStateHash, engine::AnimatorHash("Base Layer.Idle"));

  animator->SetInteger("PlayerAction", static_cast<int>(PlayerActions::GoingTo));
  animator->SetInteger("PlayerActionAnim", static_cast<int>(PlayerActionAnims::StopWalk));
  animator->SetTrigger("doAction");
  animator->Update(1.f / 30.f);
  EXPECT_EQ(control->onStateEnterUniqueAnimID, atStart + 1);
  EXPECT_EQ(ik->stopCount, 1);
  EXPECT_EQ(ik->stopHash, engine::AnimatorHash("Base Layer.Locomotion.Walk.WalkStop.WalkStop_Forward.ClosedLeft"));
  for (int i = 0; i < 60 && ik->IsStopping(); ++i) animator->Update(1.f / 30.f);
  EXPECT_EQ(ik->stopCount, 0);
  EXPECT_EQ(control->onStateEnterNewStateHash, engine::AnimatorHash("Base Layer.Idle"));

  // Leaving a stop that was not counted keeps the count at 0.
  animator->SetTrigger("doAction");
  animator->Update(1.f / 30.f);
  ik->stopCount = 0;
  for (int i = 0; i < 60; ++i) animator->Update(1.f / 30.f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  EXPECT_EQ(ik->stopCount, 0);

  // Setting the control up again starts the entry count over.
  control->InitializeAnimController();
  EXPECT_EQ(control->onStateEnterUniqueAnimID, 0);
  EXPECT_EQ(control->onStateEnterNewStateHash, 0);
}

}  // namespace
