/*
 * Deals out refusal gestures from five shuffled sets, so that a gesture does not come back until
 * its set has run out. A draw finds the set's list through ListOf, removes a random member and
 * refills the list when the last one goes. The lists are the only state kept; kSets tells how many
 * members a refill puts back.
 */
#include "actions/ReactionSets.h"

#include "engine/core/Random.h"

namespace {

// Members take the ids directly after the set's own: a count of 4 means set + 1 to set + 4.
// Renumbering the enum breaks this.
struct SetRange {
  PlayerActionAnims set;
  int count;
};
constexpr SetRange kSets[] = {{PlayerActionAnims::Reaction_ThatMakesNoSenseSet, 6},
                              {PlayerActionAnims::Reaction_WhyWouldIDoThatSet, 4},
                              {PlayerActionAnims::Reaction_NotDoingThatSet, 4},
                              {PlayerActionAnims::Reaction_ThatWontWorkSet, 6},
                              {PlayerActionAnims::Reaction_CantDoItRightNowSet, 6}};

}  // namespace

// A set needs a case here and a row in kSets; with the row alone, its draws return None.
std::vector<PlayerActionAnims>* ReactionSets::ListOf(PlayerActionAnims parentSet) {
  switch (parentSet) {
    case PlayerActionAnims::Reaction_ThatMakesNoSenseSet: return &reaction_ThatMakesNoSenseList;
    case PlayerActionAnims::Reaction_WhyWouldIDoThatSet: return &reaction_WhyWouldIDoThatList;
    case PlayerActionAnims::Reaction_NotDoingThatSet: return &reaction_NotDoingThatList;
    case PlayerActionAnims::Reaction_ThatWontWorkSet: return &reaction_ThatWontWorkList;
    case PlayerActionAnims::Reaction_CantDoItRightNowSet: return &reaction_CantDoItRightNowList;
    default: return nullptr;
  }
}

void ReactionSets::ResetAllReactionSets() {
  for (const SetRange& range : kSets) ResetSelectedReactionSet(range.set);
}

void ReactionSets::ResetSelectedReactionSet(PlayerActionAnims parentSet) {
  std::vector<PlayerActionAnims>* list = ListOf(parentSet);
  if (!list) return;
  list->clear();
  for (const SetRange& range : kSets)
    if (range.set == parentSet)
      for (int i = 1; i <= range.count; ++i)
        list->push_back(static_cast<PlayerActionAnims>(static_cast<int>(parentSet) + i));
}

bool ReactionSets::CheckIfPlayerRandomReactionSet(PlayerActionAnims anim) {
  for (const SetRange& range : kSets)
    if (range.set == anim) return true;
  return false;
}

PlayerActionAnims ReactionSets::SelectRandomPlayerReactionFromSet(PlayerActionAnims parentSet) {
  std::vector<PlayerActionAnims>* list = ListOf(parentSet);
  if (!list) return PlayerActionAnims::None;
  if (list->empty()) ResetSelectedReactionSet(parentSet);
  const int index = engine::Random::Range(0, static_cast<int>(list->size()));
  // Copied before the list changes, because both branches below invalidate the element.
  const PlayerActionAnims member = (*list)[static_cast<std::size_t>(index)];
  // Refilling at once means the next draw can repeat this member.
  if (list->size() == 1)
    ResetSelectedReactionSet(parentSet);
  else
    list->erase(list->begin() + index);
  return member;
}
