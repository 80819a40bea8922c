#include "engine/data/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Numbers.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct Reader {
  std::vector<std::string>* problems;
  void Problem(std::string text) {
    if (problems) problems->push_back(std::move(text));
  }

  template <class T>
  void Read(const json& object, const char* section, const char* key, std::optional<T>& into) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    bool ok = false;
    if constexpr (std::is_same_v<T, std::string>) {
      ok = it->is_string();
    } else if constexpr (std::is_same_v<T, float>) {
      ok = it->is_number();
    } else {
      ok = it->is_number_integer();
    }
    if (!ok) {
      Problem(std::string(section) + "." + key + " has the wrong type");
      return;
    }
    into = it->get<T>();
  }

  void Unknown(const json& object, const char* section, std::initializer_list<std::string_view> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool found = false;
      for (auto k : known) found |= it.key() == k;
      if (!found) Problem(std::string(section) + "." + it.key() + " is not a known setting");
    }
  }
};

const json* Section(const json& root, const char* name, Reader& r) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return nullptr;
  if (!it->is_object()) {
    r.Problem(std::string(name) + " must be an object");
    return nullptr;
  }
  return &*it;
}

std::vector<PlatformAccount> AccountsFromList(std::string_view list) {
  std::vector<PlatformAccount> accounts;
  while (!list.empty()) {
    auto comma = list.find(',');
    std::string_view id = list.substr(0, comma);
    if (!id.empty()) accounts.push_back({std::string(id), std::string(id), true});
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return accounts;
}

}  // namespace

std::optional<PlatformSettings> PlatformSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  Reader r{problems};
  if (root.is_discarded() || !root.is_object()) {
    r.Problem("not a JSON object");
    return std::nullopt;
  }
  PlatformSettings s;
  r.Unknown(root, "platform", {"service", "device", "desktopSave"});
  if (const json* service = Section(root, "service", r)) {
    r.Unknown(*service, "service", {"language", "accounts"});
    r.Read(*service, "service", "language", s.language);
    if (auto it = service->find("accounts"); it != service->end() && !it->is_null()) {
      if (!it->is_array()) {
        r.Problem("service.accounts must be a list");
      } else {
        std::vector<PlatformAccount> accounts;
        for (const json& a : *it) {
          if (!a.is_object() || !a.contains("id") || !a["id"].is_string() || a["id"].get<std::string>().empty()) {
            r.Problem("service.accounts: an account needs an \"id\" text");
            continue;
          }
          PlatformAccount account;
          account.id = a["id"].get<std::string>();
          account.name = account.id;
          if (auto name = a.find("name"); name != a.end()) {
            if (name->is_string()) account.name = name->get<std::string>();
            else r.Problem("service.accounts." + account.id + ".name must be a text");
          }
          if (auto signedIn = a.find("signedIn"); signedIn != a.end()) {
            if (signedIn->is_boolean()) account.signedIn = signedIn->get<bool>();
            else r.Problem("service.accounts." + account.id + ".signedIn must be true or false");
          }
          accounts.push_back(std::move(account));
        }
        s.accounts = std::move(accounts);
      }
    }
  }
  if (const json* device = Section(root, "device", r)) {
    auto& d = s.device;
    r.Unknown(*device, "device",
              {"memoryMB", "processorCount", "processorMHz", "processorType", "screenWidth", "screenHeight",
               "screenDpi", "model", "operatingSystem", "graphicsDevice", "graphicsVendor", "graphicsMemoryMB",
               "sdkLevel"});
    r.Read(*device, "device", "memoryMB", d.memoryMB);
    r.Read(*device, "device", "processorCount", d.processorCount);
    r.Read(*device, "device", "processorMHz", d.processorMHz);
    r.Read(*device, "device", "processorType", d.processorType);
    r.Read(*device, "device", "screenWidth", d.screenWidth);
    r.Read(*device, "device", "screenHeight", d.screenHeight);
    r.Read(*device, "device", "screenDpi", d.screenDpi);
    r.Read(*device, "device", "model", d.model);
    r.Read(*device, "device", "operatingSystem", d.operatingSystem);
    r.Read(*device, "device", "graphicsDevice", d.graphicsDevice);
    r.Read(*device, "device", "graphicsVendor", d.graphicsVendor);
    r.Read(*device, "device", "graphicsMemoryMB", d.graphicsMemoryMB);
    r.Read(*device, "device", "sdkLevel", d.sdkLevel);
  }
  if (const json* save = Section(root, "desktopSave", r)) {
    r.Unknown(*save, "desktopSave", {"passPhrase", "salt"});
    r.Read(*save, "desktopSave", "passPhrase", s.savePassPhrase);
    std::optional<std::string> saltHex;
    r.Read(*save, "desktopSave", "salt", saltHex);
    if (saltHex) {
      // The value is key material: never echo it in a message.
      if (auto salt = Crypto::FromHex(*saltHex)) s.saveSalt = std::move(*salt);
      else r.Problem("desktopSave.salt must be hex digits, two per byte");
    }
  }
  return s;
}

PlatformSettings PlatformSettings::Load(const std::filesystem::path& dataFolder) {
  const auto path = dataFolder / kFileName;
  if (!Files::Exists(path)) return {};
  std::string error;
  auto text = Files::ReadText(path, &error);
  if (!text) {
    Debug::LogError("PlatformSettings(" + path.string() + ") ERROR: " + error);
    return {};
  }
  std::vector<std::string> problems;
  auto settings = Parse(*text, &problems);
  for (const auto& p : problems) Debug::LogError("PlatformSettings(" + path.string() + ") ERROR: " + p);
  return settings.value_or(PlatformSettings{});
}

bool PlatformSettings::ApplyOverride(std::string_view assignment, std::string* error) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  auto eq = assignment.find('=');
  if (eq == std::string_view::npos) return fail("expected key=value");
  std::string_view key = assignment.substr(0, eq);
  std::string_view value = assignment.substr(eq + 1);
  auto integer = [&](std::optional<int>& into) {
    auto v = Numbers::ParseInt32(value);
    if (!v) return fail(std::string(key) + " needs a whole number");
    into = *v;
    return true;
  };
  auto text = [&](std::optional<std::string>& into) {
    into = std::string(value);
    return true;
  };
  auto& d = device;
  if (key == "service.language") return text(language);
  if (key == "service.accounts") {
    accounts = AccountsFromList(value);
    return true;
  }
  if (key == "device.memoryMB") return integer(d.memoryMB);
  if (key == "device.processorCount") return integer(d.processorCount);
  if (key == "device.processorMHz") return integer(d.processorMHz);
  if (key == "device.screenWidth") return integer(d.screenWidth);
  if (key == "device.screenHeight") return integer(d.screenHeight);
  if (key == "device.graphicsMemoryMB") return integer(d.graphicsMemoryMB);
  if (key == "device.sdkLevel") return integer(d.sdkLevel);
  if (key == "device.screenDpi") {
    auto v = Numbers::ParseFloat(value);
    if (!v) return fail("device.screenDpi needs a number");
    d.screenDpi = *v;
    return true;
  }
  if (key == "device.processorType") return text(d.processorType);
  if (key == "device.model") return text(d.model);
  if (key == "device.operatingSystem") return text(d.operatingSystem);
  if (key == "device.graphicsDevice") return text(d.graphicsDevice);
  if (key == "device.graphicsVendor") return text(d.graphicsVendor);
  if (key.starts_with("desktopSave.")) return fail(std::string(key) + " can only be set in " + std::string(kFileName));
  return fail(std::string(key) + " is not a known setting");
}

}  // namespace engine
