/*
 * Keeps the scripted answers and the token counter in file-wide state, so both carry over from one
 * user to the next until Reset.
 */
#include "platform/virtualgoods/MarketStandIn.h"

#include <utility>

namespace platform::virtualgoods {
namespace {
std::deque<MarketStandIn::eAnswer> g_Answers;
int g_Tokens = 0;
}  // namespace

void MarketStandIn::Script(std::deque<eAnswer> answers) { g_Answers = std::move(answers); }

MarketStandIn::eAnswer MarketStandIn::TakeAnswer() {
  if (g_Answers.empty()) return eAnswer::Success;
  const eAnswer answer = g_Answers.front();
  g_Answers.pop_front();
  return answer;
}

// Counts up before use, so the first token is standin-1.
std::string MarketStandIn::NextPurchaseToken() { return "standin-" + std::to_string(++g_Tokens); }

void MarketStandIn::Reset() {
  g_Answers.clear();
  g_Tokens = 0;
}

}  // namespace platform::virtualgoods
