#include "engine/core/QuitSignals.h"

#include <csignal>
#include <ctime>
#include <iterator>

namespace engine::QuitSignals {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

// A repeat within this time is the same request sent twice (tools such as
// timeout signal the process and then its whole group).
constexpr double kRepeatSeconds = 0.25;

// Written by the handler only (which blocks both signals); read by the frame.
volatile std::sig_atomic_t g_received = 0;
timespec g_firstAt{};
bool g_taken = false;
bool g_installed = false;
struct sigaction g_previous[std::size(kSignals)];

extern "C" void OnQuitSignal(int signal) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (g_received == 0) {
    g_firstAt = now;
    g_received = signal;
    return;
  }
  const double since = static_cast<double>(now.tv_sec - g_firstAt.tv_sec) +
                       static_cast<double>(now.tv_nsec - g_firstAt.tv_nsec) * 1e-9;
  if (since < kRepeatSeconds) return;
  // Asked again: the player means it.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void Install() {
  if (g_installed) return;
  g_received = 0;
  g_taken = false;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &g_previous[i]);
  g_installed = true;
}

void Uninstall() {
  if (!g_installed) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_installed = false;
}

bool installed() { return g_installed; }

namespace detail {
int TakePending() {
  if (g_received == 0 || g_taken) return 0;
  g_taken = true;
  return g_received;
}
}  // namespace detail

}  // namespace engine::QuitSignals
