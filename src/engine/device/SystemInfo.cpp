/*
 * Collects facts about the machine from /proc, /sys, system calls and SDL, lays configured
 * overrides over them and caches the result. The cache is one process-wide state, filled by the
 * first query or by a configuration call and emptied by a reset. Sources that cannot be read leave
 * a default or lead to a fallback, so gathering does not fail as a whole.
 */
#include "engine/device/SystemInfo.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/data/Files.h"
#include "engine/data/Numbers.h"

namespace engine::SystemInfo {
namespace {

// Strips line ends only at the back; at the front just spaces and tabs go. Text of nothing but
// blanks becomes empty.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  std::size_t start = s.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : s.substr(start);
}

// "key : value" lines of /proc files.
std::optional<std::string> FieldOf(const std::string& text, std::string_view key) {
  // Scans line by line and takes the first match. Only blanks may stand between key and colon, so
  // the key "model" skips a "model name : X" line and matches "model : 5", giving "5".
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    if (line.starts_with(key)) {
      auto colon = line.find(':');
      if (colon != std::string_view::npos && Trim(std::string(line.substr(key.size(), colon - key.size()))).empty()) {
        return Trim(std::string(line.substr(colon + 1)));
      }
    }
    pos = end + 1;
  }
  return std::nullopt;
}

std::string OsRelease() {
  auto text = Files::ReadText("/etc/os-release");
  if (!text) return {};
  std::size_t pos = text->find("PRETTY_NAME=");
  if (pos == std::string::npos) return {};
  // The value starts 12 characters on, the length of "PRETTY_NAME=", and runs to the line end or
  // the end of the text. One surrounding pair of double quotes is removed.
  std::size_t end = text->find('\n', pos);
  std::string value = text->substr(pos + 12, end == std::string::npos ? std::string::npos : end - pos - 12);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// Here read says whether host and current are filled. The overrides are kept apart from the host's
// facts, so current can be built from both.
struct State {
  bool read = false;
  DeviceFacts host;
  DeviceOverrides overrides;
  DeviceFacts current;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

// Reads afresh on each call and touches no cached state. The screen and graphics driver fields are
// filled only if SDL video is already initialised.
DeviceFacts ReadHost() {
  DeviceFacts f;
  if (auto meminfo = Files::ReadText("/proc/meminfo")) {
    if (auto total = FieldOf(*meminfo, "MemTotal")) {
      // The value looks like "16384000 kB": the text before the space is parsed and divided by
      // 1024, giving 16000 MB.
      if (auto kb = Numbers::ParseInt(total->substr(0, total->find(' ')))) f.systemMemoryMB = static_cast<int>(*kb / 1024);
    }
  }
  if (f.systemMemoryMB == 0) {
    long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    // Widened before multiplying so that the byte count fits: 2097152 pages of 4096 bytes give
    // 8192 MB.
    if (pages > 0 && size > 0) f.systemMemoryMB = static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
  }
  long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
  f.processorCount = cpus > 0 ? static_cast<int>(cpus) : 1;
  if (auto maxFreq = Files::ReadText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")) {
    // This file counts in kHz, so 3600000 becomes 3600 MHz. It comes first because "cpu MHz" in
    // /proc/cpuinfo is the current speed, which varies with load.
    if (auto khz = Numbers::ParseInt(*maxFreq)) f.processorFrequencyMHz = static_cast<int>(*khz / 1000);
  }
  if (auto cpuinfo = Files::ReadText("/proc/cpuinfo")) {
    if (f.processorFrequencyMHz == 0) {
      if (auto mhz = FieldOf(*cpuinfo, "cpu MHz")) {
        if (auto v = Numbers::ParseDouble(*mhz)) f.processorFrequencyMHz = static_cast<int>(*v);
      }
    }
    if (auto model = FieldOf(*cpuinfo, "model name")) f.processorType = *model;
  }
  utsname u{};
  if (::uname(&u) == 0) {
    f.operatingSystem = std::string(u.sysname) + " " + u.release;
    if (std::string pretty = OsRelease(); !pretty.empty()) f.operatingSystem += " (" + pretty + ")";
  }
  if (auto product = Files::ReadText("/sys/devices/virtual/dmi/id/product_name")) f.deviceModel = Trim(*product);
  // Also covers a product name that is blank after trimming.
  if (f.deviceModel.empty()) f.deviceModel = "PC";
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      f.screenWidth = mode.w;
      f.screenHeight = mode.h;
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0) f.screenDpi = ddpi;
    if (const char* driver = SDL_GetCurrentVideoDriver()) f.graphicsDeviceName = driver;
  }
  return f;
}

// Works on its own copy of the facts. The test is whether an override is present, not its value,
// so a given 0 replaces the host's figure too.
DeviceFacts WithOverrides(DeviceFacts f, const DeviceOverrides& o) {
  if (o.memoryMB) f.systemMemoryMB = *o.memoryMB;
  if (o.processorCount) f.processorCount = *o.processorCount;
  if (o.processorMHz) f.processorFrequencyMHz = *o.processorMHz;
  if (o.processorType) f.processorType = *o.processorType;
  if (o.screenWidth) f.screenWidth = *o.screenWidth;
  if (o.screenHeight) f.screenHeight = *o.screenHeight;
  if (o.screenDpi) f.screenDpi = *o.screenDpi;
  if (o.model) f.deviceModel = *o.model;
  if (o.operatingSystem) f.operatingSystem = *o.operatingSystem;
  if (o.graphicsDevice) f.graphicsDeviceName = *o.graphicsDevice;
  if (o.graphicsVendor) f.graphicsDeviceVendor = *o.graphicsVendor;
  if (o.graphicsMemoryMB) f.graphicsMemoryMB = *o.graphicsMemoryMB;
  if (o.sdkLevel) f.sdkLevel = *o.sdkLevel;
  return f;
}

// Reads the host on the first call only. If that happens before SDL video is up, the screen stays
// unknown until Configure or Reset. The reference points into the shared state, so its contents
// change with later calls to those two.
const DeviceFacts& Current() {
  State& s = TheState();
  if (!s.read) {
    s.host = ReadHost();
    s.current = WithOverrides(s.host, s.overrides);
    s.read = true;
  }
  return s.current;
}

// Replaces the earlier overrides as a whole and reads the host again, so a display that came up
// since is noticed.
void Configure(const DeviceOverrides& overrides) {
  State& s = TheState();
  s.overrides = overrides;
  s.host = ReadHost();
  s.current = WithOverrides(s.host, s.overrides);
  s.read = true;
}

// Clears the read flag as well, so the next Current reads the host anew.
void Reset() { TheState() = State{}; }

std::string UserName() {
  // Asks the user database for the effective user first, then the USER variable; an empty name
  // counts as none at either step.
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "user";
}

}  // namespace engine::SystemInfo
