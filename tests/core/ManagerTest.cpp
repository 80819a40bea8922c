// The hub's wiring when it is created: masks, content scripts, censoring,
// the actor lookup, the non-Latin fonts and the scene-loaded subscription.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "content_import/Content_Manager.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Task_Manager.h"
#include "story/Story_Cop.h"
#include "story/Story_Wife.h"
#include "world/Phone_Manager.h"

using hubtest::HubTest;

namespace {

// Layer n becomes bit n, so {UI, MainMenu}, which is layers 5 and 20, gives 32 + 1048576 =
// 1048608. OR makes a repeated layer harmless, and an empty list gives 0.
int Bits(std::initializer_list<int> layers) {
  int mask = 0;
  for (int l : layers) mask |= 1 << l;
  return mask;
}

// Layer numbers of content/Settings/Layers.json.
constexpr int Default = 0, IgnoreRaycast = 2, Water = 4, UI = 5, Static = 8, Collision = 9, Player = 10,
              DynamicObjs = 11, Wife = 13, Burglar = 14, Rain = 15, City = 16, UI_Objects = 17, LensFlare = 18,
              ShadowPlane = 19, MainMenu = 20, Ceiling = 25;

// The member pointer lets one loop read a different mask from the same hub for each row. The name
// is used just in the failure message, since a bare pointer would not tell which mask was wrong.
struct MaskCase {
  const char* name;
  int Manager::*mask;
  int expected;
};

}  // namespace

// Whole masks are compared for equality, so a layer too many fails as surely as a layer too few. A
// change to a mask in the hub has to be repeated in this table.
TEST_F(HubTest, MasksHoldExactlyTheirLayers) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  const std::vector<MaskCase> cases = {
      {"maskMainCam", &Manager::maskMainCam,
       Bits({Default, IgnoreRaycast, Water, Static, DynamicObjs, Rain, City, UI, Player, Wife, Burglar, LensFlare,
             ShadowPlane})},
      {"maskSecondaryCam", &Manager::maskSecondaryCam,
       Bits({Default, IgnoreRaycast, Water, Static, DynamicObjs, Rain, City, UI, Ceiling, Wife, Burglar})},
      {"maskSecondaryCamNoActors", &Manager::maskSecondaryCamNoActors,
       Bits({Default, IgnoreRaycast, Water, Static, DynamicObjs, Rain, City, UI, Ceiling})},
      {"maskMainMenuCam", &Manager::maskMainMenuCam, Bits({UI, MainMenu})},
      {"maskHeadCam", &Manager::maskHeadCam,
       Bits({Default, IgnoreRaycast, Water, Static, DynamicObjs, Rain, City, UI, Ceiling, Player, Wife, Burglar})},
      {"maskMouseRaycastDefault", &Manager::maskMouseRaycastDefault,
       Bits({Default, Collision, DynamicObjs, UI_Objects, Wife, Burglar})},
      {"maskMouseRaycastPlayer", &Manager::maskMouseRaycastPlayer,
       Bits({Default, Collision, DynamicObjs, UI_Objects, Wife, Burglar, Player})},
      {"maskMouseRaycastActors", &Manager::maskMouseRaycastActors, Bits({Default, Wife, Burglar, Player})},
      {"maskColliderLineOfSight", &Manager::maskColliderLineOfSight, Bits({Default, Collision, DynamicObjs})},
      {"maskBulletHit", &Manager::maskBulletHit, Bits({Default, DynamicObjs, Wife, Burglar, Player})},
      {"maskFootsteps", &Manager::maskFootsteps, Bits({Collision})},
  };
  for (const MaskCase& c : cases) EXPECT_EQ(hub->*c.mask, c.expected) << c.name;

  // The close-up camera sees the ceiling and not the player; the head camera adds the player.
  EXPECT_EQ(hub->maskMainCam & Bits({Ceiling}), 0);
  EXPECT_EQ(hub->maskSecondaryCam & Bits({Player}), 0);
  // Equality here ties the two masks together: they may differ by bit 10 (1024) and by nothing
  // else. A layer added to one camera and forgotten on the other breaks it.
  EXPECT_EQ(hub->maskHeadCam, hub->maskSecondaryCam | Bits({Player}));
}

TEST_F(HubTest, LayerNamesTheEngineDoesNotKnowAddNothing) {
  // The table has to be reset before Boot, because the hub turns layer names into bits while it is
  // being created. Collision, DynamicObjs and MainMenu are then unknown: the footstep mask drops
  // to 0, the menu mask keeps bit 5 (32) and the line-of-sight mask keeps bit 0 (1).
  engine::LayerMask::ResetTable();  // only the engine's own layers
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->maskFootsteps, 0);
  EXPECT_EQ(hub->maskMainMenuCam, Bits({UI}));
  EXPECT_EQ(hub->maskColliderLineOfSight, Bits({Default}));
}

// In this table the result is the authored flag OR a PS4 or PS5 platform. The rows with true
// authored show that another platform, or none, does not clear a flag that was set by hand.
TEST_F(HubTest, CensoringFollowsThePlatformOrKeepsTheAuthoredValue) {
  struct Case {
    Manager::ActivePlatform platform;
    bool authored;
    bool expected;
  };
  using P = Manager::ActivePlatform;
  const std::vector<Case> cases = {
      {P::None, false, false},  {P::Windows, false, false},       {P::XboxOne, false, false},
      {P::PS4, false, true},    {P::NintendoSwitch, false, false}, {P::Mobile, false, false},
      {P::PS5, false, true},    {P::Mobile, true, true},           {P::None, true, true},
  };
  for (const Case& c : cases) {
    // The platform is static and read as the hub wakes, so it is set before the object exists. It
    // outlives each hub; the last row leaves it at None.
    Manager::activePlatform = c.platform;
    engine::GameObject* object = nullptr;
    Manager* hub = nullptr;
    {
      engine::ObjectBatch batch;  // the authored value is in place before the hub wakes
      object = engine::GameObject::Create("Hub");
      hub = object->AddComponent<Manager>();
      hub->isCensored = c.authored;
    }
    // The batch has ended by now, so the hub has woken and settled its flag. Inside the block the
    // check would read back the authored value.
    EXPECT_EQ(hub->isCensored, c.expected) << "platform " << static_cast<int>(c.platform) << " authored " << c.authored;
    // The hub is removed at once so that the next row starts without an earlier one still alive.
    engine::DestroyImmediate(object);
  }
}

TEST_F(HubTest, ContentScriptsAndHubComponentsAreWired) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->objectManager);
  EXPECT_TRUE(hub->phoneManager);
  EXPECT_TRUE(hub->animationManager);
  EXPECT_TRUE(hub->contentManager && hub->dialogManager && hub->knowledgeManager && hub->taskManager);
  EXPECT_TRUE(hub->knowledgeInteractions);
  EXPECT_TRUE(hub->storyWife && hub->storyCop && hub->storyFather && hub->storyPlayer && hub->storyWorld);
  EXPECT_TRUE(hub->worldInteractions && hub->fade && hub->musicInteractions && hub->sfxInteractions &&
              hub->guiObject && hub->guiDebug && hub->analyticsManager && hub->sharedFixedUpdater);
  // A plain boot leaves this reference empty, unlike the others checked in this test.
  EXPECT_EQ(hub->guiMainMenu.get(), nullptr);
  // The streamed part is evaluated when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HubTest, MissingContentManagerIsLoggedOnce) {
  Manager* hub = Boot(/*withContentManager=*/false);
  ASSERT_NE(hub, nullptr);
  // Boot has already made this lookup and logged its failure. The repeated call must stay silent,
  // which the comparison with a one-entry list proves.
  hub->DefineContentManagerScripts();
  const std::vector<std::string> expected = {
      "DefineContentManagerScripts() ERROR: no object tagged 'ContentManager' was found!"};
  EXPECT_EQ(log.Errors(), expected);
  EXPECT_FALSE(hub->storyPlayer);
}

TEST_F(HubTest, ComponentsMissingFromTheContentManagerAreNamedOnce) {
  // A single-mode load replaces the loaded scenes, so the content object is made after it. It must
  // also be tagged and given its components before the hub is spawned, because the hub looks for
  // them as it is created.
  engine::SceneManager::LoadScene("PersistentData", engine::LoadSceneMode::Single);
  engine::GameObject* content = engine::GameObject::Create("Content_Manager");
  content->SetTag("ContentManager");
  content->AddComponent<Phone_Manager>();
  content->AddComponent<Story_Wife>();
  Manager* hub = Spawn("Prefabs/Managers/Player_Input_Reader")->GetComponent<Manager>();
  ASSERT_NE(hub, nullptr);
  const std::vector<std::string> expected = {
      "DefineContentManagerScripts() ERROR: Content_Manager is missing Content_Manager, Dialog_Manager, "
      "Knowledge_Manager, Task_Manager, Object_Manager, Animation_Manager, Story_Cop, "
      "Story_Father, Story_Player, Story_World!"};
  // The ten missing components share one message, in a fixed order, and the two that were added
  // are not in it. Reordering the lookups in the hub changes this text.
  EXPECT_EQ(log.Errors(), expected);
  // A gap elsewhere does not stop the wiring: the components that do exist are still assigned.
  EXPECT_TRUE(hub->phoneManager);
  EXPECT_TRUE(hub->storyWife);
}

TEST_F(HubTest, MissingAssetManagerIsLoggedOnceUntilOneIsFound) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  // A normal boot leaves the error log empty, so the single entry expected below comes from the
  // first of these calls and the second adds nothing.
  hub->DefineAssetManager();
  hub->DefineAssetManager();
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"DefineAssetManager() ERROR: no 'AssetManager' object was found in the loaded scenes!"});
  EXPECT_FALSE(hub->apartmentManager);
}

TEST_F(HubTest, ActorLookupCoversThePlayableActorsOnly) {
  // The actors are objects of the level, so a plain Boot is not enough for this lookup.
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  struct Case {
    Manager::Actors actor;
    const char* objectName;  // null: no transform
  };
  using A = Manager::Actors;
  const std::vector<Case> cases = {{A::Player, "ACTOR_PLAYER"}, {A::Wife, "ACTOR_WIFE"}, {A::Cop, "ACTOR_COP"},
                                   {A::Father, nullptr},        {A::None, nullptr},       {A::Phone, nullptr},
                                   {A::World, nullptr}};
  for (const Case& c : cases) {
    engine::Transform* t = hub->GetActorFromName(c.actor);
    if (c.objectName) {
      // A fatal check, because the next line dereferences the pointer.
      ASSERT_NE(t, nullptr) << c.objectName;
      EXPECT_EQ(t->gameObject().name(), c.objectName);
    } else {
      EXPECT_EQ(t, nullptr) << static_cast<int>(c.actor);
    }
  }
}

TEST_F(HubTest, NonLatinFontsByLanguage) {
  // The font library is shared static state. It is filled before the hub is created and emptied
  // again at the end, so that the fonts do not leak into other tests.
  engine::FontLibrary::LoadFolder(hubtest::ContentDir() + "/Fonts");
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  // Language values 0..17; null where the default font serves.
  const std::vector<const char*> expected = {
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,           // English .. Spanish (Mexico)
      "NotoSans-Regular SDF",                                         // Russian
      "NotoSans-Regular SDF",                                         // Polish
      nullptr, nullptr,                                               // Portuguese
      "NotoSansJP-Regular SDF", "NotoSansKR-Regular SDF",             // Japanese, Korean
      "NotoSansTC-Regular SDF", "NotoSansSC-Regular SDF",             // Chinese traditional, simplified
      "NotoSans-Regular SDF",                                         // Turkish
      nullptr, nullptr, nullptr};                                     // Arabic, Thai, Swedish
  // The position in the table is the language value, so the order of the rows is the mapping:
  // index 10 is Japanese and must give the JP font. Inserting a language in the enum shifts the
  // rows after it.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    engine::FontAsset* font = hub->GetCurrentNonLatinFont(static_cast<AvailableLanguages>(i));
    if (expected[i]) {
      ASSERT_NE(font, nullptr) << "language " << i;
      EXPECT_EQ(font->name(), expected[i]) << "language " << i;
    } else {
      EXPECT_EQ(font, nullptr) << "language " << i;
    }
  }
  engine::FontLibrary::Clear();
}

TEST_F(HubTest, DestroyedHubNoLongerCountsSceneLoads) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  engine::DestroyImmediate(&hub->gameObject());
  // Boot loads scenes too, and their messages would satisfy the search below. After the clear, a
  // "Loaded scene:" entry could come just from the additive load, meaning a destroyed hub was
  // still subscribed.
  log.Clear();
  engine::SceneManager::LoadScene("Apartment_Static", engine::LoadSceneMode::Additive);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Loaded scene:"));
}

// The hub is looked up several times a frame; what it finds follows the hub
// object: hidden, untagged or gone, it is no longer the hub.
TEST_F(HubTest, TheHubIsTheActiveManagerTaggedAsTheInputReader) {
  Manager* hub = Boot();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(Manager::FindHub(), hub);
  // The second call checks that a repeated lookup gives the same answer as the first.
  EXPECT_EQ(Manager::FindHub(), hub);
  engine::GameObject& object = hub->gameObject();
  // Nothing but the active flag changes here, and switching it back on restores the same pointer.
  // The answer has to follow the object's present state, so a remembered hub must be checked again
  // before it is returned.
  object.SetActive(false);
  EXPECT_EQ(Manager::FindHub(), nullptr);
  object.SetActive(true);
  EXPECT_EQ(Manager::FindHub(), hub);
  // The component is still there and active; losing the tag alone is enough to stop it being the
  // hub.
  object.SetTag("Untagged");
  EXPECT_EQ(Manager::FindHub(), nullptr);
  object.SetTag("PlayerInputReader");
  EXPECT_EQ(Manager::FindHub(), hub);
  engine::DestroyImmediate(&object);
  EXPECT_EQ(Manager::FindHub(), nullptr);
  // A new hub after a destroyed one must be found in its place, so neither the old pointer nor the
  // earlier null result may stick.
  Manager* next = Boot();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Manager::FindHub(), next);
}
