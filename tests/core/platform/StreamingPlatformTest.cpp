/*
 * Runs the Android platform against an emulated streaming service: start-up, account changes,
 * sign-out, and the saving and loading of slots. The service lives in the runtime, and its answers
 * reach the platform as frames are run, so a test acts, runs frames and then checks the recorded
 * events or the slot files. A slot must first be loaded for the signed-in account before the
 * platform agrees to write it. Many tests therefore begin with a load whose result they ignore.
 * Most slot tests use a small record with its own codec in place of the game's records.
 */
#include <vector>

#include "PlatformTestSupport.h"
#include "core/platform/PlatformAndroid.h"
#include "engine/data/Files.h"
#include "engine/data/PlatformSettings.h"
#include "engine/sdk/StreamingServiceEmulator.h"
#include "engine/time/Time.h"

namespace {

using platformtest::PlatformTest;
using platformtest::TestCodec;
using platformtest::TestRecord;
using Kind = Kestrune::OperationError::Kind;

// Makes the slot calls public, so that tests can pass their own record type and codec.
class TestAndroid : public PlatformAndroid {
 public:
  using PlatformAndroid::Binding;
  using PlatformAndroid::DeleteSlot;
  using PlatformAndroid::LoadSlot;
  using PlatformAndroid::SaveSlot;
};

class StreamingTest : public PlatformTest {
 protected:
  void SetUp() override {
    // The base comes first, because the service is fetched from the runtime that it creates. The
    // account must be configured before a platform starts, since the first account is what makes
    // the platform ready.
    PlatformTest::SetUp();
    service().Configure(*engine::PlatformSettings::Parse(R"({"service": {"accounts": [{"id": "ana"}], "language": "fr-BE"}})"),
                        data.path() / "service");
  }
  void TearDown() override {
    // The reload hook is static and may capture locals of a test, so it must not outlive that
    // test.
    QorvelaPlatformInterface::ReloadGame() = nullptr;
    PlatformTest::TearDown();
  }
  // A fresh runtime and service, for each row of a table.
  void Restart() {
    // Runtime and service are new after this, but the temporary folders belong to the fixture
    // object, so files written earlier stay on disk.
    TearDown();
    SetUp();
    events.clear();
  }
  engine::StreamingServiceEmulator& service() { return runtime->GetService<engine::StreamingServiceEmulator>(); }

  // A platform started and ready, with its events recorded.
  TestAndroid* Ready() {
    // The platform is not registered as the instance; a test that goes through the static
    // accessors has to call UseInstance itself. Recording starts once the platform is ready, so
    // events holds what is raised from then on.
    auto* platform = MakePlatform<TestAndroid>();
    platform->StartInit();
    for (int i = 0; i < 10 && !platform->FinishedInit(); ++i) runtime->RunFrame();
    EXPECT_TRUE(platform->FinishedInit());
    Record(*platform);
    return platform;
  }
  void Record(PlatformInterface& platform) {
    // The account can be null in this event, which is recorded as none.
    platform.ProfileChanged.Subscribe([this](const PlatformInterface::Account& a) {
      events.push_back("changed:" + (a ? a->Id() : std::string("none")));
    });
    platform.ProfileSignOut.Subscribe([this] { events.push_back("signed out"); });
  }
  // Frames until the record is done (at most a few); false when it never is.
  template <class Op>
  bool Await(const Op& op) {
    for (int i = 0; i < 10 && !op->isDone(); ++i) runtime->RunFrame();
    return op->isDone();
  }
  engine::Bytes Slot(const std::string& account, const std::string& slot) {
    // Reads the file of the service directly, past the platform under test. A missing file and an
    // empty one both come back as no bytes.
    auto bytes = engine::Files::ReadBytes(service().SlotPath(account, slot));
    return bytes ? *bytes : engine::Bytes{};
  }

  std::vector<std::string> events;
  RecordCodec<TestRecord> codec = TestCodec();
};

TEST_F(StreamingTest, InitPlatformMakesOneLastingAndroidPlatform) {
  Manager::activePlatform = Manager::ActivePlatform::None;
  ASSERT_TRUE(PlatformInterface::InitPlatform());
  PlatformInterface* platform = PlatformInterface::Instance();
  ASSERT_NE(dynamic_cast<PlatformAndroid*>(platform), nullptr);
  EXPECT_NE(dynamic_cast<IVantrelPlatformInterface*>(platform), nullptr);
  EXPECT_EQ(platform->gameObject().name(), "PlatformInterface");
  EXPECT_TRUE(platform->gameObject().dontDestroyOnLoad());
  EXPECT_EQ(Manager::activePlatform, Manager::ActivePlatform::Mobile);
  // InitPlatform also applies the platform's own physics step: 0.033 replaces the 1/60 that the
  // runtime was started with.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.033f);
  EXPECT_FALSE(platform->OfflinePlayAllowed());

  // A value that InitPlatform would not choose here, so that the ignored second call can be seen
  // to leave it alone.
  Manager::activePlatform = Manager::ActivePlatform::Windows;
  engine::LogCapture log;
  EXPECT_FALSE(PlatformInterface::InitPlatform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "InitPlatform ignored, since we already had a platform instance."));
  EXPECT_EQ(PlatformInterface::Instance(), platform);
  EXPECT_EQ(Manager::activePlatform, Manager::ActivePlatform::Windows);
  EXPECT_EQ(engine::FindObjectsOfType<PlatformInterface>().size(), 1u);

  // The service set comes up over frames, the first account makes it ready.
  EXPECT_FALSE(platform->FinishedInit());
  runtime->RunFrames(6);
  EXPECT_TRUE(platform->FinishedInit());
  // The fixture does not reset this static, so the test does it.
  Manager::activePlatform = Manager::ActivePlatform::None;
}

TEST_F(StreamingTest, AccountChangesBecomeAtMostOneProfileEventPerFrame) {
  // Both changes of a row happen between two frames, so the platform sees only the outcome. Going
  // from ana to bob is one change with no sign-out, in whichever order they come. A second account
  // next to ana changes nothing, because ana stays the primary one.
  struct Row {
    const char* name;
    std::function<void(engine::StreamingServiceEmulator&)> act;
    std::vector<std::string> events;
  } rows[] = {
      {"leave then join", [](auto& s) { s.RemoveAccount("ana"); s.AddAccount("bob"); }, {"changed:bob"}},
      {"join then leave", [](auto& s) { s.AddAccount("bob"); s.RemoveAccount("ana"); }, {"changed:bob"}},
      {"leave alone", [](auto& s) { s.RemoveAccount("ana"); }, {"signed out"}},
      {"a second account joins", [](auto& s) { s.AddAccount("bob"); }, {}},
  };
  for (const auto& r : rows) {
    // Each row needs ana signed in again, and the row before may have removed her.
    Restart();
    engine::LogCapture log;
    auto* platform = Ready();
    EXPECT_TRUE(events.empty()) << r.name << ": the first account raises nothing";
    r.act(service());
    runtime->RunFrames(4);
    EXPECT_EQ(events, r.events) << r.name;
    // A sign-out alone does not take readiness away; the reload that follows the prompt does, as a
    // later test shows.
    EXPECT_TRUE(platform->FinishedInit()) << r.name;
  }
}

TEST_F(StreamingTest, JoinInALaterFrameAfterASignOutRaisesNothing) {
  auto* platform = Ready();
  service().RemoveAccount("ana");
  // These frames make the difference from the table above: the sign-out is raised before bob
  // joins, so there is no account left to change from.
  runtime->RunFrames(3);
  service().AddAccount("bob");
  runtime->RunFrames(3);
  EXPECT_EQ(events, std::vector<std::string>{"signed out"});
  EXPECT_TRUE(platform->FinishedInit());
}

TEST_F(StreamingTest, SignOutPromptReloadsTheGameAndTheNextAccountMakesItReady) {
  engine::LogCapture log;
  // The hub is found in two steps, first the object by this tag and then its Manager. The next
  // test leaves out one after the other.
  engine::GameObject* reader = engine::GameObject::Create("Player_Input_Reader");
  reader->SetTag("PlayerInputReader");
  Manager* hub = reader->AddComponent<Manager>();
  int reloads = 0;
  QorvelaPlatformInterface::ReloadGame() = [&](Manager& m) {
    EXPECT_EQ(&m, hub);
    ++reloads;
  };
  auto* platform = Ready();
  // What the main menu does with a sign-out.
  platform->ProfileSignOut.Subscribe([platform] { platform->ShowPrimaryAccountSignedOutPrompt(); });
  // Prompts are counted from here, so any made during start-up do not matter.
  const int promptsBefore = service().SignInPromptCount();

  service().RemoveAccount("ana");
  runtime->RunFrames(3);
  EXPECT_EQ(reloads, 1);
  // The reload puts the platform back to waiting for a first account. That is why bob makes it
  // ready below without raising a profile event.
  EXPECT_FALSE(platform->FinishedInit());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Restarting game on signing out"));

  // The reloaded boot asks for sign-in; the account that signs in is a first one again.
  platform->ShowSignInPrompt();
  EXPECT_EQ(service().SignInPromptCount(), promptsBefore + 1);
  service().AddAccount("bob");
  runtime->RunFrames(3);
  EXPECT_TRUE(platform->FinishedInit());
  EXPECT_EQ(events, std::vector<std::string>{"signed out"});

  // A signed-in player is never prompted.
  log.Clear();
  // With bob signed in the request is dropped with a warning, and the count stays where it was.
  platform->ShowSignInPrompt();
  runtime->RunFrames(2);
  EXPECT_EQ(service().SignInPromptCount(), promptsBefore + 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ignoring sign-in request, user already signed in."));
}

TEST_F(StreamingTest, SignOutPromptWithoutAHubPromptsInstead) {
  auto* platform = Ready();
  service().RemoveAccount("ana");
  runtime->RunFrames(3);
  engine::LogCapture log;
  const int before = service().SignInPromptCount();
  platform->ShowPrimaryAccountSignedOutPrompt();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No input reader, cannot restart after signing out."));
  EXPECT_EQ(service().SignInPromptCount(), before + 1);

  // The second case: the tagged object is there but has no Manager. No reload happens in either
  // case, so the platform stays ready.
  engine::GameObject::Create("Reader")->SetTag("PlayerInputReader");
  log.Clear();
  platform->ShowPrimaryAccountSignedOutPrompt();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Manager, cannot restart after signing out."));
  EXPECT_TRUE(platform->FinishedInit());
}

TEST_F(StreamingTest, SlotsRoundTripUnencryptedAndCompleteOnALaterFrame) {
  auto* platform = Ready();
  using B = TestAndroid::Binding;
  auto none = platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr);
  // No frame has run since the call, so an answer already here would mean that it was completed
  // inside the call.
  EXPECT_FALSE(none->isDone());
  ASSERT_TRUE(Await(none));
  EXPECT_EQ(none->data(), nullptr);
  ASSERT_TRUE(none->exception());
  // An empty slot is an error of its own kind when no defaults are given. It still counts as a
  // load, so the save below is accepted.
  EXPECT_EQ(none->exception()->kind, Kind::NotFound);

  auto save = platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"{\"loops\":2}"}, codec);
  EXPECT_FALSE(save->isDone());
  ASSERT_TRUE(Await(save));
  EXPECT_FALSE(save->exception());
  // The length is given because the text holds a zero byte, at which a plain C string would end: 2
  // version bytes and 11 characters make 13.
  EXPECT_EQ(engine::ToString(Slot("ana", "savegame")), std::string("\x01\x00{\"loops\":2}", 13));

  auto exists = platform->SaveFileExistsAsync();
  ASSERT_TRUE(Await(exists));
  EXPECT_TRUE(exists->exists());

  auto load = platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr);
  ASSERT_TRUE(Await(load));
  ASSERT_TRUE(load->data());
  EXPECT_EQ(load->data()->text, "{\"loops\":2}");
  EXPECT_FALSE(load->exception());

  // Preferences: missing ones are the defaults; saved ones come back.
  auto prefs = platform->LoadSlot<TestRecord>(B::Prefs, "prefs", codec,
                                              [] { return std::make_shared<TestRecord>(TestRecord{"defaults"}); });
  ASSERT_TRUE(Await(prefs));
  // The factory turns a missing slot into data. The last load passes no factory, so its text can
  // only come from the slot.
  ASSERT_TRUE(prefs->data());
  EXPECT_EQ(prefs->data()->text, "defaults");
  ASSERT_TRUE(Await(platform->SaveSlot(B::Prefs, "prefs", TestRecord{"{\"volume\":3}"}, codec)));
  auto again = platform->LoadSlot<TestRecord>(B::Prefs, "prefs", codec, nullptr);
  ASSERT_TRUE(Await(again));
  EXPECT_EQ(again->data()->text, "{\"volume\":3}");

  auto erase = platform->DeleteSaveGameOnDiskAsync();
  ASSERT_TRUE(Await(erase));
  EXPECT_FALSE(erase->exception());
  EXPECT_TRUE(Slot("ana", "savegame").empty());
}

TEST_F(StreamingTest, TheGamesOwnRecordsGoToTheSlotsUnencrypted) {
  auto* platform = Ready();
  // The default volume is 1.0 and the saved one 0.5, so the final check cannot be met by defaults.
  PlatformRecords::NewDefaultPrefs() = [] {
    auto prefs = std::make_shared<GamePrefs>();
    prefs->volume = 1.0f;
    return prefs;
  };
  // This load finds nothing but is needed: without it the save below would be refused.
  auto first = platform->LoadDefaultSaveGameFileFromDiskAsync();
  ASSERT_TRUE(Await(first));
  EXPECT_EQ(first->data(), nullptr);
  auto prefs = platform->LoadGamePrefsFromDiskAsync();
  ASSERT_TRUE(Await(prefs));
  ASSERT_TRUE(prefs->data());
  EXPECT_FLOAT_EQ(prefs->data()->volume, 1.0f);

  NewSaveGameFile save;
  save.saveGameUniqueID = "ana_20240101_1200";
  save.backToReality = true;
  ASSERT_TRUE(Await(platform->SaveSelectedGameFileToDiskAsync(save)));
  prefs->data()->volume = 0.5f;
  ASSERT_TRUE(Await(platform->SaveGamePrefsToDiskAsync(*prefs->data())));
  const std::string stored = engine::ToString(Slot("ana", "savegame"));
  // The version bytes are followed directly by an opening brace and the id can be found as text,
  // so the record is stored in the clear.
  EXPECT_EQ(stored.substr(0, 3), std::string("\x01\x00{", 3));
  EXPECT_NE(stored.find("ana_20240101_1200"), std::string::npos);

  auto loaded = platform->LoadDefaultSaveGameFileFromDiskAsync();
  ASSERT_TRUE(Await(loaded));
  ASSERT_TRUE(loaded->data());
  EXPECT_EQ(loaded->data()->saveGameUniqueID, "ana_20240101_1200");
  EXPECT_TRUE(loaded->data()->backToReality);
  auto prefsAgain = platform->LoadGamePrefsFromDiskAsync();
  ASSERT_TRUE(Await(prefsAgain));
  EXPECT_FLOAT_EQ(prefsAgain->data()->volume, 0.5f);
}

TEST_F(StreamingTest, StoredBytesThatCannotBeReadAreAnErrorAndAreKeptAside) {
  auto* platform = Ready();
  using B = TestAndroid::Binding;
  const engine::Bytes broken = engine::ToBytes("not a record");
  // Zero bytes count as no save, without an error, unlike a slot that is missing. The broken text
  // fails in the codec because its first byte is n and not 1. The last row is version 1, 0 and the
  // text ok.
  struct Row {
    const char* name;
    engine::Bytes stored;
    bool hasData;
    std::optional<Kind> error;
  } rows[] = {
      {"zero bytes", {}, false, std::nullopt},
      {"undecodable", broken, false, Kind::Unreadable},
      {"fine", {1, 0, 'o', 'k'}, true, std::nullopt},
  };
  for (const auto& r : rows) {
    // The service has not saved anything yet, so its folder may be missing and has to exist before
    // the file is written.
    ASSERT_TRUE(engine::Files::CreateFolders(service().SlotPath("ana", "savegame").parent_path()));
    ASSERT_TRUE(engine::Files::WriteAtomic(service().SlotPath("ana", "savegame"), r.stored));
    // Removes the copy kept by the row before; otherwise the row that needs none would find it.
    engine::Files::Delete(service().SlotPath("ana", "savegame.corrupt"));
    engine::LogCapture log;
    auto load = platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr);
    ASSERT_TRUE(Await(load)) << r.name;
    EXPECT_EQ(load->data() != nullptr, r.hasData) << r.name;
    EXPECT_EQ(load->exception() ? std::optional<Kind>(load->exception()->kind) : std::nullopt, r.error) << r.name;
    // The new game's first save comes after the copy.
    ASSERT_TRUE(Await(platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"new"}, codec))) << r.name;
    const bool unreadable = r.error == Kind::Unreadable;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Failed to deserialize save data, possibly corrupted."), unreadable)
        << r.name;
    // The copy must hold the old bytes although the slot itself has been overwritten with the new
    // record.
    EXPECT_EQ(Slot("ana", "savegame.corrupt"), unreadable ? r.stored : engine::Bytes{}) << r.name;
  }
}

// A load that failed at the service read nothing, but the slot may hold the
// player's save: the new game's first save keeps it aside before writing.
TEST_F(StreamingTest, ASaveWhoseLoadFailedAtTheServiceIsKeptAsideBeforeTheFirstSave) {
  auto* platform = Ready();
  using B = TestAndroid::Binding;
  using Op = engine::StreamingServiceEmulator::Operation;
  const engine::Bytes stored = {1, 0, 'o', 'l', 'd'};
  ASSERT_TRUE(engine::Files::CreateFolders(service().SlotPath("ana", "savegame").parent_path()));
  ASSERT_TRUE(engine::Files::WriteAtomic(service().SlotPath("ana", "savegame"), stored));
  const Vantrel::SaveDataError outage{Vantrel::SaveDataError::Kind::Storage, "service unavailable"};

  // The failure applies to the next load only, so it has to be ordered again for the second
  // attempt.
  service().FailNext(Op::Load, outage);
  auto load = platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr);
  ASSERT_TRUE(Await(load));
  EXPECT_FALSE(load->data());
  ASSERT_TRUE(load->exception());

  // Still unreadable when the first save comes: the save is refused, the slot untouched.
  service().FailNext(Op::Load, outage);
  // Before its first write the save reads the slot in order to keep a copy. That read fails here,
  // and writing all the same would destroy the only copy of the old save.
  auto refused = platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"new"}, codec);
  ASSERT_TRUE(Await(refused));
  ASSERT_TRUE(refused->exception());
  EXPECT_EQ(Slot("ana", "savegame"), stored);

  // Readable again: kept first, then written.
  ASSERT_TRUE(Await(platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"new"}, codec)));
  EXPECT_EQ(Slot("ana", "savegame.corrupt"), stored);
  EXPECT_EQ(engine::ToString(Slot("ana", "savegame")), std::string("\x01\x00new", 5));
  // Once kept, later saves just write.
  ASSERT_TRUE(Await(platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"later"}, codec)));
  // A second copy would have been given this name, so its absence shows that the later save made
  // none.
  EXPECT_TRUE(Slot("ana", "savegame.corrupt_2").empty());
}

TEST_F(StreamingTest, EachUnreadableSaveIsKeptNumberedUpToFive) {
  auto* platform = Ready();
  using B = TestAndroid::Binding;
  ASSERT_TRUE(engine::Files::CreateFolders(service().SlotPath("ana", "savegame").parent_path()));
  // The first copy has no number and the next four end in _2 to _5. The sixth round finds all five
  // names taken, logs a warning and keeps no copy, but its new save still goes through.
  for (int i = 1; i <= 6; ++i) {
    const engine::Bytes broken = engine::ToBytes("broken " + std::to_string(i));
    ASSERT_TRUE(engine::Files::WriteAtomic(service().SlotPath("ana", "savegame"), broken));
    engine::LogCapture log;
    ASSERT_TRUE(Await(platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr)));
    ASSERT_TRUE(Await(platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"new"}, codec))) << i;
    if (i == 6) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                               "The unreadable save is not kept: 5 unreadable saves are kept already."));
    }
  }
  EXPECT_EQ(engine::ToString(Slot("ana", "savegame.corrupt")), "broken 1");
  for (int i = 2; i <= 5; ++i)
    EXPECT_EQ(engine::ToString(Slot("ana", "savegame.corrupt_" + std::to_string(i))), "broken " + std::to_string(i));
  EXPECT_TRUE(Slot("ana", "savegame.corrupt_6").empty());
}

TEST_F(StreamingTest, SavesGoOnlyToTheAccountTheyWereLoadedFor) {
  auto* platform = Ready();
  using B = TestAndroid::Binding;
  // Nothing loaded yet: nothing may be written.
  auto early = platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"early"}, codec);
  // Refused within the call, with no frame run. The kind is NotSignedIn although ana is signed in,
  // because no load has yet tied the slot to her.
  ASSERT_TRUE(early->isDone());
  ASSERT_TRUE(early->exception());
  EXPECT_EQ(early->exception()->kind, Kind::NotSignedIn);

  ASSERT_TRUE(Await(platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr)));
  ASSERT_TRUE(Await(platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"ana's"}, codec)));

  // Another player takes over before the reload.
  service().RemoveAccount("ana");
  service().AddAccount("bob");
  // The platform now has bob as its account, while the game still holds what was loaded for ana.
  // Writing that would put her progress into his slot.
  runtime->RunFrames(3);
  for (auto op : {platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"stray"}, codec)}) {
    ASSERT_TRUE(op->isDone());
    ASSERT_TRUE(op->exception());
    EXPECT_EQ(op->exception()->kind, Kind::NotSignedIn);
  }
  auto erase = platform->DeleteSaveGameOnDiskAsync();
  ASSERT_TRUE(erase->isDone());
  EXPECT_TRUE(erase->exception());
  // Gives a write that was started by mistake the time to land before the slots are compared.
  runtime->RunFrames(3);
  EXPECT_TRUE(Slot("bob", "savegame").empty());
  // The literal is split because a is a hex digit: in one piece, \x00a would be read as a single
  // escape. The length 7 is 2 version bytes and 5 characters.
  EXPECT_EQ(engine::ToString(Slot("ana", "savegame")), std::string("\x01\x00" "ana's", 7));

  // The reload loads for bob (a new game), and from then on writes go to bob.
  ASSERT_TRUE(Await(platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr)));
  // The load before this found nothing for bob, but it moves the permission to write over to him.
  ASSERT_TRUE(Await(platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"bob's"}, codec)));
  EXPECT_EQ(engine::ToString(Slot("bob", "savegame")), std::string("\x01\x00" "bob's", 7));
}

TEST_F(StreamingTest, NobodySignedInFailsEveryRequestAtOnce) {
  auto* platform = Ready();
  using B = TestAndroid::Binding;
  // Loaded while ana is still here, so the refusals below come from the missing account and not
  // from a missing load.
  ASSERT_TRUE(Await(platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr)));
  service().RemoveAccount("ana");
  runtime->RunFrames(3);
  engine::LogCapture log;
  auto save = platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"x"}, codec);
  auto load = platform->LoadSlot<TestRecord>(B::Prefs, "prefs", codec, [] { return std::make_shared<TestRecord>(); });
  auto exists = platform->SaveFileExistsAsync();
  auto erase = platform->DeleteSaveGameOnDiskAsync();
  // The records have different types, so they are cast to their common base to go through one
  // loop. None of them may need a frame to finish.
  for (const Kestrune::AsyncOperationBase* op : {static_cast<Kestrune::AsyncOperationBase*>(save.get()),
                                                 static_cast<Kestrune::AsyncOperationBase*>(load.get()),
                                                 static_cast<Kestrune::AsyncOperationBase*>(exists.get()),
                                                 static_cast<Kestrune::AsyncOperationBase*>(erase.get())}) {
    ASSERT_TRUE(op->isDone());
    ASSERT_TRUE(op->exception());
    EXPECT_EQ(op->exception()->kind, Kind::NotSignedIn);
  }
  EXPECT_TRUE(load->data());  // the preferences' defaults all the same
  EXPECT_FALSE(exists->exists());
  // The list is compared whole, so each request must warn exactly once, in the order of the calls.
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Save data savegame failed, no user signed in.",
                                                      "Load data prefs failed, no user signed in.",
                                                      "Failed to check if savegame exists, no user signed in.",
                                                      "Failed to delete savegame, no user signed in."}));
}

TEST_F(StreamingTest, ServiceFailuresCompleteTheRecordWithTheError) {
  auto* platform = Ready();
  using B = TestAndroid::Binding;
  // Without this load the save would be refused at once and never reach the failure set up in the
  // service.
  ASSERT_TRUE(Await(platform->LoadSlot<TestRecord>(B::SaveGame, "savegame", codec, nullptr)));
  service().FailNext(engine::StreamingServiceEmulator::Operation::Save,
                     {Vantrel::SaveDataError::Kind::Storage, "disk full"});
  engine::LogCapture log;
  auto save = platform->SaveSlot(B::SaveGame, "savegame", TestRecord{"x"}, codec);
  ASSERT_TRUE(Await(save));
  ASSERT_TRUE(save->exception());
  // The game sees the storage failure as General, with the service's message passed on unchanged.
  EXPECT_EQ(save->exception()->kind, Kind::General);
  EXPECT_EQ(save->exception()->message, "disk full");
  EXPECT_TRUE(Slot("ana", "savegame").empty());
}

TEST_F(StreamingTest, OverlayLanguageAndButton) {
  auto* platform = Ready();
  std::vector<std::string> seen;
  // Each handler asks for the state while its event is being raised. The state must be updated
  // before the event, so the question mark would show the wrong order.
  platform->SignInPromptOpened.Subscribe([&] { seen.push_back(platform->SignInPromptShowing() ? "opened" : "?"); });
  platform->ProfileSignInCanceled.Subscribe([&] { seen.push_back(platform->SignInPromptShowing() ? "?" : "closed"); });
  service().OpenOverlay();
  runtime->RunFrames(2);
  EXPECT_TRUE(platform->SignInPromptShowing());
  service().CloseOverlay();
  runtime->RunFrames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"}));

  // The service was set up with fr-BE, and the language part alone decides. The change to tr-TR
  // below is picked up without a restart.
  EXPECT_EQ(platform->GetSystemDefaultLanguage(), AvailableLanguages::French);
  // GetDefaultLanguage is static and would answer with the English fallback if this platform were
  // not registered.
  PlatformInterface::UseInstance(platform);
  service().SetLanguageCode("tr-TR");
  EXPECT_EQ(PlatformInterface::GetDefaultLanguage(), AvailableLanguages::Turkish);
  platform->NotifyLanguageChanged("es", "419");
  EXPECT_EQ(service().Locale(), (std::pair<std::string, std::string>{"es", "419"}));
  platform->ShowQorvelaButton();
  EXPECT_TRUE(service().IsButtonShown());
  platform->HideQorvelaButton();
  EXPECT_FALSE(service().IsButtonShown());
  ASSERT_TRUE(platform->PrimaryAccount());
  EXPECT_EQ(platform->PrimaryAccount()->Id(), "ana");
}

TEST_F(StreamingTest, DestroyedPlatformLetsGoOfTheService) {
  auto* platform = Ready();
  // Taken before the platform is destroyed, so that it can still be asked afterwards whether it
  // was disposed.
  auto services = platform->Services();
  ASSERT_TRUE(services);
  // This request is deliberately not awaited: it is still open when the platform goes.
  auto pending = platform->SaveFileExistsAsync();
  engine::Destroy(&platform->gameObject());
  runtime->RunFrames(1);
  EXPECT_TRUE(services->IsDisposed());
  // A platform that was still subscribed would turn this into a sign-out event, which the recorder
  // would show.
  service().RemoveAccount("ana");
  runtime->RunFrames(3);  // no callback reaches the destroyed platform
  EXPECT_TRUE(events.empty());
}

}  // namespace
