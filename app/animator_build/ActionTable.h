#pragma once
// The actor controller's action states, one row each: how the executor's
// "PlayerAction" / "PlayerActionAnim" (and for a few families further
// parameters) select it, where it starts and ends, its placeholder clip and the
// animation events the action effects key on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ControllerModel.h"
#include "actions/PlayerActionAnims.h"
#include "actions/PlayerActions.h"

namespace AnimatorBuild {

// One way into a row: the trigger with these parameter values.
struct RowEntry {
  std::optional<PlayerActions> action;  // "PlayerAction"; none: any
  std::optional<int> anim;              // "PlayerActionAnim"; none: any
};

struct ActionRow {
  std::string path;  // full path of the state
  std::vector<RowEntry> entries;
  // Further conditions every entry adds ("containerID", directions, "targetID", ...).
  std::vector<Condition> conditions;
  std::string startIdle;  // full path: where the action is started from
  std::string endState;   // full path: where it settles
  float length = 2.f;     // clip seconds
  float exitTime = 0.7f;
  // Loops until something else is triggered (waits, the walk); endState is itself.
  bool holds = false;
  bool holdsStill = false;  // held on its last pose rather than looping (the torso intros)
  std::vector<int> animEvents;          // "AnimEvent" indices, in clip order
  std::vector<ClipEvent> otherEvents;   // relay events; time as a part of the clip
  bool handReach = false;               // "IK_RightHand" curve
  bool reversible = false;              // played back to its start: back to startIdle
  std::string introPath;                // a lead-in state entered first, leaving into path
  float introLength = 0.f;
  // Root motion and feet (locomotion rows).
  float displacement[3] = {0.f, 0.f, 0.f};
  float turn = 0.f;
  bool mirrored = false;        // plays the clip of clipName mirrored
  std::string clipName;         // own clip (locomotion); empty: a shared placeholder clip
  std::string feet;             // foot pattern of the own clip: "walk", "stop", "turn", "step"
  bool stopping = false;        // StoppingStateBehaviour
  bool getUpStages = false;     // "motionState" curve 1 .. 3 over the clip
  int layer = 0;                // 0 base, 1 torso
  std::string triggerName = "doAction";
  // The actor plays it against another actor's clip of one length.
  std::string pairedWith;
};

// Every action row of the base and torso layers, in transition order.
const std::vector<ActionRow>& ActionRows();
// The talk variants and listening states, by talk animation, mood and "targetID".
const std::vector<ActionRow>& TalkRows();
// The torso intro states of the upper torso layer, by "PlayerIntroActionAnims".
const std::vector<ActionRow>& IntroRows();

// The name of the other side: "Left45" <-> "Right45" (a mirrored state plays
// the other side's clip).
std::string OtherSide(std::string_view name);

// "AnimEvent" indices the action effects key on for this state and animation.
std::vector<int> AnimEventIndices(PlayerActions action, int anim);

}  // namespace AnimatorBuild
