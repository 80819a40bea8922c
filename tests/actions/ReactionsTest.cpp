// Reactions and the generic state: the player's refusals, the clip a set
// resolves to by the actor's surroundings, the restart clips with their
// conversations, the busy and look-at reactions, the step aside of a cut
// actor and the officer's search of the apartment.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "GoToFixture.h"
#include "actions/ReactionSets.h"
#include "animation/AnimControllerTypes.h"
#include "engine/core/Random.h"
#include "core/save/ActorKnowledge.h"
#include "narrative/ActorConversation.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace gototest {
namespace {

using C = Obj_Properties_Class::objectClassList;

// Each test puts one action at the head of an actor's queue, evaluates it in the same call and
// then reads the outcome from the active state, its clip, the queue and the log. A reaction can
// start its clip, put another action in front of itself, be replaced by a spoken line or thought,
// or be dropped, so many tests check queue and state together.
class ReactionsTest : public GoToTest {
 protected:
  void SetUp() override {
    GoToTest::SetUp();
    // Every actor gets a Dialog_Interactions component of its own, but all three share the one
    // hub. What AddDialog and AddScriptLine put there can therefore be found whichever actor
    // reacts.
    for (apartment::Actor* actor : {&player, &wife, &cop}) {
      actor->interactions->dialogInteractions = actor->root->gameObject().AddComponent<Dialog_Interactions>();
      actor->interactions->manager = hub;
      actor->properties->DefineActorHotspot();
    }
    // Members of a set are drawn at random, so a fixed seed makes each run draw the same ones.
    // Tests that must hold for any draw seed again themselves.
    engine::Random::InitState(3);
  }

  // The reaction at the head of the actor's queue, handed to its starter.
  std::shared_ptr<PlayerAction> React(const apartment::Actor& actor, A anim, Transform* target = nullptr,
                                      float time = 0.0f) {
    // Start puts the action at the head, which is why front() below is the one just added. The
    // time argument ends up as the action's selectedTime, which restart clips read as their count.
    ToolsActions::AddActionResult(ContentOf(actor), ActionID::ReactionAction, target, nullptr, Vector3::zero, nullptr,
                                  "", time, nullptr, OneShotEvent::None, anim, PlayerActionParameter::None,
                                  ActionAddType::Start);
    // A copy of the shared pointer, not a reference into the queue: the starter may drop or
    // replace the action while it runs, and the caller still gets a live one back.
    auto action = actor.interactions->globalActions.front();
    actor.interactions->EvaluateSelectedAction(action);
    return action;
  }

  // Sets the posture alone. There is no seat behind it, so a test whose clip depends on the kind
  // of seat must set currentSitObject as well.
  static void Sit(const apartment::Actor& actor) { actor.properties->currentPlayerState = PlayerStates::SittingDown; }

  // The dialog has a name and nothing more, which is enough where a conversation is looked up by
  // name. It must be added before the reaction that asks for it is evaluated.
  std::shared_ptr<actorDialog> AddDialog(const std::string& name) {
    auto dialog = std::make_shared<actorDialog>();
    dialog->dialogName = name;
    hub->clonedAllDialogList.push_back(dialog);
    return dialog;
  }

  // A script of one line of the actor's in the hub's scripts; its line.
  std::shared_ptr<DialogLine> AddScriptLine(const std::string& title, Manager::Actors speaker) {
    auto steps = std::make_shared<ScriptStepList>();
    // The titled step goes in first and registers the script in the hub's list; the text line
    // follows. back() is the step with the line only because that one is added last.
    Dialog_Manager::AddStep(steps, title, 0.0f, hub->clonedAllScriptsList);
    Dialog_Manager::AddStep(steps, StepType::TextLine, speaker, "Not now.");
    return steps->back()->dialogLine;
  }

  // An empty queue gives None, so a failed expectation shows a plain mismatch instead of calling
  // front() on an empty container.
  static ActionID HeadKind(const apartment::Actor& actor) {
    return actor.interactions->globalActions.empty() ? ActionID::None
                                                     : actor.interactions->globalActions.front()->actionName;
  }
};

// ---- refusals

TEST_F(ReactionsTest, ASetGivesEveryMemberOnceBeforeAnyRepeatsThenRefills) {
  // Three seeds, so that the rule is not met by one lucky order of draws.
  for (std::uint32_t seed : {1u, 9u, 77u}) {
    engine::Random::InitState(seed);
    ReactionSets sets;
    std::set<A> seen;
    // The std::set swallows duplicates, so five draws leave five entries only if no member came
    // twice. Of the six members one is then left in the list.
    for (int i = 0; i < 5; ++i) seen.insert(sets.SelectRandomPlayerReactionFromSet(A::Reaction_ThatMakesNoSenseSet));
    EXPECT_EQ(seen.size(), 5u) << "seed " << seed;
    ASSERT_EQ(sets.reaction_ThatMakesNoSenseList.size(), 1u);
    // Copied before the next draw, because that draw takes the member out and refills the list.
    // The sixth draw has no choice but to return it, and the list is back at six straight away,
    // not at the seventh draw.
    const A last = sets.reaction_ThatMakesNoSenseList.front();
    EXPECT_EQ(seen.count(last), 0u);
    EXPECT_EQ(sets.SelectRandomPlayerReactionFromSet(A::Reaction_ThatMakesNoSenseSet), last);
    EXPECT_EQ(sets.reaction_ThatMakesNoSenseList.size(), 6u) << "refilled after the sixth";
  }
}

TEST_F(ReactionsTest, TheVoiceLineOfASetIsOneOfItsNumberedLines) {
  struct Case {
    A set;
    const char* stem;
    int count;
  };
  // The count is the highest number a set's lines run to: a count of 4 expects the stem followed
  // by 1, 2, 3 and 4.
  for (const Case& c : {Case{A::Reaction_ThatMakesNoSenseSet, "Reaction_ThatMakesNoSense_0", 6},
                        Case{A::Reaction_WhyWouldIDoThatSet, "Reaction_WhyWouldIDoThat_0", 4},
                        Case{A::Reaction_NotDoingThatSet, "Reaction_NotDoingThat_0", 4},
                        Case{A::Reaction_ThatWontWorkSet, "Reaction_ThatWontWork_0", 6},
                        Case{A::Reaction_CantDoItRightNowSet, "Reaction_CantDoItRightNow_0", 6}}) {
    std::set<std::string> names;
    // Sixty draws make it very unlikely that a line stays unseen: with even draws from six, a
    // given one is missed with a chance of (5/6)^60, about 1 in 56,000. A larger set would need
    // more draws.
    for (int i = 0; i < 60; ++i) names.insert(std::string(ActorLineIDName(Player_Interactions::GetAudioLineFromReactionSet(c.set))));
    std::set<std::string> expected;
    for (int n = 1; n <= c.count; ++n) expected.insert(c.stem + std::to_string(n));
    // Comparing whole sets catches both a line that cannot be drawn and one that should not belong
    // to the set.
    EXPECT_EQ(names, expected) << c.stem;
  }
  // A single reaction is not a set and has no numbered lines. Asking for one gives None and logs
  // no error.
  EXPECT_EQ(Player_Interactions::GetAudioLineFromReactionSet(A::Reaction_ActorBusy), ActorLineID::None);
  EXPECT_FALSE(log.HasErrors());
}

TEST_F(ReactionsTest, ARefusalByPosture) {
  // Standing: a fresh member of the set on the torso layer.
  React(player, A::Reaction_WhyWouldIDoThatSet);
  EXPECT_EQ(StateOf(player), S::GenericAction);
  const int anim = static_cast<int>(AnimOf(player));
  // Which of the four members comes up depends on the draw, so the range is checked and not one
  // clip. The draw takes that member from the actor's own list, which leaves three of four.
  EXPECT_TRUE(anim >= 2331 && anim <= 2334) << anim;
  EXPECT_EQ(player.interactions->animController->lastLayerIndexTrigger, AnimLayer::TorsoLayer);
  EXPECT_EQ(player.interactions->currentActorReactions->reaction_WhyWouldIDoThatList.size(), 3u);
  // Ends the clip so that the seated case starts from Idle; otherwise its Idle check would see the
  // state of the standing one.
  player.interactions->EndActiveAction();

  // Sitting: only the voice line, said where he sits.
  Sit(player);
  React(player, A::Reaction_NotDoingThatSet);
  EXPECT_EQ(StateOf(player), S::Idle);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::SayLineAction}));
  // The list still holds all four, whereas the standing case above used one up. A refusal without
  // a gesture must not spend a member.
  EXPECT_EQ(player.interactions->currentActorReactions->reaction_NotDoingThatList.size(), 4u) << "no gesture drawn";
  player.interactions->ClearGlobalActions();

  // Handcuffed on the floor: he thinks he must cut the cuffs first.
  player.properties->currentPlayerState = PlayerStates::OnTheFloor;
  player.properties->isHandcuffed->state = true;
  React(player, A::Reaction_ThatWontWorkSet);
  // The thought takes the place of the reaction itself: neither a clip nor the set's voice line is
  // left in the queue.
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::SaySingleThoughtAction}));
  EXPECT_EQ(StateOf(player), S::Idle);
}

// ---- the clip a set resolves to

TEST_F(ReactionsTest, TheSurprisedWifeTurnsByTheAngleToWhatSurprisedHer) {
  struct Case {
    float degrees;
    A expected;
  };
  Transform* thing = apartment::Node(nullptr, "Noise", Vector3::zero);
  // Positive degrees lie to her right. 0 and 44 count as front, 90 and -90 as the sides, 135 and
  // -150 as back; the exact borders between the sectors are not pinned here.
  for (const Case& c : {Case{0, A::Reaction_WifeSurprised_Front}, Case{44, A::Reaction_WifeSurprised_Front},
                        Case{90, A::Reaction_WifeSurprised_Right}, Case{-90, A::Reaction_WifeSurprised_Left},
                        Case{135, A::Reaction_WifeSurprised_Back}, Case{-150, A::Reaction_WifeSurprised_Back}}) {
    // The direction is turned from world forward, not from the wife's own, so the expected sides
    // hold while she faces +z. At 90 degrees the thing stands 1.5 along +x, on her right.
    const Vector3 direction = Quaternion::AngleAxis(c.degrees, Vector3::up) * Vector3::forward;
    thing->SetPosition(wife.root->position() + direction * 1.5f);
    React(wife, A::Reaction_WifeSurprisedSet, thing);
    EXPECT_EQ(StateOf(wife), S::GenericAction) << c.degrees;
    EXPECT_EQ(AnimOf(wife), c.expected) << c.degrees;
    // The same wife serves all the cases, so each clip is ended before the next angle is tried.
    wife.interactions->EndActiveAction();
  }
}

TEST_F(ReactionsTest, SetsResolveBySeatAndPosture) {
  React(wife, A::Reaction_EndPhoneCallSet);
  EXPECT_EQ(AnimOf(wife), A::Reaction_EndPhoneCall_Standing);
  wife.interactions->EndActiveAction();

  // Stressed on the couch needs a couch.
  React(wife, A::Reaction_GetStressedSet);
  // With no couch to go by, the set's own id stays as the clip and an error is logged. The
  // reaction is not dropped.
  EXPECT_EQ(AnimOf(wife), A::Reaction_GetStressedSet);
  Obj_Properties_Class* chair = MakeObject("Chair", C::Sit);
  chair->sitProperties.type = Obj_Properties_Class::SitType::Chair;
  // Both the seat and the posture are needed: the posture makes her count as sitting, and the
  // seat's type picks the variant.
  wife.interactions->currentSitObject = chair;
  Sit(wife);
  wife.interactions->EndActiveAction();
  React(wife, A::Reaction_EndPhoneCallSet);
  EXPECT_EQ(static_cast<int>(AnimOf(wife)), 2392) << "the chair's variant";
  wife.interactions->EndActiveAction();
  React(wife, A::Reaction_GetStressedSet);
  // The errors come in the order of the two stressed reactions, first standing and then on the
  // chair. Comparing the whole list also shows that the phone call clips in between logged
  // nothing.
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"GenericAction() Doing a Reaction_GetStressedSet, but actor is not sitting down!",
                                      "GenericAction() Doing a Reaction_GetStressedSet, but actors is NOT sitting in the "
                                      "couch! (sitObject: 4)"}));
}

TEST_F(ReactionsTest, TheWifeSaysHiOnlyFromFurtherThanAMetreAway) {
  // One metre is still too near, while the 1.2 further down is enough. The reaction is thrown
  // away, not kept for later, so the queue must be empty as well as the state Idle.
  Place(wife, player.root->position() + Vector3(0, 0, 1.0f));
  React(wife, A::Reaction_WifeSaysHi_DefaultSet);
  EXPECT_EQ(StateOf(wife), S::Idle);
  EXPECT_TRUE(wife.interactions->globalActions.empty()) << "dropped";

  Place(wife, player.root->position() + Vector3(0, 0, 1.2f));
  React(wife, A::Reaction_WifeSaysHi_DefaultSet);
  EXPECT_EQ(StateOf(wife), S::GenericAction);
  const int anim = static_cast<int>(AnimOf(wife));
  // The greeting is drawn at random from five neighbouring clips, so any of them will do.
  EXPECT_TRUE(anim >= 2541 && anim <= 2545) << anim;
}

TEST_F(ReactionsTest, TheAccidentalDeathSceneForcesTheWifeIntoHerHalfAtOnce) {
  // React hands over a target only. This reaction carries the wife as both of its objects, so the
  // action is added with the full call.
  ToolsActions::AddActionResult(ContentOf(cop), ActionID::ReactionAction, wife.root, wife.root, Vector3::zero, nullptr,
                                "", 0.0f, nullptr, OneShotEvent::None, A::Reaction_MakeWifeDeathAccidentalSet,
                                PlayerActionParameter::None, ActionAddType::Start);
  cop.interactions->EvaluateSelectedAction(cop.interactions->globalActions.front());
  EXPECT_EQ(AnimOf(cop), A::Reaction_MakeWifeDeathAccidental_Handcuffed_Cop);
  // Nothing was queued for the wife and no frame has run. Her state, clip and active action come
  // from the evaluation of the officer's action alone, which starts both halves together.
  EXPECT_EQ(StateOf(wife), S::GenericAction);
  EXPECT_EQ(AnimOf(wife), A::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife);
  EXPECT_EQ(wife.interactions->activeAction->actionName, ActionID::ReactionAction);
}

// ---- restart clips

TEST_F(ReactionsTest, ARestartClipCapsItsCountAndStartsTheConversationItNames) {
  // For a restart clip the time is a count. Five is asked for, the clip goes up to three, and both
  // the action's selectedTime and the animator's targetID must carry the capped value.
  React(player, A::Restart_RedeemAll, nullptr, 5.0f);
  EXPECT_EQ(AnimOf(player), A::Restart_RedeemAll);
  EXPECT_EQ(player.interactions->activeAction->selectedTime, 3.0f) << "capped at the clip's three";
  EXPECT_EQ(player.interactions->animController->anim->GetInteger("targetID"), 3);
  player.interactions->EndActiveAction();

  // The conversation's name is the clip's name followed by the count in two digits, so a count of
  // 4 asks for Restart_BeatUp_04. Four is within this clip's limit and reaches targetID unchanged.
  AddDialog("Restart_BeatUp_04");
  React(player, A::Restart_BeatUp, nullptr, 4.0f);
  ASSERT_TRUE(player.interactions->currentConversation);
  EXPECT_EQ(player.interactions->currentConversation->selectedDialog->dialogName, "Restart_BeatUp_04");
  EXPECT_TRUE(player.interactions->currentConversation->isAnimationConversation);
  EXPECT_EQ(player.interactions->animController->anim->GetInteger("targetID"), 4);
}

TEST_F(ReactionsTest, ARestartClipWithoutItsConversationStillPlays) {
  // A count of 2 looks for Restart_Suicide_02, which nobody added. The failed lookup costs one
  // logged error and leaves currentConversation empty, but it must not keep the clip from
  // starting.
  React(player, A::Restart_Suicide, nullptr, 2.0f);
  EXPECT_EQ(StateOf(player), S::GenericAction);
  EXPECT_EQ(AnimOf(player), A::Restart_Suicide);
  EXPECT_FALSE(player.interactions->currentConversation);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"GetDialogFromString(Restart_Suicide_02): ERROR: Could not find "
                                                   "selected dialogue in selected dialogList"});
}

TEST_F(ReactionsTest, TheFirstPillsInAMugAreRemarkedOnOnce) {
  storyPlayer->usedPillsOnMugOnce = std::make_shared<ActorKnowledge>();
  storyPlayer->usedPillsOnMugOnce->name = "usedPillsOnMugOnce";
  // The absent script serves as the witness here: asking for the line logs these two errors, so
  // the log tells whether the remark was attempted.
  React(player, static_cast<A>(740));
  EXPECT_TRUE(storyPlayer->usedPillsOnMugOnce->state);
  // The line is asked for by name; this level has no script for it.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"GetScriptFromTitle (UsePillsOnMug) ERROR: Script not found!",
                                                    "GetDialogLineFromID(UsePillsOnMug): ERROR: Script was not found!"}));
  player.interactions->EndActiveAction();
  // Without this the errors of the first remark would still be in the log, and the check after the
  // second clip would fail.
  log.Clear();
  // Another clip, but the same fact guards the remark. Its state is already true, so the line is
  // not asked for again and the log stays empty.
  React(player, static_cast<A>(750));
  EXPECT_EQ(StateOf(player), S::GenericAction);
  EXPECT_FALSE(log.HasErrors()) << "only the first time";
}

// ---- getting into position

TEST_F(ReactionsTest, TheBusyReactionSaysTheBusyLineWhenNotStanding) {
  // Both lines are the player's own. What tells them apart is whom he reacts to, so each pass
  // compares the line object itself and not just the kind of action.
  const auto copLine = AddScriptLine("startDialogCop_Busy", Manager::Actors::Player);
  const auto wifeLine = AddScriptLine("startDialogWife_Busy", Manager::Actors::Player);
  // Sitting leads straight to the spoken line. A standing player would have to turn to the officer
  // first, as the next test shows.
  Sit(player);
  React(player, A::Reaction_ActorBusy, cop.root);
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::SayLineAction}));
  EXPECT_EQ(player.interactions->globalActions.front()->dialogLine, copLine);
  // The target of the reaction is passed on, so that the line is addressed to the actor who
  // disturbed him.
  EXPECT_EQ(player.interactions->globalActions.front()->selectedObject.get(), cop.root);
  player.interactions->ClearGlobalActions();
  React(player, A::Reaction_ActorBusy, wife.root);
  ASSERT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::SayLineAction}));
  EXPECT_EQ(player.interactions->globalActions.front()->dialogLine, wifeLine);
}

TEST_F(ReactionsTest, LookAtReactionsTurnFirstAndGoToReactionsWalkFirst) {
  // The officer stands off to the player's side.
  React(player, A::Reaction_ActorBusy, cop.root);
  // The turn goes in front and the clip waits: the state is still Idle after the evaluation.
  EXPECT_EQ(HeadKind(player), ActionID::LookAtPositionAction);
  EXPECT_EQ(StateOf(player), S::Idle);
  player.interactions->ClearGlobalActions();

  // Turns him by hand to the flat angle towards the officer's look-at position. With no turn left
  // to make, the same reaction starts its clip in the very same evaluation.
  Face(player, ToolsObject::GetFlatFacingAngle(player.root, ToolsObject::GetLookAtTargetStaticPos(player.root, cop.root)));
  React(player, A::Reaction_ActorBusy, cop.root);
  EXPECT_EQ(StateOf(player), S::GenericAction) << "already facing him";
  player.interactions->EndActiveAction();

  React(cop, A::Reaction_CheckDeadWifeSet, wife.root);
  EXPECT_EQ(HeadKind(cop), ActionID::GoToAction);
}

TEST_F(ReactionsTest, WhichReactionsToAnActorTurnOrWalkFirst) {
  enum class First { Look, Walk, Nothing };
  struct Case {
    int anim;
    First first;
  };
  // Neighbouring ids pin the ends of the ranges: 2545 turns but 2546 does not, 2572 turns but 2573
  // does not, and 2801 and 2817 turn while the ids on either side start at once. 2380 walks
  // although 2379 and 2381 turn, so the ids cannot be merged into one span.
  for (const Case& c : {Case{2370, First::Look}, Case{2371, First::Look}, Case{2372, First::Nothing},
                        Case{2374, First::Look}, Case{2379, First::Look}, Case{2380, First::Walk},
                        Case{2376, First::Walk}, Case{2381, First::Look}, Case{2382, First::Nothing},
                        Case{2541, First::Look}, Case{2545, First::Look},
                        Case{2546, First::Nothing}, Case{2565, First::Look}, Case{2570, First::Look},
                        Case{2572, First::Look}, Case{2573, First::Nothing}, Case{2800, First::Nothing},
                        Case{2801, First::Look}, Case{2802, First::Nothing}, Case{2816, First::Nothing},
                        Case{2817, First::Look}, Case{2818, First::Nothing}}) {
    // No frame runs between the cases, so a queued turn or walk is not carried out and the player
    // meets every case from the same place and facing.
    React(player, static_cast<A>(c.anim), cop.root);
    const ActionID head = HeadKind(player);
    switch (c.first) {
      case First::Look: EXPECT_EQ(head, ActionID::LookAtPositionAction) << c.anim; break;
      case First::Walk: EXPECT_EQ(head, ActionID::GoToAction) << c.anim; break;
      // An action in the queue would not prove this case; the clip must have begun, so the state
      // is checked instead of the head.
      case First::Nothing: EXPECT_EQ(StateOf(player), S::GenericAction) << c.anim; break;
    }
    // Both calls are needed: a turn or walk leaves actions in the queue, while a clip started at
    // once leaves an active action.
    player.interactions->ClearGlobalActions();
    player.interactions->EndActiveAction();
  }
}

TEST_F(ReactionsTest, AReactionToAnObjectWalksThereUnlessItIsCarried) {
  Obj_Properties_Class* cup = Wake(MakePickUp("Cup", Obj_Properties_Class::usableTypeList::None, ObjectID::None));
  cup->transform().SetPosition({1.5f, 0, 1.5f});
  React(player, A::Reaction_ThankYouForTheWatch, &cup->transform());
  EXPECT_EQ(HeadKind(player), ActionID::GoToAction);
  player.interactions->ClearGlobalActions();

  // The cup stays where it is and just its parent type changes. The walk is therefore left out
  // because he carries the cup, not because it is near.
  cup->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorUI;
  React(player, A::Reaction_ThankYouForTheWatch, &cup->transform());
  EXPECT_EQ(StateOf(player), S::GenericAction) << "what he carries needs no walk";
}

TEST_F(ReactionsTest, AReactionInPlaceEndsTheBlockOfTheActorItHolds) {
  // A block is recorded at both ends, on the blocker and on the blocked. Both are set by hand here
  // and both must be empty afterwards, or the officer would stay blocked by nobody.
  player.interactions->currentBlockActionsActor = cop.root;
  cop.interactions->currentBlockActionsBlocker = player.root;
  // He must face the officer already. Otherwise the evaluation would queue a turn and the clip,
  // which is what the end of the block is checked with, would not start.
  Face(player, ToolsObject::GetFlatFacingAngle(player.root, ToolsObject::GetLookAtTargetStaticPos(player.root, cop.root)));
  React(player, A::Reaction_ActorBusy, cop.root);
  EXPECT_EQ(StateOf(player), S::GenericAction);
  EXPECT_FALSE(player.interactions->currentBlockActionsActor);
  EXPECT_FALSE(cop.interactions->currentBlockActionsBlocker);
}

TEST_F(ReactionsTest, ACutActorStepsAsideOnlyWhereItsRoomGoesOn) {
  // By the kitchen's west wall, facing it: the clips that end in the wall are never chosen.
  Place(wife, {-2.5f, 0, -1});
  Face(wife, -90);
  // Follows the move, so that the choice is judged by the room she now stands in and not by the
  // one she came from.
  wife.properties->DefineActorHotspot();
  // The choice among the valid clips is random, so several seeds are tried; a single draw could
  // miss the wall by chance.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(seed);
    const A chosen = wife.interactions->GetInterruptedValidAnimation(wife.root, player.root);
    ASSERT_NE(chosen, A::None);
    // Works out where the clip would leave her from her present place and facing. She stands at x
    // = -2.5 and faces -x, so a clip that carried her 0.5 forward would end at -3.0 and fail the
    // limit of -2.9.
    const Player_Interactions::ValidEndPosition end(chosen, *wife.root);
    EXPECT_GT(end.endPos.x, -2.9f) << PlayerActionAnimsName(chosen);
  }
  // Out in the corridor there is nowhere to step.
  Place(wife, {0, 0, 4});
  wife.properties->DefineActorHotspot();
  // None is the answer when no clip ends inside her room. The reaction built on it is then dropped
  // whole, with no clip, no walk and nothing left in the queue.
  EXPECT_EQ(wife.interactions->GetInterruptedValidAnimation(wife.root, player.root), A::None);
  React(wife, A::Reaction_InterruptedBlockedActor_Set);
  EXPECT_TRUE(wife.interactions->globalActions.empty()) << "dropped";
  EXPECT_EQ(StateOf(wife), S::Idle);
}

// ---- the officer's search

class CopSearchTest : public ReactionsTest {
 protected:
  void SetUp() override {
    ReactionsTest::SetUp();
    Apartment_Manager* a = layout.apartmentManager;
    a->waypointBathroomDoor_Out_Rotated = apartment::Node(nullptr, "BathroomOut", {-2.5f, 0, 1.5f});
    a->waypointBathroomExit = apartment::Node(nullptr, "BathroomExit", {-3.8f, 0, 1.5f});
    a->waypointBedroomDoor_Out_Rotated = apartment::Node(nullptr, "BedroomOut", {2.5f, 0, -0.5f});
    a->waypointFrontDoor_Out_Rotated = apartment::Node(nullptr, "FrontOut", {1.5f, 0, 2.5f});
    a->waypointSwitchLivingRoom = apartment::Node(nullptr, "LivingSwitch", {0, 0, 2.5f});
    a->switchLivingRoom = MakeObject("SwitchLiving", C::Static);
    a->switchBathroom = MakeObject("SwitchBathroom", C::Static);
    // The bathroom light starts on, because a step at the bathroom door in the dark is exchanged
    // for the switch clip. A test that wants the exchange turns the light off.
    a->switchBathroom->switchProperties.switchActive = true;
  }

  // The counterpart of React for search steps. No target is passed, since the place is worked out
  // from the clip.
  std::shared_ptr<PlayerAction> Search(int anim) {
    ToolsActions::AddAction(ContentOf(cop), ActionID::CopSearchAction, static_cast<A>(anim), ActionAddType::Start);
    auto action = cop.interactions->globalActions.front();
    cop.interactions->EvaluateSelectedAction(action);
    return action;
  }
  // Position, facing and room all have to match the waypoint for a step to start on the spot; from
  // elsewhere a walk that aligns to the waypoint is put in front.
  void StandAt(Transform* waypoint) {
    Place(cop, waypoint->position());
    cop.root->SetRotation(waypoint->rotation());
    cop.properties->DefineActorHotspot();
  }
};

TEST_F(CopSearchTest, EachStepStartsAndEndsAtItsRoomsWaypoint) {
  Apartment_Manager* a = layout.apartmentManager;
  a->waypointCloset = apartment::Node(nullptr, "Closet", {0, 0, -2.5f});
  a->waypointLivingRoom = apartment::Node(nullptr, "LivingRoom", {1, 0, 1});
  a->waypointBedroom = apartment::Node(nullptr, "Bedroom", {5, 0, 1});
  struct Case {
    int anim;
    Transform* start;
    Transform* end;
  };
  // Most steps end where they begin. 2402 and 2440 carry the officer on to another door, and for
  // ids that are no step, such as 2413 and 2399, both ends are null.
  for (const Case& c : {Case{2400, a->waypointBathroomDoor_Out_Rotated.get(), a->waypointBathroomDoor_Out_Rotated.get()},
                        Case{2402, a->waypointBathroomExit.get(), a->waypointBedroomDoor_Out_Rotated.get()},
                        Case{2404, a->waypointBathroomExit.get(), a->waypointBathroomExit.get()},
                        Case{2412, a->waypointBedroomDoor_Out_Rotated.get(), a->waypointBedroomDoor_Out_Rotated.get()},
                        Case{2420, a->waypointCloset.get(), a->waypointCloset.get()},
                        Case{2422, a->waypointCloset.get(), a->waypointCloset.get()},
                        Case{2423, a->waypointBedroom.get(), a->waypointBedroom.get()},
                        Case{2430, a->waypointLivingRoom.get(), a->waypointLivingRoom.get()},
                        Case{2440, a->waypointLivingRoom.get(), a->waypointBathroomDoor_Out_Rotated.get()},
                        Case{2442, a->waypointFrontDoor_Out_Rotated.get(), a->waypointFrontDoor_Out_Rotated.get()},
                        Case{2443, a->waypointSwitchLivingRoom.get(), a->waypointSwitchLivingRoom.get()},
                        Case{2413, nullptr, nullptr}, Case{2399, nullptr, nullptr}}) {
    // True asks for the place where the step starts, false for the one where it leaves him.
    EXPECT_EQ(cop.interactions->GetCopSearchPosition(static_cast<A>(c.anim), true), c.start) << c.anim;
    EXPECT_EQ(cop.interactions->GetCopSearchPosition(static_cast<A>(c.anim), false), c.end) << c.anim;
  }
}

TEST_F(CopSearchTest, TheSwitchStepIsDroppedWithTheLightAlreadyOn) {
  layout.apartmentManager->switchLivingRoom->switchProperties.switchActive = true;
  // He is put exactly on the step's own waypoint, so no walk is due and the empty queue can only
  // mean that the step was dropped.
  StandAt(layout.apartmentManager->waypointSwitchLivingRoom.get());
  Search(2443);
  EXPECT_TRUE(cop.interactions->globalActions.empty());
  EXPECT_EQ(StateOf(cop), S::Idle);
}

TEST_F(CopSearchTest, AtTheStartTheStepFitsTheDoorAndTheLight) {
  layout.doorFront->doorProperties.doorState = Obj_Properties_Class::DoorState::Open;
  StandAt(layout.apartmentManager->waypointFrontDoor_Out_Rotated.get());
  // 2441 is asked for and 2442 is played: the step is exchanged at its start by the state of the
  // door, so callers need not know whether it is open.
  Search(2441);
  EXPECT_EQ(StateOf(cop), S::GenericAction);
  EXPECT_EQ(static_cast<int>(AnimOf(cop)), 2442) << "the front door stands open";
  cop.interactions->EndActiveAction();

  layout.doorBathroom->doorProperties.doorState = Obj_Properties_Class::DoorState::Open;
  // The door is open and he stands in place, so the light is the one thing left that can change
  // the clip.
  layout.apartmentManager->switchBathroom->switchProperties.switchActive = false;
  StandAt(layout.apartmentManager->waypointBathroomDoor_Out_Rotated.get());
  Search(2400);
  EXPECT_EQ(AnimOf(cop), A::CopSearch_BathroomSwitch_Bathroom) << "the bathroom is dark";
}

TEST_F(CopSearchTest, TheBathroomDoorIsOpenedFirstAndAStepAwayIsWalkedTo) {
  layout.doorBathroom->doorProperties.doorState = Obj_Properties_Class::DoorState::Closed;
  StandAt(layout.apartmentManager->waypointBathroomDoor_Out_Rotated.get());
  Search(2400);
  // The search step stays behind the door action and comes up again once the door is open. Losing
  // it would end the search at the first closed door.
  ASSERT_EQ(KindsOf(cop.interactions->globalActions), (Kinds{ActionID::UseDoorAction, ActionID::CopSearchAction}));
  EXPECT_EQ(cop.interactions->globalActions.front()->extraParameter, PlayerActionParameter::Open);
  cop.interactions->ClearGlobalActions();

  // He stands at x = 0 and the step begins at the front door's waypoint at x = 1.5. The walk goes
  // in front with AlignToWaypoint, as the clip needs the right facing as well as the place.
  StandAt(layout.apartmentManager->waypointSwitchLivingRoom.get());
  Search(2441);
  ASSERT_EQ(KindsOf(cop.interactions->globalActions), (Kinds{ActionID::GoToWaypointAction, ActionID::CopSearchAction}));
  EXPECT_EQ(cop.interactions->globalActions.front()->selectedObject.get(),
            layout.apartmentManager->waypointFrontDoor_Out_Rotated.get());
  EXPECT_EQ(cop.interactions->globalActions.front()->extraParameter, PlayerActionParameter::AlignToWaypoint);
}

TEST_F(CopSearchTest, AStepBegunInTheWrongRoomIsDroppedAndTheOfficerWalksToItsEnd) {
  StandAt(layout.apartmentManager->waypointSwitchLivingRoom.get());  // the kitchen, not the bathroom
  // This step leads from the bathroom out to the bedroom door, which makes no sense from the
  // kitchen. Unlike the walk in the test above, this one has no search step behind it: he goes
  // straight to where the step would have left him.
  Search(2402);
  ASSERT_EQ(KindsOf(cop.interactions->globalActions), (Kinds{ActionID::GoToWaypointAction}));
  EXPECT_EQ(cop.interactions->globalActions.front()->selectedObject.get(),
            layout.apartmentManager->waypointBedroomDoor_Out_Rotated.get());
}

}  // namespace
}  // namespace gototest
