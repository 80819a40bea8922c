// The world objects' controllers settle where each value their blocks write
// means, and fire the object events once.
#include <gtest/gtest.h>

#include <algorithm>

#include "AnimatorFixture.h"
#include "animation/ObjectAnimatorPaths.h"

namespace {

using animtest::Machine;

// Runs the shipped animator controllers of doors, containers and other props without a scene. Each
// case builds its own machine, so event counts start fresh, writes the parameters, fires a trigger
// and steps at 30 frames a second until the expected state is reached. The parameters have to be
// set before the step that takes up the trigger. Besides the state reached, the tests count the
// events fired on the way, and the door's idles are looked up by their exact path in the lists the
// other code uses.
bool In(std::span<const std::string_view> list, const std::string& path) {
  return std::find(list.begin(), list.end(), path) != list.end();
}

// Runs each value on the plain door and on the mirrored one. Value 30 mirrored starts in
// DoorMirror.IdleClose and must settle in DoorMirror.IdleOpenOut.
TEST(ObjectControllersTest, EachDoorAnimationSettlesInTheOpenOrCloseIdleItMeans) {
  const auto door = animtest::Shipped("Door");
  ASSERT_NE(door, nullptr);
  const struct {
    int value;
    const char* idle;  // within Door / DoorMirror, or a full elevator idle
    bool opens;
    bool fast;
  } cases[] = {
      {10, "IdleOpenIn", true, false},       {11, "IdleOpenIn", true, false},       {12, "IdleOpenIn", true, true},
      {20, "IdleClose", false, false},       {21, "IdleClose", false, false},       {30, "IdleOpenOut", true, false},
      {31, "IdleOpenOut", true, false},      {32, "IdleOpenOut", true, true},       {40, "IdleClose", false, false},
      {41, "IdleClose", false, false},       {42, "IdleClose", false, true},        {50, "IdleOpenIn", true, false},
      {60, "IdleOpenOut", true, false},      {70, "IdleOpenIn", true, false},       {80, "IdleOpenIn", true, false},
      {90, "IdleClose", false, false},       {91, "IdleClose", false, false},       {100, "IdleSlidingOpen", true, false},
      {101, "IdleSlidingOpen", true, true},  {102, "IdleSlidingOpen", true, false}, {110, "IdleSlidingClose", false, false},
      {111, "IdleSlidingClose", false, true}, {112, "IdleSlidingClose", false, false},
  };
  for (const bool mirror : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.value) + (mirror ? " mirrored" : ""));
      // Starts from the opposite side, closed for an opening value and open for a closing one, so
      // the door has to move to pass. Sliding values start from the hinged idles too.
      const std::string start = std::string("Base Layer.") + (mirror ? "DoorMirror." : "Door.") + (c.opens ? "IdleClose" : "IdleOpenIn");
      const std::string end = std::string("Base Layer.") + (mirror ? "DoorMirror." : "Door.") + c.idle;
      Machine m(door);
      m.PlayAt(start, 0);
      m.sm.SetBool("Mirror", mirror);
      m.sm.SetInteger("DoorAnim", c.value);
      // Each value answers to one of the two triggers, so the row must name the right one.
      m.sm.SetTrigger(c.fast ? "doActionFast" : "doAction");
      m.Step(1.f / 30.f);
      // One step must be enough to react: either a transition has begun or the door has already
      // left its start state.
      EXPECT_TRUE(m.sm.IsInTransition(0) || m.sm.GetCurrentStateInfo(0).fullPathHash != engine::AnimatorHash(start));
      ASSERT_TRUE(m.RunUntil(end, 0, 4.f));
      // Ties the controller to the path lists: an idle that is renamed or left out of its list
      // fails here, mirrored or not.
      EXPECT_TRUE(In(c.opens ? ObjectAnimatorPaths::DoorOpenIdles() : ObjectAnimatorPaths::DoorCloseIdles(), end));
      // Values 70 and 80 break the lock once on the way. For the others the event must stay
      // silent.
      EXPECT_EQ(m.Count("BreakLock"), c.value == 70 || c.value == 80 ? 1 : 0);
    }
  // The elevator: its idles at once, or moving there.
  const struct {
    int value;
    const char* idle;
    const char* trigger;
  } elevator[] = {{120, "IdleElevatorOpen", "doAction"},      {121, "IdleElevatorClose", "doAction"},
                  {130, "IdleElevatorOpen", "doAction"},      {131, "IdleElevatorOpen", "doActionFast"},
                  {140, "IdleElevatorClose", "doAction"},     {141, "IdleElevatorClose", "doActionFast"}};
  for (const auto& e : elevator) {
    SCOPED_TRACE(e.value);
    // Not placed in a state first, so each elevator value has to work from the controller's
    // default state.
    Machine m(door);
    m.sm.SetInteger("DoorAnim", e.value);
    m.sm.SetTrigger(e.trigger);
    EXPECT_TRUE(m.RunUntil(std::string("Base Layer.Elevator.") + e.idle, 0, 3.f));
  }
  // The other trigger plays nothing.
  Machine m(door);
  // Value 12 opens the door with doActionFast in the table above. With doAction the same value
  // must not start a transition.
  m.sm.SetInteger("DoorAnim", 12);
  m.sm.SetTrigger("doAction");
  m.Step(1.f / 30.f);
  EXPECT_FALSE(m.sm.IsInTransition(0));
}

// One object value each: the state it settles in and the events on the way.
TEST(ObjectControllersTest, ObjectsSettleByTheirValuesAndFireTheirEventsOnce) {
  const struct {
    const char* controller;
    const char* start;
    // A list, because the bolt lock needs two values at once, while some rows rely on the trigger
    // alone.
    std::vector<std::pair<const char*, int>> ints;
    const char* trigger;
    const char* end;
    const char* event;  // fired exactly once, or none
  } cases[] = {
      {"Container", "Idle_Closed", {{"ContainerAnimation", 0}}, "DoAction", "Idle_Open", nullptr},
      {"Container", "Idle_Open", {{"ContainerAnimation", 20}}, "DoAction", "Idle_Closed", "ContainerClosed"},
      {"Container", "Idle_Open", {{"ContainerAnimation", 30}}, "DoAction", "Idle_Closed", "ContainerClosed"},
      {"BoltLock", "Bolt.Idle_Open", {{"ContainerAnimation", 20}, {"LockType", 0}}, "DoAction", "Bolt.Idle_Closed", nullptr},
      {"BoltLock", "Key.Idle_Closed", {{"ContainerAnimation", 10}, {"LockType", 1}}, "DoAction", "Key.Idle_Open", nullptr},
      {"ToiletWater", "Idle", {{"ContainerAnimation", 0}}, "doAction", "Idle", "RemoveFromWorld"},
      {"ToiletWater", "Flush", {{"ContainerAnimation", 10}}, "doAction", "Idle", nullptr},
      {"ToiletFlushHandle", "Idle", {{"ContainerAnimation", 0}}, "doAction", "Idle", nullptr},
      {"Book", "Idle_Closed", {{"bookAction", 1}}, "doAction", "Idle_Open", nullptr},
      {"Book", "Idle_Open", {{"bookAction", 3}}, "doAction", "Idle_Open", nullptr},
      {"Book", "Idle_Open", {{"bookAction", 2}}, "doAction", "Idle_Closed", nullptr},
      {"Book", "Idle_Open", {{"bookAction", 4}}, "doAction", "Idle_Closed", nullptr},
      {"PoliceCar", "Away", {{"CarAnimation", 2}}, "doAction", "Parked", nullptr},
      {"PoliceCar", "Away", {{"CarAnimation", 3}}, "doAction", "Parked", nullptr},
      {"PoliceCar", "Parked", {{"CarAnimation", 4}}, "doAction", "Away", nullptr},
      {"PoliceCar", "Parked", {{"CarAnimation", 1}}, "doAction", "Away", nullptr},
      {"Present", "Idle", {{"PlayerActionAnim", 1101}}, "openPresent", "Open_ObserveStandingPresent", nullptr},
      {"Present", "Open_OpenPresent_SitTable", {}, "reset", "Idle", nullptr},
      {"TableSeat", "Idle", {{"PlayerActionAnim", 170}}, "doAction", "Idle", nullptr},
      {"TableSeat", "Idle", {{"PlayerActionAnim", 2136}}, "doAction", "Idle", nullptr},
      {"OfficeChair", "Idle", {}, "fallDown", "FallDown", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.controller) + " " + c.start + " -> " + c.end);
    const auto controller = animtest::Shipped(c.controller);
    ASSERT_NE(controller, nullptr);
    Machine m(controller);
    m.PlayAt(std::string("Base Layer.") + c.start, 0);
    for (const auto& [name, value] : c.ints) m.sm.SetInteger(name, value);
    m.sm.SetTrigger(c.trigger);
    // Forgets the states entered while placing the machine, so that what is recorded next comes
    // from the trigger.
    m.entered.clear();
    m.Step(1.f / 30.f);
    // Some rows end where they began, such as Book with value 3 from Idle_Open to Idle_Open. For
    // those the end state alone would also be right if nothing had played; this check tells the
    // two apart.
    EXPECT_FALSE(m.entered.empty()) << "the value played nothing";
    EXPECT_TRUE(m.RunUntil(std::string("Base Layer.") + c.end, 0, 10.f));
    // Runs one more second, so that a state that is only passed through, or an event that fires
    // again, still shows up.
    for (int i = 0; i < 30; ++i) m.Step(1.f / 30.f);
    EXPECT_TRUE(m.RestsIn(std::string("Base Layer.") + c.end, 0)) << "it stays";
    // Goes through the known events, not only the expected one: the named event must count exactly
    // 1 and the others 0.
    for (const char* event : {"ContainerClosed", "RemoveFromWorld", "BreakLock"})
      EXPECT_EQ(m.Count(event), c.event && std::string(c.event) == event ? 1 : 0) << event;
  }
}

// An opening is stopped halfway and played backwards. It must reach the resting state without a
// trigger, and without the ContainerClosed event that a regular closing with value 20 fires.
TEST(ObjectControllersTest, AnInterruptedOpeningRunsBackToClosedWithoutClosingEvents) {
  for (const char* controller : {"Container", "TableSeat"}) {
    SCOPED_TRACE(controller);
    Machine m(animtest::Shipped(controller));
    const std::string moving = std::string(controller) == "Container" ? "Base Layer.Open" : "Base Layer.SitDownTableRight_01";
    const std::string rest = std::string(controller) == "Container" ? "Base Layer.Idle_Closed" : "Base Layer.Idle";
    // Places the clip at half its length, so there is something to run back through.
    m.PlayAt(moving, 0, 0.5f);
    // A negative speed plays the moving state back towards its start, from where the machine has
    // to leave for the resting state.
    m.sm.SetFloat("MotionSpeed", -1.f);
    EXPECT_TRUE(m.RunUntil(rest, 0, 3.f));
    EXPECT_EQ(m.Count("ContainerClosed"), 0);
  }
}

}  // namespace
