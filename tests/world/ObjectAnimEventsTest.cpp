// The events an object's animator fires: a container's closing clip hides
// what lies inside again, unless its user is still opening it.
#include "ObjectFixture.h"
#include "actions/PlayerActions.h"
#include "world/Obj_Anim_Interactions.h"

namespace worldobjects {
namespace {

// Three things meet when the closing clip ends: whether the container hides its contents, whether
// it is open, and what its user is doing. Each row fixes one combination and looks at the mug's
// mesh parent afterwards.
TEST_F(ObjectTest, AContainersClosingClipHidesItsContentsUnlessItsUserIsStillOpeningIt) {
  MakeRoom(Manager::currentLocation::Kitchen, {});
  Actor player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {2, 0, 0}, "Player_UI");
  Obj_Properties_Class* drawer = MakeHolder("Drawer", C::Container, ObjectID::Drawer, 1, {-1, 0, 1});
  drawer->containerProperties.isOpenable = true;
  drawer->containerProperties.hideContentsWhenClosed = true;
  auto* events = drawer->gameObject().AddComponent<Obj_Anim_Interactions>();
  // Linked before the drawer wakes, because this component reports a missing link when it does.
  events->parentObjProperties = drawer;
  Wake(drawer);
  Obj_Properties_Class* mug = Wake(MakePickUp("Mug", U::None, ObjectID::Mug));

  struct Case {
    const char* what;
    bool hides;  // the container hides its contents when closed
    PlayerActions userAction;
    bool shownAfter;
  };
  const std::vector<Case> cases = {
      {"closed with nobody opening it", true, PlayerActions::Idle, false},
      {"its user still opening it", true, PlayerActions::OpeningContainer, true},
      {"its user closing it", true, PlayerActions::ClosingContainer, false},
      {"a container that shows its contents", false, PlayerActions::Idle, true},
  };
  for (const Case& c : cases) {
    drawer->containerProperties.hideContentsWhenClosed = c.hides;
    drawer->containerProperties.isOpen = true;
    // Putting the mug back into the open drawer shows it again. An earlier row may have hidden it,
    // and a mesh that was still hidden would let the next row pass for the wrong reason.
    mug->UpdatePickUpParent(drawer->transform().Find("Drawer_Slot_0"));
    ASSERT_TRUE(mug->pickUpProperties.meshParent->activeSelf()) << c.what << ": shown while open";
    // Every row is marked closed before the event, so the row with OpeningContainer shows that the
    // user's action outweighs this flag.
    drawer->containerProperties.isOpen = false;
    drawer->containerProperties.currentUser = player.root;
    player.interactions->activeActionInteraction.activePlayerAction = c.userAction;
    events->ContainerClosed();
    EXPECT_EQ(mug->pickUpProperties.meshParent->activeSelf(), c.shownAfter) << c.what;
  }
}

}  // namespace
}  // namespace worldobjects
