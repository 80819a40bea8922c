/*
 * Compares names that the content uses with the names that exist, and logs what does not resolve.
 * The functions work only on the lists passed in and change none of them. The knowledge and story
 * checks log and count each failing use, while the sequence check gathers the missing names into
 * one message and returns them.
 */
#include "content_import/ContentChecks.h"

#include <algorithm>
#include <unordered_set>

#include "content_import/ToolsImporter.h"
#include "narrative/NarrativeNames.h"

namespace ContentChecks {
namespace {

// An actor value without a name is shown as its number, so the message still identifies it.
std::string ActorName(Manager::Actors actor) {
  const std::string name = ActorsName(actor);
  return name.empty() ? std::to_string(static_cast<int>(actor)) : name;
}

// Lines that need no sequence of their own.
bool IsExempt(std::string_view lineId) {
  return lineId == "None" || lineId == "WifeReact_RelaxedSigh_Set" || lineId == "WifeReact_Laughing_Set";
}

}  // namespace

bool CheckIfSelectedKnowledgeExists(std::string_view knowledgeName, const std::vector<std::string>& knowledge) {
  return std::find(knowledge.begin(), knowledge.end(), knowledgeName) != knowledge.end();
}

int CheckIfReferenceActorKnowledgeExists(const std::vector<std::string>& allKnowledge,
                                         const std::vector<ContentReference>& uses) {
  // The set holds views into allKnowledge rather than copies, so that list must stay unchanged
  // while the set is in use.
  const std::unordered_set<std::string_view> known(allKnowledge.begin(), allKnowledge.end());
  int errors = 0;
  for (const ContentReference& use : uses) {
    if (known.contains(use.name)) continue;
    ToolsImporter::LogError("CheckIfReferenceActorKnowledgeExists() ERROR: " + use.where + ": knowledge \"" +
                            use.name + "\" does not exist");
    // Counts uses, not names: one missing fact named in three places gives three errors.
    ++errors;
  }
  return errors;
}

int CheckIfReferenceStoryNodesExist(const std::vector<StoryTitle>& stories,
                                    const std::vector<StoryReferenceUse>& uses) {
  int errors = 0;
  for (const StoryReferenceUse& use : uses) {
    // The title must match exactly. Unless anyActor is set, the actor must match too, so a story
    // that only Wife has does not satisfy a reference made for Cop.
    const bool found = std::any_of(stories.begin(), stories.end(), [&](const StoryTitle& story) {
      return story.title == use.storyName && (use.anyActor || story.actor == use.actor);
    });
    if (found) continue;
    ToolsImporter::LogError("CheckIfReferenceStoryNodesExist() ERROR: " + use.where + ": story \"" + use.storyName +
                            "\" does not exist" + (use.anyActor ? "" : " for actor " + ActorName(use.actor)));
    ++errors;
  }
  return errors;
}

std::string CheckIfAllActorLineIDsExist(const std::vector<std::string>& lineIdNames,
                                        const std::vector<std::string>& sequenceScriptTitles) {
  const std::unordered_set<std::string_view> titles(sequenceScriptTitles.begin(), sequenceScriptTitles.end());
  std::string missing;
  for (const std::string& lineId : lineIdNames)
    if (!IsExempt(lineId) && !titles.contains(lineId)) missing += lineId + "\n";
  if (!missing.empty())
    ToolsImporter::LogError("CheckIfAllActorLineIDsExist() ERROR: sequence lines without a sequence script:\n" +
                            missing);
  return missing;
}

}  // namespace ContentChecks
