#pragma once
// Gathers what the built records name, for the reference checks: the
// knowledge facts, stories and sequence scripts that dialogues, scripts and
// story steps refer to, each with where it was found.
#include <string>
#include <vector>

#include "content_import/ContentChecks.h"
#include "narrative/ActorContent.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

// The records the checks read; a missing list reads as empty, except that
// without a sequence list (no dialogue registry built) the sequence lines
// are not checked.
struct ReferenceSources {
  const ActorContentList* actors = nullptr;
  // The facts the story scripts own, beside those of the actors' records.
  const std::vector<std::string>* scriptKnowledge = nullptr;
  const actorDialogList* dialogs = nullptr;
  const ScriptList* scripts = nullptr;
  const ScriptList* sequences = nullptr;
};

namespace ContentReferences {

// Every fact of every actor.
std::vector<std::string> AllKnowledge(const ActorContentList& actors);
// Knowledge named by dialogues (available, unavailable, group parents), by
// the knowledge steps of scripts, and by story splits on a fact.
std::vector<ContentReference> KnowledgeUses(const ReferenceSources& sources);
std::vector<StoryTitle> AllStories(const ActorContentList& actors);
// Stories named by the story steps of scripts (of their own actor) and by
// story reference steps (of any actor).
std::vector<StoryReferenceUse> StoryUses(const ReferenceSources& sources);
std::vector<std::string> AllActorLineIDNames();
std::vector<std::string> ScriptTitles(const ScriptList& scripts);

// The three checks over the sources, in order; the number of checks or
// references that failed.
int CheckAll(const ReferenceSources& sources);

}  // namespace ContentReferences
