// Giving or showing a carried object to an actor. The first rule that matches
// decides; most answer with a conversation, and a refusal or an acceptance
// plays the give dialogue with its spoken line swapped for the answer.
#include <memory>
#include <string>

#include "actions/ExecutorQueries.h"
#include "actions/PlayerAction.h"
#include "actions/ToolsActions.h"
#include "actions/Use_Interactions.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Story.h"
#include "narrative/ToolsDialog.h"
#include "narrative/ToolsTasks.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace {

using namespace ExecutorQueries;
using engine::Transform;
using A = PlayerActionAnims;
using L = ActorLineID;
using DialogRef = std::shared_ptr<actorDialog>;

// The actor's story is that one.
bool OnStory(const Player_Properties* actor, const std::shared_ptr<Story>& story) {
  // A match means the same Story object, not an equal one. The test on story itself matters:
  // without it, an actor who has no current story would match a story pointer that is also null,
  // and a rule would fire for a missing story component.
  return actor && actor->currentActorContent && story && actor->currentActorContent->currentStory == story;
}
// Unlike OnStory, this doesn't compare with the actor's current story. It asks ToolsTasks about
// the given story within the actor's own content.
bool InProgress(const Player_Properties* actor, const std::shared_ptr<Story>& story) {
  return actor && actor->currentActorContent && ToolsTasks::IsStoryInProgress(story, *actor->currentActorContent);
}
// A line that exists but has no text in the active language counts as no line, so an ID without
// text queues no answer.
bool HasText(const std::shared_ptr<DialogLine>& line) {
  return line && !line->GetActiveLanguageLineFromGamePrefs(false).empty();
}

}  // namespace

// Works in two stages. The rules for the actor's role either queue actions directly or only set a
// refusal or acceptance ID. The tail then turns that ID into a spoken line and picks the dialogue
// to carry it. Everything queued lies between one group Start and one End.
void Use_Interactions::CombineObjectWithActor(Transform* selectedObject, Transform* selectedActor) {
  ActorContent* c = Content();
  Obj_Properties_Class* object = ObjectOf(selectedObject);
  Player_Properties* actor = PropertiesOf(selectedActor);
  // All the early returns come before the group is opened. A return added between Start and End
  // would leave the group unclosed.
  if (!c || !object || !actor) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  if (!hub || !dialogs) return;
  Story_Player* player = hub->storyPlayer.get();
  Story_Cop* copStory = hub->storyCop.get();
  Story_Wife* wifeStory = hub->storyWife.get();
  Player_Properties* cop = hub->actorCopProperties.get();
  Player_Properties* wife = hub->actorWifeProperties.get();
  Apartment_Manager* apartment = hub->apartmentManager.get();
  // These facts are read once, before any rule acts. Each flag is false when its actor or story
  // component is missing, so a true flag also proves that the pointer behind it is set.
  const ObjectID id = object->baseDescription.objectID;
  const bool isCop = actor->actor == Manager::Actors::Cop;
  const bool copHandcuffed = cop && Holds(cop->isHandcuffed);
  const bool interrogating = copStory && Holds(copStory->isInterrogatingTomas);
  const bool havingDinner = wifeStory && Holds(wifeStory->isHavingDinner);
  const bool wifeUnconscious = wife && Holds(wife->isUnconscious);

  // The rules set at most one of these two. If both stay None, the tail adds nothing and only the
  // actions queued by the rule itself remain.
  L refusal = L::None;
  L acceptance = L::None;
  // A null dialogue queues nothing, so callers can pass a dialogue without testing it first.
  const auto talk = [&](Transform* to, const DialogRef& dialog) {
    if (dialog) ToolsActions::AddAction(*c, ActionID::TalkToAction, to, dialog);
  };
  // Same as talk, with a separate transform for where the conversation is held, such as the
  // carried object or the clipping.
  const auto talkAt = [&](Transform* at, Transform* to, const DialogRef& dialog) {
    if (dialog) ToolsActions::AddAction(*c, ActionID::TalkToAction, at, to, dialog);
  };
  // Queues the line directly as a thought, bypassing the refusal and acceptance handling at the
  // end.
  const auto thought = [&](L line) {
    ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, selectedActor, line);
  };
  const auto click = [&] {
    if (playerNavigation) playerNavigation->MouseLeftClick(selectedActor);
  };
  // What the wife says of a present or the baby clothes while the officer interrogates.
  const auto wifeDuringInterrogation = [&] {
    // The conversation is opened with the officer although the object was offered to the wife.
    // Only the last fallback, the busy reaction, targets the selected actor.
    Transform* officer = hub->actorCop.get();
    if (cop && (OnStory(cop, copStory ? copStory->ReactToMiraInnocenceStory : nullptr) ||
                OnStory(cop, copStory ? copStory->CheckPhotoInFridgeStory : nullptr) ||
                OnStory(cop, copStory ? copStory->BelieveMiraInnocenceStory : nullptr)))
      talk(officer, dialogs->startDialogWife_Reasoning);
    else if (cop && Holds(cop->isInsideApartment))
      talk(officer, dialogs->startDialogWife_Interrogation);
    else
      ToolsActions::AddAction(*c, ActionID::ReactionAction, selectedActor, A::Reaction_ActorBusy);
  };

  ToolsActions::AddAction(*c, ActionID::GroupSelectedActions, PlayerActionParameter::Start);
  // An actor who is neither father, cop nor wife matches no branch, so both IDs stay None and the
  // queue receives just the Start and End markers.
  if (actor->actor == Manager::Actors::Father) {
    refusal = L::giveCopDefault;
  } else if (isCop) {
    switch (id) {
      case ObjectID::BabyClothes:
        // Handcuffs are tested first, so a restrained cop talks about the clothes whatever his
        // story is. The redeemed case needs all four conditions together.
        if (copHandcuffed) {
          talk(selectedActor, dialogs->showBabyClothesToCop);
        } else if (player && Holds(player->heardAboutNannyName) &&
                   OnStory(actor, copStory ? copStory->CopWantsToLeaveHouseStory : nullptr) &&
                   Holds(actor->isInsideApartment) && !Holds(player->livedOfficeFlashback)) {
          // This rule queues no action: it sets the flag immediately, while the group is still
          // being built.
          if (player->showBabyClothesCopRedeemed) player->showBabyClothesCopRedeemed->state = true;
        } else {
          click();
        }
        break;
      case ObjectID::Handcuffs:
        ToolsActions::AddAction(*c, ActionID::HandcuffAction, selectedObject, selectedActor);
        break;
      case ObjectID::Newspaper:
        if (interrogating) {
          if (player && Holds(player->knowsAboutWatch)) {
            // copStory is read without a test because interrogating can only be true when copStory
            // exists. Keep this inside that branch.
            if (OnStory(actor, copStory->CheckPhotoInFridgeStory))
              talkAt(apartment && apartment->objPaperClipping ? &apartment->objPaperClipping->transform() : nullptr,
                     selectedActor, dialogs->showNewspaperToCop_checkFridge);
            else
              talk(selectedActor, dialogs->showNewspaperToCop_duringInterrogation);
          } else {
            thought(L::giveCopNewspaper_knowsNothing);
          }
        } else if (copHandcuffed) {
          talk(selectedActor, dialogs->showNewspaperToCop);
        } else {
          click();
        }
        break;
      case ObjectID::Phone: {
        // The owner of the phone decides, not who carries it. A phone belonging to anyone but the
        // cop or the wife has no rule here.
        const Manager::Actors owner = object->phoneVariables.owner;
        if (owner == Manager::Actors::Cop) {
          if (copHandcuffed) talk(selectedActor, dialogs->showPhoneToCop);
          else click();
        } else if (owner == Manager::Actors::Wife) {
          if (copHandcuffed || OnStory(actor, copStory ? copStory->WaitForTomasToBringPhoneStory : nullptr)) {
            talk(selectedActor, dialogs->showWifePhoneToCop);
          } else {
            refusal = L::giveCopPhone_refuse;
            click();
          }
        }
        break;
      }
      case ObjectID::Watch: {
        DialogRef dialog;
        // The order sets the priority: waiting for the watch beats everything, and handcuffs count
        // only before he is redeemed. A redeemed cop in handcuffs, with the wife on
        // AskCopToWaitStory, gets the wife-waiting dialogue, not the handcuffed one.
        if (copStory && Holds(copStory->waitingForWatch))
          dialog = dialogs->showWatchCop_waitingForTomasToGiveHimWatch;
        else if (!(copStory && Holds(copStory->copIsRedeemed)))
          dialog = copHandcuffed ? dialogs->showWatchCop_Handcuffed : dialogs->showWatchCop;
        else if (OnStory(wife, wifeStory ? wifeStory->AskCopToWaitStory : nullptr) ||
                 OnStory(wife, wifeStory ? wifeStory->AskTomasForWatchStory : nullptr))
          dialog = dialogs->showWatchCop_afterRedeem_wifeWaiting;
        else
          dialog = dialogs->showWatchCop_afterRedeem;
        talk(selectedActor, dialog);
        break;
      }
      case ObjectID::Present:
        if (copHandcuffed) talk(selectedActor, dialogs->showPresentToCop);
        else click();
        break;
      default: refusal = L::giveCopDefault; break;
    }
  } else if (actor->actor == Manager::Actors::Wife) {
    // Dinner items are matched by object, not by ID, so a second bowl that isn't in the list is
    // treated as an ordinary one.
    bool dinnerItem = false;
    if (apartment)
      for (const auto& item : apartment->dinnerItemsList)
        if (item.get() == object) dinnerItem = true;
    const bool reactsToDoor = InProgress(actor, wifeStory ? wifeStory->ReactToDoorbellStory : nullptr) ||
                              InProgress(actor, wifeStory ? wifeStory->AnswerDoorStory : nullptr);
    // The clipping, the pocket watch and any knife are still handled by the switch below while she
    // deals with the door. Without an apartment, only the knife is exempt.
    const bool keptAtTheDoor = !(apartment && (object == apartment->objPaperClipping.get() ||
                                               object == apartment->objPocketWatch.get())) &&
                               id != ObjectID::Knife;
    // Applies only between the start of dinner preparation and the start of the dinner itself. It
    // comes before the arrival and doorbell tests, so a listed item is refused with this line even
    // while she reacts to the door.
    if (dinnerItem && wifeStory && Started(wifeStory->PrepareDinnerStory) && !Started(wifeStory->DinnerWithTomasStory) &&
        !Holds(wifeStory->knowsCopIsHome) && !Holds(wifeStory->gaveUpDinner)) {
      refusal = L::giveWifeDinnerItem;
    } else if (InProgress(actor, wifeStory ? wifeStory->WaitForCopArrivalStory : nullptr)) {
      talk(selectedActor, dialogs->startDialogWife_waitForCopArrival);
    } else if (reactsToDoor && keptAtTheDoor) {
      talk(selectedActor, dialogs->notTheRightTime);
    } else {
      switch (id) {
        case ObjectID::BabyClothes:
        case ObjectID::Present:
          if (interrogating) wifeDuringInterrogation();
          else if (id == ObjectID::Present) talk(selectedActor, dialogs->showPresentWife);
          else
            talk(selectedActor, player && Holds(player->heardAboutNannyName) && !Holds(player->knowsTomasIsKiller)
                                    ? dialogs->showBabyClothesWife_heardAboutNannyName
                                    : dialogs->showBabyClothesWife);
          break;
        case ObjectID::Bowl:
          if (havingDinner)
            refusal = L::giveWifeBowl;
          else
            talkAt(selectedObject, selectedActor,
                   object->plateVariables.currentState == Obj_Properties_Class::plateStates::Full
                       ? dialogs->showBowlWife
                       : dialogs->showBowlWifeEmpty);
          break;
        case ObjectID::Handcuffs:
          // The player only thinks that handcuffs aren't needed; another actor running these rules
          // does queue the handcuffing.
          if (playerProperties && playerProperties->actor == Manager::Actors::Player)
            thought(L::actionNoNeedForHandcuffs);
          else
            ToolsActions::AddAction(*c, ActionID::HandcuffAction, selectedObject, selectedActor);
          break;
        case ObjectID::Keys: refusal = L::giveWifeKeys; break;
        case ObjectID::Mug: {
          // The break leaves only the switch, so the closing group marker is still queued.
          if (!wifeStory) break;
          const Story_Wife& w = *wifeStory;
          Obj_Properties_Class* glass = w.selectedGlassWaterObj.get();
          bool glassCarried = false;
          // Searches the inventory of the wife, not of the giver. The test on glass keeps an empty
          // inventory entry from matching when no glass is selected.
          for (const auto& item : actor->currentInventory)
            if (glass && item.get() == glass) glassCarried = true;
          // The first match wins and the mug's content is tested last: an empty mug offered during
          // dinner gets giveWifeMug_mine, not giveWifeMug_empty. The "later" line needs the
          // doorbell story started but neither door story in progress, since those cases were
          // answered above.
          if (havingDinner) refusal = L::giveWifeMug_mine;
          else if (Holds(w.drankGlassOfWater) || Holds(w.believesInRestart) || Holds(w.confrontedAboutHerPast) ||
                   Holds(w.confessedHerPast))
            refusal = L::giveWifeMug_notThirsty;
          else if (Started(w.ReactToDoorbellStory)) refusal = L::giveWifeMug_later;
          else if (InProgress(actor, w.GrabGlassWaterStory) && glassCarried) refusal = L::giveWifeMug_tooLate;
          else if (Holds(w.complainedAboutPills)) refusal = L::giveWifeMug_complainedAboutPills;
          else if (object->mugVariables.currentState != Obj_Properties_Class::mugStates::Full)
            refusal = L::giveWifeMug_empty;
          else
            talkAt(selectedObject, selectedActor,
                   OnStory(actor, w.GrabGlassWaterStory) ? dialogs->giveWaterWifeThirsty_grabGlassWater
                                                          : dialogs->giveWaterWifeThirsty);
          break;
        }
        case ObjectID::Newspaper:
          // An unconscious wife can't answer, so the giver thinks a line and no dialogue is
          // queued.
          if (wifeUnconscious) thought(L::giveWifeNewspaper_unconscious);
          else if (wifeStory && Holds(wifeStory->knowsCopIsHome)) refusal = L::giveWifeNewspaper_knowsCopIsHome;
          else talk(selectedActor, dialogs->showNewspaperWife);
          break;
        // The only gift that is answered with an acceptance.
        case ObjectID::Phone: acceptance = L::giveWifePhone; break;
        case ObjectID::Watch:
          if (wifeUnconscious) thought(L::giveWifeWatch_unconscious);
          else if (!interrogating) talk(selectedActor, dialogs->showWatchWife);
          else wifeDuringInterrogation();
          break;
        case ObjectID::Pills: refusal = L::giveWifePills; break;
        case ObjectID::Spoon: refusal = havingDinner ? L::giveWifeSpoon : L::giveWifeSpoon_notNow; break;
        default: refusal = L::giveWifeDefault; break;
      }
    }
  }

  const ScriptList& sequences = hub->clonedAllSequencesScriptList;
  // The rules choose only IDs; the line is looked up here once, and not at all for None.
  const std::shared_ptr<DialogLine> refusalLine =
      refusal == L::None ? nullptr : ToolsDialog::GetDialogLineFromID(refusal, sequences);
  const std::shared_ptr<DialogLine> acceptanceLine =
      acceptance == L::None ? nullptr : ToolsDialog::GetDialogLineFromID(acceptance, sequences);
  if (HasText(refusalLine)) {
    // This concerns the giver's handcuffs, not the cop's. For a cop, the refusal may be replaced:
    // a spoon offered by an unrestrained giver during an interrogation without compassion sets
    // giveCopDefault, yet startDialogCop_Interrogation is queued and that line is never spoken.
    const bool giverHandcuffed = playerProperties && Holds(playerProperties->isHandcuffed);
    if (isCop && giverHandcuffed) {
      talk(selectedActor, OnStory(actor, copStory ? copStory->ReactToMiraInnocenceStory : nullptr) ||
                                  OnStory(actor, copStory ? copStory->BelieveMiraInnocenceStory : nullptr)
                              ? dialogs->startDialogWife_Reasoning
                              : dialogs->startDialogCop_Interrogation);
    } else if (isCop && interrogating && !(copStory && Holds(copStory->isCompassionate))) {
      talk(selectedActor, dialogs->startDialogCop_Interrogation);
    } else {
      RunGiveDialog(isCop ? dialogs->giveObjectCop_fail : dialogs->giveObjectWife_fail, refusalLine, selectedObject,
                    selectedActor);
    }
  } else if (HasText(acceptanceLine)) {
    RunGiveDialog(isCop ? dialogs->giveObjectCop_success : dialogs->giveObjectWife_success, acceptanceLine,
                  selectedObject, selectedActor);
  }
  ToolsActions::AddAction(*c, ActionID::GroupSelectedActions, PlayerActionParameter::End);
}

// Expects a non-null line; both callers check it with HasText. The step receives its own copy, so
// later changes to that step don't reach the line in the sequence list.
void Use_Interactions::RunGiveDialog(const std::shared_ptr<actorDialog>& dialog, const std::shared_ptr<DialogLine>& line,
                                     Transform* selectedObject, Transform* selectedActor) {
  ActorContent* c = Content();
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!c || !hub || !dialog) return;
  const auto& group = dialog->defaultScriptGroup;
  // Takes the first script named in the dialogue's default group. The emptiness test must come
  // before front(), which is undefined on an empty list.
  const std::shared_ptr<Script> script =
      group && !group->scriptNamesList.empty()
          ? ToolsDialog::GetScriptFromTitle(group->scriptNamesList.front(), hub->clonedAllScriptsList)
          : nullptr;
  // The answer is spoken in the give dialogue's fourth step.
  if (!script || !script->scriptStepsList || script->scriptStepsList->size() < 4 || !(*script->scriptStepsList)[3]) {
    // The fourth step has index 3, so a script of three steps ends here: it is logged and no
    // conversation is queued.
    Utilities::LogError("CombineObjectWithActor(" + dialog->dialogName +
                        ") ERROR: the give dialogue has no fourth step for its answer!");
    return;
  }
  (*script->scriptStepsList)[3]->dialogLine = std::make_shared<DialogLine>(*line);
  // Comes after the line is swapped and before the talk is queued, so the dialogue is given the
  // script with the answer already in it.
  ToolsDialog::UpdateDialogActiveScript(*dialog, *script);
  ToolsActions::AddAction(*c, ActionID::TalkToAction, selectedObject, selectedActor, dialog);
}
