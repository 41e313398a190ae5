#pragma once
// Shared constants and the number and time formatting of labels. Formatting writes
// into one shared buffer, so labels updated every frame create no new text.
#include "ui/widgets/cSpeedString.h"

#include <map>
#include <string>

namespace engine {
class Text;
class Transform;
}  // namespace engine

class cGlobalData {
public:
  enum class eStoreItemID : int { NOT_SET = 0, LOCKER_KEYS_CURRENCY_ITEM_ID = 1, COINS_CURRENCY_ITEM_ID = 2 };

  // The currency ids of the store catalogue, spelled exactly so.
  static const std::map<std::string, eStoreItemID> StringToStoreItemID;
  static constexpr const char* PREF_KEY_QUALITY_LEVEL = "prefs_key_quality_level";
  static constexpr const char* PREFS_KEY_RUNS_PER_SESSION = "prefs_key_runs_per_session";
  static constexpr size_t kSpeedStringCapacity = 64;

  // The shared buffer; main thread only.
  static cSpeedString& SpeedString();

  // Clears the buffer and writes the number with "," every three digits: 1234567 -> 1,234,567.
  static void FormatNumber(int number, cSpeedString& speedString);
  static void SetFormattedNumber(engine::Text* textObject, int number);
  static void SetFormattedNumber(cSpeedString& speedString, int number) { FormatNumber(number, speedString); }

  // [hh:]mm:ss[.hh] into the shared buffer. Whole seconds round up, or down when the
  // hundredths are shown; the hours form takes over from an hour on, whatever the flags.
  static void FormatTime(float seconds, bool alwaysShowHours, bool alwaysShowMinutes, bool showFraction);
  static void SetFormattedTime(engine::Text* textObject, float seconds, bool alwaysShowHours, bool alwaysShowMinutes,
                               bool showFraction);
  static std::string_view GetFormattedTime(float seconds, bool alwaysShowHours, bool alwaysShowMinutes,
                                             bool showFraction);

  // The object's layer and, depth first in child order, every descendant's.
  static void SetLayerRecursively(engine::Transform* objectTransform, int newLayer);
};
