#pragma once
// An animator controller as the generator builds it, and its JSON text in the
// engine's controller format (content/Animators/README.md), one item a line
// so that regenerating gives the same bytes and diffs stay readable.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace AnimatorBuild {

struct Parameter {
  std::string name;
  std::string type;  // Float, Int, Bool, Trigger
  float defaultValue = 0.f;
};

struct ClipEvent {
  float time = 0.f;
  std::string function;
  int intArg = 0;
  bool hasInt = false;
  std::string stringArg;
};

struct Curve {
  std::string name;
  std::vector<std::pair<float, float>> keys;  // (time, value), linear
  // The value at a clip time (held before the first and after the last key).
  float Evaluate(float time) const;
};

struct Clip {
  std::string name;
  float length = 1.f;
  bool loop = false;
  float displacement[3] = {0.f, 0.f, 0.f};
  float turn = 0.f;
  std::vector<ClipEvent> events;  // by time
  std::vector<Curve> curves;
  const Curve* FindCurve(const std::string& curveName) const;
};

struct Condition {
  std::string parameter;
  std::string mode;  // If, IfNot, Greater, Less, Equals, NotEqual
  float threshold = 0.f;
};

struct Transition {
  std::string to;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.f;
  bool reverse = false;
  float duration = 0.25f;
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct State {
  std::string name;  // path within the layer
  std::string clip;  // empty: no clip
  std::string tag;
  std::string speedParameter;
  std::string mirrorParameter;
  bool mirror = false;
  std::vector<std::string> behaviours;
  std::vector<Transition> transitions;
  // The exit time of its first exit-time transition, 0 without one.
  float ExitTime() const;
};

struct Layer {
  std::string name;
  float weight = 0.f;
  bool ikPass = false;
  std::string defaultState;
  std::vector<State> states;
  std::vector<Transition> anyStateTransitions;
  State* Find(const std::string& path);
};

struct Controller {
  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Clip> clips;
  std::vector<Layer> layers;
  std::map<std::string, std::string> sharedClips;  // key -> clip name; not written

  // Adds the clip unless an equal one (same name) is there; returns its name.
  const std::string& AddClip(Clip clip);
  // A shared placeholder clip: the clip whose key (what it carries) is this
  // one's, else a new clip named by its prefix and number.
  const std::string& AddSharedClip(Clip clip, const std::string& key, const std::string& prefix);
  const Clip* FindClip(const std::string& clipName) const;
  std::string ToJson() const;
};

// Numbers as the shortest text that reads back as the same float.
std::string NumberText(float value);
// A JSON string literal.
std::string Quoted(const std::string& text);

}  // namespace AnimatorBuild
