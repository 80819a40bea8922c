#pragma once
// The reference checks that end a content build: every knowledge fact, story
// and sequence line the content names must exist. Each unresolved reference
// is an import error naming where it was found.
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"

// A name used by the content and where (file, script or dialogue, node).
struct ContentReference {
  std::string name;
  std::string where;
};

// A story reference: by a script step, of its own actor's stories; by a story
// step, of any actor's.
struct StoryReferenceUse {
  std::string storyName;
  Manager::Actors actor = Manager::Actors::None;
  bool anyActor = false;
  std::string where;
};

struct StoryTitle {
  std::string title;
  Manager::Actors actor = Manager::Actors::None;
};

namespace ContentChecks {

// True when a fact of exactly that name is in the list.
bool CheckIfSelectedKnowledgeExists(std::string_view knowledgeName, const std::vector<std::string>& knowledge);

// Each returns the number of errors it logged.
int CheckIfReferenceActorKnowledgeExists(const std::vector<std::string>& allKnowledge,
                                         const std::vector<ContentReference>& uses);
int CheckIfReferenceStoryNodesExist(const std::vector<StoryTitle>& stories,
                                    const std::vector<StoryReferenceUse>& uses);
// The names of the sequence lines that no sequence script carries, each
// followed by "\n"; logged as one error when not empty.
std::string CheckIfAllActorLineIDsExist(const std::vector<std::string>& lineIdNames,
                                        const std::vector<std::string>& sequenceScriptTitles);

}  // namespace ContentChecks
