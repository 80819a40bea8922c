/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain. World setters convert to local space before storing. position() and
 * rotation() cache their result with a stamp taken from changes_ and reuse it while Holds accepts
 * the stamp, so code that changes a local value or the parent calls Touch. SetParent keeps parent_
 * and children_ in step and then lets ObjectWorld update the active state.
 */
#include "engine/objects/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"

namespace engine {

namespace {
// Zero has no inverse; returning 0 keeps infinities out, so a flattened axis maps back to 0.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 InverseScale(const Vector3& s) { return {SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)}; }
}  // namespace

Transform::~Transform() = default;

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  if (Holds(positionAt_)) return position_;
  position_ = parent_->TransformPoint(localPosition_);
  positionAt_ = changes_;
  return position_;
}

void Transform::SetPosition(const Vector3& p) {
  const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  // An equal value returns without Touch, so setting the same position again does not count as a
  // change.
  if (Same(localPosition_, local)) return;
  localPosition_ = local;
  Touch();
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (Holds(rotationAt_)) return rotation_;
  Quaternion q = localRotation_;
  // Ancestors multiply from the left, nearest first, giving grandparent * parent * local.
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  rotation_ = q;
  rotationAt_ = changes_;
  return q;
}

void Transform::SetRotation(const Quaternion& q) {
  // World is parent * local, so local is the parent's inverse times world.
  const Quaternion local = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
  if (Same(localRotation_, local)) return;
  localRotation_ = local;
  Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // Either order works: both calls convert through the parent, which neither of them changes.
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // Multiplies scales per axis and ignores rotation: a parent of (2,1,1) over an unscaled child
  // gives (2,1,1) even if the child is turned 90 degrees.
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
  return s;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
  // itself as parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Touch();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject& self = gameObject();
  if (self.destroying_ || (parent && parent->gameObject().destroying_)) return;
  // A cycle would make every walk up the parent chain endless.
  if (parent && parent->IsChildOf(*this)) {
    Debug::LogError("SetParent (" + self.name() + ") ERROR: cannot parent an object under itself or its children");
    return;
  }
  // World values are read while the old parent is still linked; after Detach they would come out
  // differently.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  Detach();
  parent_ = parent;
  Touch();
  if (parent) {
    parent->children_.push_back(this);
    // A child takes its parent's scene, while an object that becomes a root stays in the scene it
    // had.
    self.SetScene(parent->gameObject().scene());
  }
  // Otherwise the local values stay as they are and the object moves along with its new parent.
  // For scale, world 6 under a parent of 2 gives local 3.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    SetLocalScale(parent ? Vector3::Scale(worldScale, InverseScale(parent->lossyScale())) : worldScale);
  }
  // Comes last, so callbacks caused by a change of active state see the final parent and
  // placement.
  if (auto* world = ObjectWorld::Current()) world->RefreshHierarchy(&self);
}

Transform* Transform::GetChild(std::size_t index) const {
  if (index >= children_.size()) {
    Debug::LogError("GetChild (" + gameObject().name() + ") ERROR: index " + std::to_string(index) +
                    " is out of range");
    return nullptr;
  }
  return children_[index];
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* t = this;
  std::size_t begin = 0;
  // For "a/b", size 3, the parts begin at 0 and 2; begin is then 4 and the loop ends. A part
  // without a match makes t null, which ends the search too.
  while (t && begin <= path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string part = path.substr(begin, end - begin);
    const Transform* next = nullptr;
    for (const Transform* c : t->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    t = next;
    begin = end + 1;
  }
  return const_cast<Transform*>(t == this ? nullptr : t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    // Among the roots of the same scene, in creation order.
    int i = 0;
    if (auto* world = ObjectWorld::Current())
      for (GameObject* o : world->objectsRaw()) {
        if (!o || o->transform_->parent_ || o->scene() != gameObject().scene()) continue;
        if (o->transform_ == this) return i;
        ++i;
      }
    return i;
  }
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // roots keep creation order
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after removal, so the index counts the other siblings: among 3 children, 5 becomes 2,
  // the last place.
  const int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 v = p;
  // Each level scales, rotates, then moves, from the inside out: x = 1 with scale 2, no rotation
  // and position 3 gives 5.
  for (const Transform* t = this; t; t = t->parent_)
    v = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, v);
  return v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // The recursion undoes the root first and this level last; within a level, position, rotation
  // and scale are undone in that order.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Vector3::Scale(InverseScale(localScale_), Quaternion::Inverse(localRotation_) * (inParent - localPosition_));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // Like TransformPoint but without positions, so moving an ancestor does not change the result.
  Vector3 r = v;
  for (const Transform* t = this; t; t = t->parent_) r = t->localRotation_ * Vector3::Scale(t->localScale_, r);
  return r;
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 dir = worldPosition - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  // Multiplied on the right, the turn is about the object's own axes; on the left of the world
  // rotation, about the world's.
  const Quaternion q = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

Matrix4x4 Transform::localToWorldMatrix() const {
  // Parents multiply from the left, matching the order in TransformPoint.
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  for (const Transform* t = parent_; t; t = t->parent_)
    m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
  return m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

}  // namespace engine
