// The conversation runtime: walking a script step by step, the intro line of a
// first dialogue, replies and the world's pause, skipping lines, and the ways
// a conversation ends.
#include "ConversationFixture.h"
#include "SoundSupport.h"
#include "audio/Music_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "engine/rendering/Camera.h"
#include "core/save/MusicStingEvent.h"
#include "narrative/DisplayDialogLine.h"

namespace conversationtest {
namespace {

class ConversationRuntime : public ConversationTest {};

// Follows five steps after the title and checks the state after each frame. scriptPosition is the
// index of the step started last: 1 for the player's line, 2 for the wife's, 3 for the wait.
// Without a canvas a text step takes two frames, one to start it and one to end it.
TEST_F(ConversationRuntime, AScriptRunsStepByStepThenExits) {
  auto steps = AddScript("fixtureScript");
  Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Player, "Hello there.");
  Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, "Hi.");
  Dialog_Manager::AddStep(steps, StepType::Wait, 1.0f);
  Dialog_Manager::AddStep(steps, StepType::ActorKnowledgeChange, Actor::Player, "learnedThing");
  Dialog_Manager::AddStep(steps, StepType::EndOfDialog);
  auto node = AddDialog("fixtureDialog", "fixtureScript");
  auto script = Scripts().back();
  Dialog_Interactions& runtimeUnderTest = *player.dialog;

  engine::LogCapture log;
  runtimeUnderTest.DoDialog(node, Mode::StartNewDialog);
  // DoDialog only prepares the script. The position still points at the title, and the first step
  // runs in the next frame.
  EXPECT_EQ(script->scriptPosition, 0);
  EXPECT_EQ(runtimeUnderTest.currentState, States::Idle);
  EXPECT_TRUE(TimelineHas("NEW Dialog: None [fixtureDialog]"));

  Frames(1);  // the player's line
  EXPECT_EQ(script->scriptPosition, 1);
  EXPECT_EQ(runtimeUnderTest.currentState, States::ShowTextLine);
  EXPECT_EQ(runtimeUnderTest.currentTalkingActor, Actor::Player);
  EXPECT_TRUE(runtimeUnderTest.dialogLineExchangeWasStarted);
  EXPECT_TRUE(TimelineHas("Hello there."));

  // No line could be put on screen: the step ends with an error instead of
  // waiting for ever.
  Frames(1);
  EXPECT_EQ(runtimeUnderTest.currentState, States::Idle);
  EXPECT_EQ(runtimeUnderTest.currentTalkingActor, Actor::None);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no dialog line is displayed for the current TextLine"));

  Frames(2);  // the wife's line, shown and over
  EXPECT_EQ(script->scriptPosition, 2);
  EXPECT_TRUE(TimelineHas("Hi."));

  // With 0.4 s per frame the 1 s wait needs three frames after the one that starts it: 0.4 and 0.8
  // are too little, 1.2 is enough. The starting frame takes nothing off the timer, which still
  // reads 1.0.
  World_Interactions::worldDeltaTime = 0.4f;
  Frames(1);  // the wait starts
  EXPECT_EQ(runtimeUnderTest.currentState, States::Waiting);
  EXPECT_FLOAT_EQ(runtimeUnderTest.waitingTimer, 1.0f);
  Frames(2);
  EXPECT_EQ(runtimeUnderTest.currentState, States::Waiting);
  EXPECT_EQ(script->scriptPosition, 3);
  Frames(1);  // 1.2 s of world time have passed
  EXPECT_EQ(runtimeUnderTest.currentState, States::Idle);
  // The end of the wait and the next step fall into separate frames, so the fact is still unknown
  // here and known one frame later.
  EXPECT_FALSE(learnedThing->state);

  Frames(1);
  EXPECT_TRUE(learnedThing->state);
  EXPECT_EQ(node->activeScriptGroup->total, 0);

  Frames(1);  // the last step: the group counts one more play
  EXPECT_TRUE(runtimeUnderTest.endOfDialog);
  EXPECT_EQ(node->activeScriptGroup->total, 1);

  // endOfDialog is a mark that the last step leaves for the following frame. That frame does the
  // clearing: the script is marked used and put back to its title so that it can be played again,
  // and both actors become Idle.
  Frames(1);
  EXPECT_EQ(runtimeUnderTest.currentDialog, nullptr);
  EXPECT_EQ(runtimeUnderTest.currentDialogMode, Mode::None);
  EXPECT_FALSE(runtimeUnderTest.endOfDialog);
  EXPECT_TRUE(script->isUsed);
  EXPECT_EQ(script->scriptPosition, 0);
  EXPECT_EQ(player.interactions->activeActionInteraction.activePlayerAction, PlayerActions::Idle);
  EXPECT_EQ(wife.interactions->activeActionInteraction.activePlayerAction, PlayerActions::Idle);
  EXPECT_TRUE(TimelineHas("END of Dialog."));
}

// In FirstDialog mode DoDialog compares the audioKeyName of the intro line with that of the first
// text step. If they are equal, the position moves to 2 and the wife's line is the first one
// shown. With another key it stays at 0 and the player's line is shown as usual.
TEST_F(ConversationRuntime, AFirstDialogSkipsTheIntroLineItMatches) {
  auto steps = AddScript("introScript");
  Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Player, "Honey, I'm home.");
  Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, "Welcome back.");
  auto node = AddDialog("introDialog", "introScript");
  auto script = Scripts().back();

  struct Case {
    const char* name;
    bool matching;
    int positionAfterStart;
    const char* firstLineShown;
  };
  const Case cases[] = {{"matching intro", true, 2, "Welcome back."},
                        {"other intro", false, 0, "Honey, I'm home."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    // Both cases play the same script object, so the position must not carry over from the case
    // before.
    script->scriptPosition = 0;
    // The timeline keeps the entries of earlier cases. The search below starts at this index so
    // that it finds a line of the current case only.
    const std::size_t before = debug->dialogTimelineList.size();
    auto intro = std::make_shared<DialogLine>();
    // Index 1 is the player's line, because index 0 holds the title. Taking the key from the step
    // itself keeps the test independent of how keys are formed.
    intro->audioKeyName = c.matching ? (*steps)[1]->dialogLine->audioKeyName : "Scripts/somethingElse_ID_01";
    player.dialog->activeIntroDialogLine = intro;
    player.dialog->DoDialog(node, Mode::FirstDialog);
    EXPECT_EQ(script->scriptPosition, c.positionAfterStart);
    Frames(3);
    std::string firstLine;
    const auto& timeline = debug->dialogTimelineList;
    // Only entries of the Dialog type are spoken lines; messages about the dialogue's start are
    // passed over.
    for (std::size_t i = before; i < timeline.size(); ++i)
      if (timeline[i].lineType == LogLineType::Dialog) {
        firstLine = Shown(timeline[i]);
        break;
      }
    EXPECT_EQ(firstLine, c.firstLineShown);
    // With endOfDialog set, ExitDialog closes the conversation at once instead of turning to a
    // goodbye. StartConversation then restores the InDialog state for the next case.
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog(true);
    StartConversation(player, wife);
  }
}

// Adds the World_Interactions whose pause the tests watch, and a dialogue with one line and two
// replies. Without a canvas it takes three frames from DoDialog to the replies.
class ConversationReplies : public ConversationTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    world = hub->gameObject().AddComponent<World_Interactions>();
    hub->worldInteractions = world;
    // Added before askedDialog, so replyA is the first entry of Dialogs();
    // AReplyClickCountsOnlyAfterTheHold takes it by that index.
    AddSpokenDialog("replyA");
    AddSpokenDialog("replyB");
    node = AddSpokenDialog("askedDialog", {"replyA", "replyB"});
  }
  World_Interactions* world = nullptr;
  std::shared_ptr<actorDialog> node;
};


// The tracks of the cursor's sounds played so far, in order.
std::vector<TrackID> CursorSounds(const Manager& hub) {
  // The hub's list holds the instances of other events too, so they are filtered by event path and
  // empty entries are skipped. The track is stored as a numeric parameter and is cast back to
  // TrackID.
  std::vector<TrackID> tracks;
  for (const auto& sound : hub.musicWorldAudioEventInstances)
    if (sound && sound->eventPath == ToolsAudio::eventCursor)
      tracks.push_back(static_cast<TrackID>(testsupport::Parameter(*sound, "trackID")));
  return tracks;
}

TEST_F(ConversationReplies, RepliesPauseTheWorldAndTakeClicksAfterHalfASecond) {
  // Audio has to be ready before the dialogue starts, because CursorSounds reads the event
  // instances that a played sound leaves on the hub.
  testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(3);  // line, its end, end of script
  ASSERT_EQ(player.dialog->currentState, States::DisplayingReplies);
  EXPECT_EQ(CursorSounds(*hub), std::vector<TrackID>{TrackID::CursorDisplayReplies}) << "the replies' cursor sound";
  EXPECT_TRUE(world->worldIsPaused);
  EXPECT_TRUE(world->inGamePaused);
  EXPECT_TRUE(TimelineHas("Displaying Replies for None [askedDialog]"));

  // Frames of 1/60 s of unscaled time: clicks only once more than 0.5 s passed.
  Frames(28);
  // 28 frames are about 0.47 s, just short of the limit. The hold has to count unscaled time
  // because the replies pause the world: measured in world time it would not advance, and no reply
  // could be chosen.
  EXPECT_FALSE(player.dialog->allowClickOnReplies);
  Frames(2);
  EXPECT_TRUE(player.dialog->allowClickOnReplies);

  // Closing the replies takes back the permission and sets the timer to zero, so the next set of
  // replies starts with a full hold of its own.
  player.dialog->EndDisplayReplies();
  Frames(1);
  EXPECT_FALSE(player.dialog->allowClickOnReplies);
  EXPECT_FLOAT_EQ(player.dialog->allowClickOnRepliesMinHoldTime, 0.0f);
}

// The first click comes in the frame in which the replies appear and must change nothing. After 31
// more frames, about 0.52 s, the same call is accepted: replyA becomes the current dialogue,
// askedDialog is put on dialogTree as the way back, and the world runs again.
TEST_F(ConversationReplies, AReplyClickCountsOnlyAfterTheHold) {
  auto replyA = Dialogs()[0];
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(3);
  ASSERT_EQ(player.dialog->currentState, States::DisplayingReplies);
  player.dialog->ExecuteDialogReply(node, replyA);
  EXPECT_EQ(player.dialog->currentState, States::DisplayingReplies);
  EXPECT_EQ(player.dialog->currentDialog, node);
  EXPECT_TRUE(world->worldIsPaused);

  Frames(31);
  player.dialog->ExecuteDialogReply(node, replyA);
  EXPECT_EQ(player.dialog->currentDialog, replyA);
  EXPECT_EQ(player.dialog->dialogTree, (actorDialogList{node}));
  EXPECT_FALSE(world->worldIsPaused);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Selected Reply: None [replyA]: replyA"));
}

// The topic's script has nothing but its title, so there is no line to play and the topic goes
// straight to its replies. The world is already paused and stays so; resuming it in between would
// let it run for a moment between two sets of replies.
TEST_F(ConversationReplies, ATopicWithoutContentShowsItsRepliesWithoutResuming) {
  AddScript("emptyTopic");
  auto topic = AddDialog("emptyTopic", "emptyTopic", {"replyA", "replyB"}, /*isTopic=*/true);
  node->childrenDialogNames.push_back("emptyTopic");
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  // Three frames to reach the replies and 31 for the hold before a click counts.
  Frames(34);
  player.dialog->ExecuteDialogReply(node, topic);
  EXPECT_EQ(player.dialog->currentDialog, topic);
  EXPECT_EQ(player.dialog->currentState, States::DisplayingReplies);
  EXPECT_TRUE(world->worldIsPaused);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No need to PauseWorld: emptyTopic"));
  // Back to the previous topic.
  player.dialog->ExecutePreviousTopicReply(0);
  // The argument 0 picked the first entry of dialogTree, which is askedDialog. The path is empty
  // afterwards because the conversation is back at its start.
  EXPECT_EQ(player.dialog->currentDialog, node);
  EXPECT_TRUE(player.dialog->dialogTree.empty());
  EXPECT_EQ(player.dialog->currentState, States::DisplayingReplies);
}

// The replies are still announced in the timeline, but in this scene the conversation is over in
// the same frame and the world is not paused. The permission to click therefore has to come
// without a current dialogue.
TEST_F(ConversationReplies, InTheOfficeRepliesEndTheConversationWithoutPausing) {
  ToolsScenes::activeSceneType = SceneType::Office;
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(3);
  EXPECT_FALSE(world->worldIsPaused);
  EXPECT_EQ(player.dialog->currentDialog, nullptr);
  EXPECT_TRUE(TimelineHas("Displaying Replies for None [askedDialog]"));
  // The office's hold runs whatever the state.
  Frames(31);
  EXPECT_TRUE(player.dialog->allowClickOnReplies);
}

// A lone reply that is a topic leaves nothing to choose, so it is entered without a display of
// replies or a pause. onlyTopic has a line of its own, unlike emptyTopic above, and is therefore
// playing and not yet at its replies.
TEST_F(ConversationReplies, ASingleTopicReplyIsEnteredAtOnce) {
  AddSpokenDialog("onlyTopic", {"replyA"}, /*isTopic=*/true);
  auto single = AddSpokenDialog("singleDialog", {"onlyTopic"});
  engine::LogCapture log;
  player.dialog->DoDialog(single, Mode::StartNewDialog);
  Frames(3);
  EXPECT_EQ(player.dialog->currentDialog->dialogName, "onlyTopic");
  EXPECT_NE(player.dialog->currentState, States::DisplayingReplies);
  EXPECT_FALSE(world->worldIsPaused);
}

// leafDialog has no children, so at its end the conversation goes back to the parent on dialogTree
// and shows the parent's replies.
TEST_F(ConversationReplies, WithoutRepliesTheTopicPathIsClimbed) {
  testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
  auto leaf = AddSpokenDialog("leafDialog");
  // The parent's script names an exit script.
  auto exitSteps = AddScript("parentExit");
  Dialog_Manager::AddStep(exitSteps, StepType::TextLine, Actor::Wife, "Bye.");
  auto exitDialogSteps = AddScript("defaultExit");
  Dialog_Manager::AddStep(exitDialogSteps, StepType::TextLine, Actor::Wife, "See you.");
  // The exit dialogue starts out with the script defaultExit, which makes its replacement by
  // parentExit visible at the end.
  registry->defaultExitDialog = AddDialog("defaultExitDialog", "defaultExit");
  auto parentSteps = AddScript("parentScript");
  // The test itself starts only leafDialog, so this step has to take effect through the climb to
  // its parent.
  Dialog_Manager::AddStep(parentSteps, StepType::DialogExitScript, "parentExit");
  auto parent = AddDialog("parentDialog", "parentScript", {"replyA", "replyB"});

  engine::LogCapture log;
  // The path is set by hand in place of earlier clicks. The empty entry in front checks that the
  // climb copes with it, and that nothing stays on the path afterwards.
  player.dialog->dialogTree = {nullptr, parent};
  player.dialog->DoDialog(leaf, Mode::StartNewDialog);
  Frames(3);
  EXPECT_EQ(player.dialog->currentDialog, parent);
  EXPECT_TRUE(player.dialog->dialogTree.empty());
  EXPECT_EQ(player.dialog->currentState, States::DisplayingReplies);
  EXPECT_EQ(CursorSounds(*hub), std::vector<TrackID>{TrackID::CursorDisplayReplies}) << "the parent's replies too";
  // The queued exit script became the default exit dialogue's script.
  EXPECT_EQ(registry->defaultExitDialog->activeScriptGroup->scriptNamesList,
            (std::vector<std::string>{"parentExit"}));
  EXPECT_EQ(player.dialog->queuedExitScript, nullptr);
}

// The step does not exchange the script while it is being walked. After the first frame the change
// is only stored and the group still lists nowScript. The second frame reaches the script's end,
// switches the group to laterScript and clears the store.
TEST_F(ConversationReplies, ADelayedScriptUpdateIsAppliedAtTheScriptsEnd) {
  auto later = AddScript("laterScript");
  Dialog_Manager::AddStep(later, StepType::TextLine, Actor::Wife, "Later.");
  auto steps = AddScript("nowScript");
  Dialog_Manager::AddStep(steps, StepType::UpdateCurrentDialogScript, "laterScript");
  auto spoken = AddDialog("spokenDialog", "nowScript", {"replyA"});
  engine::LogCapture log;
  player.dialog->DoDialog(spoken, Mode::StartNewDialog);
  Frames(1);
  EXPECT_EQ(player.dialog->storedActorDialogUpdate, spoken);
  EXPECT_EQ(spoken->activeScriptGroup->scriptNamesList, (std::vector<std::string>{"nowScript"}));
  Frames(1);
  EXPECT_EQ(spoken->activeScriptGroup->scriptNamesList, (std::vector<std::string>{"laterScript"}));
  EXPECT_EQ(player.dialog->storedActorDialogUpdate, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "UpdateDialogsFromKnowledge(): Doing DELAYED UPDATE for dialog 'spokenDialog' with stored "
                           "script 'laterScript'."));
}

// Registers the goodbyes among which UpdateExitDialog chooses: the wife's usual one, the one after
// her confession, and the default exit dialogue that carries the chosen script.
class ConversationExit : public ConversationTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    auto exitSteps = AddScript("exitDialogWife");
    Dialog_Manager::AddStep(exitSteps, StepType::TextLine, Actor::Wife, "Later.");
    // Read before the next AddScript, after which back() would be a different script.
    registry->exitDialogWife = Scripts().back();
    auto confessed = AddScript("startDialogWife_confessedHerPast_exitDialog");
    Dialog_Manager::AddStep(confessed, StepType::TextLine, Actor::Wife, "Thank you for listening.");
    registry->startDialogWife_confessedHerPast_exitDialog = Scripts().back();
    auto defaultSteps = AddScript("defaultExit");
    Dialog_Manager::AddStep(defaultSteps, StepType::TextLine, Actor::Player, "Bye.");
    registry->defaultExitDialog = AddDialog("defaultExitDialog", "defaultExit");
    talk = AddSpokenDialog("talkDialog");
  }
  std::shared_ptr<actorDialog> talk;
};

// Only the first case meets all the conditions for a goodbye: outside the office, not yet at the
// end, and not in the exit dialogue already. Without the last condition, leaving the goodbye would
// start the goodbye again. While it plays, the player stays InDialog; in the other cases
// ExitDialog clears everything at once.
TEST_F(ConversationExit, LeavingEarlySaysTheGoodbyeFirst) {
  struct Case {
    const char* name;
    SceneType scene;
    bool endOfDialog;
    bool inDefaultExit;
    bool playsGoodbye;
  };
  const Case cases[] = {{"apartment", SceneType::Apartment, false, false, true},
                        {"office", SceneType::Office, false, false, false},
                        {"end of dialogue", SceneType::Apartment, true, false, false},
                        {"already saying goodbye", SceneType::Apartment, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    ToolsScenes::activeSceneType = c.scene;
    StartConversation(player, wife);
    player.dialog->DoDialog(c.inDefaultExit ? registry->defaultExitDialog : talk, Mode::StartNewDialog);
    player.dialog->endOfDialog = c.endOfDialog;
    player.dialog->ExitDialog();
    if (c.playsGoodbye) {
      EXPECT_EQ(player.dialog->currentDialog, registry->defaultExitDialog);
      EXPECT_EQ(player.dialog->currentDialogMode, Mode::ExitDialog);
      EXPECT_EQ(player.interactions->activeActionInteraction.activePlayerAction, PlayerActions::InDialog);
    } else {
      EXPECT_EQ(player.dialog->currentDialog, nullptr);
      EXPECT_EQ(player.dialog->currentDialogMode, Mode::None);
      EXPECT_EQ(player.interactions->activeActionInteraction.activePlayerAction, PlayerActions::Idle);
    }
    // Closes the goodbye that the first case leaves running, so that the next case starts without
    // an open dialogue.
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
  }
}

// When the dialogue ends, the main camera is only requested: currentCameraBeingEnabled names it
// while the camera itself is still disabled. The change follows in later frames, and only then is
// the secondary camera switched off.
TEST_F(ConversationExit, TheEndAsksForTheMainCameraThroughTheFade) {
  auto* cams = engine::GameObject::Create("Camera_Main")->AddComponent<Camera_Controller>();
  cams->mainCam = cams->gameObject().AddComponent<engine::Camera>();
  cams->secondaryCam = engine::GameObject::Create("Camera_Secondary")->AddComponent<engine::Camera>();
  engine::Camera* detail = engine::GameObject::Create("Camera_Detail")->AddComponent<engine::Camera>();
  hub->cameraController = cams;
  auto* fade = hub->gameObject().AddComponent<Fade>();
  Fade::use = fade;
  cams->SwitchToSelectedCamImmediately(detail);
  // The detail view is shown through the secondary camera, so that one is the active camera and
  // not detail itself.
  ASSERT_EQ(cams->currentActiveCam.get(), cams->secondaryCam.get());

  StartConversation(player, wife);
  player.dialog->DoDialog(talk, Mode::StartNewDialog);
  player.dialog->endOfDialog = true;
  player.dialog->ExitDialog();
  EXPECT_EQ(cams->currentCameraBeingEnabled.get(), cams->mainCam.get()) << "a change of view, not a camera switched on";
  EXPECT_FALSE(cams->mainCam->enabled());
  // Stops as soon as the request is cleared. The limit of 60 frames turns a change that never
  // completes into failed checks instead of an endless loop.
  for (int i = 0; i < 60 && cams->currentCameraBeingEnabled; ++i) Frames(1);
  EXPECT_EQ(cams->currentActiveCam.get(), cams->mainCam.get());
  EXPECT_TRUE(cams->mainCam->enabled());
  EXPECT_FALSE(cams->secondaryCam->enabled());
  // A static pointer to a component of this test's hub. TearDown does not reset it, so it is
  // cleared here.
  Fade::use = nullptr;
}

// A queued script goes before the wife's usual goodbye and is used once: the second call already
// falls back to exitDialogWife. While isConfessingHerPast is true, her confession's goodbye takes
// its place.
TEST_F(ConversationExit, TheExitScriptIsChosenByWhoTalks) {
  auto confessing = AddFact("isConfessingHerPast", false);
  auto queued = AddScript("queuedExit");
  Dialog_Manager::AddStep(queued, StepType::TextLine, Actor::Wife, "Go.");
  // Goes through the registry at each call, so every check sees what the latest UpdateExitDialog
  // has put there.
  auto exitNames = [&] { return registry->defaultExitDialog->activeScriptGroup->scriptNamesList.front(); };

  player.dialog->queuedExitScript = Scripts().back();
  player.dialog->UpdateExitDialog();
  EXPECT_EQ(exitNames(), "queuedExit");
  EXPECT_EQ(player.dialog->queuedExitScript, nullptr);

  player.dialog->UpdateExitDialog();
  EXPECT_EQ(exitNames(), "exitDialogWife");
  confessing->state = true;
  player.dialog->UpdateExitDialog();
  EXPECT_EQ(exitNames(), "startDialogWife_confessedHerPast_exitDialog");
}

// DoDialog marks this script as animated and starts the listening animation. While the owner is in
// it, the EndOfDialog step does not complete but is tried again in the next frame, so the dialogue
// is still open after four frames. Ending it earlier would cut the animation off.
TEST_F(ConversationExit, AnEndOfDialogInAnAnimatedScriptWaitsForTheOwnersIdle) {
  auto steps = AddScript("nadiaCallsCop");
  Dialog_Manager::AddStep(steps, StepType::EndOfDialog);
  auto node = AddDialog("nadiaCallsCopDialog", "nadiaCallsCop");
  player.properties->actor = Actor::Cop;
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  EXPECT_TRUE(player.dialog->isAnimatedScript);
  EXPECT_EQ(player.interactions->activeActionInteraction.activeActionAnim, PlayerActionAnims::NadiaCallsCop_Listen);
  Frames(4);
  EXPECT_FALSE(player.dialog->endOfDialog);
  // The step steps back every frame.
  EXPECT_EQ(Scripts().back()->scriptPosition, 0);
  EXPECT_EQ(player.dialog->currentDialog, node);
  // The officer's be-alone end animations do not wait.
  player.interactions->activeActionInteraction.activeActionAnim =
      PlayerActionAnims::OfficeEndSequence_TomasBeAlone_01_Father;
  // The same step runs once more, now with an animation that is exempt from the wait, and ends the
  // dialogue in a single frame.
  Frames(1);
  EXPECT_TRUE(player.dialog->endOfDialog);
}

// No frame is run between DoDialog and the checks, so the animated mark and the sting must both be
// set by the start of the dialogue, before its first step.
TEST_F(ConversationExit, TheOfficersBeAloneScriptsPlayTheirStings) {
  hub->musicInteractions = hub->gameObject().AddComponent<Music_Interactions>();
  player.properties->actor = Actor::Father;
  const struct {
    const char* title;
    MusicStingEvent sting;
  } cases[] = {{"askAboutGretaReal_BeAlone", MusicStingEvent::World_OfficeEndSequence_TomasBeAlone_Before},
               {"askAboutGretaReal_endBeAlone", MusicStingEvent::World_OfficeEndSequence_TomasBeAlone_After}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    engine::LogCapture log;
    // Both cases share one Music_Interactions. Clearing its list first means that the comparison
    // with a single entry also shows that no other sting was played.
    hub->musicInteractions->playedStingEvents.clear();
    auto steps = AddScript(c.title);
    Dialog_Manager::AddStep(steps, StepType::EndOfDialog);
    player.dialog->DoDialog(AddDialog(std::string(c.title) + "Dialog", c.title), Mode::StartNewDialog);
    EXPECT_TRUE(player.dialog->isAnimatedScript);
    EXPECT_EQ(hub->musicInteractions->playedStingEvents, std::vector<MusicStingEvent>{c.sting});
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
  }
}

// In the first run the step is passed over and logged, and the fact stays unknown. In the second
// run two frames play both steps: the first grants learnedThing, the second names a fact that does
// not exist and only logs an error.
TEST_F(ConversationExit, KnowledgeIsNotLearnedWhileThePlayerIsUnconscious) {
  auto steps = AddScript("grantScript");
  Dialog_Manager::AddStep(steps, StepType::ActorKnowledgeChange, Actor::Player, "learnedThing");
  Dialog_Manager::AddStep(steps, StepType::ActorKnowledgeChange, Actor::Player, "noSuchFact");
  auto node = AddDialog("grantDialog", "grantScript");
  player.properties->isUnconscious->state = true;
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(1);
  EXPECT_FALSE(learnedThing->state);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SKIPPED GetKnowledge:learnedThing since PLAYER is unconscious!"));
  player.properties->isUnconscious->state = false;
  // The first run left the position on the step that was skipped. Going back to the title makes
  // the same step run again.
  Scripts().back()->scriptPosition = 0;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(2);
  EXPECT_TRUE(learnedThing->state);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "DoDialogScriptStep(grantScript) ActorKnowledgeChange ERROR: knowledge noSuchFact does not "
                           "exist!"));
}

// A wait of 10 s keeps the dialogue in the Waiting state for as long as a test needs it.
// speedUpTime shares the script, so it differs from waitDialog in its name alone.
class ConversationSkip : public ConversationTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    world = hub->gameObject().AddComponent<World_Interactions>();
    hub->worldInteractions = world;
    auto steps = AddScript("waitScript");
    Dialog_Manager::AddStep(steps, StepType::Wait, 10.0f);
    node = AddDialog("waitDialog", "waitScript");
    speedUp = AddDialog("speedUpTime", "waitScript");
  }
  World_Interactions* world = nullptr;
  std::shared_ptr<actorDialog> node;
  std::shared_ptr<actorDialog> speedUp;
};

// The first case is the one in which skipping is allowed, and each of the others changes one
// condition of it. The question IsSkipDialogLineValid and the action SkipDialogLineAction must
// give the same answer.
TEST_F(ConversationSkip, SkippingIsRefusedInTheseCases) {
  struct Case {
    const char* name;
    SceneType scene;
    bool knowsRestart;
    bool speedUpDialog;
    bool noNode;
    bool valid;
  };
  const Case cases[] = {{"waiting", SceneType::Apartment, true, false, false, true},
                        {"office", SceneType::Office, true, false, false, false},
                        {"restart unknown", SceneType::Apartment, false, false, false, false},
                        {"speedUpTime", SceneType::Apartment, true, true, false, false},
                        {"no node", SceneType::Apartment, true, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToolsScenes::activeSceneType = c.scene;
    knowsAboutRestart->state = c.knowsRestart;
    // The cases share one script and none of them plays it to the end, so position and current
    // dialogue are put back by hand before each start.
    Scripts().back()->scriptPosition = 0;
    player.dialog->currentDialog = nullptr;
    player.dialog->DoDialog(c.speedUpDialog ? speedUp : node, Mode::StartNewDialog);
    Frames(1);
    ASSERT_EQ(player.dialog->currentState, States::Waiting);
    // Removed only after the wait has begun; otherwise the case would never reach Waiting and
    // would be refused for another reason.
    if (c.noNode) player.dialog->currentDialog = nullptr;
    EXPECT_EQ(player.dialog->IsSkipDialogLineValid(true), c.valid);
    player.dialog->SkipDialogLineAction();
    EXPECT_EQ(player.dialog->isSkippingDialogLineAction, c.valid);
    // A skip that is still running would ignore the next request and leave its flag set for the
    // following case.
    player.dialog->EndSkipDialogLine();
    player.dialog->currentState = States::Idle;
  }
}

// Both halves use the same displayed line and change only its type. A thought is ended with the
// cursor's sound and without fast time, a spoken line starts fast time silently, so the number of
// sounds stays at one.
TEST_F(ConversationSkip, AThoughtIsEndedAtOnceWithTheCursorsSound) {
  testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(1);
  auto thought = std::make_shared<DisplayDialogLine>();
  thought->textType = TextDisplayType::Thought;
  // Set by hand because no canvas is there to create a line. The pointer is shared, so changing
  // textType further down also changes what the runtime sees.
  player.dialog->activeDisplayDialogLine = thought;
  player.dialog->SkipDialogLineAction();
  EXPECT_FALSE(player.dialog->isSkippingDialogLineAction) << "no fast time for a thought";
  EXPECT_EQ(CursorSounds(*hub), std::vector<TrackID>{TrackID::CursorSkipDialogLine});
  thought->textType = TextDisplayType::DialogLine;
  player.dialog->SkipDialogLineAction();
  EXPECT_TRUE(player.dialog->isSkippingDialogLineAction);
  EXPECT_EQ(CursorSounds(*hub).size(), 1u) << "a spoken line is skipped without it";
  player.dialog->EndSkipDialogLine();
}

// Skipping does not jump to the next step; it makes time run faster until that step comes. The
// request sets the fast scale to 5 and makes it the current one. Ending the skip sets the fast
// scale to 15 and returns the current scale to its default.
TEST_F(ConversationSkip, ASkipRunsFastTimeUntilTheNextStep) {
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(1);
  player.dialog->SkipDialogLineAction();
  EXPECT_TRUE(player.dialog->isSkippingDialogLineAction);
  EXPECT_FLOAT_EQ(world->timeScaleFast, 5.0f);
  EXPECT_FLOAT_EQ(world->timeScaleCurrent, 5.0f);

  // A second request while the skip runs changes nothing.
  world->timeScaleFast = 7.0f;
  // The 7 serves as a mark: a request that started the skip over would write 5 into timeScaleFast
  // again.
  player.dialog->SkipDialogLineAction();
  EXPECT_FLOAT_EQ(world->timeScaleFast, 7.0f);

  player.dialog->EndSkipDialogLine();
  EXPECT_FALSE(player.dialog->isSkippingDialogLineAction);
  EXPECT_FLOAT_EQ(world->timeScaleFast, 15.0f);
  EXPECT_FLOAT_EQ(world->timeScaleCurrent, world->timeScaleDefault);
}

}  // namespace
}  // namespace conversationtest
