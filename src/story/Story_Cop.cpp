/*
 * Runs the officer's side of the story: per-frame rules, reactions to attacks, and the spoken
 * confession of where the pocket watch is. InitializeScript binds the hub and the actor and
 * remakes the custom properties; after that Update applies the property rules, the knowledge rules
 * and the busy state in that order. The methods pass results to one another through shared fact,
 * property and story records rather than return values. Many of these records are dereferenced
 * without a test, so the graph's properties must be bound before the rules run. The confession is
 * built apart from the frame step, from the watch's current container.
 */
#include "story/Story_Cop.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/HubDialogLists.h"
#include "narrative/NarrativeNames.h"
#include "narrative/ToolsDialog.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_CopRules.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using Loc = Manager::currentLocation;
using Actors = Manager::Actors;

// The registry is built on the first call and the same object is returned afterwards. The macros
// enter each listed field under its own spelling, so renaming a field also changes the name the
// story graph must use. The task lambdas hold a plain pointer to this component, so the returned
// reference must not be used after the component is gone.
StoryScriptRegistry& Story_Cop::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_Cop");
  auto& r = *registry_;
#define STORY_COP_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_COP_FACTS(STORY_COP_REGISTER_FACT)
#undef STORY_COP_REGISTER_FACT
#define STORY_COP_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_COP_PROPERTIES(STORY_COP_REGISTER_PROPERTY)
#undef STORY_COP_REGISTER_PROPERTY
#define STORY_COP_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_COP_STORIES(STORY_COP_REGISTER_STORY)
#undef STORY_COP_REGISTER_STORY
#define STORY_COP_REGISTER_TASK(name) r.AddTask(#name, [this] { name(); });
  STORY_COP_TASKS(STORY_COP_REGISTER_TASK)
#undef STORY_COP_REGISTER_TASK
  return r;
}

void Story_Cop::InitializeScript(SceneLoadType loadType) {
  // Other load types keep the hub and actor found earlier. The binding has to come before
  // GenerateCustomProperties, which fills a list inside the bound actor.
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    StoryScriptFrame::BindActor("ACTOR_COP", playerInteractions, playerProperties);
    StoryScriptFrame::PlaceInElevator(playerProperties.get());
  }
  lastInitialization_ = loadType;
  initialized_ = true;
  // Emptying the list lets an object that is still missing be reported again after this level
  // start.
  missingSceneObjects_.clear();
  GenerateCustomProperties();
  ResetCustomScriptVariables();
}

void Story_Cop::ReportMissingSceneObject(const std::string& what) {
  // Rules can ask for the same object frame after frame; the exact text is the key that keeps the
  // log to one warning.
  if (std::find(missingSceneObjects_.begin(), missingSceneObjects_.end(), what) != missingSceneObjects_.end()) return;
  missingSceneObjects_.push_back(what);
  engine::Debug::LogWarning("Story_Cop: the level has no " + what + "; the rules that need it are skipped");
}

bool Story_Cop::RulesRunThisFrame() const { return StoryScriptFrame::ActorRunsUnpaused(playerProperties.get()); }

void Story_Cop::Update() {
  if (!RulesRunThisFrame()) return;
  ActorPropertyManager();
  ActorKnowledgeManager();
  // This comes last so that it judges the records as both rule passes left them in this frame.
  ManageBusyState();
}

void Story_Cop::GenerateCustomProperties() {
  StoryScriptFrame::PropertyMaker make{playerProperties ? &playerProperties->customProperties : nullptr};
  // Clearing first keeps properties of earlier level starts from piling up in the actor's list.
  // Without an actor the properties are still made, only not listed. The fields receive new
  // objects, so a pointer kept from before this call no longer follows them.
  if (make.list) make.list->clear();
#define STORY_COP_MAKE_CUSTOM(name) name = make(#name);
  STORY_COP_CUSTOM_PROPERTIES(STORY_COP_MAKE_CUSTOM)
#undef STORY_COP_MAKE_CUSTOM
}

void Story_Cop::ResetCustomScriptVariables() {
// The null test lets the reset run even before the properties have been made.
#define STORY_COP_RESET_CUSTOM(name) \
  if (name) name->ResetValues();
  STORY_COP_CUSTOM_PROPERTIES(STORY_COP_RESET_CUSTOM)
#undef STORY_COP_RESET_CUSTOM
  currentBusyDoorTrigger = nullptr;
}

void Story_Cop::DoIdleTask() {}

void Story_Cop::DoDebugTask() {
  ActorContent* content = playerProperties ? playerProperties->currentActorContent : nullptr;
  if (!content || !content->currentTask) return;
  // Raising the step in the same call means the reaction is queued once, however often the task
  // body runs. The task is not completed here.
  if (content->currentTask->step == 1) {
    engine::Transform* player = manager ? manager->actorPlayer.get() : nullptr;
    ToolsActions::AddAction(*content, ActionID::ReactionAction, player, PlayerActionAnims::Reaction_CopStayRightThere_01);
    content->currentTask->step += 1;
  }
}

// ---- attacks

namespace {
// As a person writes it: 3.5, 1.
std::string DamageText(float damage) {
  // The stream's default format drops trailing zeros, where std::to_string would give 1.000000 for
  // 1.
  std::ostringstream text;
  text << damage;
  return text.str();
}
}  // namespace

// Sorts an attack by the body's damage as it stands, then by threat, handcuffs and consciousness.
// The order matters, because two of the cases return early and hide the later ones.
void Story_Cop::DoAttackedResult(DamageType typeOfAttack) {
  if (!playerProperties) return;
  Player_Properties& body = *playerProperties;
  const float damage = body.damage;
  // From 3 upwards only tooMuchDamage is written; threat, torture, shooting and stabbing are no
  // longer considered.
  if (damage >= 3.0f) {
    tooMuchDamage->state = true;
    return;
  }
  // The threat is granted once, from damage 1 upwards. The record is read again below, so what the
  // grant does already counts for this same attack.
  if (damage >= 1.0f && !isThreatened->state) {
    CopRules::Grant(*this, isThreatened);
    engine::Debug::Log("Cop isThreatened = true! Attacked by " + std::string(DamageTypeName(typeOfAttack)) +
                       " - total Damage of: " + DamageText(damage));
  }
  const bool handcuffed = body.isHandcuffed->state;
  if (!body.isUnconscious->state) {
    // Torture needs a conscious, threatened and handcuffed officer who knows neither fact;
    // learning either one ends the counting. The total counts such attacks, so two of them add 2,
    // and the return keeps them from also counting as shot or stabbed.
    if (isThreatened->state && handcuffed && !knowsTomasKilledViktor->state && !knowsTomasMarriedSister->state) {
      torturedByTomas->total += 1.0f;
      torturedByTomas->state = true;
      return;
    }
    // Both conditions are needed for the two records below. A shot at damage 0.5 while he lies on
    // the floor unthreatened sets shotByTomas; the same shot while he stands leaves it alone.
    const bool onTheFloorUnthreatened = !isThreatened->state && body.currentPlayerState == PlayerStates::OnTheFloor;
    switch (typeOfAttack) {
      case DamageType::IsShot:
        if (onTheFloorUnthreatened) shotByTomas->state = true;
        break;
      case DamageType::IsStabbed:
        if (onTheFloorUnthreatened) stabbedByTomas->state = true;
        break;
      // These kinds are logged as errors and change no record here, though a threat granted above
      // stays.
      case DamageType::IsBeatUp:
      case DamageType::IsSuffocated:
      case DamageType::IsHeadButted:
        engine::Debug::LogError("DoAttackedResult(): ERROR Cop is being " + std::string(DamageTypeName(typeOfAttack)) +
                                ", but that should be impossible!");
        break;
      case DamageType::None: break;
    }
  }
  // The total is only ever lowered: 5 becomes 3, while 2 stays 2.
  if (body.isUnconscious->state && body.isElectrocuted->state && handcuffed && body.isElectrocuted->total > 3.0f)
    body.isElectrocuted->total = 3.0f;
}

// ---- busy state

void Story_Cop::ManageBusyState() {
  if (!playerProperties) return;
  Player_Properties& body = *playerProperties;
  // He starts as busy on each run, and the flag is cleared only at the end if a branch finds him
  // free. An early return therefore leaves him busy.
  body.isBusy->state = true;
  const PlayerActions state = CopRules::ActiveState(playerInteractions.get());
  // Getting up from the floor while hurt keeps him busy, whatever the story would allow.
  if (state == PlayerActions::StandingUp && body.currentPlayerState == PlayerStates::OnTheFloor && body.damage > 0.0f)
    return;
  const std::shared_ptr<Story> story = CopRules::CurrentStory(*this);
  bool free = false;
  // Stories are compared by pointer, and the null test keeps "no current story" from matching an
  // empty story field. The first matching story decides alone; the general rule at the end applies
  // only when none of the four matches.
  if (story && story == MakeDealWithTomasStory) {
    free = waitingForWatch->state;
  } else if (story && story == WaitForTomasToBringPhoneStory) {
    free = true;
  } else if (story && story == CopWantsToLeaveHouseStory) {
    free = !tiredOfWaitingForWatch->state;
  } else if (story && story == KillTomasWhileHandcuffedStory) {
    // Any posture other than standing or moving frees him, so he can be spoken to on the floor.
    free = body.currentPlayerState != PlayerStates::Standing && body.currentPlayerState != PlayerStates::Moving;
  } else {
    const Floor_Reference* floor = body.activeActorFloorRef.get();
    // Handcuffs alone are not enough: the floor reference must also have its pelvis entry set.
    const bool lyingCuffed = body.isHandcuffed->state && floor && floor->refPelvis;
    const bool reason = (story && (story == WakeUpFromElectrocutionStory || story == RecoverFromElectrocutionStory)) ||
                        isInterrogatingTomas->state || body.isUnconscious->state || lyingCuffed;
    const engine::Transform* blocked = playerInteractions ? playerInteractions->currentBlockActionsActor.get() : nullptr;
    // Testing `blocked` first matters, since a missing blocker and a missing wife would otherwise
    // compare as equal.
    const bool wifeBlocks = blocked && manager && blocked == manager->actorWife.get();
    const bool cuffing = state == PlayerActions::Handcuffing || state == PlayerActions::HandcuffReleasing ||
                         state == PlayerActions::IsLockingActor;
    // A reason is needed and either veto defeats it. If he is unconscious while his active state
    // is Handcuffing, the reason holds but `cuffing` is true, so he stays busy.
    free = reason && !wifeBlocks && !cuffing;
  }
  if (free) body.isBusy->state = false;
}

// ---- the wife's call

void Story_Cop::MakeNadiaUnavailable() {
  // The fact is granted first and in any case; the rest only concerns a call in progress, and a
  // missing link on the way ends the method quietly.
  CopRules::Grant(*this, nadiaIsUnavailable);
  Story_Player* player = manager ? manager->storyPlayer.get() : nullptr;
  if (!player || !player->onThePhone || !player->onThePhoneWithNadia) return;
  // Both flags are required, so a phone call with someone else is not cut into.
  if (!player->onThePhone->state || !player->onThePhoneWithNadia->state) return;
  Player_Interactions* actions = player->playerInteractions.get();
  ActorConversation* conversation = actions ? actions->currentConversation.get() : nullptr;
  Dialog_Interactions* dialog = conversation ? conversation->currentDialogInteractions.get() : nullptr;
  if (!dialog || !manager->dialogManager) return;
  dialog->DoDialog(manager->dialogManager->nadiaNoLongerAvailable, Dialog_Interactions::DialogMode::StartNewDialog);
}

// ---- searched rooms

void Story_Cop::SetLocationAsSearched(Manager::currentLocation location) {
  switch (location) {
    // The kitchen location is recorded as the living room; there is no separate kitchen record
    // here. Locations not listed leave all three records unchanged.
    case Loc::Kitchen: searchedLivingRoom->state = true; break;
    case Loc::Bedroom: searchedBedroom->state = true; break;
    case Loc::Bathroom: searchedBathroom->state = true; break;
    default: break;
  }
}

// These are the same three records that SetLocationAsSearched can write, so a room added there
// must be added here too.
void Story_Cop::ResetAllSearchedLocations() {
  searchedLivingRoom->state = false;
  searchedBedroom->state = false;
  searchedBathroom->state = false;
}

// ---- where the watch is

namespace {

// A missing line is replaced by a new empty one, so callers can use the result without a null
// test.
std::shared_ptr<DialogLine> Line(ActorLineID id) {
  std::shared_ptr<DialogLine> line = ToolsDialog::GetDialogLineFromID(id);
  return line ? line : std::make_shared<DialogLine>();
}

// The wife's id comes before the player's, and both have the same type, so swapped arguments would
// compile unnoticed. Any other speaker gets an empty line.
std::shared_ptr<DialogLine> BySpeaker(Actors speaker, ActorLineID wife, ActorLineID player) {
  if (speaker == Actors::Wife) return Line(wife);
  if (speaker == Actors::Player) return Line(player);
  return std::make_shared<DialogLine>();
}

}  // namespace

// Tries the watch's possible places from the most specific to the most general: gone, on the
// player, on the wife, behind a ventilation grid, then any other object. The result is never null;
// an empty line stands for "nothing to say".
std::shared_ptr<DialogLine> Story_Cop::ConfessWatchLocationDialogLine(Manager::Actors speakingActor) {
  Apartment_Manager* apartment = manager ? manager->apartmentManager.get() : nullptr;
  const Obj_Properties_Class* watch = apartment ? apartment->objPocketWatch.get() : nullptr;
  if (!watch) {
    ReportMissingSceneObject("pocket watch");
    return std::make_shared<DialogLine>();
  }
  // Flushed away it has no owner any more, so it is asked first.
  if (watch->pickUpProperties.currentParentType == Obj_Properties_Class::PickUpParent::RemovedFromWorld)
    return Line(ActorLineID::confessWatchLocationToCop_flushed_Wife);
  // The null case must end here: the parent is dereferenced further down, and a null one would
  // also equal an actor reference that is not set.
  const engine::Transform* parent = watch->pickUpProperties.objParentContainer.get();
  if (!parent) return std::make_shared<DialogLine>();
  if (parent == manager->actorPlayer.get())
    return BySpeaker(speakingActor, ActorLineID::confessWatchLocationToCop_onPlayer,
                     ActorLineID::confessWatchLocationToCop_onActor_Husband);
  if (parent == manager->actorWife.get())
    return BySpeaker(speakingActor, ActorLineID::confessWatchLocationToCop_onActor_Wife,
                     ActorLineID::confessWatchLocationToCop_onWife);
  const Obj_Properties_Class* owner = parent->gameObject().GetComponent<Obj_Properties_Class>();
  if (owner && owner->baseDescription.objectID == ObjectID::VentilationGrid) {
    // The room is taken from the watch's own hotspot, not from the grid. Without a hotspot it is
    // None, which falls to the empty line.
    const Loc room = watch->basicProperties.currentHotspot ? watch->basicProperties.currentHotspot->location : Loc::None;
    switch (room) {
      case Loc::Bathroom:
        return BySpeaker(speakingActor, ActorLineID::confessWatchLocation_Vent_Bathroom_Wife,
                         ActorLineID::confessWatchLocation_Vent_Bathroom_Player);
      case Loc::Bedroom:
        return BySpeaker(speakingActor, ActorLineID::confessWatchLocation_Vent_Bedroom_Wife,
                         ActorLineID::confessWatchLocation_Vent_Bedroom_Player);
      case Loc::Kitchen:
        return BySpeaker(speakingActor, ActorLineID::confessWatchLocation_Vent_Kitchen_Wife,
                         ActorLineID::confessWatchLocation_Vent_Kitchen_Player);
      default: return std::make_shared<DialogLine>();
    }
  }
  if (!owner) return std::make_shared<DialogLine>();
  const std::string objectName = owner->baseDescription.objName ? owner->baseDescription.objName->en_US : "";
  // The id is pieced together from class, English object name and speaker: Furniture, Drawer and
  // Wife would give watchLocation_Furniture_Drawer_Wife. Changing an object's English name
  // therefore breaks the link to its line, and an object without a name leaves two underscores in
  // a row.
  const std::string id = "watchLocation_" + std::string(Obj_Properties_Class::ObjectClassName(owner->objectClass)) +
                         "_" + objectName + "_" + std::string(ActorsName(speakingActor));
  const ScriptList* sequences = HubDialogLists::SequenceScripts(manager.get());
  std::shared_ptr<DialogLine> line = sequences ? ToolsDialog::GetDialogLineFromID(id, *sequences) : nullptr;
  if (line) return line;
  // The warning carries the full id, which is the exact key the sequence scripts lack.
  engine::Debug::LogWarning("ConfessWatchLocationDialogLine(): no line " + id);
  return std::make_shared<DialogLine>();
}

void Story_Cop::UpdateWatchLocationConfessionDialog() {
  Dialog_Manager* registry = manager ? manager->dialogManager.get() : nullptr;
  const actorDialog* dialog = registry ? registry->confessWatchLocationToCop.get() : nullptr;
  const ScriptGroup* group = dialog ? dialog->activeScriptGroup.get() : nullptr;
  // Only the first script of the active group is used. Any gap in the chain gives an empty title,
  // which ends in the warning below.
  const std::string title = group && !group->scriptNamesList.empty() ? group->scriptNamesList.front() : "";
  std::shared_ptr<Script> played, authored;
  if (registry && !title.empty()) {
    // The same title is looked up in two lists: the manager's clones hold the script to change,
    // the registry's presets hold the template to copy from.
    played = ToolsDialog::GetScriptFromTitle(title, manager->clonedAllScriptsList);
    authored = ToolsDialog::GetScriptFromTitle(title, registry->presetAllScriptsList);
  }
  // Four steps are the minimum because the code below writes index 1 and may erase index 3.
  if (!played || !authored || authored->scriptStepsList->size() < 4) {
    engine::Debug::LogWarning("UpdateWatchLocationConfessionDialog(): no script \"" + title +
                              "\" of four steps; the confession stays as written");
    return;
  }
  // Built anew from the authored script each time, so a second call changes nothing more.
  played->Clone(*authored);
  // The list is fetched after the clone, since cloning may replace the list that the script
  // pointed to before.
  ScriptStepList& steps = *played->scriptStepsList;
  // The second step takes the player's version of the line, empty when there is nothing to tell.
  steps[1]->dialogLine = ConfessWatchLocationDialogLine(Actors::Player);

  Apartment_Manager* apartment = manager->apartmentManager.get();
  const Obj_Properties_Class* watch = apartment ? apartment->objPocketWatch.get() : nullptr;
  Player_Properties* player = manager->actorPlayerProperties.get();
  const bool carried = watch && player && watch->pickUpProperties.objParentContainer.get() == manager->actorPlayer.get();
  auto append = [&](StepType type, PlayerActionAnims anim) {
    auto step = std::make_shared<ScriptStep>();
    step->stepType = type;
    step->stepSelectedAnim = anim;
    // The appended steps are stamped with the watch's object id, which the closing step has to
    // undo.
    if (watch) step->stepSelectedObject = watch->baseDescription.objectID;
    steps.push_back(step);
    return step;
  };
  if (carried) {
    // The fourth step gives way to the hand-over. From four authored steps, a player on the floor
    // ends up with three kept, one pocket animation and the end, five in all; otherwise two giving
    // animations make it six. When the watch is not carried, all four stay and only the end is
    // added.
    steps.erase(steps.begin() + 3);
    // On the floor the script's owner does the taking; in any other posture the joiner hands the
    // watch over in two animations.
    if (player->currentPlayerState == PlayerStates::OnTheFloor) {
      append(StepType::PlayAnimOwner, PlayerActionAnims::GetObjectPocket);
    } else {
      append(StepType::PlayAnimJoiner, PlayerActionAnims::GiveObjectStart);
      append(StepType::PlayAnimJoiner, PlayerActionAnims::GiveObjectSuccess);
    }
  }
  // The end step refers to no object, so the id that `append` has just set is cleared again.
  append(StepType::EndOfDialog, PlayerActionAnims::None)->stepSelectedObject = ObjectID::None;
}
