#pragma once
// Beside or below an object, on its animator: receives the events its clips
// fire at keyed moments.
#include <string_view>

#include "engine/animation/AnimationEvent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;
class Obj_Properties_Class;

class Obj_Anim_Interactions : public engine::Component, public engine::AnimationEventReceiver {
 public:
  engine::Ref<Obj_Properties_Class> parentObjProperties;
  engine::Ref<Manager> manager;

  Obj_Anim_Interactions();
  void Awake() override;
  // The one-shot sound of that name, on the object; an unknown name plays nothing.
  void PlaySfx(std::string_view oneShotEventName);
  // The contents of a container that hides them are hidden, unless its user is
  // still opening it.
  void ContainerClosed();
  // The toilet's flush: its first object plays its flushed sound and leaves play.
  void RemoveFromWorld();
  // A door being forced: the controller shakes and the door's bolt lock breaks.
  void BreakLock();
};
