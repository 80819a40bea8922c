/*
 * Splits an address into its parts, resolves the host and tries a TCP connection to the results
 * until one succeeds. Parsing settles the port first, because both the lookup and the connection
 * depend on it. No data is exchanged, so success means that the port accepts connections, not that
 * a web server answers properly.
 */
#include "engine/device/Reachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/data/Culture.h"
#include "engine/data/Numbers.h"

namespace engine::Reachability {
namespace {

// Uses a non-blocking connect so that poll can bound the wait; a blocking one would follow the
// system's own, longer limit.
bool ConnectWithin(const addrinfo* ai, std::chrono::milliseconds timeout) {
  int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
  if (fd < 0) return false;
  bool ok = false;
  int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
  if (rc == 0) {
    ok = true;
  } else if (errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) == 1) {
      // The socket also turns writable when the connection fails, so SO_ERROR decides: 0 means
      // connected.
      int soError = 0;
      socklen_t len = sizeof soError;
      ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0;
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

// For "host:8080/a" the scheme becomes "http", the authority "host:8080", the path "/a" and the
// port 8080.
std::optional<WebAddress> Parse(std::string_view address) {
  WebAddress out;
  std::string_view rest = address;
  if (auto sep = rest.find("://"); sep != std::string_view::npos) {
    out.scheme = Culture::ToLowerInvariant(rest.substr(0, sep));
    rest.remove_prefix(sep + 3);
  } else {
    out.scheme = "http";
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  out.path = rest.size() > authority.size() ? std::string(rest.substr(authority.size())) : "/";
  // Drops any user part up to the last '@', so its colon is not taken for the port separator.
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view portText;
  // Brackets come before the colon split because an IPv6 host contains colons itself: "[a:b]:90"
  // gives host "a:b" and port 90.
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    out.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    out.host = std::string(authority.substr(0, colon));
    portText = authority.substr(colon + 1);
  } else {
    out.host = std::string(authority);
  }
  if (out.host.empty()) return std::nullopt;
  // An empty port, as in "host:", falls through to the scheme's default.
  if (!portText.empty()) {
    auto port = Numbers::ParseInt32(portText);
    if (!port || *port <= 0 || *port > 65535 || portText.front() == '+' || portText.front() == ' ') {
      return std::nullopt;
    }
    out.port = *port;
  } else if (out.scheme == "http") {
    out.port = 80;
  } else if (out.scheme == "https") {
    out.port = 443;
  } else {
    return std::nullopt;
  }
  return out;
}

bool IsReachable(std::string_view address, std::chrono::milliseconds timeout) {
  auto parsed = Parse(address);
  if (!parsed) {
    Debug::LogWarning("IsReachable(" + std::string(address) + ") not a web address");
    return false;
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(parsed->port);
  if (::getaddrinfo(parsed->host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
  bool ok = false;
  // The timeout applies to each resolved address in turn: two silent ones at 2000 ms take about
  // 4000 ms. The name lookup comes on top.
  for (addrinfo* ai = found; ai && !ok; ai = ai->ai_next) ok = ConnectWithin(ai, timeout);
  ::freeaddrinfo(found);
  return ok;
}

}  // namespace engine::Reachability
