#pragma once
// Shared operations of the game: logging (errors also go to the debug event
// timeline once the hub exists), time and date texts, screen and canvas
// conversions, 2D polygon and segment geometry, frame-rate independent
// damping, list helpers, screenshots, a reachability probe and debug lines.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/data/DateTime.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Utilities {

// ---- scene objects
// The first object of that name below root, depth first; none when absent.
engine::Transform* FindInChildren(engine::Transform& root, const std::string& name);

// ---- logging
// The engine's error log; then, when the hub exists, "ERROR: " + text on the
// debug event timeline as a Manager line.
void LogError(std::string_view text);
// The engine's warning log only.
void LogWarning(std::string_view text);

// ---- time and date texts
// "FRIDAY, 3RD": always a working day, so Saturday shows Friday with
// yesterday's date and Sunday shows Monday with tomorrow's.
std::string FormatCurrentDayString();
std::string FormatDayString(const engine::DateTime& date);
// "st", "nd", "rd" or "th"; 11 to 13 take "th", 21 "st", 22 "nd", 23 "rd".
std::string GetDaySuffix(int day);
// Minutes (hours dropped), seconds and hundredths: "01:15:25" for 75.25 s.
std::string ConvertTimeToClockFormat(float seconds);
// The same fields as "01_15_25".
std::string ConvertTimeToIDFormat(float seconds);
// "2:06" for 125.6 s; rounded to whole seconds first, so 59.6 s is "1:00".
std::string ConvertSecondsToTimer(float seconds);

// ---- screen, canvas and camera
// The screen point (z 0) of the rectangle's centre as the camera sees it;
// zero for no rectangle.
engine::Vector3 GetRectTransformCenterScreenPoint(const engine::ui::RectTransform* rect, const engine::Camera* camera);
// Scaled by the screen-size scaler of the canvas or its parents (reference
// height over screen height when it matches by height at all, else reference
// width over screen width); unchanged without such a scaler. z unchanged.
engine::Vector3 GetCanvasScaledPosition(const engine::ui::Canvas* canvas, const engine::Vector3& position);
float GetCanvasScaledPoint(const engine::ui::Canvas* canvas, float value);
bool IsPointOffScreen(const engine::Vector2& point);
// Where the ray from the main camera through the pointer meets the plane
// z = `z`. The position argument is not consulted (the pointer is).
engine::Vector3 GetWorldPositionOnPlane(const engine::Vector3& screenPosition, float z);

// ---- 2D geometry (x and y)
float TriangleAreaDoubled(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);
// (a - b) . (c - b)
float DotProduct(float ax, float ay, float bx, float by, float cx, float cy);
float CrossProductLength(float ax, float ay, float bx, float by, float cx, float cy);
// Signed angle at b from a to c, radians.
float GetAngle(float ax, float ay, float bx, float by, float cx, float cy);
// Winding sum over every edge (the closing one included); inside when its
// magnitude exceeds 1 radian.
bool IsPointInPolygon4(const std::vector<engine::Vector2>& polygon, const engine::Vector2& p);
// True when no point lies strictly on the negative side of the edge a-b
// (points on the edge's line count as separated).
bool SAT(const engine::Vector2& a, const engine::Vector2& b, const std::vector<engine::Vector2>& points);
// No edge of either polygon separates them (exact for convex polygons wound
// clockwise, y up). An empty polygon overlaps nothing.
bool CheckShapeOverlap(const std::vector<engine::Vector2>& a, const std::vector<engine::Vector2>& b);
float distance(const engine::Vector2& a, const engine::Vector2& b);
// The nearest point's index, the first on a tie; -1 for an empty list.
int closestPointIndex(const std::vector<engine::Vector2>& points, const engine::Vector2& p);
// atan2 of w - p minus atan2 of v - p.
float getAngle(const engine::Vector2& p, const engine::Vector2& v, const engine::Vector2& w);
// The nearest vertex and the neighbour whose edge comes nearer to p (the
// previous one on a tie); none for an empty polygon.
std::optional<std::array<engine::Vector2, 2>> closestSegment(const std::vector<engine::Vector2>& polygon,
                                                             const engine::Vector2& p);
// a + t (b - a), t the projection of p clamped to 0..1; a for a zero-length segment.
engine::Vector2 nearestPointOnLine(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& p);
engine::Vector2 newPointFromCollision(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& p);
engine::Vector2 getClosestPointInSegment(const std::array<engine::Vector2, 2>& segment, const engine::Vector2& p);
// The nearest point of the closest segment; none for an empty polygon.
std::optional<engine::Vector2> closestPointOutsidePolygon(const std::vector<engine::Vector2>& polygon,
                                                          const engine::Vector2& p);
// centre + (sin a r, 0, cos a r).
engine::Vector3 GetCircleSamplesPos(const engine::Vector3& centre, float radius, float angleDegrees);

// ---- damping, independent of the frame rate
// lerp(start, target, 1 - e^(-dt lambda)) with dt the frame's scaled time.
float DampValue(float start, float target, float lambda);
float DampValue(float start, float target, float lambda, float deltaTime);
engine::Vector3 DampVector3(const engine::Vector3& start, const engine::Vector3& target, float lambda);
engine::Vector3 DampVector3(const engine::Vector3& start, const engine::Vector3& target, float lambda,
                            float deltaTime);

// ---- lists and records
// Strings that occur more than once, each once, in order of first occurrence.
std::vector<std::string> GetDuplicatesFromStringList(const std::vector<std::string>& list);
// A new list of the same action records (the records are shared).
template <class Action>
std::vector<std::shared_ptr<Action>> ActionListDeepCopy(const std::vector<std::shared_ptr<Action>>& list) {
  return std::vector<std::shared_ptr<Action>>(list.begin(), list.end());
}
// An independent copy of a stored-form record, written out and read back.
template <class T>
T DeepClone(const T& record) {
  T copy{};
  engine::Json::FromText(engine::Json::ToText(record, -1), copy, "DeepClone");
  return copy;
}

// ---- files and network
// Writes the screen into a PNG in the platform's screenshot folder; returns
// the file name, or empty when nothing could be written.
std::string CaptureScreenshot();
// The same in a given folder at a given local time.
std::string CaptureScreenshot(const std::string& folder, const engine::DateTime& now);
// "shot_2026.12.31_time_04_10_n00.png" style names, first free counter.
std::string NextScreenshotFileName(const std::string& folder, const engine::DateTime& now);
// Fills the file with the screen as PNG; false on failure. Set by the drawing layer.
std::function<bool(const std::string& path)>& ScreenCapture();
// True when the probe address answers.
bool CheckForInternetConnection();
inline constexpr const char* kInternetProbeAddress = "http://example.com";

// ---- debug lines (seen only in developer views)
using DebugLine = std::function<void(const engine::Vector3& from, const engine::Vector3& to,
                                     const engine::Color& colour, float duration)>;
// Where debug lines go; none: they are dropped.
DebugLine& DebugLineSink();
void DrawDashedVerticalLine(const engine::Vector3& start, const engine::Color& colour, float length, float duration);
void DrawLookAtDestination(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& colour,
                           float duration);

}  // namespace Utilities
