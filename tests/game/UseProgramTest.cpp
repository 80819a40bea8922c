// The booted game: every actor carries its use rules, the player drinks from
// a full mug he carries, a new game's plant starts healthy without flowers,
// and the radio plays in the loops after the first entry.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "actions/Use_Interactions.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/TimelineInfo.h"
#include "core/Manager.h"
#include "core/save/NewSaveGameFile.h"
#include "world/Apartment_Manager.h"
#include "engine/objects/GameObject.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

// Checks the wiring and the starting plant first, then one use: a request to use a carried mug
// must turn into the drinking action.
TEST_F(ProgramTest, ThePlayerDrinksFromACarriedFullMugAndTheNewPlantIsHealthy) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  for (engine::Transform* actor : {hub->actorPlayer.get(), hub->actorWife.get()}) {
    ASSERT_NE(actor, nullptr);
    auto* executor = actor->gameObject().GetComponent<Player_Interactions>();
    ASSERT_NE(executor->useInteractions, nullptr) << actor->gameObject().name();
    // The link has to run both ways: rules that pointed at another actor's executor would act for
    // the wrong actor.
    EXPECT_EQ(executor->useInteractions->playerInteractions.get(), executor);
  }
  ASSERT_NE(hub->currentFlower, nullptr);
  EXPECT_EQ(hub->currentFlower->flowerVariables.plantState, Obj_Properties_Class::PlantState::Healthy);
  EXPECT_EQ(hub->currentFlower->flowerVariables.flowerState, Obj_Properties_Class::FlowerState::None);

  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  engine::GameObject* mugObject = engine::GameObject::Find("Mug_Tomas");
  ASSERT_NE(mugObject, nullptr);
  auto* mug = mugObject->GetComponent<Obj_Properties_Class>();
  // Puts the mug straight into the inventory, so no walk or pick-up has to finish first.
  ToolsActors::PlaceInActorInventoryImmediately(mug, &player->transform());
  // Set before the request is queued, so the mug is already full whenever the action looks at it.
  mug->mugVariables.currentState = Obj_Properties_Class::mugStates::Full;
  ToolsActions::AddAction(*player->currentActorContent, ActionID::UsePickUpObjectAction, &mug->transform());
  // The request was UsePickUpObjectAction, yet the wait looks for UseInteractionAction with the
  // DrinkWater clip: the first must lead to the second. Both have to hold in the same frame, so
  // another use of the mug does not count.
  EXPECT_TRUE(RunUntil([&] {
    return executor->activeAction->actionName == ActionID::UseInteractionAction &&
           executor->activeAction->selectedActionAnim == PlayerActionAnims::DrinkWater;
  }, 60));
  EXPECT_EQ(executor->activeActionInteraction.activePlayerAction, PlayerActions::GenericAction);
}

// The missing timelineInfo serves as the sign that no song has been started. The save is then
// marked as having been inside, the scene is started again, and the record must appear.
TEST_F(ProgramTest, ALoopAfterTheFirstEntryStartsTheRadiosSongUnheardWithItsBeatRecord) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Obj_Properties_Class* radio = hub->apartmentManager->objRadio.get();
  ASSERT_NE(radio, nullptr);
  EXPECT_FALSE(radio->audioProperties.timelineInfo) << "the first entry finds the radio silent";
  // Has to be set before the scene starts, since this flag is what makes the coming loop one after
  // the first entry.
  Manager::currentSaveGame->gotInsideApartment = true;
  hub->StartSelectedScene(SceneType::Apartment);
  // The song's record is awaited first, and only then is musicInstance dereferenced in the next
  // wait.
  ASSERT_TRUE(RunUntil([&] { return radio->audioProperties.timelineInfo != nullptr; }, 300));
  ASSERT_TRUE(RunUntil([&] {
    return radio->audioProperties.musicInstance->PlaybackState() == engine::audio::PlaybackState::Playing;
  }, 30));
  EXPECT_EQ(radio->audioProperties.musicInstance->eventPath, "event:/Sfx/Music/RadioSongs");
  // The event itself is in the Playing state here while this flag is false and the volume is 0:
  // the song runs on silently, and isPlaying does not report the event's state.
  EXPECT_FALSE(radio->audioProperties.isPlaying);
  // Starts at an impossible volume, so a getVolume call that writes nothing fails the check
  // instead of passing as silence.
  float volume = -1.0f;
  radio->audioProperties.musicInstance->eventInstance.getVolume(&volume);
  EXPECT_EQ(volume, 0.0f);
}

}  // namespace
}  // namespace programtest
