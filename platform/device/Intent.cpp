/*
 * Builds Android-style intents and turns them into a bundle or JSON. Both constructors end in
 * DefineMethods, so calls by name and direct C++ calls change the same members. Text extras sit in
 * their own map and other values in a bundle; getExtras and ToJson bring the two together, while
 * getStringExtra reads only the text map.
 */
#include "platform/device/Intent.h"

namespace platform {

Intent::Intent(std::string action) : JavaObject("android.content.Intent"), m_Action(std::move(action)) { DefineMethods(); }

Intent::Intent(const std::shared_ptr<JavaObject>& /*context*/, const std::shared_ptr<JavaClass>& component)
    : JavaObject("android.content.Intent"), m_Component(component ? component->getName() : "") {
  DefineMethods();
}

// The bodies capture a bare this, which holds because they live in the intent itself and it cannot
// be copied. The intent must be owned by a shared_ptr when setData or putExtra is called by name,
// or shared_from_this throws.
void Intent::DefineMethods() {
  Define("setData", [this](const JavaArgs& args) -> JavaValue {
    setData(ObjectArg<Uri>(args, 0));
    return shared_from_this();
  });
  // putExtra(name, value): a text stays a text extra; any other value is typed.
  Define("putExtra", [this](const JavaArgs& args) -> JavaValue {
    const std::string& name = Arg<std::string>(args, 0);
    if (args.size() < 2) throw JavaException("java.lang.IllegalArgumentException: putExtra " + name);
    if (const auto* text = std::get_if<std::string>(&args[1])) putExtra(name, *text);
    else putTypedExtra(name, args[1]);
    return shared_from_this();
  });
  Define("getExtras", [this](const JavaArgs&) -> JavaValue { return std::static_pointer_cast<JavaObject>(getExtras()); });
}

std::shared_ptr<Bundle> Intent::getExtras() const {
  auto extras = std::make_shared<Bundle>();
  for (const auto& [name, value] : m_Extras) extras->Put(name, value);
  for (const std::string& name : m_TypedExtras->Keys()) extras->Put(name, m_TypedExtras->Get(name));
  return extras;
}

std::shared_ptr<Intent> Intent::createChooser(std::shared_ptr<Intent> target, const std::string& title) {
  auto chooser = std::make_shared<Intent>(ACTION_CHOOSER);
  chooser->putExtra(EXTRA_TITLE, title);
  chooser->m_Target = std::move(target);
  return chooser;
}

std::string Intent::getStringExtra(const std::string& name) const {
  auto it = m_Extras.find(name);
  // A missing name gives an empty text, the same as an extra stored empty; hasExtra tells them
  // apart.
  return it == m_Extras.end() ? std::string() : it->second;
}

nlohmann::json Intent::ToJson() const {
  nlohmann::json extras = m_Extras;
  // update overwrites, so a typed extra replaces a text one of the same name here.
  extras.update(m_TypedExtras->ToJson());
  nlohmann::json json = {{"action", m_Action}, {"extras", extras}, {"flags", m_Flags}};
  if (!m_Component.empty()) json["component"] = m_Component;
  if (m_Data) json["data"] = m_Data->toString();
  if (!m_Type.empty()) json["type"] = m_Type;
  if (m_Target) json["target"] = m_Target->ToJson();
  return json;
}

}  // namespace platform
