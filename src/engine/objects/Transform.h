#pragma once
// Position, rotation and scale of a game object, relative to its parent; the
// hierarchy of objects. Every game object has exactly one, made with it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    if (Same(localPosition_, p)) return;
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    if (Same(localRotation_, q)) return;
    localRotation_ = q;
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    if (Same(localScale_, s)) return;
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  // Product of the scales up the hierarchy (rotation skew ignored).
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Refuses (with an error) to parent an object under itself or its children.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  std::size_t childCount() const { return children_.size(); }
  // Null (with an error logged) when out of range.
  Transform* GetChild(std::size_t index) const;
  // Child by name, or by path of names "a/b/c" below this transform.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;

  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) {
    LookAt(target.position(), worldUp);
  }
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  // Every change to a transform's pose, scale or parent takes the next tick of
  // one engine-wide count. A world pose read at tick `at` still holds while
  // `WorldChangedAt()` is not past it (this transform and every parent up).
  static std::uint64_t changeCount() { return changes_; }
  std::uint64_t WorldChangedAt() const {
    // Found once per tick of the count: the many colliders and caches that
    // ask each step share the walk up through their common parents.
    if (worldReadAt_ == changes_) return worldChangedAt_;
    const std::uint64_t up = parent_ ? parent_->WorldChangedAt() : 0;
    worldChangedAt_ = changedAt_ > up ? changedAt_ : up;
    worldReadAt_ = changes_;
    return worldChangedAt_;
  }

 private:
  friend class GameObject;
  friend class ObjectWorld;
  Transform() = default;
  void Detach();
  void Touch() { changedAt_ = ++changes_; }
  // The very same bits: setting a value a transform already has (an
  // animation holding still) is no change, and what was read of it holds.
  template <class T>
  static bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }

  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  static inline std::uint64_t changes_ = 0;
  std::uint64_t changedAt_ = ++changes_;
  // WorldChangedAt() as found at tick worldReadAt_.
  mutable std::uint64_t worldReadAt_ = 0;
  mutable std::uint64_t worldChangedAt_ = 0;
  // position() and rotation() as found at their tick (0: not found yet); they
  // hold while nothing up the chain changed since.
  bool Holds(std::uint64_t at) const { return at != 0 && (at == changes_ || WorldChangedAt() <= at); }
  mutable std::uint64_t positionAt_ = 0;
  mutable std::uint64_t rotationAt_ = 0;
  mutable Vector3 position_;
  mutable Quaternion rotation_;
};

}  // namespace engine
