// The actor's emotions, face and wounds: emotion lines and looping emotions,
// the clip's emotion sounds, head expressions, the player's room tone, wound
// overlays, blood at a body part, footsteps and the spoon put down at the table.
#include <gtest/gtest.h>

#include "AnimControlFixture.h"
#include "SoundSupport.h"
#include "animation/IKController.h"
#include "audio/AudioObjecType.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "camera/BloodQualityProfiles.h"
#include "engine/animation/AnimationComponentTypes.h"
#include "engine/particles/Fluid.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Renderer.h"
#include "narrative/DialogLine.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Script.h"
#include "narrative/Story.h"
#include "world/BloodEmitter.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "audio/TrackID.h"
#include "engine/physics/BoxCollider.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"

namespace animtest {
namespace {

// Drives the wife's rig through her body, her actions and the clip event relay, then checks what
// reached the dialog display, the meshes, the emitters and the sounds. The setup gives the hub a
// display and short sequence scripts, so an emotion line can be looked up by its title and shown
// without story data. Tests change one condition at a time on the same rig, so the order of steps
// within a test matters: handcuffs, a death flag or a line already heard carry over to the next
// step.
class ActorEmotionTest : public AnimControlTest {
 protected:
  // The base setup has to come first, since the hub and the wife's rig are used straight after it.
  // The display and the hub are linked both ways, because the tests reach lines through the
  // display while the hub also holds a pointer to it.
  void SetUp() override {
    AnimControlTest::SetUp();
    display = engine::GameObject::Create("Canvas_Dialog")->AddComponent<Dialog_Display>();
    display->manager = hub;
    hub->dialogDisplay = display;
    hub->actorWife = wife.transform();
    // The step type decides how a line is shown: TextLineEmotion comes out as
    // TextDisplayType::ActorEmotion, TextLine as ActorEmotionText. Titles must match the names
    // that ActorLineIDName gives, or the lookup ends in the "Script was not found!" error.
    AddSequence("actorWifeCrying", StepType::TextLineEmotion);
    AddSequence("reactBeingShotArm", StepType::TextLine);
    for (const char* death : {"stabSelf_01", "stabSelf_02", "stabSelf_03", "stabSelf_04", "Suicide_Fail_End"})
      AddSequence(death, StepType::TextLine);
    // This title is not asked for by an ActorLineID here. The relay passes it as plain text, the
    // way a clip event names its sound.
    AddSequence("Emotion_Mira_Shot_Arm", StepType::TextLineEmotion);
  }

  // A sequence script whose step 1 the wife says.
  void AddSequence(const std::string& title, StepType lineStep) {
    // The heading must be pushed before the line, so that the spoken line lands at index 1. The
    // audio key carries the same number: the title "actorWifeCrying" gives
    // "Scripts/actorWifeCrying_ID_1".
    auto steps = std::make_shared<ScriptStepList>();
    auto heading = std::make_shared<ScriptStep>();
    heading->stepType = StepType::ScriptTitle;
    heading->textLine = title;
    auto line = std::make_shared<ScriptStep>();
    line->stepType = lineStep;
    // The new step must already own a dialogLine, as it is written to here without being created.
    // The line's parentScriptTitle is not set in this helper either, yet Speaking reads it, so it
    // has to be filled in on the way from Script to display.
    line->dialogLine->parentActor = Manager::Actors::Wife;
    line->dialogLine->audioKeyName = "Scripts/" + title + "_ID_1";
    line->dialogLine->en_US = "Oh.";
    steps->push_back(heading);
    steps->push_back(line);
    hub->clonedAllSequencesScriptList.push_back(std::make_shared<Script>(title, steps));
  }

  // Returns the title of the script whose emotion line is running, or an empty string when there
  // is no line, it is switched off, or it has no dialog line. Tests therefore read an empty result
  // as silence.
  std::string Speaking(const Player_Properties& body) const {
    const auto& line = body.activeActorEmotionLine;
    return line && line->isEnabled && line->dialogLine ? line->dialogLine->parentScriptTitle : std::string();
  }

  Dialog_Display* display = nullptr;
};

TEST_F(ActorEmotionTest, EmotionLinesShowStepOneAsTextOrSoundOncePerLoopWhereAskedAndDeathLinesLast) {
  wife.body->PlayActorEmotionLine(ActorLineID::actorWifeCrying);
  ASSERT_EQ(Speaking(*wife.body), "actorWifeCrying");
  EXPECT_EQ(wife.body->activeActorEmotionLine->textType, TextDisplayType::ActorEmotion);
  // The second line starts without a stop in between, so it must take the place of the first: the
  // display then holds 1 line, not 2.
  wife.body->PlayActorEmotionLine(ActorLineID::reactBeingShotArm);
  ASSERT_EQ(Speaking(*wife.body), "reactBeingShotArm");
  EXPECT_EQ(wife.body->activeActorEmotionLine->textType, TextDisplayType::ActorEmotionText);
  EXPECT_EQ(display->currentlyActiveDisplayDialogLines.size(), 1u) << "one emotion line at a time";

  wife.body->StopActorEmotionLine();
  EXPECT_TRUE(display->currentlyActiveDisplayDialogLines.empty());
  // The line was stopped, not finished, and still counts as heard. Only the scene reset two lines
  // below lets it play again.
  wife.body->PlayActorEmotionLine(ActorLineID::reactBeingShotArm);
  EXPECT_EQ(Speaking(*wife.body), "") << "heard once this loop";
  wife.body->InitializePlayerProperties(SceneLoadType::SceneReset);
  wife.body->PlayActorEmotionLine(ActorLineID::reactBeingShotArm);
  EXPECT_EQ(Speaking(*wife.body), "reactBeingShotArm") << "a new loop";

  {
    // No script titled talkCopDead was added in the setup, so asking for it must log the error
    // rather than fail silently. The capture lives only inside this block.
    engine::LogCapture log;
    wife.body->PlayActorEmotionLine(ActorLineID::talkCopDead);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetDialogLineFromID(talkCopDead): ERROR: Script was not found!"));
  }

  // A dead actor's own death line goes on to its end; any other line stops.
  for (const ActorLineID id : {ActorLineID::stabSelf_01, ActorLineID::stabSelf_02, ActorLineID::stabSelf_03,
                               ActorLineID::stabSelf_04, ActorLineID::Suicide_Fail_End, ActorLineID::actorWifeCrying})
    for (const bool dead : {false, true}) {
      const std::string title(ActorLineIDName(id));
      SCOPED_TRACE(title + (dead ? " dead" : " alive"));
      // The death flag is set before the line starts and is still set at the stop. For stabSelf_01
      // the alive pass ends silent and the dead pass keeps speaking, while actorWifeCrying ends
      // silent in both. As each line plays twice without a reset, this also needs the death lines
      // to be free of the once per loop limit.
      wife.body->isDead->state = dead;
      wife.body->PlayActorEmotionLine(id);
      wife.body->StopActorEmotionLine();
      const bool lasts = dead && id != ActorLineID::actorWifeCrying;
      EXPECT_EQ(Speaking(*wife.body), lasts ? title : "");
      // A death line is still running after the dead pass. Clearing the flag first lets the second
      // stop end it, so the next id starts from silence.
      wife.body->isDead->state = false;
      wife.body->StopActorEmotionLine();
    }
}

TEST_F(ActorEmotionTest, AnEmotionGoesOnWhileTheActorSaysNothingElseAndEndsWithItsStoryOrProperty) {
  auto story = std::make_shared<Story>();
  story->title = "CryingStory";
  wife.content->currentStory = story;
  // The last argument ties the emotion to the current story, so the story must be set before this
  // call. The second half of the test passes false there and gets an emotion that survives a
  // change of story.
  wife.body->StartActorEmotionalState(EmotionalState::Crying, true, true);
  wife.body->Update();
  EXPECT_EQ(Speaking(*wife.body), "actorWifeCrying");

  auto said = std::make_shared<DialogLine>();
  said->parentActor = Manager::Actors::Wife;
  said->en_US = "Where were you?";
  // Creating the line for the same actor silences the emotion at once, before another Update. The
  // emotional state itself stays active, which is why the crying comes back on the first Update
  // after the line ends.
  const auto talk = display->CreateDisplayDialogLine(said, TextDisplayType::SingleLine, nullptr, false);
  EXPECT_EQ(Speaking(*wife.body), "") << "her line silences the emotion";
  wife.body->Update();
  EXPECT_EQ(Speaking(*wife.body), "") << "not while she talks";
  display->EndDisplayDialogLine(talk);
  wife.body->Update();
  EXPECT_EQ(Speaking(*wife.body), "actorWifeCrying");

  // The new story differs from the first both as an object and by title. Ending the emotion must
  // also set the state back to None, otherwise a later Update would start the crying again.
  auto other = std::make_shared<Story>();
  other->title = "IdleStory";
  wife.content->currentStory = other;
  wife.body->Update();
  EXPECT_EQ(Speaking(*wife.body), "");
  EXPECT_EQ(wife.body->activeActorEmotionalState->emotionalState, EmotionalState::None);

  // Not tied to a story: its property ends it.
  wife.body->StartActorEmotionalState(EmotionalState::Crying, true, false);
  // The property takes over the part of the story as the end condition. While its state is unset
  // the crying goes on under IdleStory, and setting it to true ends the emotion on the next
  // Update.
  auto fact = std::make_shared<ActorProperty>("isScared");
  wife.body->activeActorEmotionalState->parentKnowledge = fact;
  wife.body->Update();
  EXPECT_EQ(Speaking(*wife.body), "actorWifeCrying") << "another story does not end it";
  fact->state = true;
  wife.body->Update();
  EXPECT_EQ(Speaking(*wife.body), "");
  EXPECT_EQ(wife.body->activeActorEmotionalState->emotionalState, EmotionalState::None);
}

TEST_F(ActorEmotionTest, TheClipsEmotionSoundIsSilentWhileAVoicedIntroLineRunsOrTheOfficerPassesOut) {
  auto* relay = wife.animator->gameObject().GetComponent<Anim_Interactions>();
  auto* dialog = wife.object->AddComponent<Dialog_Interactions>();
  wife.actions->dialogInteractions = dialog;
  // The intro line and its display line are both needed for the block. Only usesAudio is switched
  // off later, so the same enabled intro line first holds the clip's sound back and then lets it
  // through.
  dialog->activeIntroDialogLine = std::make_shared<DialogLine>();
  dialog->activeDisplayDialogLine = std::make_shared<DisplayDialogLine>();
  dialog->activeDisplayDialogLine->isEnabled = true;
  dialog->activeDisplayDialogLine->usesAudio = true;
  relay->PlayActorEmotion("Emotion_Mira_Shot_Arm");
  EXPECT_EQ(Speaking(*wife.body), "") << "her voiced intro line";
  dialog->activeDisplayDialogLine->usesAudio = false;
  relay->PlayActorEmotion("Emotion_Cop_Shot_Arm");
  EXPECT_EQ(Speaking(*wife.body), "") << "the officer's own sound";
  relay->PlayActorEmotion("Emotion_Mira_Shot_Arm");
  EXPECT_EQ(Speaking(*wife.body), "Emotion_Mira_Shot_Arm") << "an intro line without voice";

  wife.body->StopActorEmotionLine();
  // Passing out alone does not silence the clip's sound: with the wife as the actor the line still
  // has to play.
  Doing(wife, PlayerActions::PassingOut);
  relay->PlayActorEmotion("Emotion_Mira_Shot_Arm");
  EXPECT_EQ(Speaking(*wife.body), "Emotion_Mira_Shot_Arm") << "only the officer passes out silently";
  wife.body->StopActorEmotionLine();
  wife.body->actor = Manager::Actors::Cop;
  relay->PlayActorEmotion("Emotion_Shared_Shot_Arm");
  EXPECT_EQ(Speaking(*wife.body), "");
}

TEST_F(ActorEmotionTest, AChangedExpressionPutsOneHeadShapeAtFullWeight) {
  auto* head = engine::GameObject::Create("Head")->AddComponent<engine::SkinnedMeshRenderer>();
  // Weights of 30 match no expression, so they show whether Update wrote anything. Scared then
  // gives 0, 100, 0: the chosen shape goes to full and the others are cleared, not left at 30.
  // None clears all three.
  head->blendShapeWeights = {30.0f, 30.0f, 30.0f};
  wife.body->headSkinnedMeshRenderer = head;
  wife.body->Update();
  EXPECT_EQ(head->blendShapeWeights, (std::vector<float>{30.0f, 30.0f, 30.0f})) << "no change, no write";
  wife.body->selectedPlayerExpression = Player_Properties::PlayerExpression::Scared;
  wife.body->Update();
  EXPECT_EQ(head->blendShapeWeights, (std::vector<float>{0.0f, 100.0f, 0.0f}));
  wife.body->selectedPlayerExpression = Player_Properties::PlayerExpression::None;
  wife.body->Update();
  EXPECT_EQ(head->blendShapeWeights, (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

TEST_F(ActorEmotionTest, ThePlayersRoomToneFollowsHisRoom) {
  testsupport::ReadyAudio(*runtime);
  ActorRig player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player);
  // Both actors get the same event and the same kitchen hotspot, so the actor is the only
  // difference. The player's Update writes 2 for the kitchen, while the wife's instance must keep
  // its 8.
  for (ActorRig* a : {&player, &wife}) {
    a->body->currentRoomTone = ToolsAudio::CreateAudioEventInstance("event:/Sfx/Ambience/BED_RoomTone", AudioObjecType::RoomTone);
    a->body->currentHotspot = std::make_shared<Hotspot>();
    a->body->currentHotspot->location = Manager::currentLocation::Kitchen;
    a->body->Update();
  }
  EXPECT_EQ(testsupport::Parameter(*player.body->currentRoomTone, "CurrentLocation"), 2.0f);
  EXPECT_EQ(testsupport::Parameter(*wife.body->currentRoomTone, "CurrentLocation"), 8.0f) << "the player's only";
}

TEST_F(ActorEmotionTest, AWoundShowsItsOneOverlayTheOfficerTurnedWhenHandcuffedTheFatherInTheOffice) {
  // Each overlay starts hidden, so one that is active later was switched on by the call under
  // test.
  auto overlay = [](const char* name) {
    engine::GameObject* mesh = engine::GameObject::Create(name);
    mesh->SetActive(false);
    return mesh;
  };
  using T = Player_Properties::TextureState;
  Player_Properties& body = *wife.body;
  body.copShotLeg_Left = overlay("copShotLeg_Left");
  body.copShotLeg_Right = overlay("copShotLeg_Right");
  body.copShotTorso = overlay("copShotTorso");
  body.wifeShotInHead = overlay("wifeShotInHead");
  body.fatherShotTorso = overlay("fatherShotTorso");
  // The scene type is shared state outside the fixture and decides which wounds may show, so it is
  // set here instead of relying on what an earlier test left. It is switched to Office and back
  // further down.
  ToolsScenes::activeSceneType = SceneType::Apartment;

  body.SetActorTexture(T::Cop_ShotLeg);
  EXPECT_TRUE(body.copShotLeg_Left->activeSelf());
  // Being handcuffed moves the same leg wound from the left overlay to the right one. The flag is
  // not cleared again, and the bullet wound at the end of the test depends on that.
  body.isHandcuffed->state = true;
  body.SetActorTexture(T::Cop_ShotLeg);
  EXPECT_FALSE(body.copShotLeg_Left->activeSelf()) << "the others are hidden first";
  EXPECT_TRUE(body.copShotLeg_Right->activeSelf());
  body.SetActorTexture(T::Default);
  EXPECT_FALSE(body.copShotLeg_Right->activeSelf());

  body.SetActorTexture(T::Father_Shot);
  EXPECT_FALSE(body.fatherShotTorso->activeSelf()) << "the father's wound is the office's";
  ToolsScenes::activeSceneType = SceneType::Office;
  body.SetActorTexture(T::Father_Shot);
  EXPECT_TRUE(body.fatherShotTorso->activeSelf());
  body.SetActorTexture(T::Wife_Shot);
  EXPECT_FALSE(body.wifeShotInHead->activeSelf());

  // A shot's wound goes where the bullet hit.
  ToolsScenes::activeSceneType = SceneType::Apartment;
  body.actor = Manager::Actors::Cop;
  // The bone has no Bone_Properties yet, which selects the torso. Once the component names it a
  // leg, the overlay is copShotLeg_Right and not the left one, because the officer is still
  // handcuffed from above.
  body.hitBone = &engine::GameObject::Create("Spine")->transform();
  body.SetIsShotTexture();
  EXPECT_TRUE(body.copShotTorso->activeSelf()) << "a bone without its part is the torso";
  body.hitBone->gameObject().AddComponent<Bone_Properties>()->thisBone.boneType = Bone_Properties::BoneType::Leg;
  body.SetIsShotTexture();
  EXPECT_TRUE(body.copShotLeg_Right->activeSelf());
  // The hit bone is still the leg, yet the wife's wound shows at her head: for her the part that
  // was hit does not choose the overlay.
  body.actor = Manager::Actors::Wife;
  body.SetIsShotTexture();
  EXPECT_TRUE(body.wifeShotInHead->activeSelf());
}

TEST_F(ActorEmotionTest, TheModelsOverlaysAreFoundHiddenAtEveryStartAndTheHeadTakesTheExpressions) {
  engine::Transform* model = &wife.animator->transform();
  // Two children are named Head, and this bare one comes first. The search by name must go on past
  // it to the one that carries a SkinnedMeshRenderer, or the expressions would have no mesh to
  // write to.
  engine::GameObject::Create("Head")->transform().SetParent(model, false);  // the bone
  for (const char* name : {"wifeShotInHead", "wifeStabbedChest", "copShotHead", "Head"}) {
    engine::GameObject* mesh = engine::GameObject::Create(name);
    mesh->transform().SetParent(model, false);
    mesh->AddComponent<engine::SkinnedMeshRenderer>();
  }
  wife.body->actorModel = &model->gameObject();
  wife.body->FindModelMeshes();
  ASSERT_TRUE(wife.body->wifeShotInHead);
  EXPECT_TRUE(wife.body->wifeStabbedChest);
  EXPECT_FALSE(wife.body->copShotHead) << "another actor's wound";
  ASSERT_TRUE(wife.body->headSkinnedMeshRenderer);
  EXPECT_EQ(wife.body->headSkinnedMeshRenderer->gameObject().name(), "Head");
  // The wound is shown first so that the reset has something to hide. The overlay found by
  // FindModelMeshes must be inactive again after every new start.
  wife.body->SetActorTexture(Player_Properties::TextureState::Wife_Shot);
  wife.body->InitializePlayerProperties(SceneLoadType::SceneReset);
  EXPECT_FALSE(wife.body->wifeShotInHead->activeSelf());
}

// Adds blood settings, three templates and targets for torso and leg. The head target and the
// punch template are left unset, and the last step of the test relies on that to get its errors.
class BloodTest : public ActorEmotionTest {
 protected:
  void SetUp() override {
    ActorEmotionTest::SetUp();
    engine::RegisterAnimationComponentTypes();  // the fluid's components of the templates
    hub->bloodProfiles = hub->gameObject().AddComponent<BloodQualityProfiles>();
    settings = std::make_shared<BloodQualitySettings>();
    // The hub and the fixture share one settings object, so a test can change an override after
    // the setup and the next emitter sees it.
    hub->bloodProfiles->CurrentSettings = settings;
    settings->obiBloodEmitterPrefab = "Prefabs/Blood/Blood_Default";
    settings->obiBloodPoolEmitterPrefab = "Prefabs/Blood/Blood_Pool";
    settings->obiBloodSpurtEmitterPrefab = "Prefabs/Blood/Blood_Spurt";
    wife.body->bloodTarget_Torso = &engine::GameObject::Create("BloodTarget_Torso")->transform();
    wife.body->bloodTarget_Leg = &engine::GameObject::Create("BloodTarget_Leg")->transform();
  }
  std::shared_ptr<BloodQualitySettings> settings;
};

TEST_F(BloodTest, BloodIsNamedTimedOncePerPartWhenCheckedAndANewPoolStopsTheOthers) {
  using B = Bone_Properties::BoneType;
  // An override above 0 replaces the emit time, so the spurt gets 12. The pool's override of 0
  // means no override, and its emitter gets 60.
  settings->bloodSpurtSimulateOverride = 12.0f;
  settings->bloodPoolSimulateOverride = 0.0f;
  wife.body->CreateBloodEmitter(B::Torso, BloodEmitterType::Spurt, true);
  wife.body->CreateBloodEmitter(B::Torso, BloodEmitterType::Spurt, true);
  ASSERT_EQ(hub->activeBloodEmitterList.size(), 1u) << "the same part and kind once";
  // The reference is bound to the emitter itself, not to the list's slot, so it stays usable while
  // more emitters are appended below.
  const BloodEmitter& spurt = *hub->activeBloodEmitterList[0];
  EXPECT_EQ(spurt.maxEmitTime, 12.0f);
  EXPECT_EQ(spurt.targetBoneObj.get(), wife.body->bloodTarget_Torso.get());
  // The name is put together from part, kind and actor, so emitters of different parts or kinds
  // can be told apart in the scene.
  EXPECT_EQ(spurt.parentSolver->gameObject().name(), "BloodEmitter_Torso_Spurt_ACTOR_WIFE");
  EXPECT_TRUE(spurt.bloodEmitter) << "the template's emitter";
  wife.body->CreateBloodEmitter(B::Torso, BloodEmitterType::Spurt, false);
  EXPECT_EQ(hub->activeBloodEmitterList.size(), 2u) << "unchecked";

  wife.body->CreateBloodEmitter(B::Leg, BloodEmitterType::Pool, true);
  const BloodEmitter& firstPool = *hub->activeBloodEmitterList.back();
  EXPECT_EQ(firstPool.maxEmitTime, 60.0f) << "an override of 0 keeps the settings' time";
  EXPECT_FALSE(firstPool.isAsleep);
  // A second pool puts the first to sleep but keeps it in the list, which now holds 4: two spurts
  // and two pools. Only pools give way to each other, so the spurt at index 0 stays awake.
  wife.body->CreateBloodEmitter(B::Torso, BloodEmitterType::Pool, true);
  EXPECT_TRUE(firstPool.isAsleep);
  EXPECT_FALSE(hub->activeBloodEmitterList.back()->isAsleep);
  EXPECT_FALSE(hub->activeBloodEmitterList[0]->isAsleep) << "a spurt goes on";

  engine::LogCapture log;
  // This request has neither a target nor a template. It must log an error and add nothing, so the
  // count stays at 4.
  wife.body->CreateBloodEmitter(B::Head, BloodEmitterType::Punch, false);
  EXPECT_EQ(hub->activeBloodEmitterList.size(), 4u);
  EXPECT_FALSE(log.Errors().empty()) << "no head target, no punch template";
}

TEST_F(ActorEmotionTest, AStepOfAClipSoundsAtItsFootAsAWalkOrASlide) {
  testsupport::ReadyAudio(*runtime);
  // One instance serves the body and both feet. Every step has to move it to the right foot and
  // write its parameters anew, since it still holds those of the step before.
  wife.body->instancePlayerFootsteps =
      ToolsAudio::CreateAudioEventInstance(ToolsAudio::eventFootsteps, AudioObjecType::Footsteps);
  engine::GameObject* left = engine::GameObject::Create("LeftFoot");
  engine::GameObject* right = engine::GameObject::Create("RightFoot");
  IKController& ik = *wife.body->ikController;
  // The pairs hold pointers, so the loop fills in the controller's own foot data and not copies.
  for (auto [foot, bone] : {std::pair{&ik.leftFootIK, left}, std::pair{&ik.rightFootIK, right}}) {
    foot->footBoneRef = &bone->transform();
    foot->audioInstance = wife.body->instancePlayerFootsteps;
    foot->parentActor = Manager::Actors::Wife;
  }
  auto* relay = wife.animator->gameObject().GetComponent<Anim_Interactions>();
  const AudioObject& step = *wife.body->instancePlayerFootsteps;
  // Even events are the left foot and odd ones the right; 0 and 1 walk, 2 and 3 slide. Going from
  // event 1 to 2 shows that Walk is set back to 0 when Slide becomes 1.
  const struct {
    int event;
    engine::GameObject* foot;
    float walk, slide;
  } cases[] = {{0, left, 1, 0}, {1, right, 1, 0}, {2, left, 0, 1}, {3, right, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    relay->FootstepAudio(c.event);
    EXPECT_EQ(step.parentGameObject.get(), c.foot);
    EXPECT_EQ(testsupport::Parameter(step, "Walk"), c.walk);
    EXPECT_EQ(testsupport::Parameter(step, "Slide"), c.slide);
    EXPECT_EQ(testsupport::Parameter(step, "Actors"), 2.0f);
  }
}

TEST_F(ActorEmotionTest, TheWifeMadeToStopEatingPutsTheSpoonDownBeforeTheClipsEvent) {
  engine::GameObject* chairObject = engine::GameObject::Create("Chair_Mira");
  auto* chair = chairObject->AddComponent<Obj_Properties_Class>();
  engine::GameObject* slot = engine::GameObject::Create("Trigger_Spoon");
  slot->SetTag("Slot_Object");
  // The seat supplies the place for the spoon, so the wife's currentSitObject must point to this
  // chair for the spoon to find its slot.
  chair->sitProperties.spoonTrigger = &slot->transform();
  wife.actions->currentSitObject = chair;
  engine::GameObject* spoonObject = engine::GameObject::Create("Spoon_Mira");
  auto* spoon = spoonObject->AddComponent<Obj_Properties_Class>();
  spoon->objectClass = Obj_Properties_Class::objectClassList::PickUp;
  spoon->baseDescription.objectID = ObjectID::Spoon;
  spoon->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorHand;
  auto* relay = wife.animator->gameObject().GetComponent<Anim_Interactions>();
  wife.body->currentPlayerStateDetail = PlayerStateDetails::SittingDownTable;
  Rest(wife, "Base Layer.Eating.EatMeal_End_SpoonToTable");

  // The pass that leaves the spoon in her hand must come first. The forced pass moves it under the
  // slot and nothing moves it back, so in the other order the parent check would find it already
  // there.
  for (const bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced to idle" : "eating on");
    wife.body->handRightSnappedObject = spoon;
    wife.control->actionAnimState =
        forced ? AnimController::ActionAnimationState::ForcedToIdle : AnimController::ActionAnimationState::StartAction;
    relay->AnimEvent(0);
    EXPECT_EQ(wife.body->handRightSnappedObject.get(), forced ? nullptr : spoon);
    EXPECT_EQ(spoonObject->transform().parent() == &slot->transform(), forced);
  }
}

// A door and its leaf (local z is the open angle), in the given state.
Obj_Properties_Class* MakeDoor(const char* name, Obj_Properties_Class::DoorState state, float angle,
                               const engine::Vector3& at) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);  // kept as authored here
  object->transform().SetPosition(at);
  auto* door = object->AddComponent<Obj_Properties_Class>();
  door->objectClass = Obj_Properties_Class::objectClassList::Door;
  door->doorProperties.doorState = state;
  engine::GameObject* frame = engine::GameObject::Create("DoorMove");
  frame->transform().SetParent(&object->transform(), false);
  engine::GameObject* leaf = engine::GameObject::Create("Leaf");
  leaf->transform().SetParent(&frame->transform(), false);
  leaf->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  // The door points to the frame in the middle, not to the leaf. The open angle is on the frame's
  // first child, which is why tests change it through GetChild(0), and the leaf must stay that
  // first child.
  door->doorProperties.doorMoveTransform = &frame->transform();
  return door;
}

TEST_F(ActorEmotionTest, ALookThroughThePeepholeEndsOnceItsDoorNoLongerStandsShut) {
  using DoorState = Obj_Properties_Class::DoorState;
  Obj_Properties_Class* door = MakeDoor("Door_Front", DoorState::Closed, 0.0f, {0, 0, 2});
  engine::GameObject* peepholeObject = engine::GameObject::Create("DoorFront_Peephole");
  auto* peephole = peepholeObject->AddComponent<Obj_Properties_Class>();
  peephole->usableType = Obj_Properties_Class::usableTypeList::Peephole;
  peephole->peepHoleProperties.parentDoorObject = door;
  wife.content->playerInteractions = wife.actions;
  wife.actions->currentPlayerIdle = PlayerActionIdles::UsingStaticObject;
  wife.actions->currentPlayerIdleObject = &peepholeObject->transform();
  // Counts the queued stops instead of looking for one, so a second stop queued by a later Update
  // would show up.
  auto stops = [&] {
    int n = 0;
    for (const auto& action : wife.actions->globalActions)
      if (action && action->actionName == ActionID::StopUseStaticObjectAction) ++n;
    return n;
  };
  // Both shut states must let the look go on; a check for Closed alone would end it at a door that
  // is forced shut.
  for (const DoorState shut : {DoorState::Closed, DoorState::ForceClosed}) {
    door->doorProperties.doorState = shut;
    wife.body->Update();
    EXPECT_EQ(stops(), 0);
  }
  door->doorProperties.doorState = DoorState::Opening;
  wife.body->Update();
  // The door is still opening on this second Update, and the stop is still waiting in the queue.
  // It must not be queued again.
  wife.body->Update();
  ASSERT_EQ(stops(), 1) << "once";
  EXPECT_EQ(wife.actions->globalActions.front()->actionName, ActionID::StopUseStaticObjectAction);

  // Any other object in use stays in use.
  wife.actions->globalActions.clear();
  // The door stays open and the queue was emptied, so the object's type is the only thing that now
  // prevents a stop.
  peephole->usableType = Obj_Properties_Class::usableTypeList::Painting;
  wife.body->Update();
  EXPECT_EQ(stops(), 0);
}

TEST_F(ActorEmotionTest, TheOfficerComingInSeesWhoeverWorksADoorHeSeesStandOpenWiderThanTenDegrees) {
  using DoorState = Obj_Properties_Class::DoorState;
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  hub->storyCop = engine::GameObject::Find("ContentManager")->AddComponent<Story_Cop>();
  cop.content->currentStory = hub->storyCop->CopEntersApartmentStory;
  cop.body->DefineOtherActors();
  wife.transform()->SetPosition({0, 0, 4});  // no bones: his rays find nothing of her
  // The door stands between the two at z 2, with the wife behind it at z 4. She can only be
  // noticed through the door, by being its user.
  Obj_Properties_Class* door = MakeDoor("Door_Bedroom", DoorState::Opening, 30.0f, {0, 1.6f, 2});
  hub->allDoorsList = {door};
  // Looks again on each call and compares the closest actor found, so a result from an earlier
  // step must not linger when a condition is taken away.
  auto seesHer = [&] {
    cop.body->ActorsInSight();
    return cop.body->closestActorInSight.get() == wife.transform();
  };
  EXPECT_FALSE(seesHer()) << "nobody uses the door";
  door->doorProperties.currentDoorUser = wife.transform();
  EXPECT_TRUE(seesHer());
  // The angle is changed on the leaf: 9 degrees is under the limit of ten and hides her, 30 is
  // over it. It goes back to 30 before the wall is placed, so that the wall alone accounts for the
  // next result.
  door->doorProperties.doorMoveTransform->GetChild(0)->SetLocalEulerAngles({0, 0, 9.0f});
  EXPECT_FALSE(seesHer()) << "barely open";
  door->doorProperties.doorMoveTransform->GetChild(0)->SetLocalEulerAngles({0, 0, 30.0f});
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1.6f, 1});
  // The wall is centred at z 1 and reaches from -2 to 2 across and from -0.4 to 3.6 in height, so
  // it covers the line to the door at height 1.6.
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.1f});
  EXPECT_FALSE(seesHer()) << "a wall between him and the door";
  engine::Destroy(wall);
  Frames(1);
  EXPECT_TRUE(seesHer());
  // Door, user and angle are unchanged and she was seen a moment ago, so only the story can make
  // the difference.
  cop.content->currentStory = std::make_shared<Story>();
  EXPECT_FALSE(seesHer()) << "only as he comes in";
}

TEST_F(ActorEmotionTest, ADoorBrokenInWhileThePlayerIsInTheKitchenTellsHimAndHeSaysSo) {
  using DoorState = Obj_Properties_Class::DoorState;
  testsupport::ReadyAudio(*runtime);
  ActorRig player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player);
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  hub->actorPlayerProperties = player.body;
  player.content->playerInteractions = player.actions;
  hub->storyPlayer = engine::GameObject::Find("ContentManager")->AddComponent<Story_Player>();
  // The knowledge must exist and start as false, since the test reads its state before and after
  // the break.
  hub->storyPlayer->sawCopBreakingIn = std::make_shared<ActorKnowledge>("sawCopBreakingIn", false);
  {
    engine::LogCapture quiet;
    hub->knowledgeInteractions = hub->gameObject().AddComponent<Knowledge_Interactions>();
  }
  Obj_Properties_Class* door = MakeDoor("Door_Front", DoorState::Opening, 30.0f, {0, 0, 2});
  door->doorProperties.audioObjectEventPath = "event:/Sfx/Objects/Door/Door";
  // The relay is given only a track number. It finds the door through the object selected by the
  // officer's active action.
  cop.actions->activeAction->selectedObject = &door->transform();
  auto* relay = cop.animator->gameObject().GetComponent<Anim_Interactions>();
  player.body->currentHotspot = std::make_shared<Hotspot>();
  // The player saying so shows up as a SayLineAction in his own queue, not in that of the officer
  // whose clip made the sound.
  auto said = [&] {
    for (const auto& action : player.actions->globalActions)
      if (action && action->actionName == ActionID::SayLineAction) return true;
    return false;
  };

  relay->PlayDoorSfx(static_cast<int>(TrackID::DoorOpen));
  ASSERT_TRUE(door->doorProperties.audioInstance);
  EXPECT_EQ(door->doorProperties.audioInstance->parentGameObject.get(), &door->gameObject());
  // The cases that must change nothing come before the one that does: a break while he is in the
  // bedroom, then an opening while he is in the kitchen. The knowledge is never set back to false
  // here, so the kitchen break has to be last.
  player.body->currentHotspot->location = Manager::currentLocation::Bedroom;
  relay->PlayDoorSfx(static_cast<int>(TrackID::DoorBreak));
  EXPECT_EQ(door->doorProperties.audioInstance->parentGameObject.get(), player.object)
      << "a break sounds at the player";
  EXPECT_FALSE(hub->storyPlayer->sawCopBreakingIn->state);
  EXPECT_FALSE(said());
  player.body->currentHotspot->location = Manager::currentLocation::Kitchen;
  relay->PlayDoorSfx(static_cast<int>(TrackID::DoorOpen));
  EXPECT_FALSE(hub->storyPlayer->sawCopBreakingIn->state) << "an opening is no break";
  relay->PlayDoorSfx(static_cast<int>(TrackID::DoorBreak));
  EXPECT_TRUE(hub->storyPlayer->sawCopBreakingIn->state);
  EXPECT_TRUE(said());
}

}  // namespace
}  // namespace animtest
