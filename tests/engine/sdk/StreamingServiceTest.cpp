#include <gtest/gtest.h>

#include "data/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/sdk/StreamingServiceEmulator.h"
#include "engine/sdk/ZrwServices.h"
#include "engine/time/Time.h"

namespace {

using engine::StreamingServiceEmulator;
using Vantrel::LocalAccountPtr;
using Vantrel::SaveDataError;
using Op = StreamingServiceEmulator::Operation;

class StreamingService : public ::testing::Test {
 protected:
  void Configure(const std::string& json) {
    auto settings = engine::PlatformSettings::Parse(json);
    ASSERT_TRUE(settings);
    emulator().Configure(*settings, dir.path());
  }
  StreamingServiceEmulator& emulator() { return rt.GetService<StreamingServiceEmulator>(); }

  std::shared_ptr<Vantrel::ZrwServices> Build(bool withSave = true) {
    auto op = Vantrel::ZrwServicesBuilder::ForAndroid(updater).WithSave(withSave).Build();
    EXPECT_FALSE(op->isDone());  // never on the calling frame
    rt.RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->Error().empty()) << op->Error();
    return op->Result();
  }
  std::int64_t Frame() const { return engine::Time::frameCount(); }

  enginetest::TempFolder dir;
  engine::Runtime rt{{.fixedStep = 1 / 60.f, .dataDir = dir.path()}};
  Vantrel::ServiceUpdater updater;
};

// One request of each kind, run through the save-data manager; reports the
// frame its callback came on and what it said.
struct Outcome {
  std::int64_t frame = -1;
  std::optional<SaveDataError> error;
  bool exists = false;
  engine::Bytes data;
};

void Request(Vantrel::ISaveDataManager& m, Op op, const LocalAccountPtr& account, const std::string& slot,
             Outcome& out, engine::Bytes bytes = {}) {
  auto stamp = [&out](const std::optional<SaveDataError>& e) {
    out.frame = engine::Time::frameCount();
    out.error = e;
  };
  switch (op) {
    case Op::DataExists:
      m.DataExistsAsync(account, slot, [&out, stamp](bool exists, const std::optional<SaveDataError>& e) {
        stamp(e);
        out.exists = exists;
      });
      break;
    case Op::Save: m.SaveDataAsync(account, slot, std::move(bytes), stamp); break;
    case Op::Load:
      m.LoadDataAsync(account, slot, [&out, stamp](const engine::Bytes& data, const std::optional<SaveDataError>& e) {
        stamp(e);
        out.data = data;
      });
      break;
    case Op::Delete: m.DeleteDataAsync(account, slot, stamp); break;
    case Op::Build: break;
  }
}

TEST_F(StreamingService, EachSlotOperationCompletesOnALaterFrameThroughItsCallback) {
  auto services = Build();
  auto& saves = *services->SaveDataManager();
  auto account = services->LocalAccountManager().PrimaryAccount();
  ASSERT_TRUE(account);
  const engine::Bytes payload = {1, 0, '{', '}'};

  struct Step {
    Op op;
    int delay;
    bool exists;
    std::optional<SaveDataError::Kind> error;
    engine::Bytes data;
  } steps[] = {
      {Op::Load, 1, false, SaveDataError::Kind::NotFound, {}},
      {Op::Save, 1, false, std::nullopt, {}},
      {Op::DataExists, 3, true, std::nullopt, {}},
      {Op::Load, 2, false, std::nullopt, payload},
      {Op::Delete, 1, false, std::nullopt, {}},
      {Op::DataExists, 1, false, std::nullopt, {}},
      {Op::Delete, 1, false, std::nullopt, {}},  // already gone: still fine
  };
  for (const auto& s : steps) {
    emulator().SetCompletionDelay(s.delay);
    Outcome out;
    const std::int64_t asked = Frame();
    Request(saves, s.op, account, "savegame", out, payload);
    EXPECT_EQ(out.frame, -1) << "completed within the call";
    for (int i = 0; i < s.delay - 1; ++i) {
      rt.RunFrame();
      EXPECT_EQ(out.frame, -1) << "completed early";
    }
    rt.RunFrame();
    EXPECT_EQ(out.frame, asked + s.delay);
    EXPECT_EQ(out.error.has_value(), s.error.has_value());
    if (s.error && out.error) {
      EXPECT_EQ(out.error->kind, *s.error);
    }
    EXPECT_EQ(out.exists, s.exists);
    EXPECT_EQ(out.data, s.data);
  }
}

TEST_F(StreamingService, InjectedFailureArrivesAsTheOperationsErrorAndTheWorkIsNotDone) {
  auto services = Build();
  auto& saves = *services->SaveDataManager();
  auto account = services->LocalAccountManager().PrimaryAccount();
  const auto slotFile = emulator().SlotPath(account->Id(), "prefs");
  for (Op op : {Op::Save, Op::DataExists, Op::Load, Op::Delete}) {
    emulator().FailNext(op, {SaveDataError::Kind::Storage, "disk on fire"});
    Outcome failed;
    Request(saves, op, account, "prefs", failed, {7});
    rt.RunFrame();
    ASSERT_TRUE(failed.error) << static_cast<int>(op);
    EXPECT_EQ(failed.error->message, "disk on fire");
    EXPECT_FALSE(failed.exists);
    EXPECT_TRUE(failed.data.empty());
    EXPECT_FALSE(engine::Files::Exists(slotFile)) << static_cast<int>(op);

    Outcome next;  // the failure was for one request only
    Request(saves, op, account, "prefs", next, {7});
    rt.RunFrame();
    EXPECT_EQ(next.error.has_value(), op == Op::Load) << static_cast<int>(op);  // load: nothing saved yet
    if (op == Op::Save) {
      EXPECT_TRUE(engine::Files::Exists(slotFile));
      Outcome clear;
      Request(saves, Op::Delete, account, "prefs", clear);
      rt.RunFrame();
    }
  }

  emulator().FailNext(Op::Build, {SaveDataError::Kind::Storage, "service down"});
  auto op = Vantrel::ZrwServicesBuilder::ForAndroid(updater).WithSave(true).Build();
  engine::LogCapture log;
  rt.RunFrame();
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(op->Result());
  EXPECT_EQ(op->Error(), "service down");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "service down"));
}

TEST_F(StreamingService, WithoutSettingsOneAccountIsSignedInAndAnnouncedToTheFirstListener) {
  auto services = Build();
  auto& accounts = services->LocalAccountManager();
  ASSERT_TRUE(accounts.PrimaryAccount());
  EXPECT_EQ(accounts.PrimaryAccount()->Id(), "player");

  std::vector<std::string> added;
  accounts.AccountAdded().Subscribe([&](const LocalAccountPtr& a) { added.push_back(a->Id()); });
  EXPECT_TRUE(added.empty());
  rt.RunFrame();
  EXPECT_EQ(added, std::vector<std::string>{"player"});
  rt.RunFrames(3);
  EXPECT_EQ(added.size(), 1u);  // told once
}

TEST_F(StreamingService, RemovingThePrimaryAccountFiresAccountLeftAndEndsItsAccess) {
  Configure(R"({"service": {"accounts": [{"id": "alice"}, {"id": "bob", "name": "Bob B"}]}})");
  auto services = Build();
  auto& accounts = services->LocalAccountManager();
  std::vector<std::string> events;
  accounts.AccountAdded().Subscribe([&](const LocalAccountPtr& a) { events.push_back("+" + a->Id()); });
  accounts.AccountLeft().Subscribe([&](const LocalAccountPtr& a) { events.push_back("-" + a->Id()); });
  rt.RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"+alice", "+bob"}));
  auto alice = accounts.PrimaryAccount();
  ASSERT_EQ(alice->Id(), "alice");

  emulator().RemoveAccount("alice");
  EXPECT_EQ(accounts.PrimaryAccount(), alice);  // the change reaches the game with its event
  rt.RunFrame();
  EXPECT_EQ(events.back(), "-alice");
  ASSERT_TRUE(accounts.PrimaryAccount());
  EXPECT_EQ(accounts.PrimaryAccount()->DisplayName(), "Bob B");
  EXPECT_EQ(alice->Id(), "alice");  // the old handle stays readable

  Outcome late;
  Request(*services->SaveDataManager(), Op::Save, alice, "savegame", late, {1});
  rt.RunFrame();
  ASSERT_TRUE(late.error);
  EXPECT_EQ(late.error->kind, SaveDataError::Kind::NotSignedIn);

  emulator().RemoveAccount("bob");
  emulator().AddAccount("carol");
  rt.RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"+alice", "+bob", "-alice", "-bob", "+carol"}));
  EXPECT_EQ(accounts.PrimaryAccount()->Id(), "carol");
}

TEST_F(StreamingService, SignInPromptShowsTheOverlayAndSignsInTheWaitingAccount) {
  Configure(R"({"service": {"language": "tr-TR", "accounts": [{"id": "later", "signedIn": false}]}})");
  auto services = Build();
  auto& accounts = services->LocalAccountManager();
  auto& platform = services->GamePlatform();
  EXPECT_FALSE(accounts.PrimaryAccount());
  EXPECT_EQ(services->LanguageProvider().GetLanguageCode(), "tr-TR");

  std::vector<std::string> events;
  accounts.AccountAdded().Subscribe([&](const LocalAccountPtr& a) { events.push_back("+" + a->Id()); });
  platform.OverlayShown().Subscribe([&] { events.push_back("shown"); });
  platform.OverlayHidden().Subscribe([&] { events.push_back("hidden"); });
  accounts.PromptSignIn(Vantrel::SignInPromptOptions::Default);
  EXPECT_TRUE(events.empty());
  rt.RunFrame();
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
  rt.RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "+later", "hidden"}));
  EXPECT_EQ(accounts.PrimaryAccount()->Id(), "later");

  // Nobody left waiting: the overlay stays until it is closed.
  events.clear();
  accounts.PromptSignIn();
  rt.RunFrames(4);
  EXPECT_EQ(events, std::vector<std::string>{"shown"});
  EXPECT_TRUE(emulator().IsOverlayShown());
  emulator().CloseOverlay();
  rt.RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_EQ(emulator().SignInPromptCount(), 2);

  platform.ShowQorvelaButton();
  EXPECT_TRUE(emulator().IsButtonShown());
  platform.HideQorvelaButton();
  EXPECT_FALSE(emulator().IsButtonShown());
  platform.SetLocale("pt", "BR");
  EXPECT_EQ(emulator().Locale(), (std::pair<std::string, std::string>{"pt", "BR"}));
}

TEST_F(StreamingService, SlotsLiveInOneFolderPerAccountAndNamesCannotLeaveIt) {
  Configure(R"({"service": {"accounts": [{"id": "alice"}, {"id": "bob"}]}})");
  auto services = Build();
  auto& saves = *services->SaveDataManager();
  auto alice = services->LocalAccountManager().PrimaryAccount();
  services->LocalAccountManager().AccountAdded().Subscribe([](const LocalAccountPtr&) {});
  rt.RunFrame();

  Outcome saved;
  Request(saves, Op::Save, alice, "savegame", saved, {9, 9});
  rt.RunFrame();
  EXPECT_FALSE(saved.error);
  EXPECT_EQ(engine::Files::ReadBytes(dir / "alice/savegame"), (engine::Bytes{9, 9}));
  EXPECT_FALSE(engine::Files::Exists(dir / "bob/savegame"));

  for (const char* bad : {"../escape", "a/b", "", ".hidden", "x\\y"}) {
    Outcome out;
    Request(saves, Op::Save, alice, bad, out, {1});
    rt.RunFrame();
    ASSERT_TRUE(out.error) << bad;
    EXPECT_EQ(out.error->kind, SaveDataError::Kind::InvalidName) << bad;
  }
  EXPECT_FALSE(engine::Files::Exists(dir.path().parent_path() / "escape"));
  EXPECT_FALSE(engine::Files::Exists(dir / "escape"));
}

TEST_F(StreamingService, DisposedSetsAndUpdatersDropPendingCallbacks) {
  auto services = Build();
  auto account = services->LocalAccountManager().PrimaryAccount();
  Outcome out;
  Request(*services->SaveDataManager(), Op::Save, account, "savegame", out, {1});
  services->Dispose();
  rt.RunFrames(2);
  EXPECT_EQ(out.frame, -1);
  EXPECT_FALSE(services->LocalAccountManager().PrimaryAccount());

  auto second = Build();
  Outcome viaSecond;
  Request(*second->SaveDataManager(), Op::Save, account, "savegame", viaSecond, {1});
  updater.Dispose();
  rt.RunFrames(2);
  EXPECT_EQ(viaSecond.frame, -1);
  EXPECT_EQ(emulator().PendingCount(), 0u);
}

TEST_F(StreamingService, BuiltWithoutSaveSupportHasNoSaveDataManager) {
  EXPECT_EQ(Build(false)->SaveDataManager(), nullptr);
}

}  // namespace
