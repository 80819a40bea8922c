#pragma once
// SIGINT and SIGTERM as requests to quit. Once installed, the first of them
// becomes Application::RequestQuit at the start of the next frame, so the
// game leaves through its own quit path (its quit-blocking save included);
// one that comes later ends the process at once, by the signal's default
// action. A repeat within a quarter of a second is the same request.
// The game program installs them; tests and tools keep the default actions.
namespace engine::QuitSignals {

void Install();
// The handlers that were there before Install.
void Uninstall();
bool installed();

namespace detail {
// The signal that asked to quit and was not yet taken by a frame; 0: none.
int TakePending();
}  // namespace detail

}  // namespace engine::QuitSignals
