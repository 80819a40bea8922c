/*
 * Translates music-sting events between number and name through one table. Name goes from number
 * to text, Parse searches the other way, and IsSet relies on how the names are spelled. Changing a
 * text in the table can therefore change what Parse accepts and which events count as sets.
 */
#include "core/save/MusicStingEvent.h"

#include <array>

namespace MusicStingEvents {
namespace {

// The position is the event's number, so the order must follow the enum; an entry put in the
// middle shifts the names of all later ones.
constexpr std::array<std::string_view, count> kNames = {
    "None",
    "World_Apartment_TutorialArea",
    "World_ApartmentAlone_TutorialArea",
    "World_Dinner_Start_Set",
    "World_Dinner_Start_01",
    "World_Dinner_Start_NoCop",
    "World_Loop_End",
    "World_FastForward_End",
    "World_Apartment_Office_Intro",
    "World_ApartmentAlone_Office_Intro",
    "World_CopInterrogatesBoth_Innocence",
    "Cop_Electrocuted_Set",
    "Cop_Electrocuted_01",
    "Cop_Electrocuted_02",
    "Cop_Electrocuted_03",
    "Cop_Arrival_Intro_Set",
    "Cop_Arrival_Intro_01",
    "Cop_Arrival_Intro_02",
    "Cop_Arrival_Intro_03",
    "Cop_Interrogates_Both_SuffocatesPlayer_Set",
    "Cop_Interrogates_Both_SuffocatesPlayer_01",
    "Cop_Interrogates_Both_SuffocatesPlayer_02",
    "Cop_Interrogates_Set",
    "Cop_Interrogates_01",
    "Cop_Interrogates_02",
    "Cop_Interrogates_03",
    "Cop_Interrogates_Wife_MakeDeathAccidental",
    "Cop_ReleaseBoth",
    "Wife_Drugged_GoingToNap_Set",
    "Wife_Drugged_GoingToNap_01",
    "Wife_Drugged_GoingToNap_02",
    "Wife_Electrocuted",
    "Wife_FindPresentMissing",
    "Wife_Handcuffed",
    "Wife_Handcuffed_Alone",
    "Wife_SaysHi_Set",
    "Wife_SaysHi_01",
    "Wife_SaysHi_02",
    "Wife_SaysHi_03",
    "Wife_Stressed",
    "Wife_IdleMoment_End",
    "Wife_Confession",
    "Wife_Confession_WaitingReply",
    "Wife_Confession_TomasProvesInnocence",
    "Player_MakeLove",
    "Player_Suicide_Fail",
    "Player_ConfessMurderToWife",
    "Player_FindsHeIsTheKiller",
    "Player_CooperatesWithCop",
    "Player_KnifeAttack_Wife_Set",
    "Player_KnifeAttack_Wife_01",
    "Player_KnifeAttack_Wife_02",
    "Player_Restart_ExitOffice_Dream",
    "World_OfficeEndSequence_TomasBeAlone_Before",
    "World_OfficeEndSequence_TomasBeAlone_After",
    "World_Office_Intro_Real",
    "World_Office_Intro_Dream",
    "World_OfficeEndSequence_UseRevolver_Dream",
    "World_OfficeEndSequence_UseRevolver_Real",
};

}  // namespace

// Must hold before a number is used as an index into kNames.
bool IsMember(std::int64_t value) { return value >= 0 && value < count; }

std::string_view Name(MusicStingEvent sting) {
  const auto value = static_cast<std::int64_t>(sting);
  return IsMember(value) ? kNames[static_cast<std::size_t>(value)] : std::string_view();
}

// The match is exact, including case. "None" is found and gives the member None, whereas an
// unknown text gives nullopt, so callers can tell the two apart.
std::optional<MusicStingEvent> Parse(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<MusicStingEvent>(i);
  return std::nullopt;
}

// The suffix decides: "World_Dinner_Start_Set" is a set and "World_Dinner_Start_01" is not. A
// number outside the enum has an empty name and so is no set.
bool IsSet(MusicStingEvent sting) { return Name(sting).ends_with("_Set"); }

}  // namespace MusicStingEvents
