/*
 * Reads a graph document's nodes and edges into plain records and keeps the error log that the
 * importers write to. A key table first maps the document's key ids to known properties; nodes are
 * read through it, their labels are split into a name and flags, and edges are then resolved
 * against the node records. Errors go to LogError, which appends to the log file and raises flags
 * that EndOfGraphImport evaluates. Log path, flags and current file name are shared globals, so
 * the file name has to be set before a document is read.
 */
#include "content_import/ToolsImporter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <unordered_map>

#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Numbers.h"
#include "engine/device/Desktop.h"
#include "narrative/NarrativeNames.h"

namespace ToolsImporter {

// Empty until the first message or an explicit CreateNewErrorLogFile; LogMessage takes empty as
// the sign to create the file.
std::string errorLogFile;
// Covers one import: LogError raises it and EndOfGraphImport lowers it. errorsLoggedThisBuild is
// raised along with it but is not lowered there, so it still tells of errors after several
// imports.
bool foundErrors = false;
bool errorsLoggedThisBuild = false;
std::string graphImportFolder;
bool openLogInViewer = false;
// Prefix of the messages made by Where; a reader that does not set it would blame the previous
// file.
std::string currentGraphFile;

// ---- the error log --------------------------------------------------------------------------

std::string DefineGraphImportFolderPath() {
  // Failures here go to the engine log and not to LogError. errorLogFile is still empty at this
  // point, so LogError would call CreateNewErrorLogFile, which calls this function again without
  // end.
  const std::string folder = graphImportFolder.empty() ? std::string("GraphImport") : graphImportFolder;
  if (!engine::Files::IsFolder(folder)) {
    std::string error;
    if (engine::Files::CreateFolders(folder, &error))
      engine::Debug::Log("CheckAndCreateSelectedFileToDisk(): CREATED NEW LOG FOLDER: " + folder);
    else
      engine::Debug::LogError("CheckAndCreateSelectedFileToDisk() ERROR: could not create " + folder + ": " + error);
  }
  return folder;
}

void CreateNewErrorLogFile() {
  errorLogFile = DefineGraphImportFolderPath() + "/graphML_Errors.txt";
  // Truncation drops the messages of an earlier run. The path is set before the file is opened, so
  // a failed open is reported but later messages do not try to create the log afresh.
  std::ofstream file(errorLogFile, std::ios::binary | std::ios::trunc);
  if (!file) engine::Debug::LogError("CreateNewErrorLogFile() ERROR: could not write " + errorLogFile);
}

void LogMessage(std::string_view message, ImportMessageType type) {
  if (type == ImportMessageType::Error) engine::Debug::LogError(message);
  if (errorLogFile.empty()) CreateNewErrorLogFile();
  // Opened and closed for each message, so what was logged is in the file even if the import stops
  // halfway.
  std::ofstream file(errorLogFile, std::ios::binary | std::ios::app);
  // Every message is followed by "\n" and a line end, so an empty line
  // parts the messages.
  file << message << "\n" << '\n';
  if (!file) engine::Debug::LogError("LogMessage() ERROR: could not append to " + errorLogFile);
}

void LogMessage(std::string_view message) { LogMessage(message, ImportMessageType::Message); }

void LogError(std::string_view message) {
  LogMessage(message, ImportMessageType::Error);
  foundErrors = true;
  errorsLoggedThisBuild = true;
}

// True means that no error was logged since the last call. Otherwise the flag is lowered, so that
// the next import starts fresh, and cleanLine is not logged.
bool EndOfGraphImport(std::string_view cleanLine) {
  if (!foundErrors) {
    engine::Debug::Log(cleanLine);
    return true;
  }
  foundErrors = false;
  if (openLogInViewer && !errorLogFile.empty()) engine::Desktop::OpenWithDefaultProgram(errorLogFile);
  return false;
}

// ---- text to value ----------------------------------------------------------------------------

namespace {

// The index is cast to graphProperties, so the order must be that of the enumeration; a name moved
// here would send a key's data to the wrong field.
constexpr std::array<std::string_view, 15> kGraphPropertyNames = {
    "nodegraphics", "StepType", "ScriptTitle", "stepResult", "stepDuration", "selectedActor",
    "NodeType", "knowledgeAvailability", "isDebug", "isReset", "StoreUpdate", "oneShot",
    "isActorKnowledge", "priority", "edgegraphics",
};

// Also indexed by enumeration value: "ActorTask" at index 13 becomes the NodeType with value 13.
constexpr std::array<std::string_view, 20> kNodeTypeNames = {
    "None", "ScriptStep", "actorDialog", "actorDialogReference", "actorKnowledge",
    "ExecuteScriptActorKnowledge", "Debug", "Beat", "State", "Story",
    "StoryReference", "Trigger", "ActorStory", "ActorTask", "ActorPropertySplit",
    "ExitStory", "Panic", "End", "Reaction", "Note",
};


template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int>(i);
  return -1;
}

std::string_view TextOr(const OptView& text) { return text.value_or(std::string_view()); }

// An id is one character followed by a decimal number ("n12" is 12).
std::optional<int> ParseId(const OptView& text) {
  // The first character may be anything, but the rest must be digits, so "n-3" is refused, and so
  // is "n0::n3", the form of a node inside a group. A lone letter has no number and fails the size
  // test.
  if (!text || text->size() < 2) return std::nullopt;
  const std::string_view digits = text->substr(1);
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return engine::Numbers::ParseInt32(digits);
}

std::string Where(std::string_view kind, const OptView& id) {
  std::string where = currentGraphFile;
  where += ": ";
  where += kind;
  where += " \"";
  where += TextOr(id);
  where += '"';
  return where;
}

// Cuts at every CR and every LF, each one separator.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The result has at least one piece, even for an empty text, so lines[0] can be read without a
  // test. A CR LF pair gives an empty piece in between: "A\r\nB" makes three pieces, and rules
  // that want two lines do not apply to it.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

void ApplyLabelRules(graphNodeData& record, AvailableLanguagesAbbreviation language) {
  // Views into the text: every line is read before the text is replaced.
  const std::vector<std::string_view> lines = SplitLines(record.nodeText);
  switch (record.nodeType) {
    case NodeType::actorDialog:
      // "Greeting\nTOPIC\nNOPARENT" sets both flags and leaves "Greeting" as the text. Other
      // second or third lines are dropped without effect, and a label of one line or more than
      // three stays whole.
      if (lines.size() == 2 || lines.size() == 3) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
          if (lines[i] == "TOPIC") record.isTopic = true;
          if (lines[i] == "NOPARENT") record.dontGoToParent = true;
        }
        record.nodeText = lines[0];
      }
      break;
    case NodeType::actorDialogReference:
      if (lines.size() == 2) {
        record.nodeText = lines[0];
      } else if (language != AvailableLanguagesAbbreviation::en_US && lines[0].ends_with("REFERENCE")) {
        // For languages other than en_US a first line such as "GreetingREFERENCE" is cut to
        // "Greeting". The loop removes each occurrence, and 9 is the length of the word.
        std::string name(lines[0]);
        for (auto at = name.find("REFERENCE"); at != std::string::npos; at = name.find("REFERENCE"))
          name.erase(at, 9);
        record.nodeText = name;
      }
      break;
    case NodeType::actorKnowledge:
      if (lines.size() == 2) {
        record.actorKnowledgeType = GetActorKnowledgeNodeTypeFromString(lines[1]);
        record.selectedActorKnowledge = lines[0];
        record.nodeText = lines[0];
      }
      break;
    case NodeType::Trigger:
      // "DoorOpen\nfalse" gives the name "DoorOpen" and the result false; a second line other than
      // "true" or "TRUE" counts as false. Without exactly two lines the result is true, whatever a
      // stepResult entry in the node's data said.
      if (lines.size() == 2) {
        record.stepResult = GetBoolFromDataString(lines[1]);
        record.nodeText = lines[0];
      } else {
        record.stepResult = true;
      }
      break;
    default:
      break;
  }
}

// Edge reading over a lookup of the records with an id, in list order.
template <class Lookup>
graphEdgeData ReadEdge(const ImportedGraphEdge& edge, const GraphKeyTable& keys, Lookup&& recordsWithId) {
  graphEdgeData record;
  const std::optional<int> source = ParseId(edge.source);
  const std::optional<int> target = ParseId(edge.target);
  // The record is still completed with 0 for the missing end, which could be a real node's id.
  // Callers must therefore drop such an edge themselves, as ReadGraphDocument and the
  // CheckEdgeEnds test do.
  if (!source || !target) {
    LogError("ReadEdge() ERROR: " + Where("edge", edge.id) + " runs from \"" + std::string(TextOr(edge.source)) +
             "\" to \"" + std::string(TextOr(edge.target)) +
             "\": an end is not a node of this graph (a node inside a group?); the edge is skipped");
  }
  record.source = source.value_or(0);
  record.target = target.value_or(0);
  for (const ImportedGraphData& data : edge.data) {
    if (!data.key) continue;
    auto key = keys.find(*data.key);
    // Just the edge's graphics are of interest; if there are several, a later label replaces an
    // earlier one.
    if (key == keys.end() || key->second != graphProperties::edgegraphics) continue;
    if (!data.polyLineEdge) {
      LogError("ReadEdge() ERROR: " + Where("edge", edge.id) +
               ": its graphics are not a poly-line edge, so a label on it is not read");
      continue;
    }
    if (data.edgeLabel) {
      record.label = TextOr(data.edgeLabelText);
      // An empty label leaves the state at its default, which lets the rule check tell an
      // unlabelled branch by its label alone.
      if (!record.label.empty()) record.state = GetBoolFromDataString(record.label);
    }
  }
  // If several records share an id, the last in list order counts, for the child here and for the
  // parent below.
  if (const std::span<const graphNodeData* const> children = recordsWithId(record.target); !children.empty()) {
    const graphNodeData& child = *children.back();
    record.childNodeName = child.nodeText;
    if (child.nodeType == NodeType::ScriptStep && child.stepType == StepType::ScriptTitle) {
      bool fromKnowledgeBranch = false;
      // A script title takes its type from where the edge starts: coming from an
      // ExecuteScriptActorKnowledge step it gets that type, otherwise ScriptStep. Here every
      // record with the source's id is looked at, not just the last.
      for (const graphNodeData* s : recordsWithId(record.source))
          if (s->nodeType == NodeType::ScriptStep && s->stepType == StepType::ExecuteScriptActorKnowledge)
            fromKnowledgeBranch = true;
      record.childType = fromKnowledgeBranch ? NodeType::ExecuteScriptActorKnowledge : NodeType::ScriptStep;
    } else if (child.nodeType == NodeType::ScriptStep) {
      // Script steps other than titles are no edge targets of their own; None marks the edge so
      // that a caller can pass over it.
      record.childType = NodeType::None;
    } else {
      record.childType = child.nodeType;
    }
  }
  // An edge from a node to itself gets a child but no parent.
  if (record.source != record.target) {
    if (const std::span<const graphNodeData* const> parents = recordsWithId(record.source); !parents.empty()) {
      record.parentType = parents.back()->nodeType;
      record.parentNodeName = parents.back()->nodeText;
    }
  }
  // The label keeps two branches of one split apart when they lead to the same node: "12_TRUE_15"
  // and "12_FALSE_15", where a plain edge is "12_15".
  if (record.parentType == NodeType::ActorPropertySplit)
    record.name = std::to_string(record.source) + "_" + record.label + "_" + std::to_string(record.target);
  else
    record.name = std::to_string(record.source) + "_" + std::to_string(record.target);
  return record;
}

}  // namespace

bool GetBoolFromDataString(std::string_view text) { return text == "true" || text == "TRUE"; }

NodeType GetNodeTypeFromString(std::string_view text) {
  const int i = IndexOf(kNodeTypeNames, text);
  return i < 0 ? NodeType::None : static_cast<NodeType>(i);
}

StepType GetStepTypeFromString(std::string_view text) {
  return StepTypeFromName(text).value_or(StepType::None);
}

Manager::Actors GetNodeSelectedActor(std::string_view text) {
  // Value 0 is the fallback None, so the search runs over 1 to 31. An empty text skips it and
  // cannot match a value whose name is empty.
  for (int i = 1; !text.empty() && i < 32; ++i) {
    const auto actor = static_cast<Manager::Actors>(i);
    if (text == ActorsName(actor)) return actor;
  }
  return Manager::Actors::None;
}

actorKnowledgeNodeType GetActorKnowledgeNodeTypeFromString(std::string_view text) {
  if (text == "UNLOCK") return actorKnowledgeNodeType::Unlock;
  if (text == "REMOVE") return actorKnowledgeNodeType::Remove;
  if (text == "UPDATE") return actorKnowledgeNodeType::Update;
  return actorKnowledgeNodeType::None;
}

GraphKeyTable DefineGraphKeys(const std::vector<ImportedGraphKey>& keys) {
  GraphKeyTable table;
  for (const ImportedGraphKey& key : keys) {
    for (std::size_t i = 0; i < kGraphPropertyNames.size(); ++i) {
      // A key is recognised by its attribute name or its yFiles type, whichever fits. Unknown keys
      // get no entry, and the readers ignore their data; if an id occurs twice, the later key
      // wins.
      if ((key.attrName && *key.attrName == kGraphPropertyNames[i]) ||
          (key.yfilesType && *key.yfilesType == kGraphPropertyNames[i])) {
        table[std::string(TextOr(key.id))] = static_cast<graphProperties>(i);
        break;
      }
    }
  }
  return table;
}

std::optional<graphNodeData> DefineSelectedNodeData(const ImportedGraphNode& node, const GraphKeyTable& keys,
                                                    ScriptDialogFile /*dialogFile*/,
                                                    AvailableLanguagesAbbreviation language) {
  graphNodeData record;
  const std::optional<int> id = ParseId(node.id);
  if (!id) {
    LogError("DefineSelectedNodeData() ERROR: " + Where("node", node.id) +
             ": the id is not a letter followed by a number; the node is skipped");
    return std::nullopt;
  }
  record.id = *id;
  for (const ImportedGraphData& data : node.data) {
    if (!data.key) continue;
    auto key = keys.find(*data.key);
    if (key == keys.end()) continue;
    const std::string_view text = TextOr(data.text);
    switch (key->second) {
      case graphProperties::nodegraphics: {
        // Generic graphics take precedence over a shape in the same data. Graphics without a label
        // clear the text, which drops the node below unless it is a debug node.
        if (data.genericNode)
          record.nodeText = data.genericLabel ? TextOr(data.genericLabelText) : std::string_view();
        else if (data.shapeNode)
          record.nodeText = data.shapeLabel ? TextOr(data.shapeLabelText) : std::string_view();
        break;
      }
      case graphProperties::StepType: record.stepType = GetStepTypeFromString(text); break;
      case graphProperties::NodeType: record.nodeType = GetNodeTypeFromString(text); break;
      case graphProperties::stepResult: record.stepResult = GetBoolFromDataString(text); break;
      case graphProperties::isDebug: record.isDebug = GetBoolFromDataString(text); break;
      case graphProperties::isReset: record.isReset = GetBoolFromDataString(text); break;
      case graphProperties::StoreUpdate: record.storeAndUpdate = GetBoolFromDataString(text); break;
      case graphProperties::oneShot: record.oneShot = GetBoolFromDataString(text); break;
      case graphProperties::isActorKnowledge: record.isActorKnowledge = GetBoolFromDataString(text); break;
      case graphProperties::stepDuration:
        if (std::optional<float> value = engine::Numbers::ParseFloat(text))
          record.stepDuration = *value;
        else
          LogError("DefineSelectedNodeData() ERROR: " + Where("node", node.id) + ": stepDuration \"" +
                   std::string(text) + "\" is not a number");
        break;
      case graphProperties::selectedActor: record.selectedActor = GetNodeSelectedActor(text); break;
      case graphProperties::priority:
        if (std::optional<int> value = engine::Numbers::ParseInt32(text))
          record.priority = *value;
        else
          LogError("DefineSelectedNodeData() ERROR: " + Where("node", node.id) + ": priority \"" +
                   std::string(text) + "\" is not a whole number");
        break;
      case graphProperties::ScriptTitle:
      case graphProperties::knowledgeAvailability:
      case graphProperties::edgegraphics:
        break;
    }
  }
  // Debug nodes leave before the text test and the label rules, so they may have an empty or
  // unsplit label and callers filter them by isDebug.
  if (record.isDebug) return record;
  if (record.nodeText.empty()) return std::nullopt;
  // Has to wait until the loop is done, because the rules depend on the node type, which may
  // follow the graphics in the document.
  ApplyLabelRules(record, language);
  return record;
}

GraphNodeIndex::GraphNodeIndex(const std::vector<graphNodeData>& nodes) {
  byId_.reserve(nodes.size());
  // The index holds pointers into the caller's vector, which must outlive it and must not grow
  // while it is in use.
  for (const graphNodeData& node : nodes) byId_.push_back(&node);
  Sort();
}

GraphNodeIndex::GraphNodeIndex(const std::vector<const graphNodeData*>& nodes) {
  byId_ = nodes;
  Sort();
}

namespace {
// Sorting compares two records; the search compares a record with a bare id in both directions,
// hence the three overloads.
struct ById {
  bool operator()(const graphNodeData* a, const graphNodeData* b) const { return a->id < b->id; }
  bool operator()(const graphNodeData* a, int id) const { return a->id < id; }
  bool operator()(int id, const graphNodeData* b) const { return id < b->id; }
};
}  // namespace

// Stability keeps records with the same id in list order, on which ReadEdge relies when it takes
// the last one.
void GraphNodeIndex::Sort() { std::stable_sort(byId_.begin(), byId_.end(), ById()); }

std::span<const graphNodeData* const> GraphNodeIndex::Find(int id) const {
  const auto [from, to] = std::equal_range(byId_.begin(), byId_.end(), id, ById());
  return {from, to};
}

graphEdgeData DefineSelectedEdgeData(const ImportedGraphEdge& edge, const std::vector<graphNodeData>& nodes,
                                     const GraphKeyTable& keys) {
  return DefineSelectedEdgeData(edge, GraphNodeIndex(nodes), keys);
}

graphEdgeData DefineSelectedEdgeData(const ImportedGraphEdge& edge, const GraphNodeIndex& nodes,
                                     const GraphKeyTable& keys) {
  return ReadEdge(edge, keys, [&](int id) { return nodes.Find(id); });
}

std::vector<std::string_view> DocumentNodeIds(const ImportedGraph& document) {
  std::vector<std::string_view> ids;
  ids.reserve(document.nodes.size());
  // Taken from the document and not from the records, so an edge to a node that was dropped, for
  // instance for lack of text, is not reported as leading nowhere. The order is that of text,
  // "n10" before "n2", as the binary search needs.
  for (const ImportedGraphNode& node : document.nodes)
    if (node.id) ids.push_back(*node.id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

bool CheckEdgeEnds(const ImportedGraphEdge& edge, const std::vector<std::string_view>& sortedNodeIds) {
  // An end that is no id at all was reported by the edge reader.
  if (!ParseId(edge.source) || !ParseId(edge.target)) return false;
  bool found = true;
  // Both ends are tested before returning, so an edge with two unknown ends gives two messages.
  // The double dereference relies on the ParseId test above, which refuses absent ids.
  for (const OptView* end : {&edge.source, &edge.target}) {
    if (std::binary_search(sortedNodeIds.begin(), sortedNodeIds.end(), **end)) continue;
    LogError("ReadEdge() ERROR: " + Where("edge", edge.id) + " links node \"" + std::string(**end) +
             "\", which the graph does not have; the edge is skipped");
    found = false;
  }
  return found;
}

GraphDocumentRecords ReadGraphDocument(const Graphml& document, const std::string& fileName,
                                       ScriptDialogFile dialogFile, AvailableLanguagesAbbreviation language) {
  return ReadGraphDocument(ImportedGraph::Of(document), fileName, dialogFile, language);
}

GraphDocumentRecords ReadGraphDocument(const ImportedGraph& document, const std::string& fileName,
                                       ScriptDialogFile dialogFile, AvailableLanguagesAbbreviation language) {
  currentGraphFile = fileName;
  GraphDocumentRecords records;
  records.fileName = fileName;
  records.keys = DefineGraphKeys(document.keys);
  if (!document.hasGraph) return records;
  records.nodes.reserve(document.nodes.size());
  for (const ImportedGraphNode& node : document.nodes)
    if (std::optional<graphNodeData> record = DefineSelectedNodeData(node, records.keys, dialogFile, language))
      records.nodes.push_back(std::move(*record));
  // Built after the last node is in place, since a growing vector would leave its pointers
  // dangling.
  const GraphNodeIndex index(records.nodes);
  const std::vector<std::string_view> nodeIds = DocumentNodeIds(document);
  records.edges.reserve(document.edges.size());
  for (const ImportedGraphEdge& edge : document.edges) {
    if (!ParseId(edge.source) || !ParseId(edge.target)) {
      // Called for its error message alone; the lookup finds nothing and the record is discarded.
      ReadEdge(edge, records.keys, [](int) { return std::span<const graphNodeData* const>(); });
      continue;
    }
    if (!CheckEdgeEnds(edge, nodeIds)) continue;
    records.edges.push_back(ReadEdge(edge, records.keys, [&](int id) { return index.Find(id); }));
  }
  return records;
}

std::optional<GraphDocumentRecords> ReadGraphFile(const std::string& fileName, ScriptDialogFile dialogFile,
                                                  AvailableLanguagesAbbreviation language) {
  std::optional<ImportedGraph> document = ImportedGraph::Load(fileName);
  if (!document) return std::nullopt;
  return ReadGraphDocument(*document, fileName, dialogFile, language);
}

std::vector<std::string> CheckForNodeListNameDuplicates(const std::vector<graphNodeData>& nodes) {
  std::vector<std::string> names;
  names.reserve(nodes.size());
  for (const graphNodeData& node : nodes) names.push_back(node.nodeText);
  return Utilities::GetDuplicatesFromStringList(names);
}

ActorPropertyList BuildStoryActorPropertyList(const std::vector<graphNodeData>& triggers,
                                              const std::vector<graphNodeData>& steps) {
  std::vector<std::string> names;
  // Names are kept once, in order of first appearance, triggers before splits. A trigger and a
  // split both called "HasKey" thus share one property, while nodes about actor knowledge add
  // none.
  auto add = [&](const graphNodeData& node) {
    if (node.isActorKnowledge) return;
    if (std::find(names.begin(), names.end(), node.nodeText) == names.end()) names.push_back(node.nodeText);
  };
  for (const graphNodeData& trigger : triggers) add(trigger);
  for (const graphNodeData& step : steps)
    if (step.nodeType == NodeType::ActorPropertySplit) add(step);
  ActorPropertyList properties;
  for (std::string& name : names) ActorProperty::Create(std::move(name), properties);
  return properties;
}

std::vector<std::string> GenerateDialogFileNameList() {
  return {"Dialog_Player.graphml",           "Dialog_Player_Wife.graphml",      "Dialog_Player_Cop.graphml",
          "Dialog_Wife.graphml",             "Dialog_Cop.graphml",              "Dialog_Father.graphml",
          "Dialog_Wife_Sequences.graphml",   "Dialog_Cop_Sequences.graphml",    "Dialog_Father_Sequences.graphml",
          "Dialog_Player_Sequences.graphml", "Dialog_PhoneCalls.graphml"};
}

std::vector<std::string> GenerateStoryFileNameList() {
  return {"Story_Wife.graphml", "Story_Cop.graphml", "Story_Father.graphml", "Story_Player.graphml",
          "Story_World.graphml"};
}

}  // namespace ToolsImporter
