// The committed controllers are what the game's tables generate, and every
// path the catalogue and the pair table name is a state of the actors' controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "AnimatorContent.h"
#include "AnimatorFixture.h"
#include "animation/AnimationStatePaths.h"
#include "animation/Animation_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"

namespace {

namespace fs = std::filesystem;
using namespace AnimationStatePaths;

// Binary mode keeps line endings untouched, which a byte-for-byte comparison needs. A file that
// cannot be opened gives an empty string, so a missing controller shows up as a difference.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The check runs both ways: each generated text must equal its file on disk, and each JSON file on
// disk must have been generated.
TEST(AnimatorContentTest, RegeneratingGivesTheCommittedFilesByteForByte) {
  const fs::path dir = fs::path(GAME_CONTENT_DIR) / "Animators";
  std::set<std::string> generated;
  for (const auto& file : AnimatorBuild::GenerateAnimatorContent()) {
    SCOPED_TRACE(file.path);
    generated.insert(file.path);
    // The texts are compared inside EXPECT_TRUE, so a mismatch prints the hint and not two whole
    // controllers.
    EXPECT_TRUE(ReadFile(dir / file.path) == file.text)
        << "run the animator_build program on content/ and commit the result";
  }
  // No controller is left behind that the tables no longer write.
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    // generic_string writes forward slashes on any platform, so nested paths match the generator's
    // spelling.
    EXPECT_TRUE(generated.count(fs::relative(entry.path(), dir).generic_string())) << entry.path();
  }
}

TEST(AnimatorContentTest, EveryListedAndPairedStateIsAnActorState) {
  // The capture is open before the controller loads, so complaints from the loader itself are
  // caught.
  engine::LogCapture log;
  const auto actor = animtest::Shipped("Actor");
  ASSERT_NE(actor, nullptr);
  // The streamed message is evaluated only when the expectation fails, that is when there is an
  // entry, so front() is not called on an empty list.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;

  const struct {
    const char* list;
    std::span<const std::string_view> paths;
  } lists[] = {{"idle", IdleStates()},
               {"mirrored", MirroredStates()},
               {"talk-to-idle", TalkToIdleStates()},
               {"wait", WaitStates()},
               {"object-to-idle", TransitionWithObjectToIdleStates()},
               {"weighted", WeightedIdleStates()}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list);
    // An empty list would pass the inner loop without a single check.
    EXPECT_FALSE(l.paths.empty());
    for (std::string_view path : l.paths) EXPECT_NE(animtest::FindState(*actor, std::string(path)), nullptr) << path;
  }
  for (const NamedState& s : NamedStates()) EXPECT_NE(animtest::FindState(*actor, std::string(s.path)), nullptr) << s.field;
  // The fixed count catches an entry that disappears from the table, which the loop after it could
  // not notice. A deliberate change to the table has to change this number too.
  EXPECT_EQ(ReturnToIdles().size(), 38u);
  for (const ReturnToIdle& r : ReturnToIdles()) EXPECT_FALSE(ReturnToIdlePath(r.value).empty()) << r.member;
  // Value 0 stands for no return, so it has an empty path, while each listed value must have one.
  EXPECT_TRUE(ReturnToIdlePath(0).empty());
  for (const AnimationPair& p : AnimationPairs()) {
    EXPECT_NE(animtest::FindState(*actor, std::string(p.masterState)), nullptr) << p.masterState;
    EXPECT_NE(animtest::FindState(*actor, std::string(p.slaveState)), nullptr) << p.slaveState;
  }
  EXPECT_NE(FindAnimationPair(PlayerActionAnims::LockActorBedCorner), nullptr);
  EXPECT_EQ(FindAnimationPair(PlayerActionAnims::DoorOpenIn), nullptr);
  // A layer is addressed by its index at run time, so moving this one in the controller breaks its
  // users even though the name still resolves.
  for (const AnimationState& g : GiveGetStates()) EXPECT_NE(animtest::FindState(*actor, std::string(g.state)), nullptr);
  // The layer the catalogue calls the torso without its head.
  EXPECT_EQ(actor->FindLayer("UpperTorsoLayer"), 3);
}

TEST(AnimatorContentTest, TheCatalogueComponentReadsItsRecordForEveryActorState) {
  const auto actor = animtest::Shipped("Actor");
  ASSERT_NE(actor, nullptr);
  engine::Runtime rt{{.contentDir = GAME_CONTENT_DIR}};
  engine::LogCapture log;
  Animation_Manager* manager = nullptr;
  {
    // The component wakes when the batch closes at the end of this block, by which time its
    // catalogue name is set. The pointer is declared outside so that it outlives the block.
    engine::ObjectBatch batch;  // the template's field is in place before it wakes
    manager = engine::GameObject::Create("Content_Manager")->AddComponent<Animation_Manager>();
    manager->catalogue = "Actor";
  }
  Animation_Manager& catalogue = *manager;
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  // This step works on records that are already loaded; the last test shows that it logs an error
  // when they are empty.
  catalogue.InitializeAnimationManager();
  EXPECT_FALSE(log.HasErrors());
  EXPECT_EQ(catalogue.idleState, engine::AnimatorHash("Base Layer.Idle"));

  // States are summed over all layers, as the records are not limited to the base layer.
  size_t states = 0;
  for (const auto& l : actor->layers) states += l.states.size();
  ASSERT_EQ(catalogue.allAnimStates.size(), states);
  for (const AnimationStateCatalog& record : catalogue.allAnimStates) {
    int layer = -1;
    const engine::AnimatorState* state = animtest::FindState(*actor, record.name, &layer);
    ASSERT_NE(state, nullptr) << record.name;
    EXPECT_EQ(record.hash, engine::AnimatorHash(record.name));
    // The exit time of the state's own forward exit, 0 for states that hold.
    float exit = 0.f;
    // The first forward exit in the list wins and reversed ones are passed over. A reversed exit
    // followed by a forward one at 0.7 gives 0.7; reversed exits alone give 0.
    for (const auto& t : state->transitions)
      if (t.hasExitTime && !t.exitTimeReversed) {
        exit = t.exitTime;
        break;
      }
    EXPECT_FLOAT_EQ(record.transitionExitTime, exit) << record.name;
  }
  // An action the executor can reverse reports its exit, a loop none.
  auto record = [&](std::string_view name) {
    for (const auto& r : catalogue.allAnimStates)
      if (r.name == name) return r;
    return AnimationStateCatalog{};
  };
  EXPECT_FLOAT_EQ(record("Base Layer.SitDown.SitDownChair").transitionExitTime, 0.7f);
  EXPECT_FLOAT_EQ(record("Base Layer.Locomotion.Walk.WalkRun").transitionExitTime, 0.f);
}

TEST(AnimatorContentTest, AMissingOrBrokenCatalogueIsLoggedAndLeavesTheRecordsEmpty) {
  engine::Runtime rt{{.contentDir = GAME_CONTENT_DIR}};
  // The stream in the next line is a temporary, closed at the end of its statement, so the text is
  // on disk before the loader opens it.
  const fs::path broken = fs::temp_directory_path() / "broken_catalogue.json";
  { std::ofstream(broken) << "{not json"; }
  // One file opens but does not parse, the other cannot be opened. Both must end in the same error
  // with the path in it.
  for (const std::string& path : {broken.string(), std::string("/no/such/catalogue.json")}) {
    SCOPED_TRACE(path);
    // Each path gets a new component, so its empty records are not left over from the other. It is
    // made before the capture opens, which keeps anything it logs on waking out of the checks.
    auto* catalogue = engine::GameObject::Create("Content_Manager")->AddComponent<Animation_Manager>();
    engine::LogCapture log;
    EXPECT_FALSE(catalogue->LoadCatalogue(path));
    EXPECT_TRUE(catalogue->allAnimStates.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoadCatalogue(" + path + ") ERROR"));
    catalogue->InitializeAnimationManager();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "InitializeAnimationManager() ERROR: Some lists have not been generated and are empty!"));
  }
  fs::remove(broken);
}

}  // namespace
