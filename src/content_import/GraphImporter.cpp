/*
 * Reads the dialogue graph files language by language and turns their nodes and edges into
 * dialogues and scripts. For each file the nodes are sorted into one list per kind, then the edges
 * by the kind they lead to, and only then are script chains and dialogues built by walking those
 * lists. English results land in the Dialog_Manager, while other languages yield script sets that
 * are handed to TranslationMerge at the end. Names of English nodes are collected along the way
 * for the validation that follows the build. A bad step is logged and left out, and the import
 * goes on.
 */
#include "content_import/GraphImporter.h"

#include <algorithm>
#include <filesystem>

#include "audio/ToolsAudio.h"
#include "content_import/Content_Manager.h"
#include "content_import/DialogStepNames.h"
#include "content_import/DialogueValidation.h"
#include "content_import/ToolsImporter.h"
#include "content_import/TranslationMerge.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/StringCompare.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "narrative/Dialog_Manager.h"

namespace {

constexpr AvailableLanguagesAbbreviation kEnglish = AvailableLanguagesAbbreviation::en_US;

struct FileKind {
  const char* fileName;
  ScriptDialogFile kind;
};

// Searched in both directions, by DefineCurrentParentFile and FileNameOf, so names and kinds must
// each stay unique. Names are compared exactly, including case.
constexpr FileKind kDialogFiles[] = {
    {"Dialog_Cop.graphml", ScriptDialogFile::DialogCop},
    {"Dialog_Cop_Sequences.graphml", ScriptDialogFile::DialogCopSequences},
    {"Dialog_Father.graphml", ScriptDialogFile::DialogFather},
    {"Dialog_Father_Sequences.graphml", ScriptDialogFile::DialogFatherSequences},
    {"Dialog_PhoneCalls.graphml", ScriptDialogFile::DialogPhoneCalls},
    {"Dialog_Player.graphml", ScriptDialogFile::DialogPlayer},
    {"Dialog_Player_Cop.graphml", ScriptDialogFile::DialogPlayerCop},
    {"Dialog_Player_Sequences.graphml", ScriptDialogFile::DialogPlayerSequences},
    {"Dialog_Player_Wife.graphml", ScriptDialogFile::DialogPlayerWife},
    {"Dialog_Wife.graphml", ScriptDialogFile::DialogWife},
    {"Dialog_Wife_Sequences.graphml", ScriptDialogFile::DialogWifeSequences},
};

std::string LanguageFolder(AvailableLanguagesAbbreviation code) {
  return "Localization/" + std::string(AvailableLanguagesAbbreviationName(code)) + "/";
}

// A graph id is one character followed by a decimal number.
bool IsGraphId(const OptView& id) {
  // The first character may be anything: "n12" passes, while "n" and a nested id such as "n1::n2"
  // do not.
  if (!id || id->size() < 2) return false;
  return std::all_of(id->begin() + 1, id->end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string NodeWhere(const GraphImporter::MasterGraphNodeDataHolder& holder, const graphNodeData& node) {
  return holder.fileName + ": node " + std::to_string(node.id) + " (\"" + node.nodeText + "\")";
}

// Only logs; the caller still has to leave its case without calling AddStep.
void StepError(const GraphImporter::MasterGraphNodeDataHolder& holder, const graphNodeData& node,
               const std::string& why) {
  ToolsImporter::LogError("BuildScriptStep() ERROR: " + NodeWhere(holder, node) + ": " +
                          std::string(StepTypeName(node.stepType)) + " " + why + "; the step is not built");
}

// Cuts at every CR and every LF, each one separator, empty pieces kept.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The rest after the last separator is added even when empty, so the result has at least one
  // piece and its front can be read unchecked.
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

bool GraphImporter::ImportAllDialogFromGraphML(bool buildAllLanguages) {
  dialogManager = gameObject().GetComponent<Dialog_Manager>();
  contentManager = gameObject().GetComponent<Content_Manager>();
  // Leaves before anything is cleared or read; BuildAllDialogueData uses the pointer without a
  // check of its own.
  if (!dialogManager) {
    ToolsImporter::LogError("ImportAllDialogFromGraphML() ERROR: no Dialog_Manager on the object '" +
                            gameObject().name() + "'; no dialogue was built");
    return false;
  }
  BuildAllDialogueData(buildAllLanguages);
  // Must follow the build, which fills both name lists. The result can be dropped because each
  // finding is already in the import error log.
  DialogueValidation::CheckDialogueContent(*dialogManager, duplicateDialogNames, duplicateScriptTitleNames);
  // The names were read for this import only; the next one reads them again.
  duplicateDialogNames.clear();
  duplicateScriptTitleNames.clear();
  // A null entry sorts as an empty name. The view points into the dialogue itself, which stays in
  // place while the sort moves only the shared pointers.
  auto byName = [](const std::shared_ptr<actorDialog>& dialog) -> std::string_view {
    return dialog ? std::string_view(dialog->dialogName) : std::string_view();
  };
  // Only the dialogue lists are sorted here; BuildLanguageSpecificData has already sorted the
  // script lists before storing them.
  engine::StringCompare::StableSortByName(dialogManager->presetAllDialogList, byName);
  engine::StringCompare::StableSortByName(dialogManager->presetAllSequencesList, byName);
  return ToolsImporter::EndOfGraphImport("Import Actor DIALOG: No errors found!");
}

void GraphImporter::BuildAllDialogueData(bool buildAllLanguages) {
  engine::Debug::Log("BuildAllDialogueData(START)");
  std::vector<ScriptSet> sets;
  // English dialogues are appended straight to these lists, so without the clearing a second
  // import would hold each of them twice.
  dialogManager->presetAllDialogList.clear();
  dialogManager->presetAllSequencesList.clear();
  dialogManager->presetAllScriptsList.clear();
  dialogManager->presetAllSequencesScriptList.clear();
  untranslatedFiles_.clear();
  std::string withoutFolder;
  for (int i = 0; i < kAvailableLanguageCount; ++i) {
    // Relies on the abbreviation values running from 0 to kAvailableLanguageCount - 1 without
    // gaps.
    const auto code = static_cast<AvailableLanguagesAbbreviation>(i);
    if (code != kEnglish && !buildAllLanguages) continue;
    // A language nobody has translated yet is one finding, not one per script.
    if (code != kEnglish && !std::filesystem::is_directory(Content_Manager::flowchartsFolderPath + LanguageFolder(code))) {
      withoutFolder += (withoutFolder.empty() ? "" : ", ") + std::string(AvailableLanguagesAbbreviationName(code));
      continue;
    }
    // A skipped language adds no set, so a position in sets is not a language number; the set's
    // own language field tells which one it is.
    BuildLanguageSpecificData(code, sets);
    engine::Debug::Log("FinishedBuidingLanguage: " + std::string(AvailableLanguagesAbbreviationName(code)));
  }
  // Missing translations are warnings in the engine log and do not enter the import error log,
  // unlike faults within a graph.
  if (!withoutFolder.empty())
    engine::Debug::LogWarning("BuildAllDialogueData(): no translation folder for " + withoutFolder +
                              "; those languages show the English text");
  if (!untranslatedFiles_.empty()) {
    std::string files;
    for (const TranslationMerge::UntranslatedFile& missing : untranslatedFiles_)
      files += (files.empty() ? "" : ", ") + std::string(AvailableLanguagesAbbreviationName(
                                                 static_cast<AvailableLanguagesAbbreviation>(missing.language))) +
               "/" + FileNameOf(missing.file);
    engine::Debug::LogWarning("BuildAllDialogueData(): no translation of " + files +
                              "; their scripts show the English text");
  }
  // Runs after the loop because it needs all sets as well as the manager's English lists, and
  // English need not be the first language visited.
  if (buildAllLanguages)
    TranslationMerge::MergeAllLanguages(dialogManager->presetAllScriptsList,
                                        dialogManager->presetAllSequencesScriptList, sets, untranslatedFiles_);
  engine::Debug::Log("BuildAllDialogueData(END)");
}

void GraphImporter::BuildLanguageSpecificData(AvailableLanguagesAbbreviation code, std::vector<ScriptSet>& sets) {
  actorDialogList freshDialogs;
  actorDialogList freshSequences;
  const bool english = code == kEnglish;
  // English dialogues go into the manager's lists. Those of other languages go into the two local
  // lists and are dropped on return, so a translation contributes nothing but its scripts.
  actorDialogList& dialogs = english && dialogManager ? dialogManager->presetAllDialogList : freshDialogs;
  actorDialogList& sequences = english && dialogManager ? dialogManager->presetAllSequencesList : freshSequences;

  ScriptSet set;
  set.scriptSetTitle = "ScriptSet_" + std::string(AvailableLanguagesAbbreviationName(code));
  // The cast by number requires both language enums to list the languages in the same order.
  set.language = static_cast<AvailableLanguages>(static_cast<int>(code));

  auto byTitle = [](const std::shared_ptr<Script>& script) -> std::string_view {
    return script ? std::string_view(script->scriptTitle) : std::string_view();
  };
  for (const std::string& file : ToolsImporter::GenerateDialogFileNameList()) {
    const bool sequenceFile = file.ends_with("_Sequences.graphml");
    const ScriptDialogFile kind = DefineCurrentParentFile(file);
    const std::string path = english ? file : LanguageFolder(code) + file;
    // A file counts as untranslated only when its English counterpart exists; one absent on both
    // sides is not recorded.
    if (!english && !std::filesystem::exists(Content_Manager::flowchartsFolderPath + path) &&
        std::filesystem::exists(Content_Manager::flowchartsFolderPath + file))
      untranslatedFiles_.push_back({static_cast<AvailableLanguages>(static_cast<int>(code)), kind});
    // The same two script lists are passed for file after file, so a title taken in one file is
    // refused in a later one of the same group.
    CreateAllDialogueFromGraphMLFile(kind, code, path, sequenceFile ? sequences : dialogs,
                                     sequenceFile ? set.presetAllSequencesScriptList : set.presetAllScriptsList);
  }
  // Once at the end: titles are unique within a list, and nothing in the
  // reading depends on the lists' order.
  engine::StringCompare::StableSortByName(set.presetAllScriptsList, byTitle);
  engine::StringCompare::StableSortByName(set.presetAllSequencesScriptList, byTitle);
  // This copies the lists but not the scripts: the manager and the English set share the same
  // Script objects. It has to happen before the set is moved away below.
  if (english && dialogManager) {
    dialogManager->presetAllScriptsList = set.presetAllScriptsList;
    dialogManager->presetAllSequencesScriptList = set.presetAllSequencesScriptList;
  }
  sets.push_back(std::move(set));
}

ScriptDialogFile GraphImporter::DefineCurrentParentFile(const std::string& fileName) {
  for (const FileKind& entry : kDialogFiles)
    if (fileName == entry.fileName) return entry.kind;
  // An unknown name does not stop the import; the caller goes on and its scripts carry the kind
  // None.
  engine::Debug::LogError("ERROR: DefineCurrentParentFile for " + fileName + " does NOT exist!");
  return ScriptDialogFile::None;
}

std::string GraphImporter::FileNameOf(ScriptDialogFile kind) {
  for (const FileKind& entry : kDialogFiles)
    if (entry.kind == kind) return entry.fileName;
  // Reached for None and for a kind without a table entry; the enum name then stands in for the
  // file name in messages.
  return std::string(ScriptDialogFileName(kind));
}

void GraphImporter::CreateAllDialogueFromGraphMLFile(ScriptDialogFile kind, AvailableLanguagesAbbreviation code,
                                                     const std::string& path, actorDialogList& dialogs,
                                                     ScriptList& scripts) {
  std::optional<ImportedGraph> document = ImportedGraph::Load(path);
  // Without a document both lists stay as they are, and the caller continues with its next file.
  if (!document) return;
  CreateAllDialogueFromGraphDocument(*document, kind, code, path, dialogs, scripts);
}

void GraphImporter::CreateAllDialogueFromGraphDocument(const Graphml& document, ScriptDialogFile kind,
                                                       AvailableLanguagesAbbreviation code, const std::string& path,
                                                       actorDialogList& dialogs, ScriptList& scripts) {
  CreateAllDialogueFromGraphDocument(ImportedGraph::Of(document), kind, code, path, dialogs, scripts);
}

void GraphImporter::CreateAllDialogueFromGraphDocument(const ImportedGraph& document, ScriptDialogFile kind,
                                                       AvailableLanguagesAbbreviation code, const std::string& path,
                                                       actorDialogList& dialogs, ScriptList& scripts) {
  MasterGraphNodeDataHolder holder;
  holder.fileName = path;
  ToolsImporter::currentGraphFile = path;
  const GraphKeyTable keys = ToolsImporter::DefineGraphKeys(document.keys);
  if (!document.hasGraph) return;
  // Each record is moved into the one list of its kind; the index over all of
  // them (nodes of no kind too, so that an edge to one reads its type) keeps
  // the document's order, and is built once the lists no longer grow.
  std::vector<graphNodeData> otherNodes;
  // Holds list and position instead of a pointer, because a growing vector moves its records and
  // would leave earlier pointers dangling.
  std::vector<std::pair<const std::vector<graphNodeData>*, std::size_t>> inOrder;
  inOrder.reserve(document.nodes.size());
  for (const ImportedGraphNode& node : document.nodes) {
    std::optional<graphNodeData> record = ToolsImporter::DefineSelectedNodeData(node, keys, kind, code);
    // A debug node enters neither a kind list nor the index, and its name is not collected for the
    // duplicate check.
    if (!record || record->isDebug) continue;
    std::vector<graphNodeData>* list = &otherNodes;
    switch (record->nodeType) {
      case NodeType::ScriptStep:
        // Titles are kept apart from the other steps because each one starts a chain, while the
        // rest are only reached by following edges.
        if (record->stepType == StepType::ScriptTitle) {
          list = &holder.scriptStepScriptTitleNodes;
          // Collected here and not from the finished scripts, since BuildScriptChain refuses a
          // second script of the same title and the repetition would no longer show there.
          if (code == kEnglish) duplicateScriptTitleNames.push_back(record->nodeText);
        } else {
          list = &holder.scriptStepNodes;
        }
        break;
      case NodeType::actorDialog:
        list = &holder.actorDialogNodes;
        if (code == kEnglish) duplicateDialogNames.push_back(record->nodeText);
        break;
      case NodeType::actorDialogReference: list = &holder.actorDialogReferenceNodes; break;
      case NodeType::actorKnowledge: list = &holder.actorKnowledgeNodes; break;
      default: break;
    }
    // Must precede the push_back, as the size before it is the position the record will get: the
    // third title is noted as position 2.
    inOrder.emplace_back(list, list->size());
    list->push_back(std::move(*record));
  }
  std::vector<const graphNodeData*> allNodes;
  allNodes.reserve(inOrder.size());
  // From here on the node lists must not grow, or the pointers used by the index would go stale.
  for (const auto& [list, at] : inOrder) allNodes.push_back(&(*list)[at]);
  const std::vector<std::string_view> nodeIds = ToolsImporter::DocumentNodeIds(document);
  const ToolsImporter::GraphNodeIndex nodeIndex(allNodes);
  for (const ImportedGraphEdge& edge : document.edges) {
    graphEdgeData record = ToolsImporter::DefineSelectedEdgeData(edge, nodeIndex, keys);
    // An edge whose ends are no nodes of this graph was reported by the reader.
    if (!IsGraphId(edge.source) || !IsGraphId(edge.target)) continue;
    if (!ToolsImporter::CheckEdgeEnds(edge, nodeIds)) continue;
    switch (record.childType) {
      // Despite the name, these are the edges a script chain follows from step to step. Their
      // targets are looked up among scriptStepNodes, so an edge to a node of another kind finds
      // nothing.
      case NodeType::None: holder.edgesToNone.push_back(std::move(record)); break;
      case NodeType::ScriptStep: holder.edgesToScriptStepTitle.push_back(std::move(record)); break;
      case NodeType::actorDialog: holder.edgesToActorDialog.push_back(std::move(record)); break;
      case NodeType::actorDialogReference: holder.edgesToActorDialogReference.push_back(std::move(record)); break;
      case NodeType::actorKnowledge: holder.edgesToActorKnowledge.push_back(std::move(record)); break;
      case NodeType::ExecuteScriptActorKnowledge:
        // Fills in the branch state, which has to be done before the record is moved into the
        // list.
        DefineEdgeExecuteScriptActorKnowledgeData(edge, record, keys);
        holder.executeScriptActorKnowledgeEdges.push_back(std::move(record));
        break;
      default: break;
    }
  }
  BuildAllData(dialogs, scripts, kind, holder);
}

// Pairs each edge list with the node list its edges lead to. The walks keep references and indexes
// into the holder, so the holder must outlive them and its lists must not change before Commit.
GraphImporter::FileWalks::FileWalks(MasterGraphNodeDataHolder& holder, const ScriptList& scripts)
    : steps(holder.edgesToNone, GetTargetNodeListForSelectedEdgeType(holder.edgesToNone, holder)),
      dialogs(holder.edgesToActorDialog, GetTargetNodeListForSelectedEdgeType(holder.edgesToActorDialog, holder)),
      references(holder.edgesToActorDialogReference,
                 GetTargetNodeListForSelectedEdgeType(holder.edgesToActorDialogReference, holder)),
      titles(holder.edgesToScriptStepTitle, GetTargetNodeListForSelectedEdgeType(holder.edgesToScriptStepTitle, holder)),
      knowledge(holder.edgesToActorKnowledge, GetTargetNodeListForSelectedEdgeType(holder.edgesToActorKnowledge, holder)) {
  // The titles already in the list, which may come from earlier files, are taken over so that
  // BuildScriptChain can test for a duplicate without a scan.
  scriptTitles.reserve(scripts.size());
  for (const auto& script : scripts)
    if (script) scriptTitles.insert(script->scriptTitle);
}

void GraphImporter::FileWalks::Commit() {
  steps.Commit();
  dialogs.Commit();
  references.Commit();
  titles.Commit();
  knowledge.Commit();
}

void GraphImporter::BuildAllData(actorDialogList& dialogs, ScriptList& scripts, ScriptDialogFile kind,
                                 MasterGraphNodeDataHolder& holder) {
  // The walks leave the holder's lists as they are until the commit, so the
  // lists are walked in place.
  FileWalks walks(holder, scripts);
  // Titles are taken in document order. If two chains lead to the same step, the earlier title
  // gets it and the later chain finds it gone.
  for (const graphNodeData& title : holder.scriptStepScriptTitleNodes)
    BuildScriptChain(title, scripts, kind, holder, walks);
  for (const graphNodeData& node : holder.actorDialogNodes)
    dialogs.push_back(BuildActorDialog(node, kind, holder, walks));
  // Has to come last: both loops above iterate over the holder's own lists, and erasing from them
  // would invalidate the iteration and the pointers from the walks.
  walks.Commit();
}

// The variant for a single title, with its own walks. As it commits at once, the steps it took are
// gone from the holder for the next call.
void GraphImporter::BuildScriptFromScriptTitleNode(const graphNodeData& titleNode, ScriptList& scripts,
                                                   ScriptDialogFile kind, MasterGraphNodeDataHolder& holder) {
  FileWalks walks(holder, scripts);
  BuildScriptChain(titleNode, scripts, kind, holder, walks);
  walks.Commit();
}

void GraphImporter::BuildScriptChain(const graphNodeData& titleNode, ScriptList& scripts, ScriptDialogFile kind,
                                     MasterGraphNodeDataHolder& holder, FileWalks& walks) {
  // The list starts with a ScriptTitle step carrying the title text and the node's duration, so
  // the first real step comes second.
  auto steps = std::make_shared<ScriptStepList>();
  Dialog_Manager::AddStepResult(steps, StepType::ScriptTitle, "", PlayerActionAnims{}, false, titleNode.stepDuration,
                                TalkState::None, Manager::Actors::None, titleNode.nodeText, "", ObjectID::None,
                                nullptr, Dialog_Manager::kAppend);
  // For a repeated title only the storing is skipped. The chain below is still walked, which takes
  // its step nodes away from later chains and reports its bad steps.
  if (!walks.scriptTitles.contains(titleNode.nodeText)) {
    scripts.push_back(std::make_shared<Script>(titleNode.nodeText, steps));
    scripts.back()->parentDialogFile = kind;
    walks.scriptTitles.insert(scripts.back()->scriptTitle);
  } else {
    ToolsImporter::LogError("BuildScriptFromScriptTitleNode() ERROR: " + NodeWhere(holder, titleNode) +
                            ": a script of this title already exists; this chain is stored nowhere");
  }
  // Each step goes on to its one child among the step nodes no chain took yet.
  const graphNodeData* current = &titleNode;
  while (true) {
    const std::vector<const graphNodeData*>& children = walks.steps.Children(current->id);
    // No child is the end of the chain, and more than one stops it at the fork. Two edges to the
    // same step also count as two children, because each edge yields an entry.
    if (children.size() != 1) break;
    // The pointer is copied out first, since the next Children call refills the vector behind this
    // reference.
    current = children.front();
    // Also what ends a loop: with title 1 leading to 2, 2 to 3 and 3 back to 2, step 2 is already
    // removed when 3 is looked up, so 3 has no child and the walk stops.
    walks.steps.RemoveTargets(current->id);
    BuildScriptStep(steps, *current, holder);
  }
}

// Picks the AddStep overload that fits the data a step type carries. A refused step does not break
// the chain, as the caller still continues from its node.
void GraphImporter::BuildScriptStep(const std::shared_ptr<ScriptStepList>& steps, const graphNodeData& node,
                                    MasterGraphNodeDataHolder& holder) {
  switch (node.stepType) {
    case StepType::DialogTitle:
    case StepType::GoToDialog:
    case StepType::UpdateCurrentDialogScript:
    case StepType::ExecuteScript:
    case StepType::DialogExitScript:
    case StepType::PlayerAction:
      Dialog_Manager::AddStep(steps, node.stepType, node.nodeText);
      break;
    case StepType::EndOfDialog:
    case StepType::RemoveCurrentDialog:
    case StepType::DialogNeverAvailable:
      // These types take no argument, so whatever label the node has is ignored.
      Dialog_Manager::AddStep(steps, node.stepType);
      break;
    case StepType::TextLine:
    case StepType::TextLineEmotion:
      Dialog_Manager::AddStep(steps, node.stepType, node.selectedActor, node.nodeText, node.priority);
      break;
    case StepType::PlayAudio:
    case StepType::PlayAudioOverlap:
      // The phone plays sound tracks and other actors play one-shot events, so the label is looked
      // up in a different table. Only an unknown phone track keeps the step from being built.
      if (node.selectedActor == Manager::Actors::Phone) {
        if (ToolsAudio::GetTrackIDFromString(node.nodeText) == TrackID::None) {
          StepError(holder, node, "of the phone: \"" + node.nodeText + "\" names no phone sound track");
          break;
        }
      } else {
        ToolsAudio::GetOneShotEventFromString(node.nodeText);
      }
      Dialog_Manager::AddStep(steps, node.stepType, node.selectedActor, node.nodeText);
      break;
    case StepType::ActorStory:
    case StepType::ActorKnowledgeChange:
    case StepType::ActorKnowledgeChangeImmediately:
      Dialog_Manager::AddStep(steps, node.stepType, node.selectedActor, node.nodeText);
      break;
    case StepType::ResumeStoredTask:
      if (node.selectedActor == Manager::Actors::Player) {
        StepError(holder, node, "is for another actor than the player");
      } else if (node.nodeText != "ResumeStoredTask") {
        StepError(holder, node, "must be labelled \"ResumeStoredTask\"");
      } else {
        Dialog_Manager::AddStep(steps, node.stepType, node.selectedActor);
      }
      break;
    case StepType::PlayAnimOwner:
    case StepType::PlayAnimJoiner: {
      // The first line names the animation and an optional second one the object. Further lines
      // are ignored.
      const std::vector<std::string> pieces = SplitLines(node.nodeText);
      if (pieces.size() < 2) {
        // An unknown animation name does not refuse the step; it falls back to the default value,
        // whereas an unknown object name below is an error.
        Dialog_Manager::AddStep(steps, node.stepType, GetPlayerActionAnimFromString(node.nodeText));
        break;
      }
      const std::optional<ObjectID> object = DialogStepNames::objectIdFromName(pieces[1]);
      if (!object) {
        StepError(holder, node, "has a second line \"" + pieces[1] + "\" that names no object");
        break;
      }
      Dialog_Manager::AddStep(steps, node.stepType, GetPlayerActionAnimFromString(pieces[0]), *object);
      break;
    }
    case StepType::Wait: {
      // The whole step depends on the label being a number: "1.5" gives a wait of 1.5, while a
      // word is reported.
      const std::optional<float> seconds = engine::Numbers::ParseFloat(node.nodeText);
      if (!seconds) {
        StepError(holder, node, "needs a number of seconds as its label");
        break;
      }
      Dialog_Manager::AddStep(steps, node.stepType, *seconds);
      break;
    }
    case StepType::ExecuteScriptActorKnowledge: {
      // Branch edges have a list of their own, so the chain walk does not follow them; it goes on
      // only along an edge to an ordinary step.
      const std::vector<graphEdgeData> branches =
          ToolsImporter::GetAllConnectedEdges(node, holder.executeScriptActorKnowledgeEdges, true);
      if (branches.size() != 2) {
        StepError(holder, node, "needs exactly two branch edges to script titles, not " +
                                    std::to_string(branches.size()));
        break;
      }
      // One node becomes two steps, one per branch, each with the same actor and knowledge text
      // but its own state and script title. A title that cannot be found is passed on as an empty
      // string.
      for (const graphEdgeData& branch : branches) {
        const graphNodeData* title = ToolsImporter::GetNodeByID(branch.target, holder.scriptStepScriptTitleNodes);
        Dialog_Manager::AddStep(steps, node.selectedActor, node.nodeText, branch.state,
                                title ? title->nodeText : std::string());
      }
      break;
    }
    // Nothing to add for these; the title step was already made by BuildScriptChain. Spelling them
    // out instead of using a default lets the compiler warn when a new step type is not handled.
    case StepType::ScriptTitle:
    case StepType::ScriptEnd:
    case StepType::None:
    case StepType::DoesNotGreyOut:
      break;
  }
}

PlayerActionAnims GraphImporter::GetPlayerActionAnimFromString(std::string_view text) {
  return DialogStepNames::playerActionAnimFromName(text).value_or(PlayerActionAnims{});
}

std::optional<std::vector<graphNodeData>> GraphImporter::GetAllEdgeConnectedNodes(const graphNodeData& parent,
                                                                                 std::vector<graphEdgeData>& edges,
                                                                                 MasterGraphNodeDataHolder& holder) {
  // An empty edge list and a parent without children both give nullopt, so a returned list comes
  // from a successful lookup.
  if (edges.empty()) return std::nullopt;
  const std::vector<graphNodeData>& targets = GetTargetNodeListForSelectedEdgeType(edges, holder);
  std::optional<std::vector<const graphNodeData*>> found =
      ToolsImporter::GetAllEdgeChildNodes(parent, edges, targets, true);
  if (!found) return std::nullopt;
  // The records are copied so that the result stays usable when the holder's lists change later.
  std::vector<graphNodeData> children;
  children.reserve(found->size());
  for (const graphNodeData* child : *found) children.push_back(*child);
  return children;
}

// Judges by the first edge alone, which works because each list holds edges of one child type.
// ScriptStep here means an edge to a title; edges to ordinary steps have type None and take the
// default, as does an empty list, whose front must not be read.
std::vector<graphNodeData>& GraphImporter::GetTargetNodeListForSelectedEdgeType(
    const std::vector<graphEdgeData>& edges, MasterGraphNodeDataHolder& holder) {
  switch (edges.empty() ? NodeType::None : edges.front().childType) {
    case NodeType::ScriptStep:
    case NodeType::ExecuteScriptActorKnowledge: return holder.scriptStepScriptTitleNodes;
    case NodeType::actorDialog: return holder.actorDialogNodes;
    case NodeType::actorDialogReference: return holder.actorDialogReferenceNodes;
    case NodeType::actorKnowledge: return holder.actorKnowledgeNodes;
    default: return holder.scriptStepNodes;
  }
}

void GraphImporter::DefineEdgeExecuteScriptActorKnowledgeData(const ImportedGraphEdge& edge,
                                                              graphEdgeData& record, const GraphKeyTable& keys) {
  for (const ImportedGraphData& data : edge.data) {
    if (!data.key) continue;
    auto key = keys.find(*data.key);
    // The key id is resolved through the document's key table, and data of another property is
    // skipped.
    if (key == keys.end() || key->second != graphProperties::edgegraphics) continue;
    // All three parts must be present, otherwise the state keeps the value it had. With several
    // matching entries the last one wins.
    if (data.polyLineEdge && data.edgeLabel && data.edgeLabelText)
      record.state = ToolsImporter::GetBoolFromDataString(*data.edgeLabelText);
  }
}

std::string GraphImporter::AddSuffix(const std::string& path, const std::string& suffix) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  // A dot before the file name belongs to a folder: "a.b/Dialog" with "_x" has its dot at 1 and
  // its name at 4, so it becomes "a.b/Dialog_x". "a/Dialog.graphml" becomes "a/Dialog_x.graphml".
  if (dot == std::string::npos || dot < nameStart) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}
