#pragma once
// What using a carried object means: alone (the mug is drunk), on a second
// object (the mug on the sink fills), or given to an actor. The rules never
// act themselves: they queue actions for this actor as one group, which
// lands at the head of its queue in the order written. What no rule covers
// falls back to the combination table.
#include <memory>

#include "actions/PlayerActionAnims.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class Manager;
class Obj_Properties_Class;
class PlayerAction;
class Player_Interactions;
class Player_Navigation;
class Player_Properties;
struct ActorContent;
struct DialogLine;
struct actorDialog;

class Use_Interactions : public engine::Component {
 public:
  enum class InteractionTypes { UsePickUpObject = 0, CombineObject = 1 };

  engine::Ref<Manager> manager;
  engine::Ref<Player_Navigation> playerNavigation;
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<Player_Properties> playerProperties;

  void Awake() override;
  // Binds the hub, the player's pointer input and this actor's components.
  void InitializeUseInteractions();

  // The rules for one object (secondaryObject none) or a pair.
  void UsePickUpObject(InteractionTypes selectedAction, engine::Transform* currentObject,
                       engine::Transform* secondaryObject);
  // Giving or showing an object to an actor.
  void CombineObjectWithActor(engine::Transform* selectedObject, engine::Transform* selectedActor);
  // The concrete clip of an animation set for this actor's posture and the
  // second object's place; None (logged) when no clip fits.
  PlayerActionAnims FilterAnimationForGenericAction(const PlayerAction& newAction);

 private:
  ActorContent* Content() const;
  // The table's answer for what no rule covers.
  void UseDefaultLine(InteractionTypes selectedAction, Obj_Properties_Class& first, Obj_Properties_Class* second);
  void UnlockRule(Obj_Properties_Class& grid, engine::Transform* tool);
  void BowlRule(Obj_Properties_Class& bowl);
  void KeyRule(Obj_Properties_Class& keys, Obj_Properties_Class& door);
  // Plays the give dialogue with its answer step spoken as the line, at the object.
  void RunGiveDialog(const std::shared_ptr<actorDialog>& dialog, const std::shared_ptr<DialogLine>& line,
                     engine::Transform* selectedObject, engine::Transform* selectedActor);
  void Thought(int actorLine);
  void ThoughtLine(const std::shared_ptr<DialogLine>& line);
};
