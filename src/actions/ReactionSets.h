#pragma once
// The player's refusal gestures: five sets, each drawn without repeats until
// every member was used once.
#include <vector>

#include "actions/PlayerActionAnims.h"

struct ReactionSets {
  std::vector<PlayerActionAnims> reaction_ThatMakesNoSenseList;
  std::vector<PlayerActionAnims> reaction_WhyWouldIDoThatList;
  std::vector<PlayerActionAnims> reaction_NotDoingThatList;
  std::vector<PlayerActionAnims> reaction_ThatWontWorkList;
  std::vector<PlayerActionAnims> reaction_CantDoItRightNowList;

  ReactionSets() { ResetAllReactionSets(); }

  void Reset() { ResetAllReactionSets(); }
  void ResetAllReactionSets();
  // Refills one set: cleared, then its members in ascending order.
  void ResetSelectedReactionSet(PlayerActionAnims parentSet);
  // True for the five set ids.
  static bool CheckIfPlayerRandomReactionSet(PlayerActionAnims anim);
  // One unused member, drawn uniformly; the last one refills the set. None
  // for an id that is no set.
  PlayerActionAnims SelectRandomPlayerReactionFromSet(PlayerActionAnims parentSet);

 private:
  std::vector<PlayerActionAnims>* ListOf(PlayerActionAnims parentSet);
};
