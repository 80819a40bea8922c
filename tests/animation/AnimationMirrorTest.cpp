// Which action animations play mirrored: the kisses at the player's chair,
// the side-steps, the beatings by the floor spot's side and the wife's chair,
// the fixed mirrors and the doors by the side the actor stands on.
#include <gtest/gtest.h>

#include "AnimControlFixture.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace animtest {
namespace {

using A = PlayerActionAnims;
using S = PlayerActions;

// Asks the wife's control, case by case, whether the current animation plays mirrored. Mirror()
// sets her state, animation and selected target and returns the answer. The other inputs, such as
// postures, seats, dialog partner, floor spot, animator floats and scene type, are set by the
// tests beforehand and stay in force until changed, so each row writes the ones it varies. No
// frames are run, so the answer rests on the values just written.
class MirrorTest : public AnimControlTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it makes the runtime and the hub that MakeActor and the lines
    // below use.
    AnimControlTest::SetUp();
    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player);
    engine::LogCapture quiet;  // objects without their scene parts
    apartment = engine::GameObject::Create("AssetManager")->AddComponent<Apartment_Manager>();
    hub->apartmentManager = apartment;
    apartment->objChairTomas = engine::GameObject::Create("Chair_Tomas")->AddComponent<Obj_Properties_Class>();
    apartment->objChairMira = engine::GameObject::Create("Chair_Mira")->AddComponent<Obj_Properties_Class>();
    otherChair = engine::GameObject::Create("Chair_Bedroom")->AddComponent<Obj_Properties_Class>();
    // The case of the beating on the wife's chair depends on this scene type. The base TearDown
    // puts it back to None.
    ToolsScenes::activeSceneType = SceneType::Apartment;
  }

  bool Mirror(S state, A anim, engine::Transform* selected = nullptr) {
    Doing(wife, state, anim);
    // A new action each call, so a target selected by an earlier call can't linger; without an
    // argument the selection is null.
    wife.actions->activeAction =
        std::make_shared<PlayerAction>(ActionID::None, PlayerActionParameter::None, selected);
    return wife.control->DefineMirrorAnimationValue();
  }

  ActorRig player;
  Apartment_Manager* apartment = nullptr;
  Obj_Properties_Class* otherChair = nullptr;
};

TEST_F(MirrorTest, KissesAtTheTableMirrorAtThePlayersChair) {
  wife.actions->currentDialogPartner = player.transform();
  // The animation picks whose seat counts: the _Player kiss looks at the asked actor's own posture
  // and chair, the _Wife kiss at the partner's. Both conditions are needed, so rows break one at a
  // time: sitting on another chair fails, and so does standing with his chair still set. The last
  // row meets both conditions for both actors and still fails, because the couch kiss is not a
  // table kiss.
  const struct {
    const char* name;
    A anim;
    PlayerStates ownPosture;
    Obj_Properties_Class* ownSeat;
    PlayerStates partnerPosture;
    Obj_Properties_Class* partnerSeat;
    bool mirrored;
  } cases[] = {
      {"sitting on his chair", A::KissActor_SitTable_Player, PlayerStates::SittingDown, apartment->objChairTomas.get(),
       PlayerStates::Standing, nullptr, true},
      {"on another chair", A::KissActor_SitTable_Player, PlayerStates::SittingDown, otherChair, PlayerStates::Standing,
       nullptr, false},
      {"standing by his chair", A::KissActor_SitTable_Player, PlayerStates::Standing, apartment->objChairTomas.get(),
       PlayerStates::Standing, nullptr, false},
      {"the partner on his chair", A::KissActor_SitTable_Wife, PlayerStates::Standing, nullptr,
       PlayerStates::SittingDown, apartment->objChairTomas.get(), true},
      {"the partner on the wife's chair", A::KissActor_SitTable_Wife, PlayerStates::Standing, nullptr,
       PlayerStates::SittingDown, apartment->objChairMira.get(), false},
      {"the partner standing", A::KissActor_SitTable_Wife, PlayerStates::Standing, nullptr, PlayerStates::Standing,
       apartment->objChairTomas.get(), false},
      {"another kiss", A::KissActor_SitCouchLeft_Wife, PlayerStates::SittingDown, apartment->objChairTomas.get(),
       PlayerStates::SittingDown, apartment->objChairTomas.get(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wife.body->currentPlayerState = c.ownPosture;
    wife.actions->currentSitObject = c.ownSeat;
    player.body->currentPlayerState = c.partnerPosture;
    player.actions->currentSitObject = c.partnerSeat;
    EXPECT_EQ(Mirror(S::InDialog, c.anim), c.mirrored);
  }
  // Without a partner nothing mirrors.
  wife.body->currentPlayerState = PlayerStates::SittingDown;
  // Back to the first row's mirrored set-up, so the missing partner is the only difference.
  wife.actions->currentSitObject = apartment->objChairTomas;
  wife.actions->currentDialogPartner = nullptr;
  EXPECT_FALSE(Mirror(S::InDialog, A::KissActor_SitTable_Player));
}

TEST_F(MirrorTest, ASideStepMirrorsStraightAheadOrBehindWhenTurningFarLeft) {
  // A side-step mirrors when the turn is below -157.5 and the flat direction is either within 15
  // degrees of zero or beyond 157.5 on either side. The limits themselves are excluded: 14.9 with
  // -157.6 mirrors, 15.0 with -157.6 does not, and a turn of -157.5 fails even at flat 0. A far
  // right turn, 157.6, never mirrors in these rows.
  const struct {
    float flat, turn;
    bool mirrored;
  } cases[] = {
      {157.6f, -157.6f, true}, {157.5f, -157.6f, false}, {-157.6f, -170.0f, true}, {-157.5f, -170.0f, false},
      {14.9f, -157.6f, true},  {15.0f, -157.6f, false},  {-14.9f, -160.0f, true},  {-15.0f, -160.0f, false},
      {0.0f, -157.5f, false},  {0.0f, 157.6f, false},    {90.0f, -170.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.flat) + " / " + std::to_string(c.turn));
    wife.animator->SetFloat("flatDirection", c.flat);
    wife.animator->SetFloat("turnDirection", c.turn);
    EXPECT_EQ(Mirror(S::GoingTo, A::SideStepAndTurn), c.mirrored);
  }
  EXPECT_FALSE(Mirror(S::GoingTo, A::SideStepAndTurn_LockActor));
}

TEST_F(MirrorTest, ABeatingMirrorsOnTheFloorSpotsRightSideAndAtTheWifesChair) {
  engine::GameObject* spot = engine::GameObject::Create("FloorRef");
  auto* floorRef = spot->AddComponent<Floor_Reference>();
  engine::GameObject* left = engine::GameObject::Create("Ref_TalkLeft");
  engine::GameObject* right = engine::GameObject::Create("Ref_TalkRight");
  // The two talk nodes stand one metre either side of the spot, so the cop placed at x = -1 below
  // is exactly on the left one.
  left->transform().SetPosition({-1, 0, 0});
  right->transform().SetPosition({1, 0, 0});
  floorRef->refTalkLeft = &left->transform();
  floorRef->refTalkRight = &right->transform();

  // The talk node the attacker would take: the left one in the bedroom, the
  // right one while someone stands on the left.
  ActorRig cop = MakeActor("ACTOR_COP", Manager::Actors::Cop);
  cop.transform()->SetPosition({-1, 0, 0});
  const auto bedroom = std::make_shared<Hotspot>();
  bedroom->location = Manager::currentLocation::Bedroom;

  // The lying one is the reference: the wife beaten, or the player she beats.
  const struct {
    // The talk node decides, not where the attacker stands: neither the wife nor the player is
    // moved in this test. In the first row there is no hotspot and the cop holds the left node, so
    // the right one is taken and the beating mirrors. In the second the bedroom hotspot gives the
    // left node in spite of the cop, and it does not.
    const char* name;
    S state;
    bool wifeLies;
    bool inBedroom;
    bool mirrored;
  } cases[] = {
      {"beaten, attacker at the right", S::IsBeingBeatUp, true, false, true},
      {"beaten, attacker at the left", S::IsBeingBeatUp, true, true, false},
      {"beating him, from his right", S::BeatingUpActor, false, false, true},
      {"beating him, from his left", S::BeatingUpActor, false, true, false},
      {"forced down, from the right", S::IsForcedBackOnFloor, true, false, true},
      {"forcing him down, from his left", S::ForcingActorBackOnFloor, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The wife is asked in every row; only who lies changes. Posture and floor spot are written
    // for both actors, or the one lying in an earlier row would still be on the floor after the
    // roles swap.
    ActorRig& lying = c.wifeLies ? wife : player;
    ActorRig& attacker = c.wifeLies ? player : wife;
    lying.body->currentPlayerState = PlayerStates::OnTheFloor;
    lying.body->activeActorFloorRef = floorRef;
    attacker.body->currentPlayerState = PlayerStates::Standing;
    attacker.body->activeActorFloorRef = nullptr;
    floorRef->currentHotspot = c.inBedroom ? bedroom : nullptr;
    EXPECT_EQ(Mirror(c.state, A::None, player.transform()), c.mirrored);
  }
  // The last row left the bedroom set. With it cleared, the spot gives the right node again, which
  // the suffocating case further down relies on.
  floorRef->currentHotspot = nullptr;

  // Beaten on the wife's chair in the apartment: mirrored.
  wife.body->currentPlayerState = PlayerStates::SittingDown;
  // With her floor spot gone, only the chair can make the wife's beating mirror.
  wife.body->activeActorFloorRef = nullptr;
  wife.actions->currentSitObject = apartment->objChairMira;
  EXPECT_TRUE(Mirror(S::IsBeingBeatUp, A::None, player.transform()));
  EXPECT_FALSE(Mirror(S::SuffocateActor, A::None, player.transform()));
  wife.actions->currentSitObject = otherChair;
  // The player still lies at the floor spot from the last row, yet the answer is no: for a beaten
  // wife his spot does not count.
  EXPECT_FALSE(Mirror(S::IsBeingBeatUp, A::None, player.transform()));
  // Same chair and posture as the mirrored case, so the scene type alone turns the answer.
  ToolsScenes::activeSceneType = SceneType::Office;
  wife.actions->currentSitObject = apartment->objChairMira;
  EXPECT_FALSE(Mirror(S::IsBeingBeatUp, A::None, player.transform()));

  // Suffocating: the selected actor is the reference.
  ToolsScenes::activeSceneType = SceneType::Apartment;
  player.body->currentPlayerState = PlayerStates::OnTheFloor;
  player.body->activeActorFloorRef = floorRef;
  wife.actions->currentSitObject = nullptr;
  // No hotspot and the cop on the left give the right node, hence mirrored. The line after changes
  // only the animation, and that one stays unmirrored at the same spot.
  EXPECT_TRUE(Mirror(S::SuffocateActor, A::IsSuffocatingActor_02, player.transform()));
  EXPECT_FALSE(Mirror(S::SuffocateActor, A::IsSuffocatingActor_OfficeReal, player.transform()));
}

TEST_F(MirrorTest, DoorsMirrorBySideAndTheFixedMirrorsAlways) {
  engine::LogCapture quiet;
  engine::GameObject* doorObject = engine::GameObject::Create("Door_Bedroom");
  auto* door = doorObject->AddComponent<Obj_Properties_Class>();
  wife.transform()->SetPosition({0, 0, 0});
  // The two door groups are opposites. Closing outwards mirrors unless the door is to the right:
  // yes at 0 and -2, no at 2. Opening inwards mirrors only to the right: no at 0, yes at 2.
  // Straight ahead therefore counts with the left. The handcuffed rows follow their group, and
  // without an animation nothing mirrors even at 2.
  const struct {
    A anim;
    float doorX;  // 0: straight ahead, right of the actor otherwise
    bool mirrored;
  } cases[] = {
      {A::DoorCloseOut, 0.0f, true},         {A::DoorCloseOut, 2.0f, false},
      {A::DoorCloseOut, -2.0f, true},        {A::DoorCloseOut_Handcuffed, 0.0f, true},
      {A::DoorOpenIn, 0.0f, false},          {A::DoorOpenIn, 2.0f, true},
      {A::DoorBreakQuick_Handcuffed, 2.0f, true}, {A::DoorOpenWalkIn, -2.0f, false},
      {A::None, 2.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PlayerActionAnimsName(c.anim) + " at " + std::to_string(c.doorX));
    doorObject->transform().SetPosition({c.doorX, 0, 2});
    // The pivot and the selected target are the same transform, so both lie on the same side of
    // the actor.
    door->doorProperties.rootPivot = &doorObject->transform();
    EXPECT_EQ(Mirror(S::UsingDoor, c.anim, &doorObject->transform()), c.mirrored);
  }

  // No target is selected from here on, so state and animation decide alone. Both must fit: the
  // same animation that mirrors while passing out does not when the state is Idle, and the blood
  // loss variant does not even in the right state.
  EXPECT_TRUE(Mirror(S::PassingOut, A::PassingOut_StandingHandcuffed));
  EXPECT_FALSE(Mirror(S::PassingOut, A::PassingOut_StandingHandcuffed_BloodLoss));
  EXPECT_FALSE(Mirror(S::IsBeingStabbed, A::None));
  EXPECT_FALSE(Mirror(S::GettingShot, A::None));
  EXPECT_FALSE(Mirror(S::Idle, A::PassingOut_StandingHandcuffed));
}

}  // namespace
}  // namespace animtest
