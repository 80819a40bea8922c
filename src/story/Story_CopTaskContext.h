#pragma once
// What one run of an officer task body works with: his step counter, the
// level's actors and rooms, and the small verbs his bodies are written in.
// Each verb queues at the tail of his queue; one whose target the level lacks
// queues nothing and says so, and the body goes on.
#include <memory>
#include <string>

#include "actions/ActionTypes.h"
#include "actions/PlayerActionAnims.h"
#include "core/Manager.h"
#include "core/save/MusicStingEvent.h"

namespace engine {
class Transform;
}
struct ActorContent;
struct ActorKnowledge;
struct ActorProperty;
struct ActorTask;
struct actorDialog;
struct DialogLine;
class Apartment_Manager;
class Dialog_Manager;
class Obj_Properties_Class;
class Player_Properties;
class Story_Cop;
class Story_Player;
class Story_Wife;
enum class ActorLineID : int;

class CopTaskContext {
 public:
  using Transform = engine::Transform;
  using DialogRef = std::shared_ptr<actorDialog>;

  CopTaskContext(Story_Cop& cop, const char* body);

  Story_Cop& cop;
  Manager* hub;
  Player_Properties* me;
  ActorContent* queue;
  Apartment_Manager* rooms;
  const Dialog_Manager* dialogs;
  Story_Player* player;
  Story_Wife* wife;
  Player_Properties* tomasBody;
  Player_Properties* wifeBody;

  // ---- the step counter
  int Step() const;
  ActorTask* Task() const;
  int Runs() const;
  void Next() const;
  void SetStep(int step) const;
  void Complete() const;

  // ---- who and where
  Transform* Tomas() const;
  Transform* Mira() const;
  Transform* Self() const;
  Transform* Of(const Obj_Properties_Class* object) const;
  Obj_Properties_Class* FrontDoor() const;
  // The exit (or entry) trigger of that door.
  Transform* DoorTrigger(const Obj_Properties_Class* door, bool exit = true) const;
  Manager::currentLocation RoomOf(const Player_Properties* body) const;
  bool Handcuffed(const Player_Properties* body) const;
  bool Unconscious(const Player_Properties* body) const;
  bool Standing(const Player_Properties* body) const;
  bool Sees(const Player_Properties* body) const;
  bool Carries(const Transform* holder, const Obj_Properties_Class* object) const;
  // Metres on the ground between the officer and the player.
  float DistanceToTomas() const;
  // The player hides in the closet.
  bool TomasHidden() const;
  // The wife is shut in the bathroom: there, with its door locked.
  bool WifeLockedInBathroom() const;
  // The wife cries in the locked bathroom, there.
  bool WifeCriesInBathroom() const;

  // ---- the verbs
  void Say(Transform* target, ActorLineID line) const;
  void Say(Transform* target, const std::shared_ptr<DialogLine>& line) const;
  void Talk(Transform* actor, const DialogRef& dialog) const;
  void Seq(const DialogRef& dialog, Transform* target) const;
  void GoTo(Transform* waypoint, PlayerActionParameter parameter = PlayerActionParameter::None) const;
  void Wait(float seconds, Transform* look = nullptr) const;
  void React(Transform* target, PlayerActionAnims anim) const;
  // The reaction holding that object.
  void ReactWith(Obj_Properties_Class* object, Transform* target, PlayerActionAnims anim) const;
  void Door(PlayerActionParameter parameter, Obj_Properties_Class* door) const;
  void SwitchOn(Obj_Properties_Class* lightSwitch) const;
  void Cuff(Transform* actor) const;
  void Release(Transform* actor) const;
  void Search(PlayerActionAnims anim) const;
  void Beat(Transform* actor) const;
  void Choke(Transform* actor) const;
  void Sting(MusicStingEvent sting) const;
  void Grant(const std::shared_ptr<ActorKnowledge>& fact) const;
  void Grant(const std::shared_ptr<ActorProperty>& property) const;
  void Act(ActionID id) const;
  void Act(ActionID id, Transform* target) const;
  void Act(ActionID id, Transform* first, Transform* second) const;
  void Act(ActionID id, Transform* target, PlayerActionAnims anim) const;
  // The light switch of the room the actor stands in.
  Obj_Properties_Class* SwitchOf(const Player_Properties* body) const;
  // Logs a target the level lacks; nothing is queued for it.
  void Missing(const std::string& what) const;

 private:
  const char* body_;
};
