#pragma once
// A dialogue node: an entry in a conversation, shown as a reply or a topic.
#include <memory>
#include <string>
#include <vector>

#include "narrative/DialogTypes.h"
#include "narrative/Script.h"

struct actorDialog;
using actorDialogList = std::vector<std::shared_ptr<actorDialog>>;

struct actorDialog {
  // Unique; the registry binds its named fields by it.
  std::string dialogName;
  ScriptDialogFile parentDialogFile = ScriptDialogFile::None;
  // A reply that leads to its child replies.
  bool isTopic = false;
  int interruptedTotal = 0;
  // Taken off the replies until a knowledge group of it becomes active or the
  // next level starts.
  bool removeCurrentDialog = false;
  // For good; the save game keeps it across loops.
  bool neverAvailable = false;
  bool neverGreyedOut = false;
  bool dontGoToParent = false;
  // Facts that must all be known.
  std::vector<std::string> availableKnowledgeList;
  // Facts of which none may be known; "DialogNotAvailable" blocks outright.
  std::vector<std::string> unavailableKnowledgeList;
  std::vector<std::string> childrenDialogNames;
  std::shared_ptr<ScriptGroup> activeScriptGroup;
  std::shared_ptr<ScriptGroup> defaultScriptGroup;
  ScriptGroupList actorKnowledgeScriptGroups;

  // The copy starts on a clone of the default group; the source's active
  // group is not carried over.
  void Clone(const actorDialog& selectedDialog);
};
