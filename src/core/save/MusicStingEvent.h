#pragma once
// The music stings, by the numbers the sound project's events are listed in.
// Members ending in "_Set" are no event of their own: they stand for their
// numbered children ("_01", "_02", ...) that follow them and play in turn
// across loops (the save game keeps each set's progress).
#include <cstdint>
#include <optional>
#include <string_view>

enum class MusicStingEvent {
  None = 0,
  World_Apartment_TutorialArea = 1,
  World_ApartmentAlone_TutorialArea = 2,
  World_Dinner_Start_Set = 3,
  World_Dinner_Start_01 = 4,
  World_Dinner_Start_NoCop = 5,
  World_Loop_End = 6,
  World_FastForward_End = 7,
  World_Apartment_Office_Intro = 8,
  World_ApartmentAlone_Office_Intro = 9,
  World_CopInterrogatesBoth_Innocence = 10,
  Cop_Electrocuted_Set = 11,
  Cop_Electrocuted_01 = 12,
  Cop_Electrocuted_02 = 13,
  Cop_Electrocuted_03 = 14,
  Cop_Arrival_Intro_Set = 15,
  Cop_Arrival_Intro_01 = 16,
  Cop_Arrival_Intro_02 = 17,
  Cop_Arrival_Intro_03 = 18,
  Cop_Interrogates_Both_SuffocatesPlayer_Set = 19,
  Cop_Interrogates_Both_SuffocatesPlayer_01 = 20,
  Cop_Interrogates_Both_SuffocatesPlayer_02 = 21,
  Cop_Interrogates_Set = 22,
  Cop_Interrogates_01 = 23,
  Cop_Interrogates_02 = 24,
  Cop_Interrogates_03 = 25,
  Cop_Interrogates_Wife_MakeDeathAccidental = 26,
  Cop_ReleaseBoth = 27,
  Wife_Drugged_GoingToNap_Set = 28,
  Wife_Drugged_GoingToNap_01 = 29,
  Wife_Drugged_GoingToNap_02 = 30,
  Wife_Electrocuted = 31,
  Wife_FindPresentMissing = 32,
  Wife_Handcuffed = 33,
  Wife_Handcuffed_Alone = 34,
  Wife_SaysHi_Set = 35,
  Wife_SaysHi_01 = 36,
  Wife_SaysHi_02 = 37,
  Wife_SaysHi_03 = 38,
  Wife_Stressed = 39,
  Wife_IdleMoment_End = 40,
  Wife_Confession = 41,
  Wife_Confession_WaitingReply = 42,
  Wife_Confession_TomasProvesInnocence = 43,
  Player_MakeLove = 44,
  Player_Suicide_Fail = 45,
  Player_ConfessMurderToWife = 46,
  Player_FindsHeIsTheKiller = 47,
  Player_CooperatesWithCop = 48,
  Player_KnifeAttack_Wife_Set = 49,
  Player_KnifeAttack_Wife_01 = 50,
  Player_KnifeAttack_Wife_02 = 51,
  Player_Restart_ExitOffice_Dream = 52,
  World_OfficeEndSequence_TomasBeAlone_Before = 53,
  World_OfficeEndSequence_TomasBeAlone_After = 54,
  World_Office_Intro_Real = 55,
  World_Office_Intro_Dream = 56,
  World_OfficeEndSequence_UseRevolver_Dream = 57,
  World_OfficeEndSequence_UseRevolver_Real = 58,
};

namespace MusicStingEvents {

inline constexpr int count = 59;

// True for the numbers of the members above.
bool IsMember(std::int64_t value);
// The member's name; empty for a number that is no member.
std::string_view Name(MusicStingEvent sting);
// The member with exactly this name (case counts); none when there is none.
std::optional<MusicStingEvent> Parse(std::string_view name);
// The member's name ends in "_Set".
bool IsSet(MusicStingEvent sting);

}  // namespace MusicStingEvents
