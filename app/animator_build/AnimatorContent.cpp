/*
 * Turns controller models into texts ready to be written: one JSON text per controller, plus a
 * catalogue computed from the actor controller. GenerateAnimatorContent builds the actor
 * controller once and uses that same object for its own text and for the catalogue, so state
 * hashes and clip data match the controller they describe. The catalogue lists every state, then
 * the clips that the action rows mark as walk, stop or turn, with planting times and offsets
 * worked out from foot weight curves and root motion. Paths and texts are only returned here.
 */
#include "AnimatorContent.h"

#include <set>

#include "ActionTable.h"
#include "engine/animation/AnimationHash.h"

namespace AnimatorBuild {

namespace {

std::string CurveText(const Curve& c) {
  std::string out = "[";
  for (size_t i = 0; i < c.keys.size(); ++i)
    out += (i ? ", [" : "[") + NumberText(c.keys[i].first) + ", " + NumberText(c.keys[i].second) + "]";
  return out + "]";
}

// Where a foot's weight curve holds 1: the foot stands still there.
std::vector<std::pair<float, float>> StationaryRanges(const Curve* weight) {
  std::vector<std::pair<float, float>> out;
  if (!weight) return out;
  for (size_t i = 0; i + 1 < weight->keys.size(); ++i)
    if (weight->keys[i].second == 1.f && weight->keys[i + 1].second == 1.f) {
      // Adjoining stretches merge: weight 1 at times 0, 0.2 and 0.4 gives one range from 0 to 0.4.
      // OffsetFromEnd takes the start of the last range as the final plant, so left unmerged it
      // would see 0.2 instead of 0.
      if (!out.empty() && out.back().second == weight->keys[i].first) out.back().second = weight->keys[i + 1].first;
      else out.push_back({weight->keys[i].first, weight->keys[i + 1].first});
    }
  return out;
}

std::string RangesText(const std::vector<std::pair<float, float>>& ranges) {
  std::string out = "[";
  for (size_t i = 0; i < ranges.size(); ++i)
    out += (i ? ", " : "") + std::string("{\"StartTime\": ") + NumberText(ranges[i].first) +
           ", \"EndTime\": " + NumberText(ranges[i].second) + "}";
  return out + "]";
}

// The foot's offset from where it ends: the root's remaining travel until the
// foot's last plant, none after it.
Curve OffsetFromEnd(const Clip& clip, const std::vector<std::pair<float, float>>& ranges, int axis) {
  Curve c;
  if (ranges.empty() || clip.loop) return c;
  const float lastPlant = ranges.back().first;
  const float travel = clip.displacement[axis];
  // A foot planted from the start has nothing left to travel, and this also keeps the first two
  // keys below from sharing time 0.
  if (lastPlant <= 0.f) return c;
  // With travel 1.2, last plant 0.6 and length 1, the offset falls from 1.2 at time 0 to 0 at 0.6
  // and stays there.
  c.keys = {{0.f, travel}, {lastPlant, 0.f}, {clip.length, 0.f}};
  return c;
}

std::string ClipDataText(const Clip& clip) {
  const auto left = StationaryRanges(clip.FindCurve("leftFootWeight"));
  const auto right = StationaryRanges(clip.FindCurve("rightFootWeight"));
  Curve rotation;
  // Runs from 0 to 1 whatever the size or sign of the turn; without a turn the curve stays empty
  // and is written as [].
  if (clip.turn != 0.f) rotation.keys = {{0.f, 0.f}, {clip.length, 1.f}};
  std::string out = "{\"clip\": " + Quoted(clip.name) + ", \"length\": " + NumberText(clip.length) +
                    ", \"leftFootStationaryTimes\": " + RangesText(left) +
                    ", \"rightFootStationaryTimes\": " + RangesText(right) +
                    ", \"normalizedRotationCurve\": " + CurveText(rotation);
  out += ", \"leftOffsetFromEndX\": " + CurveText(OffsetFromEnd(clip, left, 0));
  out += ", \"leftOffsetFromEndZ\": " + CurveText(OffsetFromEnd(clip, left, 2));
  out += ", \"rightOffsetFromEndX\": " + CurveText(OffsetFromEnd(clip, right, 0));
  out += ", \"rightOffsetFromEndZ\": " + CurveText(OffsetFromEnd(clip, right, 2));
  return out + "}";
}

}  // namespace

std::string CatalogueJson(const Controller& actor) {
  std::string out = "{\n  \"allAnimStates\": [\n";
  bool first = true;
  for (const Layer& l : actor.layers)
    for (const State& s : l.states) {
      const std::string full = l.name + "." + s.name;
      out += std::string(first ? "" : ",\n") + "    {\"name\": " + Quoted(full) +
             ", \"hash\": " + std::to_string(engine::AnimatorHash(full)) +
             ", \"transitionExitTime\": " + NumberText(s.ExitTime()) + ", \"hasFixedDuration\": true}";
      first = false;
    }
  out += "\n  ],\n  \"extractedAnimData\": {\"data\": [\n";
  // The walk, stop and turn clips, once each, in the order the rows name them.
  std::set<std::string> seen;
  // The data array is a comma list of its own, so the flag starts over.
  first = true;
  for (const ActionRow& r : ActionRows()) {
    if (r.clipName.empty() || (r.feet != "walk" && r.feet != "stop" && r.feet != "turn")) continue;
    if (!seen.insert(r.clipName).second) continue;
    const Clip* clip = actor.FindClip(r.clipName);
    if (!clip) continue;
    out += std::string(first ? "" : ",\n") + "    " + ClipDataText(*clip);
    first = false;
  }
  return out + "\n  ]}\n}\n";
}

std::vector<GeneratedFile> GenerateAnimatorContent() {
  std::vector<GeneratedFile> files;
  const Controller actor = BuildActorController();
  files.push_back({"Actor.json", actor.ToJson()});
  for (const Controller& c : BuildObjectControllers()) files.push_back({c.name + ".json", c.ToJson()});
  files.push_back({"Catalogue/Actor.json", CatalogueJson(actor)});
  return files;
}

}  // namespace AnimatorBuild
