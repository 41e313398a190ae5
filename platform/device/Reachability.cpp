/*
 * Works out the network state by walking the machine's interface addresses, unless SetOverride has
 * pinned an answer. Entries are filtered by interface flags and then by address range, and each
 * one left marks either LAN or carrier.
 */
#include "platform/device/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string_view>

namespace platform {
namespace {
// Not locked, so Current and SetOverride must stay on one thread.
std::optional<NetworkReachability> g_Override;

// An address the interface could reach the internet with (not link-local).
bool IsUsableAddress(const sockaddr* address) {
  if (!address) return false;
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return (ntohl(v4->sin_addr.s_addr) & 0xFFFF0000u) != 0xA9FE0000u;  // 169.254/16
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
  }
  return false;
}

bool IsCarrierInterface(std::string_view name) {
  return name.starts_with("wwan") || name.starts_with("rmnet") || name.starts_with("ppp");
}
}  // namespace

NetworkReachability Reachability::Current() { return g_Override ? *g_Override : FromInterfaces(); }

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) { g_Override = reachability; }

NetworkReachability Reachability::FromInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool lan = false, carrier = false;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    const unsigned flags = it->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    if (!IsUsableAddress(it->ifa_addr)) continue;
    (IsCarrierInterface(it->ifa_name ? it->ifa_name : "") ? carrier : lan) = true;
  }
  freeifaddrs(list);
  // LAN is tested first, so it wins when both kinds are up, whatever order the interfaces were
  // listed in.
  if (lan) return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
  return NetworkReachability::NotReachable;
}

}  // namespace platform
