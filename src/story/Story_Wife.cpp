/*
 * Ties the wife's script to its actor and to the content that refers to its members by name, and
 * carries it through a level. InitializeScript comes first: it finds the hub and actor after a
 * scene load, then makes the script's own properties and clears the working variables. Update then
 * runs the property rules and the fact rules each frame while the actor runs unpaused. Attacks and
 * changes of story come in from outside and write the same shared facts those rules work on.
 */
#include "story/Story_Wife.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "narrative/ActorEmotionalState.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_WifeRules.h"
#include "world/Obj_Properties_Class.h"

using WifeRules::Clear;
using WifeRules::Set;

// Built on the first call and returned as it is afterwards. The member lists are expanded by
// macro, so each key is the member's own name; renaming a member also renames what the story graph
// must ask for.
StoryScriptRegistry& Story_Wife::GetStoryScriptRegistry() {
  if (registry_) return *registry_;
  registry_ = std::make_unique<StoryScriptRegistry>("Story_Wife");
  auto& r = *registry_;
#define STORY_WIFE_REGISTER_FACT(name) r.AddKnowledge(#name, name);
  STORY_WIFE_FACTS(STORY_WIFE_REGISTER_FACT)
#undef STORY_WIFE_REGISTER_FACT
#define STORY_WIFE_REGISTER_PROPERTY(name) r.AddProperty(#name, name);
  STORY_WIFE_PROPERTIES(STORY_WIFE_REGISTER_PROPERTY)
#undef STORY_WIFE_REGISTER_PROPERTY
#define STORY_WIFE_REGISTER_STORY(name) r.AddStory(#name, name);
  STORY_WIFE_STORIES(STORY_WIFE_REGISTER_STORY)
#undef STORY_WIFE_REGISTER_STORY
  r.AddTask("DoIdleTask", [this] { DoIdleTask(); });
  return r;
}

void Story_Wife::InitializeScript(SceneLoadType loadType) {
  // Only a scene load looks up the hub and the actor; other level starts keep the references found
  // earlier. Binding has to come before the steps below, which write to the actor's property list
  // and read the hub's dialogues.
  if (loadType == SceneLoadType::SceneLoaded) {
    manager = Manager::FindHub();
    StoryScriptFrame::BindActor("ACTOR_WIFE", playerInteractions, playerProperties);
  }
  lastInitialization_ = loadType;
  initialized_ = true;
  GenerateCustomProperties();
  ResetCustomScriptVariables();
  // Seconds of patience once the officer is back (the patience rule).
  if (tiredOfWaitingForCopArrival) tiredOfWaitingForCopArrival->total = 30.0f;
}

bool Story_Wife::RulesRunThisFrame() const { return StoryScriptFrame::ActorRunsUnpaused(playerProperties.get()); }

void Story_Wife::Update() {
  if (!RulesRunThisFrame()) return;
  ActorPropertyManager();
  ActorKnowledgeManager();
}

void Story_Wife::GenerateCustomProperties() {
  StoryScriptFrame::PropertyMaker make{playerProperties ? &playerProperties->customProperties : nullptr};
  // Emptied first, so a further level start doesn't leave the old records beside the new ones.
  if (make.list) make.list->clear();
#define STORY_WIFE_MAKE_CUSTOM(name) name = make(#name);
  STORY_WIFE_CUSTOM_PROPERTIES(STORY_WIFE_MAKE_CUSTOM)
#undef STORY_WIFE_MAKE_CUSTOM
}

void Story_Wife::ResetCustomScriptVariables() {
  objectWithPills = nullptr;
  currrentWaitObject = nullptr;
  dinnerObjectsManagement.Reset();
  reactToTomasUsingPhoneDialog = nullptr;
  readWaitingTotal = 0.0f;
  eatMealWaitingTotal = 0.0f;
  currentBusyDoorTrigger = nullptr;
  currentBusyDoorProperties = nullptr;
  selectedGlassWaterObj = nullptr;
  currentVentBeingOpen = nullptr;
  // Refills the reaction pools from the hub's dialogues, so lines already said are available
  // again.
  ResetWifeRandomLines();
  selectedWaitForThunderLineIndex = 0;
}

// ---- attacks

void Story_Wife::DoAttackedResult(DamageType attackedResult) {
  Player_Properties* body = playerProperties.get();
  switch (attackedResult) {
    case DamageType::IsShot: {
      // Speech and the breathing state stop for every shot, the staged accident included; only the
      // facts below are withheld from it.
      if (body) {
        body->StopActorEmotionLine();
        ActorEmotionalState* emotion = body->activeActorEmotionalState.get();
        if (emotion && emotion->emotionalState == EmotionalState::Breathing) emotion->ResetState();
      }
      // The officer's staged accident: her death is his scene, not a shooting.
      const Player_Interactions* actions = playerInteractions.get();
      if (actions && actions->activeActionInteraction.activeActionAnim ==
                         PlayerActionAnims::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife)
        return;
      Set(isShot);
      WifeRules::Grant(manager.get(), isKilledByCop);
      break;
    }
    case DamageType::IsBeatUp:
      // Blows leave no fact until damage reaches 3: at 2.9 nothing happens, at 3.0 she counts as
      // killed by the officer.
      if (!body || body->damage < 3.0f) return;
      if (body->activeActorEmotionalState) body->activeActorEmotionalState->ResetState();
      WifeRules::Grant(manager.get(), isKilledByCop);
      Set(isBeingBeatUp);
      break;
    case DamageType::IsStabbed: Set(isBeingStabbed); break;
    case DamageType::IsSuffocated: Utilities::LogError("WIFE IsSuffocated! This should never happen!"); break;
    case DamageType::None:
    case DamageType::IsHeadButted: break;
  }
}

// ---- waits

namespace {

// Stories match as the same object or by title. Untitled ones match only as the same object, so
// two blank records are not confused.
bool Same(const std::shared_ptr<Story>& a, const std::shared_ptr<Story>& b) {
  return a == b || (a && b && !a->title.empty() && a->title == b->title);
}

}  // namespace

// A null new story matches none of the existing records and so drops all three waits.
void Story_Wife::ResetBusyTasks(const std::shared_ptr<Story>& newAssignedStory) {
  if (!Same(newAssignedStory, ReactToBusyDoorStory)) ResetReactToBusyDoorTask();
  if (!Same(newAssignedStory, WaitForObjectStory)) {
    currrentWaitObject = nullptr;
    Clear(objectIsBusy);
  }
  if (!Same(newAssignedStory, ReactToActorInPathStory)) ResetWaitForActorInPath();
}

// The started mark, the fact and the door references go together, so no wait is left standing
// without its door.
void Story_Wife::ResetReactToBusyDoorTask() {
  if (ReactToBusyDoorStory) ReactToBusyDoorStory->isStarted = false;
  Clear(waitingForBusyDoor);
  currentBusyDoorTrigger = nullptr;
  currentBusyDoorProperties = nullptr;
}

void Story_Wife::ResetWaitForActorInPath() {
  Player_Properties* wife = playerProperties.get();
  if (!wife) {
    // Before the actor is bound, her body is looked up through the hub. If that fails too, the
    // story and the fact are still reset.
    Manager* hub = manager ? manager.get() : Manager::FindHub();
    wife = hub ? hub->actorWifeProperties.get() : nullptr;
  }
  if (wife) {
    wife->actorBlockingPath = nullptr;
    wife->actorBlockingPathPosition = engine::Vector3::zero;
  }
  if (ReactToActorInPathStory) ReactToActorInPathStory->isStarted = false;
  Clear(waitingForActorInPath);
}
