/*
 * Draws one camera's picture by order alone: what is drawn later covers what came before, with no
 * depth test between shapes. DrawCameraView sets the clip, clears, sorts the scene's colliders,
 * renderers and agents into groups, and sends each group through a View, which cuts shapes at the
 * near plane in world space, projects them, and cuts them again in pixels. Fixed colliders must
 * come first, because LightTheView then multiplies the pixels already in the target; whatever
 * follows keeps its own colour. Each call gathers the scene afresh and keeps nothing for the next.
 */
#include "engine/rendering/SceneDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/Fluid.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DebugLines.h"
#include "engine/rendering/DrawingText.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/Renderer.h"

namespace engine {
namespace {

// Fallback colours, used through value_or where RendererColor finds no active renderer.
constexpr Color kFloor{0.55f, 0.52f, 0.47f, 1.0f};
constexpr Color kWall{0.28f, 0.28f, 0.31f, 1.0f};
constexpr Color kObject{0.92f, 0.80f, 0.30f, 1.0f};
constexpr Color kActor{0.30f, 0.62f, 0.92f, 1.0f};
constexpr Color kFluid{0.55f, 0.02f, 0.02f, 1.0f};
// Things lower than this are floors, the rest walls.
constexpr float kWallHeight = 0.5f;
// Steps of 15 degrees, for discs and sphere outlines alike.
constexpr int kCircleSegments = 24;

Color Darker(const Color& c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }

// Drops the alpha, for clears, outlines and discs that must cover fully even when the renderer's
// colour is translucent.
Color Opaque(const Color& c) { return {c.r, c.g, c.b, 1.0f}; }

// The renderer colour an object is drawn in, if it has one on itself or below.
std::optional<Color> RendererColor(const GameObject& go) {
  // The object's own renderer wins over one below it. A disabled or inactive renderer counts as
  // none, which leaves the choice of colour to the caller.
  if (const Renderer* r = go.GetComponent<Renderer>(); r && r->isActiveAndEnabled()) return r->drawnColor();
  if (const Renderer* r = go.GetComponentInChildren<Renderer>(); r && r->isActiveAndEnabled()) return r->drawnColor();
  return std::nullopt;
}

// A convex screen polygon cut to a rectangle: far-off corners (from points
// close to the near plane) would overflow the rasteriser.
std::vector<Vector2> ClipToRect(std::vector<Vector2> pts, const Rect& r) {
  // One pass per side of the rectangle: keeps the inside points in order and adds a crossing
  // wherever an edge changes sides. An empty list passes through untouched, as the loop and its
  // modulo never run. Two points work too, taken as the edges a-b and b-a: (0,0)-(10,0) cut at x
  // <= 4 gives (0,0), (4,0), (4,0), so the first two entries are the ends of the cut segment,
  // which Line relies on.
  auto clip = [&pts](auto inside, auto cross) {
    std::vector<Vector2> out;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Vector2& a = pts[i];
      const Vector2& b = pts[(i + 1) % n];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    pts = std::move(out);
  };
  auto atX = [](float x) {
    // Called just for edges whose ends lie on different sides of x, so b.x - a.x is never zero.
    // From (2,0) to (10,4) at x = 4, y is 0 + 4 * 2 / 8 = 1.
    return [x](const Vector2& a, const Vector2& b) { return Vector2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
  };
  auto atY = [](float y) {
    return [y](const Vector2& a, const Vector2& b) { return Vector2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
  };
  const float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  clip([x0](const Vector2& p) { return p.x >= x0; }, atX(x0));
  clip([x1](const Vector2& p) { return p.x <= x1; }, atX(x1));
  clip([y0](const Vector2& p) { return p.y >= y0; }, atY(y0));
  clip([y1](const Vector2& p) { return p.y <= y1; }, atY(y1));
  return pts;
}

// Joins a camera to a target for the length of one drawing. It holds references, so both must
// outlive it, and its bounds are taken once, so the camera's pixel rect must not change while it
// is in use.
class View {
 public:
  View(const Camera& camera, RenderTarget& target) : cam_(camera), target_(target) {
    const Rect r = camera.pixelRect();
    // Two pixels wider than the pixel rect on each side, so that the edges made by cutting a
    // polygon, which Polygon also outlines, fall outside the target's clip and do not frame the
    // view.
    bounds_ = {r.x - 2.0f, r.y - 2.0f, r.width + 4.0f, r.height + 4.0f};
  }

  float Depth(const Vector3& w) const { return cam_.WorldToViewportPoint(w).z; }

  bool Project(const Vector3& w, Vector2& out) const {
    const Vector3 s = cam_.WorldToScreenPoint(w);
    // At or behind the eye the perspective division gives mirrored or boundless positions, so such
    // points are refused and out is left as it was.
    if (s.z < cam_.nearClipPlane()) return false;
    out = {s.x, s.y};
    return true;
  }

  // Every point in front of the camera, or nothing.
  bool ProjectAll(const std::vector<Vector3>& world, std::vector<Vector2>& out) const {
    out.clear();
    for (const Vector3& w : world) {
      Vector2 p;
      // One refused point drops the whole shape, since joining the rest would change its form.
      // Callers that want the visible part run ClipToNear first.
      if (!Project(w, p)) return false;
      out.push_back(p);
    }
    return true;
  }

  // A segment cut at the near plane.
  void Line(Vector3 a, Vector3 b, const Color& color) const {
    // Slightly beyond the real near plane, so that an end moved onto it still passes the test in
    // Project after rounding.
    const float nearPlane = cam_.nearClipPlane() * 1.001f + 1e-4f;
    const float da = Depth(a);
    const float db = Depth(b);
    if (da < nearPlane && db < nearPlane) return;
    // With a cut at 0.3, da = 0.1 and db = 1.1, a moves 0.2 / 1.0 = a fifth of the way to b. The
    // ends lie on different sides here, so the divisor is not zero.
    if (da < nearPlane) a = Vector3::Lerp(a, b, (nearPlane - da) / (db - da));
    else if (db < nearPlane) b = Vector3::Lerp(b, a, (nearPlane - db) / (da - db));
    Vector2 pa, pb;
    if (!Project(a, pa) || !Project(b, pb)) return;
    // Cut to the view as well, so that far-off ends stay within range.
    const auto cut = ClipToRect({pa, pb}, bounds_);
    if (cut.size() >= 2) target_.DrawLine(cut[0], cut[1], color);
  }

  // The part of a convex polygon in front of the near plane (still convex);
  // cut a hair behind it so that the new corners project.
  std::vector<Vector3> ClipToNear(const std::vector<Vector3>& world) const {
    const float nearPlane = cam_.nearClipPlane() * 1.001f + 1e-4f;
    std::vector<Vector3> out;
    const std::size_t n = world.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Vector3& a = world[i];
      const Vector3& b = world[(i + 1) % n];
      const float da = Depth(a) - nearPlane;
      const float db = Depth(b) - nearPlane;
      if (da >= 0.0f) out.push_back(a);
      // da and db are signed distances from the cut, so the crossing lies at da / (da - db): with
      // da = 1 and db = -3 it is a quarter of the way from a to b. A triangle with one corner
      // behind becomes a quad, which is why the result can hold more points than the input.
      if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(Vector3::LerpUnclamped(a, b, da / (da - db)));
    }
    return out;
  }

  void Polygon(const std::vector<Vector3>& world, const Color& fill, const Color& outline) const {
    std::vector<Vector2> pts;
    // A polygon wholly behind the near plane comes back empty and ends here, as does an empty
    // input.
    if (!ProjectAll(ClipToNear(world), pts) || pts.size() < 3) return;
    pts = ClipToRect(std::move(pts), bounds_);
    if (pts.size() < 3) return;
    target_.FillPolygon(pts, fill);
    target_.DrawPolyline(pts, true, outline);
  }

  // Like Polygon but without an outline, which would show every inner edge of a mesh.
  void FillTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& fill) const {
    std::vector<Vector2> pts;
    if (!ProjectAll(ClipToNear({a, b, c}), pts) || pts.size() < 3) return;
    pts = ClipToRect(std::move(pts), bounds_);
    if (pts.size() >= 3) target_.FillPolygon(pts, fill);
  }

  void Outline(const std::vector<Vector3>& world, const Color& color) const {
    // Closes the loop from the last point to the first. Each side is cut on its own, so a shape
    // partly behind the camera still shows its visible sides, unlike with ProjectAll.
    for (std::size_t i = 0; i < world.size(); ++i) Line(world[i], world[(i + 1) % world.size()], color);
  }

  void Label(const Vector3& world, const std::string& text) const {
    Vector2 p;
    // Just the anchor point is tested: a label whose anchor lies nearer than the near plane is
    // left out whole.
    if (!Project(world, p)) return;
    DrawLabel(target_, text, p);
  }

  RenderTarget& target() const { return target_; }
  const Camera& camera() const { return cam_; }

 private:
  const Camera& cam_;
  RenderTarget& target_;
  Rect bounds_;
};

// The bits of a corner's index choose its side: 1 for +x, 2 for +y, 4 for +z, so corner 5 is (+x,
// -y, +z). BoxEdges and FillStatic depend on this numbering. Corners are placed in local space and
// then transformed, so the box keeps its rotation and scale.
std::array<Vector3, 8> BoxCorners(const Transform& t, const Vector3& center, const Vector3& size) {
  std::array<Vector3, 8> out;
  const Vector3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                        center.z + ((i & 4) ? h.z : -h.z)};
    out[static_cast<std::size_t>(i)] = t.TransformPoint(local);
  }
  return out;
}

void BoxEdges(const View& view, const std::array<Vector3, 8>& c, const Color& color) {
  // Each pair differs in a single bit, which makes it an edge: the first four run along x, the
  // next four along y, the last four along z.
  static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                        {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& e : kEdges) view.Line(c[static_cast<std::size_t>(e[0])], c[static_cast<std::size_t>(e[1])], color);
}

// Numbers the corners as BoxCorners does, so BoxEdges takes either. These are aligned to the world
// axes.
std::array<Vector3, 8> BoundsCorners(const Bounds& b) {
  std::array<Vector3, 8> out;
  const Vector3 lo = b.min();
  const Vector3 hi = b.max();
  for (int i = 0; i < 8; ++i)
    out[static_cast<std::size_t>(i)] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
  return out;
}

// The first point is not repeated at the end; Polygon and Outline close the ring themselves.
std::vector<Vector3> HorizontalCircle(const Vector3& center, float radius) {
  std::vector<Vector3> pts;
  pts.reserve(kCircleSegments);
  for (int i = 0; i < kCircleSegments; ++i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
    pts.push_back(center + Vector3(std::cos(a) * radius, 0.0f, std::sin(a) * radius));
  }
  return pts;
}

// A sphere stays round under uneven scale by taking the largest axis, sign ignored: a scale of (1,
// -3, 2) gives 3.
float MaxScale(const Transform& t) {
  const Vector3 s = t.lossyScale();
  return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

// The top face of a collider's shape, seen from above.
void FillStatic(const View& view, const Collider& c, const Color& fill) {
  const Color edge = Darker(fill);
  const Transform& t = c.transform();
  const ColliderShape s = c.shape();
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      // The four corners with the +y bit, walked around the rim. In the order 2, 3, 6, 7 the
      // outline would cross itself.
      const auto k = BoxCorners(t, s.center, s.size);
      view.Polygon({k[2], k[3], k[7], k[6]}, fill, edge);
      return;
    }
    case ColliderShape::Kind::Sphere:
      view.Polygon(HorizontalCircle(t.TransformPoint(s.center), s.radius * MaxScale(t)), fill, edge);
      return;
    case ColliderShape::Kind::Mesh:
      if (s.mesh) {
        const auto& v = s.mesh->vertices;
        const auto& tri = s.mesh->triangles;
        // Stopping at i + 2 passes over an incomplete last triangle, and the index test below
        // skips triangles that name vertices the mesh does not have.
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
          const auto a = static_cast<std::size_t>(tri[i]);
          const auto b = static_cast<std::size_t>(tri[i + 1]);
          const auto d = static_cast<std::size_t>(tri[i + 2]);
          if (a >= v.size() || b >= v.size() || d >= v.size()) continue;
          view.FillTriangle(t.TransformPoint(v[a]), t.TransformPoint(v[b]), t.TransformPoint(v[d]), fill);
        }
        return;
      }
      // A mesh collider without a mesh falls through to the top of its world bounds, as a capsule
      // does.
      break;
    case ColliderShape::Kind::Capsule:
      break;
  }
  const Bounds b = c.bounds();
  const Vector3 lo = b.min();
  const Vector3 hi = b.max();
  view.Polygon({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, fill, edge);
}

void OutlineCollider(const View& view, const Collider& c, const Color& color) {
  const Transform& t = c.transform();
  const ColliderShape s = c.shape();
  if (s.kind == ColliderShape::Kind::Box) {
    BoxEdges(view, BoxCorners(t, s.center, s.size), color);
  } else if (s.kind == ColliderShape::Kind::Sphere) {
    view.Outline(HorizontalCircle(t.TransformPoint(s.center), s.radius * MaxScale(t)), color);
  } else {
    // Capsules and meshes show the box of their world bounds, which does not turn with the object
    // but grows and shrinks as it rotates.
    BoxEdges(view, BoundsCorners(c.bounds()), color);
  }
}

// Lights: every enabled point or spot light adds its colour times its
// intensity to what lies within its range, fading to nothing at the range's
// end, over the scene's ambient light. What lies under a pixel is taken where
// its ray meets the floor (height 0), which is what a view from above shows.
struct LitPoint {
  Vector3 position;
  Color color;
  float intensity;
  float range;
};

std::vector<LitPoint> SceneLights() {
  std::vector<LitPoint> out;
  for (const Light* l : FindObjectsOfType<Light>()) {
    // The range test also keeps LightTheView from dividing by zero when it inverts the squared
    // range.
    if (!l->isActiveAndEnabled() || l->type == LightType::Directional || l->range <= 0.0f || l->intensity <= 0.0f)
      continue;
    out.push_back({l->transform().position(), l->color, l->intensity, l->range});
  }
  return out;
}

// Builds one factor per pixel, starting at the ambient light and raised by each light in reach,
// then multiplies the picture once. Factors are not capped here, so overlapping lights can go
// above 1.
void LightTheView(const Camera& cam, RenderTarget& target, const std::vector<LitPoint>& lights) {
  const Rect r = cam.pixelRect();
  // Rounded outwards so that partly covered edge pixels are lit too, then held to the target, as
  // the camera's rect may reach past it.
  const int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
  const int x1 = std::min(target.width(), static_cast<int>(std::ceil(r.x + r.width)));
  const int y1 = std::min(target.height(), static_cast<int>(std::ceil(r.y + r.height)));
  if (x0 >= x1 || y0 >= y1) return;
  const int w = x1 - x0, h = y1 - y0;
  const RenderSettingsState& env = RenderSettings::state();
  const Color ambient{env.ambientLight.r * env.ambientIntensity, env.ambientLight.g * env.ambientIntensity,
                      env.ambientLight.b * env.ambientIntensity, 1.0f};
  std::vector<Color> factors(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), ambient);
  // A pixel's ray runs from the eye through its point one unit ahead, which
  // moves linearly with the pixel.
  const Vector3 eye = cam.transform().position();
  // The halves aim at pixel centres. Two differences give the step per pixel, so the loop below
  // needs no unprojection of its own.
  const Vector3 base = cam.ScreenToWorldPoint({static_cast<float>(x0) + 0.5f, static_cast<float>(y0) + 0.5f, 1.0f});
  const Vector3 stepX = cam.ScreenToWorldPoint({static_cast<float>(x0) + 1.5f, static_cast<float>(y0) + 0.5f, 1.0f}) - base;
  const Vector3 stepY = cam.ScreenToWorldPoint({static_cast<float>(x0) + 0.5f, static_cast<float>(y0) + 1.5f, 1.0f}) - base;
  for (const LitPoint& l : lights) {
    // The pixels of the square around the light's reach on the floor.
    int lx0 = x0, ly0 = y0, lx1 = x1, ly1 = y1;
    bool boxed = true;
    float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
    for (int c = 0; c < 4 && boxed; ++c) {
      const Vector3 corner{l.position.x + ((c & 1) ? l.range : -l.range), 0.0f,
                           l.position.z + ((c & 2) ? l.range : -l.range)};
      const Vector3 s = cam.WorldToScreenPoint(corner);
      // A corner nearer than the near plane has no usable screen position, so the box is given up
      // and the light is tried against every pixel of the view.
      if (s.z < cam.nearClipPlane()) boxed = false;
      bx0 = std::min(bx0, s.x), by0 = std::min(by0, s.y), bx1 = std::max(bx1, s.x), by1 = std::max(by1, s.y);
    }
    if (boxed) {
      lx0 = std::max(x0, static_cast<int>(std::floor(bx0))), ly0 = std::max(y0, static_cast<int>(std::floor(by0)));
      // The added pixel covers rounding at the far edge, because the loops stop before lx1 and
      // ly1.
      lx1 = std::min(x1, static_cast<int>(std::ceil(bx1)) + 1), ly1 = std::min(y1, static_cast<int>(std::ceil(by1)) + 1);
    }
    const float inv = 1.0f / (l.range * l.range);
    for (int py = ly0; py < ly1; ++py) {
      for (int px = lx0; px < lx1; ++px) {
        const Vector3 dir = base + stepX * static_cast<float>(px - x0) + stepY * static_cast<float>(py - y0) - eye;
        if (dir.y >= -1e-6f) continue;  // looks up or along the floor: no floor under it
        // The length of dir does not matter, as the factor scales it to reach height 0: an eye at
        // height 10 with dir.y = -2 needs 5 times dir.
        const Vector3 floor = eye + dir * (-eye.y / dir.y);
        // Squared distance as a share of the squared range, measured from the light's real
        // position, so its height counts: a light hung higher than its range adds nothing to the
        // floor.
        const float d2 = (floor - l.position).sqrMagnitude() * inv;
        if (d2 >= 1.0f) continue;
        // Falls smoothly to zero at the range's end. For range 6, intensity 1.5 and a point 3
        // away, d2 is 0.25 and fade is 0.75 * 0.75 * 1.5, about 0.84.
        const float fade = (1.0f - d2) * (1.0f - d2) * l.intensity;
        // Rows are w wide and start at (x0, y0), the same origin and size that MultiplyPixels is
        // given.
        Color& f = factors[static_cast<std::size_t>(py - y0) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px - x0)];
        f.r += l.color.r * fade;
        f.g += l.color.g * fade;
        f.b += l.color.b * fade;
      }
    }
  }
  // The cleared background is no surface: it is left unlit.
  const bool cleared = cam.clearFlags() == CameraClearFlags::Skybox || cam.clearFlags() == CameraClearFlags::SolidColor;
  const auto& sky = env.skybox;
  // Must be the very colour ClearBackground filled with, so a change to the choice there has to be
  // made here as well.
  const Color background = Opaque(cam.clearFlags() == CameraClearFlags::Skybox && sky ? sky->color() : cam.backgroundColor());
  target.MultiplyPixels(x0, y0, w, h, factors, cleared ? &background : nullptr);
}

// A mesh renderer's triangles as they are now, in its colour (and its
// alpha), each seen from above whichever way it winds.
void FillMesh(const View& view, const Renderer& r, const Mesh& mesh) {
  const Transform& t = r.transform();
  // The alpha is kept here, so a translucent mesh lets the things drawn before it show through.
  const Color color = r.drawnColor();
  const auto& v = mesh.vertices();
  const auto& tri = mesh.triangles();
  for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
    const auto a = static_cast<std::size_t>(tri[i]);
    const auto b = static_cast<std::size_t>(tri[i + 1]);
    const auto c = static_cast<std::size_t>(tri[i + 2]);
    if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
    view.FillTriangle(t.TransformPoint(v[a]), t.TransformPoint(v[b]), t.TransformPoint(v[c]), color);
  }
}

bool Culled(const Camera& cam, const GameObject& go) {
  const int layer = go.layer();
  // The range test comes first because shifting by a negative count or by more than 31 is
  // undefined. Layer 5 is seen when the mask has the bit of value 32.
  return layer < 0 || layer > 31 || (cam.cullingMask() & (1 << layer)) == 0;
}

void ClearBackground(const Camera& cam, RenderTarget& target) {
  switch (cam.clearFlags()) {
    case CameraClearFlags::Skybox: {
      const auto& sky = RenderSettings::state().skybox;
      // A skybox camera in a scene without a skybox falls back to its own background colour.
      target.Clear(Opaque(sky ? sky->color() : cam.backgroundColor()));
      return;
    }
    case CameraClearFlags::SolidColor:
      target.Clear(Opaque(cam.backgroundColor()));
      return;
    case CameraClearFlags::Depth:
    case CameraClearFlags::Nothing:
      // Leaves what is already in the target, so this camera draws over an earlier one's picture.
      return;
  }
}

}  // namespace

void DrawCameraView(const Camera& camera, RenderTarget& target) {
  const Rect rect = camera.pixelRect();
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  target.SetClip(&rect);
  ClearBackground(camera, target);
  const View view(camera, target);

  std::vector<const GameObject*> actors;
  for (const NavMeshAgent* a : FindObjectsOfType<NavMeshAgent>())
    if (a->isActiveAndEnabled() && !Culled(camera, a->gameObject())) actors.push_back(&a->gameObject());
  // Agents are drawn as discs, so colliders and renderers on or below one are passed over to avoid
  // showing them twice.
  auto partOfActor = [](const Component& c) { return c.GetComponentInParent<NavMeshAgent>() != nullptr; };

  std::vector<const Collider*> fixed;
  std::vector<const Collider*> moving;
  for (const Collider* c : FindObjectsOfType<Collider>()) {
    // Triggers, culled objects and parts of actors are dropped before the split, so neither list
    // holds them.
    if (!c->isActiveAndEnabled() || c->isTrigger || Culled(camera, c->gameObject()) || partOfActor(*c)) continue;
    if (c->attachedRigidbody()) {
      moving.push_back(c);
      continue;
    }
    // Geometry that only casts shadows (a ceiling seen from above) is not drawn.
    const Renderer* own = c->GetComponent<Renderer>();
    if (own && own->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
    fixed.push_back(c);
  }

  // Floors, then walls over them: the higher a thing, the later it draws.
  std::stable_sort(fixed.begin(), fixed.end(),
                   [](const Collider* a, const Collider* b) { return a->bounds().max().y < b->bounds().max().y; });
  for (const Collider* c : fixed) {
    const Bounds b = c->bounds();
    // Judged by thickness, not by height above the ground: a slab 0.2 thick is a floor wherever it
    // lies. Things of equal top height keep the order they were found in, thanks to the stable
    // sort.
    const Color fallback = b.size().y < kWallHeight ? kFloor : kWall;
    FillStatic(view, *c, RendererColor(c->gameObject()).value_or(fallback));
  }

  // The scene's lights over its floors and walls; a scene without any is drawn flat.
  if (const auto lights = SceneLights(); !lights.empty()) LightTheView(camera, target, lights);

  // Meshes made at run time are drawn after everything else but the debug lines.
  std::vector<std::pair<const Renderer*, const Mesh*>> meshes;
  for (const Renderer* r : FindObjectsOfType<Renderer>()) {
    if (!r->isVisible() || Culled(camera, r->gameObject()) || partOfActor(*r)) continue;
    // Already stood for by the collider on it or above it, whether that was filled, outlined or
    // left out.
    if (r->GetComponentInParent<Collider>()) continue;
    if (dynamic_cast<const MeshRenderer*>(r)) {
      const MeshFilter* filter = r->GetComponent<MeshFilter>();
      if (filter && filter->sharedMesh) {
        // Raw pointers are enough, as the list lives no longer than this call and the filter keeps
        // the mesh meanwhile.
        meshes.emplace_back(r, filter->sharedMesh.get());
        continue;
      }
    }
    const Bounds b = r->bounds();
    BoxEdges(view, BoundsCorners(b), Opaque(r->drawnColor()));
    view.Label({b.center.x, b.max().y, b.center.z}, r->name());
  }

  for (const Collider* c : moving) {
    const Color color = Opaque(RendererColor(c->gameObject()).value_or(kObject));
    OutlineCollider(view, *c, color);
    const Bounds b = c->bounds();
    view.Label({b.center.x, b.max().y, b.center.z}, c->name());
  }

  for (const GameObject* go : actors) {
    const Transform& t = go->transform();
    const NavMeshAgent* agent = go->GetComponent<NavMeshAgent>();
    // The floor of 0.05 keeps a tiny or zero-sized agent from vanishing.
    const float radius = std::max(0.05f, agent->radius * MaxScale(t));
    const Color color = Opaque(RendererColor(*go).value_or(kActor));
    const Vector3 base = t.position();
    view.Polygon(HorizontalCircle(base, radius), color, Darker(color));
    Vector3 facing = t.forward();
    facing.y = 0.0f;
    // An agent facing straight up or down has no direction on the ground and gets no line.
    // Otherwise the line passes the rim: a radius of 0.5 gives a length of 0.8.
    if (facing.sqrMagnitude() > 1e-8f) view.Line(base, base + facing.normalized() * (radius * 1.6f), Color::black);
    view.Label(base + Vector3(0.0f, agent->height, 0.0f), go->name());
  }

  for (const FluidRenderer* f : FindObjectsOfType<FluidRenderer>()) {
    if (!f->isActiveAndEnabled() || Culled(camera, f->gameObject())) continue;
    const Color color = Opaque(RendererColor(f->gameObject()).value_or(kFluid));
    for (const Vector3& m : f->Markers()) {
      Vector2 p;
      if (view.Project(m, p)) target.FillCircle(p, 2.0f, color);
    }
  }

  for (const auto& [renderer, mesh] : meshes) FillMesh(view, *renderer, *mesh);

  for (const Debug::DebugLine& l : Debug::ActiveLines()) view.Line(l.start, l.end, l.color);

  // Lifts the clip, so that later drawing into this target is not held to this camera's rect.
  target.SetClip(nullptr);
}

}  // namespace engine
