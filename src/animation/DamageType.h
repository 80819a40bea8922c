#pragma once
// What an attack did to an actor, waiting for its story script to react.
enum class DamageType { None = 0, IsShot = 1, IsBeatUp = 2, IsStabbed = 3, IsSuffocated = 4, IsHeadButted = 5 };
