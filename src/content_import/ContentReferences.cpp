/*
 * Flattens the built records into plain lists of names that exist and names that are used, then
 * hands them to ContentChecks. CheckAll drives the pass: knowledge first, then stories, then
 * sequence lines, adding up the errors. The gathering functions skip null entries and only read
 * the records. Each use carries a text saying where it was found, which ends up in the error
 * message.
 */
#include "content_import/ContentReferences.h"

#include "content_import/GraphImporter.h"

#include "narrative/ActorLineID.h"
#include "narrative/DialogTypes.h"

namespace ContentReferences {
namespace {

// Lets the loops treat a missing list as an empty one. The fallback is static, so the returned
// reference stays valid after the call.
template <class T>
const T& Or(const T* list) {
  static const T empty;
  return list ? *list : empty;
}

std::string FileName(ScriptDialogFile file) { return GraphImporter::FileNameOf(file); }

}  // namespace

// Facts of all actors go into one list without their owner, so a knowledge use is satisfied by any
// actor's fact.
std::vector<std::string> AllKnowledge(const ActorContentList& actors) {
  std::vector<std::string> names;
  for (const auto& actor : actors)
    if (actor)
      for (const auto& fact : actor->actorKnowledgeList)
        if (fact) names.push_back(fact->name);
  return names;
}

std::vector<ContentReference> KnowledgeUses(const ReferenceSources& sources) {
  std::vector<ContentReference> uses;
  for (const auto& dialog : Or(sources.dialogs)) {
    if (!dialog) continue;
    const std::string where = FileName(dialog->parentDialogFile) + ": dialogue \"" + dialog->dialogName + "\"";
    for (const std::string& name : dialog->availableKnowledgeList) uses.push_back({name, where + " (available)"});
    for (const std::string& name : dialog->unavailableKnowledgeList) uses.push_back({name, where + " (unavailable)"});
    for (const auto& group : dialog->actorKnowledgeScriptGroups)
      if (group) uses.push_back({group->parentKnowledge, where + ", group \"" + group->scriptGroupName + "\""});
  }
  for (const auto& script : Or(sources.scripts)) {
    if (!script || !script->scriptStepsList) continue;
    const ScriptStepList& steps = *script->scriptStepsList;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // A null step is read as None and so falls out at the next test, while i still counts it;
      // the reported step number is the position in the list, from 0.
      const StepType type = steps[i] ? steps[i]->stepType : StepType::None;
      if (type != StepType::ActorKnowledgeChange && type != StepType::ActorKnowledgeChangeImmediately &&
          type != StepType::ExecuteScriptActorKnowledge)
        continue;
      // For these three step types textLine holds the name of the fact.
      uses.push_back({steps[i]->textLine, FileName(script->parentDialogFile) + ": script \"" + script->scriptTitle +
                                              "\", step " + std::to_string(i) + " (" +
                                              std::string(StepTypeName(type)) + ")"});
    }
  }
  for (const auto& actor : Or(sources.actors)) {
    if (!actor) continue;
    // A split can also be on a property that is no fact; only those marked isActorKnowledge are
    // checked against the knowledge list.
    for (const auto& step : actor->storyStepList)
      if (step && step->content == StoryStepContent::ActorPropertySplit && step->isActorKnowledge)
        uses.push_back({step->actorPropertyName, actor->filename + ": node " + std::to_string(step->id)});
  }
  return uses;
}

std::vector<StoryTitle> AllStories(const ActorContentList& actors) {
  std::vector<StoryTitle> stories;
  for (const auto& actor : actors)
    if (actor)
      for (const auto& story : actor->storyList)
        if (story) stories.push_back({story->title, actor->actor});
  return stories;
}

std::vector<StoryReferenceUse> StoryUses(const ReferenceSources& sources) {
  std::vector<StoryReferenceUse> uses;
  for (const auto& script : Or(sources.scripts)) {
    if (!script || !script->scriptStepsList) continue;
    const ScriptStepList& steps = *script->scriptStepsList;
    // The story must belong to the step's own actor, hence false for anyActor; here textLine holds
    // the story's title.
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i] && steps[i]->stepType == StepType::ActorStory)
        uses.push_back({steps[i]->textLine, steps[i]->stepActor, false,
                        FileName(script->parentDialogFile) + ": script \"" + script->scriptTitle + "\", step " +
                            std::to_string(i)});
  }
  for (const auto& actor : Or(sources.actors)) {
    if (!actor) continue;
    // With anyActor true the None passed as actor is ignored by the check.
    for (const auto& step : actor->storyStepList)
      if (step && step->content == StoryStepContent::StoryReference)
        uses.push_back({step->contentName, Manager::Actors::None, true,
                        actor->filename + ": node " + std::to_string(step->id)});
  }
  return uses;
}

std::vector<std::string> AllActorLineIDNames() {
  std::vector<std::string> names;
  names.reserve(kActorLineIDCount);
  // The cast needs the ActorLineID values to run from 0 to kActorLineIDCount - 1 without gaps.
  for (int i = 0; i < kActorLineIDCount; ++i) names.emplace_back(ActorLineIDName(static_cast<ActorLineID>(i)));
  return names;
}

std::vector<std::string> ScriptTitles(const ScriptList& scripts) {
  std::vector<std::string> titles;
  for (const auto& script : scripts)
    if (script) titles.push_back(script->scriptTitle);
  return titles;
}

int CheckAll(const ReferenceSources& sources) {
  const ActorContentList& actors = Or(sources.actors);
  std::vector<std::string> knowledge = AllKnowledge(actors);
  // Facts owned by story scripts must join the pool before the check, or each use of them would be
  // reported as missing.
  if (sources.scriptKnowledge)
    knowledge.insert(knowledge.end(), sources.scriptKnowledge->begin(), sources.scriptKnowledge->end());
  int errors = ContentChecks::CheckIfReferenceActorKnowledgeExists(knowledge, KnowledgeUses(sources));
  errors += ContentChecks::CheckIfReferenceStoryNodesExist(AllStories(actors), StoryUses(sources));
  // However many sequence lines are missing, they add one error. Two unknown facts, one unknown
  // story and five missing lines give 4.
  if (sources.sequences &&
      !ContentChecks::CheckIfAllActorLineIDsExist(AllActorLineIDNames(), ScriptTitles(*sources.sequences)).empty())
    ++errors;
  return errors;
}

}  // namespace ContentReferences
