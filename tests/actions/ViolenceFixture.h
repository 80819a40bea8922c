#pragma once
// The walking apartment with what actors need to hurt each other: hit bones
// (head, spine, pelvis, leg, arm) with colliders on each actor, a standing
// trigger in front of each, the player's facts, a loaded revolver, a knife,
// handcuffs, floor spots made on demand and the floor idles of the catalogue
// pointing at states the test animator can be put in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GoToFixture.h"
#include "animation/Bone_Properties.h"
#include "engine/physics/BoxCollider.h"
#include "narrative/ActorLineID.h"
#include "narrative/DialogLine.h"
#include "narrative/Script.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/actorDialog.h"
#include "world/Floor_Reference.h"
#include "world/Floor_Reference_Manager.h"
#include "world/ObjectID.h"

namespace violencetest {

using namespace gototest;
using Bone = Bone_Properties::BoneType;
using apartment::Actor;
using worldobjects::U;

class ViolenceTest : public GoToTest {
 protected:
  void SetUp() override {
    GoToTest::SetUp();
    storyPlayer->BuildActorKnowledge(facts);
    engine::GameObject* content = engine::GameObject::Find("ContentManager");
    dialogs = content->AddComponent<Dialog_Manager>();
    hub->dialogManager = dialogs;
    for (Actor* actor : {&player, &wife, &cop}) {
      Body(*actor);
      actor->interactions->manager = hub;
    }
    revolver = Item("Revolver", ObjectID::Revolver);
    revolver->gunVariables.currentBullets = 6;
    revolver->gunVariables.fireTransform = apartment::Node(&revolver->transform(), "Fire", {0, 1, 0});
    knife = Item("Knife", ObjectID::Knife);
    handcuffs = Item("Handcuffs", ObjectID::Handcuffs);
    engine::GameObject* floorsObject = engine::GameObject::Create("FloorReferenceManager");
    {
      engine::LogCapture quiet;  // no spots yet
      floors = floorsObject->AddComponent<Floor_Reference_Manager>();
    }
    layout.apartmentManager->floorReferenceManager = floors;
    hub->allActiveSceneActors = {player.root, wife.root, cop.root};
    // The thoughts and said lines these actions queue, each saying its own name.
    for (ActorLineID id : {ActorLineID::actionCantUseGun, ActorLineID::actionAlreadyHandcuffed,
                           ActorLineID::actionCutHandcuffsFirst, ActorLineID::actionNoNeedForHandcuffs,
                           ActorLineID::copHandcuffActor, ActorLineID::stabWifeUnconscious}) {
      const std::string name(ActorLineIDName(id));
      auto steps = std::make_shared<ScriptStepList>();
      Dialog_Manager::AddStep(steps, name, 0.0f, hub->clonedAllSequencesScriptList);
      Dialog_Manager::AddStep(steps, StepType::TextLine, Manager::Actors::Player, name);
    }
    log.Clear();
  }

  static std::string LineOf(const PlayerAction* action) {
    return action && action->dialogLine ? action->dialogLine->en_US : std::string();
  }

  // Bones named after their part, with a collider and the tag a shot looks for.
  static engine::Transform* MakeBone(const Actor& actor, const std::string& name, Bone type, float height) {
    engine::Transform* bone = apartment::Node(actor.root, actor.root->gameObject().name() + "_" + name,
                                              actor.root->position() + Vector3(0, height, 0), "Bone");
    bone->gameObject().AddComponent<Bone_Properties>()->thisBone.boneType = type;
    bone->gameObject().AddComponent<engine::BoxCollider>();
    return bone;
  }

  void Body(const Actor& actor) {
    Player_Properties& p = *actor.properties;
    p.boneHead = MakeBone(actor, "Head", Bone::Head, 1.7f);
    p.boneSpine = MakeBone(actor, "Spine", Bone::Torso, 1.3f);
    p.bonePelvis = MakeBone(actor, "Pelvis", Bone::Torso, 1.0f);
    legs[&p] = MakeBone(actor, "Leg", Bone::Leg, 0.5f);
    arms[&p] = MakeBone(actor, "Arm", Bone::Arm, 1.2f);
    if (!p.triggerStanding) p.triggerStanding = apartment::Node(actor.root, "Trigger_Standing", actor.root->position());
    p.triggerStanding->SetLocalPosition(Vector3(0, 0, 0.6f));
  }

  Obj_Properties_Class* Item(const std::string& name, ObjectID id) {
    Obj_Properties_Class* object = MakePickUp(name, U::None, id);
    object->transform().SetPosition({0, -5, 0});
    return object;
  }

  // A spot of that kind whose trigger stands at the point facing +z.
  Floor_Reference* Spot(const std::string& name, FloorRefType type, const Vector3& trigger) {
    engine::Transform* root = apartment::Node(nullptr, name, trigger);
    auto* spot = root->gameObject().AddComponent<Floor_Reference>();
    spot->referenceType = type;
    spot->refTrigger = apartment::Node(root, "Trigger", trigger, "Trigger");
    spot->refStanding = apartment::Node(root, "Standing", trigger);
    spot->refPelvis = apartment::Node(root, "Pelvis", trigger + Vector3(0, 0, 1));
    spot->allValidHandcuffedFloorReferencePairs = {spot};
    floors->allAvailableFloorReferences.push_back(spot);
    return spot;
  }

  std::shared_ptr<ActorKnowledge> Fact(const std::shared_ptr<ActorKnowledge>& fact, int total, bool state = false) {
    fact->total = total;
    fact->state = state;
    return fact;
  }

  // The actor spoke the emotion line: its lookup was made (the tests carry no scripts).
  bool Said(ActorLineID line) const {
    return log.Contains(engine::LogLevel::Error,
                        "GetDialogLineFromID(" + std::string(ActorLineIDName(line)) + "): ERROR: Script was not found!");
  }
  bool Bled(const Actor& actor, const char* part, const char* kind) const {
    return log.Contains(engine::LogLevel::Error, std::string("BloodEmitter_") + part + "_" + kind + "_" +
                                                     actor.root->gameObject().name());
  }

  // The base layer's current state stands for that catalogue idle.
  void InFloorIdle(const Actor& actor, int32_t Animation_Manager::*idle) {
    if (actor.interactions->animController->anim->GetCurrentAnimatorStateInfo(0).fullPathHash == 0) Frames(1);
    animationManager->*idle = actor.interactions->animController->anim->GetCurrentAnimatorStateInfo(0).fullPathHash;
  }

  // A seat of that kind with one pivot of that name, the actor sitting on it.
  Obj_Properties_Class* SeatFor(const Actor& actor, Obj_Properties_Class::SitType type, const char* pivotName) {
    Obj_Properties_Class* seat = MakeObject(std::string("Seat_") + pivotName, worldobjects::C::Sit);
    seat->sitProperties.type = type;
    Obj_Properties_Class::sitPivotProperties pivot;
    pivot.objPivot = apartment::Node(&seat->transform(), pivotName, actor.root->position(), "Trigger");
    pivot.currentUser = actor.root;
    seat->sitProperties.sitPivotList.push_back(pivot);
    seat->sitProperties.objAnimator = seat->gameObject().AddComponent<engine::Animator>();
    seat->sitProperties.objAnimator->SetRuntimeAnimatorController(controller);
    actor.interactions->currentSitObject = seat;
    actor.properties->currentPlayerState = PlayerStates::SittingDown;
    return seat;
  }

  // The actor lies on a floor spot of its own where it is (the spot is not offered to others).
  void Lying(const Actor& actor, PlayerStateDetails detail = PlayerStateDetails::OnTheFloorDefault) {
    Player_Properties& p = *actor.properties;
    if (!p.activeActorFloorRef) {
      engine::Transform* root = apartment::Node(nullptr, "LyingSpot_" + actor.root->gameObject().name(),
                                                actor.root->position());
      auto* spot = root->gameObject().AddComponent<Floor_Reference>();
      spot->refPelvis = apartment::Node(root, "Pelvis", actor.root->position());
      p.activeActorFloorRef = spot;
    }
    p.currentPlayerState = PlayerStates::OnTheFloor;
    p.currentPlayerStateDetail = detail;
  }

  // The head of the actor's queue.
  static const PlayerAction* Head(const Actor& actor) {
    const auto& queue = actor.interactions->globalActions;
    return queue.empty() ? nullptr : queue.front().get();
  }

  // A request made the head of the actor's queue, evaluated once by its starter.
  static std::shared_ptr<PlayerAction> Evaluate(const Actor& actor, ActionID kind, Transform* first,
                                                Transform* second = nullptr) {
    auto action = std::make_shared<PlayerAction>(kind, PlayerActionParameter::None, first);
    action->secondaryObject = second;
    actor.interactions->globalActions.insert(actor.interactions->globalActions.begin(), action);
    actor.interactions->EvaluateSelectedAction(action);
    return action;
  }

  ActorKnowledgeList facts;
  Dialog_Manager* dialogs = nullptr;
  Floor_Reference_Manager* floors = nullptr;
  Obj_Properties_Class* revolver = nullptr;
  Obj_Properties_Class* knife = nullptr;
  Obj_Properties_Class* handcuffs = nullptr;
  std::map<const Player_Properties*, Transform*> legs;
  std::map<const Player_Properties*, Transform*> arms;
};

}  // namespace violencetest
