/*
 * Covers the life of scenes: loading at once or over frames, unloading, moving objects between
 * scenes, and reporting bad files. Asynchronous requests return an operation that advances as the
 * test runs frames, so most tests start a request, run frames and then inspect scenes, Refs and
 * the journal. Refs are taken before an unload because they read null once their object is
 * destroyed, where a plain pointer would dangle. The later tests build objects from JSON text
 * through ObjectBuild, which reports errors in the same form as a scene file does.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Json.h"
#include "engine/scene/ObjectBuild.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

using engine::AsyncOperation;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using scenetest::Journal;
using scenetest::Probe;

namespace {

class SceneLoad : public scenetest::SceneTest {};

TEST_F(SceneLoad, TwoAdditiveAsyncLoadsProgressOverFramesAndAnnounceInRequestOrder) {
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  // Added after Main has loaded, so Main is not announced. The handler writes to the probes'
  // journal, which lets events and callbacks be compared by position in one list.
  SceneManager::AddSceneLoaded([](engine::Scene* s, LoadSceneMode mode) {
    Journal().push_back("loaded " + s->name() + (mode == LoadSceneMode::Additive ? " Additive" : " Single"));
  });
  AsyncOperation* first = SceneManager::LoadSceneAsync("First", LoadSceneMode::Additive);
  // Both loads are requested before any frame runs, so they are pending together and their order
  // can be checked.
  AsyncOperation* second = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // A request does no visible work until a frame runs.
  EXPECT_FALSE(first->isDone());
  EXPECT_EQ(first->progress(), 0.0f);

  std::vector<float> firstProgress;
  std::vector<float> secondProgress;
  // The bound of 20 frames makes a stalled load fail the test instead of hanging it.
  for (int frame = 0; frame < 20 && !second->isDone(); ++frame) {
    runtime->RunFrame();
    firstProgress.push_back(first->progress());
    secondProgress.push_back(second->progress());
  }
  ASSERT_TRUE(first->isDone());
  ASSERT_TRUE(second->isDone());

  // Progress climbs over several frames, waits at 0.9 for nothing more than one frame, ends at 1.
  int framesLoading = 0;
  // Counts the frames before completion. Progress has to rise on each of them, so a value that
  // repeats, even at 0.9, fails here.
  for (std::size_t i = 0; i < firstProgress.size() && firstProgress[i] < 1.0f; ++i) {
    ++framesLoading;
    EXPECT_LE(firstProgress[i], 0.9f);
    if (i > 0) {
      EXPECT_GT(firstProgress[i], firstProgress[i - 1]);
    }
  }
  EXPECT_GE(framesLoading, 2);
  // framesLoading is a count, so the last frame before completion sits one below it: with 3
  // loading frames, index 2 must hold 0.9.
  EXPECT_FLOAT_EQ(firstProgress[static_cast<std::size_t>(framesLoading) - 1], 0.9f);
  EXPECT_EQ(secondProgress.back(), 1.0f);

  const std::vector<std::string> loaded = {"loaded First Additive", "loaded Second Additive"};
  std::vector<std::string> seen;
  // rfind with position 0 matches at the start of the line alone, which separates the handler's
  // lines from the probes'.
  for (const auto& l : Journal())
    if (l.rfind("loaded ", 0) == 0) seen.push_back(l);
  EXPECT_EQ(seen, loaded);

  // Each event comes after its scene's Awake and OnEnable and before their Start.
  for (const auto& [scene, objects] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"First", {"A", "A1"}}, {"Second", {"B"}}}) {
    // A scene's objects are awake and enabled when its event fires, but have not started, so a
    // handler can still prepare them before Start.
    const int event = IndexOf("loaded " + scene + " Additive");
    for (const std::string& o : objects) {
      EXPECT_LT(IndexOf(o + ".Awake"), event) << o;
      EXPECT_LT(IndexOf(o + ".OnEnable"), event) << o;
      EXPECT_GT(IndexOf(o + ".Start"), event) << o;
    }
  }
  // Main plus the two added scenes.
  EXPECT_EQ(SceneManager::sceneCount(), 3);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main") << "additive loads leave the active scene";
  EXPECT_EQ(SceneManager::GetSceneByName("Second")->buildIndex(), 2);
  EXPECT_TRUE(SceneManager::GetSceneByName("First")->isLoaded());
  EXPECT_EQ(GameObject::Find("A1")->scene(), SceneManager::GetSceneByName("First"));
}

TEST_F(SceneLoad, ActivationWaitsAtNinetyPercentUntilAllowed) {
  // Loads by build index; the scene at index 1 is First, as the last check confirms.
  AsyncOperation* op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Single);
  ASSERT_NE(op, nullptr);
  // Has to be set before frames run, or the scene would activate during the ten frames below.
  op->allowSceneActivation = false;
  runtime->RunFrames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  // While activation is held back, the scene's objects cannot be found and no probe callback has
  // run.
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_TRUE(Journal().empty());

  op->allowSceneActivation = true;
  // The loading itself is finished, so a single frame is enough to activate.
  runtime->RunFrame();
  EXPECT_TRUE(op->isDone());
  ASSERT_NE(GameObject::Find("A"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
}

TEST_F(SceneLoad, UnloadDestroysTheScenesObjectsAndTheirRefsReadNull) {
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  ASSERT_NE(SceneManager::LoadScene("First", LoadSceneMode::Additive), nullptr);
  Ref<GameObject> a = GameObject::Find("A");
  Ref<GameObject> a1 = GameObject::Find("A1");
  Ref<Probe> probe = a1->GetComponent<Probe>();
  // Ground belongs to Main and serves as the control: it has to outlive First.
  Ref<GameObject> ground = GameObject::Find("Ground");
  ASSERT_TRUE(a && a1 && probe);
  runtime->RunFrame();

  AsyncOperation* op = SceneManager::UnloadSceneAsync("First");
  ASSERT_NE(op, nullptr);
  // Unloading is asynchronous too; the scene goes away as frames run, not inside this call.
  EXPECT_FALSE(op->isDone());
  for (int i = 0; i < 10 && !op->isDone(); ++i) runtime->RunFrame();
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(a);
  EXPECT_FALSE(a1);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(ground);
  EXPECT_EQ(SceneManager::GetSceneByName("First"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // The order of destruction is left open; what counts is that each probe of the scene gets one
  // OnDestroy.
  EXPECT_THAT(Lines("OnDestroy"), ::testing::UnorderedElementsAre("A.OnDestroy", "A1.OnDestroy"));
}

TEST_F(SceneLoad, UnloadingTheActiveSceneHandsActiveToAnotherAndTheLastSceneStays) {
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  ASSERT_NE(SceneManager::LoadScene("First", LoadSceneMode::Additive), nullptr);
  // First becomes active so that the unload below removes the active scene while Main is still
  // loaded.
  ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("First")));
  GameObject* made = GameObject::Create("Made");
  EXPECT_EQ(made->scene()->name(), "First") << "new objects go to the active scene";

  AsyncOperation* op = SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
  ASSERT_NE(op, nullptr);
  runtime->RunFrames(3);
  EXPECT_TRUE(op->isDone());
  // The remaining scene takes over, so there is an active scene after the unload.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");

  engine::LogCapture log;
  // Main is now the sole scene and is refused; First is already gone, so it gets the "not loaded"
  // error. Both calls return null instead of an operation.
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Main"), nullptr);
  EXPECT_EQ(SceneManager::UnloadSceneAsync("First"), nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "SceneManager.UnloadSceneAsync (Main) ERROR: the last loaded scene cannot be unloaded",
                              "SceneManager.UnloadSceneAsync (First) ERROR: the scene is not loaded"}));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoad, LoadingAloneKeepsDontDestroyOnLoadObjectsAndDropsTheRest) {
  ASSERT_NE(SceneManager::LoadScene("First"), nullptr);
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Probe>();
  GameObject* keptChild = GameObject::Create("KeptChild");
  keptChild->transform().SetParent(&keeper->transform());
  // Called on the root after the child is attached, so the child is kept along with it.
  engine::DontDestroyOnLoad(keeper);
  Ref<GameObject> keeperRef = keeper;
  Ref<GameObject> childRef = keptChild;
  // Made in the active scene and not marked, so it goes away with First.
  Ref<GameObject> temp = GameObject::Create("Temp");
  Ref<GameObject> a = GameObject::Find("A");
  runtime->RunFrame();

  AsyncOperation* op = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Single);
  for (int i = 0; i < 10 && !op->isDone(); ++i) runtime->RunFrame();
  runtime->RunFrame();
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(keeperRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(temp);
  EXPECT_FALSE(a);
  // The kept objects live in a scene of their own, named "DontDestroyOnLoad", which sceneCount
  // leaves out.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
  EXPECT_EQ(keeperRef->scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(childRef->scene(), keeperRef->scene());
  // Keeper carries a Probe as well, so its absence here shows that it was not destroyed. Temp has
  // none and writes no line.
  EXPECT_THAT(Lines("OnDestroy"), ::testing::UnorderedElementsAre("A.OnDestroy", "A1.OnDestroy"));

  // A second load alone still keeps it.
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  runtime->RunFrame();
  EXPECT_TRUE(keeperRef);
  // B came with Second, which this load replaced.
  EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(SceneLoad, MoveGameObjectToSceneMovesTheObjectAndItsChildren) {
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  ASSERT_NE(SceneManager::LoadScene("First", LoadSceneMode::Additive), nullptr);
  GameObject* a = GameObject::Find("A");
  engine::Scene* main = SceneManager::GetSceneByName("Main");
  SceneManager::MoveGameObjectToScene(a, main);
  EXPECT_EQ(a->scene(), main);
  EXPECT_EQ(GameObject::Find("A1")->scene(), main);
  // A counts as a new root of Main, but its child A1 moves under it and does not.
  EXPECT_EQ(main->rootCount(), 2);

  // Unloading First leaves the moved object alone.
  Ref<GameObject> moved = a;
  // A has left First, so destroying that scene's objects must not reach it.
  AsyncOperation* op = SceneManager::UnloadSceneAsync("First");
  runtime->RunFrames(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(moved);

  engine::LogCapture log;
  // A1 still has a parent, and moving it alone would split the hierarchy across scenes; the call
  // logs an error.
  SceneManager::MoveGameObjectToScene(&moved->transform().GetChild(0)->gameObject(), main);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "SceneManager.MoveGameObjectToScene (A1) ERROR: only root objects can move"});
}

// One failing request: what to load, and a piece of text that its error must contain.
struct BadLoad {
  const char* name;  // empty: load by index
  int index;
  const char* error;
};

// SceneTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SceneLoadFailure : public scenetest::SceneTest, public ::testing::WithParamInterface<BadLoad> {};

TEST_P(SceneLoadFailure, LogsAClearErrorAndLoadsNothing) {
  // Main gives the failed loads something to leave untouched: one scene, still active.
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  const BadLoad& c = GetParam();
  for (bool async : {false, true}) {
    // A fresh capture for each pass, so the blocking and the asynchronous call must each log
    // exactly one error.
    engine::LogCapture log;
    // An empty name has '\0' as its first character, which selects the index instead. LoadScene
    // and LoadSceneAsync return different pointer types, so each branch is compared with nullptr
    // on its own.
    const bool failed = async ? (*c.name ? SceneManager::LoadSceneAsync(c.name, LoadSceneMode::Additive)
                                         : SceneManager::LoadSceneAsync(c.index, LoadSceneMode::Additive)) == nullptr
                              : (*c.name ? SceneManager::LoadScene(c.name, LoadSceneMode::Additive)
                                         : SceneManager::LoadScene(c.index, LoadSceneMode::Additive)) == nullptr;
    EXPECT_TRUE(failed);
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string op = async ? "SceneManager.LoadSceneAsync (" : "SceneManager.LoadScene (";
    EXPECT_EQ(log.Errors()[0].substr(0, op.size()), op);
    EXPECT_NE(log.Errors()[0].find(c.error), std::string::npos) << log.Errors()[0];
    // Leaves time for a load that was wrongly started to show itself in the scene count.
    runtime->RunFrames(6);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
  }
}

// Covers malformed JSON, valid JSON of the wrong shape, a listed scene without a file, a scene
// outside the build list, and indices off either end; with 9 entries, 0 to 8 are valid.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneLoadFailure,
    ::testing::Values(BadLoad{"Broken", 0, "(Broken) ERROR: Scenes/Broken.json is not valid JSON: "},
                      BadLoad{"Shapeless", 0, "Scenes/Shapeless.json must hold an object with an \"objects\" list"},
                      BadLoad{"Missing", 0, "(Missing) ERROR: cannot read Scenes/Missing.json"},
                      BadLoad{"Elsewhere", 0, "(Elsewhere) ERROR: the scene is not in the build list (Scenes/BuildSettings.json)"},
                      BadLoad{"", 99, "(99) ERROR: no scene at this build index (the build list has 9)"},
                      BadLoad{"", -1, "(-1) ERROR: no scene at this build index"}));

TEST_F(SceneLoad, BadEntriesInASceneAreReportedAndTheRestLoads) {
  // Makes the canvas component types known, so the scene's canvas element gives the position
  // warning and not unknown type errors.
  engine::ui::RegisterComponents();
  engine::LogCapture log;
  engine::Scene* scene = SceneManager::LoadScene("Errors");
  ASSERT_NE(scene, nullptr);
  // The order matters: errors about references come last, even though they concern "Bad", because
  // paths are resolved after the objects have been built. That is what lets a field refer to an
  // object listed later.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
      "SceneManager.LoadScene (Errors) ERROR: object \"Bad\": \"layer\" must be from 0 to 31, found 40",
      "SceneManager.LoadScene (Errors) ERROR: object \"Bad\": unknown component type \"Nope\"",
      "SceneManager.LoadScene (Errors) ERROR: object \"Bad\": Probe.count: expected an integer, found a text",
      "SceneManager.LoadScene (Errors) ERROR: an object entry must be an object, found an integer",
      "SceneManager.LoadScene (Errors) ERROR: object \"Bad\": Probe.target: no object at \"Nowhere/Else\"",
      "SceneManager.LoadScene (Errors) ERROR: object \"Bad\": Probe.other: object \"Plain\" has no Probe"}));
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
      "SceneManager.LoadScene (Errors) WARNING: object \"Bad\": unknown key \"colour\"",
      "SceneManager.LoadScene (Errors) WARNING: object \"Bad\": Probe has no field \"sped\"",
      "SceneManager.LoadScene (Errors) WARNING: object \"Canvas/Label\": \"position\" does not place a canvas element; give "
      "its RectTransform an \"anchoredPosition\""}));
  EXPECT_EQ(scene->rootCount(), 4);
  Probe* bad = GameObject::Find("Bad")->GetComponent<Probe>();
  ASSERT_NE(bad, nullptr);
  // Each field stands alone: the bad count keeps its default of 0, while speed on the same
  // component still takes the file's 1.5.
  EXPECT_EQ(bad->count, 0);
  EXPECT_FLOAT_EQ(bad->speed, 1.5f);
  EXPECT_EQ(GameObject::Find("Good")->GetComponent<Probe>()->count, 3);
  // The refused layer of 40 leaves the default of 0.
  EXPECT_EQ(GameObject::Find("Bad")->layer(), 0);
}

TEST_F(SceneLoad, AScenesFloorsBecomeTheWalkableMeshAndABadFloorIsReported) {
  engine::LogCapture log;
  ASSERT_NE(SceneManager::LoadScene("Floored"), nullptr);
  // One point to sample, and whether the walkable mesh should be found there.
  struct Case {
    engine::Vector3 point;
    bool walkable;
  };
  // Both triangles of each floor, and points off every floor.
  const std::vector<Case> cases = {{{3, 0, -3}, true},  {{-3, 0, 3}, true},  {{13, 0, 0.5f}, true},
                                   {{11, 0, 1.5f}, true}, {{6, 0, 0}, false}, {{12, 0, 3}, false}};
  for (const Case& c : cases) {
    engine::NavMeshHit hit;
    // The search distance of 0.1 is small, so a point in the gap between floors, such as (6, 0,
    // 0), cannot snap to a neighbouring one.
    const bool found = engine::NavMesh::SamplePosition(c.point, hit, 0.1f, engine::NavMesh::AllAreas);
    EXPECT_EQ(found, c.walkable) << c.point.x << ", " << c.point.z;
  }
  // The bad floor costs one error, and the remaining floors still work.
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"SceneManager.LoadScene (Floored): navMesh floor 2 is not [xMin, zMin, xMax, zMax]"});
}

// Built from text as a scene file would be.
GameObject* BuildFromText(const std::string& text, const char* subject) {
  engine::Json::Document document;
  std::string error;
  // An ASSERT cannot be used in a function that returns a value, so a parse failure is recorded
  // and the function carries on.
  EXPECT_TRUE(engine::ParseJson(text, document.value(), error)) << error;
  // The object goes into the active scene, so callers load Main first. The subject becomes the
  // start of each logged message.
  engine::ObjectBuild build(subject, SceneManager::GetActiveScene());
  return build.Build(document.value(), nullptr);
}

TEST_F(SceneLoad, NumbersPastAFieldsRangeAreReportedAndTheDefaultKept) {
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  engine::LogCapture log;
  // 1e20 and -1e300 are valid JSON numbers but fit no int, so they must be refused before a
  // conversion, which would be undefined in C++.
  GameObject* object = BuildFromText(
      R"({"name": "Huge", "layer": 1e20, "components": [{"type": "Probe", "fields": {"mode": 1e20, "count": -1e300}}]})",
      "SceneManager.LoadScene (Huge)");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->layer(), 0);
  Probe* probe = object->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->mode, scenetest::ProbeMode::Zero);
  EXPECT_EQ(probe->count, 0);
  // ElementsAre requires exactly these three errors in this order: the object's own key first,
  // then the component's fields.
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre(
      "SceneManager.LoadScene (Huge) ERROR: object \"Huge\": \"layer\" must be an integer, found a number",
      ::testing::HasSubstr("Probe.mode: expected an integer, found a number"),
      ::testing::HasSubstr("Probe.count: expected an integer, found a number")));
}

TEST_F(SceneLoad, ChildrenThatAreNoListAreReported) {
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  engine::LogCapture log;
  GameObject* object = BuildFromText(R"({"name": "Box", "children": 5})", "SceneManager.LoadScene (Odd)");
  // The object itself is still built; just its children are skipped.
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->transform().childCount(), 0);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "SceneManager.LoadScene (Odd) ERROR: object \"Box\": \"children\" must be a list, "
                              "found an integer"});
}

TEST_F(SceneLoad, ObjectsNestedPastTheLimitAreNotBuiltAndTheFileIsNamed) {
  ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
  std::string text;
  constexpr int kLevels = 2000;
  // Each pass opens one more object inside the previous one's list. After the leaf, the second
  // loop closes them all, which gives 2001 nested objects.
  for (int i = 0; i < kLevels; ++i) text += R"({"name": "Level", "children": [)";
  text += R"({"name": "Leaf"})";
  for (int i = 0; i < kLevels; ++i) text += "]}";
  engine::LogCapture log;
  GameObject* root = BuildFromText(text, "SceneManager.LoadScene (Deep)");
  ASSERT_NE(root, nullptr);
  // Starts at 1 for the root and adds one for each first child, so the result counts levels and
  // can be compared with kMaxDepth.
  int levels = 1;
  for (engine::Transform* t = &root->transform(); t->childCount() > 0; t = t->GetChild(0)) ++levels;
  EXPECT_EQ(levels, engine::ObjectBuild::kMaxDepth);
  // The building stops at the limit and does not look at what lies below, so some 1900 levels cut
  // off produce one error and not one each.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(log.Errors()[0], ::testing::StartsWith("SceneManager.LoadScene (Deep) ERROR: object "));
  EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr("\"children\" nest deeper than 100 levels"));
}

}  // namespace
