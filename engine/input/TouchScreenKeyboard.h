#pragma once
// The device's on-screen keyboard. The game opens it with a starting text and reads
// the text and the status back every frame; whatever stands in for the device (the
// window's text input, or an input script when headless) types into the open one.
// One keyboard is open at a time: opening another replaces it. Main thread only.
#include <memory>
#include <string>

namespace engine {

class TouchScreenKeyboard {
public:
  enum class Status { Visible, Done, Canceled, LostFocus };
  enum class Type { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress };

  static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, Type type = Type::Default,
                                                   bool autocorrection = true, bool multiline = false,
                                                   bool secure = false, bool alert = false,
                                                   std::string placeholder = "", int characterLimit = 0);
  // The keyboard now open, or null.
  static TouchScreenKeyboard* current();
  static bool visible() { return current() != nullptr; }
  static bool isSupported() { return true; }

  const std::string& text() const { return m_Text; }
  void SetText(std::string text);
  Status status() const { return m_Status; }
  bool active() const { return m_Status == Status::Visible; }
  // False closes it (lost focus), as the game does when it leaves the field.
  void SetActive(bool active);
  Type type() const { return m_Type; }
  int characterLimit = 0;  // 0: no limit

  // The device side: keys typed, erased (whole characters), done and cancel.
  void TypeText(const std::string& typed);
  void Erase(int characters);
  void Submit() { Close(Status::Done); }
  void Cancel() { Close(Status::Canceled); }

private:
  void Close(Status status);
  void Limit();
  std::string m_Text;
  Status m_Status = Status::Visible;
  Type m_Type = Type::Default;
};

}  // namespace engine
