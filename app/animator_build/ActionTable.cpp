/*
 * Builds the tables of animator states that the rest of the builder reads: which action states,
 * animation values and parameter conditions enter a state, where it starts and ends, how long it
 * lasts and which clip events it carries. The base layer rows pass through one shared Rows
 * collector, whose Add puts the layer name before the path and looks up the event indices with
 * AnimEventIndices. Rows for the torso, talk and intro states are filled in by hand. Idle states
 * are looked up by name, and an unknown name stops the build with an exception. The three
 * accessors at the end build their table on first use and keep it.
 */
#include "ActionTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "animation/AnimationStatePaths.h"
#include "narrative/TalkIDSet.h"

namespace AnimatorBuild {

namespace {

using A = PlayerActionAnims;
using S = PlayerActions;

// The tables hold animation values as plain ints, because many lists and ranges below are written
// as bare numbers; Name casts back when the text is needed.
constexpr int V(A a) { return static_cast<int>(a); }

// Puts the layer in front of a path that lacks it. Paths from Named are already complete and must
// not pass through here again, or the layer name would stand there twice.
std::string Base(std::string_view path) { return "Base Layer." + std::string(path); }

// A named catalogue state; the tables are the one source of these paths.
std::string Named(std::string_view field) {
  // The path is returned as the catalogue has it, layer included, so it can also name a state
  // outside the base layer, as the torso idles below do.
  const std::string_view path = AnimationStatePaths::NamedStatePath(field);
  // A misspelt field would otherwise leave a row with an empty start or end state; here it stops
  // the building of the whole table and the message names the field.
  if (path.empty()) throw std::logic_error("no named state " + std::string(field));
  return std::string(path);
}

// This text becomes part of state paths and is also searched for posture words, so a changed name
// moves the state and can change the idle chosen for it.
std::string Name(int anim) { return PlayerActionAnimsName(static_cast<A>(anim)); }

// Plain substring test, case-sensitive and without word boundaries: "GetUp" is not found in
// "Getup_Handcuffed_PassOut".
bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Pads below ten only: 7 gives "07" and 10 gives "10". The callers count from 1, so a negative
// number is not provided for.
std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// The idle a clip of that name starts from and returns to: the seat, the
// container or the posture its name tells, else standing.
std::string PostureIdle(std::string_view name) {
  // The tests run from top to bottom and the first match wins, so the order matters when a name
  // holds several of these words. A word added here changes the start and end of each row that
  // relies on this function, not just the one it was meant for.
  if (Has(name, "CouchStressed")) return Named("sitCouchStressedIdleState");
  // The couch is tested before the table: "DrinkWater_Sit_CouchLeft_DropSideTable" stops here at
  // the left seat, and the table in its name is never looked at.
  if (Has(name, "CouchLeft") || Has(name, "Couch_SideTable") || Has(name, "SitCouch_SideTable") ||
      Has(name, "SitCouch_Left") || Has(name, "SitCouch_Front"))
    return Named("sitCouchLeftIdleState");
  if (Has(name, "CouchRight") || Has(name, "SitCouch_Right")) return Named("sitCouchRightIdleState");
  if (Has(name, "SitTable") || Has(name, "DinnerTable") || Has(name, "TableLeft") ||
      Has(name, "TableRight") || Has(name, "SitDown_Table"))
    return Named("sitIdleTableState");
  if (Has(name, "Chair")) return Named("sitChairIdleState");
  if (Has(name, "OnTheKnees")) return Named("getOnKneesIdleState");
  if (Has(name, "Fridge")) return Named("useFridgeIdleState");
  if (Has(name, "Cabinet")) return Named("useCabinetIdleState");
  if (Has(name, "VentBathroom")) return Named("useVentilationBathroomIdleState");
  if (Has(name, "VentBedroom")) return Named("useVentilationBedroomIdleState");
  if (Has(name, "VentEntry")) return Named("useVentilationEntryIdleState");
  // A floor name gives the handcuffed idle whatever the actor's condition. Rows for unconscious,
  // electrocuted or passed-out actors therefore name their idles explicitly instead of asking this
  // function.
  if (Has(name, "OnTheFloor")) return Named("onTheFloor_Handcuffed_Idle");
  // A name without a known word counts as standing and raises no error. "OpenPresent_Sit" ends up
  // here, which is why its caller replaces the result with the chair idle.
  return Named("idleState");
}

// The conditions in one row apply together: a Greater and a Less on the same parameter form a
// range. Alternatives need separate rows, as the side steps to the back show.
Condition Equals(const std::string& parameter, float value) { return {parameter, "Equals", value}; }
Condition Greater(const std::string& parameter, float value) { return {parameter, "Greater", value}; }
Condition Less(const std::string& parameter, float value) { return {parameter, "Less", value}; }

// Builds an event from its time, function and optional text argument; events without an argument
// leave the text empty.
ClipEvent At(float part, std::string function, std::string text = {}) {
  ClipEvent e;
  e.time = part;
  e.function = std::move(function);
  e.stringArg = std::move(text);
  return e;
}

// Collects the rows of all the category functions in one vector, in the order they are added.
struct Rows {
  std::vector<ActionRow> rows;

  // A row of one state entered with one action state and animation.
  ActionRow& Add(std::string path, std::optional<S> action, std::optional<int> anim, std::string start,
                 std::string end, float length) {
    // Fills in what nearly every base layer row needs and leaves the rest at its defaults for the
    // caller to set. The path comes without the layer, while start and end must be complete paths,
    // since they are stored unchanged. The returned reference points into the vector and holds
    // only until the next row is added, because growth can move the elements.
    ActionRow r;
    r.path = Base(path);
    // An empty optional leaves that half of the entry unset: container rows give only the action,
    // the phone talk only the animation.
    r.entries.push_back({action, anim});
    r.startIdle = std::move(start);
    r.endState = std::move(end);
    r.length = length;
    // The indices come from this first entry alone. Entries pushed or cleared later do not change
    // them, so a caller that wants other events has to edit animEvents itself. Without an
    // animation the lookup gets -1, which is in none of its value lists, so only actions that have
    // events regardless of the animation yield any.
    if (action) r.animEvents = AnimEventIndices(*action, anim.value_or(-1));
    rows.push_back(std::move(r));
    return rows.back();
  }
  // Every animation of a family under its folder, after the member.
  void Family(S action, std::string_view folder, std::initializer_list<int> anims, float length,
              void (*tune)(ActionRow&) = nullptr) {
    // Each value becomes one state named after its animation, such as "UseSwitch." plus the name
    // of 1000, and begins and ends in the idle that name tells. The tune callback runs last and
    // may overwrite anything, the idles included. It is a plain function pointer, so lambdas
    // passed here cannot capture.
    for (int anim : anims) {
      const std::string name = Name(anim);
      ActionRow& r = Add(std::string(folder) + "." + name, action, anim, PostureIdle(name), PostureIdle(name), length);
      if (tune) tune(r);
    }
  }
};

// ---- locomotion ---------------------------------------------------------

struct Direction {
  const char* name;  // Forward, Right45 .. Left180
  float angle;       // degrees, right positive
  // The bounds meet those of the neighbouring directions halfway between the angles: 22.5 lies
  // between Forward at 0 and Right45 at 45.
  float low, high;   // range of the selecting parameter
};

// Straight back is listed twice, as Right180 and Left180, because the parameter is signed and a
// turn of 170 and one of -170 go round different sides. The outer bounds of 360 leave room beyond
// a half turn. The walk starts and the walk stops both use this table.
constexpr Direction kStopDirections[] = {
    {"Forward", 0, -22.5f, 22.5f},      {"Right45", 45, 22.5f, 67.5f},     {"Right90", 90, 67.5f, 112.5f},
    {"Right135", 135, 112.5f, 157.5f},  {"Right180", 180, 157.5f, 360.f},  {"Left45", -45, -67.5f, -22.5f},
    {"Left90", -90, -112.5f, -67.5f},   {"Left135", -135, -157.5f, -112.5f}, {"Left180", -180, -360.f, -157.5f},
};

// The feet at the moment of the stop ("FeetState", the last foot combination event).
constexpr const char* kStopFeet[] = {"ClosedLeft", "OpenRight", "ClosedRight", "OpenLeft"};


// Adds the movement states. Each direction is a state of its own, chosen by a range on an angle
// parameter, and a left-hand state borrows the clip of its right-hand twin and mirrors it. The
// walk is a chain: a start ends in the walk, the walk holds, and a stop leads from the walk back
// to the idle.
void Locomotion(Rows& t) {
  const std::string idle = Named("idleState");
  const std::string walkRun = Named("walkRunState");
  const float walkStartLength = 1.f;

  // Turning into the walk: by the turn to the path ("Direction").
  for (const Direction& d : kStopDirections) {
    const std::string name = std::string("WalkStart_") + d.name;
    ActionRow& r = t.Add("Locomotion.Walk.WalkStart." + name, S::GoingTo, V(A::TurnToWalk), idle, walkRun,
                         walkStartLength);
    // A Direction of 30 lies between 22.5 and 67.5 and so picks WalkStart_Right45.
    r.conditions = {Greater("Direction", d.low), Less("Direction", d.high)};
    r.exitTime = 1.f;
    r.turn = d.angle;
    r.displacement[2] = 0.6f;
    r.mirrored = d.angle < 0;
    // A mirrored state keeps its own path but names the opposite clip: WalkStart_Left45 plays
    // WalkStart_Right45 mirrored. Forward has angle 0 and counts as not mirrored.
    r.clipName = r.mirrored ? OtherSide(name) : name;
    r.feet = "walk";
  }
  // The walk itself: entered from a walk start (or forced), left by a stop.
  {
    ActionRow& r = t.Add("Locomotion.Walk.WalkRun", S::GoingTo, std::nullopt, idle, walkRun, 1.2f);
    r.entries.clear();  // only reached from the starts and by a forced return
    // The row is marked as holding, so it has no exit time of its own here; leaving it is the work
    // of the stop rows, which start from this state.
    r.holds = true;
    r.displacement[2] = 1.5f;
    r.clipName = "WalkRun";
    r.feet = "walk";
  }
  // Stopping: by the turn left at the end ("turnDirection") and the feet ("FeetState").
  for (const Direction& d : kStopDirections)
    for (int feet = 0; feet < 4; ++feet) {
      const std::string group = std::string("WalkStop_") + d.name;
      ActionRow& r = t.Add("Locomotion.Walk.WalkStop." + group + "." + kStopFeet[feet], S::GoingTo, V(A::StopWalk),
                           walkRun, idle, 1.2f);
      // FeetState is compared with the index in kStopFeet, so the order of that array is part of
      // the contract: 0 is ClosedLeft and 3 is OpenLeft. Nine directions with four foot positions
      // each give 36 stop states.
      r.conditions = {Greater("turnDirection", d.low), Less("turnDirection", d.high), Equals("FeetState", feet)};
      r.exitTime = 1.f;
      r.turn = d.angle;
      r.displacement[2] = 0.5f;
      r.mirrored = d.angle < 0;
      // Mirroring swaps the feet along with the direction, so the whole name goes through
      // OtherSide: WalkStop_Left90_ClosedLeft uses the clip WalkStop_Right90_ClosedRight.
      r.clipName = r.mirrored ? OtherSide(group + "_" + kStopFeet[feet]) : group + "_" + kStopFeet[feet];
      r.feet = "stop";
      r.stopping = true;
    }
  // Turning on the spot: a go-to's turn, a look and an align, by "turnDirection".
  const struct {
    const char* name;
    // The smallest turns cover 0 to 33.75, halfway between 22.5 and 45, although their clip angle
    // is given as 22. The bound of -0.001 puts a turn of exactly 0 into Right_22, so a request
    // without any angle still finds a state.
    float angle, low, high;
  } turns[] = {{"Right_22", 22, -0.001f, 33.75f},    {"Right_45", 45, 33.75f, 67.5f},
               {"Right_90", 90, 67.5f, 112.5f},      {"Right_135", 135, 112.5f, 157.5f},
               {"Right_180", 180, 157.5f, 360.f},    {"Left_22", -22, -33.75f, -0.001f},
               {"Left_45", -45, -67.5f, -33.75f},    {"Left_90", -90, -112.5f, -67.5f},
               {"Left_135", -135, -157.5f, -112.5f}, {"Left_180", -180, -360.f, -157.5f}};
  for (const auto& turn : turns) {
    const std::string name = std::string("TurnSpot_") + turn.name;
    ActionRow& r = t.Add("Locomotion.TurnOnSpot." + name, S::GoingTo, V(A::GoToTurnOnSpot), idle, idle, 1.2f);
    // The same state serves three actions. Looking and aligning leave the animation unset, so only
    // the go-to needs its particular animation value.
    r.entries.push_back({S::LookingAtTarget, std::nullopt});
    r.entries.push_back({S::AligningToTarget, std::nullopt});
    r.conditions = {Greater("turnDirection", turn.low), Less("turnDirection", turn.high)};
    r.exitTime = 1.f;
    r.turn = turn.angle;
    r.mirrored = turn.angle < 0;
    r.clipName = r.mirrored ? OtherSide(name) : name;
    r.feet = "turn";
  }
  // Side steps: the step's direction ("flatDirection") and the turn that ends facing ("turnDirection").
  const char* faces[] = {"Forward", "Right45", "Right90", "Right135", "Back", "Left45", "Left90", "Left135"};
  const float faceAngle[] = {0, 45, 90, 135, 180, -45, -90, -135};
  const char* steps[] = {"Forward", "Right45", "Right90", "Right135", "Back", "Left45", "Left90", "Left135"};
  const float stepAngle[] = {0, 45, 90, 135, 180, -45, -90, -135};
  // Returns alternatives, each of them a list of conditions that hold together. An angle of 45
  // gives one alternative, above 22.5 and below 67.5. An angle of 180 gives two with one bound
  // each, because the signed parameter reaches the back from both ends and no single range covers
  // 170 and -170.
  auto range = [](const std::string& parameter, float angle) -> std::vector<std::vector<Condition>> {
    if (angle == 180.f)  // behind: either side
      return {{Greater(parameter, 157.5f)}, {Less(parameter, -157.5f)}};
    return {{Greater(parameter, angle - 22.5f), Less(parameter, angle + 22.5f)}};
  };
  for (int s = 0; s < 8; ++s)
    for (int f = 0; f < 8; ++f) {
      const bool leftStep = stepAngle[s] < 0;
      // A step to the side decides the mirroring by itself, whatever the turn. Straight forward or
      // back has no side, so there a left turn decides: Forward with Face_Left90 is mirrored,
      // while Right45 with Face_Left90 plays its own clip.
      const bool leftTurnOnly = (stepAngle[s] == 0 || stepAngle[s] == 180) && faceAngle[f] < 0;
      const std::string group = std::string("SideStep_") + steps[s];
      const std::string face = std::string("Face_") + faces[f];
      ActionRow& r = t.Add("Locomotion.SideStep." + group + "." + face, S::GoingTo, V(A::SideStepAndTurn), idle, idle,
                           1.2f);
      // One row per pair of ranges; a step or face behind is either side of 180.
      const auto stepRanges = range("flatDirection", stepAngle[s]);
      const auto faceRanges = range("turnDirection", faceAngle[f]);
      // This row takes the first alternative of the step and the first of the face, joined into
      // one list, so both the direction of the step and the turn must fit.
      r.conditions = stepRanges.front();
      r.conditions.insert(r.conditions.end(), faceRanges.front().begin(), faceRanges.front().end());
      r.exitTime = 1.f;
      const float rad = stepAngle[s] * 3.14159265f / 180.f;
      // Half a unit along the direction of the step, with index 0 to the right and index 2
      // forward: a step at 135 gives 0.354 and -0.354. Rounding to three decimals also removes the
      // tiny remainders that sin and cos leave at 90 and 180 degrees.
      r.displacement[0] = std::round(0.5f * std::sin(rad) * 1000.f) / 1000.f;
      r.displacement[2] = std::round(0.5f * std::cos(rad) * 1000.f) / 1000.f;
      r.turn = faceAngle[f];
      r.mirrored = leftStep || leftTurnOnly;
      const std::string own = group + "_" + face;
      // Both parts of the name change sides: SideStep_Left45_Face_Right90 uses
      // SideStep_Right45_Face_Left90. Of the 64 pairs, 34 have a clip of their own and 30 are
      // mirrored.
      r.clipName = r.mirrored ? OtherSide(own) : own;
      r.feet = "step";
      // The other sides of the behind ranges enter the same state.
      for (size_t a = 0; a < stepRanges.size(); ++a)
        for (size_t b = 0; b < faceRanges.size(); ++b) {
          if (a == 0 && b == 0) continue;
          ActionRow extra = r;
          extra.conditions = stepRanges[a];
          extra.conditions.insert(extra.conditions.end(), faceRanges[b].begin(), faceRanges[b].end());
          extra.clipName = r.clipName;
          extra.path = r.path;
          t.rows.push_back(extra);
        }
    }
  // Holding or held by another actor: one state for each move.
  const struct {
    const char* machine;
    S action;
    // The same four moves have different animation values for the holder and for the held actor,
    // and each machine has its own idle and walk, so one loop can build both.
    A turnToWalk, sideStep, turnOnSpot, stopWalk;
    const char* idleField;
    const char* walkField;
  } locked[] = {
      {"Locomotion_LockActor", S::GoingTo, A::TurnToWalk_LockActor, A::SideStepAndTurn_LockActor,
       A::GoToTurnOnSpot_LockActor, A::StopWalk_LockActor, "lockIdleState", "walkRun_LockActor_State"},
      {"Locomotion_IsLocked", S::GoingToLocked, A::TurnToWalk_IsLocked, A::SideStepAndTurn_IsLocked,
       A::GoToTurnOnSpot_IsLocked, A::StopWalk_IsLocked, "isLockedIdleState", "walkRun_LockedActor_State"},
  };
  for (const auto& l : locked) {
    const std::string machine = l.machine;
    const std::string lockIdle = Named(l.idleField);
    const std::string lockWalk = Named(l.walkField);
    // Start, walk and stop follow the same chain as the free walk but carry no angle conditions,
    // since there is one state per move here. The clip names begin with the machine, which keeps
    // the two sets apart.
    ActionRow& start = t.Add(machine + ".Walk.WalkStart", l.action, V(l.turnToWalk), lockIdle, lockWalk, 1.f);
    start.exitTime = 1.f;
    start.displacement[2] = 0.5f;
    start.clipName = machine + "_WalkStart";
    start.feet = "walk";
    ActionRow& walk = t.Add(machine + ".Walk.WalkRun", l.action, std::nullopt, lockIdle, lockWalk, 1.4f);
    // As with the free walk, Add has made an entry for the action without an animation. It must
    // go, or the action alone would be listed as a way into the walk.
    walk.entries.clear();
    walk.holds = true;
    walk.displacement[2] = 1.2f;
    walk.clipName = machine + "_WalkRun";
    walk.feet = "walk";
    ActionRow& stop = t.Add(machine + ".Walk.WalkStop", l.action, V(l.stopWalk), lockWalk, lockIdle, 1.2f);
    stop.exitTime = 1.f;
    stop.displacement[2] = 0.4f;
    stop.clipName = machine + "_WalkStop";
    stop.feet = "stop";
    stop.stopping = true;
    // Both moves begin and end in the lock idle and differ only in the animation value and the
    // last part of the path.
    for (const A anim : {l.sideStep, l.turnOnSpot}) {
      ActionRow& r = t.Add(machine + "." + (anim == l.sideStep ? "SideStep" : "TurnOnSpot"), l.action, V(anim),
                           lockIdle, lockIdle, 1.2f);
      r.exitTime = 1.f;
    }
  }
}

// ---- postures -------------------------------------------------------------

void Postures(Rows& t) {
  // The posture rows move an actor between two different idles, so start and end are written out
  // in tables instead of being guessed from the animation's name.
  const std::string idle = Named("idleState");
  const struct {
    A anim;
    const char* endField;
  } sits[] = {
      {A::SitDownTableRight_01, "sitIdleTableState"},   {A::SitDownTableRight_02, "sitIdleTableState"},
      {A::SitDownTableLeft, "sitIdleTableState"},       {A::SitDownCouchLeft, "sitCouchLeftIdleState"},
      {A::SitDownCouchRight, "sitCouchRightIdleState"}, {A::SitDownCouchStressed, "sitCouchStressedIdleState"},
      {A::SitDownChair, "sitChairIdleState"},           {A::LayingDownLeft, "layDownIdleLeftState"},
      {A::LayingDownRight, "layDownIdleRightState"},    {A::MakeLoveWait, "layDownWaitIdleState"},
  };
  for (const auto& s : sits) {
    ActionRow& r = t.Add("SitDown." + Name(V(s.anim)), S::SittingDown, V(s.anim), idle, Named(s.endField), 2.5f);
    // Sitting and lying down rows are marked reversible; the standing up rows below are separate
    // states with animations of their own.
    r.reversible = true;
  }
  // The drugged wife lies down in one of five ways ("targetID", drawn 0 .. 3; above that the last).
  for (const A anim : {A::LayingDown_PassOut_Left, A::LayingDown_PassOut_Right}) {
    const std::string side = anim == A::LayingDown_PassOut_Left ? "Left" : "Right";
    for (int k = 1; k <= 5; ++k) {
      const std::string group = "SitDown.LayDown_PassOut_" + side + ".";
      // The end is an idle belonging to the variant, such as "01_Idle" next to "01". It needs Base
      // because it is built here, while Add puts the layer before the row's own path.
      ActionRow& r = t.Add(group + TwoDigits(k), S::SittingDown, V(anim), idle, Base(group + TwoDigits(k) + "_Idle"), 2.5f);
      // State numbers start at 1 but targetID at 0, so state 01 answers to 0 and state 04 to 3.
      // The fifth has no exact value: its bound of 3.5 lies between 3 and 4, so a targetID of 4 or
      // more leads there.
      if (k < 5) r.conditions = {Equals("targetID", static_cast<float>(k - 1))};
      else r.conditions = {Greater("targetID", 3.5f)};
      r.reversible = true;
    }
  }
  const struct {
    A anim;
    const char* startField;
  } stands[] = {
      {A::StandUpSittingTableRight_01, "sitIdleTableState"},
      {A::StandUpSittingTableRight_02, "sitIdleTableState"},
      {A::StandUpSittingTableRight_Fast, "sitIdleTableState"},
      {A::StandUpSittingTableLeft, "sitIdleTableState"},
      {A::StandUpSittingTableLeft_Fast, "sitIdleTableState"},
      {A::StandUpSittingChair, "sitChairIdleState"},
      {A::StandUpSittingCouchLeft, "sitCouchLeftIdleState"},
      {A::StandUpSittingCouchRight, "sitCouchRightIdleState"},
      {A::StandUpLayingLeft, "layDownIdleLeftState"},
      {A::StandUpLayingRight, "layDownIdleRightState"},
      {A::MakeLoveWaitStop, "layDownWaitIdleState"},
      {A::GetUpOnKnees, "getOnKneesIdleState"},
      {A::GetUpFast_Player, "onTheFloor_Unconscious_Idle"},
      {A::GetUpFast_Cop, "onTheFloor_Unconscious_Idle"},
      {A::GetUpHandcuffed, "onTheFloor_Handcuffed_Idle"},
      {A::GetUpHandcuffed_Slow, "onTheFloor_Handcuffed_Idle"},
      {A::GetUpElectrocuted_Cop, "onTheFloor_Electrocuted_Idle"},
      {A::GetUpElectrocuted_Cop_Bleeding, "onTheFloor_Electrocuted_Idle"},
      {A::GetUp_Electrocuted_Player, "onTheFloor_Electrocuted_Idle"},
  };
  for (const auto& s : stands) {
    ActionRow& r = t.Add("StandingUp." + Name(V(s.anim)), S::StandingUp, V(s.anim), Named(s.startField), idle, 2.2f);
    // Set from the animation's name: the rows getting up from the floor or the knees contain
    // "GetUp", while the StandUp rows and MakeLoveWaitStop do not.
    r.getUpStages = Has(Name(V(s.anim)), "GetUp");
  }
  t.Add("GetOnKnees.GetOnKnees_Start", S::GettingOnKnees, std::nullopt, idle, Named("getOnKneesIdleState"), 1.5f);
  // Passing out, standing or from the floor.
  const struct {
    A anim;
    const char* start;
    const char* end;
  } passOuts[] = {
      {A::PassingOut_Standing, "idleState", "onTheFloor_PassedOut_Idle"},
      {A::PassingOut_StandingHandcuffed, "idleState", "onTheFloor_Handcuffed_Unconscious_Idle"},
      {A::PassingOut_Standing_BloodLoss, "idleState", nullptr},
      {A::PassingOut_StandingHandcuffed_BloodLoss, "idleState", nullptr},
      {A::PassingOut_OnTheFloor_01, "onTheFloor_Handcuffed_Idle", "onTheFloor_PassedOut_Idle"},
      {A::PassingOut_OnTheFloor_02, "onTheFloor_Handcuffed_Idle", "onTheFloor_PassedOut_Idle"},
      {A::GetUp_CutHandcuffs_PassOut, "onTheFloor_Handcuffed_Idle", nullptr},
      {A::GetUp_Electrocuted_PassOut, "onTheFloor_Electrocuted_Idle", nullptr},
      {A::Getup_Handcuffed_PassOut, "onTheFloor_Handcuffed_Idle", nullptr},
  };
  for (const auto& p : passOuts) {
    // An end field of null means the pass-out has an idle of its own under the PassOut folder.
    // Usually that is the animation's name with "_Idle" added; the two standing blood loss cases
    // drop the "PassingOut_" prefix and are therefore spelled out.
    const std::string name = Name(V(p.anim));
    // The officer's wound pass-outs settle in idles of their own.
    std::string end = p.end ? Named(p.end) : Base("PassOut." + std::string(name == "PassingOut_Standing_BloodLoss" ? "Standing_BloodLoss_Idle"
                                                                             : name == "PassingOut_StandingHandcuffed_BloodLoss" ? "Standing_Handcuffed_BloodLoss_Idle"
                                                                             : name + "_Idle"));
    t.Add("PassOut." + name, S::PassingOut, V(p.anim), Named(p.start), end, 3.f);
  }
}

// ---- objects ----------------------------------------------------------------

void ReachOut(ActionRow& r) { r.handReach = true; }

// Adds the states for handling things. Short uses return to the idle they began in. Containers,
// observing, reading and eating come as an opening row into a resting idle and a closing row that
// starts from that same idle, so both rows must name the same state.
void Objects(Rows& t) {
  const std::string idle = Named("idleState");
  // Doors: every door clip ends the use at its event; the hinged ones reach for the handle.
  for (int anim : {10, 11, 20, 21, 22, 23, 30, 31, 32, 33, 50, 51, 52, 53, 54, 55, 56, 57, 60, 61, 62, 63, 70, 71, 72}) {
    ActionRow& r = t.Add("UseDoor." + Name(anim), S::UsingDoor, anim, idle, idle, 2.2f);
    // Values up to 33 reach for the handle and those from 50 on do not; the three from 70 on also
    // get an event for the door's sound.
    r.handReach = anim <= 33;
    if (anim >= 70) r.otherEvents.push_back(At(0.25f, "PlayDoorSfx"));
  }
  t.Family(S::UsingBoltLock, "UseBoltLock", {90, 100, 101, 102}, 1.5f, ReachOut);
  t.Family(S::UsingKeyLock, "UseKeyLock", {103, 104}, 2.5f);
  t.Family(S::DroppingObject, "DropObject",
           {110, 111, 112, 113, 114, 115, 116, 120, 121, 123, 124, 125, 126, 127}, 1.8f, [](ActionRow& r) {
             // The family's start and end idles stay as the name tells; only the reach and the
             // event that lets go of the object are added.
             r.handReach = true;
             r.otherEvents.push_back(At(0.5f, "DropObject"));
           });
  t.Family(S::PickingObject, "PickUpObject",
           {130, 131, 132, 133, 134, 135, 136, 140, 141, 142, 143, 144, 145, 146, 147}, 1.8f, [](ActionRow& r) {
             r.handReach = true;
             // The object is in the hand before it is put away: SnapToHand at 0.35 comes before
             // PlaceInInventory at 0.6.
             r.otherEvents.push_back(At(0.35f, "SnapToHand"));
             r.otherEvents.push_back(At(0.6f, "PlaceInInventory"));
           });
  // Containers: the clip family by the actor's "containerID".
  const struct {
    int id;
    const char* kind;
    const char* idleField;
  } containers[] = {{0, "Default", "useContainerIdleState"},        {10, "VentBathroom", "useVentilationBathroomIdleState"},
                    {11, "VentBedroom", "useVentilationBedroomIdleState"}, {12, "VentEntry", "useVentilationEntryIdleState"},
                    {20, "Fridge", "useFridgeIdleState"},            {30, "Cabinet", "useCabinetIdleState"},
                    {40, "Toilet", "useToiletIdleState"},            {50, "Drawer", "useDrawerIdleState"}};
  for (const auto& c : containers) {
    const std::string kind = c.kind;
    const std::string open = Named(c.idleField);
    // Container rows have no animation value, so the four actions would look alike for every kind
    // of container. The containerID condition tells them apart: 20 leads to the fridge states and
    // 30 to the cabinet.
    const Condition id = Equals("containerID", static_cast<float>(c.id));
    ActionRow& o = t.Add("OpenContainer.Open_" + kind, S::OpeningContainer, std::nullopt, idle, open, 1.8f);
    o.conditions = {id};
    o.reversible = true;
    ActionRow& u = t.Add("OpenContainer.Unlock_" + kind, S::UnlockContainer, std::nullopt, idle, open, 3.f);
    u.conditions = {id};
    // A cancelled unlock ends standing, as the container never opened; opening and a finished
    // unlock both end in the container's open idle, from which closing starts.
    ActionRow& cu = t.Add("OpenContainer.CancelUnlock_" + kind, S::CancelUnlockContainer, std::nullopt, idle, idle, 1.2f);
    cu.conditions = {id};
    ActionRow& cl = t.Add("OpenContainer.Close_" + kind, S::ClosingContainer, std::nullopt, open, idle, 1.5f);
    cl.conditions = {id};
  }
  t.Family(S::UsingSwitch, "UseSwitch", {990, 1000, 1010, 1020, 1021, 1022, 1030}, 1.5f, ReachOut);
  // Observing a held object, and putting it away again from each posture.
  t.Family(S::StartObservePickUpObject, "ObservePickUp", {1100, 1101, 1110, 1111, 1112, 1113, 1114, 1115, 1120, 1121, 1122},
           1.5f, [](ActionRow& r) {
             // Cuts the animation's name back out of the finished path. The name is what follows
             // the last dot, so this relies on names that contain no dot themselves.
             const std::string name = r.path.substr(r.path.rfind('.') + 1);
             // The idle is chosen again here because PostureIdle does not know the word
             // "SittingTable", which these names use. endState only carries the value over to
             // startIdle and gets its real value below, so the three assignments must keep this
             // order.
             r.endState = Has(name, "CouchLeft")    ? Named("sitCouchLeftIdleState")
                          : Has(name, "CouchRight") ? Named("sitCouchRightIdleState")
                          : Has(name, "Chair")      ? Named("sitChairIdleState")
                          : Has(name, "SittingTable") ? Named("sitIdleTableState")
                                                      : Named("idleState");
             r.startIdle = r.endState;
             const std::string observe = Has(name, "CouchLeft")      ? "Observe_CouchLeft_Idle"
                                         : Has(name, "CouchRight")   ? "Observe_CouchRight_Idle"
                                         : Has(name, "Chair")        ? "Observe_Chair_Idle"
                                         : Has(name, "SittingTable") ? "ObserveSitTable_Idle"
                                                                     : "ObserveStand_Idle";
             r.endState = Base("ObservePickUp." + observe);
           });
  t.Add("ObservePickUp.ObserveStandingNPC", S::StartObservePickUpObject, V(A::ObserveStandingNPC), idle,
        Named("observeObjectNPCIdle"), 1.5f);
  const struct {
    const char* suffix;
    int detail;  // "PlayerStateDetail"; -1: any other
    const char* observeIdle;
    const char* seatField;
  } stops[] = {{"_Chair", 11, "Observe_Chair_Idle", "sitChairIdleState"},
               {"_Couch", 12, "Observe_CouchLeft_Idle", "sitCouchLeftIdleState"},
               {"_Table", 20, "ObserveSitTable_Idle", "sitIdleTableState"},
               {"", -1, "ObserveStand_Idle", "idleState"}};
  for (const A anim : {A::StopObserveDefault, A::StopObservePhone})
    for (const auto& s : stops) {
      // The suffix keeps the paths of the four seats apart, since they share one animation value.
      // The start is the observing idle that the family above ends in, and the end is the seat.
      ActionRow& r = t.Add("ObservePickUp." + Name(V(anim)) + s.suffix, S::StopObservePickUpObject, V(anim),
                           Base(std::string("ObservePickUp.") + s.observeIdle), Named(s.seatField), 1.5f);
      // The standing variant has a detail of -1 and gets no condition, so nothing in its own row
      // excludes the seated details. It is added after the three seated ones.
      if (s.detail >= 0) r.conditions = {Equals("PlayerStateDetail", static_cast<float>(s.detail))};
    }
  // Reading and eating at a seat.
  const struct {
    A anim;
    const char* seatField;
    const char* readIdle;
    const char* readEnd;
  } reads[] = {{A::StartRead_Chair, "sitChairIdleState", "ReadBook_Chair_Idle", "ReadBook_Chair_End"},
               {A::StartRead_CouchLeft, "sitCouchLeftIdleState", "ReadBook_CouchLeft_Idle", "ReadBook_CouchLeft_End"},
               {A::StartRead_CouchRight, "sitCouchRightIdleState", "ReadBook_CouchRight_Idle", "ReadBook_CouchRight_End"}};
  for (const auto& r : reads) {
    t.Add("Reading." + Name(V(r.anim)), S::StartReading, V(r.anim), Named(r.seatField),
          Base(std::string("Reading.") + r.readIdle), 2.f);
    // Stopping uses the animation value of the start; the action state alone tells the two rows
    // apart. The start's reading idle is the stop's starting point.
    t.Add(std::string("Reading.") + r.readEnd, S::StopReading, V(r.anim), Base(std::string("Reading.") + r.readIdle),
          Named(r.seatField), 2.f);
  }
  const std::string table = Named("sitIdleTableState");
  const std::string eating = Base("Eating.EatMeal_Idle");
  t.Add("Eating." + Name(V(A::EatStart_SpoonTable)), S::StartEating, V(A::EatStart_SpoonTable), table, eating, 2.5f);
  t.Add("Eating." + Name(V(A::EatStart_SpoonInventory)), S::StartEating, V(A::EatStart_SpoonInventory), table, eating,
        2.5f);
  // The event indices differ between the two ends of a meal: StopEating gets index 0 from
  // AnimEventIndices and StartEating gets none.
  t.Add("Eating.EatMeal_End_SpoonToTable", S::StopEating, V(A::EatStop_SpoonToTable), eating, table, 2.5f);
  t.Add("Eating.EatMeal_End_SpoonToInventory", S::StopEating, V(A::EatStop_SpoonToInventory), eating, table, 2.5f);
}

// ---- generic actions and reactions -----------------------------------------

void Generic(Rows& t) {
  const std::string idle = Named("idleState");
  // Lists by hand which object uses reach out, since the names give no reliable rule. A value
  // missing here simply gets no reach.
  auto reachesFor = [](int anim) {
    switch (static_cast<A>(anim)) {
      case A::UseRadio: case A::UsePillsStandingDropSurface: case A::StirMugWaterStandingDropSurface:
      case A::SwapMugWaterStandingDropSurface: case A::WaterPlant: case A::UseKnifeSwitch_01:
      case A::UseKnifeSwitch_02: case A::DrinkWater_SitTable_DropSurface: case A::DrinkWater_SitTable_Inventory:
      case A::DrinkWater_Sit_CouchLeft_DropSideTable: case A::DrinkWater_Sit_CouchLeft_PickDropSideTable:
      case A::FillMug_Drink_DropOnSurface:
        return true;
      default:
        return false;
    }
  };
  // The object uses: drinking, the mug and pills, the plant, the present, the knife.
  for (int anim : {370, 371, 372, 373, 374, 375, 376, 377, 390, 400, 410, 411, 420, 710, 720, 730, 740, 741, 742,
                   750, 751, 752, 761, 820, 830, 840, 841, 842, 850, 860, 861, 920, 930, 940, 941, 942, 950, 960,
                   961, 970, 980, 2201, 2202, 2203, 2204, 2300, 2301, 2302, 2303, 2304}) {
    const std::string name = Name(anim);
    std::string seat = PostureIdle(name);
    // The name says only that the actor sits, not where, and PostureIdle would take it for
    // standing.
    if (anim == V(A::OpenPresent_Sit)) seat = Named("sitChairIdleState");
    ActionRow& r = t.Add("GenericAction." + name, S::GenericAction, anim, seat, seat, 2.2f);
    r.handReach = reachesFor(anim);
    // Inventory uses hold the object (and what it is used on) first.
    if ((Has(name, "Inventory") && (Has(name, "UsePills") || Has(name, "StirMugWater") || Has(name, "SwapMugWater"))) ||
        anim == V(A::UseKnife_HandcuffsInventory))
      r.otherEvents.push_back(At(0.15f, "SnapToHand"));
  }
  // Reactions played standing (or from the seat their name tells).
  for (int anim : {765, 766, 767, 768, 769, 770, 771, 2370, 2376, 2381, 2383, 2384, 2385, 2386, 2387, 2388, 2389,
                   2401, 2443, 2501, 2502, 2503, 2504, 2531, 2532, 2533, 2534, 2535, 2541, 2542, 2543, 2544, 2545,
                   2561, 2562, 2563, 2564, 2570, 2571, 2572, 2575, 2801, 2802, 2804, 2812, 2813, 2814, 2815, 2816,
                   2817, 2901, 2902, 2903, 2904, 2905}) {
    const std::string name = Name(anim);
    // Present reactions are played standing even if their name contains a seat word, so the check
    // comes before PostureIdle.
    std::string seat = Has(name, "GetPresent") ? idle : PostureIdle(name);
    t.Add("GenericAction." + name, S::GenericAction, anim, seat, seat, 2.f);
  }
  // Values the action rules name only by number: the officer's further
  // reactions at the wife, and his search of the rooms.
  for (int anim : {2371, 2374, 2375, 2377, 2378, 2379, 2400, 2402, 2403, 2404, 2410, 2411, 2412, 2413, 2414, 2415,
                   2416, 2417, 2418, 2419, 2420, 2421, 2422, 2423, 2430, 2440, 2441, 2442, 2565}) {
    // These states are named after their number. Values from 2400 to 2499 go to the search folder,
    // so 2410 becomes CopSearch_2410, while 2371 and 2565 become Reaction_2371 and Reaction_2565.
    const std::string folder = anim >= 2400 && anim < 2500 ? "GenericAction.CopSearch.CopSearch_" : "GenericAction.Reaction_";
    t.Add(folder + std::to_string(anim), S::GenericAction, anim, idle, idle, 2.f);
  }
  // Seated variants of the end of a call and of the wife's surprise.
  // Seated variants of the end of a call (the phone idle is left once the call
  // ends) and of the wife's surprise.
  const struct {
    int anim;
    const char* name;
    const char* seatField;
  } seated[] = {
      {2391, "Reaction_EndPhoneCall_Standing", "idleState"},
      {2392, "Reaction_EndPhoneCall_Chair", "sitChairIdleState"},
      {2393, "Reaction_EndPhoneCall_CouchLeft", "sitCouchLeftIdleState"},
      {2394, "Reaction_EndPhoneCall_CouchRight", "sitCouchRightIdleState"},
      {2395, "Reaction_EndPhoneCall_SitTable", "sitIdleTableState"},
      {2505, "Reaction_WifeSurprised_Chair", "sitChairIdleState"},
      {2506, "Reaction_WifeSurprised_CouchLeft", "sitCouchLeftIdleState"},
      {2507, "Reaction_WifeSurprised_CouchRight", "sitCouchRightIdleState"},
      {2508, "Reaction_WifeSurprised_SitTable", "sitIdleTableState"},
  };
  for (const auto& s : seated)
    t.Add(std::string("GenericAction.") + s.name, S::GenericAction, s.anim, Named(s.seatField), Named(s.seatField), 2.f);
  // The wife's couch moods.
  t.Add("GenericAction." + Name(V(A::Reaction_GetStressed_CouchLeft)), S::GenericAction, V(A::Reaction_GetStressed_CouchLeft),
        Named("sitCouchLeftIdleState"), Named("sitCouchStressedIdleState"), 2.f);
  t.Add("GenericAction." + Name(V(A::Reaction_GetStressed_CouchRight)), S::GenericAction,
        V(A::Reaction_GetStressed_CouchRight), Named("sitCouchRightIdleState"), Named("sitCouchStressedIdleState"), 2.f);
  t.Add("GenericAction." + Name(V(A::Reaction_EndStressed_CouchLeft)), S::GenericAction, V(A::Reaction_EndStressed_CouchLeft),
        Named("sitCouchStressedIdleState"), Named("sitCouchLeftIdleState"), 2.f);
  t.Add("GenericAction." + Name(V(A::Reaction_EndStressed_CouchRight)), S::GenericAction,
        V(A::Reaction_EndStressed_CouchRight), Named("sitCouchStressedIdleState"), Named("sitCouchRightIdleState"), 2.f);
  // Released from the hold, the actor goes from the locked idle to plain standing, so start and
  // end are given explicitly.
  for (const A anim : {A::Reaction_ReleaseFromLocked_01, A::Reaction_ReleaseFromLocked_02})
    t.Add("GenericAction." + Name(V(anim)), S::GenericAction, V(anim), Named("isLockedIdleState"), idle, 2.f);
  // The restarts, one state per count ("targetID"), and one for any other count.
  const struct {
    A anim;
    int total;
  } restarts[] = {{A::Restart_RedeemAll, 3}, {A::Restart_BeatUp, 10},   {A::Restart_Drugged, 3},     {A::Restart_Electrocuted, 3},
                  {A::Restart_ExitApartment, 3}, {A::Restart_HeadBut, 3}, {A::Restart_OutOfTime, 2}, {A::Restart_ConfessWife, 2},
                  {A::Restart_LieWife, 3},   {A::Restart_BetrayWife, 3}, {A::Restart_ShotByCop, 2}, {A::Restart_Suffocated, 4},
                  {A::Restart_Suicide, 3},   {A::Restart_ExitOffice, 5}};
  for (const auto& r : restarts) {
    const std::string name = Name(V(r.anim));
    for (int k = 1; k <= r.total; ++k) {
      ActionRow& row = t.Add("GenericAction.Restart." + name + "_" + TwoDigits(k), S::GenericAction, V(r.anim), idle, idle, 3.f);
      // Here the condition uses the state's own number, counting from 1, unlike the lying down
      // variants, which start at 0. Restart_BeatUp with targetID 10 leads to Restart_BeatUp_10.
      row.conditions = {Equals("targetID", static_cast<float>(k))};
    }
    // The row without a number shares the animation value but has no condition. It follows the
    // numbered ones and takes a targetID such as 0 or one above the total.
    t.Add("GenericAction.Restart." + name, S::GenericAction, V(r.anim), idle, idle, 3.f);
  }
  // The officer and the wife making her death look like an accident.
  const struct {
    A anim;
    const char* start;
    const char* end;
  } accident[] = {
      {A::Reaction_MakeWifeDeathAccidental_Handcuffed_Cop, "idleState", "idleState"},
      {A::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife, "onTheFloor_Handcuffed_Idle",
       "makeWifeDeathAccidental_Handcuffed_IdleState"},
      {A::Reaction_MakeWifeDeathAccidental_BedLeft_Cop, "idleState", "idleState"},
      {A::Reaction_MakeWifeDeathAccidental_BedLeft_Wife, "layDownIdleLeftState", "makeWifeDeathAccidental_BedLeft_IdleState"},
      {A::Reaction_MakeWifeDeathAccidental_BedRight_Cop, "idleState", "idleState"},
      {A::Reaction_MakeWifeDeathAccidental_BedRight_Wife, "layDownIdleRightState",
       "makeWifeDeathAccidental_BedRight_IdleState"},
      {A::Reaction_MakeWifeDeathAccidental_PassedOut_Cop, "idleState", "idleState"},
      {A::Reaction_MakeWifeDeathAccidental_PassedOut_Wife, "onTheFloor_PassedOut_Idle",
       "makeWifeDeathAccidental_PassedOut_IdleState"},
  };
  for (const auto& a : accident) {
    const std::string name = Name(V(a.anim));
    // Removes the common prefix, which the folder already expresses, so the state is called
    // Handcuffed_Cop and the like. Every name in the table has to begin with that prefix, as the
    // cut goes by length and does not compare the text.
    t.Add("GenericAction.MakeWifeDeathAccidental." + name.substr(std::string("Reaction_MakeWifeDeathAccidental_").size()),
          S::GenericAction, V(a.anim), Named(a.start), Named(a.end), 4.f);
  }
  // The player's refusals play on the torso layer over whatever the body does.
  const std::string torsoIdle = Named("torsoIdleState");
  for (int anim : {2321, 2322, 2323, 2324, 2325, 2326, 2331, 2332, 2333, 2334, 2341, 2342, 2343, 2344, 2351, 2352,
                   2353, 2354, 2355, 2356, 2361, 2362, 2363, 2364, 2365, 2366}) {
    // Filled in without Add, because Add would put the state on the base layer. Layer, trigger and
    // the full path are set by hand, and event indices are not looked up; AnimEventIndices has
    // none for these values anyway.
    ActionRow r;
    r.path = "TorsoLayer.Reactions." + Name(anim);
    r.entries = {{S::GenericAction, anim}};
    r.startIdle = torsoIdle;
    r.endState = torsoIdle;
    r.length = 1.5f;
    r.layer = 1;
    r.triggerName = "doActionTorso";
    t.rows.push_back(r);
  }
  // The phone call's talk holds the phone.
  {
    // There is no action state in this entry, only the animation, so Add looks up no event indices
    // and the parameter event below is the one event added.
    ActionRow& r = t.Add("TalkTo.Phone." + Name(V(A::TalkTo_Phone_Standing)), std::nullopt, V(A::TalkTo_Phone_Standing),
                         idle, Named("idleOnPhoneState"), 2.f);
    r.otherEvents.push_back(At(0.1f, "TriggerAnimParameter", "isUsingPhone"));
  }
  // Waiting for another actor, standing or seated; the standing ones settle into a loop.
  for (int anim = V(A::WaitForActor_Standing_Player); anim <= V(A::WaitForActor_SitChair); ++anim) {
    const std::string name = Name(anim).substr(std::string("WaitForActor_").size());
    ActionRow& r = t.Add("WaitForActor." + name, S::Waiting, anim, PostureIdle(name), {}, 3.f);
    r.entries.push_back({S::WaitForActor, anim});
    r.holds = true;
    if (anim == V(A::WaitForActor_Standing_Player) || anim == V(A::WaitForActor_Standing_Cop)) {
      // The path Add has built becomes the intro, and the row itself moves on to the loop:
      // Standing_Player is played once and Standing_Player_Loop is held. The intro must be saved
      // before the suffix is added.
      r.introPath = r.path;
      r.introLength = 2.f;
      r.path += "_Loop";
    }
    // A waiting state ends in itself. This has to come last, since the path may just have changed
    // to the loop.
    r.endState = r.path;
  }
}

// ---- two actors ---------------------------------------------------------------

// The animation the following actor plays against each leading one.
int SlaveAnim(int master) {
  // The irregular partners are looked up first. After that a value in one of the two shared ranges
  // is returned unchanged, so 275 stays 275, and any other value gets the next number, so 694 is
  // followed by 695. A new pair that fits neither pattern needs a case here.
  switch (static_cast<A>(master)) {
    case A::GetUp_Electrocuted_WifeHelp_Player: return V(A::Reaction_GetUp_Electrocuted_WifeHelp_Wife);
    case A::MakeLoveStart_Player_BedFront: return V(A::MakeLoveStart_Wife_BedFront);
    case A::MakeLoveStart_Player_BedLeft: return V(A::MakeLoveStart_Wife_BedLeft);
    case A::MakeLoveStart_Player_BedRight: return V(A::MakeLoveStart_Wife_BedRight);
    case A::Reaction_IdleMoment_ExitApartment_Wife: return V(A::Reaction_IdleMoment_ExitApartment_Player);
    default: break;
  }
  // Locking and beating: the held or beaten actor plays the same value; the
  // kisses, the office and the animated scenes number the follower next.
  if ((master >= 270 && master <= 285) || (master >= 2120 && master <= 2146)) return master;
  return master + 1;
}

// The reverse of Base, used so that Add can put the layer back. It cuts off eleven characters
// without looking at them, so the argument must be a complete base layer path.
std::string WithinBase(std::string_view full) { return std::string(full.substr(std::string_view("Base Layer.").size())); }

// Adds a row for each of the two actors in a shared animation and links them through pairedWith.
// The paths come from the catalogue; action states, idles and length are chosen here from the
// leading animation's value.
void Pairs(Rows& t) {
  const std::string idle = Named("idleState");
  for (const auto& p : AnimationStatePaths::AnimationPairs()) {
    const int master = V(p.master);
    const int slave = SlaveAnim(master);
    const std::string masterName = WithinBase(p.masterState);
    const std::string slaveName = WithinBase(p.slaveState);
    // The defaults describe a dialogue between two standing actors that lasts 4 seconds of row
    // length; each branch below changes only what differs.
    S masterAction = S::InDialog, slaveAction = S::InDialog;
    std::string masterStart = idle, masterEnd = idle, slaveStart = idle, slaveEnd = idle;
    float length = 4.f;
    if (master >= 270 && master <= 285) {
      masterAction = S::IsLockingActor;
      slaveAction = S::IsBeingLocked;
      masterEnd = Named("lockIdleState");
      // The held actor may be taken from a seat, so the start is read from the leading animation's
      // name. Both end in their side of the lock, from which the locked movement states go on.
      slaveStart = PostureIdle(Name(master));
      slaveEnd = Named("isLockedIdleState");
      length = 2.5f;
    } else if (master >= 2120 && master <= 2146) {
      masterAction = S::BeatingUpActor;
      slaveAction = S::IsBeingBeatUp;
      slaveStart = slaveEnd = PostureIdle(slaveName);
      length = 2.5f;
    } else if (p.master == A::GetUp_Electrocuted_WifeHelp_Player) {
      masterAction = S::StandingUp;
      slaveAction = S::GenericAction;
      masterStart = Named("onTheFloor_Electrocuted_Idle");
    } else if (master >= 591 && master <= 593) {
      masterAction = slaveAction = S::MakeLove;
      slaveStart = slaveEnd = Named("layDownWaitIdleState");
      length = 5.f;
    } else if (master == 694 || master == 696) {
      masterAction = slaveAction = S::SuffocateActor;
      // Replaces the ending "Start" with "Idle" to get the state that follows, so "X_Start" leads
      // to "X_Idle". The names of both actors must end in "Start", because the cut goes by length
      // only.
      masterEnd = Base(masterName.substr(0, masterName.size() - std::string("Start").size()) + "Idle");
      slaveStart = Named("sitChairIdleState");
      slaveEnd = Base(slaveName.substr(0, slaveName.size() - std::string("Start").size()) + "Idle");
    } else if (master == 2811 || master == 3002) {
      masterAction = slaveAction = S::GenericAction;
    } else if (master >= 1300 && master < 1400) {
      length = 6.f;
      // The office scenes: the player sits; the father may stay in his flashback idle.
      if (Has(slaveName, "OfficeEndSequence")) slaveStart = slaveEnd = Named("sitChairIdleState");
      if (p.master == A::OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Father)
        masterEnd = Named("askAboutGretaIntroLivedOfficeFlashbackIdleState");
    } else {  // the kisses
      // This branch also takes every pair that no condition above recognises, so a new kind of
      // pair is treated as a kiss until it gets a branch of its own.
      if (p.master == A::KissPassionately_SitTable_Master) masterStart = masterEnd = Named("sitIdleTableState");
      // Only the last part of the path is searched, so a posture word in a folder name cannot
      // decide the seat.
      slaveStart = slaveEnd = PostureIdle(slaveName.substr(slaveName.rfind('.') + 1));
      length = 3.f;
    }
    ActionRow& m = t.Add(masterName, masterAction, master, masterStart, masterEnd, length);
    // The catalogue's path is stored whole, layer included, because it has to equal the path that
    // Add builds for the other row.
    m.pairedWith = std::string(p.slaveState);
    ActionRow& s = t.Add(slaveName, slaveAction, slave, slaveStart, slaveEnd, length);
    s.pairedWith = std::string(p.masterState);
    // The love scene's effects are the player's; the wife's clip carries none.
    if (master >= 591 && master <= 593) s.animEvents.clear();
  }
  {
    const auto dance = AnimationStatePaths::DancePair();
    // The dance has no animation value; the two sides are told apart by their action states alone.
    ActionRow& m = t.Add(WithinBase(dance.masterState), S::DancingStart, std::nullopt, idle, idle, 8.f);
    m.pairedWith = std::string(dance.slaveState);
    ActionRow& s = t.Add(WithinBase(dance.slaveState), S::DancingStartPartner, std::nullopt, idle, idle, 8.f);
    s.pairedWith = std::string(dance.masterState);
  }
  t.Add("DialogActions.KissActor.KissActorSet", S::InDialog, V(A::KissActorSet), idle, idle, 3.f);
  // Giving and taking in a dialogue.
  const std::string give = Named("giveObjectIdleState");
  const std::string giveMug = Named("giveObjectMugIdleState");
  t.Add("DialogActions.GiveObject_Start", S::InDialog, V(A::GiveObjectStart), idle, give, 2.f);
  t.Add("DialogActions.GiveObject_Fail", S::InDialog, V(A::GiveObjectFail), give, idle, 2.f);
  t.Add("DialogActions.GiveObject_Mug_Start", S::InDialog, V(A::GiveObjectMugStart), idle, giveMug, 2.f);
  t.Add("DialogActions.GiveObject_Mug_Fail", S::InDialog, V(A::GiveObjectMugFail), giveMug, idle, 2.f);
  for (const auto& g : AnimationStatePaths::GiveGetStates()) {
    const std::string name = WithinBase(g.state);
    // A successful handover continues from the idle in which the object is held out, the mug
    // having one of its own. The receiving and remaining states start in the posture their name
    // tells, and all of them end there.
    const std::string start = g.anim == A::GiveObjectSuccess ? give : g.anim == A::GiveObjectMugSuccess ? giveMug : PostureIdle(name);
    t.Add(name, S::InDialog, V(g.anim), start, PostureIdle(name), 2.f);
  }
  for (const A anim : {A::GetMug_DrinkWater_Standing, A::GetMug_DrinkWater_Chair, A::GetMug_DrinkWater_CouchLeft,
                       A::GetMug_DrinkWater_CouchRight}) {
    ActionRow& r = t.Add("DialogActions." + Name(V(anim)), S::InDialog, V(anim), PostureIdle(Name(V(anim))),
                         PostureIdle(Name(V(anim))), 2.5f);
    r.handReach = anim == A::GetMug_DrinkWater_CouchLeft;
  }
  for (const A anim : {A::NadiaCallsCop_Listen, A::NadiaCallsCop_StopCop})
    t.Add("TalkTo.AnimatedScripts." + Name(V(anim)), S::InDialog, V(anim), idle, idle, 6.f);
}

// ---- attacks, restraints, guns ---------------------------------------------

void Violence(Rows& t) {
  // Adds attacks, restraints and guns. Attacker and victim are mostly separate rows with the same
  // animation value and different action states, and the victim's end is chosen so that the
  // follow-up rows can start from that idle.
  const std::string idle = Named("idleState");
  const std::string floorCuffed = Named("onTheFloor_Handcuffed_Idle");
  const std::string floorOut = Named("onTheFloor_Unconscious_Idle");
  // Knife: the attacker's clips, then the victims'.
  t.Family(S::KnifeAttack, "KnifeAttack",
           {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 220, 221, 222, 223, 224,
            225, 226, 227, 228, 229, 2102, 2104, 2106, 2108},
           2.5f);
  t.Add("Attacked.KnifeAttacked.Standing_Handcuffed", S::IsBeingStabbed, V(A::KnifeAttack_Standing_Handcuffed), idle,
        Base("Attacked.KnifeAttacked.Standing_Handcuffed_Idle"), 2.5f);
  const char* floorVictims[] = {"KnifeAttacked_Floor_01", "KnifeAttacked_Floor_02", "KnifeAttacked_Floor_03",
                                "KnifeAttacked_Floor_04", "KnifeAttacked_Floor_Kill"};
  // The array index follows the animation value: 221 is Floor_01 and 225 is Floor_Kill. The
  // attacker's family above contains the same five values.
  for (int i = 0; i < 5; ++i)
    t.Add(std::string("Attacked.KnifeAttacked.") + floorVictims[i], S::IsBeingStabbed, 221 + i, floorCuffed, floorOut, 2.5f);
  t.Add("Attacked.KnifeAttacked." + Name(V(A::KnifeAttacked_Floor_Electrocuted)), S::IsBeingStabbed,
        V(A::KnifeAttacked_Floor_Electrocuted), Named("onTheFloor_Electrocuted_Idle"), Named("onTheFloor_Electrocuted_Idle"),
        2.5f);
  t.Add("Attacked.KnifeAttacked." + Name(V(A::KnifeAttacked_Floor_Handcuffed_Unconscious)), S::IsBeingStabbed,
        V(A::KnifeAttacked_Floor_Handcuffed_Unconscious), Named("onTheFloor_Handcuffed_Unconscious_Idle"),
        Named("onTheFloor_Handcuffed_Unconscious_Idle"), 2.5f);
  t.Add("Attacked.KnifeAttacked." + Name(V(A::KnifeAttacked_Floor_Unconscious)), S::IsBeingStabbed,
        V(A::KnifeAttacked_Floor_Unconscious), floorOut, floorOut, 2.5f);
  for (int anim : {2103, 2105, 2107, 2109}) {
    ActionRow& r = t.Add("Attacked.KnifeAttacked_Wife." + Name(anim), S::IsBeingStabbedWife, anim, idle,
                         Base("Attacked.KnifeAttacked_Wife." + Name(anim) + "_Idle"), 2.5f);
    // The attacker's value is one below the victim's: 2103 is paired with the KnifeAttack state of
    // 2102.
    r.pairedWith = Base("KnifeAttack." + Name(anim - 1));
  }
  // Handcuffing: the cuffer holds the actor, the cuffed one ends on the floor.
  const std::string lockIdle = Named("lockIdleState");
  const std::string lockedIdle = Named("isLockedIdleState");
  const std::string cuffedOut = Named("onTheFloor_Handcuffed_Unconscious_Idle");
  // The states of the cuffed actor are not named after the animation, so they are listed in the
  // order of the values 241 to 249. The lookup subtracts 241, which means list and loop bounds
  // must change together.
  const char* cuffed[] = {"HandcuffedStanding_WifeDefault", "HandcuffedStanding_WifeKnowsSheIsInnocent",
                          "HandcuffedStanding_01", "HandcuffedStanding_02", "HandcuffedStanding_03",
                          "HandcuffedStanding_04", "HandcuffedStanding_05", "HandcuffedStanding_06",
                          "HandcuffedStanding_Cooperates"};
  for (int anim = 241; anim <= 249; ++anim) {
    t.Add("Handcuffing." + Name(anim), S::Handcuffing, anim, lockIdle, idle, 3.f);
    t.Add(std::string("IsHandcuffed.") + cuffed[anim - 241], S::IsBeingHandcuffed, anim, lockedIdle, floorCuffed, 3.f);
  }
  // The last two values cuff an actor who already lies on the floor, electrocuted or unconscious.
  // Nobody is held beforehand, so the cuffer starts in the plain idle, and the other ends both
  // cuffed and unconscious.
  t.Add("Handcuffing." + Name(250), S::Handcuffing, 250, idle, idle, 3.f);
  t.Add("IsHandcuffed." + Name(250), S::IsBeingHandcuffed, 250, Named("onTheFloor_Electrocuted_Idle"), cuffedOut, 3.f);
  t.Add("Handcuffing." + Name(251), S::Handcuffing, 251, idle, idle, 3.f);
  t.Add("IsHandcuffed.HandcuffedUnconscious", S::IsBeingHandcuffed, 251, floorOut, cuffedOut, 3.f);
  // Cutting handcuffs, one's own or another actor's.
  const struct {
    A anim;
    const char* start;
    const char* end;
    const char* otherStart;
    const char* otherEnd;
  } releases[] = {
      {A::HandcuffReleaseSelfStanding, "idleState", "idleState", nullptr, nullptr},
      {A::HandcuffReleaseSelfFloor, "onTheFloor_Handcuffed_Idle", "onTheFloor_Unconscious_Idle", nullptr, nullptr},
      {A::HandcuffReleaseOtherFloor, "idleState", "idleState", "onTheFloor_Handcuffed_Idle", "onTheFloor_Unconscious_Idle"},
      {A::HandcuffReleaseOtherFloorUnconscious, "idleState", "idleState", "onTheFloor_Handcuffed_Unconscious_Idle",
       "onTheFloor_Unconscious_Idle"},
      {A::HandcuffReleaseOtherStanding, "idleState", "idleState", "idleState", "idleState"},
  };
  for (const auto& r : releases) {
    ActionRow& row = t.Add("HandcuffRelease." + Name(V(r.anim)), S::HandcuffReleasing, V(r.anim), Named(r.start),
                           Named(r.end), 2.5f);
    row.handReach = true;
    // Those who cut their own cuffs have no second actor, marked by null, and get one row. For the
    // others the same animation value is used again with the action of the one being released.
    if (r.otherStart)
      t.Add("IsHandcuffReleased." + Name(V(r.anim)), S::IsBeingHandcuffReleased, V(r.anim), Named(r.otherStart),
            Named(r.otherEnd), 2.5f);
  }
  // Forcing a getting-up actor back down: the forcer's clip carries no event,
  // so only the forced actor takes the damage.
  const char* forcedEnd[] = {"onTheFloor_Handcuffed_Idle", "onTheFloor_Unconscious_Idle", "onTheFloor_Unconscious_Idle",
                             "onTheFloor_Electrocuted_Idle"};
  for (int anim = 630; anim <= 633; ++anim) {
    ActionRow& m = t.Add("ForceBackOnFloor." + Name(anim), S::ForcingActorBackOnFloor, anim, idle, idle, 2.5f);
    m.pairedWith = Base("IsForcedBackOnFloor." + Name(anim));
    ActionRow& s = t.Add("IsForcedBackOnFloor." + Name(anim), S::IsForcedBackOnFloor, anim, Named(forcedEnd[anim - 630]),
                         Named(forcedEnd[anim - 630]), 2.5f);
    s.pairedWith = m.path;
  }
  // Suffocating a lying actor.
  for (int anim = 690; anim <= 693; ++anim) {
    t.Add("Suffocate." + Name(anim), S::SuffocateActor, anim, idle, idle, 4.f);
    // The victim's value is ten above the attacker's: 691 goes with 701. AnimEventIndices gives
    // index 0 to 700 through 703 and nothing to 690 through 693, so the event sits on the victim's
    // row alone.
    t.Add("Suffocate." + Name(anim + 10), S::SuffocateActor, anim + 10, floorCuffed, floorOut, 4.f);
  }
  // Electrocution.
  for (const A anim : {A::Electrocuted_Cop, A::Electrocuted_Player, A::Electrocuted_Wife})
    t.Add("Electrocuted." + Name(V(anim)), S::IsBeingElectrocuted, V(anim), idle, Named("onTheFloor_Electrocuted_Idle"), 3.f);
  // Guns: aiming at another actor, being shot, and the player's gun at his own head.
  for (int anim = 540; anim <= 549; ++anim) {
    ActionRow& r = t.Add("FireGun." + Name(anim), S::FireGun, anim, idle,
                         anim <= 543 ? Named("aimIdleState") : Named("aimHeadIdleState"), 2.f);
    r.otherEvents.push_back(At(0.35f, "FireGun"));
  }
  // Lowering the gun: from the suicide's lead-in, else from the aim.
  t.Add("Suicide." + Name(V(A::StopUseGun_Self)), S::StopUseGun, V(A::StopUseGun_Self), Named("suicide_Fail_Start"), idle,
        1.5f);
  t.Add("AimGun.StopAim", S::StopUseGun, std::nullopt, Named("aimIdleState"), idle, 1.5f);
  const struct {
    A anim;
    const char* intro;
    bool fired;  // with a bullet: the player is left on the floor
  } suicides[] = {{A::Suicide_Fail, "suicide_Fail_Start", true},
                  {A::Suicide_Fail_EmptyGun, "suicide_Fail_Start", false},
                  {A::Suicide_Success_01, "suicide_Success_Start", true},
                  {A::Suicide_Success_01_EmptyGun, "suicide_Success_Start", false},
                  {A::Suicide_Success_02, "suicide_Success_02_Start", true},
                  {A::Suicide_Success_02_EmptyGun, "suicide_Success_02_Start", false}};
  for (const auto& s : suicides) {
    ActionRow& r = t.Add("Suicide." + Name(V(s.anim)), S::FireGunSelf, V(s.anim), idle, s.fired ? floorOut : idle, 3.f);
    // The lead-in is played before the row's own state. Three lead-ins serve six animations, as
    // each variant with a bullet shares one with its empty counterpart.
    r.introPath = Named(s.intro);
    r.introLength = 2.f;
    r.otherEvents.push_back(At(0.1f, "FireGun"));
  }
  const struct {
    A anim;
    const char* start;
    const char* end;  // a named idle, or (own) an idle of its own under IsShot
    bool own;
  } shots[] = {
      {A::IsShot_Standing_01, "idleState", "Standing_03_Idle", true},
      {A::IsShot_Standing_02, "idleState", "Standing_03_Idle", true},
      {A::IsShot_Standing_03, "idleState", "Standing_03_Idle", true},
      {A::IsShot_Standing_Handcuffed, "idleState", "Standing_Handcuffed_Idle", true},
      {A::IsShot_OnTheFloor_Handcuffed_Head_01, "onTheFloor_Handcuffed_Idle", "OnTheFloor_Handcuffed_Head_01_Idle", true},
      {A::IsShot_OnTheFloor_Handcuffed_Head_02, "onTheFloor_Handcuffed_Idle", "OnTheFloor_Handcuffed_Head_02_Idle", true},
      {A::IsShot_OnTheFloor_Handcuffed_Torso_01, "onTheFloor_Handcuffed_Idle", "OnTheFloor_Handcuffed_Torso_01_Idle", true},
      {A::IsShot_OnTheFloor_Handcuffed_Torso_02, "onTheFloor_Handcuffed_Idle", "OnTheFloor_Handcuffed_Torso_02_Idle", true},
      {A::IsShot_OnTheFloor_Handcuffed_Leg, "onTheFloor_Handcuffed_Idle", "onTheFloor_Handcuffed_Idle", false},
      {A::IsShot_OnTheFloor_Handcuffed_Arm, "onTheFloor_Handcuffed_Idle", "onTheFloor_Handcuffed_Idle", false},
      {A::IsShot_OnTheFloor_Electrocuted, "onTheFloor_Electrocuted_Idle", "onTheFloor_Electrocuted_Idle", false},
      {A::IsShot_OnTheFloor_Handcuffed_Unconscious, "onTheFloor_Handcuffed_Unconscious_Idle",
       "onTheFloor_Handcuffed_Unconscious_Idle", false},
      {A::IsShot_OnTheFloor_Unconscious, "onTheFloor_Unconscious_Idle", "onTheFloor_Unconscious_Idle", false},
  };
  for (const auto& s : shots) {
    const std::string name = Name(V(s.anim)).substr(std::string("IsShot_").size());
    // The flag decides how the end text is read: as part of a path below Attacked.IsShot, or as a
    // field for Named. The first three standing shots all come to rest in the idle of the third.
    const std::string end = s.own ? Base(std::string("Attacked.IsShot.") + s.end) : Named(s.end);
    t.Add("Attacked.IsShot." + name, S::GettingShot, V(s.anim), Named(s.start), end, 2.5f);
  }
}

std::vector<ActionRow> BuildActionRows() {
  Rows t;
  Locomotion(t);
  Postures(t);
  Objects(t);
  Pairs(t);
  Violence(t);
  Generic(t);
  // The vector is a member of a local object, so returning it without the move would copy every
  // row.
  return std::move(t.rows);
}

// Talk moods: "talkState" values and their folder under each talk animation.
const char* MoodFolder(TalkState mood, PlayerActionAnims talk) {
  switch (mood) {
    case TalkState::Neutral: return "Neutral";
    // Lying down has no stressed folder; the same mood value leads to "Inviting" there.
    case TalkState::Stressed: return talk == A::TalkTo_LayingDown ? "Inviting" : "Stressed";
    case TalkState::Angry: return "Angry";
    default: return "";
  }
}

// Makes the talk states from the generated sets. For each talk animation and mood there is a group
// with its numbered variants, a listening state and a neutral one, told apart by talkState and
// targetID.
std::vector<ActionRow> BuildTalkRows() {
  const struct {
    A anim;
    const char* folder;
    const char* postureField;
  } talks[] = {
      {A::TalkTo_Standing, "Standing", "idleState"},
      {A::TalkTo_OnKnees, "OnKnees", "getOnKneesIdleState"},
      {A::TalkTo_OnFloor, "OnTheFloor", "onTheFloor_Handcuffed_Idle"},
      {A::TalkTo_Chair, "Chair", "sitChairIdleState"},
      {A::TalkTo_CouchStanding, "CouchStanding", "sitCouchLeftIdleState"},
      {A::TalkTo_CouchLeft_RightSitting, "CouchLeft_RightSitting", "sitCouchLeftIdleState"},
      {A::TalkTo_CouchRight_LeftSitting, "CouchRight_LeftSitting", "sitCouchRightIdleState"},
      {A::TalkTo_CouchStressed, "CouchStressed", "sitCouchStressedIdleState"},
      {A::TalkTo_Table_LeftStanding, "Table_LeftStanding", "sitIdleTableState"},
      {A::TalkTo_Table_RightStanding, "Table_RightStanding", "sitIdleTableState"},
      {A::TalkTo_Table_Front, "Table_Front", "sitIdleTableState"},
      {A::TalkTo_LayingDown, "LayingDown", "layDownIdleLeftState"},
      {A::TalkToSelf_Standing, "Standing_TalkingToSelf", "idleState"},
  };
  std::vector<ActionRow> rows;
  for (const TalkIDSet& set : ToolsDialog::GenerateTalkToSetList()) {
    const auto* talk = std::find_if(std::begin(talks), std::end(talks), [&](const auto& x) { return x.anim == set.parentTalkState; });
    // A set whose animation is missing from the table above stops the build, so a new talk
    // animation also needs its folder and posture here.
    if (talk == std::end(talks)) throw std::logic_error("talk set without a folder");
    const TalkState moods[] = {TalkState::Neutral, TalkState::Stressed, TalkState::Angry};
    for (size_t m = 0; m < 3; ++m) {
      // The count is read by position, so the mood array must keep the order of setRange. A count
      // of zero leaves out the whole group, its listening and neutral states included.
      const int count = set.setRange[m];
      if (count <= 0) continue;
      const std::string group = std::string("TalkTo.") + talk->folder + "." + MoodFolder(moods[m], talk->anim);
      // Each mood group has its own resting state of this name, so Angry ends in
      // "TalkTo.Standing.Angry.Neutral" and the neutral mood in "TalkTo.Standing.Neutral.Neutral".
      const std::string talkIdle = Base(group + ".Neutral");
      auto add = [&](std::string path, int targetID) -> ActionRow& {
        ActionRow r;
        r.path = Base(path);
        // The action state stays open, so the talk is chosen by animation, mood and variant
        // whatever the actor is doing.
        r.entries = {{std::nullopt, V(talk->anim)}};
        r.conditions = {Equals("talkState", static_cast<float>(moods[m])), Equals("targetID", static_cast<float>(targetID))};
        r.startIdle = Named(talk->postureField);
        r.endState = talkIdle;
        r.length = 2.5f;
        rows.push_back(r);
        return rows.back();
      };
      for (int id = 1; id <= count; ++id) add(group + ".Talk_" + TwoDigits(id), id);
      ActionRow& listen = add(group + ".Listen", 0);  // too short a line, or listening
      listen.holds = true;
      // Replaces the neutral end that add has set, since a held state ends in itself. With two
      // variants the group answers to targetID 1 and 2 for talking, 0 for listening and -1 for
      // neutral.
      listen.endState = listen.path;
      ActionRow& none = add(group + ".Neutral", -1);  // no variant for the mood switch
      none.holds = true;
      none.endState = none.path;
    }
  }
  return rows;
}

// Makes the lead-in states of the upper torso. They have no entries and are chosen only by the
// value of PlayerIntroActionAnims, which runs from 1 and picks the name one place lower in the
// array.
std::vector<ActionRow> BuildIntroRows() {
  const std::string idle = Named("torsoNoHeadIdleState");
  std::vector<ActionRow> rows;
  const char* names[] = {"Intro_KnifeAttack_Player",    "Intro_KnifeAttack_Cop",      "Intro_KnifeAttackWife_Player",
                         "Intro_SuicideNervous",        "Intro_BeatUpStanding_Player", "Intro_BeatUpStanding_Cop",
                         "Intro_TalkShoulderGrab"};
  for (int value = 1; value <= 7; ++value) {
    ActionRow r;
    r.path = "UpperTorsoLayer." + std::string(names[value - 1]);
    r.conditions = {Equals("PlayerIntroActionAnims", static_cast<float>(value))};
    r.startIdle = idle;
    r.layer = 3;
    r.triggerName = "doActionIntro";
    r.length = 1.5f;
    // The knife and the revolver come into the hand during the intro.
    if (value == 1 || value == 3 || value == 4) r.otherEvents.push_back(At(0.5f, "AnimEventIntro"));
    if (value == 7) {
      // The shoulder grab ends itself at its exit time (its entry ends the intro).
      r.endState = idle;
      r.handReach = true;
    } else {
      r.holds = true;  // held until "stopActionIntro"
      r.holdsStill = true;
      // Ending in itself fits a state that is held; the shoulder grab instead returns to the torso
      // idle, from which all seven start.
      r.endState = r.path;
    }
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

// Gives the event indices of an animation from its action state and, for some actions, its value.
// An empty result means no events. Rows::Add calls this for each row with an action state and
// passes -1 when there is no animation.
std::vector<int> AnimEventIndices(PlayerActions action, int anim) {
  auto in = [anim](std::initializer_list<int> values) {
    for (int v : values)
      if (v == anim) return true;
    return false;
  };
  switch (action) {
    // These actions have the event whatever the animation, so they also get it for rows without a
    // value, such as the containers or getting on the knees.
    case S::IsBeingBeatUp: case S::IsBeingStabbed: case S::UsingSwitch: case S::Handcuffing:
    case S::HandcuffReleasing: case S::StartObservePickUpObject: case S::OpeningContainer: case S::UnlockContainer:
    case S::CancelUnlockContainer: case S::StartReading: case S::StopReading: case S::StopEating:
    case S::GettingOnKnees: case S::IsForcedBackOnFloor: case S::UsingDoor: case S::UsingKeyLock:
      return {0};
    case S::UsingBoltLock: return in({90, 100, 101, 102}) ? std::vector<int>{0} : std::vector<int>{};
    case S::IsBeingStabbedWife: return in({2103, 2105, 2107, 2109}) ? std::vector<int>{0} : std::vector<int>{};
    case S::IsBeingElectrocuted: case S::GettingShot: case S::PassingOut: return {0, 1};
    case S::MakeLove: return anim >= 591 && anim <= 593 ? std::vector<int>{0, 1} : std::vector<int>{};
    case S::InDialog:
      if (in({431, 434, 436, 437, 438, 439, 1371})) return {0};
      if (in({1301, 1302})) return {0, 1};
      return {};
    case S::KnifeAttack:
      // The special cases come first and the plain {0} is the rule for all other knife attacks:
      // 207 gives 0 and 1, 204 gives 0 and 2, 215 just 0.
      if (anim == 207) return {0, 1};
      if (in({202, 204, 206, 208, 210})) return {0, 2};
      if (in({227, 228, 229})) return {0, 1, 3};
      return {0};
    case S::FireGunSelf:
      if (in({520, 521, 530})) return {1, 2};
      if (anim == 510) return {0, 1, 4};
      return {0};
    case S::SuffocateActor:
      if (anim >= 700 && anim <= 703) return {0};
      // Only the leading values of the two seated suffocations are listed; the followers, 695 and
      // 697, fall through to the empty result.
      if (in({694, 696})) return {0, 1};
      return {};
    case S::GenericAction:
      if (in({410, 411, 2302, 2303, 4203, 4205, 4207})) return {0, 1};
      if (anim == 4201) return {0, 1, 2, 3, 4};
      // Unlike the knife attacks, a generic action without a listed value has no event, so a new
      // object use must be added here as well as to the rows.
      if ((anim >= 370 && anim <= 377) ||
          in({390, 400, 420, 710, 720, 730, 740, 741, 742, 750, 751, 752, 761, 820, 830, 840, 841, 842, 850, 860, 861,
              920, 930, 940, 941, 942, 950, 960, 961, 970, 980, 2201, 2202, 2203, 2204, 2304, 2401, 2443, 2802, 2804,
              2810, 3002, 3003, 4202, 4204, 4206, 4208}))
        return {0};
      return {};
    default: return {};
  }
}

// Swaps the sides in one pass from left to right and copies everything else, so a word just
// written is not looked at again. Two replacements in a row would turn every side into the same
// one. WalkStop_Left90_ClosedLeft becomes WalkStop_Right90_ClosedRight.
std::string OtherSide(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    // Near the end of the name, compare looks only at the characters that are left, so a short
    // tail does not match and is copied.
    if (name.compare(i, 4, "Left") == 0) {
      out += "Right";
      i += 4;
    } else if (name.compare(i, 5, "Right") == 0) {
      out += "Left";
      i += 5;
    } else {
      out += name[i++];
    }
  }
  return out;
}

const std::vector<ActionRow>& ActionRows() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. If a lookup throws while building, the exception reaches the caller and the next
  // call starts again.
  static const std::vector<ActionRow> rows = BuildActionRows();
  return rows;
}

const std::vector<ActionRow>& TalkRows() {
  static const std::vector<ActionRow> rows = BuildTalkRows();
  return rows;
}

const std::vector<ActionRow>& IntroRows() {
  static const std::vector<ActionRow> rows = BuildIntroRows();
  return rows;
}

}  // namespace AnimatorBuild
