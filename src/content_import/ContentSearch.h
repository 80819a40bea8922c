#pragma once
// Searches over the built content for authors: where a step type, an actor, a
// text or a story property is used. Each returns one line per match, or
// nothing when there is none.
#include <optional>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "narrative/DialogTypes.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace engine {
class GameObject;
}

// One entry of a step-type filter: a search looks only at steps whose type a
// selected entry names.
struct StepTypeFilter {
  bool state = false;
  StepType selectedStep = StepType::None;
};

namespace ToolsImporter {

// The value a search shows and matches: the sound of audio steps, the
// animation of animation steps, else the text line.
std::string GetStepSearchValue(const ScriptStep& step);

std::optional<std::string> FindNodesOfStepType(StepType stepType, engine::GameObject& contentManager);
std::optional<std::string> FindNodesWithActor(Manager::Actors actor, engine::GameObject& contentManager);
std::optional<std::string> FindSelectedStringInStaticData(const std::string& text, engine::GameObject& contentManager,
                                                          const std::vector<StepTypeFilter>& filters, bool exactMatch,
                                                          bool includeDialogs, Manager::Actors actor);
// The two list searches return the empty text when nothing matches.
std::string GetPropertyMatchOnScriptList(const ScriptList& scripts, const std::string& text,
                                         const std::vector<std::string>& stepTypeNames, bool exactMatch,
                                         Manager::Actors actor);
std::string GetPropertyMatchOnDialogList(const actorDialogList& dialogs, const std::string& text, bool exactMatch);
std::optional<std::string> FindSelectedPropertyVariableInStaticData(const std::string& propertyName,
                                                                    engine::GameObject& contentManager,
                                                                    const std::vector<StepTypeFilter>& filters,
                                                                    bool includeDialogs, bool includeStory);

}  // namespace ToolsImporter
