/*
 * Keeps the application-wide settings and takes a quit through its stages, all on one global
 * state. RequestQuit leaves a request that RunQuitRequest hands to the handler, or turns into Quit
 * when there is none. Quit merely raises a flag; TakeQuitNotification then tells components and
 * listeners once, and QuitBlocked answers whether blockers still hold up the exit. Nothing here
 * locks, so calls must not overlap across threads.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Ref.h"

namespace engine {

namespace {

#ifdef GAME_DEVELOPMENT_DEFAULT
constexpr bool kDevelopmentDefault = true;
#else
constexpr bool kDevelopmentDefault = false;
#endif

struct Blocker {
  Application::ListenerId id;
  std::string what;
  // Never empty, since AddQuitBlocker stores no blocker without a predicate; QuitBlocked calls it
  // unchecked.
  std::function<bool()> done;
};

struct AppState {
  int targetFrameRate = -1;
  int captureFramerate = 0;
  int vSyncCount = 0;
  bool development = kDevelopmentDefault;
  std::string persistentDataPath;
  bool quitRequested = false;
  bool quitNotified = false;
  bool quitRequestPending = false;
  // Stays true until Reset, so later RequestQuit calls do nothing even if the handler chose not to
  // quit.
  bool quitRequestTaken = false;
  std::function<void()> quitRequestHandler;
  float quitTimeout = 10.0f;
  bool focused = true;
  // One counter serves blockers and both listener lists, so an id given out by one never matches
  // an entry of another.
  Application::ListenerId nextId = 1;
  std::vector<Blocker> blockers;
  std::vector<std::pair<Application::ListenerId, std::function<void()>>> quitting;
  std::vector<std::pair<Application::ListenerId, std::function<void(bool)>>> focus;
};

AppState g_app;

template <class List>
void RemoveById(List& list, Application::ListenerId id) {
  list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; }), list.end());
}

// Every live component, gathered first so callbacks may change the world.
std::vector<Ref<Component>> LiveComponents() {
  std::vector<Ref<Component>> out;
  auto* world = ObjectWorld::Current();
  // Without a world there are no components to tell, but the callers still run their listeners.
  if (!world) return out;
  for (GameObject* o : world->objectsRaw()) {
    if (!o) continue;
    for (const auto& c : o->components())
      if (c->isActiveAndEnabled()) out.emplace_back(c.get());
  }
  return out;
}

}  // namespace

int Application::targetFrameRate() { return g_app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_app.targetFrameRate = fps; }
int Application::captureFramerate() { return g_app.captureFramerate; }
void Application::SetCaptureFramerate(int fps) { g_app.captureFramerate = std::max(0, fps); }
int Application::vSyncCount() { return g_app.vSyncCount; }
// Out-of-range counts are clamped: 7 becomes 4 and -1 becomes 0.
void Application::SetVSyncCount(int count) { g_app.vSyncCount = std::clamp(count, 0, 4); }

bool Application::isDevelopmentBuild() { return g_app.development; }
void Application::SetDevelopmentBuild(bool on) { g_app.development = on; }
const std::string& Application::persistentDataPath() { return g_app.persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { g_app.persistentDataPath = std::move(path); }

void Application::Quit() { g_app.quitRequested = true; }
bool Application::isQuitting() { return g_app.quitRequested; }

// Repeated requests before RunQuitRequest merge into one.
void Application::RequestQuit() {
  if (g_app.quitRequestTaken || g_app.quitRequested) return;
  g_app.quitRequestPending = true;
}
bool Application::quitRequestPending() { return g_app.quitRequestPending; }
void Application::SetQuitRequestHandler(std::function<void()> handler) {
  g_app.quitRequestHandler = std::move(handler);
}
float Application::quitTimeout() { return g_app.quitTimeout; }
void Application::SetQuitTimeout(float seconds) { g_app.quitTimeout = std::max(0.0f, seconds); }

Application::ListenerId Application::AddQuitBlocker(std::string what, std::function<bool()> done) {
  const ListenerId id = g_app.nextId++;
  // An empty predicate still gets an id, though nothing is stored; removing that id has no effect.
  if (done) g_app.blockers.push_back({id, std::move(what), std::move(done)});
  return id;
}

void Application::RemoveQuitBlocker(ListenerId id) {
  auto& b = g_app.blockers;
  b.erase(std::remove_if(b.begin(), b.end(), [id](const Blocker& e) { return e.id == id; }), b.end());
}

Application::ListenerId Application::AddQuittingListener(std::function<void()> listener) {
  const ListenerId id = g_app.nextId++;
  if (listener) g_app.quitting.emplace_back(id, std::move(listener));
  return id;
}
void Application::RemoveQuittingListener(ListenerId id) { RemoveById(g_app.quitting, id); }

bool Application::isFocused() { return g_app.focused; }

Application::ListenerId Application::AddFocusListener(std::function<void(bool)> listener) {
  const ListenerId id = g_app.nextId++;
  if (listener) g_app.focus.emplace_back(id, std::move(listener));
  return id;
}
void Application::RemoveFocusListener(ListenerId id) { RemoveById(g_app.focus, id); }

void Application::NotifyFocusChanged(bool focused) {
  if (g_app.focused == focused) return;
  // Set before the callbacks, so isFocused() already gives them the new value.
  g_app.focused = focused;
  // Listeners may add or remove listeners while running; one removed during this round is still
  // called from the copy.
  const auto listeners = g_app.focus;
  for (const auto& [id, fn] : listeners) fn(focused);
  for (const auto& c : LiveComponents())
    if (c) c->OnApplicationFocus(focused);
}

namespace detail::application {

// Drops listeners and blockers uncalled and restarts ids at 1, so an id kept from before may come
// to name a new entry.
void Reset() { g_app = AppState{}; }
bool quitRequested() { return g_app.quitRequested; }

void RunQuitRequest() {
  if (!g_app.quitRequestPending) return;
  g_app.quitRequestPending = false;
  // Set before the handler runs, so a RequestQuit made from inside it is ignored.
  g_app.quitRequestTaken = true;
  if (g_app.quitRequested) return;
  // A copy: the handler may replace itself.
  const auto handler = g_app.quitRequestHandler;
  if (handler) handler();
  else Application::Quit();
}

// False on the first call, which does the notifying, and true on later ones.
bool TakeQuitNotification() {
  if (g_app.quitNotified) return true;
  g_app.quitNotified = true;
  for (const auto& c : LiveComponents())
    if (c) c->OnApplicationQuit();
  // Copied after the components ran, so a listener added in OnApplicationQuit is still called.
  const auto listeners = g_app.quitting;
  for (const auto& [id, fn] : listeners) fn();
  return false;
}

bool QuitBlocked(double realElapsedSinceQuit) {
  auto& b = g_app.blockers;
  // Predicates may add or remove blockers: poll a copy.
  const auto snapshot = b;
  std::vector<Application::ListenerId> finished;
  for (const Blocker& e : snapshot)
    if (e.done()) finished.push_back(e.id);
  // Removed by id because the predicates may have changed the list since the copy was taken.
  for (auto id : finished) Application::RemoveQuitBlocker(id);
  // Tests the live list, so a blocker added during the poll holds up the quit as well.
  if (b.empty()) return false;
  // The small margin absorbs rounding in summed frame times. A timeout of 0 gives up on the first
  // poll, though each predicate has been asked once by then.
  if (realElapsedSinceQuit + 1e-9 >= g_app.quitTimeout) {
    for (const Blocker& e : b)
      Debug::LogWarning("Application.Quit (" + e.what + ") ERROR: gave up waiting after " +
                        std::to_string(g_app.quitTimeout) + " s");
    // Emptied so that the next call answers false at once and the warnings are not repeated.
    b.clear();
    return false;
  }
  return true;
}

}  // namespace detail::application

}  // namespace engine
