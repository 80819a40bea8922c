// The game state kept across a loop: the snapshot into the save game, its
// stored form, and the restore onto freshly reset content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameStateSnapshot.h"
#include "core/Manager.h"
#include "core/save/ToolsSaveGame.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/TextLineID.h"
#include "narrative/ToolsKnowledge.h"
#include "story/Story_Player.h"
#include "world/Phone_Manager.h"

namespace {

struct Contact {
  TextLineID contactID = TextLineID::None;
  std::string name;
};
using ContactList = std::vector<std::shared_ptr<Contact>>;

std::shared_ptr<ScriptGroup> Group(const std::string& fact, int priority, int total) {
  auto group = std::make_shared<ScriptGroup>();
  group->scriptGroupName = fact;
  group->parentKnowledge = fact;
  group->priority = priority;
  group->total = total;
  group->scriptNamesList = {fact + "_Script"};
  return group;
}

std::shared_ptr<actorDialog> Dialog(const std::string& name, ScriptGroupList groups) {
  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = name;
  dialog->defaultScriptGroup = std::make_shared<ScriptGroup>();
  dialog->activeScriptGroup = dialog->defaultScriptGroup;
  dialog->actorKnowledgeScriptGroups = std::move(groups);
  return dialog;
}

std::shared_ptr<Script> NamedScript(const std::string& title) {
  auto script = std::make_shared<Script>();
  script->scriptTitle = title;
  return script;
}

// One level of play: the player's content, the level's dialogues and scripts,
// the phone's contacts and the plant. Make() gives it freshly reset, as a
// level start does.
struct Level {
  std::shared_ptr<ActorContent> player;
  actorDialogList dialogs;
  ScriptList scripts;
  actorDialogList sequences;
  ScriptList sequenceScripts;
  ContactList phoneContacts;
  ContactList learned;
  FlowerSettings plant;
  bool hasPlant = true;
  bool inApartment = true;
  std::vector<engine::Ref<engine::Transform>> characters;

  void Make(Knowledge_Manager& knowledge) {
    knowledge.allActorsContent.clear();
    player = ActorContent::Create(Manager::Actors::Player, "Story_Player.graphml", knowledge.allActorsContent);
    AddActorKnowledge(player->actorKnowledgeList, "heardConfession");
    AddActorKnowledge(player->actorKnowledgeList, "knowsAboutCop");
    AddActorKnowledge(player->actorKnowledgeList, KnowledgeType::RestartDay);
    AddActorKnowledge(player->actorKnowledgeList, KnowledgeType::RestartOutOfTime);
    AddActorKnowledge(player->actorKnowledgeList, KnowledgeType::RestartShotByCop);
    AddActorKnowledge(player->actorTrophyList, KnowledgeType::Trophy, "trophyBeAlone", 80);
    knowledge.allActorKnowledge = player->actorKnowledgeList;
    dialogs = {Dialog("askAboutCop", {Group("heardConfession", 2, 0), Group("knowsAboutCop", 1, 0)}),
               Dialog("askAboutWatch", {Group("knowsAboutWatch", 1, 0)})};
    scripts = {NamedScript("Player_Hello"), NamedScript("Player_Bye")};
    sequences = {Dialog("sequenceCop", {Group("knowsAboutCop", 1, 0)})};
    sequenceScripts = {};
    phoneContacts = {std::make_shared<Contact>(Contact{TextLineID::Counter, "nadia"}),
                     std::make_shared<Contact>(Contact{TextLineID::Desk, "office"})};
    learned.clear();
  }

  GameStateSnapshot::LiveGameState Live(Knowledge_Manager& knowledge) {
    GameStateSnapshot::LiveGameState live;
    live.playerContent = player.get();
    live.dialogs = &dialogs;
    live.scripts = &scripts;
    live.sequences = &sequences;
    live.sequenceScripts = &sequenceScripts;
    live.characters = &characters;
    live.knowledgeManager = &knowledge;
    live.learnedContactIDs = [this] {
      std::vector<TextLineID> ids;
      for (const auto& contact : learned) ids.push_back(contact->contactID);
      return ids;
    };
    live.relearnContact = [this](TextLineID id) {
      for (const auto& contact : phoneContacts)
        if (contact->contactID == id) learned.push_back(contact);
    };
    live.inApartment = inApartment;
    live.readFlower = [this](FlowerSettings& settings) {
      if (!hasPlant) return false;
      settings = plant;
      settings.isValid = true;
      return true;
    };
    return live;
  }
};

class GameStateSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A conversation runtime made by an earlier test in this process leaves
    // its hook behind; these restores run with no conversation.
    ToolsKnowledge::delayedScriptGroupUpdate() = nullptr;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    knowledge = engine::GameObject::Create("ContentManager")->AddComponent<Knowledge_Manager>();
    level.Make(*knowledge);
  }
  void TearDown() override { runtime.reset(); }

  std::shared_ptr<ActorKnowledge> Fact(const std::string& name) {
    for (const auto& fact : level.player->actorKnowledgeList)
      if (fact->name == name) return fact;
    return nullptr;
  }

  // Plays a loop that ends shot by the officer.
  void PlayALoop() {
    auto confession = Fact("heardConfession");
    confession->state = true;
    confession->total = 2;
    confession->triggerLoop = 1;
    confession->triggerTime = 77.5f;
    confession->triggerLog = "001-077";
    Fact("restartDay")->total = 3;
    auto shot = Fact("restartShotByCop");
    shot->state = true;
    shot->total = 2;
    level.player->actorTrophyList[0]->state = true;
    level.dialogs[0]->neverAvailable = true;
    level.dialogs[0]->defaultScriptGroup->total = 4;
    level.dialogs[0]->actorKnowledgeScriptGroups[0]->total = 5;
    level.dialogs[0]->actorKnowledgeScriptGroups[1]->total = 6;
    level.scripts[1]->isUsed = true;
    level.learned = {level.phoneContacts[1]};
    level.plant = FlowerSettings{false, 2, 1, 3, 4};
  }

  // Saved, written, read back: what the next loop starts from.
  NewSaveGameFile RoundTrip(NewSaveGameFile& save) {
    GameStateSnapshot::UpdateSelectedSaveGameWithCurrentGameState(level.Live(*knowledge), save);
    const auto bytes = ToolsSaveGame::SerializeSaveGame(save, false);
    EXPECT_TRUE(bytes.has_value());
    auto read = ToolsSaveGame::DeserializeSaveGame(*bytes, false);
    EXPECT_TRUE(read);
    return read ? *read.record : NewSaveGameFile{};
  }

  std::unique_ptr<engine::Runtime> runtime;
  Knowledge_Manager* knowledge = nullptr;
  Level level;
};

TEST_F(GameStateSnapshotTest, ALoopRoundTripBringsBackWhatThePlayerLearned) {
  PlayALoop();
  NewSaveGameFile save;
  NewSaveGameFile saved = RoundTrip(save);
  EXPECT_EQ(saved.contactListID, std::vector<TextLineID>{TextLineID::Desk});
  EXPECT_EQ(saved.allScriptStatusList.size(), 1u);
  EXPECT_TRUE(saved.lastLoopFlower.isValid);
  EXPECT_EQ(saved.lastLoopFlower.waterLevel, 3);

  level.Make(*knowledge);  // the next level start
  engine::LogCapture log;
  GameStateSnapshot::ApplySelectedSaveGameSettingsToScripts(level.Live(*knowledge), saved);

  const auto confession = Fact("heardConfession");
  EXPECT_TRUE(confession->state);
  EXPECT_EQ(confession->total, 2);
  EXPECT_EQ(confession->triggerLoop, 1);
  EXPECT_FLOAT_EQ(confession->triggerTime, 77.5f);
  EXPECT_EQ(confession->triggerLog, "001-077");
  EXPECT_EQ(Fact("restartDay")->total, 3);
  EXPECT_TRUE(level.player->actorTrophyList[0]->state);
  ASSERT_EQ(level.learned.size(), 1u);
  EXPECT_EQ(level.learned[0], level.phoneContacts[1]);

  // The cause of the loop end is remembered, then cleared.
  const auto shot = Fact("restartShotByCop");
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"RESTART - restartShotByCop (2)"});
  EXPECT_EQ(knowledge->lastRestartKnowledge, shot);
  EXPECT_FALSE(shot->state);
  EXPECT_EQ(shot->total, 2);

  // Statuses, after the group switches of the known facts.
  const auto& dialog = *level.dialogs[0];
  EXPECT_TRUE(dialog.neverAvailable);
  EXPECT_EQ(dialog.defaultScriptGroup->total, 4);
  EXPECT_EQ(dialog.actorKnowledgeScriptGroups[0]->total, 5);
  EXPECT_EQ(dialog.actorKnowledgeScriptGroups[1]->total, 6);
  EXPECT_EQ(dialog.activeScriptGroup, dialog.actorKnowledgeScriptGroups[0]);
  EXPECT_FALSE(level.scripts[0]->isUsed);
  EXPECT_TRUE(level.scripts[1]->isUsed);
  EXPECT_FALSE(log.HasErrors());
}

TEST_F(GameStateSnapshotTest, KnownFactsSwitchTheGroupsOfDialoguesAndSequences) {
  Fact("knowsAboutCop")->state = true;
  NewSaveGameFile save;
  NewSaveGameFile saved = RoundTrip(save);
  // The switched group is both active and given its saved total.
  saved.allDialogsStatusList[0].actorKnowledgeScriptGroupsTotals = {7, 8};
  level.Make(*knowledge);
  GameStateSnapshot::ApplySelectedSaveGameSettingsToScripts(level.Live(*knowledge), saved);
  const auto& dialog = *level.dialogs[0];
  EXPECT_EQ(dialog.activeScriptGroup, dialog.actorKnowledgeScriptGroups[1]);
  EXPECT_EQ(dialog.actorKnowledgeScriptGroups[1]->total, 8);
  EXPECT_EQ(level.sequences[0]->activeScriptGroup, level.sequences[0]->actorKnowledgeScriptGroups[0]);
  // A fact the restore does not set switches nothing.
  EXPECT_EQ(level.dialogs[1]->activeScriptGroup, level.dialogs[1]->defaultScriptGroup);
}

TEST_F(GameStateSnapshotTest, AGroupCountMismatchIsLoggedAndKeepsTheLiveTotals) {
  NewSaveGameFile saved;
  actorDialogStatus status("askAboutCop", true);
  status.defaultScriptGroupTotal = 9;
  status.actorKnowledgeScriptGroupsTotals = {1, 2, 3};
  saved.allDialogsStatusList.push_back(status);
  saved.allDialogsStatusList.emplace_back("noSuchDialog", true);
  saved.allScriptStatusList.emplace_back("noSuchScript");
  level.dialogs[0]->actorKnowledgeScriptGroups[0]->total = 11;
  level.dialogs[0]->actorKnowledgeScriptGroups[1]->total = 12;

  engine::LogCapture log;
  GameStateSnapshot::ApplySelectedSaveGameSettingsToScripts(level.Live(*knowledge), saved);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "ApplySelectedSaveGameSettings(): Saved actorKnowledgeScriptGroupsTotals(3) doesn't "
                              "match the actorKnowledgeScriptGroups total (2) of the actorDialog askAboutCop!"});
  const auto& dialog = *level.dialogs[0];
  EXPECT_TRUE(dialog.neverAvailable);
  EXPECT_EQ(dialog.defaultScriptGroup->total, 9);
  EXPECT_EQ(dialog.actorKnowledgeScriptGroups[0]->total, 11);
  EXPECT_EQ(dialog.actorKnowledgeScriptGroups[1]->total, 12);
  EXPECT_FALSE(level.dialogs[1]->neverAvailable);
}

TEST_F(GameStateSnapshotTest, ThePlantIsSavedOnlyInTheApartment) {
  struct Case {
    const char* what;
    bool inApartment;
    bool hasPlant;
    int waterLevel;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"apartment with a plant", true, true, 3, false},
      {"apartment without a plant", true, false, 9, true},
      {"office", false, true, 9, false},
      {"office without a plant", false, false, 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewSaveGameFile save;
    save.lastLoopFlower = FlowerSettings{true, 1, 1, 9, 0};
    level.inApartment = c.inApartment;
    level.hasPlant = c.hasPlant;
    level.plant = FlowerSettings{false, 2, 1, 3, 4};
    engine::LogCapture log;
    GameStateSnapshot::UpdateSelectedSaveGameWithCurrentGameState(level.Live(*knowledge), save);
    EXPECT_EQ(save.lastLoopFlower.waterLevel, c.waterLevel);
    EXPECT_TRUE(save.lastLoopFlower.isValid);
    EXPECT_EQ(log.Errors(), c.logged ? std::vector<std::string>{"SaveCurrentGameToDisk() No currentFlower was found!"}
                                     : std::vector<std::string>{});
  }
}

TEST_F(GameStateSnapshotTest, TheSnapshotReplacesTheListsAndRefillsTheSameContactList) {
  NewSaveGameFile save;
  save.allScriptStatusList.emplace_back("fromAnEarlierSave");
  AddActorKnowledge(save.playerKnowledgeList, "fromAnEarlierSave");
  save.contactListID = {TextLineID::Counter, TextLineID::Counter};
  const TextLineID* contactsBefore = save.contactListID.data();
  level.learned = {level.phoneContacts[0]};
  GameStateSnapshot::UpdateSelectedSaveGameWithCurrentGameState(level.Live(*knowledge), save);
  EXPECT_TRUE(save.allScriptStatusList.empty());
  ASSERT_EQ(save.playerKnowledgeList.size(), level.player->actorKnowledgeList.size());
  EXPECT_EQ(save.playerKnowledgeList[0].name, level.player->actorKnowledgeList[0]->name);
  EXPECT_EQ(save.contactListID, std::vector<TextLineID>{TextLineID::Counter});
  EXPECT_EQ(save.contactListID.data(), contactsBefore);
  ASSERT_EQ(save.allDialogsStatusList.size(), 2u);
  EXPECT_EQ(save.allDialogsStatusList[1].dialogName, "askAboutWatch");
  // The copies are the save game's own: later play does not reach them.
  Fact("heardConfession")->state = true;
  EXPECT_FALSE(save.playerKnowledgeList[0].state);
}

TEST(LastRestartKnowledge, TheFirstSetRestartCauseOfTheSaveGame) {
  struct Case {
    const char* what;
    std::vector<std::pair<KnowledgeType, bool>> facts;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"only the day counter", {{KnowledgeType::RestartDay, true}}, nullptr},
      {"a cause not set", {{KnowledgeType::RestartDay, true}, {KnowledgeType::RestartBeatUp, false}}, nullptr},
      {"the first set cause",
       {{KnowledgeType::RestartDrugged, false}, {KnowledgeType::RestartBeAlone, true},
        {KnowledgeType::RestartDrugged, true}},
       "restartBeAlone"},
      {"a trophy is no cause", {{KnowledgeType::Trophy, true}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewSaveGameFile save;
    for (const auto& [kind, state] : c.facts) AddActorKnowledge(save.playerKnowledgeList, kind).state = state;
    const ActorKnowledge* found = GameStateSnapshot::GetLastRestartPlayerKnowledge(save);
    if (c.expected) {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name, c.expected);
    } else {
      EXPECT_EQ(found, nullptr);
    }
  }
  Manager::currentSaveGame.reset();
  EXPECT_EQ(GameStateSnapshot::GetLastRestartPlayerKnowledge(), nullptr);
}

}  // namespace

namespace {

// The hub's own live state: the player's learned contacts in his story
// script, the phone's contacts in the phone content.
TEST(GameStateSnapshotFromHub, ContactsAreSavedByIdentityAndRelearnedFromThePhone) {
  engine::Runtime runtime(engine::RuntimeConfig{});
  engine::GameObject* content = engine::GameObject::Create("ContentManager");
  auto* player = content->AddComponent<Story_Player>();
  auto* phone = content->AddComponent<Phone_Manager>();
  auto* hub = engine::GameObject::Create("Player_Input_Reader")->AddComponent<Manager>();
  hub->storyPlayer = player;
  hub->phoneManager = phone;
  auto contact = [](TextLineID id) {
    auto made = std::make_shared<Phone_Manager::Contact>();
    made->contactID = id;
    made->displayPhoneName = id;
    return made;
  };
  phone->currentContactList = {contact(TextLineID::Counter), contact(TextLineID::Desk), contact(TextLineID::Oven)};
  player->contactList = {phone->currentContactList[2], phone->currentContactList[0]};

  NewSaveGameFile save;
  GameStateSnapshot::UpdateSelectedSaveGameWithCurrentGameState(*hub, save);
  EXPECT_EQ(save.contactListID, (std::vector<TextLineID>{TextLineID::Oven, TextLineID::Counter}));

  player->contactList.clear();  // the script's reset at a level start
  GameStateSnapshot::ApplySelectedSaveGameSettingsToScripts(*hub, save);
  EXPECT_EQ(player->contactList,
            (std::vector<std::shared_ptr<Phone_Manager::Contact>>{phone->currentContactList[2],
                                                                   phone->currentContactList[0]}));
}

}  // namespace
