// The booted game's phones: the content's contacts and messages on both
// screens, a number typed on the keys and called, and the contact learned
// surviving a loop restart once.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "narrative/Dialog_Manager.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"
#include "world/Phone_Manager.h"

namespace programtest {
namespace {

using PhoneProgramTest = ProgramTest;

// Invokes the button's click handlers directly, with no touch or raycast. The search includes
// inactive buttons, and if several share the name the last one found is pressed. A missing name
// fails the test and returns before the null pointer is used.
void Press(Phone_Interactions& screen, const std::string& buttonName) {
  engine::Transform* found = nullptr;
  for (engine::ui::Button* button : screen.gameObject().GetComponentsInChildren<engine::ui::Button>(true))
    if (button->gameObject().name() == buttonName) found = &button->transform();
  ASSERT_NE(found, nullptr) << buttonName;
  found->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
}

TEST_F(PhoneProgramTest, ThePhonesShowTheContentsMessagesAndATypedNumberBecomesACall) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Phone_Manager* phones = hub->phoneManager.get();
  ASSERT_NE(phones, nullptr);
  ASSERT_EQ(phones->currentContactList.size(), 4u);
  EXPECT_EQ(phones->FindContact(TextLineID::contactEmergency)->phoneNumber, "911");
  EXPECT_EQ(phones->copPhone.textMessageList.size(), 8u);
  EXPECT_EQ(phones->wifePhone.textMessageList.size(), 4u);
  ASSERT_NE(phones->copPhone.textMessageList[0]->sender, nullptr);
  // Compares pointers: a message refers to the very contact object in the manager's list, not to
  // an equal one.
  EXPECT_EQ(phones->copPhone.textMessageList[0]->sender, phones->FindContact(TextLineID::contactCopWife));

  Obj_Properties_Class* copPhone = hub->apartmentManager->objPhoneCop.get();
  Obj_Properties_Class* wifePhone = hub->apartmentManager->objPhoneWife.get();
  ASSERT_NE(copPhone, nullptr);
  ASSERT_NE(wifePhone, nullptr);
  Phone_Interactions* copScreen = copPhone->phoneVariables.phoneInteractions.get();
  Phone_Interactions* screen = wifePhone->phoneVariables.phoneInteractions.get();
  ASSERT_NE(copScreen, nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(copScreen->instantiatedMessagesList.size(), 8u);
  EXPECT_EQ(copScreen->instantiatedMessagesList[0]->name(), "nadia00");
  EXPECT_EQ(screen->instantiatedMessagesList.size(), 4u);
  EXPECT_EQ(screen->currentParentObjectProperties.get(), wifePhone);
  EXPECT_EQ(screen->currentMenu.get(), screen->menuDial.get());
  ASSERT_NE(screen->phoneCanvas, nullptr);
  EXPECT_FALSE(screen->phoneCanvas->enabled()) << "dark in the closet";

  // The player holds her phone and types the station's number on its keys.
  Player_Properties* player = hub->actorPlayerProperties.get();
  auto* executor = player->gameObject().GetComponent<Player_Interactions>();
  // These three fields together stand in for picking the phone up. The canvas is not touched here;
  // it has to light by itself within the next ten frames.
  wifePhone->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorUI;
  wifePhone->pickUpProperties.objParentContainer = &player->transform();
  wifePhone->phoneVariables.currentUser = &player->transform();
  ASSERT_TRUE(RunUntil([&] { return screen->phoneCanvas->enabled(); }, 10)) << "lit in his hands";
  // Each digit presses the key named after it, so '2' presses "Key_2". The ten bare digits must
  // come out grouped as three, three and four.
  for (char digit : std::string("2125550190")) Press(*screen, std::string("Key_") + digit);
  EXPECT_EQ(screen->inputNumber->text(), "212-555-0190");
  // No frame runs between this press and the checks below, so the call must be queued, and the
  // contact learned, within the click itself.
  Press(*screen, "Button_Call");
  EXPECT_EQ(executor->activePhonecallPhone.get(), wifePhone);
  ASSERT_FALSE(executor->globalActions.empty());
  // A copy of the shared pointer, which keeps the action alive whatever happens to the queue.
  const auto call = executor->globalActions.back();
  EXPECT_EQ(call->actionName, ActionID::TalkToAction);
  ASSERT_NE(call->selectedObject, nullptr);
  EXPECT_EQ(call->selectedObject->gameObject().name(), "ACTOR_COP_WIFE");
  ASSERT_NE(call->selectedDialog, nullptr);
  EXPECT_EQ(call->selectedDialog, hub->dialogManager->policeStationUnavailable);
  // The learned contact is kept twice: as a contact on the player's story and as an ID in the
  // current save. Comparing the whole ID list also catches a duplicate entry.
  ASSERT_EQ(hub->storyPlayer->contactList.size(), 1u);
  ASSERT_NE(Manager::currentSaveGame, nullptr);
  EXPECT_EQ(Manager::currentSaveGame->contactListID, std::vector<TextLineID>{TextLineID::contactCopFriend});

  // The next level start gives the learned contact back, once.
  hub->StartNewLevelSetup(SceneLoadType::SceneReset);
  // A size of 1 rules out both failures: 0 if the restart lost the contact, 2 if it were added on
  // top of the old one.
  ASSERT_EQ(hub->storyPlayer->contactList.size(), 1u);
  EXPECT_EQ(hub->storyPlayer->contactList[0], phones->FindContact(TextLineID::contactCopFriend));
  // The count is again 4; rows left over from before the restart would make it 8.
  EXPECT_EQ(screen->instantiatedMessagesList.size(), 4u) << "the screen is rebuilt";
  EXPECT_FALSE(wifePhone->phoneVariables.currentUser) << "the phone is reset";
}

}  // namespace
}  // namespace programtest
