// A talk whose partner cannot answer now: it is unconscious, busy, or has
// nothing left to say. Each answer ends the block the talk began.
#include <string>

#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"

using namespace ExecutorQueries;
using engine::Transform;

namespace {


// Both conditions are needed: an actor rising from a seat is also StandingUp, but is not
// OnTheFloor.
bool GettingUpFromFloor(Transform* actor) {
  const Player_Interactions* executor = Player_Interactions::Of(actor);
  const Player_Properties* properties = PropertiesOf(actor);
  return executor && properties && executor->activeActionInteraction.activePlayerAction == PlayerActions::StandingUp &&
         properties->currentPlayerState == PlayerStates::OnTheFloor;
}

// The player cannot answer the wife now: busy, on the phone, asleep or
// falling asleep, waiting for the officer.
bool PlayerUnavailableToWife(const Player_Properties& player, const Story_Player* story, const Story_Wife* wife,
                             const ActorContent& wifeContent) {
  // Being busy decides on its own, even without a player story; the remaining reasons all need
  // one.
  if (Holds(player.isBusy)) return true;
  if (!story) return false;
  // While her current story is the one about his phone call, the call itself does not hold her
  // back. The story pointer is tested first because two nulls would compare as equal.
  const bool herPhoneStory = wife && wife->ReactToTomasUsingPhoneStory &&
                             wifeContent.currentStory == wife->ReactToTomasUsingPhoneStory;
  if (Holds(story->onThePhone) && !herPhoneStory) return true;
  return Holds(story->isSleeping) || Started(story->FallAsleepStory) || Started(story->WaitForCopStory);
}

// A dialogue with replies of which none can be asked any more.
bool AllAsked(const actorDialog* dialog, const ActorKnowledgeList& knowledge, const actorDialogList& dialogs) {
  // Having no replies at all is not the same as having used them up: three replies with none
  // available gives true, a dialogue without replies gives false, and so does a null dialogue.
  return dialog && !ToolsDialog::GetChildActorDialogFromSelectedDialog(*dialog, dialogs).empty() &&
         ToolsDialog::GetAvailableRepliesList(*dialog, knowledge, dialogs).empty();
}

// Some opening dialogues keep their questions in a separate one, so that one is tested too. For
// call911Valid, the talk is exhausted once every reply of call911_hasTopics is used up. If the
// name is not found, the null result counts as not exhausted.
bool NoMoreQuestions(const actorDialog& dialog, const ActorKnowledgeList& knowledge, const actorDialogList& dialogs) {
  if (AllAsked(&dialog, knowledge, dialogs)) return true;
  const std::string& name = dialog.dialogName;
  if (name == "call911Valid")
    return AllAsked(ToolsDialog::GetActorDialogFromString("call911_hasTopics", dialogs).get(), knowledge, dialogs);
  if (name == "startDialogCopReply_isThreatened" || name == "startDialogCop" || name == "startDialogCop_ConfessToCop")
    return AllAsked(ToolsDialog::GetActorDialogFromString("startDialogCop_Options", dialogs).get(), knowledge, dialogs);
  return false;
}

}  // namespace

// Returns true when the talk cannot go on now and has been dealt with, false when it may proceed.
// The order of the checks matters: an unavailable dialogue comes first, then an unconscious
// partner, then one getting up, and only then the rules for each talker.
bool Player_Interactions::TalkToReactionToBusyActor(const std::shared_ptr<PlayerAction>& selectedAction) {
  if (!selectedAction) return false;
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  Transform* target = selectedAction->selectedObject.get();
  const Player_Properties* partner = PropertiesOf(target);
  // The officer's wife is only a voice on the phone: she has no body to be busy with.
  const bool toCopWife = hub && target && target == hub->actorCopWife.get();
  // Past this point a null partner can only mean the officer's wife, which is why the branches
  // below still test it.
  if (!content || !playerProperties || (!partner && !toCopWife)) return false;
  // Ends a block if this actor holds one and gives true, so a branch can return it directly.
  const auto endBlocking = [&] {
    if (currentBlockActionsActor) EndBlockActorActions(false);
    return true;
  };

  static const ActorKnowledgeList kNoKnowledge;
  static const actorDialogList kNoDialogs;
  const ActorKnowledgeList& knowledge =
      hub && hub->knowledgeManager ? hub->knowledgeManager->allActorKnowledge : kNoKnowledge;
  const actorDialogList* dialogs = HubDialogLists::Dialogs(hub);
  const std::shared_ptr<actorDialog>& dialog = selectedAction->selectedDialog;
  // Other actors just let go when their dialogue is no longer available. The player goes on, to be
  // told below that there are no questions left.
  if (!IsPlayer() && dialog && !ToolsDialog::IsDialogAvailable(knowledge, dialogs ? *dialogs : kNoDialogs, *dialog))
    return endBlocking();

  const Manager::Actors self = playerProperties->actor;
  Story_Wife* storyWife = hub ? hub->storyWife.get() : nullptr;
  // A stunned partner does not count as unconscious here and falls through to the later checks.
  if (partner && Holds(partner->isUnconscious) && !Holds(partner->isStunned)) {
    if (IsPlayer()) {
      ActorLineID line = ActorLineID::talkCopUnconscious;
      // For the wife, the wifeUnconsciousIsShot line needs her to be dead with at least one of the
      // three causes: dead and stabbed gives it, dead with none of them gives talkWifeUnconscious.
      if (partner->actor == Manager::Actors::Wife)
        line = Holds(partner->isDead) && (Holds(partner->isShot) || Holds(partner->isStabbed) ||
                                          Holds(partner->isElectrocuted))
                   ? ActorLineID::wifeUnconsciousIsShot
                   : ActorLineID::talkWifeUnconscious;
      else if (partner->actor == Manager::Actors::Cop)
        line = Holds(partner->isDead) ? ActorLineID::talkCopDead : ActorLineID::talkCopUnconscious;
      // The queue is cleared before the line is added, or the line would go with it.
      ClearGlobalActions();
      ToolsActions::AddAction(*content, ActionID::SayLineAction, target, line, ActionAddType::Start);
    } else if (self == Manager::Actors::Wife && partner->actor == Manager::Actors::Player && storyWife &&
               Started(storyWife->GoToSleepStory)) {
      RemoveFirstActionFromQueue();
      return true;
    } else if (self == Manager::Actors::Cop && partner->actor == Manager::Actors::Player) {
      // The officer does not drop his talk but puts a wait of 5.0 before it. Talkers matching none
      // of these cases only end the block.
      ToolsActions::AddAction(*content, ActionID::WaitAction, 5.0f, ActionAddType::Start);
    }
    return endBlocking();
  }

  // Getting up from the floor: only the officer who made his deal turns the
  // talk into his busy reaction, once the talker has come to him.
  if (partner && GettingUpFromFloor(target)) {
    const Story_Cop* storyCop = hub ? hub->storyCop.get() : nullptr;
    // In every other case of getting up the talk is allowed to carry on.
    if (partner->actor != Manager::Actors::Cop || !storyCop || !Holds(storyCop->madeDealWithTomas)) return false;
    RemoveFirstActionFromQueue();
    ToolsActions::AddAction(*content, ActionID::ReactionAction, target, PlayerActionAnims::Reaction_ActorBusy,
                            ActionAddType::Start);
    // Put at the head last, so it runs first: the queue becomes the walk to the partner, then the
    // reaction.
    QueueAtHead(ActionID::GoToWaypointAction, target);
    return endBlocking();
  }

  if (IsPlayer()) {
    const actorDialogList& all = dialogs ? *dialogs : kNoDialogs;
    // Tested before the busy check, so an exhausted dialogue gets its own answer even when the
    // partner is busy. On the phone the call goes back to call911Start; face to face the player
    // only thinks a line.
    if (dialog && NoMoreQuestions(*dialog, knowledge, all)) {
      RemoveFirstActionFromQueue();
      if (toCopWife)
        ToolsActions::AddAction(*content, ActionID::TalkToAction, target,
                                ToolsDialog::GetActorDialogFromString("call911Start", all), ActionAddType::Start);
      else if (partner && partner->actor == Manager::Actors::Cop)
        ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, ActorLineID::noMoreQuestionsCop,
                                ActionAddType::Start);
      else
        ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, ActorLineID::noMoreQuestionsWife,
                                ActionAddType::Start);
      return endBlocking();
    }
    if (partner && Holds(partner->isBusy)) {
      RemoveFirstActionFromQueue();
      ToolsActions::AddAction(*content, ActionID::ReactionAction, target, PlayerActionAnims::Reaction_ActorBusy,
                              ActionAddType::Start);
      return endBlocking();
    }
    return false;
  }
  if (partner && self == Manager::Actors::Wife) {
    if (partner->actor == Manager::Actors::Player) {
      if (!PlayerUnavailableToWife(*partner, hub ? hub->storyPlayer.get() : nullptr, storyWife, *content)) return false;
      // On her way to bed she drops the talk rather than waiting for him.
      if (storyWife && Started(storyWife->GoToSleepStory)) {
        RemoveFirstActionFromQueue();
        return true;
      }
      // Her script waits for him to be free.
      if (storyWife) storyWife->currrentWaitObject = target;
      return endBlocking();
    }
    const Player_Interactions* other = Of(target);
    // The partner is taken if it is in a dialogue or blocked by someone else; a block held by the
    // wife herself does not count.
    const bool engaged = other && (other->activeActionInteraction.activePlayerAction == PlayerActions::InDialog ||
                                   (other->currentBlockActionsBlocker &&
                                    other->currentBlockActionsBlocker.get() != &transform()));
    // Only a dialogue that has already been interrupted waits, for 1.0 at a time. One with
    // interruptedTotal at 0 goes ahead even if the partner is engaged.
    if (engaged && dialog && dialog->interruptedTotal > 0) {
      ToolsActions::AddAction(*content, ActionID::WaitAction, 1.0f, ActionAddType::Start);
      return endBlocking();
    }
    return false;
  }
  // The officer keeps his talk queued and tries again after a short wait, for as long as the
  // player stays busy.
  if (partner && self == Manager::Actors::Cop && partner->actor == Manager::Actors::Player && Holds(partner->isBusy)) {
    ToolsActions::AddAction(*content, ActionID::WaitAction, 1.0f, ActionAddType::Start);
    return endBlocking();
  }
  return false;
}
