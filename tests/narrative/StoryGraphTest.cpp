// The story graph records and the lookups and expiry of ToolsTasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "narrative/ActorContent.h"
#include "narrative/ToolsTasks.h"

namespace {

// Each call makes a new record, so two stories with the same title are equal by name but not by
// pointer. The tests below use this to find out which of the two is compared.
std::shared_ptr<Story> MakeStory(const std::string& title) {
  auto story = std::make_shared<Story>();
  story->title = title;
  return story;
}

// The content name has no part in the lookup by id; it only tells apart steps that share an id.
std::shared_ptr<StoryStep> MakeStep(int id, const std::string& contentName) {
  auto step = std::make_shared<StoryStep>();
  step->id = id;
  step->contentName = contentName;
  return step;
}

}  // namespace

TEST(ToolsTasksTest, LookupsTakeTheFirstExactMatchAndLogWhatIsMissing) {
  // The lists hold duplicates on purpose, two stories called Dinner and two steps with id 9. The
  // pointer comparisons show that the earlier one is returned in each case.
  StoryList stories = {MakeStory("IdleStory"), MakeStory("Dinner"), MakeStory("Dinner")};
  StoryStepList steps = {MakeStep(7, "A"), MakeStep(9, "B"), MakeStep(9, "C")};
  ActorTaskList tasks;
  auto idle = ActorTask::Create({"DoIdleTask", {}}, tasks);
  auto cook = ActorTask::Create({"DoCook", {}}, tasks);
  StoryTriggerList triggers = {std::make_shared<StoryTrigger>()};
  triggers[0]->name = "isHungry";

  engine::LogCapture log;
  EXPECT_EQ(ToolsTasks::GetStoryFromString("Dinner", stories), stories[1]);
  EXPECT_EQ(ToolsTasks::GetStoryStepFromId(9, steps), steps[1]);
  EXPECT_EQ(ToolsTasks::GetTaskFromString("Cook", tasks), cook);
  EXPECT_EQ(ToolsTasks::GetTaskFromString("IdleTask", tasks), idle);
  EXPECT_EQ(ToolsTasks::GetTriggerFromString("isHungry", triggers), triggers[0]);
  EXPECT_TRUE(log.Errors().empty());

  EXPECT_EQ(ToolsTasks::GetStoryFromString("dinner", stories), nullptr);
  EXPECT_EQ(ToolsTasks::GetTaskFromString("cook", tasks), nullptr);
  // The number that stands for "no stored step" gets its own message, separate from an ordinary
  // unknown id such as 8. A caller is expected to test for it before looking a step up.
  EXPECT_EQ(ToolsTasks::GetStoryStepFromId(999999999, steps), nullptr);
  EXPECT_EQ(ToolsTasks::GetStoryStepFromId(8, steps), nullptr);
  EXPECT_EQ(ToolsTasks::GetTriggerFromString("isFull", triggers), nullptr);
  // The order of the messages follows the order of the five failed calls above, so a lookup moved
  // there has to be moved in these checks as well.
  const auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0], "GetStoryFromString() ERROR: Story dinner does not exist");
  EXPECT_EQ(errors[1], "GetTaskFromString() ERROR: Task cook does not exist");
  EXPECT_EQ(errors[2], "GetStoryStepFromString() ERROR: Calling ID 999999999! This should never happen!");
  EXPECT_EQ(errors[3], "GetStoryStepFromString() ERROR: Story Step with ID 8 does not exist!");
  EXPECT_NE(errors[4].find("isFull"), std::string::npos) << errors[4];
}

// The current story is compared by pointer, but a stored one by title, because an interrupted task
// keeps only the name of its parent story. Another record titled Panic is therefore not in
// progress here, whereas it would be if a stored task named Panic. A null story is simply not in
// progress.
TEST(ToolsTasksTest, StoryInProgressWhileCurrentOrStored) {
  ActorContentList all;
  auto actor = ActorContent::Create(Manager::Actors::Wife, "Story_Wife.graphml", all);
  auto idle = MakeStory("IdleStory");
  auto dinner = MakeStory("Dinner");
  auto panic = MakeStory("Panic");
  actor->storyList = {idle, dinner, panic};
  actor->currentStory = panic;
  EXPECT_TRUE(ToolsTasks::IsStoryInProgress(panic, *actor));
  EXPECT_FALSE(ToolsTasks::IsStoryInProgress(dinner, *actor));

  auto stored = std::make_shared<ActorTask>();
  stored->interruptedParentStory = "Dinner";
  actor->interruptedTasksList.push_back(stored);
  EXPECT_TRUE(ToolsTasks::IsStoryInProgress(dinner, *actor));
  EXPECT_FALSE(ToolsTasks::IsStoryInProgress(idle, *actor));

  // Same title, another record: not the current story.
  EXPECT_FALSE(ToolsTasks::IsStoryInProgress(MakeStory("Panic"), *actor));
  EXPECT_FALSE(ToolsTasks::IsStoryInProgress(nullptr, *actor));
}

// Starting an expiry sets the state, writes the duration into total, raises isSetToExpire and
// appends the property to the list of expiring ones. That flag is the guard against a second
// start, which would otherwise add the property twice and restart its time.
TEST(ToolsTasksTest, ExpiryStartsOnceAndWarnsAboutALeftoverTotal) {
  ActorPropertyList content;
  auto hiding = ActorProperty::Create("isHiding", content);
  auto counter = ActorProperty::Create("knocks", content);
  // A property that was used as a counter still holds a number where the time will go. The
  // leftover 2 causes the warning and is then overwritten by 3; the expiry starts all the same.
  counter->total = 2.0f;
  ActorPropertyList expiring;

  engine::LogCapture log;
  ToolsTasks::SetExpireActorProperty(expiring, hiding, 4.0f, true);
  EXPECT_TRUE(hiding->state);
  EXPECT_EQ(hiding->total, 4.0f);
  EXPECT_TRUE(hiding->isSetToExpire);
  ASSERT_EQ(expiring.size(), 1u);
  EXPECT_TRUE(log.Warnings().empty());

  // Already expiring: nothing changes, not even the state.
  ToolsTasks::SetExpireActorProperty(expiring, hiding, 9.0f, false);
  EXPECT_TRUE(hiding->state);
  EXPECT_EQ(hiding->total, 4.0f);
  EXPECT_EQ(expiring.size(), 1u);

  ToolsTasks::SetExpireActorProperty(expiring, counter, 3.0f, true);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"StartExpiredActorPropertyTimer() The selected ActorProperty "
                                                     "knocks total is 2 instead of 0! It will be ignored!"});
  EXPECT_EQ(counter->total, 3.0f);
  ASSERT_EQ(expiring.size(), 2u);
  EXPECT_EQ(expiring[1], counter);

  // A null property is skipped, so no empty entry gets into the list.
  ToolsTasks::SetExpireActorProperty(expiring, nullptr, 1.0f, true);
  EXPECT_EQ(expiring.size(), 2u);
}

TEST(StoryTest, CloneSharesStepAndTriggersAndKeepsItsResumeFlag) {
  auto imported = MakeStory("CopPanic");
  imported->parentState = StoryState::Panic;
  imported->storeAndUpdate = true;
  imported->isStarted = true;
  // The two flags are set to opposite values, so the check after Clone can see that the target
  // kept its own true. The other fields checked, isStarted among them, are taken from the imported
  // story.
  imported->doesNotResumeIfInterrupted = false;
  imported->masterStoryStep = MakeStep(3, "RunAway");
  imported->monitorTriggerList.push_back(std::make_shared<StoryTrigger>());

  Story scripts;
  scripts.doesNotResumeIfInterrupted = true;
  scripts.Clone(*imported);
  EXPECT_EQ(scripts.title, "CopPanic");
  EXPECT_EQ(scripts.parentState, StoryState::Panic);
  EXPECT_TRUE(scripts.storeAndUpdate);
  EXPECT_TRUE(scripts.isStarted);
  EXPECT_TRUE(scripts.doesNotResumeIfInterrupted);
  EXPECT_EQ(scripts.masterStoryStep, imported->masterStoryStep);
  ASSERT_EQ(scripts.monitorTriggerList.size(), 1u);
  EXPECT_EQ(scripts.monitorTriggerList[0], imported->monitorTriggerList[0]);

  // Clone copies the pointers to the triggers, not the triggers. This 3 therefore lands in the
  // imported story's trigger too, and the reset of the clone brings both back to 0. Resetting
  // either story clears the counts of the other.
  scripts.monitorTriggerList[0]->total = 3;
  scripts.ResetValues();
  EXPECT_FALSE(scripts.isStarted);
  EXPECT_EQ(imported->monitorTriggerList[0]->total, 0) << "the triggers are the imported story's own";
}

// Names are matched exactly and with their case, and each StoryStepContent value listed here turns
// back into the name it was parsed from.
TEST(StoryTypesTest, MembersByName) {
  struct Case {
    const char* name;
    StoryStepContent value;
  };
  const Case cases[] = {{"None", StoryStepContent::None},
                        {"ActorPropertySplit", StoryStepContent::ActorPropertySplit},
                        {"ActorTask", StoryStepContent::ActorTask},
                        {"StoryReference", StoryStepContent::StoryReference},
                        {"ExitStory", StoryStepContent::ExitStory}};
  for (const auto& c : cases) {
    StoryStepContent parsed = StoryStepContent::None;
    EXPECT_TRUE(TryParseStoryStepContent(c.name, parsed)) << c.name;
    EXPECT_EQ(parsed, c.value);
    EXPECT_STREQ(StoryStepContentName(c.value), c.name);
  }
  // Starts from a value that is not the first guess of a parser, to show that a failed parse
  // returns false and leaves the output as it was. "panic" fails only because of its small letter.
  StoryState state = StoryState::End;
  EXPECT_FALSE(TryParseStoryState("panic", state));
  EXPECT_EQ(state, StoryState::End);
  EXPECT_TRUE(TryParseStoryState("Reaction", state));
  EXPECT_EQ(state, StoryState::Reaction);
  StoryTriggerType type = StoryTriggerType::State;
  EXPECT_TRUE(TryParseStoryTriggerType("ActorTask", type));
  EXPECT_EQ(type, StoryTriggerType::ActorTask);
  EXPECT_STREQ(StoryTriggerTypeName(StoryTriggerType::Story), "Story");
}
