#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/StringCompare.h"

namespace {

using namespace engine::StringCompare;

TEST(StringCompare, InvariantOrderTable) {
  // Each pair: first sorts strictly before second.
  const std::pair<std::string, std::string> before[] = {
      {"apple", "Apple"},            // same letters: lower case first
      {"Apple", "apricot"},          // letters decide before case
      {"apple", "banana"},
      {"apple", "Banana"},           // not byte order, where "B" < "a"
      {"zebra", "Zebras"},
      {"a", "ab"},                   // prefix first
      {"", "a"},
      {"9lives", "apple"},           // digits before letters
      {"item10", "item2"},           // digit by digit, no number reading
      {"item_a", "item1"},           // punctuation before digits
      {"a b", "ab"},                 // space before letters
      {"ACTOR_cop", "ACTOR_COP"},    // case tie: lower case first
      {"Zulu", "\xC3\x89t\xC3\xA9"}, // non-ASCII after ASCII letters ("Été")
      {"\xC3\xA9", "\xE4\xB8\xAD"},  // by code point: U+00E9 before U+4E2D
      {"aB", "Ab"},                  // first case difference decides: a before A
      {"ab\xC3\xA9", "ab\xC3z"},      // after a shared start, a whole letter before a broken one
      {"script_01a", "script_01A"},  // a case difference after a long shared start
  };
  for (const auto& [a, b] : before) {
    EXPECT_LT(CompareInvariant(a, b), 0) << a << " < " << b;
    EXPECT_GT(CompareInvariant(b, a), 0) << b << " > " << a;
    EXPECT_TRUE(LessInvariant(a, b)) << a << " < " << b;
    EXPECT_FALSE(LessInvariant(b, a)) << b << " !< " << a;
  }
  EXPECT_EQ(CompareInvariant("Door_Front", "Door_Front"), 0);
  EXPECT_EQ(CompareInvariant("", ""), 0);
}

TEST(StringCompare, MalformedUtf8StillGivesATotalOrder) {
  const std::string bad1 = "a\xFF";
  const std::string bad2 = "a\xC3";  // cut short
  EXPECT_NE(CompareInvariant(bad1, bad2), 0);
  EXPECT_EQ(CompareInvariant(bad1, bad1), 0);
  EXPECT_EQ(CompareInvariant(bad1, bad2), -CompareInvariant(bad2, bad1));
  EXPECT_LT(CompareInvariant("a\xE4\xB8\xAD", bad1), 0);
}

TEST(StringCompare, StableSortKeepsEqualNamesInOrder) {
  struct Item {
    std::string name;
    int id;
  };
  std::vector<Item> items = {{"b", 1}, {"A", 2}, {"a", 3}, {"b", 4}, {"10", 5}, {"a", 6}};
  StableSortByName(items, &Item::name);
  std::vector<int> ids;
  for (const auto& i : items) ids.push_back(i.id);
  EXPECT_EQ(ids, (std::vector<int>{5, 3, 6, 2, 1, 4}));

  std::vector<std::string> names = {"Kitchen", "bathroom", "Bedroom", "2_Hall", "bedroom"};
  StableSortByName(names);
  EXPECT_EQ(names, (std::vector<std::string>{"2_Hall", "bathroom", "bedroom", "Bedroom", "Kitchen"}));

  std::map<std::string, int, InvariantLess> byName = {{"b", 1}, {"B", 2}, {"a", 3}};
  std::vector<std::string> keys;
  for (const auto& [k, v] : byName) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "B"}));
}

}  // namespace
