#pragma once
// android.content.Intent: an action with a type, text extras and flags; a chooser
// wraps the intent it offers. An intent for a class of the app (a broadcast receiver)
// names that class and may carry a data URI and typed extras.
#include "platform/device/Bundle.h"
#include "platform/device/Uri.h"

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
  // new Intent(context, class): the intent for a component of the app.
  Intent(const std::shared_ptr<JavaObject>& context, const std::shared_ptr<JavaClass>& component);

  static std::shared_ptr<Intent> createChooser(std::shared_ptr<Intent> target, const std::string& title);

  const std::string& getAction() const { return m_Action; }
  void setAction(std::string action) { m_Action = std::move(action); }
  const std::string& getType() const { return m_Type; }
  void setType(std::string type) { m_Type = std::move(type); }
  void putExtra(const std::string& name, std::string value) { m_Extras[name] = std::move(value); }
  // Typed extras (an int, a bundle, ...), kept apart from the text ones.
  void putTypedExtra(const std::string& name, JavaValue value) { m_TypedExtras->Put(name, std::move(value)); }
  // Every extra, the text ones as strings.
  std::shared_ptr<Bundle> getExtras() const;
  const std::string& getComponent() const { return m_Component; }
  const std::shared_ptr<Uri>& getData() const { return m_Data; }
  void setData(std::shared_ptr<Uri> data) { m_Data = std::move(data); }
  bool hasExtra(const std::string& name) const { return m_Extras.count(name) != 0; }
  std::string getStringExtra(const std::string& name) const;
  void addFlags(int flags) { m_Flags |= flags; }
  int getFlags() const { return m_Flags; }
  // The intent a chooser offers (null for other intents).
  const std::shared_ptr<Intent>& getTarget() const { return m_Target; }

  nlohmann::json ToJson() const;

private:
  void DefineMethods();
  std::string m_Action, m_Type, m_Component;
  std::shared_ptr<Uri> m_Data;
  std::shared_ptr<Bundle> m_TypedExtras = std::make_shared<Bundle>();
  std::map<std::string, std::string> m_Extras;
  int m_Flags = 0;
  std::shared_ptr<Intent> m_Target;
};

}  // namespace platform
