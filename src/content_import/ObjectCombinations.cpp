/*
 * Converts object identities and object states between their names and numbers. Identities are
 * numbered with gaps and so go through a table of name and value pairs, while states run without
 * gaps and use their array index. Both parsers want the exact name; on a mismatch they give
 * nothing and describe the rejected text through SetFailure.
 */
#include "content_import/ObjectCombinations.h"

#include <array>
#include <utility>

namespace {

// The 47 object identities with their values.
constexpr std::array<std::pair<std::string_view, int>, 47> kObjectIDs = {{
    {"None", 0},           {"Knife", 10},         {"BabyClothes", 30},   {"Bowl", 50},
    {"Handcuffs", 60},     {"Keys", 70},          {"Mug", 80},           {"Newspaper", 90},
    {"Phone", 100},        {"Watch", 120},        {"Present", 140},      {"Revolver", 150},
    {"Pills", 160},        {"Spoon", 170},        {"Book", 180},         {"Candle", 182},
    {"KeyBox", 183},       {"Bench", 190},        {"ArmChair", 200},     {"Couch", 210},
    {"Bed", 220},          {"Chair", 230},        {"TrashBin", 240},     {"Drawer", 250},
    {"MedicineCabinet", 260}, {"Clothes", 270},   {"PhotoFrame", 280},   {"Fridge", 290},
    {"VentilationGrid", 300}, {"ToiletSeat", 301}, {"ToiletFlush", 302}, {"ToiletTank", 310},
    {"Plant", 320},        {"Door", 360},         {"Clock", 400},        {"Window", 410},
    {"Switch", 420},       {"Sink", 430},         {"Radio", 480},        {"Peephole", 490},
    {"Painting", 500},     {"Flower", 501},       {"DropSurface", 510},  {"BoltLock", 520},
    {"ChairOffice", 570},  {"WindowApartmentAlone", 590}, {"Shower", 600},
}};

constexpr std::array<std::string_view, 5> kObjectStates = {"None", "Empty", "Full", "ActorBody", "Locked"};

void SetFailure(std::string* failure, std::string_view text, std::string_view type) {
  if (failure) *failure = "Requested value '" + std::string(text) + "' was not found in " + std::string(type);
}

}  // namespace

// "Knife" gives 10, while "knife" gives nothing and fills `failure` if it is not null. On success
// `failure` keeps its old content, so test the returned optional and not the string.
std::optional<ObjectID> ParseObjectID(std::string_view text, std::string* failure) {
  for (const auto& [name, value] : kObjectIDs)
    if (name == text) return static_cast<ObjectID>(value);
  SetFailure(failure, text, "ObjectID");
  return std::nullopt;
}

// A number in a gap of the table, such as 20 between Knife and BabyClothes, has no name and gives
// an empty view.
std::string_view ObjectIDName(ObjectID id) {
  for (const auto& [name, value] : kObjectIDs)
    if (value == static_cast<int>(id)) return name;
  return {};
}

std::optional<ObjectStates> ParseObjectStates(std::string_view text, std::string* failure) {
  for (std::size_t i = 0; i < kObjectStates.size(); ++i)
    if (kObjectStates[i] == text) return static_cast<ObjectStates>(i);
  SetFailure(failure, text, "ObjectStates");
  return std::nullopt;
}

std::string_view ObjectStatesName(ObjectStates state) {
  // Negative values wrap to large unsigned ones and fail the same bound.
  const auto i = static_cast<std::size_t>(state);
  return i < kObjectStates.size() ? kObjectStates[i] : std::string_view();
}
