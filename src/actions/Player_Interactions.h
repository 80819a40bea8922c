#pragma once
// The per-actor action executor. For now the parts the hub and the world
// controller use: the active action state and pausing.
#include <memory>
#include <string>

#include "actions/PlayerAction.h"
#include "actions/PlayerActionAnims.h"
#include "core/PauseType.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

struct ActorConversation;
class AnimController;
class Obj_Properties_Class;

// The action states the game code names so far.
enum class PlayerActions { Idle = 0, InDialog = 8, Paused = 29, SayingLine = 30, SpeedingUpTime = 42 };

class Player_Interactions : public engine::Component {
 public:
  struct ActiveActionInteraction {
    PlayerActions activePlayerAction = PlayerActions::Idle;
  };

  ActiveActionInteraction activeActionInteraction;
  // The state the actor had when the world paused.
  PlayerActions currentPlayerActionAtPausedState = PlayerActions::Idle;

  // Unless the actor is in a dialogue: remembers its state, switches to
  // Paused, stops its agent and halts its animator.
  void PauseActor(PauseType type);
  // The agent and animator go on; outside a dialogue the remembered state
  // comes back. The remembered state is then Idle.
  void UnPauseActor();

  // ---- conversations
  enum class ActionAnimState { None = 0, Playing = 1, Interrupted = 2 };

  // The action being carried out; never null.
  std::shared_ptr<PlayerAction> activeAction = std::make_shared<PlayerAction>();
  PlayerActionAnims activeActionAnim = PlayerActionAnims::None;
  ActionAnimState actionAnimState = ActionAnimState::None;
  std::shared_ptr<ActorConversation> currentConversation;
  engine::Ref<engine::Transform> currentDialogPartner;
  // The phone of a call in progress.
  engine::Ref<Obj_Properties_Class> activePhonecallPhone;
  engine::Ref<engine::Transform> selectedDropSlot;
  engine::Ref<Obj_Properties_Class> currentSitObject;
  bool activeSitDownCouchStressed = false;
  engine::Ref<AnimController> animController;

  // The actor's part in a conversation ends: back to no action.
  void EndDialog(bool dialogWasinterrupted);
  void EndAnimationConversation(const std::string& dialogName);
  void EndDescribePickUpObjectAction();
  // How the last conversation part ended (false while none has).
  bool lastDialogWasInterrupted = false;
};
