/*
 * Sets up, steps, wakes and resets an interactive object, choosing its behaviour by switching on
 * objectClass and then usableType. InitializeObject gathers colliders and snap points and
 * registers the object with the hub, and the first OnEnable then parents a pick-up and applies a
 * bolt's state. Update does nothing until ActivateObject sets isActive, and ResetObject clears
 * that flag again before putting the kind back to its start state. Pick-ups go through
 * RemoveObjectFromWorld on every reset, so whatever places them for the level has to run
 * afterwards. The hub reference is shared by these steps and is tested for null wherever it is
 * dereferenced here.
 */
#include "world/Obj_Properties_Class.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/core/Application.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "world/Candle_Flicker.h"
#include "world/Clock_Manager.h"
#include "world/Hotspot.h"
#include "world/Phone_Interactions.h"
#include "world/RefProbe_Manager.h"
#include "world/Slot_Custom.h"

namespace {

// Writes at error level straight to the engine log; in this code it reports set-up mistakes that
// do not stop the set-up.
void LogPlain(const std::string& message) { engine::Debug::LogError(message); }

// A kinematic body that no force moves, added where none is.
void EnsureFrozenRigidbody(engine::GameObject& object) {
  // A body that is already there is reported as an error but still frozen below, so both paths end
  // in the same kinematic, fully constrained state.
  engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>();
  if (body) {
    engine::Debug::LogError(object.name() + " already has a rigid body");
  } else {
    body = object.AddComponent<engine::Rigidbody>();
  }
  // Covers the case where adding the component yielded no body.
  if (!body) return;
  body->SetIsKinematic(true);
  body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
}

}  // namespace

// ---- set-up

void Obj_Properties_Class::SetHandcuffsRigidBodyState() { EnsureFrozenRigidbody(gameObject()); }

// The order matters: mainCollider must be known before the kind set-up, because a bolt lock turns
// it into a trigger there. The hub may be null, in which case the object is still set up but
// registers nowhere.
void Obj_Properties_Class::InitializeObject() {
  manager = Manager::FindHub();
  if (engine::GameObject* player = engine::GameObject::Find("ACTOR_PLAYER"))
    playerInteractions = player->GetComponent<Player_Interactions>();

  AddCollidersToList(&transform(), allColliders);
  for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>())
    allColliders.push_back(collider);
  // The first collider in the list becomes the main one. The object's own colliders are added
  // before those found through the children, so one on the object itself takes precedence.
  if (allColliders.empty()) Utilities::LogError(gameObject().name() + " does not have a COLLIDER!");
  else basicProperties.mainCollider = allColliders.front().get();

  SetupSnapCenter();

  // All three are needed: a development build, a hub, and the hub's debug mode. A debug-only
  // object that fails this is destroyed and gets neither a place in the hub's list nor pivots nor
  // kind set-up.
  const bool debugAllowed = engine::Application::isDevelopmentBuild() && manager && manager->debugMode;
  if (isDebugOnly && !debugAllowed) {
    engine::Destroy(&gameObject());
  } else {
    if (manager) manager->onAwakeAllObjectsList.push_back(this);
    SetObjectPivotsAndHotspot();
    SetupKindOnCreation();
  }
  // Tested only after the kind set-up, since a bolt lock and a peephole take their textSnapCenter
  // from their door there. Pick-ups are exempt.
  if (objectClass != objectClassList::PickUp && !basicProperties.textSnapCenter)
    LogPlain(gameObject().name() + " is missing a textSnapCenter!");
}

// Fills the block of the object's own kind, and for pick-ups and statics also that of its
// usableType. Missing references are mostly just logged and the set-up carries on, so later code
// still has to cope with null parts.
void Obj_Properties_Class::SetupKindOnCreation() {
  const std::string& name = gameObject().name();
  // The hub's list holds the animator's game object, not the animator. Without an animator or a
  // hub nothing is added, so callers can pass optional references directly.
  auto registerAnimator = [this](engine::Animator* animator) {
    if (animator && manager) manager->onAwakeAnimatedObjectList.push_back(&animator->gameObject());
  };
  switch (objectClass) {
    case objectClassList::DropSurface:
      // Looks at direct children only; a slot nested deeper is not found.
      for (std::size_t i = 0; i < transform().childCount(); ++i) SetupContainerTriggers(transform().GetChild(i));
      break;
    case objectClassList::Sit:
      if (sitProperties.type == SitType::Table) {
        // A table with a missing trigger is logged, yet its animator is still registered below.
        if (!sitProperties.plateTrigger || !sitProperties.glassTrigger || !sitProperties.spoonTrigger ||
            !sitProperties.parentTable)
          LogPlain(name + " is Sit TABLE and it's missing table TRIGGERS!");
        registerAnimator(sitProperties.objAnimator.get());
      } else if (sitProperties.type == SitType::None) {
        LogPlain(name + " is SIT but doesn't have a TYPE assigned!");
      }
      break;
    case objectClassList::Container: {
      containerProperties.manager = manager;
      registerAnimator(containerProperties.objAnimator.get());
      for (std::size_t i = 0; i < transform().childCount(); ++i) SetupContainerTriggers(transform().GetChild(i));
      // Runs after the loop has sorted the children into slots. A container with only reserved
      // slots passes without a warning, because either list is enough.
      if (containerProperties.totalSlotsList.empty() && containerProperties.customSlotList.empty())
        engine::Debug::LogWarning("Drop Surface " + name + " has NO drop trigger(s)!");
      // Only an openable container gets a sound path and a sound parent. That parent is the snap
      // centre's object, or null when there is no snap centre.
      if (containerProperties.isOpenable) {
        containerProperties.audioParent =
            basicProperties.objSnapCenter ? &basicProperties.objSnapCenter->gameObject() : nullptr;
        containerProperties.audioObjectEventPath = ToolsAudio::GetObjectEventPath(*this);
      }
      containerProperties.GenerateIdleStatesList();
      break;
    }
    case objectClassList::PickUp: {
      if (!pickUpProperties.meshParent) {
        LogPlain(name + " is missing its meshParent!");
      } else {
        for (engine::MeshRenderer* renderer :
             pickUpProperties.meshParent->GetComponentsInChildren<engine::MeshRenderer>(true)) {
          const engine::Material* material = renderer->sharedMaterial();
          // Collects only renderers whose shared material uses the Standard shader with _Mode
          // exactly 0. Renderers without a material or with another shader or mode stay out of
          // rendererComponents.
          if (material && material->shader == "Standard" && material->GetFloat("_Mode") == 0.0f)
            pickUpProperties.rendererComponents.push_back(renderer);
        }
      }
      for (std::size_t i = 0; i < transform().childCount(); ++i) {
        engine::Transform* child = transform().GetChild(i);
        const std::string& childName = child->gameObject().name();
        // The grip points are found by exact child name, and with two children of the same name
        // the later one wins. BoneOffset_DropTable is not stored, but like the other two it has
        // its marker mesh hidden; all other children are skipped before that.
        if (childName == "BoneOffset") pickUpProperties.boneHandSnapOffset = child;
        else if (childName == "BoneOffsetLeft") pickUpProperties.boneHandLeftSnapOffset = child;
        else if (childName != "BoneOffset_DropTable") continue;
        if (auto* renderer = child->gameObject().GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
      }
      if (!isDebugOnly && !pickUpProperties.boneHandSnapOffset)
        Utilities::LogError(name + " is a PickUpObject but doesn't have a boneHandSnapOffset!");
      pickUpProperties.audioObjectEventPath = ToolsAudio::GetObjectEventPath(*this);
      // A zoomable object gets a frozen body unless it is a gun; one that cannot be zoomed gets it
      // only if it is a book or a phone. So a phone is frozen either way, while a mug is frozen
      // only when canZoomInObject is set.
      const bool zoomable = pickUpProperties.canZoomInObject;
      if ((zoomable && usableType != usableTypeList::Gun) ||
          (!zoomable && (usableType == usableTypeList::Book || usableType == usableTypeList::Phone)))
        EnsureFrozenRigidbody(gameObject());
      if (zoomable && usableType == usableTypeList::Gun) return;
      switch (usableType) {
        case usableTypeList::Handcuffs: InitializeHandcuffs(); break;
        case usableTypeList::Book:
          if (!bookVariables.objAnimator) Utilities::LogError(name + " is a BOOK but is missing objAnimator!");
          break;
        case usableTypeList::Mug:
          if (!mugVariables.mugObject || !mugVariables.waterObject || !mugVariables.pillsObject)
            Utilities::LogError(name + " is a MUG but is missing parts!");
          break;
        case usableTypeList::Plate:
          // Replaces whatever length the block held: a meal lasts 200 seconds of world time,
          // counted up from 0.
          plateVariables.totalEatTime = 200.0f;
          plateVariables.currentEatTime = 0.0f;
          if (!plateVariables.emptyMesh || !plateVariables.dirtyMesh || !plateVariables.fullMesh)
            LogPlain("ERROR: Bowl is missing swap meshes!");
          break;
        case usableTypeList::Phone:
          InitializePhone();
          break;
        case usableTypeList::Knife:
          knifeVariables.knifeTransform = &transform();
          InitializeKnifeProperties();
          break;
        case usableTypeList::Candle:
          // candleFlicker stays null when the light's object carries no Candle_Flicker, which is
          // why ActivateObject tests it before starting the flicker.
          if (!candleVariables.light) LogPlain("Candle is missing LIGHT source!");
          else candleVariables.candleFlicker = candleVariables.light->gameObject().GetComponent<Candle_Flicker>();
          break;
        case usableTypeList::Present: {
          const presentVariablesClass& p = presentVariables;
          if (!p.presentTop || !p.presentBottom || !p.babyClothes || !p.objAnimator || !p.boneBabyClothes ||
              !p.boneHandTableSnapOffset)
            Utilities::LogError(name + " is a PRESENT but is missing parts!");
          registerAnimator(p.objAnimator.get());
          break;
        }
        default: break;
      }
      break;
    }
    case objectClassList::Door:
      doorProperties.audioObjectEventPath = ToolsAudio::GetObjectEventPath(*this);
      doorProperties.InitializeDoor(&transform(), manager.get());
      break;
    case objectClassList::BoltLock:
      // The bolt shares its door's text position. Without a parent door its own textSnapCenter
      // stays and is checked at the end of InitializeObject.
      if (Obj_Properties_Class* door = boltLockProperties.parentDoorProperties.get())
        basicProperties.textSnapCenter = door->basicProperties.textSnapCenter;
      // As a trigger the bolt's collider can still be detected but no longer blocks bodies
      // physically.
      if (basicProperties.mainCollider) basicProperties.mainCollider->SetIsTrigger(true);
      boltLockProperties.InitializeBoltLock(this, manager.get());
      break;
    case objectClassList::Static:
      switch (usableType) {
        case usableTypeList::Peephole:
          // Without a parent door the break leaves the inner switch, so the hub's objPeephole is
          // not set and no text position is taken over.
          if (!peepHoleProperties.parentDoorObject) {
            LogPlain("ERROR: Peephole " + name + " is missing the objAnimator!");
            break;
          }
          if (manager) manager->objPeephole = this;
          basicProperties.textSnapCenter = peepHoleProperties.parentDoorObject->basicProperties.textSnapCenter;
          break;
        case usableTypeList::Switch:
          switchProperties.audioObjectEventPath = ToolsAudio::GetObjectEventPath(*this);
          if (switchProperties.isNeonLight) {
            // The buzz instance is created once here and entered in the hub's list of world audio
            // instances; without a hub a null list is passed.
            switchProperties.audioBackgroundBuzzInstance = ToolsAudio::InternalCreateAudioEventInstance(
                switchProperties.audioObjectEventPath, manager ? &manager->onAwakeWorldAudioEventInstances : nullptr,
                AudioObjecType::SfxWorld);
            if (!switchProperties.audioBackgroundBuzzParent)
              LogPlain("Switch is NEON but doesnt have a audioBackgroundBuzzParent assigned! -" + name);
          }
          if (switchProperties.switchLights.empty()) LogPlain("No LIGHTS have been assigned to switch " + name);
          if (!switchProperties.handIKTarget) LogPlain(name + " is missing the handIKTarget");
          break;
        case usableTypeList::Audio:
          audioProperties.parentObject = &gameObject();
          audioProperties.audioObjectEventPath = ToolsAudio::GetObjectEventPath(*this);
          // The music instance is created at set-up, whether or not the radio is on.
          audioProperties.musicInstance = ToolsAudio::InternalCreateAudioEventInstance(
              ToolsAudio::eventRadioMusic, manager ? &manager->onAwakeWorldAudioEventInstances : nullptr,
              AudioObjecType::MusicWorld);
          break;
        case usableTypeList::ToiletFlush:
          if (!toiletFlushVariables.parentToilet) Utilities::LogError(name + " is missing a parentToilet!");
          registerAnimator(toiletFlushVariables.handle.get());
          registerAnimator(toiletFlushVariables.waterBottom.get());
          break;
        default: break;
      }
      break;
    default: break;
  }
}

// Called for each direct child of a drop surface or a container. A slot goes into exactly one
// list: of two tagged children where one has a Slot_Custom, customSlotList and totalSlotsList get
// one each. Code looking for all slots must therefore read both lists.
void Obj_Properties_Class::SetupContainerTriggers(engine::Transform* child) {
  if (!child || !child->gameObject().CompareTag("Slot_Object")) return;
  // Any class other than Container ends up in the drop surface's lists, so call this for those two
  // classes only.
  TransformList& custom =
      objectClass == objectClassList::Container ? containerProperties.customSlotList : dropSurfaceProperties.customSlotList;
  TransformList& total =
      objectClass == objectClassList::Container ? containerProperties.totalSlotsList : dropSurfaceProperties.totalSlotsList;
  if (child->gameObject().GetComponent<Slot_Custom>()) custom.push_back(child);
  else total.push_back(child);
}

// The flag is set before FirstEnable runs, so disabling and enabling the object again, even from
// within that call, does not parent the pick-up a second time.
void Obj_Properties_Class::OnEnable() {
  if (firstEnableDone_) return;
  firstEnableDone_ = true;
  FirstEnable();
}

void Obj_Properties_Class::FirstEnable() {
  // Once every object is set up the door's lock flag follows the bolt.
  if (objectClass == objectClassList::BoltLock)
    boltLockProperties.SetBoltLock(boltLockProperties.isOpen, ObjectTriggerMode::Remote, nullptr);
  if (objectClass != objectClassList::PickUp) return;
  engine::Transform* parent = transform().parent();
  // A parent tagged as a slot goes through the normal parenting, so owner and slot are recorded as
  // for a pick-up made in play. A parent with another tag matches neither branch and leaves the
  // owner as it was, which the last check can then report.
  if (parent && (parent->gameObject().CompareTag("Slot_Object") || parent->gameObject().CompareTag("Slot_Actor"))) {
    UpdatePickUpParent(parent);
  } else if (!parent) {
    // With no parent, the authored type decides: RemovedFromWorld and Floor are the two valid
    // cases, and any other is logged.
    switch (pickUpProperties.currentParentType) {
      case PickUpParent::RemovedFromWorld: RemoveObjectFromWorld(false); break;
      case PickUpParent::Floor: SetupPickUpObjectOnFloorProperties(&transform()); break;
      default:
        LogPlain("PickUpObject " + gameObject().name() +
                 " is missing a transform.parent! (Unless its supposed to be a RemovedFromWorld Or Floor)");
    }
  }
  UpdatePickUpObjectRenderProperties();
  // Read only after the parenting above, so that a type changed by those calls is the one checked.
  const PickUpParent type = pickUpProperties.currentParentType;
  if (!isDebugOnly && !pickUpProperties.objParentContainer && type != PickUpParent::Floor &&
      type != PickUpParent::RemovedFromWorld)
    LogPlain("PickUpObject " + gameObject().name() +
             " is missing a objParentContainer! (all pick up objects MUST have a parent container Unless they are "
             "REMOVED or FLOOR!.");
}

// ---- per frame

void Obj_Properties_Class::Update() {
  // Holds back every per-kind step until ActivateObject has run, and again after a reset.
  // LateUpdate has no such gate.
  if (!basicProperties.isActive) return;
  if (objectClass == objectClassList::Sit) sitProperties.SitAnimationUpdate(World_Interactions::worldDeltaTime);
  if (objectClass == objectClassList::Container) ContainerUpdate(World_Interactions::worldDeltaTime);
  if (objectClass == objectClassList::PickUp && usableType == usableTypeList::Phone)
    PhoneUpdate(World_Interactions::worldDeltaTime);
  if (objectClass == objectClassList::PickUp && usableType == usableTypeList::Clock) ClockObjectUpdates();
  if (objectClass == objectClassList::PickUp && usableType == usableTypeList::Present) PresentAnimationUpdate();
  if (objectClass == objectClassList::Door) {
    // The state is read once per frame. When DoorAnimationUpdate ends an opening, the doorway
    // check for an open door therefore starts in the next frame, not in this one.
    const DoorState state = doorProperties.doorState;
    if (state == DoorState::Opening || state == DoorState::Closing) {
      // A change made with a fast animation does not ask actors to step aside.
      if (!doorProperties.isSetupStateChange) MakeActorsDodgeMovingDoorArea();
      doorProperties.DoorAnimationUpdate();
    } else if (state == DoorState::Open) {
      doorProperties.UpdateActorsInDoorSafeArea(manager.get());
    }
  }
}

// Runs after the frame's Update calls, so the angle limit and the hand alignment correct the
// positions reached in this frame. Only a pick-up whose parent type is ActorHand is aligned.
void Obj_Properties_Class::LateUpdate() {
  if (objectClass == objectClassList::Door) doorProperties.LimitDoorAngle();
  if (objectClass == objectClassList::PickUp && pickUpProperties.currentParentType == PickUpParent::ActorHand)
    AlignUsingBoneHandSnapOffset();
}

// The counterpart of ResetObject: from here on Update steps the object. Clocks and candles also
// start their running effects here.
void Obj_Properties_Class::ActivateObject() {
  basicProperties.isActive = true;
  if (usableType == usableTypeList::Clock && ToolsScenes::activeSceneType == SceneType::Apartment && manager &&
      manager->storyPlayer) {
    const auto& lived = manager->storyPlayer->livedOfficeFlashback;
    // The time voices start only if the office flashback was lived and its total is at most 2: a
    // total of 2 still plays them, 3 does not.
    if (lived && lived->state && lived->total <= 2) {
      if (manager->sfxInteractions)
        clockVariables.audioVoicesInstance = manager->sfxInteractions->PlayOneShotWorldEventInstance(
            OneShotEvent::Stopwatch_TimeVoices, &gameObject(), AudioObjecType::SfxWorld);
      clockVariables.audioVoiceInstanceIsActive = true;
    }
  }
  if (usableType == usableTypeList::Candle && candleVariables.candleFlicker)
    candleVariables.candleFlicker->InitializeFlicker(this);
}

// ---- level reset

void Obj_Properties_Class::ResetObject() {
  // Cleared first, so Update leaves the object alone until the next ActivateObject.
  basicProperties.isActive = false;
  // The description is restored before the kind, because ResetContainer receives it and
  // RemoveObjectFromWorld compares its objectID. Kind resets that alter a name also need to come
  // after it.
  SetObjectInitialDescription();
  ResetKind();
}

void Obj_Properties_Class::ResetKind() {
  switch (objectClass) {
    case objectClassList::Sit:
      // A table is reset in every scene, other seats only in the office.
      if (sitProperties.type == SitType::Table || ToolsScenes::activeSceneType == SceneType::Office)
        sitProperties.ResetAnimation();
      break;
    case objectClassList::Container: containerProperties.ResetContainer(baseDescription); break;
    case objectClassList::PickUp:
      // Every pick-up is first taken from its owner and parked outside the level, and only then
      // are its own flags and its usableType reset. Its sound is not stopped here, as the argument
      // is false.
      RemoveObjectFromWorld(false);
      pickUpProperties.ResetPickUp();
      ResetPickUpKind();
      break;
    case objectClassList::Door: doorProperties.Reset(); break;
    case objectClassList::BoltLock: boltLockProperties.Reset(); break;
    case objectClassList::Static:
      switch (usableType) {
        case usableTypeList::Peephole: peepHoleProperties.SetPeepholeDisplay(false); break;
        case usableTypeList::Switch: switchProperties.Reset(); break;
        case usableTypeList::Audio:
          SetAudioState(false);
          audioProperties.FreeTimelineInfo();
          break;
        case usableTypeList::ToiletFlush: ResetToiletFlush(); break;
        case usableTypeList::Painting: paintingVariables.SetPaintingState(1); break;
        default: break;
      }
      break;
    default: break;
  }
}

// Start states by use: a gun with 6 bullets, an empty mug without pills, a full plate, a clean
// knife, unused handcuffs and a wrapped present. Uses without a case, such as Clock and Candle,
// get nothing beyond the general pick-up reset.
void Obj_Properties_Class::ResetPickUpKind() {
  switch (usableType) {
    case usableTypeList::Gun: gunVariables.currentBullets = 6; break;
    case usableTypeList::Book: bookVariables.ResetBook(); break;
    case usableTypeList::Mug:
      mugVariables.UpdateMugContentState(mugStates::Empty);
      UpdateMugPillsState(false);
      break;
    case usableTypeList::Plate: plateVariables.UpdatePlateState(plateStates::Full); break;
    case usableTypeList::Knife: SetBloodState(false); break;
    case usableTypeList::Handcuffs: UpdateHandcuffState(true); break;
    case usableTypeList::Phone: ResetPhone(); break;
    case usableTypeList::Present: SetPresentState(true); break;
    default: break;
  }
}

// Detaches the pick-up, tells its former owner, clears its parent data and then silences what
// belongs to its use. It is called both in play and for every pick-up at a level reset, so
// anything added here happens in both situations.
void Obj_Properties_Class::RemoveObjectFromWorld(bool stopObjectAudio) {
  // Owner and type are kept in locals because the fields are cleared further down, while the
  // branches below still need to know where the object was.
  engine::Transform* previousContainer = pickUpProperties.objParentContainer.get();
  const PickUpParent previousType = pickUpProperties.currentParentType;

  // Detached before it is moved, so the rotation and position that follow are not tied to a former
  // parent that may go on moving.
  transform().SetParent(nullptr, true);
  transform().SetRotation(engine::Quaternion::identity);
  transform().SetPosition(kRemovedPosition);

  // An actor loses the object from the inventory and from both hands. Without clearing the hand
  // references the actor would still appear to hold an object that is parked outside the level.
  if (previousContainer && previousContainer->gameObject().CompareTag("Character")) {
    if (Player_Properties* actor = previousContainer->gameObject().GetComponent<Player_Properties>()) {
      actor->UpdateInventory(this, Player_Properties::InventoryUpdateType::Remove);
      if (actor->handRightSnappedObject.get() == this) actor->handRightSnappedObject = nullptr;
      if (actor->handLeftSnappedObject.get() == this) actor->handLeftSnappedObject = nullptr;
    }
  } else if (previousType == PickUpParent::Container) {
    SetOwnerChildren(previousContainer, PickUpParent::Container, false);
  }

  pickUpProperties.objParentContainer = nullptr;
  pickUpProperties.objParentSlot = nullptr;
  basicProperties.currentHotspot = nullptr;
  pickUpProperties.currentParentType = PickUpParent::RemovedFromWorld;

  // Removing the watch in play teaches the player that it was flushed. The level set-up is
  // excluded because a reset also removes every pick-up through this method, and would otherwise
  // grant that knowledge at each start.
  if (baseDescription.objectID == ObjectID::Watch && manager && !manager->isStartingNewLevelSetup &&
      manager->knowledgeInteractions && manager->storyWorld)
    manager->knowledgeInteractions->GetKnowledge(manager->storyWorld->watchIsFlushed);

  // Comes after currentParentType has changed, so the render rules are applied for a removed
  // object and not for its former place.
  UpdatePickUpObjectRenderProperties();

  switch (usableType) {
    case usableTypeList::Clock:
      clockVariables.audioVoiceInstanceIsActive = false;
      if (clockVariables.audioVoicesInstance) ToolsAudio::StopAudioEvent(*clockVariables.audioVoicesInstance, false);
      break;
    case usableTypeList::Handcuffs:
      // Puts both wrist bones back under the handcuffs' own root, so they do not stay behind under
      // another parent when the object is parked.
      if (handcuffVariables.boneRoot) {
        if (handcuffVariables.boneLeftWrist) handcuffVariables.boneLeftWrist->SetParent(handcuffVariables.boneRoot.get());
        if (handcuffVariables.boneRightWrist)
          handcuffVariables.boneRightWrist->SetParent(handcuffVariables.boneRoot.get());
      }
      break;
    case usableTypeList::Phone:
      if (phoneVariables.audioInstance) ToolsAudio::StopAudioEvent(*phoneVariables.audioInstance, false);
      break;
    default: break;
  }
  // Only on request: the sound is stopped and the reference dropped, so a later call finds nothing
  // to stop. The reset and the first enable pass false and leave it alone.
  if (stopObjectAudio && pickUpProperties.audioInstance) {
    ToolsAudio::StopAudioEvent(*pickUpProperties.audioInstance, true);
    pickUpProperties.audioInstance = nullptr;
  }
  // The object has no parent by now, so it changes scene on its own and not as part of a former
  // owner. With no active scene it stays where it is.
  if (engine::Scene* active = engine::SceneManager::GetActiveScene())
    engine::SceneManager::MoveGameObjectToScene(&gameObject(), active);
}

void Obj_Properties_Class::GetOnStateEnter(const engine::AnimatorStateInfo&, int) {
  std::string id(ObjectIDName(baseDescription.objectID));
  // The cast to unsigned char is required: std::toupper has undefined behaviour for negative
  // values, which a plain char can hold.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  engine::Debug::LogWarning("[" + engine::Numbers::ToText(engine::Time::realtimeSinceStartup()) + "] " + id +
                            " | OnStateEnter() ");
}

// The names are string literals, so the returned view stays valid for the whole run. A value
// outside the enum gives an empty view.
std::string_view Obj_Properties_Class::ObjectClassName(objectClassList objectClass) {
  switch (objectClass) {
    case objectClassList::None: return "None";
    case objectClassList::Sit: return "Sit";
    case objectClassList::Container: return "Container";
    case objectClassList::DropSurface: return "DropSurface";
    case objectClassList::PickUp: return "PickUp";
    case objectClassList::Door: return "Door";
    case objectClassList::BoltLock: return "BoltLock";
    case objectClassList::Static: return "Static";
  }
  return {};
}

// ---- blocks

Obj_Properties_Class::basicPropertiesClass::basicPropertiesClass() : currentHotspot(std::make_shared<Hotspot>()) {}

// Clears only the action user and the two flags. Owner, slot and parent type are cleared by
// RemoveObjectFromWorld, which is why ResetKind calls both.
void Obj_Properties_Class::pickUpPropertiesClass::ResetPickUp() {
  pickUpActionUser = nullptr;
  pickUpImpossibleForPlayer = false;
  isBroken = false;
}

// switchActive and isBroken are left as they are, so a reset by itself neither turns the lights on
// or off nor repairs a broken switch.
void Obj_Properties_Class::switchPropertiesClass::Reset() {
  switchOnTotal = 0;
  isDisabled = false;
  lastSwitchUser = nullptr;
}

// Exactly one of the two models shows when both are assigned; a missing one is skipped without a
// log.
void Obj_Properties_Class::peepHolePropertiesClass::SetPeepholeDisplay(bool high) {
  if (peepHoleHigh) peepHoleHigh->SetActive(high);
  if (peepHoleLow) peepHoleLow->SetActive(!high);
}
