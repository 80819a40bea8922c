#pragma once
// The apartment of ApartmentLayout.h in the small world of ObjectFixture.h,
// with the player, the wife and the officer standing in the kitchen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ApartmentLayout.h"
#include "ObjectFixture.h"
#include "narrative/ActorProperty.h"
#include "story/Story_Player.h"

namespace apartment {

class ApartmentTest : public worldobjects::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    storyPlayer = hub->storyPlayer.get();
    storyPlayer->hiddenInCloset = std::make_shared<ActorProperty>("hiddenInCloset");
    layout.Build(hub);
    player = layout.MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {0, 0, 0}, "Player");
    wife = layout.MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {-2, 0, -2}, "Wife");
    cop = layout.MakeActor("ACTOR_COP", Manager::Actors::Cop, {2, 0, -2}, "Burglar");
    log.Clear();
  }

  // Moves the actor and its ground pivot.
  static void Place(const Actor& actor, const engine::Vector3& position) {
    actor.root->SetPosition(position);
    actor.pivot->SetPosition(position);
  }

  Story_Player* storyPlayer = nullptr;
  Layout layout;
  Actor player;
  Actor wife;
  Actor cop;
};

}  // namespace apartment
