#pragma once
// Two rooms on one floor, split by a wall at x = 0 with a doorway at
// z in [1.5, 2.5]; a table stands in the right-hand room.
//
//   z=3  +-----------+-----------+
//        |           |           |
//   2.5  |   room A  =  doorway   |
//   1.5  |           |   [table] |   table: x 2..3, z 0.5..2, 0.75 high
//        |           |           |
//   z=-3 +-----------+-----------+
//      x=-5         x=0         x=5

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace testrooms {

inline constexpr int kFloor = 8;
inline constexpr int kWall = 9;
inline constexpr int kTable = 10;
inline constexpr int kProps = 11;

inline int Bit(int layer) { return 1 << layer; }

inline engine::BoxCollider* MakeBox(const char* name, const engine::Vector3& center, const engine::Vector3& size,
                                    int layer, const engine::Quaternion& rotation = engine::Quaternion::identity) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(center);
    go->transform().SetRotation(rotation);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

struct TwoRooms {
    engine::BoxCollider* floor = nullptr;
    engine::BoxCollider* wallSouth = nullptr;  // z -3 .. 1.5
    engine::BoxCollider* wallNorth = nullptr;  // z 2.5 .. 3
    engine::BoxCollider* table = nullptr;
};

inline TwoRooms BuildTwoRooms() {
    TwoRooms r;
    r.floor = MakeBox("Floor", {0.0f, -0.1f, 0.0f}, {10.0f, 0.2f, 6.0f}, kFloor);
    r.wallSouth = MakeBox("WallSouth", {0.0f, 1.25f, -0.75f}, {0.2f, 2.5f, 4.5f}, kWall);
    r.wallNorth = MakeBox("WallNorth", {0.0f, 1.25f, 2.75f}, {0.2f, 2.5f, 0.5f}, kWall);
    r.table = MakeBox("Table", {2.5f, 0.375f, 1.25f}, {1.0f, 0.75f, 1.5f}, kTable);
    return r;
}

// Inside the table's footprint on the floor plane.
inline bool InTable(const engine::Vector3& p, float margin = 0.0f) {
    return p.x > 2.0f - margin && p.x < 3.0f + margin && p.z > 0.5f - margin && p.z < 2.0f + margin;
}

// Inside the wall (either piece) on the floor plane.
inline bool InWall(const engine::Vector3& p) {
    return p.x > -0.1f && p.x < 0.1f && (p.z < 1.5f || p.z > 2.5f);
}

}  // namespace testrooms
