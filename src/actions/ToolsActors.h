#pragma once
// Queries over actors.
class Player_Interactions;
class Player_Properties;

namespace ToolsActors {

// True when the actor may be interrupted now: by the wife's container use,
// the active state and, for some states, the animation it plays.
bool CanActionBeInterrupted(const Player_Properties& selectedActorProperties,
                            const Player_Interactions& selectedActorInteractions);

}  // namespace ToolsActors
