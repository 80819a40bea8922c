/*
 * One macro list holds the name and number of each emitter id, and the enum below is generated
 * from it, so a new id is written in one place. The numbers are given explicitly and have gaps, so
 * moving an entry within the list does not change its value.
 */
#pragma once
// The ambience emitters and room tones; an emitter's ambience event path ends
// in its member's name.
#include <string>

// X is applied to each pair: X(BED_RoomTone, 12) becomes BED_RoomTone = 12, and 11 has no member.
// The PS_Alone_ entries lie 100 above their PS_ counterparts, as with PS_Bathroom_Pipes at 21 and
// PS_Alone_Bathroom_Pipes at 121.
#define AUDIO_EVENT_INSTANCE_IDS(X)   \
  X(None, 0)                          \
  X(AmbienceApartment, 1)             \
  X(ThunderFar, 2)                    \
  X(ThunderClose, 3)                  \
  X(ThunderStormStart, 4)             \
  X(NeighbourTV, 5)                   \
  X(NeighbourBaby, 6)                 \
  X(RainWindow, 7)                    \
  X(AmbienceApartmentRain, 8)         \
  X(AmbienceApartmentRainBack, 9)     \
  X(FridgeHumming, 10)                \
  X(BED_RoomTone, 12)                 \
  X(BED_Alone_RoomTone, 13)           \
  X(BED_Office_RoomTone, 14)          \
  X(PS_Bathroom_Neighbor, 20)         \
  X(PS_Bathroom_Pipes, 21)            \
  X(PS_Bathroom_Window, 22)           \
  X(PS_LivingRoom_Corridor, 30)       \
  X(PS_LivingRoom_Window, 31)         \
  X(PS_Bedroom_Window, 40)            \
  X(PS_Bedroom_Neighbor_Left, 41)     \
  X(PS_Bedroom_Neighbor_Bottom, 42)   \
  X(PS_Closet_Wall_Left, 50)          \
  X(PS_Alone_Bathroom_Neighbor, 120)  \
  X(PS_Alone_Bathroom_Pipes, 121)     \
  X(PS_Alone_Bathroom_Window, 122)    \
  X(PS_Alone_LivingRoom_Corridor, 130) \
  X(PS_Alone_LivingRoom_Window, 131)  \
  X(PS_Alone_Bedroom_Window, 140)     \
  X(PS_Alone_Bedroom_Neighbor_Left, 141) \
  X(PS_Alone_Bedroom_Neighbor_Bottom, 142) \
  X(PS_Alone_Closet_Wall_Left, 150)   \
  X(PS_Office_Top, 200)               \
  X(PS_Office_Left, 201)              \
  X(PS_Office_Right, 202)             \
  X(PS_Office_Bottom, 203)

enum class AudioEventInstanceID {
// The helper macro is undefined again after the enum, so it does not reach the files that include
// this header.
#define AUDIO_EVENT_INSTANCE_ID_MEMBER(name, value) name = value,
  AUDIO_EVENT_INSTANCE_IDS(AUDIO_EVENT_INSTANCE_ID_MEMBER)
#undef AUDIO_EVENT_INSTANCE_ID_MEMBER
};

// The member's name ("BED_RoomTone"); the number for a value that is no member.
std::string AudioEventInstanceIDName(AudioEventInstanceID id);
