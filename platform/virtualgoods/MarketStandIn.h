#pragma once
// The app market for money items, played locally: it answers every purchase at once as
// scripted and never takes a payment. Unscripted purchases succeed, as a test purchase
// on a developer's device does.
#include <deque>
#include <string>

namespace platform::virtualgoods {

class MarketStandIn {
public:
  enum class eAnswer { Success, Cancel, Failure };

  // Answers for the next purchases, in order; later purchases succeed again.
  static void Script(std::deque<eAnswer> answers);
  static eAnswer TakeAnswer();
  // A purchase token as the market hands one back: "standin-<n>".
  static std::string NextPurchaseToken();
  static void Reset();
};

}  // namespace platform::virtualgoods
