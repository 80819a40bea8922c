#pragma once
// The animation events of an actor's model, relayed to the actor: the action
// clips' indexed events reach the executor, the feet's states and sounds the
// body, and the motion step the actor's animation control.
#include <string>

#include "engine/animation/AnimationEvent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class AnimController;
class Player_Properties;

class Anim_Interactions : public engine::Component, public engine::AnimationEventReceiver {
 public:
  Anim_Interactions();
  // The actor's executor takes the event of that index.
  void AnimEvent(int index);
  // An event of an upper-body intro clip, for the executor.
  void AnimEventIntro(int index);
  // The fire event: the executor fires the active action's gun at its aim.
  void FireGun();
  // The active action's object is set down where the actor stands.
  void SnapToActorRoot();
  // The clip sets the feet's pose on the actor and on the actor it holds locked.
  void FootCombination(int feetState);
  // The clip raises one boolean of the actor's animator.
  void TriggerAnimParameter(const std::string& parameterName);
  // The body falls as a ragdoll.
  void TriggerRagdoll();
  // A one-shot sound of the clip at the actor; none while the clip plays
  // backwards, and in the apartment the front door's buzzer and knock stay
  // silent while that door is not closed (the knock still shakes the pad).
  void PlaySfx(const std::string& eventName);
  // The sound track of the door the actor uses; a break sounds at the player,
  // who, in the kitchen, sees the officer break in and says so.
  void PlayDoorSfx(int track);
  // A step of the left (0, 2) or right (1, 3) foot; 2 and 3 slide.
  void FootstepAudio(int footstep);
  // The clip's emotion sound, an "Emotion_" key; silent while the actor's
  // voiced intro line runs and while the officer passes out.
  void PlayActorEmotion(const std::string& key);
  // A pick-up's clip: the object reaches the right hand, then the inventory.
  void SnapToHand();
  void PlaceInInventory();
  // A drop's clip: the carried object lands.
  void DropObject();
  void OnAnimatorMove() override;

 private:
  Player_Properties* Body();
  engine::Ref<AnimController> animController_;
};
