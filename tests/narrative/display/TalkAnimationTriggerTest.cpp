// The speaker's talk animation: posture, mood and the animator parameters a
// spoken line sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogDisplayFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "engine/animation/Animator.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Story.h"
#include "world/Hotspot.h"

namespace display_test {
namespace {

using A = PlayerActionAnims;
using Actor = Manager::Actors;

// Puts one speaker, the wife, on stage with a body, an animation controller and an animator, and
// registers her transform in the hub, where the display finds her. The raw pointers are borrowed
// from her game object. Content and Grant build what an actor knows; Talk calls
// SetTalkAnimationTrigger with a hand-made record, so no voice or subtitle row comes into it.
class TalkAnimationTest : public DialogDisplayTest {
 protected:
  engine::Animator* wifeAnim = nullptr;
  Player_Properties* wifeBody = nullptr;

  void SetUp() override {
    DialogDisplayTest::SetUp();
    engine::GameObject* wife = engine::GameObject::Create("Wife");
    wifeBody = wife->AddComponent<Player_Properties>();
    auto* controller = wife->AddComponent<AnimController>();
    wifeAnim = wife->AddComponent<engine::Animator>();
    ASSERT_TRUE(wifeAnim->SetRuntimeAnimatorController("Actor"));
    controller->anim = wifeAnim;
    hub->actorWife = &wife->transform();
  }

  // Appends a new entry on every call, so call it once per actor. The reference stays good because
  // the knowledge list shares ownership of the entry.
  ActorContent& Content(Actor actor) {
    auto content = std::make_shared<ActorContent>(actor, "Story.graphml");
    knowledge->allActorsContent.push_back(content);
    return *content;
  }

  static void Grant(ActorContent& content, const std::string& fact) {
    auto record = std::make_shared<ActorKnowledge>();
    record->name = fact;
    record->state = true;
    content.actorKnowledgeList.push_back(record);
  }

  // Starts the wife's talk animation for a line of this mood and length.
  void Talk(PlayerStates posture, TextDisplayType type, TalkState lineMood, float seconds) {
    wifeBody->currentPlayerState = posture;
    DisplayDialogLine line;
    line.dialogLine = Line("a_ID_01", "Hello there.");
    line.dialogLine->actorTalkState = lineMood;
    line.parentActor = Actor::Wife;
    line.totalDisplayDuration = seconds;
    display->SetTalkAnimationTrigger(line, type);
  }
};

// SittingDown and a null actor both come out as TalkTo_Standing, so a caller need not test the
// transform before asking.
TEST_F(TalkAnimationTest, TalkAnimationFollowsThePosture) {
  const struct {
    PlayerStates posture;
    A expected;
  } cases[] = {
      {PlayerStates::Standing, A::TalkTo_Standing},   {PlayerStates::OnKnees, A::TalkTo_OnKnees},
      {PlayerStates::OnTheFloor, A::TalkTo_OnFloor},  {PlayerStates::LayingDown, A::TalkTo_LayingDown},
      {PlayerStates::SittingDown, A::TalkTo_Standing},
  };
  for (const auto& c : cases) {
    wifeBody->currentPlayerState = c.posture;
    EXPECT_EQ(Dialog_Display::GetTalkAnimation(hub->actorWife.get()), c.expected)
        << static_cast<int>(c.posture);
  }
  EXPECT_EQ(Dialog_Display::GetTalkAnimation(nullptr), A::TalkTo_Standing);
}

// The line's own mood wins over whatever the actor knows; TalkState::None leaves the choice to the
// actor. Without facts the cop is Angry and the others tried here are Neutral. Facts stay granted
// from one step to the next, so the steps build on each other and cannot be reordered freely.
TEST_F(TalkAnimationTest, MoodOfTheSpeaker) {
  ActorContent& cop = Content(Actor::Cop);
  ActorContent& wife = Content(Actor::Wife);
  auto mood = [&](Actor actor, TalkState own = TalkState::None) {
    DialogLine line;
    line.parentActor = actor;
    line.actorTalkState = own;
    return display->GetActorEmotionalState(line);
  };

  EXPECT_EQ(mood(Actor::Cop), TalkState::Angry);
  EXPECT_EQ(mood(Actor::Cop, TalkState::Stressed), TalkState::Stressed);  // the line's own mood wins
  EXPECT_EQ(mood(Actor::Wife), TalkState::Neutral);
  EXPECT_EQ(mood(Actor::Player), TalkState::Neutral);
  EXPECT_EQ(mood(Actor::Father), TalkState::Neutral);

  Grant(cop, "isCompassionate");
  EXPECT_EQ(mood(Actor::Cop), TalkState::Neutral);

  Grant(wife, "isScaredAboutPast");
  EXPECT_EQ(mood(Actor::Wife), TalkState::Stressed);
  EXPECT_EQ(mood(Actor::Wife, TalkState::Angry), TalkState::Angry);

  // The story needs both this title and isStarted before it makes the wife Angry. With another
  // title she drops back to Stressed, since isScaredAboutPast is still granted.
  wife.currentStory = std::make_shared<Story>();
  wife.currentStory->title = "PanicAtTomasHandcuffedStory";
  EXPECT_EQ(mood(Actor::Wife), TalkState::Stressed);  // not started yet
  wife.currentStory->isStarted = true;
  EXPECT_EQ(mood(Actor::Wife), TalkState::Angry);
  wife.currentStory->title = "SomeOtherStory";
  EXPECT_EQ(mood(Actor::Wife), TalkState::Stressed);

  // This fact outranks isScaredAboutPast, which is still on her list, and brings her back to
  // Neutral.
  Grant(wife, "knowsSheIsInnocent");
  EXPECT_EQ(mood(Actor::Wife), TalkState::Neutral);
}

// A second fact that turns the cop from Angry to Neutral. It has its own test because a cop who
// already holds isCompassionate would give the same result.
TEST_F(TalkAnimationTest, CopCalmedByTorture) {
  Grant(Content(Actor::Cop), "torturedByTomas");
  DialogLine line;
  line.parentActor = Actor::Cop;
  EXPECT_EQ(display->GetActorEmotionalState(line), TalkState::Neutral);
}

// Two values are decided per line. The mood written to talkState is the line's own, except that a
// thought, and stress on the knees, become Neutral. targetID gets a drawn variant when the line is
// long enough: 0.8 s draws one, 0.79 s writes 0. The draw is not fixed, hence a check for more
// than 0 instead of an exact number.
TEST_F(TalkAnimationTest, TriggerSetsMoodAndVariant) {
  const struct {
    const char* name;
    PlayerStates posture;
    TextDisplayType type;
    TalkState lineMood;
    float seconds;
    TalkState expectedMood;
    bool variantDrawn;  // else "targetID" 0
  } cases[] = {
      {"stressed on the knees", PlayerStates::OnKnees, TextDisplayType::DialogLine, TalkState::Stressed, 3.f,
       TalkState::Neutral, true},
      {"stressed standing", PlayerStates::Standing, TextDisplayType::DialogLine, TalkState::Stressed, 3.f,
       TalkState::Stressed, true},
      {"angry thought", PlayerStates::Standing, TextDisplayType::Thought, TalkState::Angry, 3.f, TalkState::Neutral,
       true},
      {"thought on the floor", PlayerStates::OnTheFloor, TextDisplayType::Thought, TalkState::Angry, 3.f,
       TalkState::Neutral, true},
      {"short line", PlayerStates::Standing, TextDisplayType::DialogLine, TalkState::Angry, 0.79f,
       TalkState::Angry, false},
      {"line just long enough", PlayerStates::Standing, TextDisplayType::DialogLine, TalkState::Angry, 0.8f,
       TalkState::Angry, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With 99 left in the animator, the short line can show 0 only if the trigger wrote it.
    wifeAnim->SetInteger("targetID", 99);
    engine::LogCapture log;
    Talk(c.posture, c.type, c.lineMood, c.seconds);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_EQ(wifeAnim->GetInteger("talkState"), static_cast<int>(c.expectedMood));
    if (c.variantDrawn)
      EXPECT_GT(wifeAnim->GetInteger("targetID"), 0);
    else
      EXPECT_EQ(wifeAnim->GetInteger("targetID"), 0);
  }
}

// The forced mood replaces the line's mood and also the Neutral that a thought would get, but
// posture still has the last word: forced Stressed on the knees is written as Neutral, and the
// line's Angry does not come back either.
TEST_F(TalkAnimationTest, TheDebugMenusForcedMoodBeatsAThoughtAndTheLinesMood) {
  wifeBody->forcedDebugTalkState = TalkState::Angry;
  Talk(PlayerStates::Standing, TextDisplayType::DialogLine, TalkState::Stressed, 3.f);
  EXPECT_EQ(wifeAnim->GetInteger("talkState"), static_cast<int>(TalkState::Angry));
  Talk(PlayerStates::OnTheFloor, TextDisplayType::Thought, TalkState::None, 3.f);
  EXPECT_EQ(wifeAnim->GetInteger("talkState"), static_cast<int>(TalkState::Angry)) << "a thought too";
  wifeBody->forcedDebugTalkState = TalkState::Stressed;
  Talk(PlayerStates::OnKnees, TextDisplayType::DialogLine, TalkState::Angry, 3.f);
  EXPECT_EQ(wifeAnim->GetInteger("talkState"), static_cast<int>(TalkState::Neutral)) << "no stress on the knees";
}

TEST_F(TalkAnimationTest, ThoughtWhileStandingTalksToSelf) {
  // Every variant of talking to oneself is Neutral; a thought drawn from any
  // other set would run through a different bag and leave this one full.
  Talk(PlayerStates::Standing, TextDisplayType::Thought, TalkState::None, 3.f);
  const int first = wifeAnim->GetInteger("targetID");
  // A newly generated list shows how full each set is before anything is drawn; the display's own
  // list has lost a variant by now.
  std::vector<TalkIDSet> fresh = ToolsDialog::GenerateTalkToSetList();
  EXPECT_GT(first, 0);
  for (const TalkIDSet& set : display->talkToAnimationSetList)
    for (const TalkIDSet& untouched : fresh) {
      if (set.parentTalkState == untouched.parentTalkState) {
        // The comparison works both ways: the TalkToSelf_Standing set must differ in size from its
        // untouched twin, and every other set must match its own. Sets are paired by
        // parentTalkState, so their order in the two lists does not matter.
        EXPECT_EQ(set.parentTalkState == A::TalkToSelf_Standing, set.neutralRange.size() != untouched.neutralRange.size())
            << PlayerActionAnimsName(set.parentTalkState);
      }
    }
}

// A spoken line starts the speaker's talk when the speaker is free to talk,
// and its end hands the speaker back.
class SpokenLineTalkTest : public TalkAnimationTest {
 protected:
  Player_Interactions* wifeActions = nullptr;
  AnimController* wifeControl = nullptr;
  Dialog_Interactions* owner = nullptr;

  void SetUp() override {
    TalkAnimationTest::SetUp();
    engine::GameObject* wife = &hub->actorWife->gameObject();
    wifeActions = wife->AddComponent<Player_Interactions>();
    wifeControl = wife->GetComponent<AnimController>();
    wifeActions->animController = wifeControl;
    engine::GameObject* contentObject = engine::GameObject::Create("ContentManager");
    hub->animationManager = contentObject->AddComponent<Animation_Manager>();
    wifeControl->animationManager = hub->animationManager;
    engine::GameObject* player = engine::GameObject::Create("ACTOR_PLAYER");
    owner = player->AddComponent<Dialog_Interactions>();
    // The conversation joins player and wife and carries owner, where the end of a talk leaves the
    // name of the last speaker. A test that needs her outside a conversation resets this pointer.
    wifeActions->currentConversation =
        std::make_shared<ActorConversation>(&player->transform(), hub->actorWife.get(), nullptr, owner);
  }

  // Update with zero seconds makes the state current without playing any of it. Clearing doAction
  // comes last, so that a trigger still set from an earlier line is not taken for the next one's.
  void RestIn(const char* state) {
    wifeAnim->Play(state, 0);
    wifeAnim->Update(0.0f);
    wifeAnim->ResetTrigger("doAction");
  }

  std::shared_ptr<DisplayDialogLine> Say(TextDisplayType type, Manager::Actors actor = Manager::Actors::Wife) {
    return display->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "Hello there.", actor), type, nullptr, true);
  }
};

// In a conversation the animator's state decides: waiting, listening and idle may be left for a
// talk, while a door animation is not interrupted. With SayingLine as the action, the same door
// state does not hold the talk back.
TEST_F(SpokenLineTalkTest, ASpeakerTalksFromAWaitATalkIdleOrAnIdleButNotOverAnAction) {
  const struct {
    const char* name;
    PlayerActions action;
    const char* state;
    bool talks;
  } cases[] = {
      {"waiting in a conversation", PlayerActions::InDialog, "Base Layer.WaitForActor.Standing_Wife", true},
      {"listening in a conversation", PlayerActions::InDialog, "Base Layer.TalkTo.Standing.Neutral.Listen", true},
      {"idle in a conversation", PlayerActions::InDialog, "Base Layer.Idle", true},
      {"mid-animation in a conversation", PlayerActions::InDialog, "Base Layer.UseDoor.DoorOpenIn", false},
      {"saying a line while acting", PlayerActions::SayingLine, "Base Layer.UseDoor.DoorOpenIn", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestIn(c.state);
    wifeActions->activeActionInteraction.activePlayerAction = c.action;
    wifeActions->activeActionInteraction.activeActionAnim = A::None;
    const auto shown = Say(TextDisplayType::DialogLine);
    EXPECT_EQ(shown->playingTalkToAnimation, c.talks);
    // doAction is a trigger, read as a bool while it is still pending; no frame runs between
    // creating the line and this check.
    EXPECT_EQ(wifeAnim->GetBool("doAction"), c.talks);
    EXPECT_EQ(wifeActions->activeActionInteraction.activeActionAnim, c.talks ? A::TalkTo_Standing : A::None);
    display->EndDisplayDialogLine(shown);
  }
  // Nobody talks in the closet.
  RestIn("Base Layer.Idle");
  // The table above lets a talk start from Idle, so the hotspot's location is what holds it back
  // here.
  wifeBody->currentHotspot = std::make_shared<Hotspot>();
  wifeBody->currentHotspot->location = Manager::currentLocation::Closet;
  EXPECT_FALSE(Say(TextDisplayType::DialogLine)->playingTalkToAnimation);
  EXPECT_FALSE(wifeAnim->GetBool("doAction"));
}

TEST_F(SpokenLineTalkTest, EmotionsAndThePhoneNeverTalkAndALineWithoutSpeakerIsReported) {
  // InDialog and Idle together allow a talk, so each refusal below comes from the line itself: its
  // kind, its actor or the missing talk flag. The phone is passed over without an error, while a
  // line with no actor logs one.
  wifeActions->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  RestIn("Base Layer.Idle");
  for (const TextDisplayType type :
       {TextDisplayType::DialogEmotion, TextDisplayType::ActorEmotion, TextDisplayType::ActorEmotionText}) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_FALSE(Say(type)->playingTalkToAnimation);
    EXPECT_FALSE(wifeAnim->GetBool("doAction"));
  }
  engine::LogCapture log;
  EXPECT_FALSE(Say(TextDisplayType::DialogLine, Manager::Actors::Phone)->playingTalkToAnimation);
  EXPECT_FALSE(log.HasErrors());
  EXPECT_FALSE(Say(TextDisplayType::DialogLine, Manager::Actors::None)->playingTalkToAnimation);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "SetTalkAnimationTrigger(Scripts/a_ID_01): ERROR: dialog line has NO ACTOR assigned."));
  // Without the talk flag nothing plays either.
  EXPECT_FALSE(display
                   ->CreateDisplayDialogLine(Line("Scripts/a_ID_01", "Hello."), TextDisplayType::DialogLine, nullptr,
                                             false)
                   ->playingTalkToAnimation);
  EXPECT_FALSE(wifeAnim->GetBool("doAction"));
}

// What the end of a talk does depends on the conversation. With one, owner is told who spoke;
// without one, a SingleLine interrupts the speaker's action, and a DialogLine logs an error
// because no dialogActors are found.
TEST_F(SpokenLineTalkTest, ALinesEndNamesTheSpeakerInItsConversationOrReturnsItToIdle) {
  wifeActions->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  RestIn("Base Layer.Idle");
  display->EndDisplayDialogLine(Say(TextDisplayType::DialogLine));
  EXPECT_EQ(owner->lastActorPlayingTalkToAnimation, Manager::Actors::Wife);

  // A line that played no talk names nobody.
  owner->lastActorPlayingTalkToAnimation = Manager::Actors::None;
  display->EndDisplayDialogLine(Say(TextDisplayType::ActorEmotionText));
  EXPECT_EQ(owner->lastActorPlayingTalkToAnimation, Manager::Actors::None);

  // Outside a conversation a single line hands the speaker back to its idle.
  wifeActions->currentConversation.reset();
  wifeActions->activeActionInteraction.activePlayerAction = PlayerActions::SayingLine;
  auto single = Say(TextDisplayType::SingleLine);
  ASSERT_TRUE(single->playingTalkToAnimation);
  // Set by hand once the talk has begun, so that Interrupted can come from nothing but the end of
  // the line.
  wifeControl->actionAnimState = ActionAnimationState::StartAction;
  display->EndDisplayDialogLine(single);
  EXPECT_EQ(wifeControl->actionAnimState, ActionAnimationState::Interrupted);

  engine::LogCapture log;
  display->EndDisplayDialogLine(Say(TextDisplayType::DialogLine));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "EndDisplayDialogLine(Scripts/a_ID_01) ERROR: Could not find any dialogActors!"));
}

TEST(TalkTargetID, StressAndShortLines) {
  const struct {
    TalkState animatorMood;
    TalkState mood;
    A animation;
    float seconds;
    int expected;
  } cases[] = {
      {TalkState::Neutral, TalkState::Stressed, A::TalkTo_Table_Front, 3.f, -1},
      {TalkState::Neutral, TalkState::Stressed, A::TalkTo_Table_Front, 0.5f, -1},  // -1 wins over short
      {TalkState::Stressed, TalkState::Stressed, A::TalkTo_Table_Front, 3.f, 7},   // already stressed
      {TalkState::Neutral, TalkState::Angry, A::TalkTo_Table_Front, 3.f, 7},
      {TalkState::Neutral, TalkState::Stressed, A::TalkTo_Standing, 3.f, 7},
      {TalkState::Neutral, TalkState::Stressed, A::TalkTo_CouchStressed, 3.f, 7},
      {TalkState::Neutral, TalkState::Stressed, A::TalkTo_CouchLeft_RightSitting, 3.f, -1},
      {TalkState::Neutral, TalkState::Neutral, A::TalkTo_Standing, 0.5f, 0},
      {TalkState::Stressed, TalkState::Stressed, A::TalkTo_OnKnees, 0.79f, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Dialog_Display::TalkTargetID(7, c.animatorMood, c.mood, c.animation, c.seconds), c.expected)
        << PlayerActionAnimsName(c.animation) << " " << c.seconds;
}

}  // namespace
}  // namespace display_test
