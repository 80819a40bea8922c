#include "animation/AnimMatchTarget.h"

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/objects/GameObject.h"

void AnimMatchTarget::InitializeAnimMatchTarget() {
  manager = Manager::FindHub();
  animController = gameObject().GetComponent<AnimController>();
  playerProperties = gameObject().GetComponent<Player_Properties>();
  playerInteractions = gameObject().GetComponent<Player_Interactions>();
}
