/*
 * Checks which main scene and which static partner scene belong to a scene type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ToolsScenes.h"

TEST(ToolsScenes, LevelsPairWithTheirStaticScenes) {
  struct Case {
    SceneType type;
    const char* main;
    const char* partner;
  };
  // The partner cannot be derived from the main name: Office goes with Library_Static, and
  // Apartment_02 drops its number. Types without a level give empty strings for both.
  const std::vector<Case> cases = {{SceneType::Apartment, "Apartment_02", "Apartment_Static"},
                                   {SceneType::Office, "Office", "Library_Static"},
                                   {SceneType::ApartmentAlone, "Apartment_Alone", "Apartment_Alone_Static"},
                                   {SceneType::None, "", ""},
                                   {SceneType::MainMenu, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToolsScenes::GetPairedStaticSceneName(c.type), c.partner) << static_cast<int>(c.type);
    EXPECT_EQ(ToolsScenes::GetMainSceneName(c.type), c.main) << static_cast<int>(c.type);
  }
}
