#pragma once
// 4x4 matrix acting on column vectors (M * v). Fields are named mRowColumn.
// Camera matrices follow the usual convention: view space looks down -z and
// Perspective maps depth to [-1, 1].
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  // Column-major storage order.
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  float& operator()(int row, int column) { return this->*kFields[column * 4 + row]; }
  float operator()(int row, int column) const { return this->*kFields[column * 4 + row]; }
  // Element i of the column-major order (0 = m00, 1 = m10, 4 = m01 ...).
  float& operator[](int i) { return this->*kFields[i]; }
  float operator[](int i) const { return this->*kFields[i]; }
  Vector4 GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
  Vector4 GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
  void SetColumn(int i, const Vector4& v);
  void SetRow(int i, const Vector4& v);
  Vector3 GetPosition() const { return {m03, m13, m23}; }

  // Full transform with the projective divide.
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine transform: rotation, scale and translation, no divide.
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  // Direction: rotation and scale only.
  Vector3 MultiplyVector(const Vector3& v) const;

  // The zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const;

  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& v);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& v);
  // Vertical field of view in degrees; maps view-space depth -near..-far to -1..1.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  // Places an object at from, its z axis towards to, leaning to up.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }

 private:
  static constexpr float Matrix4x4::*kFields[16] = {
      &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
      &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
      &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

inline constexpr Matrix4x4 Matrix4x4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace engine
