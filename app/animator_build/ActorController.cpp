// The actor controller: every idle, talk and wait state of the catalogue, the
// action states of the action table, the torso layers, and the transitions
// the animator parameter protocol drives.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "ActionTable.h"
#include "AnimatorContent.h"
#include "animation/AnimationStatePaths.h"

namespace AnimatorBuild {

namespace {

// The position here is the layer index used throughout: SplitPath returns it, ActionRow::layer
// holds it, and the layers are built in this order. Literal tests such as layer == 3 for the upper
// torso rely on it, so reordering the names would silently change what they mean.
constexpr const char* kLayers[] = {"Base Layer", "TorsoLayer", "HandLayer", "UpperTorsoLayer", "ArmsOnlyLayer"};

// Cuts at the first dot only, so the state part may itself contain dots: "TorsoLayer.Idle" gives
// {1, "Idle"}. A prefix that is not in kLayers throws, which stops the build on a mistyped path.
std::pair<int, std::string> SplitPath(const std::string& full) {
  const auto dot = full.find('.');
  const std::string layer = full.substr(0, dot);
  for (int i = 0; i < 5; ++i)
    if (layer == kLayers[i]) return {i, full.substr(dot + 1)};
  throw std::logic_error("state path without a layer: " + full);
}

// Prints without trailing zeros, so 2.00 becomes "2" and 0.70 becomes "0.7". Stripping ends once
// the point is gone, which keeps the zero of a whole number such as "10".
std::string Fixed(float value, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
  std::string s = buf;
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    const bool dot = s.back() == '.';
    s.pop_back();
    if (dot) break;
  }
  return s;
}

// Rounds to thousandths, the same precision AddRowClip prints for event times in clip names.
float Round(float v) { return std::round(v * 1000.f) / 1000.f; }

// hasInt is kept apart from the value because 0 is a real argument, as in FootCombination 0.
ClipEvent Event(float time, std::string function, std::optional<int> arg = std::nullopt) {
  ClipEvent e;
  e.time = Round(time);
  e.function = std::move(function);
  if (arg) {
    e.intArg = *arg;
    e.hasInt = true;
  }
  return e;
}

// The foot weight curves of a walk, stop or turn clip, with the footsteps and
// foot combinations at the contacts.
void AddFeet(Clip& clip, const std::string& pattern) {
  const float L = clip.length;
  // Key times are given as parts of the clip and scaled to seconds; values pass unchanged. On a 2
  // s clip the key at 0.45 lands at 0.9 s.
  auto k = [L](std::initializer_list<std::pair<float, float>> parts) {
    std::vector<std::pair<float, float>> keys;
    for (const auto& [t, v] : parts) keys.push_back({Round(t * L), v});
    return keys;
  };
  if (pattern == "walk") {
    // Weight 1 means the foot is planted. The feet swap over two short ramps, 0.45 to 0.5 and 0.95
    // to 1, and each curve ends on the value it began with, so the loop has no jump.
    clip.curves.push_back({"leftFootWeight", k({{0, 1}, {0.45f, 1}, {0.5f, 0}, {0.95f, 0}, {1, 1}})});
    clip.curves.push_back({"rightFootWeight", k({{0, 0}, {0.45f, 0}, {0.5f, 1}, {0.95f, 1}, {1, 0}})});
    clip.events.push_back(Event(0.2f * L, "FootCombination", 1));   // right foot forward
    clip.events.push_back(Event(0.48f * L, "FootstepAudio", 1));
    clip.events.push_back(Event(0.5f * L, "FootCombination", 2));   // right foot down
    clip.events.push_back(Event(0.7f * L, "FootCombination", 3));   // left foot forward
    clip.events.push_back(Event(0.97f * L, "FootstepAudio", 0));
    clip.events.push_back(Event(0.99f * L, "FootCombination", 0));  // left foot down
  } else if (pattern == "stop") {
    // Both curves end at 1, matching the idle clip's constant foot weights. Each footstep falls on
    // the key where its foot reaches full weight, left at 0.5 and right at 0.6.
    clip.curves.push_back({"leftFootWeight", k({{0, 1}, {0.2f, 1}, {0.25f, 0}, {0.45f, 0}, {0.5f, 1}, {1, 1}})});
    clip.curves.push_back({"rightFootWeight", k({{0, 0}, {0.55f, 0}, {0.6f, 1}, {1, 1}})});
    clip.events.push_back(Event(0.5f * L, "FootstepAudio", 0));
    clip.events.push_back(Event(0.6f * L, "FootstepAudio", 1));
  } else {  // turn, step
    // Any pattern other than "walk" or "stop" ends up here, an empty one too. The left foot lifts
    // and lands before the right one leaves the ground, and both start and end planted.
    clip.curves.push_back({"leftFootWeight", k({{0, 1}, {0.15f, 1}, {0.2f, 0}, {0.35f, 0}, {0.4f, 1}, {1, 1}})});
    clip.curves.push_back({"rightFootWeight", k({{0, 1}, {0.45f, 1}, {0.5f, 0}, {0.65f, 0}, {0.7f, 1}, {1, 1}})});
    clip.events.push_back(Event(0.4f * L, "FootstepAudio", 0));
    clip.events.push_back(Event(0.7f * L, "FootstepAudio", 1));
  }
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

// The "AnimEvent" indices of a clip, spread over its first part, before any exit.
std::vector<ClipEvent> AnimEvents(const std::vector<int>& indices, float length) {
  std::vector<ClipEvent> out;
  for (size_t i = 0; i < indices.size(); ++i) {
    // A lone event sits at 0.4, which also avoids dividing by zero. Several run evenly from 0.2 to
    // 0.6: three events on a 2 s clip come at 0.4, 0.8 and 1.2 s. The last stays ahead of the
    // default exitTime of 0.7.
    const float part = indices.size() == 1 ? 0.4f : 0.2f + 0.4f * static_cast<float>(i) / static_cast<float>(indices.size() - 1);
    out.push_back(Event(part * length, "AnimEvent", indices[i]));
  }
  return out;
}

// A placeholder clip named after what it carries, so equal rows share it.
std::string AddRowClip(Controller& c, const ActionRow& r) {
  Clip clip;
  clip.length = r.length;
  // A row with its own clip returns from this branch, so its animEvents, otherEvents, handReach
  // and getUpStages settings have no effect on the clip.
  if (!r.clipName.empty()) {
    clip.name = r.clipName;
    clip.loop = r.holds;
    // The clip of a mirrored state is the unmirrored side's.
    const float side = r.mirrored ? -1.f : 1.f;
    // Only the sideways part and the turn change sign. A mirrored row with displacement[0] 0.5 and
    // turn 45 stores -0.5 and -45 in the clip.
    clip.displacement[0] = side * r.displacement[0];
    clip.displacement[1] = r.displacement[1];
    clip.displacement[2] = r.displacement[2];
    clip.turn = side * r.turn;
    AddFeet(clip, r.feet);
    return c.AddClip(std::move(clip));
  }
  clip.loop = r.holds && !r.holdsStill;
  clip.events = AnimEvents(r.animEvents, r.length);
  for (const ClipEvent& e : r.otherEvents) {
    ClipEvent timed = e;
    // otherEvents hold parts of the clip, whereas AnimEvents has already produced seconds. A part
    // of 0.5 on a 3 s clip becomes 1.5.
    timed.time = Round(e.time * r.length);
    clip.events.push_back(timed);
  }
  // Sorting must come before the name is built, so that the name lists events in time order.
  // Events at the same time keep the order they were added in.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  std::string name = "Action_" + Fixed(r.length, 2) + "s";
  for (const ClipEvent& e : clip.events) {
    name += "_" + e.function + (e.hasInt ? std::to_string(e.intArg) : "") + (e.stringArg.empty() ? "" : "(" + e.stringArg + ")") +
            "@" + Fixed(e.time, 3);
  }
  const float L = r.length;
  if (r.handReach) {
    clip.curves.push_back({"IK_RightHand", {{0, 0}, {Round(0.3f * L), 1}, {Round(0.55f * L), 1}, {Round(0.8f * L), 0}}});
    name += "_Reach";
  }
  if (r.getUpStages) {
    // Paired keys one hundredth of the clip apart turn the curve into steps: on a 3 s clip it
    // leaves 1 at 0.99 s and reaches 2 at 1.02 s.
    clip.curves.push_back({"motionState", {{0, 1}, {Round(0.33f * L), 1}, {Round(0.34f * L), 2}, {Round(0.66f * L), 2},
                                           {Round(0.67f * L), 3}, {L, 3}}});
    name += "_GetUpStages";
  }
  if (clip.loop) name += "_Loop";
  return c.AddSharedClip(std::move(clip), name, "Action_");
}

// Finds or creates. If the state exists, the clip argument is ignored and the first caller's clip
// stays. Callers finish with the returned reference before adding another state, so nothing
// depends on it surviving a later push_back.
State& AddState(Controller& c, const std::string& full, const std::string& clip) {
  const auto [layer, path] = SplitPath(full);
  Layer& l = c.layers[static_cast<size_t>(layer)];
  if (State* s = l.Find(path)) return *s;
  State s;
  s.name = path;
  s.clip = clip;
  if (layer == 0 || layer == 1 || layer == 3) s.behaviours.push_back("StateTriggers");
  l.states.push_back(std::move(s));
  return l.states.back();
}

// The layer prefix is dropped, so the transition must be added to the layer the target path names;
// nothing here checks that.
Transition To(const std::string& full, std::vector<Condition> conditions, float duration) {
  Transition t;
  t.to = SplitPath(full).second;
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

// Leaves at exitTime, a part of the clip, with no condition unless the caller adds one.
Transition Exit(const std::string& full, float exitTime, float duration) {
  Transition t = To(full, {}, duration);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  return t;
}

// The any-state transitions that enter a row, one per way in.
void AddEntries(Layer& layer, const ActionRow& r) {
  // With a lead-in, the entries point at the lead-in state, and AddRow supplies the step from
  // there into the row's own state.
  const std::string target = r.introPath.empty() ? r.path : r.introPath;
  for (const RowEntry& e : r.entries) {
    // Conditions within one transition must all hold, while separate entries are alternatives. An
    // entry without an animation value matches on the trigger, the action and the row's shared
    // conditions.
    std::vector<Condition> conditions = {{r.triggerName, "If", 0}};
    if (e.action) conditions.push_back({"PlayerAction", "Equals", static_cast<float>(*e.action)});
    if (e.anim) conditions.push_back({"PlayerActionAnim", "Equals", static_cast<float>(*e.anim)});
    conditions.insert(conditions.end(), r.conditions.begin(), r.conditions.end());
    layer.anyStateTransitions.push_back(To(target, conditions, 0.25f));
  }
  // Upper torso rows may have no entries and are then selected by the trigger and their own
  // conditions. On the other layers a row without entries gets no any-state transition.
  if (r.entries.empty() && r.layer == 3) {
    std::vector<Condition> conditions = {{r.triggerName, "If", 0}};
    conditions.insert(conditions.end(), r.conditions.begin(), r.conditions.end());
    layer.anyStateTransitions.push_back(To(target, conditions, 0.25f));
  }
}

void AddRow(Controller& c, const ActionRow& r) {
  State& s = AddState(c, r.path, AddRowClip(c, r));
  // Rows can share a state, so the behaviour is added only if it is not there yet.
  if (r.stopping && std::find(s.behaviours.begin(), s.behaviours.end(), "StoppingStateBehaviour") == s.behaviours.end())
    s.behaviours.push_back("StoppingStateBehaviour");
  if (r.layer == 0) {
    s.speedParameter = "MotionSpeed";
    if (r.mirrored) s.mirror = true;
    else s.mirrorParameter = "Mirror";
  }
  // A state shared by several rows (the two sides of a step behind) leaves once.
  if (s.transitions.empty()) {
    // A holding row gets no timed exit and stays until another transition takes it away.
    if (!r.holds) s.transitions.push_back(Exit(r.endState, r.exitTime, r.layer == 3 ? 0.2f : 0.25f));
    if (r.reversible) {
      // Exit time 0 is the clip's start, reached when the state is played backwards.
      Transition back = Exit(r.startIdle, 0.f, 0.25f);
      back.reverse = true;
      s.transitions.push_back(back);
    }
  }
  if (!r.introPath.empty()) {
    Clip lead;
    lead.name = "LeadIn_" + Fixed(r.introLength, 2) + "s";
    lead.length = r.introLength;
    State& intro = AddState(c, r.introPath, c.AddClip(std::move(lead)));
    intro.speedParameter = "MotionSpeed";
    intro.mirrorParameter = "Mirror";
    Transition into = Exit(r.path, 1.f, 0.1f);
    // Rows that share a lead-in each add a transition to it, and the animation value of the row's
    // first entry picks the right one.
    if (!r.entries.empty() && r.entries.front().anim)
      into.conditions.push_back({"PlayerActionAnim", "Equals", static_cast<float>(*r.entries.front().anim)});
    intro.transitions.push_back(into);
  }
  AddEntries(c.layers[static_cast<size_t>(r.layer)], r);
}

Parameter P(std::string name, std::string type, float value = 0.f) { return {std::move(name), std::move(type), value}; }

}  // namespace

// Order matters. Layers come first because AddState indexes them, and idles precede the rows so
// that they keep their idle clip. Any-state transitions are tested in the order they were added,
// which puts forced returns ahead of the actions.
Controller BuildActorController() {
  Controller c;
  c.name = "Actor";
  c.parameters = {
      P("PlayerState", "Int"),          P("PlayerStateDetail", "Int"),    P("PlayerAction", "Int"),
      P("DialogState", "Int"),          P("PlayerActionIdle", "Int"),     P("PlayerActionAnim", "Int"),
      P("isUnconscious", "Bool"),       P("isHandcuffed", "Bool"),        P("isElectrocuted", "Bool"),
      P("ReturnToIdleStates", "Int"),   P("Mirror", "Bool"),              P("MotionSpeed", "Float", 1.f),
      P("idleCycleOffset", "Float"),    P("currentIdleStateHash", "Int"), P("AngularSpeed", "Float"),
      P("isHandcuffedStanding", "Bool"), P("doAction", "Trigger"),        P("doReturnToIdle", "Trigger"),
      P("doActionTorso", "Trigger"),    P("doReturnToIdleTorso", "Trigger"), P("PlayerIntroActionAnims", "Int"),
      P("doActionIntro", "Trigger"),    P("stopActionIntro", "Trigger"),  P("turnDirection", "Float"),
      P("flatDirection", "Float"),      P("remainingDistance", "Float"),  P("Direction", "Float"),
      P("FeetState", "Int"),            P("talkState", "Int"),            P("targetID", "Int"),
      P("motionState", "Float"),        P("isUsingPhone", "Bool"),        P("containerID", "Int"),
  };
  for (int i = 0; i < 5; ++i) {
    Layer l;
    l.name = kLayers[i];
    // The hand and arms-only layers start at weight 0 and contribute nothing until something
    // raises it.
    l.weight = i == 2 || i == 4 ? 0.f : 1.f;
    l.ikPass = i <= 1 || i == 3;
    l.defaultState = "Idle";
    c.layers.push_back(std::move(l));
  }
  // Idles: the catalogue's idle list, looping, both feet down.
  Clip idle;
  idle.name = "Idle";
  idle.length = 4.f;
  idle.loop = true;
  idle.curves = {{"leftFootWeight", {{0, 1}, {4, 1}}}, {"rightFootWeight", {{0, 1}, {4, 1}}}, {"IK_RightHand", {{0, 0}, {4, 0}}}};
  c.AddClip(idle);
  Clip torsoIdle;
  torsoIdle.name = "TorsoIdle";
  torsoIdle.length = 2.f;
  torsoIdle.loop = true;
  c.AddClip(torsoIdle);
  Clip talkIdle;
  talkIdle.name = "TalkIdle";
  talkIdle.length = 3.f;
  talkIdle.loop = true;
  c.AddClip(talkIdle);
  for (std::string_view path : AnimationStatePaths::IdleStates()) {
    const int layer = SplitPath(std::string(path)).first;
    State& s = AddState(c, std::string(path), layer == 0 ? "Idle" : "TorsoIdle");
    s.tag = "Idle";
  }
  // These two layers also name "Idle" as their default state, so it has to exist there.
  AddState(c, "HandLayer.Idle", "");
  AddState(c, "ArmsOnlyLayer.Idle", "");
  for (std::string_view path : AnimationStatePaths::TalkToIdleStates()) AddState(c, std::string(path), "TalkIdle");

  // A phone call changes the idle of the posture and back.
  const std::pair<const char*, const char*> phones[] = {
      {"idleState", "idleOnPhoneState"},
      {"sitChairIdleState", "sitChairIdleOnPhoneState"},
      {"sitIdleTableState", "sitIdleTableOnPhoneState"},
      {"sitCouchLeftIdleState", "sitCouchLeftIdleOnPhoneState"},
      {"sitCouchRightIdleState", "sitCouchRightIdleOnPhoneState"},
  };
  for (const auto& [plain, phone] : phones) {
    const std::string plainPath(AnimationStatePaths::NamedStatePath(plain));
    const std::string phonePath(AnimationStatePaths::NamedStatePath(phone));
    // The two transitions test opposite values of one bool without an exit time, so the pose
    // follows the flag at once in both directions.
    AddState(c, plainPath, "Idle").transitions.push_back(To(phonePath, {{"isUsingPhone", "If", 0}}, 0.25f));
    AddState(c, phonePath, "Idle").transitions.push_back(To(plainPath, {{"isUsingPhone", "IfNot", 0}}, 0.25f));
  }

  // Forced returns first: "doReturnToIdle" with the idle's value, from any state.
  for (const auto& r : AnimationStatePaths::ReturnToIdles()) {
    Transition t = To(std::string(AnimationStatePaths::NamedStatePath(r.field)),
                      {{"doReturnToIdle", "If", 0}, {"ReturnToIdleStates", "Equals", static_cast<float>(r.value)}}, 0.25f);
    // Keeps a return to the idle already playing from restarting it.
    t.canTransitionToSelf = false;
    c.layers[0].anyStateTransitions.push_back(t);
  }
  // The torso layer takes its return in every state, its idle included, so a
  // return fired at the idle is used up there.
  c.layers[1].anyStateTransitions.push_back(To("TorsoLayer.Idle", {{"doReturnToIdleTorso", "If", 0}}, 0.2f));

  // Rows with an action value and animation first, then those that take any
  // animation of their action state.
  std::vector<const ActionRow*> rows;
  for (const ActionRow& r : ActionRows()) rows.push_back(&r);
  // Without this order, a row that accepts any animation could catch the trigger before a row
  // asking for a specific one. The partition is stable, so table order holds within each group.
  // Rows without entries count as specific, since all_of is true for an empty list.
  std::stable_partition(rows.begin(), rows.end(), [](const ActionRow* r) {
    return std::all_of(r->entries.begin(), r->entries.end(), [](const RowEntry& e) { return e.anim.has_value(); });
  });
  for (const ActionRow* r : rows) AddRow(c, *r);
  for (const ActionRow& r : TalkRows()) AddRow(c, r);
  for (const ActionRow& r : IntroRows()) AddRow(c, r);
  // Intros end on "stopActionIntro"; the idle takes a late one, the shoulder grab ends itself.
  for (State& s : c.layers[3].states) {
    if (s.name == "Intro_TalkShoulderGrab") continue;
    // Added after the rows' own exits, so an intro ends at its exit time or on the trigger,
    // whichever comes first.
    s.transitions.push_back(To("UpperTorsoLayer.Idle", {{"stopActionIntro", "If", 0}}, 0.2f));
  }
  return c;
}

}  // namespace AnimatorBuild
