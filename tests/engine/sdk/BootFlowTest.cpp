// The way a platform layer starts the service from a step routine: build,
// await, subscribe, ask for sign-in when nobody is signed in, and wait for the
// first account-added event.
#include <gtest/gtest.h>

#include "data/TempFolder.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/sdk/StreamingServiceEmulator.h"
#include "engine/sdk/ZrwServices.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace {

class PlatformProbe : public engine::Component {
 public:
  Vantrel::ServiceUpdater updater;
  std::shared_ptr<Vantrel::ZrwServices> services;
  std::int64_t builtFrame = -1;
  std::int64_t readyFrame = -1;
  int readyEvents = 0;

  engine::Routine StartInit() {
    auto op = Vantrel::ZrwServicesBuilder::ForAndroid(updater).WithSave(true).Build();
    // Awaited as the base: the routine's generic await_transform would
    // otherwise take the derived type as an awaitable of its own.
    co_await static_cast<engine::AsyncOperation&>(*op);
    services = op->Result();
    if (!services) co_return;
    builtFrame = engine::Time::frameCount();
    auto& accounts = services->LocalAccountManager();
    accounts.AccountAdded().Subscribe([this](const Vantrel::LocalAccountPtr&) {
      if (readyEvents++ == 0) readyFrame = engine::Time::frameCount();
    });
    if (!accounts.PrimaryAccount()) accounts.PromptSignIn(Vantrel::SignInPromptOptions::Default);
  }
};

TEST(StreamingServiceBoot, FirstAccountMakesThePlatformReadyOnALaterFrame) {
  struct Row {
    const char* name;
    const char* settings;  // empty: no settings file at all
    const char* account;
  } rows[] = {
      {"no settings", "", "player"},
      {"signed in", R"({"service": {"accounts": [{"id": "ana"}]}})", "ana"},
      {"signs in at the prompt", R"({"service": {"accounts": [{"id": "late", "signedIn": false}]}})", "late"},
  };
  for (const auto& r : rows) {
    enginetest::TempFolder dir;
    engine::Runtime rt{{.fixedStep = 1 / 60.f, .dataDir = dir.path()}};
    if (*r.settings) {
      rt.GetService<engine::StreamingServiceEmulator>().Configure(*engine::PlatformSettings::Parse(r.settings),
                                                                  dir.path());
    }
    auto* probe = engine::GameObject::Create("PlatformInterface")->AddComponent<PlatformProbe>();
    probe->StartCoroutine(probe->StartInit());
    rt.RunFrames(8);
    ASSERT_TRUE(probe->services) << r.name;
    EXPECT_EQ(probe->readyEvents, 1) << r.name;
    EXPECT_GT(probe->readyFrame, probe->builtFrame) << r.name;
    auto primary = probe->services->LocalAccountManager().PrimaryAccount();
    ASSERT_TRUE(primary) << r.name;
    EXPECT_EQ(primary->Id(), r.account) << r.name;
  }
}

}  // namespace
