// The actor records: construction, copies, resets and the emotion lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorConversation.h"
#include "narrative/actorDialog.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorEmotionalState.h"
#include "narrative/KnowledgeTriggerLog.h"
#include "narrative/ActorProperty.h"
#include "narrative/ActorTask.h"
#include "narrative/DialogLine.h"
#include "narrative/Story.h"
#include "narrative/TaskMethodTable.h"

namespace {

// The total is a parameter so that a trigger can start with a count already on it; a reset then
// has something to bring back to 0. The other fields keep the values a new StoryTrigger has.
std::shared_ptr<StoryTrigger> Trigger(const std::string& name, int total) {
  auto trigger = std::make_shared<StoryTrigger>();
  trigger->name = name;
  trigger->total = total;
  return trigger;
}

// Appends, so the order of calls is the order in storyList. DirtyActor relies on this: its idle
// story is added first and therefore sits at the front.
std::shared_ptr<Story> AddStory(ActorContent& content, const std::string& title) {
  auto story = std::make_shared<Story>();
  story->title = title;
  content.storyList.push_back(story);
  return story;
}

// Forwards to whichever AddActorKnowledge overload fits, the name alone or type, name and total.
// The new record is then read from the end of the list, so this holds only while AddActorKnowledge
// appends.
template <class... Args>
std::shared_ptr<ActorKnowledge> Add(ActorKnowledgeList& list, Args&&... args) {
  AddActorKnowledge(list, std::forward<Args>(args)...);
  return list.back();
}

// An actor in the middle of a day: every counter and flag away from its reset value.
struct DirtyActor {
  // Members are initialised in the order they are declared, and the ones below use content, which
  // itself needs the list. Moving a story, task or record above content would read a pointer that
  // is not set yet.
  ActorContentList all;
  std::shared_ptr<ActorContent> content = ActorContent::Create(Manager::Actors::Wife, "Story_Wife.graphml", all);
  std::shared_ptr<Story> idleStory = AddStory(*content, "IdleStory");
  std::shared_ptr<Story> dinner = AddStory(*content, "DinnerStory");
  std::shared_ptr<ActorTask> idleTask = ActorTask::Create({"DoIdleTask", {}}, content->taskList);
  std::shared_ptr<ActorTask> cook = ActorTask::Create({"DoCook", {}}, "resetTask", content->taskList);
  std::shared_ptr<ActorKnowledge> fact = Add(content->actorKnowledgeList, "heardAboutCop");
  // Goes into actorTrophyList rather than actorKnowledgeList. ResetContent must clear the fact and
  // leave the trophy, so the two have to live in different lists of the same actor.
  std::shared_ptr<ActorKnowledge> trophy =
      Add(content->actorTrophyList, KnowledgeType::Trophy, "trophyPaintingKitchen", 0);
  // The 5 becomes both total and defaultTotal, which lets the reset test tell the two apart:
  // afterwards the total is 0 and the default is still 5.
  std::shared_ptr<ActorProperty> property = ActorProperty::Create("isCooking", 5.0f, content->storyActorPropertyList);

  // Without idle records the actor has no IdleStory and no IdleTask for a reset to find. Erasing
  // the first element of each list works because both were the first ones added; the members
  // idleStory and idleTask still hold the erased records.
  explicit DirtyActor(bool withIdleRecords = true) {
    if (!withIdleRecords) {
      content->storyList.erase(content->storyList.begin());
      content->taskList.erase(content->taskList.begin());
    }
    content->isActive = true;
    // Triggers with a count are placed in three spots, the actor's global list (3), a story (2)
    // and a task (1), because a reset has to reach each of them separately.
    content->globalTriggerList.push_back(Trigger("isCooking", 3));
    dinner->isStarted = true;
    dinner->monitorTriggerList.push_back(Trigger("heardAboutCop", 2));
    cook->monitorTriggerList.push_back(Trigger("isCooking", 1));
    // A new task starts at step 1, not 0, so 4 is a value that only a reset can turn back into 1.
    cook->step = 4;
    cook->total = 2;
    cook->isStarted = true;
    cook->isComplete = true;
    cook->interruptedParentStory = "DinnerStory";
    // Any id other than 999999999 will do, since that number is what a task or actor holds when no
    // step is stored. The same 12 is set on the actor further down, as both keep their own copy.
    cook->storyReferenceStoredStepId = 12;
    // Two default entries are enough here: the reset test only asks whether the list is empty
    // afterwards.
    cook->interruptedGlobalActions.resize(2);
    fact->state = true;
    fact->total = 3;
    fact->triggerLoop = 2;
    fact->triggerTime = 44.5f;
    fact->triggerLog = "002-044";
    trophy->state = true;
    trophy->total = 1;
    property->state = true;
    property->isSetToExpire = true;
    property->isExpired = true;
    content->currentStory = dinner;
    content->currentTask = cook;
    content->storyReferenceStoredStepId = 12;
    // The same task is current, stored on the stack and assigned to the dialog, so a reset must
    // let go of it in each of these places and not just as currentTask.
    content->interruptedTasksList.push_back(cook);
    content->dialogAssignedStory = dinner;
    content->dialogAssignedTask = cook;
    content->dialogAssignedTaskType = TaskType::ResumeStoredTask;
  }
};

}  // namespace

TEST(ActorContentTest, CreateNamesTheActorAndJoinsTheList) {
  ActorContentList all;
  auto player = ActorContent::Create(Manager::Actors::Player, "Story_Player.graphml", all);
  auto world = ActorContent::Create(Manager::Actors::World, "Story_World.graphml", all);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], player);
  EXPECT_EQ(all[1], world);
  EXPECT_EQ(player->name, "Player");
  EXPECT_EQ(world->name, "World");
  EXPECT_EQ(world->filename, "Story_World.graphml");
  EXPECT_EQ(player->storyReferenceStoredStepId, 999999999);
  EXPECT_FALSE(player->isActive);
}

// ResetContent looks up the idle records by name in the actor's own lists and makes them current,
// and it walks the stories, tasks, facts, properties and triggers to clear their counters. The
// records are cleared in place, which is why the test can check them through the pointers
// DirtyActor kept.
TEST(ActorContentTest, ResetReturnsToIdleWithEveryCounterCleared) {
  DirtyActor a;
  // Opened after the actor is built, so that the check for no errors covers the reset alone.
  engine::LogCapture log;
  a.content->ResetContent();
  const ActorContent& c = *a.content;

  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(c.isActive);
  EXPECT_EQ(c.currentStory, a.idleStory);
  EXPECT_EQ(c.currentTask, a.idleTask);
  EXPECT_EQ(c.IdleTask, a.idleTask);
  // The dialog's task falls back to the idle task while its story becomes null, so code that reads
  // the pair must not expect both to be set together.
  EXPECT_EQ(c.dialogAssignedTask, a.idleTask);
  EXPECT_EQ(c.dialogAssignedStory, nullptr);
  EXPECT_EQ(c.dialogAssignedTaskType, TaskType::None);
  EXPECT_TRUE(c.interruptedTasksList.empty());
  EXPECT_EQ(c.storyReferenceStoredStepId, 999999999);

  EXPECT_EQ(a.cook->step, 1);
  EXPECT_EQ(a.cook->total, 0);
  EXPECT_FALSE(a.cook->isStarted);
  EXPECT_FALSE(a.cook->isComplete);
  EXPECT_TRUE(a.cook->interruptedParentStory.empty());
  EXPECT_EQ(a.cook->storyReferenceStoredStepId, 999999999);
  EXPECT_TRUE(a.cook->interruptedGlobalActions.empty());
  EXPECT_TRUE(a.cook->resetTask) << "the binding's flag stays";
  EXPECT_EQ(a.cook->monitorTriggerList[0]->total, 0);

  EXPECT_FALSE(a.fact->state);
  EXPECT_EQ(a.fact->total, 0);
  EXPECT_EQ(a.fact->triggerLoop, 0);
  EXPECT_EQ(a.fact->triggerTime, 0.0f);
  EXPECT_EQ(a.fact->triggerLog, "000-000");
  EXPECT_EQ(a.fact->name, "heardAboutCop");

  EXPECT_TRUE(a.trophy->state) << "trophies survive every level start";
  EXPECT_EQ(a.trophy->total, 1);

  EXPECT_FALSE(a.property->state);
  // The total goes to 0 and not back to the default of 5; defaultTotal only remembers what the
  // property was created with.
  EXPECT_EQ(a.property->total, 0.0f);
  EXPECT_EQ(a.property->defaultTotal, 5.0f);
  EXPECT_FALSE(a.property->isSetToExpire);
  EXPECT_FALSE(a.property->isExpired);

  EXPECT_EQ(c.globalTriggerList[0]->total, 0);
  EXPECT_EQ(a.dinner->monitorTriggerList[0]->total, 0);
  EXPECT_FALSE(a.dinner->isStarted);
}

// A failed lookup must not end the reset early. Both current pointers become null, and the
// counters, the stack and the dialog fields are still cleared as they are with idle records
// present.
TEST(ActorContentTest, ResetWithoutIdleRecordsLogsAndStillClearsEverything) {
  DirtyActor a(/*withIdleRecords=*/false);
  engine::LogCapture log;
  a.content->ResetContent();
  const ActorContent& c = *a.content;

  // The whole list is compared, so this fixes the order (story before task) and also that each
  // missing record is reported exactly once.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"GetStoryFromString() ERROR: Story IdleStory does not exist",
                                                    "GetTaskFromString() ERROR: Task IdleTask does not exist"}));
  EXPECT_EQ(c.currentStory, nullptr);
  EXPECT_EQ(c.currentTask, nullptr);
  EXPECT_TRUE(c.interruptedTasksList.empty());
  EXPECT_EQ(c.storyReferenceStoredStepId, 999999999);
  EXPECT_EQ(c.dialogAssignedStory, nullptr);
  EXPECT_EQ(c.dialogAssignedTaskType, TaskType::None);
  EXPECT_EQ(a.cook->step, 1);
  EXPECT_FALSE(a.fact->state);
  EXPECT_FALSE(a.property->state);
  EXPECT_FALSE(c.isActive);
}

TEST(ActorKnowledgeTest, TriggerLogPadsLoopAndWholeSeconds) {
  struct Case {
    int loop;
    float seconds;
    const char* expected;
  };
  // Seconds are cut, not rounded: 123.7 gives 123 and 0.99 gives 000. Three digits is a minimum
  // width, so loop 1234 is written in full. For -135 the sign already makes four characters, so no
  // zero is added and it follows the separator as a second dash.
  const Case cases[] = {
      {4, 123.7f, "004-123"}, {0, 0.0f, "000-000"},   {1, 0.99f, "001-000"},
      {12, 599.9f, "012-599"}, {1234, 5.0f, "1234-005"}, {2, -135.0f, "002--135"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatKnowledgeTriggerLog(c.loop, c.seconds), c.expected) << c.loop << " " << c.seconds;
}

// Create has a form with a starting total and one without; the second leaves the default at 0.
// ResetValues then clears the total, the state and both expiry flags but keeps the name and
// defaultTotal.
TEST(ActorPropertyTest, TotalAtCreationIsTheDefaultAndSurvivesReset) {
  ActorPropertyList list;
  auto counter = ActorProperty::Create("bottlesOpened", 5.0f, list);
  auto flag = ActorProperty::Create("isHungry", list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(counter->total, 5.0f);
  EXPECT_EQ(counter->defaultTotal, 5.0f);
  EXPECT_EQ(flag->defaultTotal, 0.0f);
  EXPECT_FALSE(flag->state);

  counter->state = true;
  counter->total = 9.0f;
  counter->isSetToExpire = true;
  counter->isExpired = true;
  counter->ResetValues();
  EXPECT_EQ(counter->total, 0.0f);
  EXPECT_EQ(counter->defaultTotal, 5.0f);
  EXPECT_FALSE(counter->state);
  EXPECT_FALSE(counter->isSetToExpire);
  EXPECT_FALSE(counter->isExpired);
  EXPECT_EQ(counter->name, "bottlesOpened");
}

// The task name is the method name without its leading "Do". The extra string sets resetTask only
// when it is exactly "resetTask"; another word such as "somethingElse" is accepted and leaves the
// flag false.
TEST(ActorTaskTest, BindingNamesTheTaskAfterItsMethod) {
  ActorTaskList list;
  int calls = 0;
  auto intro = ActorTask::Create({"DoFirstDayIntro", [&] { ++calls; }}, list);
  auto wait = ActorTask::Create({"DoWaitForTomas", {}}, "resetTask", list);
  auto other = ActorTask::Create({"DoOther", {}}, "somethingElse", list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], intro);
  EXPECT_EQ(intro->taskName, "FirstDayIntro");
  EXPECT_FALSE(intro->resetTask);
  EXPECT_TRUE(wait->resetTask);
  EXPECT_FALSE(other->resetTask);
  EXPECT_EQ(intro->step, 1);
  EXPECT_EQ(intro->storyReferenceStoredStepId, 999999999);
  // The callable is checked before it is called, because a binding may be made with an empty one,
  // as for DoWaitForTomas, and calling an empty std::function throws.
  ASSERT_TRUE(intro->taskAction);
  intro->taskAction();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(wait->taskAction);

  auto line = std::make_shared<DialogLine>();
  line->audioKeyName = "WaitForTomas";
  auto described = ActorTask::Create({"DoWaitForTomas", {}}, "resetTask", list, line);
  EXPECT_EQ(described->description, line) << "the task shares the table's line";
  EXPECT_TRUE(described->resetTask);
  ASSERT_NE(intro->description, nullptr) << "every other task has an empty line";
  EXPECT_TRUE(intro->description->audioKeyName.empty());
  // Each task gets an empty line of its own. If they shared one, filling in the description of one
  // task would change the others.
  EXPECT_NE(intro->description, wait->description);
}

// Find wants the full method name in its exact case, so neither "Cook" nor "docook" matches
// "DoCook", and a miss is a null pointer that must be checked before use. Adding a name twice does
// not replace the first entry: the task bound here calls "first".
TEST(ActorTaskTest, AScriptsTableBindsTasksByMethodName) {
  std::vector<std::string> calls;
  TaskMethodTable script;
  script.Add("DoCook", [&] { calls.push_back("first"); })
      .Add("DoCook", [&] { calls.push_back("second"); })
      .Add("DoSleep", [&] { calls.push_back("sleep"); });
  ASSERT_EQ(script.Find("DoSleep")->methodName, "DoSleep");
  EXPECT_EQ(script.Find("Cook"), nullptr);
  EXPECT_EQ(script.Find("docook"), nullptr);

  ActorTaskList tasks;
  auto cook = ActorTask::Create(*script.Find("DoCook"), tasks);
  EXPECT_EQ(cook->taskName, "Cook");
  cook->taskAction();
  EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "the first method of a name is the one bound";
}

TEST(ActorEmotionalStateTest, VoiceLineByEmotionAndActor) {
  using A = Manager::Actors;
  // The line depends on the pair of emotion and actor, not on the emotion alone: Breathing is 58
  // for the player, 310 for the officer and 355 for the wife. A pair with no line gives 0.
  struct Case {
    EmotionalState state;
    A actor;
    int line;  // 0: none, with the error
  };
  const Case cases[] = {
      {EmotionalState::HummingDinner, A::Cop, 353}, {EmotionalState::Crying, A::Player, 57},
      {EmotionalState::Crying, A::Wife, 354},       {EmotionalState::Breathing, A::Player, 58},
      {EmotionalState::Breathing, A::Cop, 310},     {EmotionalState::Breathing, A::Wife, 355},
      {EmotionalState::Crying, A::Cop, 0},          {EmotionalState::Breathing, A::Father, 0},
      {EmotionalState::None, A::Wife, 0},
  };
  for (const auto& c : cases) {
    ActorEmotionalState emotion(c.actor);
    // Starts from a line that no row expects, so a row with 0 shows that a failed lookup
    // overwrites the old line instead of leaving it to be played.
    emotion.currentAudioEmotion = static_cast<ActorLineID>(99);
    engine::LogCapture log;
    emotion.SetNewState(c.state, "CryingStory", true);
    EXPECT_EQ(static_cast<int>(emotion.currentAudioEmotion), c.line) << EmotionalStateName(c.state);
    // These four hold for the rows with an error as well: the state, the story title and the loop
    // flag are taken over even when no voice line is found.
    EXPECT_EQ(emotion.emotionalState, c.state);
    EXPECT_EQ(emotion.currentEmotionStoryTitle, "CryingStory");
    EXPECT_TRUE(emotion.isLoopable);
    EXPECT_EQ(log.Errors().size(), c.line == 0 ? 1u : 0u) << EmotionalStateName(c.state);
  }
}

TEST(ActorEmotionalStateTest, CryingOfficerLogsTheMessage) {
  ActorEmotionalState emotion(Manager::Actors::Cop);
  engine::LogCapture log;
  emotion.SetNewState(EmotionalState::Crying, "X", false);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"SetNewEmotionalState(Cop)ERROR: Could not find a VALID "
                                                   "AudioEmotion (ActorLineID) for Crying!"});
  // Set by hand so that ResetState has a link to drop. The reset clears the emotion, this link and
  // the title, but keeps the actor, since the record goes on belonging to the same person.
  emotion.parentKnowledge = std::make_shared<ActorProperty>("isScared");
  emotion.ResetState();
  EXPECT_EQ(emotion.actor, Manager::Actors::Cop);
  EXPECT_EQ(emotion.emotionalState, EmotionalState::None);
  EXPECT_EQ(emotion.parentKnowledge, nullptr);
  EXPECT_TRUE(emotion.currentEmotionStoryTitle.empty());
}

// The constructor without an action makes a new one with ActionID::None. The one given an action
// marks the talk as an animation conversation and works on a copy, so the caller's action is left
// out of whatever the talk does later.
TEST(ActorConversationTest, ATalkRunsOnAFreshActionAnAnimationOnACopyOfItsOwn) {
  engine::Runtime runtime{engine::RuntimeConfig{}};
  engine::Transform* owner = &engine::GameObject::Create("ACTOR_PLAYER")->transform();
  engine::Transform* joiner = &engine::GameObject::Create("ACTOR_WIFE")->transform();
  auto dialog = std::make_shared<actorDialog>();

  const ActorConversation talk(owner, joiner, dialog, nullptr);
  ASSERT_EQ(talk.dialogActors.size(), 2u);
  EXPECT_EQ(talk.dialogActors[0].get(), owner);
  EXPECT_EQ(talk.dialogActors[1].get(), joiner);
  EXPECT_EQ(talk.selectedDialog, dialog);
  EXPECT_FALSE(talk.isAnimationConversation);
  ASSERT_TRUE(talk.activeConversationAction);
  EXPECT_EQ(talk.activeConversationAction->actionName, ActionID::None);

  PlayerAction opening(ActionID::TalkToAction, PlayerActionParameter::None, joiner);
  // Shows what the copy leaves behind: it equals the opening action and carries the same
  // uniqueActionID, yet it begins inactive although its source is active. Code that matches
  // actions by that id will therefore find both.
  opening.isActive = true;
  const ActorConversation animated(owner, joiner, dialog, nullptr, opening);
  EXPECT_TRUE(animated.isAnimationConversation);
  ASSERT_TRUE(animated.activeConversationAction);
  EXPECT_NE(animated.activeConversationAction.get(), &opening);
  EXPECT_TRUE(animated.activeConversationAction->IsActionEqual(opening));
  EXPECT_EQ(animated.activeConversationAction->uniqueActionID, opening.uniqueActionID);
  EXPECT_FALSE(animated.activeConversationAction->isActive);
}
