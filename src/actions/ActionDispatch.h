#pragma once
// The rows of the executor: the starter of each action kind, the per-frame
// update, the undo and the clip events' effects of each active state. A kind without a starter is not
// mapped (it stays at the head, logged each frame); a state without an update
// or undo does nothing. A new kind or state adds its row to the list of its
// file; a test may change a row and must put it back.
#include <array>
#include <memory>

#include "actions/ActionTypes.h"
#include "actions/PlayerActions.h"

class Player_Interactions;
class PlayerAction;

namespace ActionDispatch {

using Starter = void (*)(Player_Interactions& executor, const std::shared_ptr<PlayerAction>& action);
// The row of a kind whose starter is the executor's own member of that name.
template <void (Player_Interactions::*Member)(const std::shared_ptr<PlayerAction>&)>
void MemberStarter(Player_Interactions& executor, const std::shared_ptr<PlayerAction>& action) {
  (executor.*Member)(action);
}
using StateStep = void (*)(Player_Interactions& executor);
// False when the state cannot be undone: the action then runs on.
using StateUndo = bool (*)(Player_Interactions& executor);
// The effect of an event of the state's clip, by the event's index.
using AnimEvent = void (*)(Player_Interactions& executor, int index);

// PlayerActions values run from 0 to 77.
inline constexpr int kStateSlots = 78;

struct Tables {
  std::array<Starter, kActionIDCount> starters{};
  std::array<StateStep, kStateSlots> updates{};
  std::array<StateUndo, kStateSlots> undos{};
  std::array<AnimEvent, kStateSlots> animEvents{};

  Starter& StarterOf(ActionID kind) { return starters[static_cast<std::size_t>(kind)]; }
  StateStep& UpdateOf(PlayerActions state) { return updates[static_cast<std::size_t>(state)]; }
  StateUndo& UndoOf(PlayerActions state) { return undos[static_cast<std::size_t>(state)]; }
  AnimEvent& AnimEventOf(PlayerActions state) { return animEvents[static_cast<std::size_t>(state)]; }
};

// The game's rows, built once.
Tables& Rows();

// Each file of rows fills its part.
void AddStarterRows(Tables& tables);
// Going to a place, posture, facing: their starters and states.
void AddGoToRows(Tables& tables);
void AddPostureRows(Tables& tables);
void AddFacingRows(Tables& tables);
// Talks, lines and thoughts.
void AddTalkRows(Tables& tables);
void AddDanceRows(Tables& tables);
// Stepping aside.
void AddDodgeRows(Tables& tables);
// Doors and locks: their starters, waits and clip events.
void AddDoorRows(Tables& tables);
// Containers: unlocking, opening and their clip events.
void AddContainerRows(Tables& tables);
// Picking up, dropping, observing, describing and using a carried object.
void AddPickUpRows(Tables& tables);
// Using a carried object alone, on another or on an actor.
void AddUseRows(Tables& tables);
// The clip events' effects of the states not owned by one of the files above.
void AddClipEffectRows(Tables& tables);
void AddGenericEffectRows(Tables& tables);
// Switches, sounds, the radio, static objects, reading and eating.
void AddSwitchRows(Tables& tables);
// Waits; reactions, the officer's search and story updates; the speed-up.
void AddWaitRows(Tables& tables);
void AddReactionRows(Tables& tables);
void AddSpeedUpRows(Tables& tables);
// The revolver; holding, handcuffing and the like; beating, the knife and the rest.
void AddGunRows(Tables& tables);
void AddRestraintRows(Tables& tables);
void AddAssaultRows(Tables& tables);
void AddUpdateRows(Tables& tables);
void AddUndoRows(Tables& tables);

}  // namespace ActionDispatch
