#pragma once
// Why the world is paused. Menu and in-game reasons are held apart; the world
// resumes only when neither holds. StartSequence counts as in-game.
enum class PauseType { MenuPause = 0, InGamePause = 1, StartSequence = 2 };
