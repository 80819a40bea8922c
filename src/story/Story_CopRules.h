#pragma once
// The four ways the officer's rules write a value, and what they read of him.
#include <memory>

#include "actions/PlayerActions.h"
#include "core/save/ActorKnowledge.h"
#include "narrative/ActorProperty.h"
#include "story/StoryRecordWrites.h"

class Story_Cop;
class Player_Interactions;
struct Story;

namespace CopRules {

// Through the knowledge service (log, dependent facts, total), only while not known.
void Grant(Story_Cop& cop, const std::shared_ptr<ActorKnowledge>& fact);
// Through the knowledge service even when known: its total rises again.
void GrantAgain(Story_Cop& cop, const std::shared_ptr<ActorKnowledge>& fact);

using StoryRecords::Assign;
using StoryRecords::Clear;
using StoryRecords::Set;
template <class Record>
bool Known(const std::shared_ptr<Record>& record) {
  return record && record->state;
}

// The actor's running action kind; Idle without an executor.
PlayerActions ActiveState(const Player_Interactions* actions);
std::shared_ptr<Story> CurrentStory(const Story_Cop& cop);

}  // namespace CopRules
