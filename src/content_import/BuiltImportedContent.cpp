/*
 * Converts the game's pointer-linked content into plain value records and back. Collect reads the
 * components of one object into a BuiltContent, and Apply does the reverse, both reaching the line
 * tables through the same three table functions. Links between records travel as ids, so on the
 * way back the targets (story steps, phone contacts) have to exist before whatever refers to them
 * is rebuilt.
 */
#include "content_import/BuiltImportedContent.h"

#include "actions/Object_Manager.h"
#include "content_import/BuiltContent.h"
#include "content_import/XMLParsing.h"
#include "engine/objects/GameObject.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"

namespace {

StoryTriggerList SharedTriggers(const std::vector<StoryTrigger>& triggers) {
  StoryTriggerList list;
  list.reserve(triggers.size());
  for (const StoryTrigger& trigger : triggers) list.push_back(std::make_shared<StoryTrigger>(trigger));
  return list;
}

// Null entries are dropped, so the result can be shorter than the source.
std::vector<StoryTrigger> PlainTriggers(const StoryTriggerList& triggers) {
  std::vector<StoryTrigger> list;
  list.reserve(triggers.size());
  for (const auto& trigger : triggers) {
    if (!trigger) continue;
    StoryTrigger plain = *trigger;
    // The links and the count are cleared in the copy only; the source trigger keeps its own. None
    // of the three is in StoryTrigger's field list, so they would not reach the file either.
    plain.targetActorProperty.reset();
    plain.targetActorKnowledge.reset();
    plain.total = 0;
    list.push_back(std::move(plain));
  }
  return list;
}

// Returns a reference, so a missing component is added first. Even Collect, which otherwise reads,
// can therefore add one to the object.
Object_Manager& Objects(engine::GameObject& object) {
  Object_Manager* objects = object.GetComponent<Object_Manager>();
  return objects ? *objects : *object.AddComponent<Object_Manager>();
}

}  // namespace

BuiltActorContent ToBuiltActorContent(const ActorContent& content) {
  BuiltActorContent built;
  built.actor = content.actor;
  built.filename = content.filename;
  for (const auto& story : content.storyList) {
    if (!story) continue;
    BuiltStory plain;
    plain.title = story->title;
    plain.parentState = story->parentState;
    plain.storeAndUpdate = story->storeAndUpdate;
    // The flag is kept apart from the id because 0 is written when there is no master step; id 0
    // with the flag set still means a real step.
    plain.hasMasterStoryStep = story->masterStoryStep != nullptr;
    plain.masterStoryStepId = story->masterStoryStep ? story->masterStoryStep->id : 0;
    plain.monitorTriggerList = PlainTriggers(story->monitorTriggerList);
    built.storyList.push_back(std::move(plain));
  }
  for (const auto& step : content.storyStepList)
    if (step) built.storyStepList.push_back(*step);
  for (const auto& task : content.taskList) {
    if (!task) continue;
    built.taskList.push_back(
        {task->taskName, task->parentStoryStepId, task->resetTask, task->step, PlainTriggers(task->monitorTriggerList)});
  }
  for (const auto& property : content.storyActorPropertyList)
    if (property) built.storyActorPropertyList.push_back({property->name, property->total, property->defaultTotal});
  built.globalTriggerList = PlainTriggers(content.globalTriggerList);
  return built;
}

std::shared_ptr<ActorContent> FromBuiltActorContent(const BuiltActorContent& built) {
  auto content = std::make_shared<ActorContent>(built.actor, built.filename);
  // The steps come first: the stories below search this list for their master step and share the
  // pointer found there.
  for (const StoryStep& step : built.storyStepList) content->storyStepList.push_back(std::make_shared<StoryStep>(step));
  for (const BuiltStory& plain : built.storyList) {
    auto story = std::make_shared<Story>();
    story->title = plain.title;
    story->parentState = plain.parentState;
    story->storeAndUpdate = plain.storeAndUpdate;
    // The first step with the id wins: with step ids 4, 7, 7 and master id 7, the second entry is
    // linked. Without a match nothing is assigned.
    if (plain.hasMasterStoryStep)
      for (const auto& step : content->storyStepList)
        if (step->id == plain.masterStoryStepId) {
          story->masterStoryStep = step;
          break;
        }
    story->monitorTriggerList = SharedTriggers(plain.monitorTriggerList);
    content->storyList.push_back(std::move(story));
  }
  for (const BuiltActorTask& plain : built.taskList) {
    auto task = std::make_shared<ActorTask>();
    task->taskName = plain.taskName;
    task->parentStoryStepId = plain.parentStoryStepId;
    task->resetTask = plain.resetTask;
    task->step = plain.step;
    task->monitorTriggerList = SharedTriggers(plain.monitorTriggerList);
    content->taskList.push_back(std::move(task));
  }
  for (const BuiltActorProperty& plain : built.storyActorPropertyList) {
    auto property = std::make_shared<ActorProperty>(plain.name);
    property->total = plain.total;
    property->defaultTotal = plain.defaultTotal;
    content->storyActorPropertyList.push_back(std::move(property));
  }
  content->globalTriggerList = SharedTriggers(built.globalTriggerList);
  return content;
}

namespace {

std::vector<BuiltTextMessage> BuiltMessages(const Phone_Manager::TextMessageList& messages) {
  std::vector<BuiltTextMessage> list;
  for (const auto& message : messages) {
    if (!message) continue;
    // A message without a sender is written with the None id.
    list.push_back({message->messageID, message->sender ? message->sender->contactID : TextLineID::None,
                    message->date, message->isRead});
  }
  return list;
}

Phone_Manager::TextMessageList SharedMessages(const std::vector<BuiltTextMessage>& built, const Phone_Manager& phones) {
  Phone_Manager::TextMessageList list;
  for (const BuiltTextMessage& message : built) {
    auto shared = std::make_shared<Phone_Manager::TextMessage>();
    shared->messageID = message.messageID;
    // The record carries a single id for the message, which fills both fields.
    shared->message = message.messageID;
    // The sender is looked up in the phones as they are now, so the contacts must already be in
    // place.
    shared->sender = phones.FindContact(message.senderID);
    shared->date = message.date;
    shared->isRead = message.isRead;
    list.push_back(std::move(shared));
  }
  return list;
}

}  // namespace

BuiltPhoneContent ToBuiltPhoneContent(const Phone_Manager& phones) {
  BuiltPhoneContent built;
  for (const auto& contact : phones.currentContactList)
    if (contact) built.contacts.push_back(*contact);
  built.copMessages = BuiltMessages(phones.copPhone.textMessageList);
  built.wifeMessages = BuiltMessages(phones.wifePhone.textMessageList);
  return built;
}

void ApplyBuiltPhoneContent(const BuiltPhoneContent& built, Phone_Manager& phones) {
  // Contacts are replaced before messages because SharedMessages resolves each sender through
  // these phones; in the reverse order it would search before the new contacts were there.
  phones.currentContactList.clear();
  for (const Phone_Manager::Contact& contact : built.contacts)
    phones.currentContactList.push_back(std::make_shared<Phone_Manager::Contact>(contact));
  phones.copPhone.textMessageList = SharedMessages(built.copMessages, phones);
  phones.wifePhone.textMessageList = SharedMessages(built.wifeMessages, phones);
}

namespace ImportedContent {

// The pointer leads to the component's own member, so writing through it changes the component,
// and it is valid only as long as that component lives.
DialogLineList* TextLineTable(engine::GameObject& object) { return &Objects(object).availableTextLines; }

ObjectIDCombinationsList* CombinationTable(engine::GameObject& object) {
  return &Objects(object).availableObjectCombinations;
}

// XMLParsing is looked for, and added if need be, only when the object has no Dialog_Manager; with
// one present, its table is used even if an XMLParsing exists too.
std::vector<DialogLineLength>* AudioLengthTable(engine::GameObject& object) {
  if (Dialog_Manager* dialogs = object.GetComponent<Dialog_Manager>()) return &dialogs->allDialogAudioLength;
  XMLParsing* parsing = object.GetComponent<XMLParsing>();
  return &(parsing ? parsing : object.AddComponent<XMLParsing>())->allDialogAudioLength;
}

// Expects an empty actor list: actors are appended, while the tables are overwritten. Collecting 3
// actors twice into the same content gives 6 actors but one set of tables. The preset dialogue
// lists are not touched here.
void Collect(engine::GameObject& object, BuiltContent& content) {
  if (const Knowledge_Manager* knowledge = object.GetComponent<Knowledge_Manager>())
    for (const auto& actor : knowledge->allActorsContent)
      if (actor) content.allActorsContent.push_back(ToBuiltActorContent(*actor));
  content.allDialogAudioLength = *AudioLengthTable(object);
  content.availableTextLines = *TextLineTable(object);
  content.availableObjectCombinations = *CombinationTable(object);
  if (const Phone_Manager* phones = object.GetComponent<Phone_Manager>()) content.phoneContent = ToBuiltPhoneContent(*phones);
}

void Apply(const BuiltContent& content, engine::GameObject& object) {
  if (Knowledge_Manager* knowledge = object.GetComponent<Knowledge_Manager>()) {
    // Clearing first keeps a repeated Apply from piling up actors. The list then holds new
    // records, so a pointer kept elsewhere to an earlier ActorContent does not follow the change.
    knowledge->allActorsContent.clear();
    for (const BuiltActorContent& actor : content.allActorsContent)
      knowledge->allActorsContent.push_back(FromBuiltActorContent(actor));
  }
  *AudioLengthTable(object) = content.allDialogAudioLength;
  *TextLineTable(object) = content.availableTextLines;
  *CombinationTable(object) = content.availableObjectCombinations;
  // Missing knowledge and phone managers are skipped, unlike the table owners above, which are
  // added on demand.
  if (Phone_Manager* phones = object.GetComponent<Phone_Manager>()) ApplyBuiltPhoneContent(content.phoneContent, *phones);
}

}  // namespace ImportedContent
