#include "actions/ActionDispatch.h"

#include "actions/Player_Interactions.h"

namespace ActionDispatch {

Tables& Rows() {
  static Tables tables = [] {
    Tables built;
    AddStarterRows(built);
    AddUpdateRows(built);
    AddUndoRows(built);
    return built;
  }();
  return tables;
}

void AddStarterRows(Tables& tables) {
  // Each kind's starter comes with the action that needs it; the stop
  // actions and the group marker are handled by the evaluation itself.
  AddGoToRows(tables);
  AddPostureRows(tables);
  AddFacingRows(tables);
  AddDoorRows(tables);
  AddContainerRows(tables);
  AddPickUpRows(tables);
  AddUseRows(tables);
  AddTalkRows(tables);
  AddDanceRows(tables);
  AddDodgeRows(tables);
  AddWaitRows(tables);
  AddReactionRows(tables);
  AddSpeedUpRows(tables);
  AddClipEffectRows(tables);
  AddGenericEffectRows(tables);
  AddSwitchRows(tables);
  AddGunRows(tables);
  AddRestraintRows(tables);
  AddAssaultRows(tables);
}

}  // namespace ActionDispatch
