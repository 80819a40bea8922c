// The speaker's talk animation: which one its posture calls for, the mood it
// is played in, and the animator parameters that start it.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Story.h"
#include "narrative/ToolsKnowledge.h"
#include "world/Hotspot.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using A = PlayerActionAnims;

// Lines shorter than this only get the short talk variant.
constexpr float kShortLineSeconds = 0.8f;

// The talk animations that may switch straight into a stressed mood.
constexpr A kStressCapableAnims[] = {A::TalkTo_Standing,     A::TalkTo_OnFloor,
                                     A::TalkTo_Chair,        A::TalkTo_CouchStanding,
                                     A::TalkTo_CouchRight_LeftSitting, A::TalkTo_CouchStressed,
                                     A::TalkTo_LayingDown};

// A null content, a fact missing from the list and a fact whose state is false all read as not
// known, so callers can pass on a failed content look-up without testing it first.
bool Knows(const ActorContent* content, std::string_view name) {
  if (!content) return false;
  const auto fact = ToolsKnowledge::GetActorKnowledgeByString(name, content->actorKnowledgeList);
  return fact && fact->state;
}

// The title must match one of the given ones exactly, and the story must also be flagged as
// started: a current story that is merely selected does not count.
bool StoryStarted(const ActorContent* content, std::initializer_list<std::string_view> titles) {
  if (!content || !content->currentStory || !content->currentStory->isStarted) return false;
  return std::find(titles.begin(), titles.end(), content->currentStory->title) != titles.end();
}

}  // namespace

// Every early return leaves both the animator and line.playingTalkToAnimation as they were. The
// flag is set only after the controller and its animator have been checked here, so the same check
// in SetTalkAnimationTrigger does not turn this call away.
void Dialog_Display::StartTalkAnimation(DisplayDialogLine& line, TextDisplayType type) {
  // The phone is tested before the missing-actor case below, so its lines end here quietly and log
  // no error.
  if (line.parentActor == Manager::Actors::Phone) return;
  // Sounds of emotion play over whatever the actor does.
  if (type == TextDisplayType::DialogEmotion || type == TextDisplayType::ActorEmotion ||
      type == TextDisplayType::ActorEmotionText)
    return;
  const std::string key = line.dialogLine ? line.dialogLine->audioKeyName : std::string();
  if (line.parentActor == Manager::Actors::None) {
    Utilities::LogError("SetTalkAnimationTrigger(" + key + "): ERROR: dialog line has NO ACTOR assigned.");
    return;
  }
  engine::Transform* speaker = manager ? manager->GetActorFromName(line.parentActor) : nullptr;
  const AnimController* controller = speaker ? speaker->gameObject().GetComponent<AnimController>() : nullptr;
  // An actor that is assigned but has no transform or animator gets no talk animation and no log
  // entry; only a line without an actor is reported as an error.
  if (!controller || !controller->anim) return;
  const auto* actions = speaker->gameObject().GetComponent<Player_Interactions>();
  if (actions && actions->activeActionInteraction.activePlayerAction == PlayerActions::InDialog) {
    // In a conversation the speaker talks only from a wait, a talk idle or an
    // idle, never over a dialogue animation.
    const Animation_Manager* catalogue = manager->animationManager.get();
    const int32_t state = controller->anim->GetCurrentAnimatorStateInfo(0).fullPathHash;
    // Without the catalogue no state can be recognised, which counts as not ready: in a dialogue
    // the line then plays without a talk animation. Outside InDialog this test is not made at all.
    const bool ready = catalogue && (catalogue->allWaitStates.Contains(state) ||
                                     catalogue->allTalkToIdleStates.Contains(state) ||
                                     catalogue->allIdleStates.Contains(state));
    if (!ready) return;
  }
  const auto* body = speaker->gameObject().GetComponent<Player_Properties>();
  if (body && body->currentHotspot && body->currentHotspot->location == Manager::currentLocation::Closet) return;
  SetTalkAnimationTrigger(line, type);
  line.playingTalkToAnimation = true;
}

// Lines of dialogue and dialogue emotions do not move the speaker here: they only record who
// talked last. Other text types, such as thoughts, send the speaker straight back to its current
// idle.
void Dialog_Display::EndTalkAnimation(const DisplayDialogLine& line) {
  engine::Transform* speaker = manager ? manager->GetActorFromName(line.parentActor) : nullptr;
  auto* actions = speaker ? speaker->gameObject().GetComponent<Player_Interactions>() : nullptr;
  if (line.textType != TextDisplayType::DialogLine && line.textType != TextDisplayType::DialogEmotion) {
    if (actions) actions->ForceReturnToCurrentIdle();
    return;
  }
  const auto& conversation = actions ? actions->currentConversation : nullptr;
  // The first of dialogActors is the one whose Dialog_Interactions runs the conversation, so the
  // record lands on the same component whether the first or the second actor spoke.
  engine::Transform* owner =
      conversation && !conversation->dialogActors.empty() ? conversation->dialogActors.front().get() : nullptr;
  if (!owner) {
    Utilities::LogError("EndDisplayDialogLine(" + (line.dialogLine ? line.dialogLine->audioKeyName : std::string()) +
                        ") ERROR: Could not find any dialogActors!");
    return;
  }
  if (auto* runtime = owner->gameObject().GetComponent<Dialog_Interactions>())
    runtime->lastActorPlayingTalkToAnimation = line.parentActor;
}

// Only the seated posture needs a closer look at the surroundings. A null actor or one without
// Player_Properties is treated as standing.
PlayerActionAnims Dialog_Display::GetTalkAnimation(engine::Transform* actor) {
  const Player_Properties* properties = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
  const PlayerStates posture = properties ? properties->currentPlayerState : PlayerStates::Standing;
  switch (posture) {
    case PlayerStates::OnTheFloor: return A::TalkTo_OnFloor;
    case PlayerStates::LayingDown: return A::TalkTo_LayingDown;
    case PlayerStates::OnKnees: return A::TalkTo_OnKnees;
    // The posture can be SittingDown only if it was read from the actor's properties, so actor is
    // not null when it is dereferenced here.
    case PlayerStates::SittingDown: return SeatedTalkAnimation(*actor);
    default: return A::TalkTo_Standing;
  }
}

// The type of seat decides first; the listener's place matters only on a couch or at a table. A
// seated actor with no recorded seat falls back to the standing talk.
PlayerActionAnims Dialog_Display::SeatedTalkAnimation(engine::Transform& actor) {
  using Sit = Obj_Properties_Class::SitType;
  Player_Interactions* speaker = actor.gameObject().GetComponent<Player_Interactions>();
  Obj_Properties_Class* seat = speaker ? speaker->currentSitObject.get() : nullptr;
  if (!seat) return A::TalkTo_Standing;

  // Who listens: the dialogue partner, or the actor a line is said to.
  engine::Transform* listener = speaker->currentDialogPartner.get();
  // The fallback applies only while the speaker is saying a line to an object tagged as a
  // character. With any other target there is no listener, and the couch and table cases use their
  // answers for that.
  if (!listener && speaker->activeActionInteraction.activePlayerAction == PlayerActions::SayingLine &&
      speaker->activeAction && speaker->activeAction->selectedObject &&
      speaker->activeAction->selectedObject->gameObject().CompareTag("Character"))
    listener = speaker->activeAction->selectedObject.get();
  const Player_Properties* heard = listener ? listener->gameObject().GetComponent<Player_Properties>() : nullptr;
  const Player_Interactions* heardExecutor = listener ? listener->gameObject().GetComponent<Player_Interactions>() : nullptr;
  const bool listenerSits = heard && heard->currentPlayerState == PlayerStates::SittingDown;
  // The seat is read only while the listener is really sitting, so a seat still recorded on
  // someone who has stood up is ignored.
  const Sit listenerSeat = listenerSits && heardExecutor && heardExecutor->currentSitObject
                               ? heardExecutor->currentSitObject->sitProperties.type
                               : Sit::None;
  const float angle = heard ? ToolsObject::GetFlatFacingAngle(&actor, heard->NavMeshPivotPosition()) : 0.0f;

  switch (seat->sitProperties.type) {
    case Sit::Chair: return A::TalkTo_Chair;
    case Sit::Couch: {
      // The stressed way of sitting outranks the listener's position, so it is tested before
      // anything about the listener.
      if (speaker->activeSitDownCouchStressed) return A::TalkTo_CouchStressed;
      if (!heard) return A::TalkTo_CouchStanding;
      const auto* pivot = seat->GetActorCurrentSitPivotProperties(&actor);
      // The side comes from the name of the pivot object, so renaming it in the scene changes the
      // result. A missing pivot counts as the left side.
      const bool right = pivot && pivot->objPivot && pivot->objPivot->gameObject().name() == "TriggerRightSide";
      // Seat types are compared, not seat objects: a listener on a different couch is handled like
      // one on the same couch.
      if (listenerSeat == Sit::Couch) return right ? A::TalkTo_CouchRight_LeftSitting : A::TalkTo_CouchLeft_RightSitting;
      if (heard->currentPlayerState != PlayerStates::Standing) return A::TalkTo_CouchStanding;
      // For a standing listener the speaker turns only past 45 degrees on the inner side. On the
      // right side an angle of -60 gives TalkTo_CouchRight_LeftSitting, while -30 or 60 gives
      // TalkTo_CouchStanding; the left side mirrors this with positive angles.
      if (right) return angle < -45.0f ? A::TalkTo_CouchRight_LeftSitting : A::TalkTo_CouchStanding;
      return angle > 45.0f ? A::TalkTo_CouchLeft_RightSitting : A::TalkTo_CouchStanding;
    }
    case Sit::Table: {
      const bool listenerAtTable = heard && heard->currentPlayerStateDetail == PlayerStateDetails::SittingDownTable;
      // A listener seated at a table, or no listener at all, leads to the front animation below.
      // Anyone else is addressed sideways, and the chair the speaker sits on decides the
      // direction.
      if (heard && (heard->currentPlayerState == PlayerStates::Standing || !listenerAtTable)) {
        const Manager* hub = Manager::FindHub();
        const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
        // If the hub or the apartment manager is missing, the chair cannot be identified and the
        // left variant is used.
        return apartment && apartment->objChairMira.get() == seat ? A::TalkTo_Table_RightStanding
                                                                  : A::TalkTo_Table_LeftStanding;
      }
      return A::TalkTo_Table_Front;
    }
    default: return A::TalkTo_Standing;
  }
}

// A mood set on the line itself wins over everything the actor knows. Without content the
// fallbacks differ: the cop, with neither softening fact known, comes out Angry, while the wife
// comes out Neutral.
TalkState Dialog_Display::GetActorEmotionalState(const DialogLine& line) const {
  if (line.actorTalkState != TalkState::None) return line.actorTalkState;
  const Knowledge_Manager* knowledge = manager ? manager->knowledgeManager.get() : nullptr;
  const ActorContent* content = knowledge ? knowledge->GetActorContent(line.parentActor) : nullptr;
  switch (line.parentActor) {
    case Manager::Actors::Cop:
      return Knows(content, "torturedByTomas") || Knows(content, "isCompassionate") ? TalkState::Neutral
                                                                                     : TalkState::Angry;
    case Manager::Actors::Wife:
      // The panic stories are tested before the facts, so the wife is Angry during them even if
      // she also knows she is innocent.
      if (StoryStarted(content, {"PanicAtTomasDeadStory", "PanicAtTomasHandcuffedStory"})) return TalkState::Angry;
      if (Knows(content, "isScaredAboutPast") && !Knows(content, "knowsSheIsInnocent")) return TalkState::Stressed;
      return TalkState::Neutral;
    default: return TalkState::Neutral;
  }
}

// Gives the value for the animator's targetID. With a drawn ID of 3, a line of 2 seconds returns 3
// and one of 0.5 seconds returns 0. A change into Stressed with TalkTo_Table_Front returns -1
// whatever the length.
int Dialog_Display::TalkTargetID(int drawnID, TalkState animatorMood, TalkState mood, PlayerActionAnims animation,
                                 float lineSeconds) {
  const bool stressCapable = std::find(std::begin(kStressCapableAnims), std::end(kStressCapableAnims), animation) !=
                             std::end(kStressCapableAnims);
  // This comes before the length test, so a short line does not hide the -1. Once the animator's
  // mood is already Stressed the rule no longer applies and the drawn ID can be used.
  if (animatorMood != TalkState::Stressed && mood == TalkState::Stressed && !stressCapable) return -1;
  if (lineSeconds < kShortLineSeconds) return 0;
  return drawnID;
}

// The order matters: the animation is chosen first because the mood depends on it, and both are
// needed to draw the target ID. The animator is triggered only after its parameters are written.
void Dialog_Display::SetTalkAnimationTrigger(const DisplayDialogLine& line, TextDisplayType type) {
  engine::Transform* actor = manager ? manager->GetActorFromName(line.parentActor) : nullptr;
  AnimController* controller = actor ? actor->gameObject().GetComponent<AnimController>() : nullptr;
  if (!controller || !controller->anim) {
    Utilities::LogError("SetTalkAnimationTrigger(" + (line.dialogLine ? line.dialogLine->audioKeyName : "") +
                        "): ERROR: speaker has no animator.");
    return;
  }
  const Player_Properties* properties = actor->gameObject().GetComponent<Player_Properties>();
  // An actor without properties counts as standing, as in GetTalkAnimation. A thought in any other
  // posture uses that posture's ordinary talk animation.
  const bool standing = !properties || properties->currentPlayerState == PlayerStates::Standing;

  const A animation =
      type == TextDisplayType::Thought && standing ? A::TalkToSelf_Standing : GetTalkAnimation(actor);
  // The speaker's action animation is the talk: the trigger selects it by it.
  if (auto* actions = actor->gameObject().GetComponent<Player_Interactions>())
    actions->activeActionInteraction.activeActionAnim = animation;

  // The debug menu's forced mood beats a thought and the line's own mood.
  TalkState mood = TalkState::Neutral;
  // The stressed couch animation is always played with the neutral mood, so not even the forced
  // debug mood reaches it. A thought with no forced mood keeps the initial Neutral.
  if (animation == A::TalkTo_CouchStressed)
    mood = TalkState::Neutral;
  else if (properties && properties->forcedDebugTalkState != TalkState::None)
    mood = properties->forcedDebugTalkState;
  else if (type != TextDisplayType::Thought && line.dialogLine)
    mood = GetActorEmotionalState(*line.dialogLine);
  // This follows the whole choice above, so it also turns a forced Stressed into Neutral when the
  // speaker is on its knees.
  if (mood == TalkState::Stressed && animation == A::TalkTo_OnKnees) mood = TalkState::Neutral;

  engine::Animator& anim = *controller->anim;
  // talkState is read here while it still holds the mood of the earlier talk. If it were written
  // first, the old and new mood would always be equal and a change into Stressed could not be
  // noticed.
  const int targetID = TalkTargetID(ToolsDialog::GetTalkID(talkToAnimationSetList, mood, animation),
                                    static_cast<TalkState>(anim.GetInteger("talkState")), mood, animation,
                                    line.totalDisplayDuration);
  anim.SetInteger("targetID", targetID);
  anim.SetInteger("talkState", static_cast<int>(mood));
  controller->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}
