#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

using engine::GameObject;
using engine::Resources::Load;
using scenetest::Journal;
using scenetest::Probe;

namespace {

struct Settings {
  int volume = 80;
  std::string name = "default";
  bool muted = true;
};
ENGINE_JSON_RECORD(Settings, volume, name, muted)

class Templates : public scenetest::SceneTest {};

TEST_F(Templates, InstanceRunsEveryAwakeBeforeAnyStartAndStartOnceBeforeTheFirstUpdate) {
  ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
  auto lamp = Load("Prefabs/Props/Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->name(), "Lamp");
  GameObject* a = engine::Instantiate(lamp);
  GameObject* b = engine::Instantiate(*lamp);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->name(), "Lamp(Clone)");
  EXPECT_EQ(a->scene(), engine::SceneManager::GetActiveScene());
  EXPECT_FLOAT_EQ(a->transform().localPosition().y, 0.5f);
  EXPECT_EQ(Lines("Awake").size(), 4u) << "Awake runs inside Instantiate";
  EXPECT_TRUE(Lines("Start").empty());
  runtime->RunFrames(3);

  EXPECT_EQ(Lines("Start").size(), 4u) << "once each";
  for (const std::string object : {"Lamp(Clone)", "Bulb"}) {
    EXPECT_LT(IndexOf(object + ".Awake"), IndexOf(object + ".Start"));
    EXPECT_LT(IndexOf(object + ".Start"), IndexOf(object + ".Update")) << object;
  }
  int lastAwake = -1;
  int firstStart = static_cast<int>(Journal().size());
  for (std::size_t i = 0; i < Journal().size(); ++i) {
    if (Journal()[i].ends_with(".Awake")) lastAwake = static_cast<int>(i);
    if (Journal()[i].ends_with(".Start")) firstStart = std::min(firstStart, static_cast<int>(i));
  }
  EXPECT_LT(lastAwake, firstStart);

  // The instance's references point into the instance, and were set before Awake.
  Probe* root = a->GetComponent<Probe>();
  Probe* bulb = a->transform().Find("Bulb")->gameObject().GetComponent<Probe>();
  EXPECT_EQ(root->target.get(), &bulb->gameObject());
  EXPECT_TRUE(root->targetAtAwake);
  EXPECT_EQ(root->countAtAwake, 2);
  EXPECT_EQ(bulb->other.get(), root);
  EXPECT_NE(b->GetComponent<Probe>()->target.get(), root->target.get());
}

TEST_F(Templates, InstanceUnderAParentKeepsItsLocalPoseAndJoinsTheParentsScene) {
  ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
  ASSERT_NE(engine::SceneManager::LoadScene("First", engine::LoadSceneMode::Additive), nullptr);
  GameObject* parent = GameObject::Find("A");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* lamp = engine::Instantiate(Load("Prefabs/Props/Lamp"), &parent->transform());
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->transform().parent(), &parent->transform());
  EXPECT_EQ(lamp->scene()->name(), "First");
  EXPECT_FLOAT_EQ(lamp->transform().position().x, 10.0f);
  EXPECT_FLOAT_EQ(lamp->transform().position().y, 0.5f);
  EXPECT_EQ(lamp->GetComponent<Probe>()->target.get(), &lamp->transform().GetChild(0)->gameObject());
}

TEST_F(Templates, CopyOfALiveObjectCarriesRegisteredFieldsAndPointsIntoItself) {
  ASSERT_NE(engine::SceneManager::LoadScene("Fields"), nullptr);
  GameObject* targets = GameObject::Find("Targets");
  GameObject* copy = engine::Instantiate(targets);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Targets(Clone)");
  GameObject& inner = copy->transform().Find("Inner")->gameObject();
  EXPECT_NE(&inner, &targets->transform().Find("Inner")->gameObject());
  EXPECT_EQ(inner.GetComponent<Probe>()->label, "inner");
  EXPECT_FLOAT_EQ(inner.transform().localPosition().y, 1.0f);

  // A reference out of the copied tree keeps its target; one inside follows the copy.
  GameObject* holder = GameObject::Find("Holder");
  GameObject* holderCopy = engine::Instantiate(holder);
  Probe* p = holderCopy->GetComponent<Probe>();
  EXPECT_EQ(p->target.get(), &targets->transform().Find("Inner")->gameObject());
  EXPECT_EQ(p->count, 7);
  ASSERT_EQ(holderCopy->GetComponents<Probe>().size(), 2u);
  EXPECT_FALSE(holderCopy->GetComponents<Probe>()[1]->enabled());
  EXPECT_FALSE(holderCopy->transform().Find("Hidden")->gameObject().activeSelf());
}

TEST_F(Templates, AsyncRequestCompletesOnALaterFrameWithTheCachedTemplate) {
  engine::ResourceRequest* request = engine::Resources::LoadAsync("Prefabs/Props/Lamp");
  ASSERT_NE(request, nullptr);
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->progress(), 0.0f);
  EXPECT_EQ(request->asset(), nullptr);
  runtime->RunFrame();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->progress(), 1.0f);
  ASSERT_NE(request->asset(), nullptr);
  EXPECT_EQ(request->asset(), Load("Prefabs/Props/Lamp"));

  engine::LogCapture log;
  engine::ResourceRequest* missing = engine::Resources::LoadAsync("Prefabs/Props/Nothing");
  runtime->RunFrame();
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset(), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0].rfind("Resources.LoadAsync (Prefabs/Props/Nothing) ERROR: no resource at this path", 0), 0u)
      << log.Errors()[0];
}

TEST_F(Templates, BadPathsAndFilesFailWithAClearError) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Prefabs/Props/Nothing", "Resources.Load (Prefabs/Props/Nothing) ERROR: no resource at this path"},
      {"../content/Prefabs/Props/Lamp", "Resources.Load (../content/Prefabs/Props/Lamp) ERROR: a resource path must stay inside the content folder"},
      {"/etc/passwd", "Resources.Load (/etc/passwd) ERROR: a resource path must stay inside the content folder"},
      {"Prefabs/Props/NotAnObject", "Resources.Load (Prefabs/Props/NotAnObject) ERROR: Prefabs/Props/NotAnObject.json must hold one object description, found a list"},
  };
  for (const auto& [path, message] : cases) {
    engine::LogCapture log;
    EXPECT_EQ(Load(path), nullptr) << path;
    ASSERT_EQ(log.Errors().size(), 1u) << path;
    EXPECT_EQ(log.Errors()[0].substr(0, message.size()), message);
  }
  engine::LogCapture log;
  EXPECT_EQ(engine::Instantiate(std::shared_ptr<const engine::Template>()), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Instantiate (null) ERROR: the template is null"});
}

TEST_F(Templates, JsonAssetsLoadAsTextOrIntoARecord) {
  auto text = engine::Resources::LoadJsonText("Data/Settings");
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("\"quiet\""), std::string::npos);
  Settings s;
  ASSERT_TRUE(engine::Resources::LoadRecord("Data/Settings", s));
  EXPECT_EQ(s.volume, 30);
  EXPECT_EQ(s.name, "quiet");
  EXPECT_TRUE(s.muted) << "a key the file lacks keeps its default";

  engine::LogCapture log;
  Settings untouched;
  EXPECT_FALSE(engine::Resources::LoadRecord("Data/Absent", untouched));
  EXPECT_EQ(untouched.volume, 80);
  EXPECT_TRUE(log.HasErrors());
}

TEST_F(Templates, UnloadUnusedAssetsDropsOnlyTemplatesNobodyHolds) {
  std::shared_ptr<const engine::Template> held = Load("Prefabs/Props/Lamp");
  std::weak_ptr<const engine::Template> dropped = Load("Prefabs/Props/Lamp");
  ASSERT_FALSE(dropped.expired()) << "the cache keeps it";
  held.reset();
  engine::AsyncOperation* op = engine::Resources::UnloadUnusedAssets();
  ASSERT_NE(op, nullptr);
  EXPECT_FALSE(op->isDone());
  runtime->RunFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(dropped.expired());

  held = Load("Prefabs/Props/Lamp");
  op = engine::Resources::UnloadUnusedAssets();
  runtime->RunFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Load("Prefabs/Props/Lamp"), held);
}

}  // namespace
