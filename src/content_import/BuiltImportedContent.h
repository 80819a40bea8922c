#pragma once
// The imported content in the built records: the actors' story content, the
// line tables and the audio lengths, gathered from the content-manager
// object's components after a build and given back to them when the game
// loads the records. Shared records (a story's master step, which is one of
// the actor's steps) are written by id and shared again when read.
#include <memory>
#include <string>
#include <vector>

#include "content_import/BuiltRecordFields.h"
#include "content_import/ObjectCombinations.h"
#include "narrative/ActorContent.h"
#include "narrative/Script.h"
#include "world/Phone_Manager.h"

namespace engine {
class GameObject;
}
struct BuiltContent;

struct BuiltStory {
  std::string title;
  StoryState parentState = StoryState::Null;
  bool storeAndUpdate = false;
  // The id of the master step; none when the story has none.
  bool hasMasterStoryStep = false;
  int masterStoryStepId = 0;
  std::vector<StoryTrigger> monitorTriggerList;
};

struct BuiltActorTask {
  std::string taskName;
  int parentStoryStepId = 0;
  bool resetTask = false;
  int step = 1;
  std::vector<StoryTrigger> monitorTriggerList;
};

struct BuiltActorProperty {
  std::string name;
  float total = 0.0f;
  float defaultTotal = 0.0f;
};

struct BuiltActorContent {
  Manager::Actors actor = Manager::Actors::None;
  std::string filename;
  std::vector<BuiltStory> storyList;
  std::vector<StoryStep> storyStepList;
  std::vector<BuiltActorTask> taskList;
  std::vector<BuiltActorProperty> storyActorPropertyList;
  std::vector<StoryTrigger> globalTriggerList;
};

// The phones' contents; a message names its sender by contact id, shared
// again with the contact when read.
struct BuiltTextMessage {
  TextLineID messageID = TextLineID::None;
  TextLineID senderID = TextLineID::None;
  TextLineID date = TextLineID::None;
  bool isRead = true;
};

struct BuiltPhoneContent {
  std::vector<Phone_Manager::Contact> contacts;
  std::vector<BuiltTextMessage> copMessages;
  std::vector<BuiltTextMessage> wifeMessages;
};

BUILT_RECORD_FIELDS(StoryStep, contentName, content, nextStoryStepId, nextStoryStepContent, nextStoryStepName,
                    parentStoryName, id, actorPropertyName, actorKnowledgeActor, isActorKnowledge, trueType, trueName,
                    trueNameId, falseType, falseName, falseNameId)
BUILT_RECORD_FIELDS(StoryTrigger, name, isOneShot, targetActorKnowledgeActor, isActorKnowledge, desiredtargetState,
                    entryType, entryName, exitType, exitName, exitId)
BUILT_RECORD_FIELDS(BuiltStory, title, parentState, storeAndUpdate, hasMasterStoryStep, masterStoryStepId,
                    monitorTriggerList)
BUILT_RECORD_FIELDS(BuiltActorTask, taskName, parentStoryStepId, resetTask, step, monitorTriggerList)
BUILT_RECORD_FIELDS(BuiltActorProperty, name, total, defaultTotal)
BUILT_RECORD_FIELDS(BuiltActorContent, actor, filename, storyList, storyStepList, taskList, storyActorPropertyList,
                    globalTriggerList)
BUILT_RECORD_FIELDS(DialogLineLength, name, length)
BUILT_RECORD_FIELDS(Phone_Manager::Contact, contactID, displayPhoneName, displayContactName, phoneNumber)
BUILT_RECORD_FIELDS(BuiltTextMessage, messageID, senderID, date, isRead)
BUILT_RECORD_FIELDS(BuiltPhoneContent, contacts, copMessages, wifeMessages)
BUILT_RECORD_FIELDS(ObjectIDLine, objectName, selectedObject, combinationType, objectState, selectedLine)
BUILT_RECORD_FIELDS(ObjectIDCombinations, objectName, selectedObject, objectState, combinationLines)

BuiltActorContent ToBuiltActorContent(const ActorContent& content);
// A new record with the actor's static content; story scripts bind it later.
std::shared_ptr<ActorContent> FromBuiltActorContent(const BuiltActorContent& built);
BuiltPhoneContent ToBuiltPhoneContent(const Phone_Manager& phones);
// Replaces the phones' contacts and messages; a message whose sender is no
// contact keeps no sender.
void ApplyBuiltPhoneContent(const BuiltPhoneContent& built, Phone_Manager& phones);

namespace ImportedContent {

// From the object's Knowledge_Manager, Dialog_Manager, Phone_Manager and line tables.
void Collect(engine::GameObject& contentManagerObject, BuiltContent& content);
// Back into them; a component the object lacks gets nothing.
void Apply(const BuiltContent& content, engine::GameObject& contentManagerObject);

// Where the object keeps the line tables: its Object_Manager (added when missing).
DialogLineList* TextLineTable(engine::GameObject& contentManagerObject);
ObjectIDCombinationsList* CombinationTable(engine::GameObject& contentManagerObject);
// The dialogue registry's length table, or else its XMLParsing's (added when missing).
std::vector<DialogLineLength>* AudioLengthTable(engine::GameObject& contentManagerObject);

}  // namespace ImportedContent
