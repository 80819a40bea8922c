#pragma once
// The full state paths the game names in the actors' animator controller:
// the catalogue's lists and named states, the idle each forced return goes to,
// and the state pairs of two-actor animations. The catalogue hashes these, and
// the content generator writes the controller's states from the same tables,
// so a path lives in one place only.
#include <span>
#include <string_view>

#include "actions/PlayerActionAnims.h"

namespace AnimationStatePaths {

// The catalogue's hash lists, in catalogue order.
std::span<const std::string_view> IdleStates();
std::span<const std::string_view> MirroredStates();
std::span<const std::string_view> TalkToIdleStates();
std::span<const std::string_view> WaitStates();
std::span<const std::string_view> TransitionWithObjectToIdleStates();
// The idles in which both feet stay planted (built from named states).
std::span<const std::string_view> WeightedIdleStates();

// A state the catalogue keeps in a field of its own.
struct NamedState {
  std::string_view field;
  std::string_view path;
};
std::span<const NamedState> NamedStates();
// The path of a named state; empty when no state has that field.
std::string_view NamedStatePath(std::string_view field);

// The idle a forced return goes to, by ReturnToIdleStates value (None has no row).
struct ReturnToIdle {
  int value;
  std::string_view member;
  std::string_view field;  // of NamedStates()
};
std::span<const ReturnToIdle> ReturnToIdles();
// The path for a ReturnToIdleStates value; empty for None and unknown values.
std::string_view ReturnToIdlePath(int returnToIdleState);

// Two-actor animations: the leading actor's state and the following actor's.
struct AnimationPair {
  PlayerActionAnims master;
  std::string_view masterState;
  std::string_view slaveState;
};
// By the leading actor's animation.
std::span<const AnimationPair> AnimationPairs();
// The dance, paired by its action state rather than an animation.
AnimationPair DancePair();
// Null when the animation leads no pair.
const AnimationPair* FindAnimationPair(PlayerActionAnims master);

// One state per animation: the give and take states of a dialogue.
struct AnimationState {
  PlayerActionAnims anim;
  std::string_view state;
};
std::span<const AnimationState> GiveGetStates();

}  // namespace AnimationStatePaths
