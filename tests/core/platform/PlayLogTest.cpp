/*
 * Checks the play log: the prefix in front of a line, the headings, the appending to the log file
 * and the dump of the save game. The text is built from static state, namely the object tagged
 * ContentManager, the world time, the time scale and the current save game, so each test sets up
 * the parts it needs. Text reaches the file only when a platform is registered, the save game
 * gives it a path and the file exists already. The fixture resets the statics that the base
 * fixture does not know.
 */
#include <memory>
#include <regex>
#include <string>

#include "PlatformTestSupport.h"
#include "actions/Player_Interactions.h"
#include "core/ToolsLogs.h"
#include "engine/data/Files.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Story.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"

namespace {

using platformtest::PlatformTest;
using platformtest::TestDesktop;

// A desktop whose stored save game is whatever the test puts there.
class StoredSaveDesktop : public TestDesktop {
 public:
  // The record is done on return, with no error even when nothing is stored, so a null save reads
  // as no save game.
  std::shared_ptr<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>> LoadDefaultSaveGameFileFromDiskAsync() override {
    auto op = std::make_shared<Kestrune::AsyncLoadDataOperation<NewSaveGameFile>>();
    op->OnComplete(stored, std::nullopt);
    return op;
  }
  std::shared_ptr<NewSaveGameFile> stored;
};

class PlayLogTest : public PlatformTest {
 protected:
  // These are put back here because the base fixture does not reset them; a log option left on
  // would make later tests write. The base call comes last, since it frees the runtime.
  void TearDown() override {
    ToolsLogs::writePlayLog = false;
    Story_World::worldTime = 0;
    engine::Time::SetTimeScale(1.0f);
    PlatformTest::TearDown();
  }
  // The content-manager object with the player's story script, its day
  // counter at `restartDay`.
  engine::GameObject* MakeContentManager(int restartDay) {
    // The tag matters, not the name: the prefix test moves the tag to another object and the
    // prefix follows it.
    engine::GameObject* object = engine::GameObject::Create("ContentManager");
    object->SetTag("ContentManager");
    auto* player = object->AddComponent<Story_Player>();
    player->restartDay = std::make_shared<ActorKnowledge>();
    player->restartDay->total = restartDay;
    return object;
  }
  // A desktop platform with a save game and, when asked, its log file.
  TestDesktop* MakeDesktopWithLog(bool createFile) {
    // The folder and the save game must be set before CreateLogFile, because the path is made from
    // both. With createFile false the path is known but no file is there, which is the case the
    // appender has to skip.
    auto* platform = MakePlatform<TestDesktop>();
    PlatformInterface::UseInstance(platform);
    platform->logFolder = (data.path() / "Logs").string();
    auto save = std::make_shared<NewSaveGameFile>();
    save->saveGameUniqueID = "dana_20240301_1200";
    Manager::currentSaveGame = save;
    if (createFile) platform->CreateLogFile(save.get());
    return platform;
  }
  std::string LogText(const TestDesktop& platform) {
    // The marker keeps a file that is missing apart from one that is empty; a test below expects
    // the empty text.
    auto text = engine::Files::ReadText(platform.GetLogFilePath());
    return text ? *text : "<missing>";
  }
};

TEST_F(PlayLogTest, PrefixShowsTheDayCountTheClockAndAScaleOtherThanOne) {
  EXPECT_EQ(ToolsLogs::GetBasicLogInfo(), "contentManager not INITIALIZED");

  engine::GameObject* object = MakeContentManager(7);
  // The clock shows minutes, seconds and hundredths: 75.25 is one minute, 15 seconds and 25
  // hundredths, hence 01:15:25.
  Story_World::worldTime = 75.25f;
  struct Row {
    float scale;
    const char* prefix;
  } rows[] = {
      {1.0f, "[007] 01:15:25 - "},
      {15.0f, "[007] 01:15:25(15) - "},
      {0.1f, "[007] 01:15:25(0) - "},
  };
  // A scale of 1 is left out and others are shown as whole numbers, so 0.1 appears as (0).
  for (const Row& row : rows) {
    engine::Time::SetTimeScale(row.scale);
    EXPECT_EQ(ToolsLogs::GetBasicLogInfo(), row.prefix) << row.scale;
  }

  engine::Time::SetTimeScale(1.0f);
  // The day is padded to at least three digits but not cut: 7 gives 007 and 1234 stays whole.
  object->GetComponent<Story_Player>()->restartDay->total = 1234;
  EXPECT_EQ(ToolsLogs::GetBasicLogInfo(), "[1234] 01:15:25 - ");

  // This object carries the tag but no Story_Player, so the day is left empty while the clock is
  // still printed. The old object loses its tag first, so that just one holds it.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  object->SetTag("Untagged");
  bare->SetTag("ContentManager");
  EXPECT_EQ(ToolsLogs::GetBasicLogInfo(), "[] 01:15:25 - ");
}

TEST_F(PlayLogTest, ActorPrefixNamesStoryTaskAndStateButTheWorldOnlyItsKind) {
  MakeContentManager(3);
  Story_World::worldTime = 2.5f;
  ActorContent world(Manager::Actors::World, "Story_World.graphml");
  EXPECT_EQ(ToolsLogs::GetActorBasicLogInfo(LogLineType::Trigger, world), "[003] 00:02:50 - WORLD [TRIGGER] - ");

  ActorContent wife(Manager::Actors::Wife, "Story_Wife.graphml");
  wife.currentStory = std::make_shared<Story>();
  wife.currentStory->title = "WaitForHusband";
  wife.currentTask = std::make_shared<ActorTask>();
  wife.currentTask->taskName = "SitOnSofa";
  // The two numbers come out as (total|step), here (2|4), followed by the player action in
  // brackets.
  wife.currentTask->total = 2;
  wife.currentTask->step = 4;
  auto* interactions = engine::GameObject::Create("Wife")->AddComponent<Player_Interactions>();
  interactions->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  wife.playerInteractions = interactions;
  EXPECT_EQ(ToolsLogs::GetActorBasicLogInfo(LogLineType::Dialog, wife),
            "[003] 00:02:50 - WIFE [DIALOG] - WaitForHusband: SitOnSofa(2|4) [InDialog] - ");
}

TEST_F(PlayLogTest, HeadingsOfEachKind) {
  auto save = std::make_shared<NewSaveGameFile>();
  // Times are rounded to whole seconds before they are split: 125.6 becomes 126, which is 2:06,
  // and 59.6 becomes 60, which carries over into 1:00.
  save->totalActorLoopTime = 125.6f;
  save->totalPlayerLoopTime = 59.6f;
  Manager::currentSaveGame = save;
  const std::string dashes = std::string(54, '-') + "\n";

  ToolsLogs::HeadingValues values;
  values.restartDayCount = 12;
  values.restartCause = "ShotByCop";
  values.buildDescription = "4711.20240301.12.00";
  values.dayText = "FRIDAY, 1ST";

  EXPECT_EQ(ToolsLogs::WriteLogHeading(ToolsLogs::WriteLogType::RestartGame, values), "\nRESTART GAME (DAY 12)\n\n");
  EXPECT_EQ(ToolsLogs::WriteLogHeading(ToolsLogs::WriteLogType::EndDayResult, values),
            "\nEND DAY (ShotByCop)\n" + dashes + "TOTAL Tomas game time : 2:06\nTOTAL Player game time : 1:00\n" +
                dashes);
  EXPECT_EQ(ToolsLogs::WriteLogHeading(ToolsLogs::WriteLogType::QuitGame, values),
            "\nQUIT GAME (Game NOT saved!)\n" + dashes);

  const std::string newGame = ToolsLogs::WriteLogHeading(ToolsLogs::WriteLogType::NewGame, values);
  const std::string resume = ToolsLogs::WriteLogHeading(ToolsLogs::WriteLogType::ResumeGame, values);
  // The user and the system depend on the machine, so only the fixed parts are compared. rfind
  // with position 0 tests whether the heading starts with the given text.
  for (const std::string* heading : {&newGame, &resume}) {
    EXPECT_EQ(heading->rfind(dashes + "USER: ", 0), 0u) << *heading;
    EXPECT_NE(heading->find("\nOS: "), std::string::npos);
    EXPECT_NE(heading->find("\nBUILD: 4711.20240301.12.00\n" + dashes + "\n"), std::string::npos);
  }
  // The date is the time of the run, so only its shape can be checked.
  const std::regex date("\nDATE: [A-Z][a-z]+ \\d{2}, \\d{4} at \\d{2}:\\d{2} (AM|PM)\n");
  EXPECT_TRUE(std::regex_search(newGame, date)) << newGame;
  EXPECT_TRUE(newGame.ends_with(dashes + "\nNEW GAME: \nFRIDAY, 1ST\n\n")) << newGame;
  EXPECT_TRUE(resume.ends_with(dashes + "\nRESUMING GAME: \n")) << resume;
}

TEST_F(PlayLogTest, HeadingsReachTheFileOnlyWithTheOptionOn) {
  TestDesktop* platform = MakeDesktopWithLog(true);
  ToolsLogs::HeadingValues values;
  values.restartDayCount = 2;

  // With the option off, headings and actor lines leave the file empty, as CreateLogFile made it.
  ToolsLogs::WriteLogHeading(ToolsLogs::WriteLogType::RestartGame, values);
  ActorContent world(Manager::Actors::World, "Story_World.graphml");
  ToolsLogs::WriteActorLog(world, "storm starts");
  ToolsLogs::WriteLogHeading("free text");
  EXPECT_EQ(LogText(*platform), "");

  ToolsLogs::writePlayLog = true;
  ToolsLogs::WriteLogHeading(ToolsLogs::WriteLogType::RestartGame, values);
  // The heading ends in two newlines of its own and the appender adds two more, which makes four.
  EXPECT_EQ(LogText(*platform), "\nRESTART GAME (DAY 2)\n\n\n\n");
  ToolsLogs::WriteActorLog(world, "storm starts");
  // No content manager exists here, so its notice stands in place of the prefix and runs straight
  // into WORLD. A line given no kind is an ACTION.
  EXPECT_TRUE(LogText(*platform).ends_with("contentManager not INITIALIZEDWORLD [ACTION] - storm starts\n\n"));
}

TEST_F(PlayLogTest, AppenderWritesOneEntryOrSkipsWithAWarning) {
  {
    engine::LogCapture log;
    ToolsLogs::WriteLogHeadingToFile("no platform yet");
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"WriteLogHeadingToFile(NO PlatformInstance): no platform yet)"});
  }
  TestDesktop* platform = MakeDesktopWithLog(false);
  const std::string path = platform->GetLogFilePath();
  {
    engine::LogCapture log;
    // Empty text is refused with its own warning, before the missing file is looked at.
    ToolsLogs::WriteLogHeadingToFile("");
    ToolsLogs::WriteLogHeadingToFile("line one");
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"WriteLogHeadingToFile() Logline is NULL, skipping writeLog!",
                                        "WriteLogHeadingToFile() LogFile " + path +
                                            " does not exist! Skipping write: line one"}));
    EXPECT_FALSE(engine::Files::Exists(path));
  }
  platform->CreateLogFile(Manager::currentSaveGame.get());
  engine::LogCapture log;
  // The option is off here and the lines are still written: the appender does not check it, so its
  // callers must. Each entry is followed by a blank line.
  ToolsLogs::WriteLogHeadingToFile("line one");
  ToolsLogs::WriteLogHeadingToFile("line two");
  EXPECT_TRUE(log.Warnings().empty());
  EXPECT_EQ(LogText(*platform), "line one\n\nline two\n\n");
}

TEST_F(PlayLogTest, SaveGameDumpReportsTheGuideFactOfEachRecordOrNull) {
  auto* platform = MakePlatform<StoredSaveDesktop>();
  PlatformInterface::UseInstance(platform);
  platform->stored = std::make_shared<NewSaveGameFile>();
  // The dump reads entry 62, so a list needs at least 63 entries. This one has 10 and is reported
  // as NULL, while the current save below has exactly 63 with the last one set, and is reported as
  // True.
  platform->stored->playerKnowledgeList.resize(10);  // too short

  auto current = std::make_shared<NewSaveGameFile>();
  current->playerKnowledgeList.resize(63);
  current->playerKnowledgeList[62].state = true;
  Manager::currentSaveGame = current;

  engine::GameObject* object = MakeContentManager(0);
  auto* knowledge = object->AddComponent<Knowledge_Manager>();
  auto player = ActorContent::Create(Manager::Actors::Player, "Story_Player.graphml", knowledge->allActorsContent);
  for (int i = 0; i < 63; ++i) player->actorKnowledgeList.push_back(std::make_shared<ActorKnowledge>());

  engine::LogCapture log;
  ToolsLogs::DebugSaveGameFile("after restart ");
  // The dump may need frames to load the stored save, so the message is looked for only after a
  // few have run.
  for (int i = 0; i < 3; ++i) runtime->RunFrame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "DEBUG SAVE FILE: after restart -> DISK: NULL / FILE: True / PLAYER:False"));
}

}  // namespace
