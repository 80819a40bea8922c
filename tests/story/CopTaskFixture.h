#pragma once
// The officer's task bodies run one call at a time on his current task; what
// they queue is read back from his queue.
#include <functional>
#include <string>
#include <vector>

#include "CopFixture.h"
#include "actions/PlayerAction.h"
#include "audio/Music_Interactions.h"
#include "narrative/ActorTask.h"
#include "narrative/DialogLine.h"
#include "narrative/actorDialog.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {

// One action the body is expected to queue: its kind and, where given, its
// clip, its line or dialogue name, its parameter and its target.
struct Queues {
  ActionID kind;
  PlayerActionAnims anim = PlayerActionAnims::None;
  const char* name = nullptr;
  PlayerActionParameter parameter = PlayerActionParameter::None;
};

class CopTaskTest : public CopTest {
 public:
  using CopTest::Apartment;
  using CopTest::Content;
  using CopTest::Cop;
  using CopTest::CopActions;
  using CopTest::CopBody;
  using CopTest::InStory;
  using CopTest::PlayerBody;
  using CopTest::Room;
  using CopTest::Sees;
  using CopTest::Wife;
  using CopTest::WifeBody;
  Manager* Hub() { return hub; }

  // The named body becomes his current task at that step and run count.
  std::shared_ptr<ActorTask> Task(const std::string& body, int step, int runs = 1) {
    auto task = std::make_shared<ActorTask>();
    task->taskName = body;
    task->step = step;
    task->total = runs;
    const NamedTaskMethod* method = Cop().GetStoryScriptRegistry().FindTaskMethod(body);
    EXPECT_NE(method, nullptr) << body;
    if (method) task->taskAction = method->method;
    Content().currentTask = task;
    return task;
  }
  void Call() {
    const auto task = Content().currentTask;
    if (task && task->taskAction) task->taskAction();
  }
  const std::vector<std::shared_ptr<PlayerAction>>& Queue() { return CopActions().globalActions; }

  static std::string NameOf(const PlayerAction& a) {
    if (a.dialogLine) return a.dialogLine->parentScriptTitle;
    if (a.selectedDialog) return a.selectedDialog->dialogName;
    return "";
  }
  // A name ending in "*" matches by its beginning.
  static bool NameMatches(const std::string& actual, const std::string& wanted) {
    if (!wanted.empty() && wanted.back() == '*') return actual.rfind(wanted.substr(0, wanted.size() - 1), 0) == 0;
    return actual == wanted;
  }
  static bool Matches(const PlayerAction& a, const Queues& q) {
    return a.actionName == q.kind && (q.anim == PlayerActionAnims::None || a.selectedActionAnim == q.anim) &&
           (!q.name || NameMatches(NameOf(a), q.name)) &&
           (q.parameter == PlayerActionParameter::None || a.extraParameter == q.parameter);
  }
  // The expected actions appear in the queue in this order (others may lie between).
  ::testing::AssertionResult QueuedInOrder(const std::vector<Queues>& expected) {
    std::size_t at = 0;
    for (const Queues& q : expected) {
      while (at < Queue().size() && !Matches(*Queue()[at], q)) ++at;
      if (at == Queue().size())
        return ::testing::AssertionFailure() << "missing " << ActionIDName(q.kind) << " "
                                             << PlayerActionAnimsName(q.anim) << " " << (q.name ? q.name : "") << "\n"
                                             << Listing();
      ++at;
    }
    return ::testing::AssertionSuccess();
  }
  std::string Listing() {
    std::string out = "queued:";
    for (const auto& a : Queue())
      out += " " + ActionIDName(a->actionName) + "(" + PlayerActionAnimsName(a->selectedActionAnim) + " " + NameOf(*a) + ")";
    return out;
  }
  bool Has(ActionID kind) {
    for (const auto& a : Queue())
      if (a->actionName == kind) return true;
    return false;
  }
  bool Played(MusicStingEvent sting) {
    const auto& played = hub->musicInteractions->playedStingEvents;
    return std::find(played.begin(), played.end(), sting) != played.end();
  }
  // He carries the object (in his inventory).
  void Give(Player_Properties& actor, const engine::Ref<Obj_Properties_Class>& object) {
    ASSERT_TRUE(object);
    actor.currentInventory.push_back(object);
  }
  void Take(Player_Properties& actor) { actor.currentInventory.clear(); }
};

// One row: the facts set, the body at its step, what it queues, how the step moves.
struct BodyRow {
  const char* label;
  const char* body;
  int step;
  std::function<void(CopTaskTest&)> setUp;
  std::vector<Queues> queued;  // empty: nothing is queued
  int stepAfter;               // 0: not checked
  bool completes;
  std::function<void(CopTaskTest&)> check;
  int runs = 1;
};

}  // namespace storytest
