#pragma once
// What the wife's rules read of the scene in one frame, and the ways they
// write a value. Every actor and object may be missing: what is missing reads
// as off.
#include <algorithm>
#include <memory>

#include "actions/ActionTypes.h"
#include "actions/PlayerActionAnims.h"
#include "actions/PlayerActions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "narrative/ToolsTasks.h"
#include "story/StoryRecordWrites.h"
#include "story/Story_PlayerRuleSupport.h"

class Story_Wife;
class Story_Player;
class Story_Cop;
class Story_World;
class Player_Interactions;
class Apartment_Manager;
class Obj_Properties_Class;
struct ActorConversation;
struct actorDialog;

namespace WifeRules {

using StoryRecords::Assign;
using StoryRecords::Clear;
using StoryRecords::On;
using StoryRecords::Set;
// Through the knowledge service (log, dependent facts, total), once.
void Grant(Manager* hub, const std::shared_ptr<ActorKnowledge>& fact);

using StoryPlayerRules::Is;
using StoryPlayerRules::Started;

struct Scene {
  Story_Wife& wife;
  Manager* hub = nullptr;
  Player_Properties* body = nullptr;
  Player_Interactions* actions = nullptr;
  Story_Player* player = nullptr;
  Player_Properties* playerBody = nullptr;
  Player_Interactions* playerActions = nullptr;
  Story_Cop* cop = nullptr;
  Player_Properties* copBody = nullptr;
  Player_Interactions* copActions = nullptr;
  Story_World* world = nullptr;
  Apartment_Manager* apartment = nullptr;
  std::shared_ptr<Story> story, playerStory, copStory;

  explicit Scene(Story_Wife& script);

  template <class... Stories>
  bool IsAny(const Stories&... s) const {
    return (Is(story, s) || ...);
  }
  template <class... Stories>
  bool CopIsAny(const Stories&... s) const {
    return (Is(copStory, s) || ...);
  }
  // The story is hers now or waits among her interrupted tasks.
  bool InProgress(const std::shared_ptr<Story>& s) const;
  bool CopInProgress(const std::shared_ptr<Story>& s) const;

  PlayerActions State() const;
  PlayerActions PlayerState() const;
  PlayerActionAnims Anim() const;
  PlayerActionAnims PlayerAnim() const;
  bool InDialog() const { return State() == PlayerActions::InDialog; }
  bool Blocked() const;
  bool Stressed() const { return body && On(body->isStressed); }
  Manager::currentLocation Room() const { return StoryPlayerRules::LocationOf(body); }
  Manager::currentLocation PlayerRoom() const { return StoryPlayerRules::LocationOf(playerBody); }
  bool SameRoomAsPlayer() const;
  engine::Transform* PlayerTransform() const;
  engine::Transform* CopTransform() const;
  // Among the actors she sees.
  bool SeesActor(const engine::Transform* actor) const;
  // Her line of sight to the object.
  bool Sees(const Obj_Properties_Class* object) const;
  static bool Carries(const Player_Properties* actor, const Obj_Properties_Class* object);
  bool KnowsPlayerIsHome() const;
  bool HasPlayerInSight() const;
  // Facts of the officer's script.
  bool CopRang() const;
  bool CopEntered() const;
  // The dialogue a conversation plays now.
  static std::shared_ptr<actorDialog> DialogOf(const ActorConversation* conversation);
  static bool InConversationWith(const Player_Interactions* actions, const engine::Transform* actor);
};

// Property rules 1 to 21: her own state, the doors, her waits, the lights,
// the dinner and the welcome.
void HouseRules(Scene& s);
// Property rules 23 to 46: mostly what she sees the player do.
void SightRules(Scene& s);

}  // namespace WifeRules
