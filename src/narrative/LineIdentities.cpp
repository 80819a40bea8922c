// Names and parsing of the two line identity enumerations.
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>

#include "narrative/ActorLineID.h"
#include "narrative/TextLineID.h"

namespace {

// Drops the declared value and keeps just the name. The position in the list then serves as the
// value, both in parsing and in naming, so the identities must run from 0 upwards in order and
// without gaps.
#define LINE_NAME_ENTRY(name, value) std::string_view{#name},

// More names than the count fail to compile, while fewer leave empty names at the end.
constexpr std::array<std::string_view, kTextLineIDCount> kTextLineNames{TEXT_LINE_IDS(LINE_NAME_ENTRY)};
constexpr std::array<std::string_view, kActorLineIDCount> kActorLineNames{ACTOR_LINE_IDS(LINE_NAME_ENTRY)};

template <std::size_t N>
const std::unordered_map<std::string_view, int>& IndexOf(const std::array<std::string_view, N>& names) {
  static const std::unordered_map<std::string_view, int> index = [&names] {
    std::unordered_map<std::string_view, int> map;
    // The position becomes the parsed value, and emplace keeps the first entry if a name occurs
    // twice. The keys are views of string literals, which live as long as the program.
    for (std::size_t i = 0; i < N; ++i) map.emplace(names[i], static_cast<int>(i));
    return map;
  }();
  return index;
}

// Names are tried first and must match exactly, including case. The failure text is written only
// when nothing matches.
template <std::size_t N>
std::optional<int> Parse(const std::array<std::string_view, N>& names, std::string_view text, std::string* failure) {
  const auto& index = IndexOf(names);
  if (auto it = index.find(text); it != index.end()) return it->second;
  // A plain number stands for the value itself, member or not.
  if (!text.empty()) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be the number: "12" and "-3" pass, while "12a", " 12", "+12" and a
    // number too large for int are refused.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && ptr == end) return value;
  }
  if (failure) *failure = "Requested value '" + std::string(text) + "' was not found.";
  return std::nullopt;
}

template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, int value) {
  // Parsing accepts numbers that belong to no member, so a value outside the table can arrive here
  // and gets an empty name. The sign is tested before the cast, which would turn a negative into a
  // huge index.
  if (value < 0 || static_cast<std::size_t>(value) >= N) return {};
  return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view TextLineIDName(TextLineID id) { return Name(kTextLineNames, static_cast<int>(id)); }
std::string_view ActorLineIDName(ActorLineID id) { return Name(kActorLineNames, static_cast<int>(id)); }

std::optional<TextLineID> ParseTextLineID(std::string_view text, std::string* failure) {
  if (auto v = Parse(kTextLineNames, text, failure)) return static_cast<TextLineID>(*v);
  return std::nullopt;
}

std::optional<ActorLineID> ParseActorLineID(std::string_view text, std::string* failure) {
  if (auto v = Parse(kActorLineNames, text, failure)) return static_cast<ActorLineID>(*v);
  return std::nullopt;
}
