/*
 * Decides what follows when an actor uses an item alone or on another object, and turns that
 * decision into actions added to the actor's content. UsePickUpObject switches on the first item's
 * ID, passes the longer cases to rule methods and leaves pairs without a special case to
 * UseDefaultLine, which speaks a line or adds a reaction. Some actions carry only the name of a
 * set, which FilterAnimationForGenericAction narrows to one clip by the actor's seat and the place
 * of the second object. Initialization must have filled the component references beforehand; the
 * manager alone is looked up again when missing.
 */
#include "actions/Use_Interactions.h"

#include <string>

#include "actions/ExecutorQueries.h"
#include "actions/PlayerAction.h"
#include "actions/ReactionSets.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Story.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using Types = Use_Interactions::InteractionTypes;
using Parent = Obj_Properties_Class::PickUpParent;
using Sit = Obj_Properties_Class::SitType;
using engine::Transform;

bool Full(const Obj_Properties_Class& mug) { return mug.mugVariables.currentState == Obj_Properties_Class::mugStates::Full; }
bool PlantBroken(const Obj_Properties_Class& plant) {
  return plant.flowerVariables.plantState == Obj_Properties_Class::PlantState::Broken;
}
// Narrower than InAnInventory: the object must be in the ActorUI state and its container must be
// this very actor, so an object in the hand does not count.
bool CarriedBy(const Obj_Properties_Class& object, const Transform* actor) {
  return actor && object.pickUpProperties.currentParentType == Parent::ActorUI &&
         object.pickUpProperties.objParentContainer.get() == actor;
}
// In some actor's inventory.
bool InAnInventory(const Obj_Properties_Class& object) {
  const Parent p = object.pickUpProperties.currentParentType;
  return p == Parent::ActorUI || p == Parent::ActorHand || p == Parent::ActorBody;
}
// Takes the first child, in child order, that has object properties. Children without them are
// skipped, and a missing or empty place gives null.
Obj_Properties_Class* ObjectIn(const engine::Ref<Transform>& place) {
  if (!place) return nullptr;
  for (std::size_t i = 0; i < place->childCount(); ++i)
    if (Obj_Properties_Class* object = ObjectOf(place->GetChild(i))) return object;
  return nullptr;
}
// The seat place (plate, glass, spoon) of the table the actor sits at.
Transform* TablePlace(const Player_Interactions& e, engine::Ref<Transform> Obj_Properties_Class::sitPropertiesClass::*place) {
  // The pointer to member lets the caller choose which place of the seat is read. Null comes back
  // both for an actor without a seat and for a seat without that place.
  const Obj_Properties_Class* seat = e.currentSitObject.get();
  return seat ? (seat->sitProperties.*place).get() : nullptr;
}
// A true result also guarantees that currentSitObject is set, which BowlRule relies on when it
// reads the seat without another check.
bool SeatedAt(const Player_Interactions& e, Sit type) {
  return e.playerProperties && e.playerProperties->currentPlayerState == PlayerStates::SittingDown && e.currentSitObject &&
         e.currentSitObject->sitProperties.type == type;
}
// Accepts null, so the result of ObjectOf can be passed straight in.
bool OnSurface(const Obj_Properties_Class* object) {
  return object && object->pickUpProperties.currentParentType == Parent::DropSurface;
}

}  // namespace

void Use_Interactions::Awake() { InitializeUseInteractions(); }

void Use_Interactions::InitializeUseInteractions() {
  manager = Manager::FindHub();
  // Only playerNavigation comes from the ACTOR_PLAYER object. The two components below come from
  // the object this script sits on, so on another actor they are that actor's, despite their
  // names.
  engine::GameObject* player = engine::GameObject::Find("ACTOR_PLAYER");
  playerNavigation = player ? player->GetComponent<Player_Navigation>() : nullptr;
  playerInteractions = gameObject().GetComponent<Player_Interactions>();
  playerProperties = gameObject().GetComponent<Player_Properties>();
}

// Can be null, so the methods here test the result before adding an action to it.
ActorContent* Use_Interactions::Content() const {
  return playerProperties ? playerProperties->currentActorContent : nullptr;
}

// The line ID travels as an int and is cast back here. Without content the thought is dropped
// silently.
void Use_Interactions::Thought(int actorLine) {
  if (ActorContent* c = Content())
    ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, static_cast<ActorLineID>(actorLine));
}

void Use_Interactions::ThoughtLine(const std::shared_ptr<DialogLine>& line) {
  if (ActorContent* c = Content()) ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, line);
}

void Use_Interactions::UsePickUpObject(InteractionTypes selectedAction, Transform* currentObject,
                                       Transform* secondaryObject) {
  ActorContent* c = Content();
  Obj_Properties_Class* first = ObjectOf(currentObject);
  Obj_Properties_Class* second = ObjectOf(secondaryObject);
  // Leaves before the group is opened, so a refused call adds no lone Start marker.
  if (!c || !first || !playerInteractions) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  Transform* self = &transform();
  // A combine request without a usable second object is treated as use alone, and a plain use
  // ignores a second object even if one was passed.
  const bool alone = selectedAction == Types::UsePickUpObject || !second;
  const ObjectID secondID = second ? second->baseDescription.objectID : ObjectID::None;
  // Cases only raise this flag; the default line is then chosen in one place after the switch,
  // still inside the action group.
  bool fallback = false;
  const auto use = [&](Transform* s, A anim) {
    ToolsActions::AddAction(*c, ActionID::UseInteractionAction, currentObject, s, anim);
  };
  const auto describe = [&](const std::shared_ptr<actorDialog>& dialog) {
    ToolsActions::AddAction(*c, ActionID::DescribePickUpObjectAction, currentObject, dialog);
  };
  // Missing knowledge, or a missing knowledge component, is skipped without an error.
  const auto grant = [&](const std::shared_ptr<ActorKnowledge>& fact) {
    if (hub && hub->knowledgeInteractions && fact) hub->knowledgeInteractions->GetKnowledge(fact);
  };

  // Paired with the End marker at the bottom. The cases therefore leave with break: a return
  // inside the switch would keep the group open.
  ToolsActions::AddAction(*c, ActionID::GroupSelectedActions, PlayerActionParameter::Start);
  switch (first->baseDescription.objectID) {
    case ObjectID::Knife:
      if (alone) {
        ToolsActions::AddAction(*c, ActionID::KnifeAttackAction, currentObject, self);
      } else if (secondID == ObjectID::Handcuffs) {
        // Handcuffs the player cannot pick up are released through the transform that contains
        // them, which becomes the action's target. Other handcuffs are handled as an ordinary
        // item.
        if (second->pickUpProperties.pickUpImpossibleForPlayer)
          ToolsActions::AddAction(*c, ActionID::HandcuffReleaseAction, currentObject,
                                  second->pickUpProperties.objParentContainer.get());
        else
          use(secondaryObject, A::UseKnife_HandcuffsInventory);
      } else if (secondID == ObjectID::VentilationGrid) {
        UnlockRule(*second, currentObject);
      } else if (secondID == ObjectID::Switch) {
        const auto& sw = second->switchProperties;
        // Electrocution needs all three conditions: broken, active and not disabled. A broken
        // switch that is active but disabled gets a random clip from the set, like an intact one.
        use(secondaryObject, sw.isBroken && sw.switchActive && !sw.isDisabled
                                 ? A::UseKnifeSwitch_Electrocuted
                                 : ToolsActions::GetRandomAnimationFromSet(A::UseKnifeSwitch_01));
      } else if (secondID == ObjectID::Sink) {
        use(secondaryObject, A::UseKnife_WashSink);
      } else if (secondID == ObjectID::Flower && !PlantBroken(*second)) {
        use(secondaryObject, A::BreakVase);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::BabyClothes:
      if (alone && dialogs) describe(dialogs->observeBabyClothes);
      else fallback = true;
      break;
    case ObjectID::Bowl: {
      const auto state = first->plateVariables.currentState;
      if (alone) {
        // Only a full bowl goes on to the meal checks; in another state it gets the default line.
        // Emptying it at the sink below is less strict and merely requires that it is not Empty.
        if (state == Obj_Properties_Class::plateStates::Full) BowlRule(*first);
        else fallback = true;
      } else if (secondID == ObjectID::Sink && state != Obj_Properties_Class::plateStates::Empty) {
        use(secondaryObject, A::EmptyBowl);
      } else if (secondID == ObjectID::Spoon) {
        // Bowl on spoon and spoon on bowl both end in a use of the bowl alone, so the meal rules
        // need to exist only once.
        ToolsActions::AddAction(*c, ActionID::UsePickUpObjectAction, currentObject);
      } else {
        fallback = true;
      }
      break;
    }
    case ObjectID::Keys:
      if (alone) {
        // The keys are described only while they are being observed; at other times their default
        // line is spoken.
        if (playerInteractions->currentPlayerIdle == PlayerActionIdles::ObservePickUpObject && dialogs)
          describe(dialogs->observeKeys);
        else
          fallback = true;
      } else if (secondID == ObjectID::Door) {
        KeyRule(*first, *second);
      } else if (secondID == ObjectID::VentilationGrid) {
        UnlockRule(*second, currentObject);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::Mug:
      if (alone) {
        if (Full(*first)) use(self, A::DrinkWater);
        else fallback = true;
      } else if (secondID == ObjectID::Mug) {
        const bool pills = first->mugVariables.hasSleepingPills;
        const bool otherPills = second->mugVariables.hasSleepingPills;
        // Swaps when just the first mug is full, or when neither is full and only the first holds
        // pills. If the first is not full and both hold pills, the actor reacts instead. Two full
        // mugs, for example, match neither test and get the default line.
        if ((Full(*first) && !Full(*second)) || (!Full(*first) && pills && !Full(*second) && !otherPills))
          use(secondaryObject, A::SwapMugWater);
        else if (!Full(*first) && pills && otherPills)
          ToolsActions::AddAction(*c, ActionID::ReactionAction, currentObject, secondaryObject,
                                  A::Reaction_ThatMakesNoSenseSet);
        else
          fallback = true;
      } else if (secondID == ObjectID::Pills) {
        // The two objects trade places here so that the pills come first, the order the Pills case
        // below works with.
        ToolsActions::AddAction(*c, ActionID::SortObjectCombinationAction, secondaryObject, currentObject);
      } else if (secondID == ObjectID::Sink) {
        if (Full(*first)) {
          use(secondaryObject, A::EmptyMug);
        } else {
          Story_Wife* wifeStory = hub ? hub->storyWife.get() : nullptr;
          // The wife drinks at once only during one of her two water stories. The closing test of
          // currentStory matters when a story pointer is unset: null would otherwise equal null
          // and count as a match.
          const bool wifeDrinks = playerProperties && playerProperties->actor == Manager::Actors::Wife && wifeStory &&
                                  (c->currentStory == wifeStory->GrabGlassWaterStory ||
                                   c->currentStory == wifeStory->DrinkGlassWaterStory) && c->currentStory;
          use(secondaryObject, wifeDrinks ? A::FillMug_Drink_DropOnSurface : A::FillMug);
        }
      } else if (secondID == ObjectID::Flower && Full(*first) && !PlantBroken(*second)) {
        use(secondaryObject, A::WaterPlant);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::Newspaper:
      if (alone) {
        // The knowledge is granted even when there is no dialog manager to supply the description.
        if (story) grant(story->sawPolaroidDate);
        if (dialogs) describe(dialogs->analyseNewspaper);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::Phone:
      // A phone used alone adds nothing between the group markers.
      if (!alone) fallback = true;
      break;
    case ObjectID::Watch:
      if (alone) {
        // Either of the two flashback flags is enough to choose the description of the stopped
        // watch.
        const auto& clock = first->clockVariables;
        if (dialogs)
          describe(clock.startedFadeToOfficeFlashback || clock.startedApartmentFadeToOfficeFlashback
                       ? dialogs->analysePocketWatchStopped
                       : dialogs->analysePocketWatch);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::Present:
      // The present is opened only once observedBabyClothes holds; until then it is merely
      // observed. Opening passes no second object, which FilterAnimationForGenericAction requires
      // for OpenPresentSet.
      if (!alone) fallback = true;
      else if (story && Holds(story->observedBabyClothes)) use(nullptr, A::OpenPresentSet);
      else ToolsActions::AddAction(*c, ActionID::ObservePickUpObjectAction, currentObject);
      break;
    case ObjectID::Revolver:
      // The target is the player's transform, whichever actor runs this.
      if (alone) ToolsActions::AddAction(*c, ActionID::FireGunAction, currentObject, hub ? hub->actorPlayer.get() : nullptr);
      else Thought(static_cast<int>(ActorLineID::useRevolverInInventoryItem));
      break;
    case ObjectID::Pills:
      if (alone) {
        fallback = true;
      } else if (secondID == ObjectID::Bowl) {
        // Pills on a bowl speak the pills' own description and bypass the combination lookup that
        // UseDefaultLine would make.
        ThoughtLine(ToolsDialog::GetDialogLineFromID(first->baseDescription.objDescription,
                                                     hub ? hub->clonedAllSequencesScriptList : ScriptList{}));
      } else if (secondID == ObjectID::Sink) {
        use(secondaryObject, A::DropPillsSink);
      } else if (secondID == ObjectID::Mug) {
        // A mug holds one dose: if pills are already in it, the actor only remarks on that.
        if (second->mugVariables.hasSleepingPills) Thought(static_cast<int>(ActorLineID::UsePillsAlreadyFull));
        else use(secondaryObject, A::UsePillsSet);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::Spoon:
      if (alone) {
        fallback = true;
      } else if (secondID == ObjectID::VentilationGrid) {
        UnlockRule(*second, currentObject);
      } else if (secondID == ObjectID::Mug && Full(*second)) {
        use(secondaryObject, A::StirMugWaterSet);
      } else if (secondID == ObjectID::Bowl) {
        // The bowl is picked up first unless this actor carries it already or it lies in the plate
        // place of the table the actor sits at. The pick-up has to be added before the use that
        // depends on it.
        if (!CarriedBy(*second, self)) {
          Transform* plate = SeatedAt(*playerInteractions, Sit::Table)
                                 ? TablePlace(*playerInteractions, &Obj_Properties_Class::sitPropertiesClass::plateTrigger)
                                 : nullptr;
          const bool onTablePlate = plate && second->pickUpProperties.objParentSlot.get() == plate;
          if (!onTablePlate) ToolsActions::AddAction(*c, ActionID::PickUpObjectAction, secondaryObject);
        }
        ToolsActions::AddAction(*c, ActionID::UsePickUpObjectAction, secondaryObject);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::Book:
      if (alone) {
        if (story) {
          // Knowledge is granted at once, ahead of the conversation that is only added as an
          // action.
          grant(story->knowsAboutBookOnMeditations);
          grant(story->learnedAboutBookQuote);
        }
        if (hub && dialogs)
          ToolsActions::AddAction(*c, ActionID::TalkToAction, hub->actorCopWife.get(), dialogs->checkedBookWife);
      } else {
        fallback = true;
      }
      break;
    case ObjectID::KeyBox:
      if (!alone) {
        fallback = true;
        break;
      }
      // Removing the box, playing the sound and handing over the keys happen immediately; only
      // observing and describing the keys are added as actions.
      first->RemoveObjectFromWorld();
      // The sound is tied to the player's right hand bone, or to the player object if that bone is
      // missing.
      if (Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr; player && hub->sfxInteractions)
        hub->sfxInteractions->PlayOneShotWorldEventInstance(
            OneShotEvent::PresentUnwrap,
            player->boneRightHand ? &player->boneRightHand->gameObject() : &player->gameObject(), AudioObjecType::SfxWorld);
      if (Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr) {
        Obj_Properties_Class* keys = apartment->objHouseKeys.get();
        // Only keys still out of the world are put into the inventory, so keys that are already
        // somewhere else are not moved.
        if (keys && keys->pickUpProperties.currentParentType == Parent::RemovedFromWorld)
          ToolsActors::PlaceInActorInventoryImmediately(keys, self);
        // The tutorial step is completed even if the apartment has no house keys object.
        apartment->CompleteTutorial(apartment->Tutorial_UseInventoryItem_03);
        if (keys) {
          ToolsActions::AddAction(*c, ActionID::ObservePickUpObjectAction, &keys->transform());
          if (dialogs) ToolsActions::AddAction(*c, ActionID::DescribePickUpObjectAction, &keys->transform(), dialogs->observeKeys);
        }
      }
      break;
    // These two have no special use and get the default line both alone and in combination.
    case ObjectID::Handcuffs:
    case ObjectID::Candle: fallback = true; break;
    // An ID without a case adds nothing, not even a default line.
    default: break;
  }
  if (fallback) UseDefaultLine(alone ? Types::UsePickUpObject : Types::CombineObject, *first, alone ? nullptr : second);
  ToolsActions::AddAction(*c, ActionID::GroupSelectedActions, PlayerActionParameter::End);
}

// One item speaks its own description; a pair is looked up as a combination, which may yield a
// reaction, a line or nothing. If no line results, the error is logged and no action is added.
void Use_Interactions::UseDefaultLine(InteractionTypes selectedAction, Obj_Properties_Class& first,
                                      Obj_Properties_Class* second) {
  ActorContent* c = Content();
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!c) return;
  const std::string name = first.gameObject().name();
  Transform* secondTransform = second ? &second->transform() : nullptr;
  std::shared_ptr<DialogLine> line;
  if (!second) {
    line = ToolsDialog::GetDialogLineFromID(first.baseDescription.objDescription,
                                            hub ? hub->clonedAllSequencesScriptList : ScriptList{});
  } else {
    const ObjectIDLine entry = ToolsDialog::GetObjectIDLineFromCombine(first, *second);
    if (entry.combinationType == CombinationType::Reaction) {
      // For a reaction entry the English text is not spoken: it holds the name of a reaction set,
      // which is converted to the animation value. A name that is unknown, or that is no reaction
      // set, is logged and nothing is added.
      const std::string set = entry.selectedLine ? entry.selectedLine->en_US : std::string();
      const std::optional<A> reaction = PlayerActionAnimsFromString(set);
      if (!reaction || !ReactionSets::CheckIfPlayerRandomReactionSet(*reaction)) {
        Utilities::LogError("UsePickUpObject(" + name + ") ERROR: " + set + " is not a reaction set!");
        return;
      }
      ToolsActions::AddAction(*c, ActionID::ReactionAction, &first.transform(), secondTransform, *reaction);
      return;
    }
    if (entry.combinationType != CombinationType::None) line = ToolsDialog::GetDialogLineFromObjectIDLine(entry);
  }
  if (!line) {
    Utilities::LogError("UsePickUpObject(" + name + ") useDefaultLine BUT there isn't one assigned! Skipping action.");
    return;
  }
  // Here a line exists but has no text in the active language. Unlike a missing line, this still
  // gives a visible answer, the "makes no sense" reaction.
  if (line->GetActiveLanguageLineFromGamePrefs(false).empty()) {
    const std::string type = selectedAction == Types::UsePickUpObject ? "UsePickUpObject" : "CombineObject";
    Utilities::LogError("UsePickUpObject(" + name + ") useDefaultLine BUT there isn't one assigned! - " + type +
                        (second ? " with " + second->gameObject().name() : std::string(".")));
    ToolsActions::AddAction(*c, ActionID::ReactionAction, &first.transform(), secondTransform,
                            A::Reaction_ThatMakesNoSenseSet);
    return;
  }
  ThoughtLine(line);
}

void Use_Interactions::UnlockRule(Obj_Properties_Class& grid, Transform* tool) {
  // A grid that is already unlocked adds no action and no remark. Note the order below: the grid
  // is the action's main object and the tool the second, the reverse of the use helper.
  if (!grid.containerProperties.isLocked) return;
  if (ActorContent* c = Content()) ToolsActions::AddAction(*c, ActionID::UnlockContainerAction, &grid.transform(), tool);
}

// The conditions are tested one by one and the first that fails is spoken: sitting, at a table,
// plate place free, spoon at hand. playerInteractions must be set, which UsePickUpObject has
// checked before calling.
void Use_Interactions::BowlRule(Obj_Properties_Class& bowl) {
  ActorContent* c = Content();
  Player_Interactions& e = *playerInteractions;
  const bool sitting = playerProperties && playerProperties->currentPlayerState == PlayerStates::SittingDown;
  if (!sitting) return Thought(static_cast<int>(ActorLineID::UseBowlSitDown));
  if (!SeatedAt(e, Sit::Table)) return Thought(static_cast<int>(ActorLineID::UseBowlSitTable));
  Obj_Properties_Class* onPlate = ObjectIn(e.currentSitObject->sitProperties.plateTrigger);
  // The bowl itself may already stand in the plate place; only a different object there blocks the
  // meal.
  if (onPlate && onPlate != &bowl) return Thought(static_cast<int>(ActorLineID::UseBowlHavePlate));
  // Whatever object lies in the spoon place counts as the spoon, while the inventory search below
  // does check the ID.
  const bool spoonOnTable = ObjectIn(e.currentSitObject->sitProperties.spoonTrigger) != nullptr;
  Transform* carriedSpoon = nullptr;
  if (!spoonOnTable && playerProperties) {
    // The loop does not stop at the first match, as only the existence of a carried spoon matters
    // afterwards.
    for (const auto& item : playerProperties->currentInventory)
      if (item && item->baseDescription.objectID == ObjectID::Spoon) carriedSpoon = &item->transform();
  }
  if (!spoonOnTable && !carriedSpoon) return Thought(static_cast<int>(ActorLineID::UseBowlGetSpoon));
  if (!c) return;
  // A carried bowl is first put on the table. The order counts: the meal is added second and uses
  // the bowl where the drop left it.
  if (CarriedBy(bowl, &transform()))
    ToolsActions::AddAction(*c, ActionID::DropObjectAction, &bowl.transform(), e.currentSitObject->sitProperties.parentTable.get());
  ToolsActions::AddAction(*c, ActionID::EatMealAction, &bowl.transform());
}

// For a door that uses a key, the actor's side decides between bolt and key. Doors without a key
// get a remark about being locked, or else the keys' own description.
void Use_Interactions::KeyRule(Obj_Properties_Class& keys, Obj_Properties_Class& door) {
  ActorContent* c = Content();
  if (!c) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const auto& d = door.doorProperties;
  if (d.usesKey) {
    // Measured from the nav mesh pivot when there is one, otherwise from this object's position.
    const engine::Vector3 from = playerProperties && playerProperties->actorNavMeshPivotPosRef
                                     ? playerProperties->actorNavMeshPivotPosRef->position()
                                     : transform().position();
    Transform* nearest = nullptr;
    float best = 0.0f;
    for (const auto& trigger : d.triggersArray) {
      if (!trigger) continue;
      const float distance = (trigger->position() - from).magnitude();
      if (!nearest || distance < best) {
        nearest = trigger.get();
        best = distance;
      }
    }
    Obj_Properties_Class* lock = d.doorLockObject.get();
    // The nearest door trigger tells which side the actor is on: if it is the very transform
    // listed as the lock's first static pivot, the actor stands at the bolt. Without a lock,
    // triggers or pivots the key is used instead.
    const bool boltSide = lock && nearest && !lock->basicProperties.staticPivotList.empty() &&
                          lock->basicProperties.staticPivotList[0].get() == nearest;
    if (boltSide) {
      // The bolt is toggled: an open one is asked to close, a closed one to open. The story checks
      // below do not apply on this side.
      ToolsActions::AddAction(*c, ActionID::UseBoltLockAction,
                              lock->boltLockProperties.isOpen ? PlayerActionParameter::Close : PlayerActionParameter::Open,
                              &lock->transform());
      return;
    }
    Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
    Story_World* world = hub ? hub->storyWorld.get() : nullptr;
    const bool debug = hub && hub->debugMode;
    if (ToolsScenes::activeSceneType == SceneType::Apartment) {
      // Until one of the two stories has started, using the key only sets the intro's state and
      // adds no lock action. One started story is enough to pass, and debug mode skips the check.
      if (story && !debug && !Started(story->FirstDayInsideStory) && !Started(story->GetHomeStory)) {
        if (world && world->startFirstDayIntro) world->startFirstDayIntro->state = true;
        return;
      }
    } else if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone) {
      // Here a single story decides, and debug mode does not skip the check.
      if (story && !Started(story->FirstDayInsideAloneStory)) {
        if (world && world->startFirstDayIntroAlone) world->startFirstDayIntroAlone->state = true;
        return;
      }
    } else {
      // In other scenes the key does nothing on a door that uses one.
      return;
    }
    ToolsActions::AddAction(*c, ActionID::UseKeyLockAction, &door.transform());
    return;
  }
  // The remark depends on the door's location: Outside gives the corridor line, everything else
  // the line about a lock on the other side.
  if (d.isLocked) {
    Thought(static_cast<int>(d.location == Manager::currentLocation::Outside ? ActorLineID::doorLockedCorridor
                                                                             : ActorLineID::lockOnTheOtherSide));
    return;
  }
  ThoughtLine(ToolsDialog::GetDialogLineFromID(keys.baseDescription.objDescription,
                                               hub ? hub->clonedAllSequencesScriptList : ScriptList{}));
}

// Narrows a set to the one clip that suits the actor's posture and the second object's place.
// Where no clip fits, it logs an error and returns None.
PlayerActionAnims Use_Interactions::FilterAnimationForGenericAction(const PlayerAction& newAction) {
  const A set = newAction.selectedActionAnim;
  Player_Interactions* e = playerInteractions.get();
  const PlayerStateDetails seat = playerProperties ? playerProperties->currentPlayerStateDetail : PlayerStateDetails::None;
  const Obj_Properties_Class* second = ObjectOf(newAction.secondaryObject.get());
  const bool seated = playerProperties && playerProperties->currentPlayerState == PlayerStates::SittingDown;
  const auto fail = [&] {
    Utilities::LogError("FilterAnimationForGenericAction(" + PlayerActionAnimsName(set) +
                        ") ERROR: Could not find a child playerActionAnim!");
    return A::None;
  };
  // Depends only on the seat, with one extra distinction at a table: a present lying on a drop
  // surface has to be grabbed first. With a second object this set finds no case in the switch
  // below and fails.
  if (set == A::OpenPresentSet && !second) {
    if (!seated) return A::OpenPresent_Standing;
    if (seat != PlayerStateDetails::SittingDownTable) return A::OpenPresent_Sit;
    return OnSurface(ObjectOf(newAction.selectedObject.get())) ? A::OpenPresent_SitTable_Grab : A::OpenPresent_SitTable;
  }
  // The base merely selects a row of clip numbers; it is not added to them.
  int base = 0;
  switch (set) {
    case A::UsePillsSet: base = 700; break;
    case A::StirMugWaterSet: base = 800; break;
    case A::SwapMugWater: base = 900; break;
    default: return fail();
  }
  if (!second) return fail();
  // Each set's clips by place: pills, stirring and swapping share the layout.
  struct Clips { int standSurface, standCarried, tableSurface, tableGlass, chair, couchLeft, couchRight, tableCarried; };
  // The values are matched to the fields by position, so the order must follow the struct. For
  // pills and a standing actor, a mug on a surface gives 720 and one in an inventory 730.
  const Clips clips = base == 700   ? Clips{720, 730, 751, 752, 740, 741, 742, 750}
                      : base == 800 ? Clips{820, 830, 860, 861, 840, 841, 842, 850}
                                    : Clips{920, 930, 960, 961, 940, 941, 942, 950};
  const bool carried = InAnInventory(*second);
  if (!seated) return Anim(carried ? clips.standCarried : clips.standSurface);
  switch (seat) {
    case PlayerStateDetails::SittingDownTable: {
      if (carried) return Anim(clips.tableCarried);
      Transform* glass = e ? TablePlace(*e, &Obj_Properties_Class::sitPropertiesClass::glassTrigger) : nullptr;
      // A mug in the seat's glass place has a clip of its own. When swapping water at the table
      // that is 961, against 960 for a mug elsewhere on it and 950 for a carried one.
      return Anim(glass && second->pickUpProperties.objParentSlot.get() == glass ? clips.tableGlass : clips.tableSurface);
    }
    case PlayerStateDetails::SittingDownChair:
      // Chair and couch have clips only for a carried second object; anything else leaves the
      // switch and ends in the logged failure.
      if (carried) return Anim(clips.chair);
      break;
    case PlayerStateDetails::SittingDownCouch:
      if (carried) {
        // Left is the default: it is also used when the actor's interactions or seat are missing.
        // Stirring on the right side of the couch gives 842, otherwise 841.
        const bool right = e && e->currentSitObject &&
                           SeatSideIs(e->currentSitObject->GetActorCurrentSitPivotProperties(&transform()), "TriggerRightSide");
        return Anim(right ? clips.couchRight : clips.couchLeft);
      }
      break;
    default: break;
  }
  return fail();
}
