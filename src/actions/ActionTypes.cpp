#include "actions/ActionTypes.h"

#include "actions/PlayerActions.h"
#include "core/EnumName.h"

DEFINE_ENUM_NAME(ActionIDName, ActionID, ACTION_IDS)
DEFINE_ENUM_NAME(PlayerActionsName, PlayerActions, PLAYER_ACTIONS)

std::string PlayerActionParameterName(PlayerActionParameter parameter) {
  using P = PlayerActionParameter;
  switch (parameter) {
    case P::None: return "None";
    case P::Start: return "Start";
    case P::End: return "End";
    case P::Play: return "Play";
    case P::Stop: return "Stop";
    case P::Close: return "Close";
    case P::Open: return "Open";
    case P::Break: return "Break";
    case P::Locked: return "Locked";
    case P::Enter: return "Enter";
    case P::Exit: return "Exit";
    case P::On: return "On";
    case P::Off: return "Off";
    case P::IntroMirror: return "IntroMirror";
    case P::Fast: return "Fast";
    case P::HandcuffEntry: return "HandcuffEntry";
    case P::AlignToWaypoint: return "AlignToWaypoint";
  }
  return std::to_string(static_cast<int>(parameter));
}

std::string GoToActionStepsName(GoToActionSteps step) {
  using S = GoToActionSteps;
  switch (step) {
    case S::None: return "None";
    case S::Start: return "Start";
    case S::MoveAgent: return "MoveAgent";
    case S::StoppingAgent: return "StoppingAgent";
    case S::EndGoTo: return "EndGoTo";
  }
  return std::to_string(static_cast<int>(step));
}
