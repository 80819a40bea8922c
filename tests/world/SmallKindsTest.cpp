// The small kinds' own states: the toilet's flush, the painting's variants,
// the radio's volume, the handcuffs worn and cut, and the present's identity.
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "audio/AudioObject.h"
#include "audio/TimelineInfo.h"
#include "audio/ToolsAudio.h"
#include "engine/animation/Animator.h"

namespace worldobjects {
namespace {

// Adds to the object fixture a helper for objects that are animated through child parts.
class SmallKindsTest : public ObjectTest {
 protected:
  // Puts an animator on a new child and names its controller. The child owns the animator, so the
  // returned pointer is only borrowed.
  engine::Animator* AnimatorUnder(Obj_Properties_Class* object, const char* name, const char* controller) {
    engine::Transform* at = Child(&object->transform(), name, "Untagged");
    auto* animator = at->gameObject().AddComponent<engine::Animator>();
    animator->controllerName = controller;
    return animator;
  }
};

TEST_F(SmallKindsTest, AFlushDuringAFlushMovesTheHandleOnlyAndAResetStopsIt) {
  Obj_Properties_Class* toilet = MakeObject("Toilet", C::Static);
  Obj_Properties_Class* flush = MakeObject("Flush", C::Static, U::ToiletFlush);
  flush->toiletFlushVariables.parentToilet = toilet;
  flush->toiletFlushVariables.handle = AnimatorUnder(flush, "Handle", "ToiletFlushHandle");
  flush->toiletFlushVariables.waterBottom = AnimatorUnder(flush, "Water", "ToiletWater");
  // Both objects wake only after the flush has its toilet and its animators.
  Wake(toilet);
  Wake(flush);
  runtime->RunFrames(1);
  auto& block = flush->toiletFlushVariables;
  flush->UseToiletFlush();
  ASSERT_TRUE(block.isFlushing);
  EXPECT_EQ(block.waterBottom->GetInteger("ContainerAnimation"), 0);
  // Remembers the running routine: if the second use started another, the handle would differ.
  const engine::RoutineHandle first = block.flushRoutine;
  flush->UseToiletFlush();
  EXPECT_EQ(block.flushRoutine, first) << "no second flush";
  // Called in the middle of a flush, the reset clears the flag and sends both animators to state
  // 10 at once, without waiting for the routine.
  flush->ResetToiletFlush();
  EXPECT_FALSE(block.isFlushing);
  EXPECT_EQ(block.handle->GetInteger("ContainerAnimation"), 10);
  EXPECT_EQ(block.waterBottom->GetInteger("ContainerAnimation"), 10);
  // Long enough for a routine that was not stopped to run on and show itself.
  runtime->RunFrames(200);
  EXPECT_FALSE(block.isFlushing);
}

TEST_F(SmallKindsTest, APaintingShowsOneVariantAndAnInvalidStateHidesAll) {
  Obj_Properties_Class::paintingClass painting;
  // Pointers to the references themselves, so that the loops below can fill the four members and
  // check them by index.
  engine::Ref<engine::GameObject>* variants[] = {&painting.painting01, &painting.painting02, &painting.painting03,
                                                 &painting.painting04};
  for (auto* v : variants) *v = engine::GameObject::Create("Variant");
  painting.SetPaintingState(3);
  // States count from 1 and the array from 0, so state 3 is index 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ((*variants[i])->activeSelf(), i == 2);
  // The nearest values on either side of the valid range 1 to 4. The first of them has to hide
  // variant 3, which is still showing.
  for (int invalid : {0, 5}) {
    // A new capture for each value, so the message of the first cannot satisfy the second.
    engine::LogCapture capture;
    painting.SetPaintingState(invalid);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SetPaintingState(" + std::to_string(invalid) +
                                                              ") ERROR: Selected invalid painting state"));
    for (auto* v : variants) EXPECT_FALSE((*v)->activeSelf());
  }
}

TEST_F(SmallKindsTest, TheRadioOffKeepsItsMusicRunningAndOnOnlyRaisesTheVolume) {
  Obj_Properties_Class* radio = MakeObject("Radio", C::Static, U::Audio);
  // An audio object with no event started, so this covers the flag and the kept instance; the
  // volume is checked on a real song in the next test.
  radio->audioProperties.musicInstance = std::make_shared<AudioObject>();
  radio->SetAudioState(true);
  EXPECT_TRUE(radio->audioProperties.isPlaying);
  radio->SetAudioState(false);
  EXPECT_FALSE(radio->audioProperties.isPlaying);
  EXPECT_NE(radio->audioProperties.musicInstance, nullptr) << "the music is not stopped";
}

TEST_F(SmallKindsTest, TheRadiosSongStartsUnheardKeepsItsBeatsAndIsFreedAtAResetAndReleasedOnLeaving) {
  Obj_Properties_Class* radio = Wake(MakeObject("Radio", C::Static, U::Audio, ObjectID::Radio));
  auto& block = radio->audioProperties;
  // Waking the radio creates its music; starting the song is a separate call.
  ASSERT_TRUE(block.musicInstance);
  block.StartRadioMusic();
  ASSERT_TRUE(block.timelineInfo);
  // The music holds the record by its bare address, so the handle has to match the owned record
  // and must not be used after that is freed.
  EXPECT_EQ(block.timelineHandle, block.timelineInfo.get());
  runtime->RunFrames(40);  // past the song's first marker and its first beats
  const engine::audio::EventInstance& music = block.musicInstance->eventInstance;
  EXPECT_EQ(block.musicInstance->PlaybackState(), engine::audio::PlaybackState::Playing);
  // Starts at a value no volume has, so a failed read is not mistaken for silence.
  float volume = -1.0f;
  music.getVolume(&volume);
  EXPECT_EQ(volume, 0.0f) << "unheard until switched on";
  EXPECT_EQ(block.musicInstance->parentGameObject.get(), &radio->gameObject()) << "it plays at the radio";
  EXPECT_EQ(block.timelineInfo->lastMarker.get(), "timingSongStart");
  // The beats are recorded while the radio is still silent, since the song runs whether or not it
  // is heard.
  EXPECT_GE(block.timelineInfo->currentMusicBar, 1);
  radio->SetAudioState(true);
  music.getVolume(&volume);
  EXPECT_EQ(volume, 1.0f);

  // A reset switches it off and frees the record, which the music no longer points at.
  radio->ResetObject();
  EXPECT_FALSE(block.isPlaying);
  EXPECT_FALSE(block.timelineInfo);
  // Starts as a non-null address, so finding null afterwards means that the music really gave it
  // back.
  void* data = &block;
  music.getUserData(&data);
  EXPECT_EQ(data, nullptr);
  runtime->RunFrames(120);  // past the song's end marker: nothing is written anywhere
  block.StartRadioMusic();
  ASSERT_TRUE(block.timelineInfo);
  EXPECT_TRUE(block.timelineInfo->lastMarker.get().empty()) << "a new record for the new song";

  // Releases the event but keeps the audio object, whose instance the next line still reads.
  block.Destroy();
  EXPECT_FALSE(block.musicInstance->eventInstance.isValid());
  EXPECT_FALSE(block.timelineInfo);
  block.Destroy();  // twice is harmless

  // A callback on an instance without its data reports the middleware's answer and succeeds.
  engine::audio::TimelineMarkerProperties marker{"timingSongEnd", 3750};
  // Removes earlier messages, so the error found below comes from this one call.
  log.Clear();
  // The callback gets an empty instance, so there is no record to write to; it logs the problem
  // and still answers Ok.
  EXPECT_EQ(ToolsAudio::BeatEventCallback(engine::audio::CallbackType::TimelineMarker, {}, &marker),
            engine::audio::Result::Ok);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Timeline Callback error: "));
}

TEST_F(SmallKindsTest, SnappedHandcuffsAreWornOnTheSpineAndCuttingTakesThemOutOfTheWorld) {
  Actor cop = MakeActor("ACTOR_COP", Manager::Actors::Cop, {0, 0, 0}, "Cop_UI");
  cop.properties->boneLeftArm = Child(cop.root, "Arm_L", "Bone");
  cop.properties->boneRightArm = Child(cop.root, "Arm_R", "Bone");
  // The hand is placed away from the actor's root, so a wrist put at the wrong bone would show in
  // its position.
  cop.properties->boneLeftHand = Child(cop.root, "Hand_L", "Bone", {-0.3f, 1, 0});
  Obj_Properties_Class* cuffs = MakePickUp("Handcuffs", U::Handcuffs, ObjectID::Handcuffs);
  auto& h = cuffs->handcuffVariables;
  h.handcuffDefault = &Child(&cuffs->transform(), "Default", "Untagged")->gameObject();
  h.handcuffSkinned = &Child(&cuffs->transform(), "Skinned", "Untagged")->gameObject();
  h.boneRoot = Child(&cuffs->transform(), "Root", "Untagged");
  h.boneLeftWrist = Child(h.boneRoot.get(), "Wrist_L", "Untagged");
  h.boneRightWrist = Child(h.boneRoot.get(), "Wrist_R", "Untagged");
  h.colliderInventory = &Child(&cuffs->transform(), "ColliderInventory", "Untagged")->gameObject();
  h.colliderHands = &Child(&cuffs->transform(), "ColliderHands", "Untagged")->gameObject();
  Wake(cuffs);
  // The cuffs change their name when worn, and the new name is looked up among these lines by its
  // key.
  objects->availableTextLines.push_back(std::make_shared<DialogLine>());
  objects->availableTextLines.back()->audioKeyName = "ActorSingleLines/ObjHandcuffsZipped";
  objects->availableTextLines.back()->en_US = "zipped";

  cuffs->SnapHandcuffsToActorHands(cop.properties);
  EXPECT_EQ(cuffs->pickUpProperties.currentParentType, P::ActorBody);
  EXPECT_EQ(cuffs->transform().parent(), cop.spine);
  EXPECT_TRUE(h.handcuffSkinned->activeSelf());
  EXPECT_FALSE(h.handcuffDefault->activeSelf());
  EXPECT_TRUE(cuffs->pickUpProperties.pickUpImpossibleForPlayer);
  ASSERT_NE(cuffs->baseDescription.objName, nullptr);
  EXPECT_EQ(cuffs->baseDescription.objName->en_US, "zipped");
  EXPECT_TRUE(cop.properties->isHandcuffed->state);
  // The link runs both ways: the cuffs hang on the actor and the actor knows the cuffs, so cutting
  // has to undo both ends.
  EXPECT_EQ(cop.properties->currentHandcuffs.get(), cuffs);
  // The wrist bone hangs on the arm but lies at the hand's position, (-0.3, 1, 0), so parent and
  // position are checked separately.
  EXPECT_EQ(h.boneLeftWrist->parent(), cop.properties->boneLeftArm.get());
  EXPECT_EQ(h.boneLeftWrist->position(), cop.properties->boneLeftHand->position());

  cuffs->CutHandcuffsFromActorHands(cop.properties);
  EXPECT_FALSE(cop.properties->isHandcuffed->state);
  EXPECT_FALSE(cop.properties->currentHandcuffs);
  // Cut cuffs do not go back to an inventory or a place in the room; they leave play for good
  // measure of this test's last check.
  EXPECT_EQ(cuffs->pickUpProperties.currentParentType, P::RemovedFromWorld);
}

TEST_F(SmallKindsTest, ThePresentIsThePresentWrappedAndTheBabyClothesOpen) {
  // Both names must be available, because each change of state also changes which object this is.
  for (const char* id : {"ObjPresent", "ObjBabyClothes"}) {
    auto line = std::make_shared<DialogLine>();
    line->audioKeyName = std::string("ActorSingleLines/") + id;
    line->en_US = id;
    objects->availableTextLines.push_back(line);
  }
  Obj_Properties_Class* present = MakePickUp("Present", U::Present, ObjectID::Present);
  // False means unwrapped. The present is opened first and wrapped again below, which shows that
  // each call sets the identity, the flag and the zoom anew.
  present->SetPresentState(false);
  EXPECT_EQ(present->baseDescription.objectID, ObjectID::BabyClothes);
  EXPECT_TRUE(present->pickUpProperties.canZoomInObject);
  EXPECT_TRUE(present->presentVariables.isOpen);
  present->SetPresentState(true);
  EXPECT_EQ(present->baseDescription.objectID, ObjectID::Present);
  // Pins the number itself, so inserting an earlier value into the enum without fixed numbers
  // fails here.
  EXPECT_EQ(static_cast<int>(present->baseDescription.objectID), 140);
  EXPECT_FALSE(present->presentVariables.isOpen);
  EXPECT_FALSE(present->pickUpProperties.canZoomInObject);
}

TEST_F(SmallKindsTest, ALoadedGunFlashesForATenthOfASecondAndAnEmptyOneDoesNot) {
  Obj_Properties_Class* gun = MakePickUp("Revolver", U::Gun, ObjectID::Revolver);
  gun->gunVariables.muzzleFlash = Child(&gun->transform(), "MuzzleFlash", "Untagged");
  // A new object starts active, so the flash is switched off first; otherwise the empty gun's
  // check would find it lit.
  gun->gunVariables.muzzleFlash->gameObject().SetActive(false);
  Wake(gun);
  gun->FireGunFX(false);
  EXPECT_FALSE(gun->gunVariables.muzzleFlash->gameObject().activeSelf());
  gun->FireGunFX(true);
  EXPECT_TRUE(gun->gunVariables.muzzleFlash->gameObject().activeSelf());
  // Ten frames cover the tenth of a second after which the flash goes out by itself.
  runtime->RunFrames(10);
  EXPECT_FALSE(gun->gunVariables.muzzleFlash->gameObject().activeSelf());
  // Opened only now, so that it holds what waking the knife logs and nothing from the gun.
  engine::LogCapture capture;
  Wake(MakePickUp("Knife", U::Knife, ObjectID::Knife));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "InitializeKnifeProperties(Knife) is MISSING the blood MESH"));
}

}  // namespace
}  // namespace worldobjects
