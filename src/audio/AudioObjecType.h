#pragma once
// The kind of a live sound: it decides the sound's pitch rule and which
// records the sting and cutscene operations touch.
#define AUDIO_OBJEC_TYPES(X) \
  X(None, 0)                 \
  X(ActorLine, 1)            \
  X(SfxWorld, 2)             \
  X(Ambience, 3)             \
  X(Footsteps, 4)            \
  X(RoomTone, 5)             \
  X(MusicWorld, 6)           \
  X(InventoryWorld, 7)       \
  X(StingsWorld, 8)          \
  X(Cutscene, 9)             \
  X(MusicMenu, 10)           \
  X(SfxMenu, 11)

enum class AudioObjecType {
#define AUDIO_OBJEC_TYPE_MEMBER(name, value) name = value,
  AUDIO_OBJEC_TYPES(AUDIO_OBJEC_TYPE_MEMBER)
#undef AUDIO_OBJEC_TYPE_MEMBER
};
