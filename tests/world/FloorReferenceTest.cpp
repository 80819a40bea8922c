/*
 * Checks how floor spots are judged valid, kept from overlapping, paired, chosen for an actor and
 * drawn, using a small apartment scene with real geometry. The fixture builds spots from world
 * positions and gives each test an inactive manager, so a test can fill in fields before any
 * start-up code runs. Most tests then follow one path: list the spots, check them, pair them, mark
 * some as in use and ask the manager for a choice. Expected results depend on the coordinates and
 * on the exact error log, so moving a spot or an actor can change several outcomes at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApartmentFixture.h"
#include "engine/core/Application.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/rendering/DebugLines.h"
#include "world/Floor_Reference.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Hotspot.h"

namespace {

using apartment::Node;
using engine::Vector3;
using Errors = std::vector<std::string>;
using Selection = FloorRefHandcuffSelectionType;
using T = FloorRefType;

// A point in the wall between kitchen and bathroom: off the walkable mesh.
const Vector3 kInWall(-3.1f, 0, 0.5f);

class FloorReferenceTest : public apartment::ApartmentTest {
 protected:
  void SetUp() override {
    ApartmentTest::SetUp();
    // The manager stays on an inactive object because activating it with empty fields logs an
    // error, as the test of the incomplete manager shows. Tests here call its methods directly
    // instead.
    engine::GameObject* object = engine::GameObject::Create("FloorReferenceManager");
    object->SetActive(false);
    manager = object->AddComponent<Floor_Reference_Manager>();
  }

  // A rectangle 0.8 by 1.6 round the centre, wound clockwise, with the acting
  // actor's trigger 1.0 in front (facing the spot, or away), the standing node
  // 0.8 in front and the talk spots 0.9 to the sides.
  Floor_Reference* Spot(const std::string& name, T type, const Vector3& centre, bool triggerFacesSpot = true) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Inactive until every node is attached, so that nothing run on activation meets a half-built
    // spot. The activation at the end of this method must stay after the last assignment.
    object->SetActive(false);
    object->transform().SetPosition(centre);
    auto* spot = object->AddComponent<Floor_Reference>();
    spot->referenceType = type;
    engine::Transform* root = &object->transform();
    for (const Vector3& corner : {Vector3(-0.4f, 0, -0.8f), Vector3(-0.4f, 0, 0.8f), Vector3(0.4f, 0, 0.8f),
                                  Vector3(0.4f, 0, -0.8f)})
      spot->shapeBoundTransformList.push_back(Node(root, "Corner", centre + corner));
    // Node positions are given in world space, hence the centre added to each offset. For a centre
    // of (-1.5, 0, 1.5) the trigger lands at (-1.5, 0, 0.5) and the left talk spot at (-2.4, 0,
    // 1.5).
    spot->refPelvis = Node(root, "Pelvis", centre);
    spot->refStanding = Node(root, "Standing", centre + Vector3(0, 0, -0.8f));
    spot->refTrigger = Node(root, "Trigger", centre + Vector3(0, 0, -1.0f));
    // An unrotated trigger looks along +z, towards the centre; half a turn about the vertical axis
    // makes it look away without moving it.
    if (!triggerFacesSpot) spot->refTrigger->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    spot->refTalkLeft = Node(root, "TalkLeft", centre + Vector3(-0.9f, 0, 0));
    spot->refTalkRight = Node(root, "TalkRight", centre + Vector3(0.9f, 0, 0));
    spot->refLookAtPivot = Node(root, "LookAt", centre);
    // The display test looks this child up by name, and the name depends on the type, so both have
    // to change together.
    Node(root, type == T::Handcuffed ? "MS_FloorReference" : "MESH", centre);
    auto* carve = Node(root, "Carve", centre)->gameObject().AddComponent<engine::NavMeshObstacle>();
    carve->carving = true;
    // Carving starts switched off, so a freshly built spot leaves the walkable mesh whole until
    // SetNavMeshCarvingState turns it on.
    carve->SetEnabled(false);
    spot->navmeshCarve = carve;
    object->SetActive(true);
    return spot;
  }

  // Three lying spots in the kitchen that can all be in use together, and the
  // electrocution spot on the third; validity, lists and partners generated.
  void ThreeSpots() {
    a = Spot("FloorRef_A", T::Handcuffed, {-1.5f, 0, 1.5f});
    b = Spot("FloorRef_B", T::Handcuffed, {1.5f, 0, 1.5f}, false);
    c = Spot("FloorRef_C", T::Handcuffed, {-1.5f, 0, -1.2f});
    // Shares its centre with c, so using it blocks c. The flag has to be set before the lists are
    // generated, because the generator leaves a flagged spot out of the available ones.
    electrocution = Spot("FloorRef_Electrocution", T::Handcuffed, {-1.5f, 0, -1.2f});
    electrocution->isElectrocutionRef = true;
    manager->electrocutedFloorReference = electrocution;
    // The order matters: the check works on the listed spots and sets isValid, and pairing accepts
    // only valid spots. Run earlier, pairing would find no partners.
    manager->EditorGenerateSceneFloorReferenceLists();
    manager->EditorCheckForInvalidFloorReferences();
    manager->EditorGenerateAllValidFloorReferencesPairs();
    // A failed ASSERT returns from this helper only, not from the calling test, which would go on
    // without the player and officer placed. The message is evaluated only on failure, so front()
    // is never taken from an empty list.
    ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
    Place(player, {1.5f, 0, -1.5f});  // the one who handcuffs
    Place(cop, {5, 0, 2});
  }

  // Unwraps the list's handles into plain pointers, keeping their order, so that an expectation
  // compares both the members and the sequence.
  static std::vector<Floor_Reference*> Spots(const Floor_Reference_Manager::FloorReferenceList& list) {
    std::vector<Floor_Reference*> spots;
    for (const auto& spot : list) spots.push_back(spot.get());
    return spots;
  }
  Floor_Reference* Choose(Selection selection) {
    return manager->GetHandcuffedFloorReferenceTrigger(player.root, selection);
  }

  // The spot pointers below stay null unless ThreeSpots() runs; tests that build their own spots
  // use local variables instead.
  Floor_Reference_Manager* manager = nullptr;
  Floor_Reference* a = nullptr;
  Floor_Reference* b = nullptr;
  Floor_Reference* c = nullptr;
  Floor_Reference* electrocution = nullptr;
};

// Each row damages a fresh spot in one way, then compares both the resulting flag and the complete
// error log. A null error means that nothing may be logged, which matters for the suicide spot: it
// is invalid yet silent.
TEST_F(FloorReferenceTest, ASpotIsValidWhenWhatItNeedsLiesOnTheWalkableMesh) {
  struct Case {
    const char* what;
    T type;
    // A plain function pointer is enough because the lambdas capture nothing; kInWall has
    // namespace scope and needs no capture.
    void (*change)(Floor_Reference&);
    bool valid;
    const char* error;
  };
  const Case cases[] = {
      {"a knife spot without nodes", T::KnifeAttack,
       [](Floor_Reference& s) { s.refPelvis = s.refTrigger = s.refTalkLeft = s.refTalkRight = nullptr; }, true, nullptr},
      {"a suicide spot in the wall", T::Suicide, [](Floor_Reference& s) { s.transform().SetPosition(kInWall); }, false,
       nullptr},
      {"a stab spot without corners", T::StabSelf, [](Floor_Reference& s) { s.shapeBoundTransformList.clear(); }, false,
       "IsFloorReferenceValid(Spot) ERROR: Missing shapeBoundTransformList!"},
      {"a lying spot", T::Handcuffed, [](Floor_Reference&) {}, true, nullptr},
      {"a lying spot missing a node", T::Handcuffed, [](Floor_Reference& s) { s.refLookAtPivot = nullptr; }, false,
       "IsFloorReferenceValid(Spot) ERROR: Missing reference nodes!"},
      {"only its right talk spot walkable", T::Handcuffed,
       [](Floor_Reference& s) { s.refTalkLeft->SetPosition(kInWall); }, true, nullptr},
      {"no talk spot walkable", T::Handcuffed,
       [](Floor_Reference& s) {
         // Both talk spots have to leave the mesh to fail the check; the row before this one moves
         // only the left and stays valid.
         s.refTalkLeft->SetPosition(kInWall);
         s.refTalkRight->SetPosition(kInWall);
       },
       false, "IsFloorReferenceValid(Spot) INVALID: refTalkLeft AND/OR refTalkRight is outside the NAVMESH / "},
      {"a corner in the wall skips the nodes", T::Handcuffed,
       [](Floor_Reference& s) {
         // Corners are checked first and a failure there ends the check. The trigger is in the
         // wall too, but the expected message mentions only the shape.
         s.shapeBoundTransformList[1]->SetPosition(kInWall);
         s.refTrigger->SetPosition(kInWall);
       },
       false, "IsFloorReferenceValid(Spot) INVALID: shapeBoundTransformList is outside the NAVMESH / "},
      {"trigger and pelvis in the wall", T::Handcuffed,
       [](Floor_Reference& s) {
         // Unlike a bad corner, a bad trigger does not stop the check. Both findings are collected
         // into one log entry, joined by slashes, so a single string is expected here.
         s.refTrigger->SetPosition(kInWall);
         s.refPelvis->SetPosition(kInWall);
       },
       false,
       "IsFloorReferenceValid(Spot) INVALID: refTrigger is outside the NAVMESH / refPelvis, refStanding OR "
       "refLookAtPivot is outside the NAVMESH / "},
      {"the electrocution spot may reach into the wall", T::Handcuffed,
       [](Floor_Reference& s) {
         // With this flag neither the corner nor the trigger in the wall counts, although the same
         // two moves make an ordinary lying spot invalid above.
         s.isElectrocutionRef = true;
         s.shapeBoundTransformList[1]->SetPosition(kInWall);
         s.refTrigger->SetPosition(kInWall);
       },
       true, nullptr},
      {"a kind the game does not know", static_cast<T>(1), [](Floor_Reference&) {}, false,
       "IsFloorReferenceValid() ERROR: Invalid type! "},
  };
  for (const Case& k : cases) {
    Floor_Reference* spot = Spot("Spot", k.type, {0, 0, 0});
    k.change(*spot);
    // Cleared after the change, so only messages from the check itself are compared.
    log.Clear();
    spot->IsFloorReferenceValid();
    EXPECT_EQ(spot->isValid, k.valid) << k.what;
    EXPECT_EQ(log.Errors(), k.error ? Errors{k.error} : Errors{}) << k.what;
    // Destroyed at once so that spots from earlier rows do not pile up at the same position. The
    // EXPECT checks above do not return, so this is reached even after a mismatch.
    engine::DestroyImmediate(&spot->gameObject());
  }
}

// The question is asked of the spot in use, with the candidate as argument, and the answer is not
// symmetric. The shape in use covers x -1.9 to -1.1 and z 0.7 to 2.3.
TEST_F(FloorReferenceTest, TwoSpotsOverlapByTheirShapesTheOthersTriggerOrTheUsableTalkSpotsOfTheOneInUse) {
  Floor_Reference* inUse = Spot("InUse", T::Handcuffed, {-1.5f, 0, 1.5f});
  Floor_Reference* across = Spot("Across", T::Handcuffed, {1.5f, 0, 1.5f});
  // Covers x -1.4 to -0.6, so the two shapes share a strip 0.3 wide; shape against shape holds in
  // both directions.
  Floor_Reference* touching = Spot("Touching", T::Handcuffed, {-1.0f, 0, 1.5f});
  EXPECT_TRUE(inUse->IsFloorReferenceOverlapping(*touching));
  EXPECT_TRUE(touching->IsFloorReferenceOverlapping(*inUse));
  EXPECT_FALSE(inUse->IsFloorReferenceOverlapping(*across));

  // Its trigger stands inside the spot in use; the reverse holds nothing.
  Floor_Reference* behind = Spot("Behind", T::Handcuffed, {-1.5f, 0, 3.2f});
  // The shapes miss each other by 0.1 (2.3 against 2.4), but the candidate's trigger at z 2.2 is
  // inside. The other way round, the trigger at z 0.5 is far from the shape behind.
  EXPECT_TRUE(inUse->IsFloorReferenceOverlapping(*behind));
  EXPECT_FALSE(behind->IsFloorReferenceOverlapping(*inUse));
  behind->referenceType = T::KnifeAttack;
  EXPECT_FALSE(inUse->IsFloorReferenceOverlapping(*behind)) << "only a lying spot's trigger counts";

  // A knife spot over the left talk spot of the one in use.
  Floor_Reference* onTalk = Spot("OnTalk", T::KnifeAttack, {-2.4f, 0, 1.5f});
  // Covers x -2.8 to -2.0, clear of the shape in use by 0.1, so only the left talk spot at (-2.4,
  // 1.5) can cause the overlap.
  EXPECT_TRUE(inUse->IsFloorReferenceOverlapping(*onTalk));
  inUse->refTalkLeft->SetPosition({-2.4f, 0.5f, 1.5f});  // above the mesh: not usable
  EXPECT_FALSE(inUse->IsFloorReferenceOverlapping(*onTalk));
  // Moved from x -0.6 into the knife spot while the left one remains unusable, which shows that
  // each talk spot is judged separately.
  inUse->refTalkRight->SetPosition({-2.4f, 0, 1.4f});
  EXPECT_TRUE(inUse->IsFloorReferenceOverlapping(*onTalk)) << "the right one then";
  inUse->referenceType = T::KnifeAttack;
  EXPECT_FALSE(inUse->IsFloorReferenceOverlapping(*onTalk)) << "talk spots count for a lying spot only";
}

// The valid flags are set by hand and the manager's lists are never generated, so pairing is
// tested without the validity check or the manager.
TEST_F(FloorReferenceTest, PartnersAreTheOtherValidLyingSpotsThatDoNotOverlap) {
  Floor_Reference* first = Spot("First", T::Handcuffed, {-1.5f, 0, 1.5f});
  Floor_Reference* firstOnly = Spot("FirstOnly", T::Handcuffed, {1.5f, 0, 1.5f});
  // Such a spot may be the first in use but not join a lying spot already in use, so it is missing
  // from the partners of another lying spot.
  firstOnly->isFirstReferenceOnly = true;
  Floor_Reference* third = Spot("Third", T::Handcuffed, {-1.5f, 0, -1.2f});
  Floor_Reference* overlapping = Spot("Overlapping", T::Handcuffed, {-1.0f, 0, 1.5f});
  Floor_Reference* knife = Spot("Knife", T::KnifeAttack, {1.5f, 0, -1.8f});
  Floor_Reference* broken = Spot("Broken", T::Handcuffed, {5, 0, 1});
  // The broken spot is deliberately left out of this loop. It therefore appears in nobody's list
  // below and gets no partners itself.
  for (Floor_Reference* spot : {first, firstOnly, third, overlapping, knife}) spot->isValid = true;
  first->BuildValidFloorReferencePairList();
  EXPECT_EQ(Spots(first->allValidHandcuffedFloorReferencePairs), (std::vector<Floor_Reference*>{third}));
  knife->BuildValidFloorReferencePairList();
  EXPECT_EQ(Spots(knife->allValidHandcuffedFloorReferencePairs),
            (std::vector<Floor_Reference*>{first, firstOnly, third, overlapping}))
      << "a knife spot may pair with a first-only one";
  EXPECT_TRUE(log.Errors().empty());
  // A stale entry is planted to show that rebuilding empties the list first, even when no partner
  // is found afterwards.
  broken->allValidHandcuffedFloorReferencePairs = {first};
  broken->BuildValidFloorReferencePairList();
  EXPECT_TRUE(broken->allValidHandcuffedFloorReferencePairs.empty());
  EXPECT_EQ(log.Errors(), Errors{"BuildValidFloorReferencePairList(Broken) Could not find a PAIR!"});
}

// Names are created out of order to make the sorting visible. The electrocution spot would sort
// first by name, so its absence from the expected list shows that it was excluded, not merely
// misplaced.
TEST_F(FloorReferenceTest, TheGeneratorsListSortCheckAndPairTheScenesSpots) {
  Floor_Reference* second = Spot("FloorRef_02", T::Handcuffed, {1.5f, 0, 1.5f});
  Floor_Reference* first = Spot("FloorRef_01", T::Handcuffed, {-1.5f, 0, 1.5f});
  Floor_Reference* cornered = Spot("FloorRef_03", T::Handcuffed, {-1.0f, 0, 1.5f});  // overlaps the first
  Floor_Reference* broken = Spot("FloorRef_04", T::Handcuffed, {1.5f, 0, -1.5f});
  broken->refTalkLeft->SetPosition(kInWall);
  broken->refTalkRight->SetPosition(kInWall);
  Floor_Reference* electrocuted = Spot("FloorRef_00", T::Handcuffed, {-1.5f, 0, -1.5f});
  electrocuted->isElectrocutionRef = true;

  manager->EditorGenerateSceneFloorReferenceLists();
  EXPECT_EQ(Spots(manager->allAvailableFloorReferences),
            (std::vector<Floor_Reference*>{first, second, cornered, broken}));
  manager->EditorCheckForInvalidFloorReferences();
  EXPECT_EQ(Spots(manager->allInvalidFloorReferences), std::vector<Floor_Reference*>{broken});
  // The check has just logged the broken spot; without clearing, the later expectation of an empty
  // log would fail.
  log.Clear();
  manager->EditorGenerateAllValidFloorReferencesPairs();
  // first and cornered pair with second only; second with both.
  EXPECT_EQ(Spots(second->allValidHandcuffedFloorReferencePairs), (std::vector<Floor_Reference*>{first, cornered}));
  // Pairing also reorders the available list, fewest partners first: broken 0, first 1, cornered
  // 1, second 2. Code that relies on name order must read the list before this step.
  EXPECT_EQ(Spots(manager->allAvailableFloorReferences),
            (std::vector<Floor_Reference*>{broken, first, cornered, second}))
      << "by pair count, ties kept in order";
  EXPECT_TRUE(broken->allValidHandcuffedFloorReferencePairs.empty()) << "an invalid spot gets no partners";
  // BuildValidFloorReferencePairList() logs an error when a spot finds no partner, so an empty log
  // means the generator passed over the invalid spot.
  EXPECT_TRUE(log.Errors().empty());

  manager->allInvalidFloorReferences = {first};
  // Adding an empty list keeps what was there; the method appends and does not replace.
  manager->AddInvalidReferencesToList({});
  EXPECT_EQ(Spots(manager->allInvalidFloorReferences), std::vector<Floor_Reference*>{first});
}

TEST_F(FloorReferenceTest, TheSpotsOfAKindAreThoseTheSpotsInUseLeaveFree) {
  ThreeSpots();
  Floor_Reference* knife = Spot("FloorRef_Knife", T::KnifeAttack, {1.5f, 0, 1.0f});
  // Added by hand because the lists were generated inside ThreeSpots(), before this spot existed.
  // It covers z 0.2 to 1.8 and so overlaps b, which starts at z 0.7.
  manager->allAvailableFloorReferences.push_back(knife);
  const auto available = [this](T type) { return Spots(manager->GetSelectedListValidFloorReferences(type)); };
  EXPECT_EQ(available(T::Handcuffed), (std::vector<Floor_Reference*>{a, b, c}));
  EXPECT_EQ(available(T::KnifeAttack), std::vector<Floor_Reference*>{knife});

  manager->activeFloorReferences = {b};
  EXPECT_EQ(available(T::Handcuffed), (std::vector<Floor_Reference*>{a, c}));
  // The electrocution spot is not in activeFloorReferences; its own flag is enough to make it
  // block c, which lies in the same place.
  electrocution->isCurrentlyActive = true;
  EXPECT_EQ(available(T::Handcuffed), std::vector<Floor_Reference*>{a}) << "the electrocution spot lies on C";
  EXPECT_TRUE(log.Errors().empty());
  log.Clear();
  // b is still in use and overlaps the only knife spot, so filtering leaves nothing. The method
  // then returns the unfiltered spots of that type and logs an error, so a caller may receive a
  // spot that overlaps one in use.
  EXPECT_EQ(available(T::KnifeAttack), std::vector<Floor_Reference*>{knife}) << "all excluded: the full list";
  EXPECT_EQ(log.Errors(), Errors{"GetSelectedListValidFloorReferences() ERROR: No valid references were found. "
                                 "Returning FULL list of type KnifeAttack"});

  electrocution->isCurrentlyActive = false;
  manager->activeFloorReferences.clear();
  Place(wife, a->transform().position());
  wife.properties->currentPlayerState = PlayerStates::Standing;
  // The officer is also on a spot, but sitting down, and b stays in the result. Only the standing
  // wife blocks hers.
  Place(cop, b->transform().position());
  cop.properties->currentPlayerState = PlayerStates::SittingDown;
  EXPECT_EQ(manager->GetClosestValidFloorReferenceByType(T::Handcuffed, player.root, hub->allActiveSceneActors),
            (std::vector<engine::Transform*>{&b->transform(), &c->transform()}))
      << "the wife stands on A";
}

// From the player at (1.5, -1.5) the triggers of b, c and a lie about 2.0, 3.1 and 3.6 away in a
// straight line. Against the line from player to trigger, a's looks most nearly the same way, c's
// slightly back and b's straight back, which gives the order a, c, b for handcuffing.
TEST_F(FloorReferenceTest, HandcuffingTakesTheTriggerFacingTheActorAndPassingOutTheNearestWalk) {
  ThreeSpots();
  // From the handcuffer: B is nearest, but its trigger looks away; A's faces him most.
  EXPECT_EQ(Choose(Selection::Handcuffing_All), a);
  EXPECT_EQ(Choose(Selection::PassOut), b);

  manager->activeFloorReferences = {a};
  EXPECT_EQ(Spots(a->allValidHandcuffedFloorReferencePairs), (std::vector<Floor_Reference*>{b, c}));
  EXPECT_EQ(Choose(Selection::Handcuffing_All), c) << "one in use: only its partners";
  // With b as the only partner it is chosen although its trigger looks away: facing ranks the
  // candidates but does not rule one out.
  a->allValidHandcuffedFloorReferencePairs = {b};
  EXPECT_EQ(Choose(Selection::Handcuffing_All), b);
  EXPECT_EQ(Choose(Selection::PassOut), b);
  a->allValidHandcuffedFloorReferencePairs.clear();
  // A spot in use without partners leaves no candidate. Here the result is null plus an error, not
  // a fallback to the full list, so callers have to handle null.
  EXPECT_EQ(Choose(Selection::PassOut), nullptr);
  EXPECT_EQ(log.Errors(), Errors{"InternalGetClosestValidHandcuffFloorRefTriggerPos(ACTOR_PLAYER) ERROR: "
                                 "floorReferenceList is EMPTY! - type is PassOut"});

  manager->activeFloorReferences.clear();
  log.Clear();
  // Without the mark a would win on facing, so getting c shows that this selection considers
  // marked spots only.
  c->isWifeInterrogatedAloneRef = true;
  EXPECT_EQ(Choose(Selection::Handcuffing_WifeInterrogation), c);
  c->isWifeInterrogatedAloneRef = false;
  EXPECT_EQ(Choose(Selection::Handcuffing_WifeInterrogation), nullptr) << "none marked for it";
  EXPECT_EQ(log.Errors(), Errors{"InternalGetClosestValidHandcuffFloorRefTriggerPos(ACTOR_PLAYER) ERROR: "
                                 "floorReferenceList is EMPTY! - type is Handcuffing_WifeInterrogation"});
}

TEST_F(FloorReferenceTest, AFrontDoorSpotServesWhileTheOfficerIsNearTheFrontDoorOrThePlayerHides) {
  ThreeSpots();
  // a is the best-facing spot, so whether it is admitted shows directly in the choice: a when
  // allowed, otherwise c as the next best.
  a->isFrontDoorOnly = true;
  const Vector3 door = layout.doorFront->transform().position();
  struct Case {
    const char* what;
    float officerFromDoor;
    bool hidden;
    Floor_Reference* chosen;
  };
  const Case cases[] = {
      {"the officer 1.7 from the door", 1.7f, false, c},
      {"the officer 1.6 from the door", 1.6f, false, a},
      {"the officer far, the player hidden in the closet", 5.0f, true, a},
  };
  for (const Case& k : cases) {
    // The officer is put straight out from the door along z. Distances 1.6 and 1.7 bracket the
    // limit, so a change of the limit beyond either value breaks a row.
    Place(cop, door - Vector3(0, 0, k.officerFromDoor));
    storyPlayer->hiddenInCloset->state = k.hidden;
    EXPECT_EQ(Choose(Selection::Handcuffing_All), k.chosen) << k.what;
    EXPECT_EQ(Choose(Selection::PassOut), b) << k.what << ": passing out ignores the door";
  }
  // The last row leaves the player hidden; this and the officer's position are reset so that the
  // checks below do not inherit them.
  storyPlayer->hiddenInCloset->state = false;
  Place(cop, {5, 0, 2});
  a->allValidHandcuffedFloorReferencePairs.clear();
  b->allValidHandcuffedFloorReferencePairs.clear();
  // b is nearer but has no partners left, and neither has a, so c remains.
  EXPECT_EQ(Choose(Selection::PassOut), c) << "spots without partners are left out";
  // With one actor already unconscious, the empty partner lists of a and b no longer matter:
  // passing out returns to the nearest, b, and handcuffing to the best facing, a.
  wife.properties->isUnconscious->state = true;
  EXPECT_EQ(Choose(Selection::PassOut), b) << "someone else out cold: every spot counts";
  EXPECT_EQ(Choose(Selection::Handcuffing_All), a);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FloorReferenceTest, TheLoopResetFreesEverySpotAndEndsTheCarving) {
  ThreeSpots();
  for (Floor_Reference* spot : {a, electrocution}) {
    spot->isCurrentlyActive = true;
    spot->SetNavMeshCarvingState(true);
  }
  // Only a is listed as active, while the electrocution spot is marked by its flag alone. The
  // reset has to clear both, so walking through the active list would not be enough.
  manager->activeFloorReferences = {a};
  EXPECT_TRUE(a->navmeshCarve->enabled());
  EXPECT_FALSE(electrocution->navmeshCarve->enabled()) << "the electrocution spot never carves";
  // Changed after pairing, purely to show that carving depends on the type at the moment of the
  // call.
  b->referenceType = T::KnifeAttack;
  b->SetNavMeshCarvingState(true);
  EXPECT_FALSE(b->navmeshCarve->enabled()) << "nor does a knife spot";

  // The reset is started from the apartment manager, so it is first handed the manager this test
  // works with.
  layout.apartmentManager->floorReferenceManager = manager;
  layout.apartmentManager->SetApartmentInitialState();
  EXPECT_TRUE(manager->activeFloorReferences.empty());
  EXPECT_FALSE(a->navmeshCarve->enabled());
  EXPECT_FALSE(a->isCurrentlyActive);
  EXPECT_FALSE(electrocution->isCurrentlyActive);
}

TEST_F(FloorReferenceTest, AManagerWithoutSpotsOrTheElectrocutionSpotIsReported) {
  // Both the spot list and the electrocution spot are missing, yet one message is expected for the
  // two together.
  manager->gameObject().SetActive(true);
  EXPECT_EQ(log.Errors(), Errors{"InitializingFloorRefManager(): ERROR: Missing variables!"});
  log.Clear();
  engine::GameObject* object = engine::GameObject::Create("Complete");
  // Inactive while the fields are filled, since initialisation checks them on activation; setting
  // them afterwards would be too late.
  object->SetActive(false);
  auto* complete = object->AddComponent<Floor_Reference_Manager>();
  complete->allAvailableFloorReferences = {Spot("FloorRef_A", T::Handcuffed, {-1.5f, 0, 1.5f})};
  complete->electrocutedFloorReference = Spot("FloorRef_E", T::Handcuffed, {1.5f, 0, 1.5f});
  object->SetActive(true);
  EXPECT_TRUE(log.Errors().empty());
  // The test never assigns a hotspot, so a kitchen hotspot here was found during activation from
  // the spot's position.
  EXPECT_EQ(complete->allAvailableFloorReferences.front()->currentHotspot->location, Manager::currentLocation::Kitchen);
}

TEST_F(FloorReferenceTest, TheShapeTellsWhoLiesInsideAndWhichPlacesAreOutside) {
  Floor_Reference* spot = Spot("Spot", T::Handcuffed, {-1.5f, 0, 1.5f});
  const std::vector<engine::Vector2> shape = spot->GenerateShape();
  // The outline is the corners in list order, reduced to world x and z: -1.5 - 0.4 gives -1.9 and
  // 1.5 - 0.8 gives 0.7.
  EXPECT_EQ(shape, (std::vector<engine::Vector2>{{-1.9f, 0.7f}, {-1.9f, 2.3f}, {-1.1f, 2.3f}, {-1.1f, 0.7f}}));
  Place(wife, {-1.5f, 0, 2});
  Place(cop, {-1.3f, 0, 1});
  // Her root at z 2 is inside the shape, which ends at z 2.3; only the pivot at z 3 is outside. It
  // is moved after Place() so that the placement cannot undo it.
  wife.pivot->SetPosition({-1.5f, 0, 3});  // her ground pivot is what counts
  EXPECT_EQ(spot->GetActorsInsideShape(hub->allActiveSceneActors), std::vector<engine::Transform*>{cop.root});
  EXPECT_FALSE(spot->IsActorInsideShape(wife.root));
  // Height is ignored: (-1.2, 5, 2) is dropped because its x and z fall inside, although it is 5
  // above the floor. The places kept stay in their given order.
  EXPECT_EQ(spot->GetValidPositionsOutsideShape({{-1.5f, 0, 1.5f}, {0, 0, 0}, {-1.2f, 5, 2}, {-2.5f, 0, 1.5f}}),
            (std::vector<Vector3>{{0, 0, 0}, {-2.5f, 0, 1.5f}}));
}

TEST_F(FloorReferenceTest, TheDisplayShowsTheSpotsOfOneKindAndOutlinesThemInItsColour) {
  // The build flag is global, so a guard object resets it on every way out of the test, including
  // the early return of the ASSERT below.
  struct DevelopmentBuild {
    DevelopmentBuild() { engine::Application::SetDevelopmentBuild(true); }
    ~DevelopmentBuild() { engine::Application::SetDevelopmentBuild(false); }
  } development;
  ThreeSpots();
  Floor_Reference* knife = Spot("FloorRef_Knife", T::KnifeAttack, {1.5f, 0, -1.8f});
  manager->allAvailableFloorReferences.push_back(knife);
  manager->EditorSetDisplaySelectedTypeOnly(T::KnifeAttack);
  EXPECT_TRUE(knife->showDisplayMesh && knife->drawShapeBound);
  EXPECT_TRUE(knife->transform().Find("MESH")->gameObject().activeSelf());
  // The electrocution spot is hidden as well, although it is not in the available list, so the
  // display switch has to reach it separately.
  for (Floor_Reference* spot : {a, b, c, electrocution}) {
    EXPECT_FALSE(spot->showDisplayMesh || spot->drawShapeBound) << spot->gameObject().name();
    EXPECT_FALSE(spot->transform().Find("MS_FloorReference")->gameObject().activeSelf());
  }
  // Set by hand because this spot was added after the validity check; an invalid spot is outlined
  // in red, whatever its type.
  knife->isValid = true;
  engine::Debug::ClearLines();
  runtime->RunFrame();
  // Four corners give four lines, the last ending at the first corner. Only the knife spot draws
  // in this frame, and the ASSERT protects the front() and back() calls that follow.
  ASSERT_EQ(engine::Debug::ActiveLines().size(), 4u) << "the closed outline";
  EXPECT_EQ(engine::Debug::ActiveLines().back().end, knife->shapeBoundTransformList.front()->position());
  EXPECT_EQ(engine::Debug::ActiveLines().front().color, engine::Color::green);

  manager->EditorSetDisplayAllFloorReferences(true);
  EXPECT_TRUE(a->transform().Find("MS_FloorReference")->gameObject().activeSelf() && a->drawShapeBound);
  engine::Debug::ClearLines();
  // Drawn directly, without running a frame, so the first line belongs to a and the last to c. A
  // valid lying spot is blue, where the knife spot was green.
  a->DrawShapeBound();
  c->isValid = false;
  c->DrawShapeBound();
  EXPECT_EQ(engine::Debug::ActiveLines().front().color, engine::Color::blue);
  EXPECT_EQ(engine::Debug::ActiveLines().back().color, engine::Color::red) << "an invalid spot";
}

}  // namespace
