/*
 * Splits addresses into scheme, host, port and path, then tries real connections to a socket on
 * the loopback interface. The connection test opens its own listener, so it depends on no outside
 * network.
 */
#include "engine/device/Reachability.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace R = engine::Reachability;

TEST(Reachability, ParsesAddresses) {
  // Covers what Parse fills in or changes: port 80 or 443 from the scheme, "/" for no path, http
  // for no scheme, a lower-case scheme, and a host without its user part or IPv6 brackets.
  struct Row {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
  } rows[] = {
      {"http://example.org", "http", "example.org", 80, "/"},
      {"HTTPS://example.org/a/b?c=1", "https", "example.org", 443, "/a/b?c=1"},
      {"http://127.0.0.1:8080/x", "http", "127.0.0.1", 8080, "/x"},
      {"http://user@host:81", "http", "host", 81, "/"},
      {"http://[::1]:9000/", "http", "::1", 9000, "/"},
      {"localhost:5000", "http", "localhost", 5000, "/"},
  };
  for (const auto& r : rows) {
    auto a = R::Parse(r.text);
    ASSERT_TRUE(a) << r.text;
    EXPECT_EQ(a->scheme, r.scheme) << r.text;
    EXPECT_EQ(a->host, r.host) << r.text;
    EXPECT_EQ(a->port, r.port) << r.text;
    EXPECT_EQ(a->path, r.path) << r.text;
  }
  for (const char* bad : {"", "http://", "http://:80", "http://host:0", "http://host:99999", "http://host:x",
                          "ftp://host", "http://[::1"}) {
    EXPECT_FALSE(R::Parse(bad).has_value()) << bad;
  }
}

TEST(Reachability, ConnectsToAListeningLocalPortOnly) {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname reads back which one.
  addr.sin_port = 0;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/status";

  // No accept is needed: the system completes the handshake for a listening socket by itself.
  EXPECT_TRUE(R::IsReachable(url, std::chrono::milliseconds(1000)));
  ::close(listener);
  EXPECT_FALSE(R::IsReachable(url, std::chrono::milliseconds(1000)));
  EXPECT_FALSE(R::IsReachable("not a url://", std::chrono::milliseconds(100)));
}

}  // namespace
