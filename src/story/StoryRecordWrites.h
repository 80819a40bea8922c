#pragma once
// How the scripts' rules read and write a fact or property they hold by
// pointer: a missing one reads as off and takes no write.
#include <memory>

#include "core/save/ActorKnowledge.h"
#include "narrative/Knowledge_Interactions.h"

namespace StoryRecords {

template <class Record>
bool On(const std::shared_ptr<Record>& record) {
  return record && record->state;
}
template <class Record>
void Set(const std::shared_ptr<Record>& record) {
  if (record) record->state = true;
}
template <class Record>
void Clear(const std::shared_ptr<Record>& record) {
  if (record) record->state = false;
}
template <class Record>
void Assign(const std::shared_ptr<Record>& record, bool value) {
  if (record) record->state = value;
}

// A fact learned through the knowledge service (its log, dependent facts and
// total), even when already known; without the service it is set and counted.
inline void Learn(Knowledge_Interactions* knowledge, const std::shared_ptr<ActorKnowledge>& fact) {
  if (!fact) return;
  if (knowledge) {
    knowledge->GetKnowledge(fact);
  } else {
    fact->state = true;
    fact->total += 1;
  }
}

}  // namespace StoryRecords
