/*
 * Fills one content record per actor from the story graphs, then ties the names in those records
 * to the members of the actor's story script. Static content has to be there before the dynamic
 * pass, which binds each actor first, then resolves trigger targets, then rebuilds the flat fact
 * list. Bound properties and stories end up as the same shared objects in script and record, so
 * what a script writes through its member is what the lists and triggers see. A name without a
 * partner is logged and the pass goes on.
 */
#include "narrative/Knowledge_Manager.h"

#include <string_view>

#include "actions/Object_Manager.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/StringCompare.h"
#include "engine/objects/GameObject.h"
#include "narrative/DialogLine.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/NarrativeNames.h"
#include "story/Story_Cop.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"

namespace {

// Reads through each pointer unchecked, so the list must hold no null facts; both callers add
// filled entries only. The returned view borrows the fact's own name, which stays put while the
// list reorders its pointers.
void SortByName(ActorKnowledgeList& list) {
  engine::StringCompare::StableSortByName(
      list, [](const std::shared_ptr<ActorKnowledge>& fact) -> std::string_view { return fact->name; });
}

// Names both ends of the trigger with their types, so that a logged binding error can be found in
// the story graph.
std::string TriggerTail(const StoryTrigger& trigger) {
  return " (entryName: " + trigger.entryName + "[" + StoryTriggerTypeName(trigger.entryType) + "] - exitName - " +
         trigger.exitName + "[" + StoryTriggerTypeName(trigger.exitType) + "] )";
}

// Passes a missing script component on as a null registry, which the binding loop then logs
// instead of dereferencing.
template <class Script>
StoryScriptRegistry* RegistryOf(Script* script) {
  return script ? &script->GetStoryScriptRegistry() : nullptr;
}

}  // namespace

void Knowledge_Manager::Awake() { Knowledge_Interactions::ConnectWorldController(); }

// The first record of the actor is returned, still owned by allActorsContent. Don't keep the
// pointer across BuildAllActorStaticContent, which clears that list.
ActorContent* Knowledge_Manager::GetActorContent(Manager::Actors actor) const {
  for (const auto& content : allActorsContent)
    if (content && content->actor == actor) return content.get();
  return nullptr;
}

void Knowledge_Manager::BuildAllActorStaticContent() {
  // Starting from an empty list keeps a second content build from adding to the records of the
  // first.
  allActorsContent.clear();
  ActorContent::Create(Manager::Actors::Player, "Story_Player.graphml", allActorsContent);
  ActorContent::Create(Manager::Actors::Wife, "Story_Wife.graphml", allActorsContent);
  ActorContent::Create(Manager::Actors::Cop, "Story_Cop.graphml", allActorsContent);
  ActorContent::Create(Manager::Actors::Father, "Story_Father.graphml", allActorsContent);
  ActorContent::Create(Manager::Actors::World, "Story_World.graphml", allActorsContent);

  const Object_Manager* objects = GetComponent<Object_Manager>();
  // Without an Object_Manager on this object there are no lines, and the wife's tasks keep the
  // description they have.
  const DialogLineList* lines = objects ? &objects->availableTextLines : nullptr;
  for (auto& record : allActorsContent) {
    // With no importer set, the import is skipped and the record stays as it was created.
    if (createActorStoryFromGraphMLFile) createActorStoryFromGraphMLFile(record->filename, *record);
    // Only the wife's tasks get a spoken line as description, matched by voice key: a task named
    // "Rest" takes the line whose audioKeyName is exactly "Rest".
    if (record->actor != Manager::Actors::Wife || !lines) continue;
    for (auto& task : record->taskList) {
      if (!task) continue;
      // The last matching line wins.
      for (const auto& line : *lines)
        if (line && line->audioKeyName == task->taskName) task->description = line;
    }
  }
}

void Knowledge_Manager::BuildAllActorDynamicContent() {
  Story_Player* player = GetComponent<Story_Player>();
  Story_Wife* wife = GetComponent<Story_Wife>();
  Story_Cop* cop = GetComponent<Story_Cop>();
  Story_Father* father = GetComponent<Story_Father>();
  Story_World* world = GetComponent<Story_World>();
  // The scripts are looked up once above and captured by reference, which holds because the
  // callback is used only during this call. An actor outside the five cases yields null and is
  // reported by the overload.
  BuildAllActorDynamicContent([&](Manager::Actors actor) -> StoryScriptRegistry* {
    switch (actor) {
      case Manager::Actors::Player: return RegistryOf(player);
      case Manager::Actors::Wife: return RegistryOf(wife);
      case Manager::Actors::Cop: return RegistryOf(cop);
      case Manager::Actors::Father: return RegistryOf(father);
      case Manager::Actors::World: return RegistryOf(world);
      default: return nullptr;
    }
  });
}

void Knowledge_Manager::BuildAllActorDynamicContent(
    const std::function<StoryScriptRegistry*(Manager::Actors)>& scriptOf) {
  for (auto& record : allActorsContent) {
    if (!record) continue;
    // An empty scriptOf counts as having no script for any actor, so every record is logged rather
    // than the call throwing.
    StoryScriptRegistry* script = scriptOf ? scriptOf(record->actor) : nullptr;
    if (script) {
      BuildSingleActorDynamicContent(*record, *script);
    } else {
      Utilities::LogError(std::string("BuildAllActorDynamicContent() ERROR: no story script was found for ") +
                          ActorsName(record->actor) + "!");
    }
    // Trophies live in their own list, so the fact loop below doesn't reach them and they need
    // their parent set here.
    if (record->actor == Manager::Actors::Player)
      for (auto& trophy : record->actorTrophyList)
        if (trophy) trophy->actorParent = Manager::Actors::Player;
    for (auto& fact : record->actorKnowledgeList)
      if (fact) fact->actorParent = record->actor;
  }

  // Triggers may watch another actor's fact, so only now that every actor's
  // facts are bound.
  for (auto& record : allActorsContent)
    if (record) AssignTargetPropertyToAllTriggerNodes(*record);

  // Rebuilt from scratch on each pass. The entries are the same fact objects the actor records
  // hold, so a state change shows in both lists.
  allActorKnowledge.clear();
  for (auto& record : allActorsContent)
    if (record)
      for (auto& fact : record->actorKnowledgeList)
        if (fact) allActorKnowledge.push_back(fact);
  SortByName(allActorKnowledge);
}

// The player's facts and trophies come from the script's build callbacks; the other actors' facts
// come from the registered members of their script. Tasks, properties and stories are bound the
// same way for all.
void Knowledge_Manager::BuildSingleActorDynamicContent(ActorContent& actorContent, StoryScriptRegistry& handler) {
  const bool player = actorContent.actor == Manager::Actors::Player;
  if (player) {
    if (handler.buildActorKnowledge) handler.buildActorKnowledge(actorContent.actorKnowledgeList);
    if (handler.buildActorTrophyList) handler.buildActorTrophyList(actorContent.actorTrophyList);
    // Compares by enumerator order: RestartDay itself and the kinds before it stay out, later
    // kinds go in.
    for (auto& fact : actorContent.actorKnowledgeList)
      if (fact && fact->restartKnowledgeType > KnowledgeType::RestartDay) allRestartKnowledgeList.push_back(fact);
  }
  DefineActorTaskListMethods(actorContent, handler);
  if (!player) {
    // PairActorKnowledgeVariables appends, so without this clear a repeated binding would list
    // each fact twice.
    actorContent.actorKnowledgeList.clear();
    PairActorKnowledgeVariables(actorContent.actorKnowledgeList, handler);
  }
  PairActorTriggerVariables(actorContent, handler);
  PairActorStoryVariables(actorContent, handler);
}

void Knowledge_Manager::DefineActorTaskListMethods(ActorContent& actorContent, const StoryScriptRegistry& handler) {
  for (auto& task : actorContent.taskList) {
    if (!task) continue;
    // The link is purely by name: a task "Rest" needs a registered method "DoRest". Renaming
    // either side alone breaks it, which shows only in the log at run time.
    const std::string methodName = "Do" + task->taskName;
    if (const NamedTaskMethod* method = handler.FindTaskMethod(methodName)) {
      task->taskAction = method->method;
    } else {
      // Drops any action from an earlier binding, so an unmatched task can't run an outdated
      // method.
      task->taskAction = nullptr;
      Utilities::LogError(std::string("DefineActorTaskListMethods() ERROR: ") + ActorsName(actorContent.actor) +
                          " could not find method " + methodName + ".");
    }
  }
}

void Knowledge_Manager::PairActorKnowledgeVariables(ActorKnowledgeList& actorKnowledgeList,
                                                    const StoryScriptRegistry& handler) {
  for (const auto& member : handler.knowledgeMembers()) {
    if (!member.slot) continue;
    // A fact already in the slot is kept and only renamed, so pointers held elsewhere stay valid.
    if (!*member.slot) *member.slot = std::make_shared<ActorKnowledge>();
    (*member.slot)->name = member.name;
    actorKnowledgeList.push_back(*member.slot);
  }
  SortByName(actorKnowledgeList);
}

// The script's slot takes over the graph's own record instead of a copy. Triggers are later
// resolved against the same storyActorPropertyList, so a value the script writes is the one they
// watch.
void Knowledge_Manager::PairActorTriggerVariables(ActorContent& actorContent, const StoryScriptRegistry& handler) {
  for (auto& property : actorContent.storyActorPropertyList) {
    if (!property) continue;
    if (std::shared_ptr<ActorProperty>* slot = handler.FindPropertySlot(property->name)) {
      *slot = property;
    } else {
      Utilities::LogError("PairActorTriggerVariables(): ERROR: " + handler.scriptKindName +
                          " does not contain graphML actorProperty " + property->name +
                          " (did you Build STATIC content with latest changes?)");
    }
  }
  // A slot the graph does not fill would leave the script's rules writing
  // through nothing: it gets a record of its own, which no trigger watches.
  std::string missing;
  for (const auto& member : handler.propertyMembers()) {
    if (!member.slot || *member.slot) continue;
    *member.slot = std::make_shared<ActorProperty>(member.name);
    // Names are collected into one warning, as in "first, second", instead of one message per
    // slot.
    missing += (missing.empty() ? "" : ", ") + member.name;
  }
  if (!missing.empty())
    engine::Debug::LogWarning(handler.scriptKindName + ": graph properties missing from the story graph: " + missing);
}

// Works the other way round from the properties: the script's Story object stays and is filled
// from the graph's, then takes its place in the record. This must come before the trigger targets
// are assigned, since those are set on the stories found in storyList.
void Knowledge_Manager::PairActorStoryVariables(ActorContent& actorContent, const StoryScriptRegistry& handler) {
  StoryList bound;
  for (auto& story : actorContent.storyList) {
    if (!story) continue;
    std::shared_ptr<Story>* member = handler.FindStoryMember(story->title);
    if (!member) {
      Utilities::LogError("PairActorStoryVariables(): ERROR: " + handler.scriptKindName +
                          " does not contain graphML story " + story->title +
                          " (did you Build STATIC content with latest changes?)");
      // The unmatched story isn't added to bound, so it drops out of the record's list.
      continue;
    }
    if (!*member) *member = std::make_shared<Story>();
    (*member)->Clone(*story);
    bound.push_back(*member);
  }
  // Replaced only after the loop, which still walks the old list.
  actorContent.storyList = std::move(bound);
}

// Covers the three places that hold triggers: the actor's global list, its stories and its tasks.
void Knowledge_Manager::AssignTargetPropertyToAllTriggerNodes(ActorContent& actorContent) {
  AssignTargetPropertyToStoryTriggerNodes(actorContent.globalTriggerList, actorContent);
  for (const auto& story : actorContent.storyList)
    if (story) AssignTargetPropertyToStoryTriggerNodes(story->monitorTriggerList, actorContent);
  for (const auto& task : actorContent.taskList)
    if (task) AssignTargetPropertyToStoryTriggerNodes(task->monitorTriggerList, actorContent);
}

// A fact is searched in the record of the actor the trigger names, a property only in the owner's
// record. The first entry of that name is taken.
void Knowledge_Manager::AssignTargetPropertyToStoryTriggerNodes(const StoryTriggerList& triggerList,
                                                               const ActorContent& selectedActorContent) {
  const std::string owner = ActorsName(selectedActorContent.actor);
  for (const auto& trigger : triggerList) {
    if (!trigger) continue;
    if (trigger->isActorKnowledge) {
      const std::string target = ActorsName(trigger->targetActorKnowledgeActor);
      if (const ActorContent* watched = GetActorContent(trigger->targetActorKnowledgeActor)) {
        // Cleared before the search, so a failed match on a repeated binding leaves no target from
        // the previous one.
        trigger->targetActorKnowledge = nullptr;
        for (const auto& fact : watched->actorKnowledgeList) {
          if (fact && fact->name == trigger->name) {
            trigger->targetActorKnowledge = fact;
            break;
          }
        }
      } else {
        Utilities::LogError("ERROR: Story_" + owner + " could not find actorKnowledgeList for " + target +
                            " with knowledge " + trigger->name + "!" + TriggerTail(*trigger));
      }
      if (!trigger->targetActorKnowledge || trigger->targetActorKnowledge->name.empty())
        Utilities::LogError("ERROR: Story_" + owner + " could not find ActorKnowledge [" + target + "] " +
                            trigger->name + " from TRIGGER!" + TriggerTail(*trigger));
    } else {
      trigger->targetActorProperty = nullptr;
      for (const auto& property : selectedActorContent.storyActorPropertyList) {
        if (property && property->name == trigger->name) {
          trigger->targetActorProperty = property;
          break;
        }
      }
      // An empty name is reported too: a trigger without a name would otherwise match an unnamed
      // property unnoticed.
      if (!trigger->targetActorProperty || trigger->targetActorProperty->name.empty())
        Utilities::LogError("ERROR: Story_" + owner + " could not find ActorProperty: " + trigger->name +
                            " from TRIGGER!" + TriggerTail(*trigger));
    }
  }
}
