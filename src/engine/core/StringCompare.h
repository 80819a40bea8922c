#pragma once
// The one order for every sort by name in the game, the same on every machine
// and in every language:
//  1. characters compare without case: spaces and punctuation, then digits,
//     then letters, then everything beyond ASCII by code point (UTF-8);
//  2. at equal letters, the first difference in case decides: lower case
//     before upper case ("apple" < "Apple" < "apricot");
//  3. strings still equal compare by their bytes, so only identical strings
//     are equal.
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace engine::StringCompare {

// < 0 when a sorts before b, 0 when identical, > 0 after.
int CompareInvariant(std::string_view a, std::string_view b);
inline bool LessInvariant(std::string_view a, std::string_view b) { return CompareInvariant(a, b) < 0; }

// Comparator for containers and algorithms.
struct InvariantLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return LessInvariant(a, b); }
};

// Stable sort of a range by a name taken from each element; equal names keep
// their order.
template <class Range, class NameOf>
void StableSortByName(Range& range, NameOf nameOf) {
  std::stable_sort(std::begin(range), std::end(range), [&](const auto& x, const auto& y) {
    return LessInvariant(std::invoke(nameOf, x), std::invoke(nameOf, y));
  });
}

// Stable sort of a range of strings.
template <class Range>
void StableSortByName(Range& range) {
  std::stable_sort(std::begin(range), std::end(range),
                   [](const auto& x, const auto& y) { return LessInvariant(x, y); });
}

}  // namespace engine::StringCompare
