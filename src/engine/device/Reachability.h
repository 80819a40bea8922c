#pragma once
// Is a web address reachable? Parses the address and opens a TCP connection
// to its host and port within a short time; nothing is sent.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Reachability {

struct WebAddress {
  std::string scheme;  // lower case: "http", "https"
  std::string host;    // without brackets for IPv6
  int port = 0;        // from the address, else the scheme's default
  std::string path;    // "/" when none
};

// "http://host[:port][/path]", "https://…", or a bare "host[:port]" (as http).
// No result for an empty host, a bad port or an unknown scheme without a port.
std::optional<WebAddress> Parse(std::string_view address);

bool IsReachable(std::string_view address, std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

}  // namespace engine::Reachability
