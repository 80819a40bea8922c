// The officer's script: his set-up, his reactions to attacks, when the player
// may talk to him, his part of the day's schedule, the rooms he searched and
// where he is told the watch is.
#include "CopFixture.h"
#include "core/World_Interactions.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/NarrativeNames.h"
#include "narrative/ToolsDialog.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Obj_Properties_Class.h"

namespace storytest {
namespace {

using engine::LogLevel;
using Loc = Manager::currentLocation;

// The same list is read through a lambda before and after InitializeScript, so the two checks
// compare live contents. The order matters as well as the names: index 1 must be the very object
// that the nadiaStartsToCallCop field holds, so the list and the field share one property and a
// change made through either is seen by both.
TEST_F(CopTest, HeStartsInTheElevatorWithHisFourPropertiesMadeAnewAtEachLevelStart) {
  Story_Cop& cop = Cop();
  ASSERT_TRUE(CopBody().currentHotspot);
  EXPECT_EQ(CopBody().currentHotspot->location, Loc::Elevator);
  EXPECT_EQ(cop.playerInteractions.get(), CopBody().gameObject().GetComponent<Player_Interactions>());
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& p : CopBody().customProperties) out.push_back(p->name);
    return out;
  };
  const std::vector<std::string> four{"isInterrogatingTomas", "nadiaStartsToCallCop", "waitForTomasToBeFarTimer",
                                      "warnedTomasToStop"};
  EXPECT_EQ(names(), four);
  EXPECT_EQ(CopBody().customProperties[1], cop.nadiaStartsToCallCop);

  // Keeps the old handle for comparison. A cleared state would not tell a new property from the
  // old one reset in place; comparing the handles does.
  const auto before = cop.nadiaStartsToCallCop;
  cop.nadiaStartsToCallCop->state = true;
  // Any non-null transform will do here. It only gives the re-initialisation something to clear.
  cop.currentBusyDoorTrigger = &CopBody().transform();
  // Runs the set-up a second time on the same script object. If it appended to customProperties
  // without clearing it first, the list would hold eight names instead of four.
  cop.InitializeScript(SceneLoadType::SceneReset);
  EXPECT_EQ(names(), four) << "the list is not appended to";
  EXPECT_NE(cop.nadiaStartsToCallCop, before);
  EXPECT_FALSE(cop.nadiaStartsToCallCop->state);
  EXPECT_FALSE(cop.currentBusyDoorTrigger);
}

// Two flags serve as probes. tomasInSight turns true when the sight rules run with the player in
// view, and isBusy turns true when the busy state is worked out, because an idle officer counts as
// busy. Both must stay false if one of the three conditions for running fails.
TEST_F(CopTest, HisRulesRunOnlyWhileHeIsActiveThereAndTheWorldRuns) {
  Story_Cop& cop = Cop();
  Sees({&PlayerBody()});
  struct Case {
    const char* name;
    bool pause, inactive, noBody, runs;
  } cases[] = {
      {"running", false, false, false, true},
      {"paused", true, false, false, false},
      {"inactive", false, true, false, false},
      {"without his body", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene with no reset between them, so both probes are put back by hand.
    // Otherwise the true values left by the "running" case would show up in the three that follow.
    cop.tomasInSight->state = false;
    CopBody().isBusy->state = false;
    if (c.pause) world->PauseWorld(PauseType::InGamePause);
    Content().isActive = !c.inactive;
    // The handle is kept so the body can be given back straight after Update. The other steps of
    // the loop and the next case need the script joined to its body again.
    engine::Ref<Player_Properties> body = cop.playerProperties;
    if (c.noBody) cop.playerProperties = nullptr;
    cop.Update();
    cop.playerProperties = body;
    // Pause and activity are undone before the checks, so that a failed check leaves no paused
    // world or inactive officer to the next case.
    if (c.pause) world->UnPauseWorld(PauseType::InGamePause);
    Content().isActive = true;
    EXPECT_EQ(cop.tomasInSight->state, c.runs) << "the rules";
    EXPECT_EQ(CopBody().isBusy->state, c.runs) << "the busy state";
  }
}

// DoAttackedResult is given the kind of attack and takes the amount from the body's damage field.
// The table covers the order of the outcomes: 3.5 gives tooMuchDamage and no threat, 1.0 on an
// unthreatened officer gives a threat, and 0.5 gives shot or stabbed if he is on the floor. Once
// he is threatened, a hit of 1.5 adds nothing unless he is cuffed and does not know the secret,
// when it counts as torture.
TEST_F(CopTest, AttacksSetTheReactionsOfTheirKindAndDamage) {
  Story_Cop& cop = Cop();
  struct Case {
    const char* name;
    DamageType kind;
    float damage;
    bool threatenedBefore, cuffed, secret, unconscious;
    PlayerStates posture;
    bool tooMuch, threatened, shot, stabbed;
    int tortured;
  } cases[] = {
      {"2.5 to 3.5: too much only", DamageType::IsShot, 3.5f, false, false, false, false, PlayerStates::OnTheFloor,
       true, false, false, false, 0},
      {"first hit reaching 1", DamageType::IsShot, 1.0f, false, false, false, false, PlayerStates::Standing, false,
       true, false, false, 0},
      {"shot on the floor", DamageType::IsShot, 0.5f, false, false, false, false, PlayerStates::OnTheFloor, false,
       false, true, false, 0},
      {"shot standing", DamageType::IsShot, 0.5f, false, false, false, false, PlayerStates::Standing, false, false,
       false, false, 0},
      {"stabbed on the floor", DamageType::IsStabbed, 0.5f, false, false, false, false, PlayerStates::OnTheFloor,
       false, false, false, true, 0},
      {"shot on the floor, threatened", DamageType::IsShot, 1.5f, true, false, false, false, PlayerStates::OnTheFloor,
       false, true, false, false, 0},
      {"cuffed, threatened: tortured", DamageType::IsStabbed, 1.5f, true, true, false, false,
       PlayerStates::OnTheFloor, false, true, false, false, 1},
      {"cuffed, threatened, knows a secret", DamageType::IsStabbed, 1.5f, true, true, true, false,
       PlayerStates::OnTheFloor, false, true, false, false, 0},
      {"unconscious: no reaction", DamageType::IsShot, 0.5f, false, false, false, true, PlayerStates::OnTheFloor,
       false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The facts keep their value once set, so each case begins from a reset scene and arranges its
    // facts after the reset.
    ResetScene();
    log.Clear();
    cop.isThreatened->state = c.threatenedBefore;
    CopBody().isHandcuffed->state = c.cuffed;
    cop.knowsTomasKilledViktor->state = c.secret;
    CopBody().isUnconscious->state = c.unconscious;
    CopBody().currentPlayerState = c.posture;
    // Damage is written as a total, not added to, so the value in the table is exactly what the
    // reaction sees.
    CopBody().damage = c.damage;
    cop.DoAttackedResult(c.kind);
    EXPECT_EQ(cop.tooMuchDamage->state, c.tooMuch);
    EXPECT_EQ(cop.isThreatened->state, c.threatened);
    EXPECT_EQ(cop.shotByTomas->state, c.shot);
    EXPECT_EQ(cop.stabbedByTomas->state, c.stabbed);
    // The count is held in the property's float total, hence the cast. A total of 1 must go with a
    // true state, and 0 with a false one.
    EXPECT_EQ(cop.torturedByTomas->total, static_cast<float>(c.tortured));
    EXPECT_EQ(cop.torturedByTomas->state, c.tortured > 0);
  }

  // The first threat is written once, with its kind and damage.
  ResetScene();
  log.Clear();
  CopBody().damage = 1.5f;
  cop.DoAttackedResult(DamageType::IsStabbed);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Cop isThreatened = true! Attacked by IsStabbed - total Damage of: 1.5"));
  EXPECT_EQ(cop.isThreatened->total, 1);
  // Emptied so that the next check looks at the second hit alone; the message of the first would
  // still be in the log.
  log.Clear();
  CopBody().damage = 2.0f;
  cop.DoAttackedResult(DamageType::IsStabbed);
  EXPECT_FALSE(log.Contains(LogLevel::Info, "isThreatened")) << "already threatened";

  // Each further hit on the cuffed officer counts; none sets shot or stabbed.
  CopBody().isHandcuffed->state = true;
  // On the floor is the posture in which a shot or a stab can set its own fact, as the table
  // shows. The check below that neither is set therefore does not pass merely because he is
  // standing.
  CopBody().currentPlayerState = PlayerStates::OnTheFloor;
  for (DamageType kind : {DamageType::IsShot, DamageType::IsStabbed, DamageType::IsShot})
    cop.DoAttackedResult(kind);
  // Shots and stabs go into the same count: three hits give 3. The two earlier hits came before
  // the cuffs and are not part of it.
  EXPECT_EQ(cop.torturedByTomas->total, 3.0f);
  EXPECT_FALSE(cop.shotByTomas->state || cop.stabbedByTomas->state);

  // These three kinds are reported as errors for the officer. The message carries the kind's name,
  // so the expected text is built with DamageTypeName for each one.
  for (DamageType kind : {DamageType::IsBeatUp, DamageType::IsSuffocated, DamageType::IsHeadButted}) {
    ResetScene();
    log.Clear();
    cop.DoAttackedResult(kind);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("DoAttackedResult(): ERROR Cop is being ") +
                                                  DamageTypeName(kind) + ", but that should be impossible!"));
  }
  ResetScene();
  log.Clear();
  // None passes without an error, unlike the three kinds above.
  cop.DoAttackedResult(DamageType::None);
  EXPECT_FALSE(log.HasErrors());
}

// The count starts at 5, above the limit of 3, so that a drop can be seen. He is unconscious in
// both passes and the cuffs alone make the difference: 5 becomes 3 with them and stays 5 without.
TEST_F(CopTest, AnElectrocutedCountDropsToThreeOnlyWhileHeIsOutAndCuffed) {
  Story_Cop& cop = Cop();
  for (bool cuffed : {true, false}) {
    ResetScene();
    CopBody().isUnconscious->state = true;
    CopBody().isElectrocuted->state = true;
    CopBody().isElectrocuted->total = 5.0f;
    CopBody().isHandcuffed->state = cuffed;
    cop.DoAttackedResult(DamageType::IsShot);
    EXPECT_EQ(CopBody().isElectrocuted->total, cuffed ? 3.0f : 5.0f) << cuffed;
  }
}

// Sixteen situations are crossed with six blockers, which gives 96 combinations. In his own
// stories (deal, phone, leaving, killing) the story's condition decides and the blockers change
// nothing. In the other situations a free officer is still kept busy by the wife's block or by a
// restraint action.
TEST_F(CopTest, HeIsBusyUnlessHisStoryOrStateLetsThePlayerTalkToHim) {
  Story_Cop& cop = Cop();
  // One floor spot serves both floor-spot cases. Each of them sets refPelvis itself, so neither
  // depends on what the other left there.
  engine::GameObject* floorObject = engine::GameObject::Create("FloorSpot");
  auto* floor = floorObject->AddComponent<Floor_Reference>();
  engine::GameObject* pelvis = engine::GameObject::Create("FloorSpotPelvis");
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool free;
    bool otherStory;  // the wife's block and his restraint actions keep him busy
  };
  // The situations are stored as functions rather than values because they must be applied after
  // ResetScene, once for every blocker.
  const Case cases[] = {
      {"the deal, waiting for the watch", [&] { InStory(cop.MakeDealWithTomasStory), cop.waitingForWatch->state = true; }, true, false},
      {"the deal, not waiting", [&] { InStory(cop.MakeDealWithTomasStory); }, false, false},
      {"waiting for the phone", [&] { InStory(cop.WaitForTomasToBringPhoneStory); }, true, false},
      {"wants to leave, not tired", [&] { InStory(cop.CopWantsToLeaveHouseStory); }, true, false},
      {"wants to leave, tired", [&] { InStory(cop.CopWantsToLeaveHouseStory), cop.tiredOfWaitingForWatch->state = true; }, false, false},
      {"killing him, standing", [&] { InStory(cop.KillTomasWhileHandcuffedStory); }, false, false},
      {"killing him, moving", [&] { InStory(cop.KillTomasWhileHandcuffedStory), CopBody().currentPlayerState = PlayerStates::Moving; }, false, false},
      {"killing him, on the floor", [&] { InStory(cop.KillTomasWhileHandcuffedStory), CopBody().currentPlayerState = PlayerStates::OnTheFloor; }, true, false},
      {"idle", [] {}, false, true},
      {"waking up", [&] { InStory(cop.WakeUpFromElectrocutionStory); }, true, true},
      {"recovering", [&] { InStory(cop.RecoverFromElectrocutionStory); }, true, true},
      {"interrogating", [&] { cop.isInterrogatingTomas->state = true; }, true, true},
      {"unconscious", [&] { CopBody().isUnconscious->state = true; }, true, true},
      {"cuffed on a floor spot with a pelvis", [&] {
         CopBody().isHandcuffed->state = true;
         floor->refPelvis = &pelvis->transform();
         CopBody().activeActorFloorRef = floor;
       }, true, true},
      {"cuffed on a floor spot without a pelvis", [&] {
         CopBody().isHandcuffed->state = true;
         floor->refPelvis = nullptr;
         CopBody().activeActorFloorRef = floor;
       }, false, true},
      {"cuffed standing", [&] { CopBody().isHandcuffed->state = true; }, false, true},
  };
  const std::pair<const char*, std::function<void()>> blockers[] = {
      {"nothing", [] {}},
      {"the wife blocks him", [&] { CopActions().currentBlockActionsActor = &WifeBody().transform(); }},
      {"the player blocks him", [&] { CopActions().currentBlockActionsActor = &PlayerBody().transform(); }},
      {"handcuffing", [&] { State(CopActions(), PlayerActions::Handcuffing); }},
      {"releasing cuffs", [&] { State(CopActions(), PlayerActions::HandcuffReleasing); }},
      {"locking an actor", [&] { State(CopActions(), PlayerActions::IsLockingActor); }},
  };
  for (const Case& c : cases) {
    for (const auto& [blockName, block] : blockers) {
      SCOPED_TRACE(std::string(c.name) + " / " + blockName);
      ResetScene();
      c.arrange();
      block();
      // Works out whether a blocker counts. "Nothing" and the player's own block hold nobody, and
      // a case with otherStory false is not affected by any of them.
      const bool held = c.otherStory && std::string(blockName) != "nothing" && std::string(blockName) != "the player blocks him";
      cop.ManageBusyState();
      // Busy is the opposite of being free and not held. "Waking up" with the wife's block: free
      // but held, so busy. "Waiting for the phone" while handcuffing: free and not held, so not
      // busy. "Idle" with no blocker: not free, so busy.
      EXPECT_EQ(CopBody().isBusy->state, !(c.free && !held));
    }
  }
  // Standing up from the floor hurt keeps him busy, even where he would be free.
  for (float damage : {0.1f, 0.0f}) {
    ResetScene();
    // This story leaves him free whatever the blocker in the table above, so a busy result here
    // can come only from standing up hurt. Damage of 0.1 is enough for that, and 0 is not.
    InStory(cop.WaitForTomasToBringPhoneStory);
    State(CopActions(), PlayerActions::StandingUp);
    CopBody().currentPlayerState = PlayerStates::OnTheFloor;
    CopBody().damage = damage;
    cop.ManageBusyState();
    EXPECT_EQ(CopBody().isBusy->state, damage > 0.0f) << damage;
  }
}

// The time limit is strict: at exactly 270 nothing happens, at 270.01 the fact is set. The second
// way in needs no such time and also records that she was caught outside.
TEST_F(CopTest, HeHeadsForTheApartmentAfter270SecondsOrOnceTheWifeIsCaughtInTheElevator) {
  Story_Cop& cop = Cop();
  Story_World::worldTime = 270.0f;
  Rules();
  EXPECT_FALSE(cop.timeToEnterHouse->state);
  Story_World::worldTime = 270.01f;
  Rules();
  EXPECT_TRUE(cop.timeToEnterHouse->state);
  EXPECT_FALSE(cop.caughtMiraOutside->state);
  // The clock is turned back below the limit to show that the fact is kept, not worked out anew
  // from the time on each run of the rules.
  Story_World::worldTime = 10.0f;
  Rules();
  EXPECT_TRUE(cop.timeToEnterHouse->state) << "never cleared";

  ResetScene();
  // Well below 270, so the time rule cannot be what sets timeToEnterHouse here.
  Story_World::worldTime = 100.0f;
  Wife().wifeGotInsideElevator->state = true;
  Rules();
  // The second run is there for the total: a rule that granted the fact on every frame would bring
  // it to 2.
  Rules();
  EXPECT_TRUE(cop.timeToEnterHouse->state);
  EXPECT_TRUE(cop.caughtMiraOutside->state);
  EXPECT_EQ(cop.caughtMiraOutside->total, 1) << "granted once";
}

// The caller is the officer's own wife, the one in the nadia facts, not the character that Wife()
// returns. After 272 seconds she becomes unavailable whether or not she calls; the call itself
// depends on nadiaWillStopCop or nadiaWillHelp.
TEST_F(CopTest, At272SecondsHisWifeCallsAtMostOnceAndIsThenUnavailable) {
  Story_Cop& cop = Cop();
  Obj_Properties_Class* phone = Apartment().objPhoneCop.get();
  ASSERT_NE(phone, nullptr);
  for (bool willHelp : {true, false}) {
    SCOPED_TRACE(willHelp);
    ResetScene();
    // A ring left from the pass before would make the check at 272 fail, so the phone is silenced
    // first.
    phone->StopPhoneRing();
    cop.nadiaWillStopCop->state = willHelp;
    Story_World::worldTime = 272.0f;
    Rules();
    EXPECT_FALSE(phone->phoneVariables.isRinging);
    EXPECT_FALSE(cop.nadiaIsUnavailable->state) << "not before 272";
    Story_World::worldTime = 272.01f;
    // With willHelp true this run must both start the ring and make her unavailable. With it
    // false, only the second happens.
    Rules();
    EXPECT_EQ(phone->phoneVariables.isRinging, willHelp);
    EXPECT_EQ(cop.nadiaStartsToCallCop->state, willHelp);
    EXPECT_TRUE(cop.nadiaIsUnavailable->state);
    if (willHelp) {
      EXPECT_EQ(phone->phoneVariables.ringingDuration, 30.0f);
      EXPECT_EQ(phone->phoneVariables.phoneCallDialog, hub->dialogManager->nadiaCallsCop);
    }
    // The ring is ended by hand and the rules run again at 280. The time is still past 272, so a
    // rule that looked at the time alone would start the phone ringing again.
    phone->StopPhoneRing();
    Story_World::worldTime = 280.0f;
    Rules();
    EXPECT_FALSE(phone->phoneVariables.isRinging) << "later frames ring nothing";
  }
  ResetScene();
  // Only the second of the two facts is set this time, so the ring shows that it is enough without
  // nadiaWillStopCop.
  cop.nadiaWillHelp->state = true;
  Story_World::worldTime = 272.01f;
  Rules();
  EXPECT_TRUE(phone->phoneVariables.isRinging) << "either fact makes her call";
  phone->StopPhoneRing();
}

// MakeNadiaUnavailable is called directly, without the clock. The fact must be set in both passes,
// while the player's dialog changes only if the call he is on is with her.
TEST_F(CopTest, ThePlayerOnThePhoneWithHerIsToldSheIsNoLongerAvailable) {
  Story_Cop& cop = Cop();
  Story_Player& player = Player();
  Dialog_Interactions* talk = PlayerExec().dialogInteractions.get();
  ASSERT_NE(talk, nullptr);
  // The dialog must exist for the comparison below to mean anything. If it were null, it would
  // equal the null currentDialog in the pass without her, and that pass would fail.
  if (!hub->dialogManager->nadiaNoLongerAvailable) {
    hub->dialogManager->nadiaNoLongerAvailable = std::make_shared<actorDialog>();
    hub->dialogManager->nadiaNoLongerAvailable->dialogName = "nadiaNoLongerAvailable";
  }
  PlayerExec().currentConversation =
      std::make_shared<ActorConversation>(&PlayerBody().transform(), nullptr, nullptr, talk);
  for (bool withHer : {false, true}) {
    ResetScene();
    PlayerExec().currentConversation =
        std::make_shared<ActorConversation>(&PlayerBody().transform(), nullptr, nullptr, talk);
    // Cleared so that a match after the call can come only from the call.
    talk->currentDialog = nullptr;
    // He is on the phone in both passes; only whom he speaks to differs.
    player.onThePhone->state = true;
    player.onThePhoneWithNadia->state = withHer;
    cop.MakeNadiaUnavailable();
    EXPECT_TRUE(cop.nadiaIsUnavailable->state);
    EXPECT_EQ(talk->currentDialog == hub->dialogManager->nadiaNoLongerAvailable, withHer) << withHer;
  }
  player.onThePhone->state = false;
  player.onThePhoneWithNadia->state = false;
}

// The first case meets all the conditions and each of the others breaks exactly one, so a wrong
// result points at a single condition. The time is strict here too: 273 is not enough, 273.01 is.
TEST_F(CopTest, HeReactsToHisRingingPhoneOnlyAfter273SecondsCarryingItOutsideTheElevatorExit) {
  Story_Cop& cop = Cop();
  Obj_Properties_Class* phone = Apartment().objPhoneCop.get();
  ASSERT_NE(phone, nullptr);
  struct Case {
    const char* name;
    float time;
    bool carried, ringing, exiting, reacts;
  } cases[] = {
      {"after 273", 273.01f, true, true, false, true},
      {"at 273", 273.0f, true, true, false, false},
      {"not carried", 273.01f, false, true, false, false},
      {"not ringing", 273.01f, true, false, false, false},
      {"leaving the elevator", 273.01f, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScene();
    auto& inventory = CopBody().currentInventory;
    // Removes every entry of the phone before adding it back if the case wants it, so he carries
    // it exactly once or not at all, whatever his set-up gave him.
    inventory.erase(std::remove(inventory.begin(), inventory.end(), engine::Ref<Obj_Properties_Class>(phone)),
                    inventory.end());
    if (c.carried) inventory.push_back(phone);
    phone->phoneVariables.isRinging = c.ringing;
    cop.nadiaIsUnavailable->state = true;  // no call of hers in the way
    if (c.exiting) InStory(cop.ExitElevatorStory);
    Story_World::worldTime = c.time;
    Rules();
    EXPECT_EQ(cop.reactToPhoneRinging->state, c.reacts);
    phone->phoneVariables.isRinging = false;
  }
}

// The kitchen is recorded in searchedLivingRoom; the bedroom and the bathroom have facts of their
// own. Places outside the search, such as the elevator, set none of the three.
TEST_F(CopTest, TheSearchedRoomsAreKeptForTheKitchenBedroomAndBathroomAndResetTogether) {
  Story_Cop& cop = Cop();
  const auto searched = [&] {
    return std::vector<bool>{cop.searchedLivingRoom->state, cop.searchedBedroom->state, cop.searchedBathroom->state};
  };
  struct Case {
    Loc room;
    std::vector<bool> expected;
  } cases[] = {{Loc::Kitchen, {true, false, false}}, {Loc::Bedroom, {false, true, false}},
               {Loc::Bathroom, {false, false, true}}, {Loc::Elevator, {false, false, false}},
               {Loc::Outside, {false, false, false}}};
  for (const Case& c : cases) {
    ResetScene();
    cop.SetLocationAsSearched(c.room);
    EXPECT_EQ(searched(), c.expected) << static_cast<int>(c.room);
  }
  // All three are set first, so that a reset that forgot one of them would be noticed.
  for (Loc room : {Loc::Kitchen, Loc::Bedroom, Loc::Bathroom}) cop.SetLocationAsSearched(room);
  cop.ResetAllSearchedLocations();
  EXPECT_EQ(searched(), (std::vector<bool>{false, false, false}));
}

// Adds helpers that place the watch and give the script lists lines that can be recognised by
// title. Tests can then check which line was chosen without depending on the wording in the
// content.
class CopWatchTest : public CopTest {
 protected:
  // Dereferences the apartment's handle without a check, so the watch must exist in the loaded
  // scene.
  Obj_Properties_Class& Watch() { return *Apartment().objPocketWatch; }
  // Sets the three things a place is made of: the parent that holds the watch, the kind of parent,
  // and the room, which is read from the hotspot. A new hotspot is made for each call, so one
  // shared with other objects is not altered.
  void PutWatch(engine::Transform* parent, Obj_Properties_Class::PickUpParent type, Loc room = Loc::None) {
    Watch().pickUpProperties.objParentContainer = parent;
    Watch().pickUpProperties.currentParentType = type;
    auto hotspot = std::make_shared<Hotspot>();
    hotspot->location = room;
    Watch().basicProperties.currentHotspot = hotspot;
  }
  // A sequence script of one line, titled by its line's identity.
  void AddSequenceLine(const std::string& title) {
    // The title is also the text of the first step, so the line that comes back can be traced to
    // its script through parentScriptTitle.
    auto script = std::make_shared<Script>();
    script->scriptTitle = title;
    script->scriptStepsList->push_back(std::make_shared<ScriptStep>());
    script->scriptStepsList->back()->textLine = title;
    script->scriptStepsList->push_back(std::make_shared<ScriptStep>());
    hub->clonedAllSequencesScriptList.push_back(script);
  }
  // The watch's lines as sequence scripts of their titles, whatever the content holds.
  void AddWatchLines() {
    // Title and id name are the same string, since the lookup goes by the id's name.
    for (ActorLineID id : {ActorLineID::confessWatchLocationToCop_onPlayer,
                           ActorLineID::confessWatchLocationToCop_onActor_Husband,
                           ActorLineID::confessWatchLocationToCop_onActor_Wife,
                           ActorLineID::confessWatchLocationToCop_onWife,
                           ActorLineID::confessWatchLocation_Vent_Bathroom_Wife,
                           ActorLineID::confessWatchLocation_Vent_Bedroom_Wife,
                           ActorLineID::confessWatchLocation_Vent_Kitchen_Wife,
                           ActorLineID::confessWatchLocation_Vent_Bathroom_Player,
                           ActorLineID::confessWatchLocation_Vent_Bedroom_Player,
                           ActorLineID::confessWatchLocation_Vent_Kitchen_Player,
                           ActorLineID::confessWatchLocationToCop_flushed_Wife})
      AddSequenceLine(std::string(ActorLineIDName(id)));
  }
};

// The chosen line depends on the place and on who tells it. A watch on the player is "onPlayer"
// when the wife tells it and "onActor_Husband" when he tells it himself. The flushed watch has one
// line for all three tellers, and it is the only place for which the officer as teller gets a
// line.
TEST_F(CopWatchTest, TheWatchLineNamesWhereTheWatchIsByWhoTellsIt) {
  using P = Obj_Properties_Class::PickUpParent;
  ASSERT_TRUE(Apartment().objPocketWatch && Apartment().objVent_Bathroom && Apartment().objDrawerDropSurface);
  Story_Cop& cop = Cop();
  // One vent object stands for all three rooms. The room in the expected title comes from the
  // watch's hotspot, not from the vent.
  engine::Transform* vent = &Apartment().objVent_Bathroom->transform();
  Obj_Properties_Class& drawer = *Apartment().objDrawerDropSurface;
  // The id for a drop surface is built from its class, its English name and the teller:
  // watchLocation_, DropSurface, Drawer, Wife. Another class would give another id, and the added
  // line would not be found.
  ASSERT_EQ(drawer.objectClass, Obj_Properties_Class::objectClassList::DropSurface);
  // The drawer's English name, as the line ids spell it.
  drawer.baseDescription.objName = std::make_shared<DialogLine>();
  drawer.baseDescription.objName->en_US = "Drawer";
  AddWatchLines();
  // The content has no line for the drawer yet; one is authored here.
  AddSequenceLine("watchLocation_DropSurface_Drawer_Wife");

  struct Case {
    const char* name;
    std::function<void()> place;
    std::string wife, player, cop;
  } cases[] = {
      {"no owner", [&] { PutWatch(nullptr, P::Floor); }, "", "", ""},
      {"on the player", [&] { PutWatch(&PlayerBody().transform(), P::ActorUI); },
       "confessWatchLocationToCop_onPlayer", "confessWatchLocationToCop_onActor_Husband", ""},
      {"on the wife", [&] { PutWatch(&WifeBody().transform(), P::ActorUI); }, "confessWatchLocationToCop_onActor_Wife",
       "confessWatchLocationToCop_onWife", ""},
      {"bathroom vent", [&] { PutWatch(vent, P::Container, Loc::Bathroom); }, "confessWatchLocation_Vent_Bathroom_Wife",
       "confessWatchLocation_Vent_Bathroom_Player", ""},
      {"bedroom vent", [&] { PutWatch(vent, P::Container, Loc::Bedroom); }, "confessWatchLocation_Vent_Bedroom_Wife",
       "confessWatchLocation_Vent_Bedroom_Player", ""},
      {"kitchen vent", [&] { PutWatch(vent, P::Container, Loc::Kitchen); }, "confessWatchLocation_Vent_Kitchen_Wife",
       "confessWatchLocation_Vent_Kitchen_Player", ""},
      {"a vent elsewhere", [&] { PutWatch(vent, P::Container, Loc::Elevator); }, "", "", ""},
      {"flushed", [&] { PutWatch(nullptr, P::RemovedFromWorld); }, "confessWatchLocationToCop_flushed_Wife",
       "confessWatchLocationToCop_flushed_Wife", "confessWatchLocationToCop_flushed_Wife"},
      {"in the drawer", [&] { PutWatch(&drawer.transform(), P::DropSurface, Loc::Bedroom); },
       "watchLocation_DropSurface_Drawer_Wife", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.place();
    // An empty expected title means a line object with no script behind it, not a null result; the
    // result is dereferenced in every case.
    EXPECT_EQ(cop.ConfessWatchLocationDialogLine(Manager::Actors::Wife)->parentScriptTitle, c.wife);
    EXPECT_EQ(cop.ConfessWatchLocationDialogLine(Manager::Actors::Player)->parentScriptTitle, c.player);
    EXPECT_EQ(cop.ConfessWatchLocationDialogLine(Manager::Actors::Cop)->parentScriptTitle, c.cop);
  }
  // The loop has already asked for the player's drawer line and so caused the same warning. The
  // log is emptied so that the check below sees the one from this call.
  log.Clear();
  PutWatch(&drawer.transform(), P::DropSurface, Loc::Bedroom);
  const auto missing = cop.ConfessWatchLocationDialogLine(Manager::Actors::Player);
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->en_US.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "watchLocation_DropSurface_Drawer_Player")) << "the id it looked for";
}

// Two copies matter here: the authored script in the preset list is the source, and its clone in
// the hub's list is the one rewritten. Building from the untouched source makes repeated calls
// agree and lets the script shrink or grow as the watch changes place.
TEST_F(CopWatchTest, TheConfessionScriptIsRebuiltWithThePlaceAndTheHandOverOfACarriedWatch) {
  using P = Obj_Properties_Class::PickUpParent;
  Story_Cop& cop = Cop();
  Dialog_Manager& registry = *hub->dialogManager;
  // A confession of five steps: title, question, answer, a line, the end.
  auto authored = std::make_shared<Script>();
  authored->scriptTitle = "confessWatchTest";
  for (StepType type : {StepType::ScriptTitle, StepType::TextLine, StepType::TextLine, StepType::TextLine,
                        StepType::EndOfDialog}) {
    auto step = std::make_shared<ScriptStep>();
    step->stepType = type;
    if (type == StepType::ScriptTitle) step->textLine = authored->scriptTitle;
    authored->scriptStepsList->push_back(step);
  }
  registry.presetAllScriptsList.push_back(authored);
  auto played = std::make_shared<Script>();
  played->Clone(*authored);
  hub->clonedAllScriptsList.push_back(played);
  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = "confessWatchLocationToCop";
  dialog->activeScriptGroup = std::make_shared<ScriptGroup>();
  // The group names two scripts, of which the test registers just the first.
  dialog->activeScriptGroup->scriptNamesList = {"confessWatchTest", "other"};
  registry.confessWatchLocationToCop = dialog;

  const auto types = [&] {
    std::vector<StepType> out;
    for (const auto& s : *played->scriptStepsList) out.push_back(s->stepType);
    return out;
  };
  const ObjectID watchID = Apartment().objPocketWatch->baseDescription.objectID;
  AddWatchLines();

  // Carried by the standing player: the fourth step gives way to the hand-over.
  PutWatch(&PlayerBody().transform(), P::ActorUI);
  // Five steps become seven: step 1 gets the line for the watch's place, the fourth step turns
  // from a text line into an end, and two animation steps go in before the last end.
  cop.UpdateWatchLocationConfessionDialog();
  const std::vector<StepType> standing{StepType::ScriptTitle, StepType::TextLine,       StepType::TextLine,
                                       StepType::EndOfDialog, StepType::PlayAnimJoiner, StepType::PlayAnimJoiner,
                                       StepType::EndOfDialog};
  EXPECT_EQ(types(), standing);
  const auto& steps = *played->scriptStepsList;
  // This is the title from the player's column of the table in the test before, so the confession
  // is told in his voice.
  EXPECT_EQ(steps[1]->dialogLine->parentScriptTitle, "confessWatchLocationToCop_onActor_Husband");
  EXPECT_EQ(steps[4]->stepSelectedAnim, PlayerActionAnims::GiveObjectStart);
  EXPECT_EQ(steps[5]->stepSelectedAnim, PlayerActionAnims::GiveObjectSuccess);
  // Both halves of the hand-over must name the same object, the watch.
  EXPECT_EQ(steps[4]->stepSelectedObject, watchID);
  EXPECT_EQ(steps[5]->stepSelectedObject, watchID);
  EXPECT_EQ(authored->scriptStepsList->size(), 5u) << "the authored script stays as written";

  cop.UpdateWatchLocationConfessionDialog();
  EXPECT_EQ(types(), standing) << "a second call gives what one gives";

  // On the floor he cannot play the two-part hand-over. A single PlayAnimOwner step takes its
  // place, so the script has six steps instead of seven.
  PlayerBody().currentPlayerState = PlayerStates::OnTheFloor;
  cop.UpdateWatchLocationConfessionDialog();
  EXPECT_EQ(types(), (std::vector<StepType>{StepType::ScriptTitle, StepType::TextLine, StepType::TextLine,
                                            StepType::EndOfDialog, StepType::PlayAnimOwner, StepType::EndOfDialog}));
  EXPECT_EQ((*played->scriptStepsList)[4]->stepSelectedAnim, PlayerActionAnims::GetObjectPocket);

  // Not carried: only the line and the end.
  PutWatch(nullptr, P::RemovedFromWorld);
  // The fourth step is a text line again, which shows that the change made for the carried watch
  // did not remain. One end is added after it, so five authored steps give six.
  cop.UpdateWatchLocationConfessionDialog();
  EXPECT_EQ(types(), (std::vector<StepType>{StepType::ScriptTitle, StepType::TextLine, StepType::TextLine,
                                            StepType::TextLine, StepType::EndOfDialog, StepType::EndOfDialog}));
  EXPECT_EQ((*played->scriptStepsList)[1]->dialogLine->parentScriptTitle, "confessWatchLocationToCop_flushed_Wife");

  // A group naming no script of four steps leaves the confession as written.
  authored->scriptStepsList->resize(3);
  log.Clear();
  cop.UpdateWatchLocationConfessionDialog();
  // Six is the length left by the previous call, so the played script was not rebuilt from the
  // shortened one. The warning names the script concerned.
  EXPECT_EQ(played->scriptStepsList->size(), 6u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "confessWatchTest"));
}

// The task's step number guards against repeats: the reaction is queued at step 1 and the step
// moves to 2, so a second call finds nothing to do.
TEST_F(CopTest, TheDebugTaskTellsThePlayerToStayRightThereOnce) {
  ActorTask task;
  task.taskName = "DebugTask";
  task.step = 1;
  // The officer gets a copy, so the local task stays at step 1. Progress has to be read from
  // Content().currentTask.
  Content().currentTask = std::make_shared<ActorTask>(task);
  // Emptied so that the size and index 0 below refer to the queued reaction alone.
  CopActions().globalActions.clear();
  Cop().DoDebugTask();
  ASSERT_EQ(CopActions().globalActions.size(), 1u);
  EXPECT_EQ(CopActions().globalActions[0]->actionName, ActionID::ReactionAction);
  EXPECT_EQ(CopActions().globalActions[0]->selectedActionAnim, PlayerActionAnims::Reaction_CopStayRightThere_01);
  EXPECT_EQ(CopActions().globalActions[0]->selectedObject.get(), &PlayerBody().transform());
  EXPECT_EQ(Content().currentTask->step, 2);
  Cop().DoDebugTask();
  EXPECT_EQ(CopActions().globalActions.size(), 1u);
}

}  // namespace
}  // namespace storytest
