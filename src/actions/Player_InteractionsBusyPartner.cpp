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

using namespace ExecutorQueries;
using engine::Transform;

namespace {

bool Holds(const std::shared_ptr<ActorProperty>& property) { return property && property->state; }

// A dialogue with replies of which none can be asked any more.
bool AllAsked(const actorDialog* dialog, const ActorKnowledgeList& knowledge, const actorDialogList& dialogs) {
  return dialog && !ToolsDialog::GetChildActorDialogFromSelectedDialog(*dialog, dialogs).empty() &&
         ToolsDialog::GetAvailableRepliesList(*dialog, knowledge, dialogs).empty();
}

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

bool Player_Interactions::TalkToReactionToBusyActor(const std::shared_ptr<PlayerAction>& selectedAction) {
  if (!selectedAction) return false;
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  Transform* target = selectedAction->selectedObject.get();
  const Player_Properties* partner = PropertiesOf(target);
  // The officer's wife is only a voice on the phone: she has no body to be busy with.
  const bool toCopWife = hub && target && target == hub->actorCopWife.get();
  if (!content || !playerProperties || (!partner && !toCopWife)) return false;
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
  if (!IsPlayer() && dialog && !ToolsDialog::IsDialogAvailable(knowledge, dialogs ? *dialogs : kNoDialogs, *dialog))
    return endBlocking();

  const Manager::Actors self = playerProperties->actor;
  if (partner && Holds(partner->isUnconscious) && !Holds(partner->isStunned)) {
    if (IsPlayer()) {
      ActorLineID line = ActorLineID::talkCopUnconscious;
      if (partner->actor == Manager::Actors::Wife)
        line = Holds(partner->isDead) && (Holds(partner->isShot) || Holds(partner->isStabbed) ||
                                          Holds(partner->isElectrocuted))
                   ? ActorLineID::wifeUnconsciousIsShot
                   : ActorLineID::talkWifeUnconscious;
      else if (partner->actor == Manager::Actors::Cop)
        line = Holds(partner->isDead) ? ActorLineID::talkCopDead : ActorLineID::talkCopUnconscious;
      ClearGlobalActions();
      ToolsActions::AddAction(*content, ActionID::SayLineAction, target, line, ActionAddType::Start);
    } else if (self == Manager::Actors::Cop && partner->actor == Manager::Actors::Player) {
      ToolsActions::AddAction(*content, ActionID::WaitAction, 5.0f, ActionAddType::Start);
    }
    return endBlocking();
  }

  if (IsPlayer()) {
    const actorDialogList& all = dialogs ? *dialogs : kNoDialogs;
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
  if (partner && self == Manager::Actors::Cop && partner->actor == Manager::Actors::Player && Holds(partner->isBusy)) {
    ToolsActions::AddAction(*content, ActionID::WaitAction, 1.0f, ActionAddType::Start);
    return endBlocking();
  }
  return false;
}
