// Busy objects on a walk in the small apartment: a chair another actor got to
// first, a mug taken meanwhile, a shelf someone stands at, a door someone
// stands in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GoToFixture.h"
#include "narrative/ActorTask.h"
#include "world/ToolsObject.h"

namespace gototest {
namespace {

using Sit = Obj_Properties_Class::SitType;
using worldobjects::C;
using worldobjects::U;

// Puts another actor in the way of a walk and checks what the request turns into: a reaction, a
// wait, or nothing at all. SetUp prepares the actors, the object builders give shelves and chairs
// the points a walk aims for, and StandStill puts the blocking actor in place. A test then adds a
// request and steps the scene through RunUntil, whose bound turns a walk that never reacts into a
// failed assertion. Results are read from the head of the action queue, the actor's state and the
// log.
class BusyObjectsTest : public GoToTest {
 protected:
  void SetUp() override {
    GoToTest::SetUp();
    for (apartment::Actor* actor : {&player, &wife, &cop}) actor->properties->DefineActorHotspot();
    GiveInventory(player, "Player_UI");
    GiveInventory(wife, "Wife_UI");
    // Cleared last, so messages from building the scene can't be found by a test that searches the
    // log.
    log.Clear();
  }
  // An object with one stand point half a metre south of it, facing it.
  Obj_Properties_Class* WithStandPoint(Obj_Properties_Class* object) {
    Transform* pivot = Child(&object->transform(), "Pivot", "Trigger", {0, 0, -0.5f});
    // The list is replaced, so this is the sole pivot: tests read it back as staticPivotList[0],
    // and the list offers a walker no second point when this one is occupied.
    object->basicProperties.staticPivotList = {pivot};
    Child(&object->transform(), "SnapCenter", "Untagged", {0, 0.8f, 0});
    return Wake(object);
  }
  Obj_Properties_Class* Chair(const Vector3& at) {
    Obj_Properties_Class* chair = MakeObject("Chair_Test", C::Sit, U::None, ObjectID::Chair, at);
    chair->sitProperties.type = Sit::Chair;
    Transform* body = Child(&chair->transform(), "Trigger", "Trigger");
    // The half turn points the body's forward axis south, so the GoTo child at local z 0.5 ends up
    // in front of the chair: for a chair at (2, 0, 2) it is at (2, 0, 1.5).
    body->SetRotation(Quaternion::AngleAxis(180.0f, Vector3::up));
    Transform* standAt = Child(body, "GoTo", "Trigger", {0, 0, 0.5f});
    (void)standAt;
    return Wake(chair);
  }
  // Somewhere to stand still: its agent keeps it there.
  static void StandStill(const apartment::Actor& actor, const Vector3& at) {
    Place(actor, at);
    // The agent is moved along with the actor; left at the old spot, the two would disagree about
    // where he stands.
    actor.properties->actorAgent->Warp(at);
  }
};

TEST_F(BusyObjectsTest, ACharacterWalkingToAChairAnotherActorReachesFirstGivesUpWithAReaction) {
  Obj_Properties_Class* chair = Chair({2, 0, 2});
  Transform* standAt = chair->transform().Find("Trigger/GoTo");
  ASSERT_NE(standAt, nullptr);
  Place(wife, {-2, 0, -1});
  Queue(wife, ActionID::SitDownAction, &chair->transform());
  // She must be walking before the officer appears, so that the request was accepted while the
  // chair was still free.
  ASSERT_TRUE(RunUntil([&] { return StateOf(wife) == S::GoingTo; }, 60));
  // The officer gets there first.
  StandStill(cop, chair->transform().position());
  ASSERT_TRUE(RunUntil([&] { return !Queued(wife).empty() && Queued(wife).front() == ActionID::ReactionAction; }, 300));
  EXPECT_EQ(Queued(wife), Kinds{ActionID::ReactionAction}) << "nothing else is left";
  EXPECT_EQ(wife.interactions->globalActions.front()->selectedActionAnim, A::Reaction_CantDoItRightNowSet);
  bool said = false;
  // Compares the start of the line and leaves what follows "on " open.
  for (const std::string& line : log.Errors()) said = said || line.find("ACTOR_WIFE CANCELLED sitting on ") == 0;
  EXPECT_TRUE(said);
  EXPECT_NE(StateOf(wife), S::GoingTo);
}

TEST_F(BusyObjectsTest, APickUpSomeoneElseTakesMeanwhileIsGivenUp) {
  Obj_Properties_Class* shelf = WithStandPoint(MakeHolder("Shelf", C::DropSurface, ObjectID::DropSurface, 1, {2, 0, 2}));
  Obj_Properties_Class* mug = Wake(MakePickUp("Mug", U::Mug, ObjectID::Mug));
  mug->UpdatePickUpParent(shelf);
  ASSERT_EQ(mug->pickUpProperties.currentParentType, worldobjects::P::DropSurface);
  Place(player, {-2, 0, -1});
  Queue(player, ActionID::PickUpObjectAction, &mug->transform());
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::GoingTo; }, 60));
  // The mug changes hands in mid-walk, and unlike at the chair no reaction follows: the request
  // just disappears.
  mug->UpdatePickUpParent(wife.properties->totalPlayerUI_Slots.front().get());
  ASSERT_EQ(mug->pickUpProperties.currentParentType, worldobjects::P::ActorUI);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && Queued(player).empty(); }, 60));
  // He set out from (-2, 0, -1) towards (2, 0, 1.5), about 4.7 metres, so more than one metre left
  // means he broke off the walk.
  EXPECT_GT(FlatDistance(player.root->position(), shelf->basicProperties.staticPivotList[0]->position()), 1.0f)
      << "he stopped where he was";
  EXPECT_EQ(mug->pickUpProperties.objParentContainer.get(), wife.root);
}

TEST_F(BusyObjectsTest, AtAShelfSomeoneStandsAtThePlayerOnAStoryTaskWaitsAndOtherwiseGivesUp) {
  Obj_Properties_Class* shelf = WithStandPoint(MakeObject("Shelf", C::Static, U::None, ObjectID::DropSurface, {2, 0, 2}));
  StandStill(wife, shelf->basicProperties.staticPivotList[0]->position());
  const struct {
    const char* name;
    bool storyTask;
    ActionID first;
  } cases[] = {{"on a story task", true, ActionID::WaitAction}, {"on his own", false, ActionID::ReactionAction}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ActorContent& content = ContentOf(player);
    player.interactions->CancelActiveAction();
    auto task = std::make_shared<ActorTask>();
    task->taskName = "TaskTest";
    // A current task other than IdleTask is what makes the walk part of the story here.
    content.currentTask = c.storyTask ? task : content.IdleTask;
    player.interactions->ClearActionQueue();
    Place(player, {-2, 0, -1});
    Queue(player, ActionID::GoToAction, &shelf->transform());
    ASSERT_TRUE(RunUntil([&] { return !Queued(player).empty() && Queued(player).front() == c.first; }, 120));
    if (c.storyTask) {
      EXPECT_FLOAT_EQ(player.interactions->globalActions.front()->selectedTime, 1.0f);
    } else {
      // On his own the reaction must be the whole queue, so the walk is gone; in the story case
      // only the head is checked.
      EXPECT_EQ(Queued(player), Kinds{ActionID::ReactionAction});
      EXPECT_EQ(player.interactions->globalActions.front()->selectedActionAnim, A::Reaction_CantDoItRightNowSet);
    }
    content.currentTask = content.IdleTask;
  }
}

TEST_F(BusyObjectsTest, ADoorSomeoneStandsInTurnsTheWalkIntoAWaitForTheDoor) {
  Obj_Properties_Class* door = layout.doorBedroom;
  door->doorProperties.doorState = Obj_Properties_Class::DoorState::Closed;
  Transform* exitSide = door->doorProperties.triggerExit.get();
  StandStill(wife, exitSide->position());
  Place(cop, {-2, 0, -1});
  ToolsActions::AddAction(ContentOf(cop), ActionID::UseDoorAction, PlayerActionParameter::Open, &door->transform(),
                          ActionAddType::End);
  std::shared_ptr<PlayerAction> wait;
  ASSERT_TRUE(RunUntil([&] {
    // The wait may be seen in the queue or already running, so both places are polled, and the
    // shared pointer keeps it readable after it leaves the queue.
    if (!Queued(cop).empty() && Queued(cop).front() == ActionID::WaitForDoorAction) wait = cop.interactions->globalActions.front();
    if (cop.interactions->activeAction->actionName == ActionID::WaitForDoorAction) wait = cop.interactions->activeAction;
    return wait != nullptr;
  }, 300));
  EXPECT_EQ(wait->selectedObject.get(), &door->transform());
}

}  // namespace
}  // namespace gototest
