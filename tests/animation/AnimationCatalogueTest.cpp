// The animation catalogue: its hash lists and named states from the state
// tables, names and records by hash, and the check that nothing is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/AnimationStatePaths.h"
#include "animation/Animation_Manager.h"
#include "engine/animation/AnimationHash.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"

namespace {

using engine::LogLevel;

// Checks the catalogue as it stands right after waking: no test fills it first, so whatever the
// lists, fields and records hold was put there by the component itself under the name given in
// SetUp. Expected hashes are worked out afresh with AnimatorHash from the path tables or from
// literal paths. Each test gets its own runtime and catalogue, so emptying or redefining lists in
// one test can't leak into another.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The batch lasts until SetUp returns, which holds back waking until the catalogue's name is
    // set. Without it the component would wake inside AddComponent, before the next line.
    engine::ObjectBatch batch;
    catalogue = engine::GameObject::Create("ContentManager")->AddComponent<Animation_Manager>();
    catalogue->catalogue = "Actor";
  }
  engine::Runtime rt{{.contentDir = GAME_CONTENT_DIR}};
  Animation_Manager* catalogue = nullptr;
};

TEST_F(CatalogueTest, ListsHoldTheTablesHashesInOrder) {
  // The literal sizes are a second opinion on the path tables: adding or dropping a state there
  // means changing the number here too.
  const struct {
    const char* name;
    const AnimStateHashList* list;
    std::span<const std::string_view> paths;
    size_t size;
  } lists[] = {
      {"idle", &catalogue->allIdleStates, AnimationStatePaths::IdleStates(), 91},
      {"mirrored", &catalogue->allMirroredStates, AnimationStatePaths::MirroredStates(), 51},
      {"talk to idle", &catalogue->allTalkToIdleStates, AnimationStatePaths::TalkToIdleStates(), 68},
      {"wait", &catalogue->allWaitStates, AnimationStatePaths::WaitStates(), 12},
      {"weighted", &catalogue->allWeigthedIdleStates, AnimationStatePaths::WeightedIdleStates(), 19},
      {"object to idle", &catalogue->allTransitionWithObjectToIdleStates,
       AnimationStatePaths::TransitionWithObjectToIdleStates(), 5},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    // ASSERT rather than EXPECT, because the loop below indexes the list up to this size. A
    // failure ends the whole test, so later rows go unchecked.
    ASSERT_EQ(l.list->size(), l.size);
    for (size_t i = 0; i < l.size; ++i) {
      EXPECT_EQ(l.list->list()[i], engine::AnimatorHash(l.paths[i])) << l.paths[i];
      EXPECT_TRUE(l.list->Contains(engine::AnimatorHash(l.paths[i])));
    }
  }
  // The counterexample: a door state is not an idle, so Contains must be able to say no.
  EXPECT_FALSE(catalogue->allIdleStates.Contains(engine::AnimatorHash("Base Layer.UseDoor.DoorOpenIn")));
  // The weighted idles are named states: the plain idle is one.
  EXPECT_TRUE(catalogue->allWeigthedIdleStates.Contains(catalogue->idleState));

  // Defining again starts the lists over rather than adding to them.
  catalogue->DefineAnimationStates();
  // Adding instead of starting over would give 182 here.
  EXPECT_EQ(catalogue->allIdleStates.size(), 91u);
}

// The match is checked both ways: from each table entry to its field, then from each field back to
// a table entry, so neither side can gain a name alone.
TEST_F(CatalogueTest, EveryNamedStateHasItsFieldHoldingThePathsHash) {
  for (const auto& named : AnimationStatePaths::NamedStates()) {
    SCOPED_TRACE(named.field);
    // Zero is what an unknown field name gives, as the noSuchState line shows, so this catches an
    // entry with no field behind it.
    EXPECT_NE(catalogue->NamedStateHash(named.field), 0);
    EXPECT_EQ(catalogue->NamedStateHash(named.field), engine::AnimatorHash(named.path));
  }
  // These read the members directly against literal paths. The three walk states share the ending
  // Walk.WalkRun and differ only in the group before it, so swapped entries would show here though
  // the loop above passes.
  EXPECT_EQ(catalogue->walkRunState, engine::AnimatorHash("Base Layer.Locomotion.Walk.WalkRun"));
  EXPECT_EQ(catalogue->walkRun_LockActor_State, engine::AnimatorHash("Base Layer.Locomotion_LockActor.Walk.WalkRun"));
  EXPECT_EQ(catalogue->walkRun_LockedActor_State, engine::AnimatorHash("Base Layer.Locomotion_IsLocked.Walk.WalkRun"));
  EXPECT_EQ(catalogue->eatingMeal_End_SpoonToTable, engine::AnimatorHash("Base Layer.Eating.EatMeal_End_SpoonToTable"));
  EXPECT_EQ(catalogue->NamedStateHash("noSuchState"), 0);
  // And every field stands for a named state.
#define EXPECT_FIELD_IS_NAMED(field) EXPECT_FALSE(AnimationStatePaths::NamedStatePath(#field).empty()) << #field;
  // The list macro applies the check to each field, and #field turns the member's name into the
  // string that is looked up. The check carries its own semicolon, so none follows here.
  ANIMATION_NAMED_STATES(EXPECT_FIELD_IS_NAMED)
#undef EXPECT_FIELD_IS_NAMED
}

TEST_F(CatalogueTest, AStateIsNamedByItsRecordAndAnUnknownOneByItsNumber) {
  engine::LogCapture log;
  EXPECT_EQ(catalogue->GetAnimStateNameFromHash(catalogue->sitChairIdleState), "Base Layer.SitDown.Sit_Chair_Idle");
  const AnimationStateCatalog* record = catalogue->GetAnimStateCatalogFromHash(catalogue->sitChairIdleState);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->name, "Base Layer.SitDown.Sit_Chair_Idle");
  EXPECT_TRUE(log.Entries().empty());

  // One negative and one positive number, since hashes are signed: -123456 must come back as
  // "-123456", sign included.
  for (const int32_t unknown : {-123456, 987654321}) {
    SCOPED_TRACE(unknown);
    log.Clear();
    EXPECT_EQ(catalogue->GetAnimStateNameFromHash(unknown), std::to_string(unknown));
    EXPECT_EQ(catalogue->GetAnimStateCatalogFromHash(unknown), nullptr);
    // The comparison covers the whole list of warnings, so the two lookups above may leave exactly
    // one between them.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"GetAnimStateTargetStartTime(" + std::to_string(unknown) +
                                                        ") State was NOT found in the library!"});
  }
}

TEST_F(CatalogueTest, AnyEmptyListIsReported) {
  const std::string error = "InitializeAnimationManager() ERROR: Some lists have not been generated and are empty!";
  {
    engine::LogCapture log;
    catalogue->InitializeAnimationManager();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_FALSE(log.HasErrors()) << log.Errors().front();
  }
  // Pointers to members, so that each round can pick a different list of the same catalogue.
  AnimStateHashList Animation_Manager::*lists[] = {
      &Animation_Manager::allIdleStates,     &Animation_Manager::allTalkToIdleStates,
      &Animation_Manager::allWeigthedIdleStates, &Animation_Manager::allMirroredStates,
      &Animation_Manager::allWaitStates,     &Animation_Manager::allTransitionWithObjectToIdleStates,
  };
  // The bound is <= on purpose: rounds 0 to 5 empty one hash list each, and round 6 empties the
  // state records, which have another type and can't sit in the array.
  for (size_t i = 0; i <= std::size(lists); ++i) {
    SCOPED_TRACE(i);
    // Refilled every round, so the container emptied below is the only gap and the error can be
    // laid to it alone.
    catalogue->DefineAnimationStates();
    ASSERT_TRUE(catalogue->LoadCatalogue(std::string(GAME_CONTENT_DIR) + "/Animators/Catalogue/Actor.json"));
    if (i < std::size(lists)) (catalogue->*lists[i]).Clear();
    else catalogue->allAnimStates.clear();
    // Opened after the refill, so only what the check itself logs is counted.
    engine::LogCapture log;
    catalogue->InitializeAnimationManager();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{error});
  }
}

}  // namespace
