/*
 * Free functions with almost no state of their own: the texts, geometry and explicit-time damping
 * work on their arguments, while other calls ask the engine for the clock, screen, camera or
 * pointer. The exceptions are two replaceable hooks, ScreenCapture and DebugLineSink, which start
 * empty and must be set before a screenshot or debug line can come out. Larger operations are
 * built from smaller ones here: the outside-polygon point goes through nearest vertex, neighbour
 * edge and clamped projection, and a screenshot through folder, free name and capture hook.
 */
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "core/Manager.h"
#include "core/platform/PlatformInterface.h"
#include "debug/GUI_Debug.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/device/Reachability.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Utilities {

// The root itself is not tested. Each child's whole subtree is searched before the next sibling,
// so a deep match under the first child wins over a direct second child of the same name.
engine::Transform* FindInChildren(engine::Transform& root, const std::string& name) {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    engine::Transform* child = root.GetChild(i);
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = FindInChildren(*child, name)) return found;
  }
  return nullptr;
}


// ---- logging

void LogError(std::string_view text) {
  // Logged before the hub is looked up, so the text is kept even when one of the returns below
  // ends the call.
  engine::Debug::LogError(text);
  engine::GameObject* hubObject = engine::GameObject::FindWithTag("PlayerInputReader");
  if (!hubObject) return;
  Manager* hub = hubObject->GetComponent<Manager>();
  if (!hub || !hub->guiDebug) return;
  hub->guiDebug->AddStringToDialogTimeline("ERROR: " + std::string(text), LogLineType::Manager);
}

void LogWarning(std::string_view text) { engine::Debug::LogWarning(text); }

// ---- time and date texts

namespace {

// Changes only a to z; every other byte, including those of accented letters in UTF-8, passes
// through unchanged.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// At least two digits, the sign in front ("-05").
std::string D2(std::int64_t value) {
  // The sign is taken off before padding, otherwise "-5" would already count as two characters and
  // get no zero. Longer values are not cut: 120 stays "120".
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

struct ClockFields {
  std::int64_t minutes;
  std::int64_t seconds;
  std::int64_t hundredths;
};

// The duration rounded to whole milliseconds, split like a time span (every
// field carries the duration's sign).
ClockFields SplitClock(float seconds) {
  // Rounding to milliseconds comes before the split, so a carry reaches all fields: 59.9996 s
  // becomes 60000 ms and shows as 01:00:00, not with 60 in the seconds.
  const auto ms = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
  // 75.25 s is 75250 ms: 1 minute, 15 seconds, and 250 / 10 = 25 hundredths. The last digit is
  // cut, not rounded, so 257 ms also gives 25. Minutes wrap at the hour: 3661 s gives 01:01:00.
  return {(ms / 60000) % 60, (ms / 1000) % 60, (ms % 1000) / 10};
}

}  // namespace

std::string FormatCurrentDayString() { return FormatDayString(engine::DateTime::Now()); }

std::string FormatDayString(const engine::DateTime& date) {
  engine::DateTime shown = date;
  // Day 0 is Sunday and 6 is Saturday. Both tests use the weekday of the given date, so one shift
  // can't trigger the other. Name, number and suffix all come from the shifted date, which may
  // cross a month: Sunday the 31st shows as Monday, 1ST.
  const int weekday = date.DayOfWeek();
  if (weekday == 6) shown = date.AddDays(-1);
  if (weekday == 0) shown = date.AddDays(1);
  return Upper(engine::DateText::DayName(shown.DayOfWeek())) + ", " + std::to_string(shown.day) +
         Upper(GetDaySuffix(shown.day));
}

std::string GetDaySuffix(int day) {
  // The teens are tested on the last two digits before the last digit decides: 111 leaves 11 and
  // takes "th", while 121 leaves 21 and takes "st".
  const int lastTwo = std::abs(day) % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  switch (lastTwo % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

std::string ConvertTimeToClockFormat(float seconds) {
  const ClockFields f = SplitClock(seconds);
  return D2(f.minutes) + ":" + D2(f.seconds) + ":" + D2(f.hundredths);
}

std::string ConvertTimeToIDFormat(float seconds) {
  const ClockFields f = SplitClock(seconds);
  return D2(f.minutes) + "_" + D2(f.seconds) + "_" + D2(f.hundredths);
}

// Minutes are not wrapped into hours: 3725 s gives "62:05".
std::string ConvertSecondsToTimer(float seconds) {
  // Whole seconds first, so a remainder never rounds up to 60.
  const auto total = static_cast<std::int64_t>(engine::Mathf::Round(seconds));
  std::int64_t minutes = total / 60;
  std::int64_t rest = total % 60;
  // Division truncates towards zero, so a negative total leaves a negative rest. Borrowing a
  // minute brings it back into 0..59: -5 becomes minute -1 and rest 55, since -60 + 55 = -5.
  if (rest < 0) {
    rest += 60;
    minutes -= 1;
  }
  std::string secondsText = std::to_string(rest);
  if (secondsText.size() < 2) secondsText.insert(0, "0");
  return std::to_string(minutes) + ":" + secondsText;
}

// ---- screen, canvas and camera

engine::Vector3 GetRectTransformCenterScreenPoint(const engine::ui::RectTransform* rect, const engine::Camera* camera) {
  if (!rect) return engine::Vector3::zero;
  const engine::Vector2 centre = rect->ScreenCenterSeenBy(camera);
  return {centre.x, centre.y, 0.0f};
}

namespace {

// The scale factor of the nearest screen-size scaler at or above the canvas; 1 without one.
float CanvasScale(const engine::ui::Canvas* canvas) {
  if (!canvas) return 1.0f;
  // Starts at the canvas's own object and climbs. Objects without a canvas, or with one in another
  // scale mode, are passed over, and the first match decides.
  for (const engine::Transform* t = &canvas->transform(); t; t = t->parent()) {
    const auto* c = t->gameObject().GetComponent<engine::ui::Canvas>();
    if (!c || c->uiScaleMode != engine::ui::Canvas::ScaleMode::ScaleWithScreenSize) continue;
    // Width and height are not blended: a match of 0.5 counts as full height. With a reference
    // height of 1080 on a screen 2160 high the factor is 0.5, which turns screen pixels into
    // reference units.
    if (c->matchWidthOrHeight != 0.0f) return c->referenceResolution.y / static_cast<float>(engine::Screen::height());
    return c->referenceResolution.x / static_cast<float>(engine::Screen::width());
  }
  return 1.0f;
}

}  // namespace

engine::Vector3 GetCanvasScaledPosition(const engine::ui::Canvas* canvas, const engine::Vector3& position) {
  const float scale = CanvasScale(canvas);
  return {position.x * scale, position.y * scale, position.z};
}

float GetCanvasScaledPoint(const engine::ui::Canvas* canvas, float value) { return value * CanvasScale(canvas); }

// The borders count as on screen: x equal to the screen width is still inside.
bool IsPointOffScreen(const engine::Vector2& point) {
  return point.x < 0.0f || point.x > static_cast<float>(engine::Screen::width()) ||
         point.y > static_cast<float>(engine::Screen::height()) || point.y < 0.0f;
}

engine::Vector3 GetWorldPositionOnPlane(const engine::Vector3& /*screenPosition*/, float z) {
  engine::Camera* camera = engine::Camera::main();
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!camera || !runtime) return engine::Vector3::zero;
  const engine::Vector2 pointer = runtime->GetService<engine::input::InputSystem>().mousePosition();
  const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
  const engine::Plane plane({0.0f, 0.0f, 1.0f}, engine::Vector3{0.0f, 0.0f, z});
  float enter = 0.0f;
  plane.Raycast(ray, enter);
  return ray.GetPoint(enter);
}

// ---- 2D geometry

float TriangleAreaDoubled(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c) {
  // Positive when a, b, c run counter-clockwise with y up, zero when they lie on one line: (0,0),
  // (1,0), (0,1) gives 1, twice the area of 0.5.
  return (a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x);
}

float DotProduct(float ax, float ay, float bx, float by, float cx, float cy) {
  return (ax - bx) * (cx - bx) + (ay - by) * (cy - by);
}

float CrossProductLength(float ax, float ay, float bx, float by, float cx, float cy) {
  return (ax - bx) * (cy - by) - (ay - by) * (cx - bx);
}

float GetAngle(float ax, float ay, float bx, float by, float cx, float cy) {
  // Sine and cosine parts carry the same factor, the product of both lengths, so atan2 needs no
  // normalising. The result lies within -pi..pi.
  return std::atan2(CrossProductLength(ax, ay, bx, by, cx, cy), DotProduct(ax, ay, bx, by, cx, cy));
}

// Seen from p, the edges of a simple polygon turn through a full circle (about 6.28) when p is
// inside and cancel to about 0 when it is outside, so a limit of 1 absorbs rounding. From the
// centre of a square each edge adds a quarter turn. The magnitude is used, so either winding
// works.
bool IsPointInPolygon4(const std::vector<engine::Vector2>& polygon, const engine::Vector2& p) {
  if (polygon.empty()) return false;
  float total = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const engine::Vector2& v = polygon[i];
    const engine::Vector2& w = polygon[(i + 1) % polygon.size()];
    total += GetAngle(v.x, v.y, p.x, p.y, w.x, w.y);
  }
  return std::fabs(total) > 1.0f;
}

// An empty list gives true. So does an edge of zero length, whose product is 0 for every point;
// polygons passed to CheckShapeOverlap must therefore not repeat a vertex, such as the first one
// at the end.
bool SAT(const engine::Vector2& a, const engine::Vector2& b, const std::vector<engine::Vector2>& points) {
  for (const engine::Vector2& q : points) {
    if ((a.x - q.x) * (b.y - q.y) - (b.x - q.x) * (a.y - q.y) < 0.0f) return false;
  }
  return true;
}

namespace {

// True when some edge of `edges` (the closing one first) separates `other`.
bool AnyEdgeSeparates(const std::vector<engine::Vector2>& edges, const std::vector<engine::Vector2>& other) {
  // back() to front() is the closing edge, which the loop from index 1 doesn't reach. Callers must
  // pass non-empty edges, as back() on an empty vector is undefined.
  if (SAT(edges.back(), edges.front(), other)) return true;
  for (std::size_t i = 1; i < edges.size(); ++i) {
    if (SAT(edges[i - 1], edges[i], other)) return true;
  }
  return false;
}

}  // namespace

bool CheckShapeOverlap(const std::vector<engine::Vector2>& a, const std::vector<engine::Vector2>& b) {
  if (a.empty() || b.empty()) return false;
  // Both directions are needed, because the separating edge may belong to only one of the two
  // shapes.
  return !AnyEdgeSeparates(a, b) && !AnyEdgeSeparates(b, a);
}

float distance(const engine::Vector2& a, const engine::Vector2& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

int closestPointIndex(const std::vector<engine::Vector2>& points, const engine::Vector2& p) {
  int best = -1;
  float bestDistance = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float d = distance(points[i], p);
    // The strict comparison keeps the earlier point on a tie; best < 0 lets the first point in
    // whatever its distance.
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

float getAngle(const engine::Vector2& p, const engine::Vector2& v, const engine::Vector2& w) {
  // The difference is not wrapped and may pass pi: v at 170 degrees and w at -170 gives -340
  // degrees, not 20.
  return std::atan2(w.y - p.y, w.x - p.x) - std::atan2(v.y - p.y, v.x - p.x);
}

std::optional<std::array<engine::Vector2, 2>> closestSegment(const std::vector<engine::Vector2>& polygon,
                                                             const engine::Vector2& p) {
  const int index = closestPointIndex(polygon, p);
  if (index < 0) return std::nullopt;
  const int count = static_cast<int>(polygon.size());
  const engine::Vector2& v = polygon[static_cast<std::size_t>(index)];
  const engine::Vector2& next = polygon[static_cast<std::size_t>((index + 1) % count)];
  // Adding count keeps the index from going negative: with 4 points, index 0 gives 3. For a single
  // point both neighbours are the vertex itself, and nearestPointOnLine then returns it.
  const engine::Vector2& previous = polygon[static_cast<std::size_t>((index - 1 + count) % count)];
  // The neighbour whose edge comes nearer to p (comparing the raw atan2
  // differences picks the wrong edge on whole sides of a polygon).
  const bool takeNext = distance(nearestPointOnLine(v, next, p), p) < distance(nearestPointOnLine(v, previous, p), p);
  return std::array<engine::Vector2, 2>{v, takeNext ? next : previous};
}

engine::Vector2 nearestPointOnLine(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& p) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // Guards the division below when a and b coincide.
  if (lengthSquared == 0.0) return a;
  double t = ((static_cast<double>(p.x) - a.x) * dx + (static_cast<double>(p.y) - a.y) * dy) / lengthSquared;
  // Clamping keeps the result between the ends. For a (0,0), b (4,0) and p (1,3), t is 4 / 16 =
  // 0.25 and the point is (1,0); for p (9,3) t is cut from 2.25 to 1, giving b.
  t = std::clamp(t, 0.0, 1.0);
  return {static_cast<float>(a.x + t * dx), static_cast<float>(a.y + t * dy)};
}

engine::Vector2 newPointFromCollision(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& p) {
  return nearestPointOnLine(a, b, p);
}

engine::Vector2 getClosestPointInSegment(const std::array<engine::Vector2, 2>& segment, const engine::Vector2& p) {
  return nearestPointOnLine(segment[0], segment[1], p);
}

std::optional<engine::Vector2> closestPointOutsidePolygon(const std::vector<engine::Vector2>& polygon,
                                                          const engine::Vector2& p) {
  // Whether p is inside is not tested here, so a p already outside is also given a boundary point.
  // Only the two edges at the nearest vertex are considered.
  const auto segment = closestSegment(polygon, p);
  if (!segment) return std::nullopt;
  return getClosestPointInSegment(*segment, p);
}

engine::Vector3 GetCircleSamplesPos(const engine::Vector3& centre, float radius, float angleDegrees) {
  // Degrees to radians. Angle 0 points along +z and 90 along +x; the height stays that of the
  // centre.
  const float a = angleDegrees * 0.017453292f;
  return {centre.x + std::sin(a) * radius, centre.y, centre.z + std::cos(a) * radius};
}

// ---- damping

float DampValue(float start, float target, float lambda, float deltaTime) {
  // The remaining gap shrinks by e^(-dt lambda), and such factors multiply, so many short frames
  // equal one long one. With lambda 10, one step of 0.1 s from 0 towards 100 gives about 63.2, and
  // so do two steps of 0.05 s. A deltaTime of 0 leaves start.
  return engine::Mathf::Lerp(start, target, 1.0f - std::exp(-deltaTime * lambda));
}

float DampValue(float start, float target, float lambda) {
  return DampValue(start, target, lambda, engine::Time::deltaTime());
}

engine::Vector3 DampVector3(const engine::Vector3& start, const engine::Vector3& target, float lambda,
                            float deltaTime) {
  return {DampValue(start.x, target.x, lambda, deltaTime), DampValue(start.y, target.y, lambda, deltaTime),
          DampValue(start.z, target.z, lambda, deltaTime)};
}

engine::Vector3 DampVector3(const engine::Vector3& start, const engine::Vector3& target, float lambda) {
  return DampVector3(start, target, lambda, engine::Time::deltaTime());
}

// ---- lists

std::vector<std::string> GetDuplicatesFromStringList(const std::vector<std::string>& list) {
  std::unordered_set<std::string> seen;
  std::unordered_set<std::string> reported;
  std::vector<std::string> duplicates;
  for (const std::string& item : list) {
    if (seen.insert(item).second) continue;
    // An item is added when its second occurrence is met, so the result follows the second
    // occurrences: a, b, b, a gives b, a. A third occurrence is held back by the reported set.
    if (reported.insert(item).second) duplicates.push_back(item);
  }
  return duplicates;
}

// ---- files and network

std::function<bool(const std::string& path)>& ScreenCapture() {
  // Built on the first call, so the hook can be set from another file's static initialiser. The
  // reference is to the one shared object.
  static std::function<bool(const std::string& path)> capture;
  return capture;
}

std::string NextScreenshotFileName(const std::string& folder, const engine::DateTime& now) {
  const std::string stem = folder + "/shot_" + now.ToString("yyyy.MM.dd") + "_time_" + now.ToString("HH_mm") + "_n";
  // The stem only resolves minutes, so the counter tells apart shots of the same minute. It goes
  // on past 99 as "_n100". The name is not reserved; it is free only until something else writes
  // it.
  for (int counter = 0;; ++counter) {
    std::string name = stem + D2(counter) + ".png";
    if (!engine::Files::Exists(name)) return name;
  }
}

std::string CaptureScreenshot(const std::string& folder, const engine::DateTime& now) {
  std::string error;
  // The folder is made before a name is sought, and only when missing. Each failure below logs its
  // reason and returns an empty string, so callers can test for that alone.
  if (!engine::Files::IsFolder(folder) && !engine::Files::CreateFolders(folder, &error)) {
    LogError("CaptureScreenshot(): cannot create " + folder + ": " + error);
    return {};
  }
  const std::string name = NextScreenshotFileName(folder, now);
  const auto& capture = ScreenCapture();
  if (!capture) {
    LogError("CaptureScreenshot(): no screen capture available for " + name);
    return {};
  }
  if (!capture(name)) {
    LogError("CaptureScreenshot(): the screen could not be written to " + name);
    return {};
  }
  engine::Debug::Log("CaptureScreenshot(): " + name);
  return name;
}

std::string CaptureScreenshot() {
  PlatformInterface* platform = PlatformInterface::Instance();
  if (!platform) {
    LogError("CaptureScreenshot(): no platform to give the screenshot folder");
    return {};
  }
  return CaptureScreenshot(platform->GetScreenshotFolder(), engine::DateTime::Now());
}

bool CheckForInternetConnection() { return engine::Reachability::IsReachable(kInternetProbeAddress); }

// ---- debug lines

DebugLine& DebugLineSink() {
  static DebugLine sink;
  return sink;
}

namespace {

void DrawLine(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& colour, float duration) {
  // Calling an empty std::function throws, so the test is what lets lines be dropped when no sink
  // is set.
  if (DebugLineSink()) DebugLineSink()(from, to, colour, duration);
}

}  // namespace

void DrawDashedVerticalLine(const engine::Vector3& start, const engine::Color& colour, float length, float duration) {
  // Each dash takes 0.2 units, half line and half gap. Only whole periods are drawn: a length of
  // 0.5 gives two dashes, 0 to 0.1 and 0.2 to 0.3. A negative length draws none.
  const int dashes = static_cast<int>(std::floor(length / 0.2f));
  for (int i = 0; i < dashes; ++i) {
    const float bottom = 0.2f * static_cast<float>(i);
    DrawLine(start + engine::Vector3::up * bottom, start + engine::Vector3::up * (bottom + 0.1f), colour, duration);
  }
}

void DrawLookAtDestination(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& colour,
                           float duration) {
  // Both ends are put at height 1, so the line is level whatever the heights of start and end. The
  // dashed line below still begins at the real height of end.
  const engine::Vector3 from{start.x, 1.0f, start.z};
  const engine::Vector3 to{end.x, 1.0f, end.z};
  DrawLine(from, to, colour, duration);
  DrawDashedVerticalLine(end, colour, 1.0f, duration);
  // The arrow head: its tip lies at 60% of the way, and two strokes run back to 40%, one 0.2 above
  // the line and one 0.2 below, so it points towards end.
  const engine::Vector3 tip = from + (to - from) * 0.6f;
  const engine::Vector3 back = from + (to - from) * 0.4f;
  DrawLine(tip, {back.x, 1.2f, back.z}, colour, duration);
  DrawLine(tip, {back.x, 0.8f, back.z}, colour, duration);
}

}  // namespace Utilities
