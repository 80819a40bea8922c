#pragma once
// JSON codecs for the math types: vectors and quaternions are lists of numbers,
// [x, y], [x, y, z], [x, y, z, w]; colours [r, g, b] or [r, g, b, a] (0-1,
// alpha 1 when left out); rectangles [x, y, width, height]. Found by the record helper through ADL, so a
// record field of these types needs nothing more.
#include "engine/core/Json.h"

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Rect;

bool JsonRead(const Json::Value& j, Vector2& out);
bool JsonRead(const Json::Value& j, Vector3& out);
bool JsonRead(const Json::Value& j, Vector4& out);
bool JsonRead(const Json::Value& j, Quaternion& out);
bool JsonRead(const Json::Value& j, Color& out);
bool JsonRead(const Json::Value& j, Rect& out);
void JsonWrite(Json::Value& j, const Vector2& v);
void JsonWrite(Json::Value& j, const Vector3& v);
void JsonWrite(Json::Value& j, const Vector4& v);
void JsonWrite(Json::Value& j, const Quaternion& v);
void JsonWrite(Json::Value& j, const Color& v);
void JsonWrite(Json::Value& j, const Rect& v);

}  // namespace engine
