/*
 * Turns numbers and seconds into label text through one shared buffer, and applies a layer to a
 * whole transform tree. FormatNumber and FormatTime clear their buffer before writing, so each
 * call replaces the text of the one before. The SetFormatted calls for a label hand it a
 * std::string of its own, while GetFormattedTime returns a view that must be used or copied before
 * the next formatting call.
 */
#include "progression/cGlobalData.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Text.h"

#include <cmath>

namespace {

// Expects 0 to 99: 7 gives 07, 42 stays 42.
void AppendTwoDigits(cSpeedString& out, int value) {
  if (value < 10) out.Append("0");
  out.Append(value);
}

}  // namespace

const std::map<std::string, cGlobalData::eStoreItemID> cGlobalData::StringToStoreItemID = {
    {"INVALID_ID", eStoreItemID::NOT_SET},
    {"currency_lcoker_keys", eStoreItemID::LOCKER_KEYS_CURRENCY_ITEM_ID},
    {"currency_coins", eStoreItemID::COINS_CURRENCY_ITEM_ID},
};

cSpeedString& cGlobalData::SpeedString() {
  static cSpeedString shared(kSpeedStringCapacity);
  return shared;
}

void cGlobalData::FormatNumber(int number, cSpeedString& speedString) {
  speedString.Clear();
  speedString.Append(number);
  // The sign is not a digit: group only what follows it.
  const size_t digitsFrom = number < 0 ? 1 : 0;
  // Working from the right keeps the positions still to be visited valid. For 1234567 commas go in
  // at 4 and then at 1; for -123456 only at 4, because the strict comparison stops before one
  // would follow the sign.
  for (size_t at = static_cast<size_t>(speedString.Length()); at > digitsFrom + 3;) {
    at -= 3;
    speedString.Insert(static_cast<int>(at), ",");
  }
}

void cGlobalData::SetFormattedNumber(engine::Text* textObject, int number) {
  FormatNumber(number, SpeedString());
  if (textObject) textObject->SetText(std::string(SpeedString().ToString()));
}

void cGlobalData::FormatTime(float seconds, bool alwaysShowHours, bool alwaysShowMinutes, bool showFraction) {
  cSpeedString& out = SpeedString();
  out.Clear();
  // A time run past its end shows as nothing left rather than as a broken number.
  seconds = std::max(seconds, 0.0f);
  // Rounding up keeps a countdown from reading zero while time is left: 59.2 shows 01:00. With
  // hundredths shown the seconds must round down, or the fraction would be negative.
  const int s = static_cast<int>(showFraction ? std::floor(seconds) : std::ceil(seconds));
  if (s >= 3600) {
    // 35999 is 9:59:59, the last value whose hour has one digit.
    if (s <= 35999) out.Append("0");
    out.Append(s / 3600);
    out.Append(":");
    // Minutes left after the full hours: 3725 gives 62 - 60 = 2, so the text is 01:02:05.
    AppendTwoDigits(out, s / 60 - 60 * (s / 3600));
    out.Append(":");
    AppendTwoDigits(out, s % 60);
  } else if (s >= 60) {
    if (alwaysShowHours) out.Append("00:");
    if (s < 600) out.Append("0");
    out.Append(s / 60);
    out.Append(":");
    AppendTwoDigits(out, s % 60);
  } else {
    if (alwaysShowHours) out.Append("00:");
    if (alwaysShowMinutes) out.Append("00:");
    AppendTwoDigits(out, s);
  }
  if (showFraction) {
    // Truncated from the single-precision value: 45.37 shows .36.
    const int hundredths = static_cast<int>((seconds - static_cast<float>(s)) * 100.0f);
    out.Append(".");
    AppendTwoDigits(out, hundredths);
  }
}

void cGlobalData::SetFormattedTime(engine::Text* textObject, float seconds, bool alwaysShowHours,
                                   bool alwaysShowMinutes, bool showFraction) {
  FormatTime(seconds, alwaysShowHours, alwaysShowMinutes, showFraction);
  // The buffer has been rewritten by now even when there is no label.
  if (textObject) textObject->SetText(std::string(SpeedString().ToString()));
}

std::string_view cGlobalData::GetFormattedTime(float seconds, bool alwaysShowHours, bool alwaysShowMinutes,
                                                 bool showFraction) {
  FormatTime(seconds, alwaysShowHours, alwaysShowMinutes, showFraction);
  return SpeedString().ToString();
}

void cGlobalData::SetLayerRecursively(engine::Transform* objectTransform, int newLayer) {
  if (!objectTransform) return;
  objectTransform->gameObject().SetLayer(newLayer);
  for (int i = 0; i < objectTransform->childCount(); ++i) SetLayerRecursively(objectTransform->GetChild(i), newLayer);
}
