#pragma once
// What an attack did to an actor, waiting for its story script to react.
enum class DamageType { None = 0, IsShot = 1, IsBeatUp = 2, IsStabbed = 3, IsSuffocated = 4, IsHeadButted = 5 };

// The member's name, as the story scripts' log lines print it.
inline const char* DamageTypeName(DamageType type) {
  switch (type) {
    case DamageType::None: return "None";
    case DamageType::IsShot: return "IsShot";
    case DamageType::IsBeatUp: return "IsBeatUp";
    case DamageType::IsStabbed: return "IsStabbed";
    case DamageType::IsSuffocated: return "IsSuffocated";
    case DamageType::IsHeadButted: return "IsHeadButted";
  }
  return "None";
}
