#pragma once
// The machine's network state as a phone reports it: no usable network interface
// other than loopback means not reachable; a mobile-broadband interface (wwan,
// rmnet, ppp) means a carrier data network; anything else a local-area network.
// Tests and the input script can pin the answer.
#include <optional>

namespace platform {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Reachability {
public:
  // Main thread.
  static NetworkReachability Current();
  static void SetOverride(std::optional<NetworkReachability> reachability);
  // The interfaces' state alone, ignoring any override.
  static NetworkReachability FromInterfaces();
};

}  // namespace platform
