#pragma once
// The values of the "ObjectType" sound parameter: the surface or holder an
// object sound is about. None writes no value.

#define OBJECT_TYPES(X) \
  X(None, 999)          \
  X(Plant, 0)           \
  X(Fridge, 1)          \
  X(Drawer, 2)          \
  X(MedicineCabinet, 3) \
  X(Toilet, 4)          \
  X(Clothes, 5)         \
  X(Ventilation, 6)     \
  X(Body, 7)            \
  X(Inventory, 8)       \
  X(Wood, 9)            \
  X(Wood_Cloth, 10)     \
  X(Observe, 11)        \
  X(Flushed, 12)

enum class ObjectType {
#define OBJECT_TYPE_MEMBER(name, value) name = value,
  OBJECT_TYPES(OBJECT_TYPE_MEMBER)
#undef OBJECT_TYPE_MEMBER
};
