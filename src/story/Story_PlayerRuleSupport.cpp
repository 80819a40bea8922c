/*
 * Answers yes-or-no questions about whom the player talks with, whom he sees and which scenes are
 * under way. The functions read live state through the hub and the actors' components, write
 * nothing and keep nothing between calls, so an answer holds for the moment of the call.
 * FinalSceneRuns builds on InDialogWith to tell with whom a dialog is held.
 */
#include "story/Story_PlayerRuleSupport.h"

#include <algorithm>

#include "actions/Player_Interactions.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/actorDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"

namespace StoryPlayerRules {

namespace {

bool SameDialog(const std::shared_ptr<actorDialog>& a, const std::shared_ptr<actorDialog>& b) {
  return a && b && (a == b || a->dialogName == b->dialogName);
}

}  // namespace

bool InDialogWith(const Player_Interactions* actions, const engine::Transform* other) {
  // The other actor may be in either slot of the active action, so both are compared.
  if (!actions || !other || actions->activeActionInteraction.activePlayerAction != PlayerActions::InDialog) return false;
  const PlayerAction* active = actions->activeAction.get();
  return active && (active->selectedObject.get() == other || active->secondaryObject.get() == other);
}

bool SeesWithoutOfficer(const Player_Properties* player, Manager* hub) {
  if (!player || !hub) return false;
  const auto& seen = player->actorsInSight;
  const auto sees = [&](const engine::Transform* actor) {
    return actor && std::any_of(seen.begin(), seen.end(), [&](const auto& ref) { return ref.get() == actor; });
  };
  // A missing officer counts as not seen, while a missing wife makes the answer false.
  return sees(hub->actorWife.get()) && !sees(hub->actorCop.get());
}

bool WifeKilledByOfficer(Manager* hub) {
  const Story_Cop* cop = hub ? hub->storyCop.get() : nullptr;
  // A started story is enough here and her death is not tested, so callers check isDead
  // themselves.
  return cop && (Started(cop->KillMiraStory) || Started(cop->MakeWifeDeathAccidentalStory));
}

bool FinalSceneRuns(Manager* hub) {
  if (!hub) return false;
  const Story_Player* player = hub->storyPlayer.get();
  const Story_Wife* wife = hub->storyWife.get();
  const Story_Cop* cop = hub->storyCop.get();
  const Dialog_Manager* dialogs = hub->dialogManager.get();
  const Player_Interactions* actions = hub->actorPlayerInteractions.get();
  const std::shared_ptr<actorDialog> talking =
      actions && actions->dialogInteractions && actions->activeActionInteraction.activePlayerAction == PlayerActions::InDialog
          ? actions->dialogInteractions->currentDialog
          : nullptr;
  if (dialogs && talking) {
    // This dialog counts only with the threatened officer as partner. The redeemed ending below
    // counts by its name alone.
    if (InDialogWith(actions, hub->actorCop.get()) && cop && On(cop->isThreatened) &&
        SameDialog(talking, dialogs->showBabyClothesToCop))
      return true;
    if (SameDialog(talking, dialogs->showBabyClothesToCop_endRedeemed)) return true;
  }
  const auto hers = StoryOf(hub->actorWifeProperties.get());
  // MakeLoveWithTomasStory counts from its start flag, whatever she does now. The two stories with
  // the officer must be her current one.
  return (wife && (Started(wife->MakeLoveWithTomasStory) || Is(hers, wife->GiveWatchToCopStory) ||
                   Is(hers, wife->WifeFinalDialogWithCopStory))) ||
         (player && (Started(player->TomasFindsHeIsTheKillerStory) || Started(player->ShowBabyClothesCopRedeemedStory))) ||
         (cop && Started(cop->AskTomasToCall911Story));
}

}  // namespace StoryPlayerRules
