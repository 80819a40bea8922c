/*
 * Builds, combines, inverts and applies 4x4 transforms under the column-vector rule, so in a
 * product the right-hand matrix acts first. Translate, Rotate and Scale overwrite elements of the
 * identity, TRS extends Rotate, LookAt goes through TRS, and Perspective fills a zero matrix
 * instead. The determinant and the inverse share one cofactor helper that works in double and is
 * rounded to float only at the end. Its flat indices run down the columns, matching the matrix's
 * own operator[].
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// The index goes unchecked into the 16-entry field table, so i must be 0 to 3. SetRow has the same
// rule.
void Matrix4x4::SetColumn(int i, const Vector4& v) {
  (*this)(0, i) = v.x;
  (*this)(1, i) = v.y;
  (*this)(2, i) = v.z;
  (*this)(3, i) = v.w;
}

void Matrix4x4::SetRow(int i, const Vector4& v) {
  (*this)(i, 0) = v.x;
  (*this)(i, 1) = v.y;
  (*this)(i, 2) = v.z;
  (*this)(i, 3) = v.w;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector3 r{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  // With a Perspective matrix w comes out as -p.z, so a point at z = -2 is divided by 2.
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  // A point with w of exactly 0 has no finite image, so the undivided sum is returned rather than
  // infinities.
  if (w == 0.0f) return r;
  return r / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaving out the fourth column makes the result independent of translation. Scale still changes
// the length, so a unit input need not stay unit.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r(i, j) = (*this)(j, i);
  return r;
}

namespace {

// Cofactor expansion in double; returns the adjugate and the determinant.
double Adjugate(const Matrix4x4& m, double out[16]) {
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = static_cast<double>(m[i]);
  // a is column-major: a[c*4 + r].
  out[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  out[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  out[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  out[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  out[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  out[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  out[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  out[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  out[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  out[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  out[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  out[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  out[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  out[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  out[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  out[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Row 0 of the adjugate times column 0 of m is the first diagonal element of their product,
  // which equals the determinant.
  return a[0] * out[0] + a[1] * out[4] + a[2] * out[8] + a[3] * out[12];
}

}  // namespace

float Matrix4x4::determinant() const {
  double adj[16];
  return static_cast<float>(Adjugate(*this, adj));
}

Matrix4x4 Matrix4x4::inverse() const {
  double adj[16];
  double det = Adjugate(*this, adj);
  // The test is for exactly zero, so a nearly singular matrix is still inverted and can give very
  // large elements. For Scale({2, 4, 5}) det is 40 and adj[0] is 20, which makes m00 0.5.
  if (det == 0.0 || !std::isfinite(det)) return zero;
  Matrix4x4 r;
  for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(adj[i] / det);
  return r;
}

bool Matrix4x4::isIdentity() const { return *this == identity; }

// Equals Translate * Rotate * Scale without the two products: scaling on the right multiplies
// whole columns, and the position goes in unscaled. With scale.x = 2, no rotation and position (5,
// 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 r = Rotate(rotation);
  r.m00 *= scale.x;
  r.m10 *= scale.x;
  r.m20 *= scale.x;
  r.m01 *= scale.y;
  r.m11 *= scale.y;
  r.m21 *= scale.y;
  r.m02 *= scale.z;
  r.m12 *= scale.z;
  r.m22 *= scale.z;
  r.m03 = position.x;
  r.m13 = position.y;
  r.m23 = position.z;
  return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 r = identity;
  r.m03 = v.x;
  r.m13 = v.y;
  r.m23 = v.z;
  return r;
}

// Expects a unit quaternion and does not normalise; another length would bring in scale and skew.
// A quarter turn about z has z = w = 0.7071, so zz = wz = 1 and the first column becomes (0, 1,
// 0): x turns to y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r = identity;
  r.m00 = 1.0f - (yy + zz);
  r.m10 = xy + wz;
  r.m20 = xz - wy;
  r.m01 = xy - wz;
  r.m11 = 1.0f - (xx + zz);
  r.m21 = yz + wx;
  r.m02 = xz + wy;
  r.m12 = yz - wx;
  r.m22 = 1.0f - (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
  Matrix4x4 r = identity;
  r.m00 = v.x;
  r.m11 = v.y;
  r.m22 = v.z;
  return r;
}

// Requires zNear and zFar to differ and aspect to be non-zero, since both are divided by. A field
// of view of 90 degrees gives cot = 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  double cot = 1.0 / std::tan(static_cast<double>(fovDeg) * 0.5 * (3.14159265358979323846 / 180.0));
  double depth = static_cast<double>(zNear) - static_cast<double>(zFar);
  Matrix4x4 r;
  r.m00 = static_cast<float>(cot / static_cast<double>(aspect));
  r.m11 = static_cast<float>(cot);
  // depth is negative when zFar is beyond zNear. For near 1 and far 3, m22 = -2 and m23 = -3: z =
  // -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
  r.m22 = static_cast<float>((static_cast<double>(zFar) + zNear) / depth);
  r.m23 = static_cast<float>(2.0 * zFar * zNear / depth);
  // Copies -z into w for the later divide; m33 must stay 0 for that.
  r.m32 = -1.0f;
  return r;
}

// This is the object's pose, not a view matrix. When from equals to, LookRotation falls back to
// identity and only the translation remains.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    }
  }
  return r;
}

// Keeps w and does not divide, unlike MultiplyPoint.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Any tolerance comes from Vector4's comparison, and isIdentity inherits it.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i) {
    if (a.GetColumn(i) != b.GetColumn(i)) return false;
  }
  return true;
}

}  // namespace engine
