// Talk animation selection: shuffle bags of talk variants, the lines of a
// script that animate, paired animations, owner animations and emotion keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/save/ActorKnowledge.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/TalkIDSet.h"
#include "narrative/ToolsDialog.h"

namespace {

using A = PlayerActionAnims;
using Actor = Manager::Actors;

// Each round draws as many times as the bag has variants. With 20 draws for neutral
// TalkTo_Standing, a set of 20 distinct numbers whose lowest is 1 and highest is 20 must be
// exactly 1 to 20, so the three checks together prove that nothing repeated and nothing was left
// out.
TEST(TalkBags, EveryVariantPlaysOnceBeforeAnyRepeats) {
  struct Case {
    A animation;
    TalkState mood;
    int count;
  };
  const Case cases[] = {{A::TalkTo_Standing, TalkState::Neutral, 20},
                        {A::TalkTo_Standing, TalkState::Angry, 8},
                        {A::TalkTo_CouchStanding, TalkState::Stressed, 31},
                        {A::TalkTo_CouchStressed, TalkState::Neutral, 14}};
  // A fixed seed lets a failing run be repeated. The expectations hold for any order of draws, so
  // changing the seed must not break them.
  engine::Random::InitState(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(PlayerActionAnimsName(c.animation));
    // The sets are built once per case and outside the round loop, because GetTalkID takes numbers
    // out of them. Rounds two and three pass only if the earlier round left the bag refilled.
    auto sets = ToolsDialog::GenerateTalkToSetList();
    for (int round = 0; round < 3; ++round) {
      std::set<int> drawn;
      for (int i = 0; i < c.count; ++i) drawn.insert(ToolsDialog::GetTalkID(sets, c.mood, c.animation));
      // After a full round the bag is full again: the next round repeats the set.
      EXPECT_EQ(drawn.size(), static_cast<std::size_t>(c.count));
      EXPECT_EQ(*drawn.begin(), 1);
      EXPECT_EQ(*drawn.rbegin(), c.count);
    }
  }
}

// The neutral bag of TalkTo_OnFloor starts with eight numbers. Seven draws leave one, and the
// eighth draw both empties and refills it, while the stressed bag of the same set keeps its eight
// throughout.
TEST(TalkBags, RefillsAfterTheLastVariantAndMoodsKeepTheirOwnBags) {
  auto sets = ToolsDialog::GenerateTalkToSetList();
  ASSERT_EQ(sets.size(), 13u);
  // Held by reference so that the draws below show up in it. The result of find_if is dereferenced
  // directly, so the list has to contain a set for this animation.
  auto& onFloor = *std::find_if(sets.begin(), sets.end(),
                                [](const TalkIDSet& s) { return s.parentTalkState == A::TalkTo_OnFloor; });
  for (int i = 0; i < 7; ++i) ToolsDialog::GetTalkID(sets, TalkState::Neutral, A::TalkTo_OnFloor);
  EXPECT_EQ(onFloor.neutralRange.size(), 1u);
  EXPECT_EQ(onFloor.stressedRange.size(), 8u);
  ToolsDialog::GetTalkID(sets, TalkState::Neutral, A::TalkTo_OnFloor);
  // The refill happens within the draw that takes the last number, not at the start of the next
  // one. The bag comes back in ascending order, so the shuffling lies in which entry a draw
  // removes.
  EXPECT_EQ(onFloor.neutralRange, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Empty moods stay empty.
  auto& onKnees = *std::find_if(sets.begin(), sets.end(),
                                [](const TalkIDSet& s) { return s.parentTalkState == A::TalkTo_OnKnees; });
  EXPECT_TRUE(onKnees.stressedRange.empty());
  EXPECT_EQ(onKnees.setRange, (std::vector<int>{8, 0, 8}));
}

// Three different causes end in 0: no set for the animation, no mood given, and a set whose bag
// for that mood has no variants. Variants count from 1, so 0 cannot be mistaken for one.
TEST(TalkBags, NoVariantIsLoggedAndGivesZero) {
  struct Case {
    A animation;
    TalkState mood;
    std::string error;
  };
  const Case cases[] = {
      {A::TalkTo_Phone_Standing, TalkState::Neutral,
       "GetTalkID: Invalid animation (TalkTo_Phone_Standing), could not find set!"},
      {A::TalkTo_Standing, TalkState::None, "GetTalkID() for DialogLine, but TalkState is NONE!"},
      {A::TalkToSelf_Standing, TalkState::Angry, "GetTalkID: TalkToSelf_Standing has no variants"},
  };
  for (const auto& c : cases) {
    auto sets = ToolsDialog::GenerateTalkToSetList();
    // A new capture for each case keeps an error logged by an earlier case from satisfying this
    // one. It has to exist before the call it listens to.
    engine::LogCapture log;
    EXPECT_EQ(ToolsDialog::GetTalkID(sets, c.mood, c.animation), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.error;
  }
}

class TalkLineValidity : public ::testing::Test {
 protected:
  // Builds a script titled "talkScript" from pairs of step type and actor. Steps other than
  // TextLine ignore their actor and receive the same animation, since these tests care about their
  // type alone.
  std::shared_ptr<Script> MakeScript(const std::vector<std::pair<StepType, Actor>>& steps) {
    auto list = std::make_shared<ScriptStepList>();
    // The title step takes index 0 and also adds the new script to the list, which is why the
    // first given pair sits at index 1. The script shares this step list, so the steps added below
    // belong to it too.
    Dialog_Manager::AddStep(list, "talkScript", 0.0f, scripts);
    for (const auto& [type, actor] : steps) {
      if (type == StepType::TextLine)
        Dialog_Manager::AddStep(list, type, actor, "line");
      else
        Dialog_Manager::AddStep(list, type, PlayerActionAnims::GiveObjectStart);
    }
    return scripts.back();
  }
  // Registers a length under the part of the audio key after the slash: "ActorSingleLines/12"
  // would give "12". Without a slash, find returns npos, adding 1 wraps to 0 and the whole key is
  // used. The step must have a dialogue line.
  void SetLength(const Script& script, int index, float seconds) {
    const auto& key = (*script.scriptStepsList)[static_cast<std::size_t>(index)]->dialogLine->audioKeyName;
    lengths.push_back({key.substr(key.find('/') + 1), seconds});
  }
  ScriptList scripts;
  std::vector<DialogLineLength> lengths;
};

// A line that repeats the previous speaker is refused even at 3 seconds. The needed length also
// depends on the place: 1.5 seconds is enough for the opening line of "A B C, A long" but not for
// the closing line of "A A B, B short". The last case refuses a 5 second line that is the script's
// sole spoken line.
TEST_F(TalkLineValidity, RunsOfLinesBySpeaker) {
  using T = StepType;
  struct Case {
    const char* name;
    std::vector<std::pair<StepType, Actor>> steps;
    // Entry 0 belongs to step 1, because step 0 is the title. Entries for steps that are not text
    // lines are fillers that keep the indices aligned and are not read.
    std::vector<float> lengths;  // per step from index 1
    std::vector<bool> valid;     // per step from index 1
  };
  const Case cases[] = {
      {"A A B, B short", {{T::TextLine, Actor::Player}, {T::TextLine, Actor::Player}, {T::TextLine, Actor::Wife}},
       {3, 3, 1.5f}, {true, false, false}},
      {"A A B, B long", {{T::TextLine, Actor::Player}, {T::TextLine, Actor::Player}, {T::TextLine, Actor::Wife}},
       {3, 3, 2.5f}, {true, false, true}},
      {"A B C, A long", {{T::TextLine, Actor::Player}, {T::TextLine, Actor::Wife}, {T::TextLine, Actor::Cop}},
       {1.5f, 0.5f, 1}, {true, false, false}},
      {"A B C, A short", {{T::TextLine, Actor::Player}, {T::TextLine, Actor::Wife}, {T::TextLine, Actor::Cop}},
       {0.9f, 3, 2.1f}, {false, true, true}},
      {"one line, then owner animation", {{T::TextLine, Actor::Player}, {T::PlayAnimOwner, Actor::None}},
       {5, 0}, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lists are emptied because every case builds a script with the same title, and lengths
    // from an earlier case could match the keys of the next.
    scripts.clear();
    lengths.clear();
    auto script = MakeScript(c.steps);
    // All lengths are registered before the first query, so each query sees the complete table,
    // including the lines around the one it asks about.
    for (std::size_t i = 0; i < c.steps.size(); ++i)
      if (c.steps[i].first == T::TextLine) SetLength(*script, static_cast<int>(i) + 1, c.lengths[i]);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      if (c.steps[i].first != T::TextLine) continue;
      EXPECT_EQ(ToolsDialog::IsScriptStepValidForTalkAnimation(*script, static_cast<int>(i) + 1, lengths),
                c.valid[i])
          << "step " << i + 1;
    }
  }
}

// Step 2 is the owner animation, counting the title as step 0. The length table stays empty, so
// the refusal comes from the step's type, and the message must carry the title, the index and the
// type name.
TEST_F(TalkLineValidity, AStepThatIsNoTextLineIsLogged) {
  auto script = MakeScript({{StepType::TextLine, Actor::Player}, {StepType::PlayAnimOwner, Actor::None}});
  engine::LogCapture log;
  EXPECT_FALSE(ToolsDialog::IsScriptStepValidForTalkAnimation(*script, 2, lengths));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "IsDialogSwappingSpeakActor(talkScript): ERROR: selected step (2) is NOT a TextLine but "
                           "a PlayAnimOwner !"));
}

// Title and actor choose the animation together: one title gives different results for Cop and
// Wife, and None for a Player who has no part in it. An unlisted title gives None as well.
TEST(PairedAnimations, ByScriptAndActor) {
  struct Case {
    const char* title;
    Actor actor;
    A expected;
  };
  const Case cases[] = {
      {"copIntBoth_ReleaseBoth", Actor::Cop, A::CopIntBoth_ReleaseBoth_Cop},
      {"copIntBoth_ReleaseBoth", Actor::Wife, A::CopIntBoth_ReleaseBoth_Wife},
      {"copIntBoth_ReleaseBoth", Actor::Player, A::None},
      {"nadiaCallsCop", Actor::Cop, A::NadiaCallsCop_Listen},
      {"finalDialogWithCop_heardBrotherIsKiller_false", Actor::Wife,
       A::FinalDialogWithCop_heardBrotherIsKiller_false_Wife},
      {"askAboutGretaReal_endBeAlone", Actor::Player, A::OfficeEndSequence_TomasBeAlone_02_Player},
      {"someOtherScript", Actor::Cop, A::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToolsDialog::GetAnimatedDialogueActorAnim(c.actor, c.title), c.expected) << c.title;
  // Pins the enumerator's number, so an entry inserted ahead of it that shifts the values fails
  // here.
  EXPECT_EQ(static_cast<int>(A::CopIntBoth_ReleaseBoth_Cop), 1310);
  EXPECT_EQ(ToolsDialog::BuildAnimatedDialogPairs().size(), 15u);
  // The ending counts: "_00" is accepted and "_01" is not, so a comparison by prefix would fail.
  EXPECT_TRUE(IsAnimatedScriptTitle("whatDoWeDoNow_00"));
  EXPECT_FALSE(IsAnimatedScriptTitle("whatDoWeDoNow_01"));
}

// A "Shared" key takes on the actor's own name, so Wife gets the Mira identity and Cop the Cop
// one. A key that already names Cop gives None for Wife, yet the Tomas key is accepted for Cop.
TEST(EmotionKeys, CompletedPerActorAndOwnedByTheirActor) {
  struct Case {
    Actor actor;
    const char* key;
    // When true, the ownership test is skipped: Wife with "Emotion_Cop_Shot_Arm" gets that
    // identity instead of None.
    bool validCheckOnly;
    ActorLineID expected;
  };
  const Case cases[] = {
      {Actor::Wife, "Emotion_Shared_Shot_Arm", false, ActorLineID::Emotion_Mira_Shot_Arm},
      {Actor::Cop, "Emotion_Shared_Shot_Arm", false, ActorLineID::Emotion_Cop_Shot_Arm},
      {Actor::Wife, "Emotion_Cop_Shot_Arm", false, ActorLineID::None},
      {Actor::Wife, "Emotion_Cop_Shot_Arm", true, ActorLineID::Emotion_Cop_Shot_Arm},
      {Actor::Cop, "Emotion_Tomas_Sip", false, ActorLineID::Emotion_Tomas_Sip},
      {Actor::Cop, "Emotion_Cop_Shot_Arm", false, ActorLineID::Emotion_Cop_Shot_Arm},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToolsDialog::GetSharedActorLineIDFromString(c.actor, c.key, c.validCheckOnly), c.expected) << c.key;
  EXPECT_EQ(static_cast<int>(ActorLineID::Emotion_Mira_Shot_Arm), 409);
  // This variant returns the completed key as text. Father_Dream puts "Father" in place of
  // "Shared", while Phone drops that part and leaves "Emotion_Sigh".
  EXPECT_EQ(ToolsDialog::GetSharedPlayerEmotion(AvailableActors::Father_Dream, "Emotion_Shared_Sigh"),
            "Emotion_Father_Sigh");
  EXPECT_EQ(ToolsDialog::GetSharedPlayerEmotion(Actor::Phone, "Emotion_Shared_Sigh"), "Emotion_Sigh");
}

TEST(OwnerAnimation, FollowsBranchesAndDialogues) {
  ScriptList scripts;
  actorDialogList dialogs;
  ActorKnowledgeList knowledge;
  // The list receives this same pointer, so setting fact->state further down changes the answers
  // without rebuilding anything.
  auto fact = std::make_shared<ActorKnowledge>("knowsThing", false);
  knowledge.push_back(fact);

  // Returns the step list that the new script shares, so steps added to it afterwards become part
  // of the script.
  auto make = [&](const std::string& title) {
    auto steps = std::make_shared<ScriptStepList>();
    Dialog_Manager::AddStep(steps, title, 0.0f, scripts);
    return steps;
  };
  auto animated = make("animated");
  Dialog_Manager::AddStep(animated, StepType::TextLine, Actor::Wife, "hi");
  Dialog_Manager::AddStep(animated, StepType::PlayAnimOwner, A::GiveObjectStart);
  auto plain = make("plain");
  Dialog_Manager::AddStep(plain, StepType::TextLine, Actor::Wife, "hi");
  auto branching = make("branching");
  // The two steps form a pair on one fact, one target for each state. The fact alone decides
  // whether "animated" or "plain" is followed.
  Dialog_Manager::AddStep(branching, Actor::Player, "knowsThing", true, "animated");
  Dialog_Manager::AddStep(branching, Actor::Player, "knowsThing", false, "plain");
  auto going = make("going");
  Dialog_Manager::AddStep(going, StepType::GoToDialog, "targetDialog");

  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = "targetDialog";
  dialog->defaultScriptGroup = std::make_shared<ScriptGroup>();
  dialog->defaultScriptGroup->scriptNamesList = {"branching"};
  dialog->activeScriptGroup = dialog->defaultScriptGroup;
  dialogs.push_back(dialog);

  auto script = [&](const char* t) { return ToolsDialog::GetScriptFromTitle(t, scripts); };
  EXPECT_TRUE(ToolsDialog::DoesScriptHaveOwnerAnimation(*script("animated"), scripts, dialogs, knowledge));
  EXPECT_FALSE(ToolsDialog::DoesScriptHaveOwnerAnimation(*script("plain"), scripts, dialogs, knowledge));
  // The search goes from "going" to targetDialog, from there to its script "branching", and with
  // the fact still false to "plain", which has a text line and no animation.
  EXPECT_FALSE(ToolsDialog::DoesScriptHaveOwnerAnimation(*script("going"), scripts, dialogs, knowledge));
  fact->state = true;
  // Nothing but the fact has changed: the same path now ends in "animated", whose second step is
  // an owner animation.
  EXPECT_TRUE(ToolsDialog::DoesScriptHaveOwnerAnimation(*script("going"), scripts, dialogs, knowledge));
  EXPECT_TRUE(ToolsDialog::DoesDialogHaveOwnerAnimation(*dialog, scripts, dialogs, knowledge));
}

}  // namespace
