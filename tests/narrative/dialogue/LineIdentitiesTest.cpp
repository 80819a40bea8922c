// Names and parsing of the single-line and sequence-line identities.
#include <gtest/gtest.h>

#include <string>

#include "narrative/ActorLineID.h"
#include "narrative/TextLineID.h"

namespace {

// Pins sampled members to their numbers and checks that name and value convert both ways. The
// samples run from 0 to 203, so a numbering shift breaks the rows after it: if the count slipped
// by one before ObjBoltLock, it would read 90 and not 89.
TEST(LineIdentities, TextLineMembersSitAtTheirValues) {
  struct Case {
    TextLineID id;
    int value;
    const char* name;
  };
  for (const Case& c : {Case{TextLineID::None, 0, "None"}, Case{TextLineID::Sink, 6, "Sink"},
                        Case{TextLineID::Setting_PressToContinue, 17, "Setting_PressToContinue"},
                        Case{TextLineID::Setting_Headphones_Recommended, 53, "Setting_Headphones_Recommended"},
                        Case{TextLineID::ObjBoltLock, 89, "ObjBoltLock"}, Case{TextLineID::ObjMugWater, 136, "ObjMugWater"},
                        Case{TextLineID::tutorialLine01, 137, "tutorialLine01"},
                        Case{TextLineID::contactFrom, 162, "contactFrom"}, Case{TextLineID::nadia00_Date, 178, "nadia00_Date"},
                        Case{TextLineID::PrimaryAccountSignedOutDialog_Context, 203,
                             "PrimaryAccountSignedOutDialog_Context"}}) {
    EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
    EXPECT_EQ(TextLineIDName(c.id), c.name);
    EXPECT_EQ(ParseTextLineID(c.name), c.id);
  }
  // 204 lies just past the highest sampled value; a value without a member yields an empty name,
  // not an error.
  EXPECT_EQ(TextLineIDName(static_cast<TextLineID>(204)), "");
}

TEST(LineIdentities, ParsingReadsNamesExactlyAndNumbersAsValues) {
  std::string failure;
  // Digits are taken as the value itself, with no check that a member has it: 999 parses although
  // 204 already has no name. A successful parse is therefore no proof of a name.
  EXPECT_EQ(ParseTextLineID("12"), static_cast<TextLineID>(12));
  EXPECT_EQ(ParseTextLineID("999"), static_cast<TextLineID>(999));
  // Matching is case sensitive: "Sink" parses in the test above, "sink" does not. The optional
  // second argument receives the reason.
  EXPECT_FALSE(ParseTextLineID("sink", &failure));
  EXPECT_EQ(failure, "Requested value 'sink' was not found.");
  EXPECT_FALSE(ParseTextLineID("", &failure));
  EXPECT_FALSE(ParseTextLineID("12a", &failure));

  EXPECT_EQ(ParseActorLineID("actorWifeCrying"), ActorLineID::actorWifeCrying);
  EXPECT_EQ(static_cast<int>(ActorLineID::actorWifeCrying), 354);
  EXPECT_EQ(static_cast<int>(ActorLineID::WifeReact_Laughing_Set), 251);
  EXPECT_EQ(static_cast<int>(ActorLineID::WifeReact_Laughing_05), 256);
  EXPECT_EQ(static_cast<int>(ActorLineID::Reaction_ThatMakesNoSense_01), 313);
  EXPECT_EQ(static_cast<int>(ActorLineID::Reaction_CantDoItRightNow_06), 338);
  EXPECT_EQ(static_cast<int>(ActorLineID::Emotion_Cop_Shot_Arm), 466);
  // 472 still has a name and 473 has none, which fixes where the names stop.
  EXPECT_EQ(ActorLineIDName(static_cast<ActorLineID>(472)).empty(), false);
  EXPECT_EQ(ActorLineIDName(static_cast<ActorLineID>(473)), "");
  EXPECT_FALSE(ParseActorLineID("ActorWifeCrying", &failure));
  EXPECT_EQ(failure, "Requested value 'ActorWifeCrying' was not found.");
}

}  // namespace
