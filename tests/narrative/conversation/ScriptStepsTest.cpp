// The step interpreter: branches on knowledge, script and dialogue jumps,
// dialogue flags, stories and tasks assigned by a conversation, and steps that
// name what does not exist.
#include "ConversationFixture.h"
#include "animation/AnimController.h"
#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "narrative/ToolsDialog.h"
#include "narrative/ToolsTasks.h"
#include "audio/TrackID.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace conversationtest {
namespace {

// Adds nothing to ConversationTest, so each test below runs on that fixture's own player, wife,
// script list and dialogue list.
class ScriptSteps : public ConversationTest {};

// Runs one dialogue twice with the fact flipped. While the fact is false the branch step is passed
// over and the text line after it in the same script is shown. Once it is true, branchYes takes
// over as the current script and its line is shown instead.
TEST_F(ScriptSteps, AKnowledgeBranchRunsItsScriptOnlyWhenTheStateMatches) {
  auto yes = AddScript("branchYes");
  Dialog_Manager::AddStep(yes, StepType::TextLine, Actor::Wife, "You know.");
  auto steps = AddScript("branching");
  Dialog_Manager::AddStep(steps, Actor::Player, "learnedThing", true, "branchYes");
  Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, "You don't know.");
  auto node = AddDialog("branchDialog", "branching");

  struct Case {
    bool state;
    const char* script;
    const char* line;
  };
  for (const Case& c : {Case{false, "branching", "You don't know."}, Case{true, "branchYes", "You know."}}) {
    SCOPED_TRACE(c.script);
    engine::LogCapture log;
    learnedThing->state = c.state;
    // Both passes share the same script objects, so the positions left by the first pass go back
    // to 0. Otherwise the second pass would not begin at the branch step.
    for (auto& script : Scripts()) script->scriptPosition = 0;
    player.dialog->DoDialog(node, Mode::StartNewDialog);
    Frames(2);  // the branch step, then the next text line
    // An ASSERT, because the next check dereferences the pointer and a mere EXPECT would carry on
    // into a null one.
    ASSERT_NE(player.dialog->currentScript, nullptr);
    EXPECT_EQ(player.dialog->currentScript->scriptTitle, c.script);
    EXPECT_EQ(LastShown(), c.line);
    // Comparing with the state checks both directions: the split entry has to be there when the
    // fact is true and has to be absent when it is false.
    EXPECT_EQ(TimelineHas("Knowledge Split: learnedThing is TRUE loading branchYes"), c.state);
    // The dialogue is closed and a new conversation opened, so the second case does not start
    // inside the first one.
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
  }
}

// Follows four steps over two scripts, one step to a frame: RemoveCurrentDialog, ExecuteScript,
// then DialogNeverAvailable and GoToDialog from the script jumped to.
TEST_F(ScriptSteps, ScriptAndDialogueJumpsAndDialogueFlags) {
  auto other = AddScript("otherScript");
  // A script jump leaves the dialogue as it is, so this step, though it stands in otherScript,
  // marks jumpDialog, the node that was started.
  Dialog_Manager::AddStep(other, StepType::DialogNeverAvailable);
  Dialog_Manager::AddStep(other, StepType::GoToDialog, "targetDialog");
  auto target = AddSpokenDialog("targetDialog");
  auto steps = AddScript("jumping");
  Dialog_Manager::AddStep(steps, StepType::RemoveCurrentDialog);
  Dialog_Manager::AddStep(steps, StepType::ExecuteScript, "otherScript");
  auto node = AddDialog("jumpDialog", "jumping");

  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(1);
  EXPECT_TRUE(node->removeCurrentDialog);
  // The two flags are independent. Removing the current dialogue does not also make it unavailable
  // for good; that takes the step in otherScript two frames later.
  EXPECT_FALSE(node->neverAvailable);
  Frames(1);  // the new script starts at its title
  EXPECT_TRUE(TimelineHas("Execute New Script: otherScript"));
  EXPECT_EQ(player.dialog->currentScript->scriptTitle, "otherScript");
  // The script is looked up by title because currentScript already points to otherScript here.
  // Back at position 0, it can run again from its first step.
  EXPECT_EQ(ToolsDialog::GetScriptFromTitle("jumping", Scripts())->scriptPosition, 0);  // rewound
  Frames(1);
  EXPECT_TRUE(node->neverAvailable);
  Frames(1);
  // A dialogue jump has to reach three holders: the dialogue manager, the player's active action
  // and the current conversation. If one kept the old node, they would disagree about which
  // dialogue is running.
  EXPECT_EQ(player.dialog->currentDialog, target);
  EXPECT_EQ(player.interactions->activeAction->selectedDialog, target);
  EXPECT_EQ(player.interactions->currentConversation->selectedDialog, target);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Start Dialog: None [targetDialog]"));
}

// The steps only record what was assigned, each on the content of the actor it names: the story on
// the wife, the task type on the player. Two steps need two frames.
TEST_F(ScriptSteps, AConversationAssignsStoriesAndTaskResumes) {
  auto story = std::make_shared<Story>();
  story->title = "AfterTalkStory";
  // The step names its story by title, so the story has to be in the wife's list before the script
  // runs. The check below compares pointers, so the assigned story must be this very object.
  wife.content->storyList.push_back(story);
  auto steps = AddScript("assigning");
  Dialog_Manager::AddStep(steps, StepType::ActorStory, Actor::Wife, "AfterTalkStory");
  Dialog_Manager::AddStep(steps, StepType::ResumeStoredTask, Actor::Player);
  auto node = AddDialog("assignDialog", "assigning");
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(2);
  EXPECT_EQ(wife.content->dialogAssignedStory, story);
  EXPECT_EQ(player.content->dialogAssignedTaskType, TaskType::ResumeStoredTask);
}

// Each case puts one bad step in front of a good text line. Finding the error in the log and the
// line on show after two frames proves that a wrong name costs one step and not the conversation.
TEST_F(ScriptSteps, StepsNamingWhatDoesNotExistAreLoggedAndSkipped) {
  struct Case {
    const char* name;
    // Adds the bad step to the script it is given. A callable is used because the cases need
    // different AddStep overloads, which a table of plain values could not express.
    std::function<void(const std::shared_ptr<ScriptStepList>&)> add;
    const char* error;
  };
  const Case cases[] = {
      {"branch fact",
       [](const auto& s) { Dialog_Manager::AddStep(s, Actor::Player, "noFact", true, "x"); },
       "DoDialogScriptStep(broken) ExecuteScriptActorKnowledge ERROR: knowledge noFact does not exist!"},
      {"dialogue", [](const auto& s) { Dialog_Manager::AddStep(s, StepType::GoToDialog, "noDialog"); },
       "DoDialogScriptStep(broken) GoToDialog ERROR: dialog noDialog does not exist!"},
      {"script", [](const auto& s) { Dialog_Manager::AddStep(s, StepType::ExecuteScript, "noScript"); },
       "DoNewDialogWithSelectedScript(noScript) ERROR: the script does not exist!"},
      {"story", [](const auto& s) { Dialog_Manager::AddStep(s, StepType::ActorStory, Actor::Wife, "NoStory"); },
       "DoDialogScriptStep(broken) ActorStory ERROR: story NoStory does not exist!"},
      {"sound for nobody", [](const auto& s) { Dialog_Manager::AddStep(s, StepType::PlayAudio, Actor::World, "x"); },
       "DoDialogScriptStep(broken) PlayAudio ERROR: a sound step needs the phone or a character as its actor!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass uses the titles "broken" and "brokenDialog" again. Emptying the lists first leaves
    // one script and one dialogue by those titles, so a lookup cannot land on an earlier pass's.
    Scripts().clear();
    Dialogs().clear();
    auto steps = AddScript("broken");
    c.add(steps);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, "Still here.");
    auto node = AddDialog("brokenDialog", "broken");
    engine::LogCapture log;
    player.dialog->DoDialog(node, Mode::StartNewDialog);
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_EQ(LastShown(), "Still here.");
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
  }
}

// The sound is attached to the speaker's head, and the script holds at the sound step until
// playback has stopped. A name that is not a known clip must not hold it up.
TEST_F(ScriptSteps, ACharactersSoundPlaysAtTheSpeakersHead) {
  testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
  engine::GameObject* head = engine::GameObject::Create("Head");
  head->transform().SetParent(&wife.object->transform(), false);
  head->transform().SetLocalPosition(engine::Vector3(0, 1.7f, 0));
  // The head is an object of its own below the wife's, so the parent check further down can tell a
  // sound placed at the head from one placed at her root object.
  wife.properties->boneHead = &head->transform();
  struct Case {
    const char* sound;
    const char* path;  // empty: no sound was made
    std::vector<std::string> errors;
  };
  // Thunder fails in three stages, logged in this order: the name is not in the enum, the event
  // path is then built with None and no bank holds that, and the instance made from it is not
  // valid.
  const Case cases[] = {
      {"gunfire", "event:/Sfx/OneShot/GunFire", {}},
      {"Thunder",
       "",
       {"PlaySfx(Thunder) Clip name does NOT exist in the OneShotEvent Enum list! ERROR:",
        "AudioSystem.GetEvent(event:/Sfx/OneShot/None) ERR_EVENT_NOTFOUND: no loaded bank holds this event",
        "InternalCreateAudioEventInstance() event:/Sfx/OneShot/None instanced is NOT VALID!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound);
    Scripts().clear();
    Dialogs().clear();
    auto steps = AddScript("sounding");
    Dialog_Manager::AddStep(steps, StepType::PlayAudio, Actor::Wife, c.sound);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, "After the sound.");
    auto node = AddDialog("soundDialog", "sounding");
    engine::LogCapture log;
    player.dialog->DoDialog(node, Mode::StartNewDialog);
    Frames(1);
    // An audio object is expected for the unknown clip too; it just has no event path. The ASSERT
    // guards the dereference on the next line.
    ASSERT_TRUE(player.dialog->currentAudioInstance);
    const AudioObject& sound = *player.dialog->currentAudioInstance;
    EXPECT_EQ(sound.eventPath, c.path);
    EXPECT_EQ(sound.audioType, AudioObjecType::ActorLine);
    // The whole list is compared, so the gunfire case also fails on an error nobody expected.
    EXPECT_EQ(log.Errors(), c.errors);
    // Only a sound that was really made has a parent to check and an end to wait for.
    if (*c.path) {
      EXPECT_EQ(sound.parentGameObject.get(), head);
      int frames = 0;
      // The limit of 60 frames keeps a sound that never stops from hanging the test. The script
      // would then still be waiting, and the LastShown check after the loop would report it.
      while (sound.PlaybackState() != engine::audio::PlaybackState::Stopped && frames++ < 60) {
        EXPECT_FALSE(TimelineHas("After the sound.")) << "the script waits for the sound, frame " << frames;
        Frames(1);
      }
      EXPECT_FALSE(TimelineHas("After the sound.")) << "not in the frame the sound ends";
    }
    Frames(2);
    EXPECT_EQ(LastShown(), "After the sound.")
        << "the script goes on once the sound is over, or at once without one";
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
  }
}

// The track decides the phone. With Phone_Cop as the phone of the call in every case, PhoneHangup
// and the unknown name play there, while PhoneDial911 goes to the wife's phone.
TEST_F(ScriptSteps, PhoneSoundsPlayOnThePhoneOfTheCallAndTheEmergencyToneOnTheWifesPhone) {
  testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
  auto makePhone = [](const char* name) {
    auto* phone = engine::GameObject::Create(name)->AddComponent<Obj_Properties_Class>();
    phone->objectClass = Obj_Properties_Class::objectClassList::PickUp;
    phone->usableType = Obj_Properties_Class::usableTypeList::Phone;
    phone->baseDescription.objectID = ObjectID::Phone;
    return phone;
  };
  Obj_Properties_Class* callPhone = makePhone("Phone_Cop");
  Obj_Properties_Class* wifePhone = makePhone("Phone_Wife");
  hub->apartmentManager = engine::GameObject::Create("Apartment")->AddComponent<Apartment_Manager>();
  // The two phones are reached by different routes: the wife's through the apartment manager, the
  // other through the player's activePhonecallPhone.
  hub->apartmentManager->objPhoneWife = wifePhone;
  player.interactions->activePhonecallPhone = callPhone;
  struct Case {
    const char* track;
    Obj_Properties_Class* phone;
    TrackID expected;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"PhoneHangup", callPhone, TrackID::PhoneHangup, {}},
      {"PhoneDial911", wifePhone, TrackID::PhoneDial911, {}},
      {"Bogus",
       callPhone,
       TrackID::None,
       {"PlaySfx(Bogus) Clip name does NOT exist in the TrackID Enum list! ERROR: no member named Bogus",
        "PlaySfx(Bogus) Clip name does NOT exist in the TrackID Enum list! ERROR:",
        "DoDialogScriptStep(calling) PlayAudioOverlap Bogus- Clip is not a VALID TrackID! ERROR:\nBogus names no "
        "TrackID"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.track);
    Scripts().clear();
    Dialogs().clear();
    // Without this, an instance from an earlier pass could satisfy the ASSERT below. PhoneHangup
    // and Bogus both use callPhone, so the third pass would find the sound of the first.
    for (auto* phone : {callPhone, wifePhone}) phone->phoneVariables.audioInstance = nullptr;
    player.interactions->activePhonecallPhone = callPhone;  // the end of the last call put it away
    auto steps = AddScript("calling");
    Dialog_Manager::AddStep(steps, StepType::PlayAudioOverlap, Actor::Phone, c.track);
    Dialog_Manager::AddStep(steps, StepType::TextLine, Actor::Wife, "Hello?");
    auto node = AddDialog("callDialog", "calling");
    engine::LogCapture log;
    player.dialog->DoDialog(node, Mode::StartNewDialog);
    Frames(1);
    // Holds for Bogus as well: an unknown track is logged, yet a sound is still made. On failure
    // the logged errors are printed, as they may tell why there is none.
    ASSERT_TRUE(c.phone->phoneVariables.audioInstance) << testing::PrintToString(log.Errors());
    // The dialogue manager and the phone must share one instance, not hold one each.
    EXPECT_EQ(player.dialog->currentAudioInstance, c.phone->phoneVariables.audioInstance);
    // An unknown name plays with no "trackID" written: the event's own default stays.
    EXPECT_EQ(testsupport::Parameter(*c.phone->phoneVariables.audioInstance, "trackID"),
              c.expected == TrackID::None ? 77.0f : static_cast<float>(c.expected));
    EXPECT_EQ(c.phone->phoneVariables.audioInstance->parentGameObject.get(), &c.phone->gameObject());
    EXPECT_TRUE(std::find(hub->worldAudioEventInstances.begin(), hub->worldAudioEventInstances.end(),
                          c.phone->phoneVariables.audioInstance) != hub->worldAudioEventInstances.end())
        << "a world sound of the sound effects";
    EXPECT_EQ(log.Errors(), c.errors);
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
  }
}

}  // namespace
}  // namespace conversationtest

namespace conversationtest {
namespace {

class PairedAnimationSteps : public ConversationTest {};

// The cases depend on each other, since how often she has kissed him carries over from pass to
// pass. The first kiss plays 471 and 472, the second 473 and 474, the third 475 and 476, and the
// fourth stays on that last pair. Reordering the rows breaks the test.
TEST_F(PairedAnimationSteps, AKissPlaysTheVariantOfHowOftenSheKissedHim) {
  storyPlayer->kissedByMira = AddFact("kissedByMira", false);
  wife.interactions->animController = wife.object->AddComponent<AnimController>();
  auto steps = AddScript("kissing");
  // The step names a set, not a clip. Which pair is played is settled only when the step runs,
  // with one clip for the player and the next number for the wife.
  Dialog_Manager::AddStep(steps, StepType::PlayAnimOwner, PlayerActionAnims::KissActorSet);
  auto node = AddDialog("kissDialog", "kissing");
  struct Case {
    int leading;
    int following;
  };
  const Case cases[] = {{471, 472}, {473, 474}, {475, 476}, {475, 476}};
  for (const auto& c : cases) {
    engine::LogCapture log;
    // One script serves all four passes, so it is rewound before each.
    Scripts().back()->scriptPosition = 0;
    player.dialog->DoDialog(node, Mode::StartNewDialog);
    Frames(1);
    EXPECT_EQ(player.dialog->currentState, States::PlayingAnimation);
    EXPECT_EQ(static_cast<int>(player.interactions->activeActionInteraction.activeActionAnim), c.leading);
    EXPECT_EQ(static_cast<int>(wife.interactions->activeActionInteraction.activeActionAnim), c.following);
    EXPECT_EQ(wife.interactions->animController->actionAnimState, AnimController::ActionAnimationState::Interrupted);
    // Nothing here plays the animation to its end, so the state is set to Idle by hand before the
    // dialogue is closed.
    player.dialog->currentState = States::Idle;
    player.dialog->endOfDialog = true;
    player.dialog->ExitDialog();
    StartConversation(player, wife);
  }
  EXPECT_TRUE(storyPlayer->kissedByMira->state);
}

// Checks both sides of the wait: the step holds while its owner does not count as idle, and is
// over one frame after there is no owner to wait for.
TEST_F(PairedAnimationSteps, BothActorsBackAtIdleEndTheAnimation) {
  auto steps = AddScript("giving");
  Dialog_Manager::AddStep(steps, StepType::PlayAnimOwner, PlayerActionAnims::GiveObjectStart);
  auto node = AddDialog("giveDialog", "giving");
  engine::LogCapture log;
  player.dialog->DoDialog(node, Mode::StartNewDialog);
  Frames(1);
  EXPECT_EQ(player.interactions->activeActionInteraction.activeActionAnim, PlayerActionAnims::GiveObjectStart);
  // No follower for a give start; the owner without an animator counts as
  // not idle, so the step holds.
  EXPECT_EQ(player.dialog->currentState, States::PlayingAnimation);
  // Dropping the owner's content stands for the end of its animation: the next frame finds nobody
  // left to wait for.
  player.dialog->playAnimationMasterActorContent = nullptr;
  Frames(1);
  EXPECT_EQ(player.interactions->activeActionInteraction.activeActionAnim, PlayerActionAnims::None);
  // The player goes back to InDialog and not to no action at all, because the conversation is
  // still running.
  EXPECT_EQ(player.interactions->activeActionInteraction.activePlayerAction, PlayerActions::InDialog);
}

}  // namespace
}  // namespace conversationtest
