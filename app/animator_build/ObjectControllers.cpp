// The world objects' controllers: each object kind's parameters, a state per
// value its block writes, and the idles its block waits for.
#include <algorithm>
#include <string>
#include <vector>

#include "AnimatorContent.h"
#include "actions/PlayerActionAnims.h"
#include "animation/ObjectAnimatorPaths.h"

namespace AnimatorBuild {

namespace {

// Cuts off the first 11 characters without checking them, so the path must begin with the base
// layer's name and a dot: "Base Layer.Idle" gives "Idle". Text shorter than the prefix makes
// substr throw.
std::string Within(std::string_view full) { return std::string(full.substr(std::string_view("Base Layer.").size())); }

Clip MakeClip(std::string name, float length, bool loop = false, std::vector<ClipEvent> events = {}) {
  Clip c;
  c.name = std::move(name);
  c.length = length;
  c.loop = loop;
  c.events = std::move(events);
  return c;
}

// The time is in the clip's own units, not a share of its length: 7.9 lies just before the end of
// a clip of length 8. No argument is set, so only time and function are written.
ClipEvent Fire(float time, std::string function) {
  ClipEvent e;
  e.time = time;
  e.function = std::move(function);
  return e;
}

// The clip is given by name and nothing checks it here, so the same controller must also add a
// clip with exactly that name.
State MakeState(std::string name, std::string clip, std::vector<Transition> transitions = {}) {
  State s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.transitions = std::move(transitions);
  return s;
}

// Taken on time alone, without conditions. The exit time is a share of the clip, so 1 means its
// end for a length of 0.3 as well as 8.
Transition Exit(std::string to, float exitTime = 1.f, float duration = 0.1f) {
  Transition t;
  t.to = std::move(to);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  t.duration = duration;
  return t;
}

// Taken as soon as its conditions hold, with no exit time to wait for. Used below for any-state
// transitions, so it can interrupt a move that is still playing.
Transition When(std::string to, std::vector<Condition> conditions, float duration = 0.1f) {
  Transition t;
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

// Conditions store their threshold as a float, which holds whole numbers of this size exactly, so
// the equality test is reliable.
Condition Is(std::string parameter, int value) { return {std::move(parameter), "Equals", static_cast<float>(value)}; }
// Serves both Bool and Trigger parameters; the threshold is only a filler, as it is not written
// for these modes.
Condition Flag(std::string parameter, bool set = true) { return {std::move(parameter), set ? "If" : "IfNot", 0.f}; }

// The name has to stay in step with the prefix that Within removes. The weight must be set because
// a Layer starts at 0.
Layer BaseLayer(std::string defaultState) {
  Layer l;
  l.name = "Base Layer";
  l.weight = 1.f;
  l.defaultState = std::move(defaultState);
  return l;
}

Controller Door() {
  Controller c;
  c.name = "Door";
  c.parameters = {{"DoorAnim", "Int"}, {"Mirror", "Bool"}, {"doAction", "Trigger"}, {"doActionFast", "Trigger"}};
  c.AddClip(MakeClip("DoorIdle", 2.f, true));
  c.AddClip(MakeClip("DoorMove", 1.6f));
  c.AddClip(MakeClip("DoorMoveFast", 0.3f));
  c.AddClip(MakeClip("DoorKeyIntro", 2.f));
  c.AddClip(MakeClip("DoorOpenClose", 3.f));
  c.AddClip(MakeClip("DoorBreak", 1.6f, false, {Fire(0.4f, "BreakLock")}));
  // The first closed idle is where a door starts, so that list must not be empty; the loop below
  // adds the state itself.
  Layer l = BaseLayer(Within(ObjectAnimatorPaths::DoorCloseIdles().front()));
  for (auto list : {ObjectAnimatorPaths::DoorOpenIdles(), ObjectAnimatorPaths::DoorCloseIdles()})
    for (std::string_view idle : list) l.states.push_back(MakeState(Within(idle), "DoorIdle"));
  // A door animation value: where it settles, and whether it is fast.
  const struct {
    int value;
    const char* name;
    // No state is created from this column. The idles come from the path lists above, so a new
    // name here also needs its path there, under both machines.
    const char* idle;  // within the Door (or DoorMirror) machine
    const char* clip;
    // Picks the trigger, not the clip. DoorAnim 12 is answered only with doActionFast; set
    // together with doAction it matches no transition.
    bool fast;
  } moves[] = {
      {10, "OpenIn", "IdleOpenIn", "DoorMove", false},
      {11, "OpenIn_Handcuffed", "IdleOpenIn", "DoorMove", false},
      {12, "OpenInFast", "IdleOpenIn", "DoorMoveFast", true},
      {20, "CloseIn", "IdleClose", "DoorMove", false},
      {21, "CloseIn_Handcuffed", "IdleClose", "DoorMove", false},
      {30, "OpenOut", "IdleOpenOut", "DoorMove", false},
      {31, "OpenOut_Handcuffed", "IdleOpenOut", "DoorMove", false},
      {32, "OpenOutFast", "IdleOpenOut", "DoorMoveFast", true},
      {40, "CloseOut", "IdleClose", "DoorMove", false},
      {41, "CloseOut_Handcuffed", "IdleClose", "DoorMove", false},
      {42, "CloseFast", "IdleClose", "DoorMoveFast", true},
      {50, "OpenWalkIn", "IdleOpenIn", "DoorMove", false},
      {60, "OpenWalkOut", "IdleOpenOut", "DoorMove", false},
      {70, "BreakCareful", "IdleOpenIn", "DoorBreak", false},
      {80, "BreakQuick", "IdleOpenIn", "DoorBreak", false},
      {90, "UseKeyIntro", "IdleClose", "DoorKeyIntro", false},
      {91, "IdleMomentOpenClose", "IdleClose", "DoorOpenClose", false},
      {100, "SlidingOpen", "IdleSlidingOpen", "DoorMove", false},
      {101, "SlidingOpenFast", "IdleSlidingOpen", "DoorMoveFast", true},
      {102, "SlidingOpen_Handcuffed", "IdleSlidingOpen", "DoorMove", false},
      {110, "SlidingClose", "IdleSlidingClose", "DoorMove", false},
      {111, "SlidingCloseFast", "IdleSlidingClose", "DoorMoveFast", true},
      {112, "SlidingClose_Handcuffed", "IdleSlidingClose", "DoorMove", false},
  };
  // Each row is added once per machine. Value 12 with Mirror set enters DoorMirror.OpenInFast on
  // doActionFast and leaves for DoorMirror.IdleOpenIn; with Mirror clear the same value uses the
  // Door states.
  for (const char* machine : {"Door", "DoorMirror"}) {
    // Compared as a std::string because == on two char pointers would compare addresses.
    const bool mirrored = std::string(machine) == "DoorMirror";
    for (const auto& m : moves) {
      const std::string path = std::string(machine) + "." + m.name;
      l.states.push_back(MakeState(path, m.clip, {Exit(std::string(machine) + "." + m.idle)}));
      l.anyStateTransitions.push_back(
          When(path, {Flag(m.fast ? "doActionFast" : "doAction"), Is("DoorAnim", m.value), Flag("Mirror", mirrored)}));
    }
  }
  // The elevator: settles at once, or opens and closes.
  const struct {
    // The elevator has a single machine, so its transitions do not ask for Mirror. Its values must
    // stay apart from the door's, since both read DoorAnim in one layer: the door's end at 112 and
    // these start at 120.
    int value;
    const char* name;
    const char* idle;
    const char* clip;
    bool fast;
  } elevator[] = {{130, "ElevatorOpen", "IdleElevatorOpen", "DoorMove", false},
                  {131, "ElevatorOpenFast", "IdleElevatorOpen", "DoorMoveFast", true},
                  {140, "ElevatorClose", "IdleElevatorClose", "DoorMove", false},
                  {141, "ElevatorCloseFast", "IdleElevatorClose", "DoorMoveFast", true}};
  for (const auto& e : elevator) {
    const std::string path = std::string("Elevator.") + e.name;
    l.states.push_back(MakeState(path, e.clip, {Exit(std::string("Elevator.") + e.idle)}));
    l.anyStateTransitions.push_back(When(path, {Flag(e.fast ? "doActionFast" : "doAction"), Is("DoorAnim", e.value)}));
  }
  // Values 120 and 121 go straight to the idle with no move clip and no blend, which sets the
  // elevator's position without showing a motion.
  l.anyStateTransitions.push_back(When("Elevator.IdleElevatorOpen", {Flag("doAction"), Is("DoorAnim", 120)}, 0.f));
  l.anyStateTransitions.push_back(When("Elevator.IdleElevatorClose", {Flag("doAction"), Is("DoorAnim", 121)}, 0.f));
  c.layers.push_back(std::move(l));
  return c;
}

// Open, fast open, close and fast close by "ContainerAnimation"; `machine`
// prefixes the states ("" for one machine).
void OpenClose(Layer& l, const std::string& machine, const std::vector<Condition>& extra, const std::string& trigger,
               bool reversible) {
  // The machine prefix brings its own dot: "Bolt." gives Bolt.Idle_Open, while an empty one gives
  // Idle_Open. The states have to match the default state chosen by the caller.
  const std::string open = machine + "Idle_Open", closed = machine + "Idle_Closed";
  l.states.push_back(MakeState(open, "Rest"));
  l.states.push_back(MakeState(closed, "Rest"));
  const struct {
    int value;
    const char* name;
    const char* clip;
    bool opens;
  } moves[] = {{0, "Open", "Open", true}, {10, "OpenFast", "Fast", true}, {20, "Close", "Close", false},
               {30, "CloseFast", "CloseFast", false}};
  for (const auto& m : moves) {
    const std::string path = machine + m.name;
    State s = MakeState(path, m.clip, {Exit(m.opens ? open : closed)});
    // The calling controller must declare MotionSpeed, and with default 1, because a Parameter
    // otherwise starts at 0.
    s.speedParameter = "MotionSpeed";
    // Only the normal opening, value 0, gets the way back; the fast opening and both closings can
    // leave only at their end.
    if (reversible && m.value == 0) {
      // An interrupted opening runs backwards to closed.
      Transition back = Exit(closed, 0.f, 0.1f);
      // Exit time 0 with reverse set means the start of the clip reached while running backwards.
      // The forward exit to open stays first in the list.
      back.reverse = true;
      s.transitions.push_back(back);
    }
    l.states.push_back(std::move(s));
    std::vector<Condition> conditions = {Flag(trigger), Is("ContainerAnimation", m.value)};
    // The extra conditions keep two machines in one layer apart. For the key lock, opening needs
    // the trigger, ContainerAnimation 0 and LockType 1; without the last, the bolt's opening would
    // match as well.
    conditions.insert(conditions.end(), extra.begin(), extra.end());
    l.anyStateTransitions.push_back(When(path, conditions));
  }
}

std::vector<Clip> OpenCloseClips(bool closeEvent) {
  std::vector<ClipEvent> closed;
  // Fires before the end of the clip, at 0.9 of 1.2 here and at 0.2 of 0.3 for the fast closing,
  // so it comes before the exit to the closed idle.
  if (closeEvent) closed.push_back(Fire(0.9f, "ContainerClosed"));
  std::vector<ClipEvent> closedFast;
  if (closeEvent) closedFast.push_back(Fire(0.2f, "ContainerClosed"));
  return {MakeClip("Rest", 2.f, true), MakeClip("Open", 1.8f), MakeClip("Fast", 0.3f), MakeClip("Close", 1.2f, false, closed),
          MakeClip("CloseFast", 0.3f, false, closedFast)};
}

Controller Container() {
  Controller c;
  c.name = "Container";
  c.parameters = {{"ContainerAnimation", "Int"}, {"DoAction", "Trigger"}, {"MotionSpeed", "Float", 1.f}};
  // The loop keeps the returned vector alive until it ends, so its clips can be moved out instead
  // of copied.
  for (Clip& clip : OpenCloseClips(true)) c.AddClip(std::move(clip));
  Layer l = BaseLayer(Within(ObjectAnimatorPaths::kContainerIdleClosed));
  OpenClose(l, "", {}, "DoAction", true);
  c.layers.push_back(std::move(l));
  return c;
}

Controller BoltLock() {
  Controller c;
  c.name = "BoltLock";
  c.parameters = {{"ContainerAnimation", "Int"}, {"DoAction", "Trigger"}, {"LockType", "Int"}, {"MotionSpeed", "Float", 1.f}};
  for (Clip& clip : OpenCloseClips(false)) c.AddClip(std::move(clip));
  // The bolt (0) or the key lock (1) of the door.
  Layer l = BaseLayer("Bolt.Idle_Open");
  // LockType starts at 0, which agrees with the bolt's open idle as default state. Both machines
  // share one layer and so one current state: changing LockType alone moves nothing until DoAction
  // fires.
  OpenClose(l, "Bolt.", {Is("LockType", 0)}, "DoAction", false);
  OpenClose(l, "Key.", {Is("LockType", 1)}, "DoAction", false);
  c.layers.push_back(std::move(l));
  return c;
}

// The toilet flush's handle and its water: "ContainerAnimation" 0 flushes, 10 resets.
Controller Flush(const char* name, bool removes) {
  Controller c;
  c.name = name;
  // The trigger is spelled doAction here but DoAction on containers and locks; the names must
  // match letter for letter.
  c.parameters = {{"ContainerAnimation", "Int"}, {"doAction", "Trigger"}};
  c.AddClip(MakeClip("Rest", 2.f, true));
  std::vector<ClipEvent> events;
  if (removes) events.push_back(Fire(1.f, "RemoveFromWorld"));
  // With removal the clip lasts 3 and the event comes at 1, long before the exit back to Idle;
  // without it the clip lasts 1 and has no event.
  c.AddClip(MakeClip("Flush", removes ? 3.f : 1.f, false, events));
  Layer l = BaseLayer("Idle");
  l.states.push_back(MakeState("Idle", "Rest"));
  l.states.push_back(MakeState("Flush", "Flush", {Exit("Idle")}));
  l.anyStateTransitions.push_back(When("Flush", {Flag("doAction"), Is("ContainerAnimation", 0)}));
  // Value 10 cuts to Idle without a blend, even in the middle of a flush.
  l.anyStateTransitions.push_back(When("Idle", {Flag("doAction"), Is("ContainerAnimation", 10)}, 0.f));
  c.layers.push_back(std::move(l));
  return c;
}

Controller Present() {
  Controller c;
  c.name = "Present";
  c.parameters = {{"PlayerActionAnim", "Int"}, {"openPresent", "Trigger"}, {"reset", "Trigger"}};
  c.AddClip(MakeClip("Rest", 2.f, true));
  c.AddClip(MakeClip("Unwrap", 2.5f));
  // The default is taken from the shared path, which has to come out as Idle, the state added on
  // the next line.
  Layer l = BaseLayer(Within(ObjectAnimatorPaths::kObjectIdle));
  l.states.push_back(MakeState("Idle", "Rest"));
  // The opening follows the actor's clip and stays open until reset; 1123 and
  // 2200 are the grab and the table variants one above their animations.
  for (int anim : {1101, 1111, 1113, 1115, 1121, 1122, 1123, 2200, 2201, 2202, 2203, 2204}) {
    // The enum name becomes part of the state's path, so each number listed needs a name of its
    // own.
    const std::string name = PlayerActionAnimsName(static_cast<PlayerActionAnims>(anim));
    const std::string path = "Open_" + name;
    // Has no exit transition, unlike the moves of the other objects: that is what holds the
    // present open after the clip has run out.
    l.states.push_back(MakeState(path, "Unwrap"));
    l.anyStateTransitions.push_back(When(path, {Flag("openPresent"), Is("PlayerActionAnim", anim)}));
  }
  // Looks at no animation value, so a single reset works from whichever opening was played.
  l.anyStateTransitions.push_back(When("Idle", {Flag("reset")}, 0.f));
  c.layers.push_back(std::move(l));
  return c;
}

Controller Book() {
  Controller c;
  c.name = "Book";
  c.parameters = {{"bookAction", "Int"}, {"doAction", "Trigger"}};
  for (Clip& clip : OpenCloseClips(false)) c.AddClip(std::move(clip));
  c.AddClip(MakeClip("PageTurn", 1.f));
  // Built by hand instead of with OpenClose, because the book numbers its actions 1 to 4 and reads
  // them from bookAction. That parameter starts at 0, which matches no transition.
  Layer l = BaseLayer(Within(ObjectAnimatorPaths::kContainerIdleClosed));
  l.states.push_back(MakeState("Idle_Closed", "Rest"));
  l.states.push_back(MakeState("Idle_Open", "Rest"));
  // BookAnimation: Open 1, Close 2, PageTurn 3, Reset 4.
  l.states.push_back(MakeState("Open", "Open", {Exit("Idle_Open")}));
  l.states.push_back(MakeState("Close", "Close", {Exit("Idle_Closed")}));
  // Ends in the open idle from wherever it began, so turning a page on a closed book leaves it
  // open.
  l.states.push_back(MakeState("PageTurn", "PageTurn", {Exit("Idle_Open")}));
  l.anyStateTransitions.push_back(When("Open", {Flag("doAction"), Is("bookAction", 1)}));
  l.anyStateTransitions.push_back(When("Close", {Flag("doAction"), Is("bookAction", 2)}));
  l.anyStateTransitions.push_back(When("PageTurn", {Flag("doAction"), Is("bookAction", 3)}));
  // Reset jumps to closed without playing the closing clip.
  l.anyStateTransitions.push_back(When("Idle_Closed", {Flag("doAction"), Is("bookAction", 4)}, 0.f));
  c.layers.push_back(std::move(l));
  return c;
}

// A seat that moves with its actor: a state per animation, played backwards
// with its actor, back at rest at either end.
Controller Seat(const char* name, std::initializer_list<int> anims, std::initializer_list<int> reversible, bool fallDown) {
  Controller c;
  c.name = name;
  c.parameters = {{"PlayerActionAnim", "Int"}, {"doAction", "Trigger"}, {"MotionSpeed", "Float", 1.f}};
  // Declared only together with the FallDown state and its transition below, which are the only
  // users of the trigger.
  if (fallDown) c.parameters.push_back({"fallDown", "Trigger"});
  c.AddClip(MakeClip("Rest", 2.f, true));
  c.AddClip(MakeClip("Move", 2.5f));
  Layer l = BaseLayer(Within(ObjectAnimatorPaths::kObjectIdle));
  l.states.push_back(MakeState("Idle", "Rest"));
  for (int anim : anims) {
    const std::string path = PlayerActionAnimsName(static_cast<PlayerActionAnims>(anim));
    // The state is named after the animation, and the same value of PlayerActionAnim selects it,
    // so the seat can be driven with the number its actor plays.
    State s = MakeState(path, "Move", {Exit("Idle", 1.f, 0.2f)});
    s.speedParameter = "MotionSpeed";
    // An animation listed only as reversible gets no state, since the loop runs over anims.
    // SitDownTableLeft gets two exits, one at each end, while BeatUpSitTable gets just the one at
    // its end.
    if (std::find(reversible.begin(), reversible.end(), anim) != reversible.end()) {
      Transition back = Exit("Idle", 0.f, 0.2f);
      back.reverse = true;
      s.transitions.push_back(back);
    }
    l.states.push_back(std::move(s));
    l.anyStateTransitions.push_back(When(path, {Flag("doAction"), Is("PlayerActionAnim", anim)}));
  }
  if (fallDown) {
    // Without an exit the chair stays down until doAction fires with one of the listed animations.
    l.states.push_back(MakeState("FallDown", "Move"));
    l.anyStateTransitions.push_back(When("FallDown", {Flag("fallDown")}));
  }
  c.layers.push_back(std::move(l));
  return c;
}

Controller PoliceCar() {
  Controller c;
  c.name = "PoliceCar";
  c.parameters = {{"CarAnimation", "Int"}, {"doAction", "Trigger"}};
  c.AddClip(MakeClip("Rest", 2.f, true));
  // The car stops below the building as the officer gets out, and is gone once it has driven off.
  c.AddClip(MakeClip("DriveArrive", 8.f, false, {Fire(7.9f, "CopsArrivalEvent")}));
  c.AddClip(MakeClip("DriveArriveFast", 1.f, false, {Fire(0.9f, "CopsArrivalEvent")}));
  c.AddClip(MakeClip("DriveDepart", 8.f, false, {Fire(7.9f, "CopsDepartureEvent")}));
  Layer l = BaseLayer("Away");
  // Away and Parked play the same resting clip; only the state tells where the car is.
  l.states.push_back(MakeState("Away", "Rest"));
  l.states.push_back(MakeState("Parked", "Rest"));
  // CarAnimation: Reset 1, Start 2, StartFast 3, Depart 4.
  l.states.push_back(MakeState("Arrive", "DriveArrive", {Exit("Parked")}));
  // Both arrivals end in Parked and the departure ends in Away, so a full visit runs Away, Arrive,
  // Parked, Depart, Away. The any-state transitions do not enforce that order; it is up to whoever
  // sets CarAnimation.
  l.states.push_back(MakeState("ArriveFast", "DriveArriveFast", {Exit("Parked")}));
  l.states.push_back(MakeState("Depart", "DriveDepart", {Exit("Away")}));
  // The reset takes the car away at once, with no blend and no departure event.
  l.anyStateTransitions.push_back(When("Away", {Flag("doAction"), Is("CarAnimation", 1)}, 0.f));
  l.anyStateTransitions.push_back(When("Arrive", {Flag("doAction"), Is("CarAnimation", 2)}));
  l.anyStateTransitions.push_back(When("ArriveFast", {Flag("doAction"), Is("CarAnimation", 3)}));
  l.anyStateTransitions.push_back(When("Depart", {Flag("doAction"), Is("CarAnimation", 4)}));
  c.layers.push_back(std::move(l));
  return c;
}

}  // namespace

std::vector<Controller> BuildObjectControllers() {
  using A = PlayerActionAnims;
  // Turns an enum value into the plain int that Seat compares and passes on to Is.
  auto v = [](A a) { return static_cast<int>(a); };
  // The order here is the order of the generated files, and each controller's name becomes its
  // file name. Names must therefore be unique, which is why the two Flush controllers are told
  // apart by theirs.
  return {
      Door(),
      BoltLock(),
      Container(),
      Flush("ToiletFlushHandle", false),
      Flush("ToiletWater", true),
      Present(),
      Book(),
      // The dinner table's chairs sit, stand, hold and beat along with their actor.
      Seat("TableSeat",
           {v(A::SitDownTableRight_01), v(A::SitDownTableRight_02), v(A::SitDownTableLeft), v(A::StandUpSittingTableRight_01),
            v(A::StandUpSittingTableRight_02), v(A::StandUpSittingTableRight_Fast), v(A::StandUpSittingTableLeft),
            v(A::StandUpSittingTableLeft_Fast), v(A::LockActorSitTableLeft), v(A::LockActorSitTableRight),
            v(A::BeatUpSitTable), v(A::BeatUpSitTable_Right), v(A::BeatUpSitTable_Handcuffed)},
           {v(A::SitDownTableRight_01), v(A::SitDownTableRight_02), v(A::SitDownTableLeft)}, false),
      // The office chair follows the suffocation and falls over.
      Seat("OfficeChair", {v(A::IsBeingSuffocated_OfficeReal), v(A::IsBeingSuffocated_OfficeDream)}, {}, true),
      PoliceCar(),
  };
}

}  // namespace AnimatorBuild
