// Events of the actor's clips that reach the executor by name rather than by
// index: the upper-body intro's hand and an object set down where the actor
// stands (the gun's fire is with the gun actions).
#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/AnimControllerTypes.h"
#include "core/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace {

Obj_Properties_Class* ObjectOf(engine::Transform* t) {
  return t ? t->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
}

}  // namespace

void Player_Interactions::TriggerIntroAnimEvent(int /*state*/) {
  const engine::Animator* animator = animController ? animController->anim.get() : nullptr;
  if (!animator) return;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  Obj_Properties_Class* item = nullptr;
  switch (static_cast<PlayerTorsoIntroActionAnims>(animator->GetInteger("PlayerIntroActionAnims"))) {
    case PlayerTorsoIntroActionAnims::Intro_KnifeAttack_Player:
      if (activeAction->goToParentAction) item = ObjectOf(activeAction->goToParentAction->selectedObject.get());
      break;
    case PlayerTorsoIntroActionAnims::Intro_KnifeAttackWife_Player:
      if (apartment) item = apartment->objKnife.get();
      break;
    case PlayerTorsoIntroActionAnims::Intro_SuicideNervous:
      if (apartment) item = apartment->objRevolver.get();
      break;
    default: return;
  }
  if (item) ToolsActors::SnapItemToHand(item, &transform());
}

void Player_Interactions::SnapSelectedObjectToActorRoot(engine::Transform* selectedObject) {
  Obj_Properties_Class* object = ObjectOf(selectedObject);
  engine::Transform* marker = goToMarker ? goToMarker->goToTransform.get() : nullptr;
  if (!object || !marker) return;
  // The object keeps its pose relative to the actor; the marker stays where
  // the actor stood once it walks on.
  selectedObject->SetParent(&transform(), false);
  marker->SetPositionAndRotation(transform().position(), transform().rotation());
  selectedObject->SetParent(marker, true);
  object->UpdatePickUpParent(marker);
}
