#pragma once
// The walking apartment with what the carrying and use tests put things on:
// holders with two slots and a stand point, and an actor standing at one.
#include <string>

#include "GoToFixture.h"

namespace gototest {

class CarryTest : public GoToTest {
 protected:
  // Two slots on top, a stand point half a metre south facing it.
  Obj_Properties_Class* Holder(const std::string& name, worldobjects::C kind, ObjectID id, const Vector3& at) {
    Obj_Properties_Class* holder = MakeHolder(name, kind, id, 2, at);
    holder->basicProperties.staticPivotList = {Child(&holder->transform(), "Pivot", "Trigger", {0, 0, -0.5f})};
    holder->basicProperties.textSnapCenter = holder->transform().Find("SnapCenter");
    return Wake(holder);
  }
  // On the holder's stand point, facing it; its agent keeps it there.
  static void Stand(const apartment::Actor& actor, Obj_Properties_Class* at) {
    const Vector3 spot = at->basicProperties.staticPivotList[0]->position();
    Place(actor, spot);
    actor.properties->actorAgent->Warp(spot);
    Face(actor, 0);
  }
};

}  // namespace gototest
