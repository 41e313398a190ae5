#pragma once
// android.content.Intent: an action with a type, text extras and flags; a chooser
// wraps the intent it offers.
#include "platform/device/JavaObject.h"

#include <nlohmann/json.hpp>

namespace platform {

class Intent : public JavaObject {
public:
  static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
  static constexpr const char* ACTION_CHOOSER = "android.intent.action.CHOOSER";
  static constexpr const char* ACTION_MAIN = "android.intent.action.MAIN";
  static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
  static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
  static constexpr const char* EXTRA_STREAM = "android.intent.extra.STREAM";
  static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";
  static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 0x00000001;

  explicit Intent(std::string action = "");

  static std::shared_ptr<Intent> createChooser(std::shared_ptr<Intent> target, const std::string& title);

  const std::string& getAction() const { return m_Action; }
  void setAction(std::string action) { m_Action = std::move(action); }
  const std::string& getType() const { return m_Type; }
  void setType(std::string type) { m_Type = std::move(type); }
  void putExtra(const std::string& name, std::string value) { m_Extras[name] = std::move(value); }
  bool hasExtra(const std::string& name) const { return m_Extras.count(name) != 0; }
  std::string getStringExtra(const std::string& name) const;
  void addFlags(int flags) { m_Flags |= flags; }
  int getFlags() const { return m_Flags; }
  // The intent a chooser offers (null for other intents).
  const std::shared_ptr<Intent>& getTarget() const { return m_Target; }

  nlohmann::json ToJson() const;

private:
  std::string m_Action, m_Type;
  std::map<std::string, std::string> m_Extras;
  int m_Flags = 0;
  std::shared_ptr<Intent> m_Target;
};

}  // namespace platform
