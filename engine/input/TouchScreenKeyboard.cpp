/*
 * Holds the text and status of the on-screen keyboard and tracks which one is open. Text is UTF-8,
 * and trimming and erasing remove whole code points, never part of one.
 */
#include "engine/input/TouchScreenKeyboard.h"

namespace engine {
namespace {

// A weak pointer, so the caller of Open owns the keyboard; once the last owner lets go, none is
// open.
std::weak_ptr<TouchScreenKeyboard>& OpenKeyboard() {
  static std::weak_ptr<TouchScreenKeyboard> open;
  return open;
}

// UTF-8 bytes after the first of a code point have the form 10xxxxxx.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CharacterCount(const std::string& text) {
  size_t n = 0;
  for (char c : text)
    if (!Continuation(c)) ++n;
  return n;
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, Type type, bool, bool, bool,
                                                               bool, std::string, int characterLimit) {
  if (TouchScreenKeyboard* previous = current()) previous->Close(Status::LostFocus);
  auto keyboard = std::make_shared<TouchScreenKeyboard>();
  keyboard->m_Type = type;
  // Set before the text, because SetText trims to this limit.
  keyboard->characterLimit = characterLimit;
  keyboard->SetText(std::move(text));
  OpenKeyboard() = keyboard;
  return keyboard;
}

TouchScreenKeyboard* TouchScreenKeyboard::current() {
  auto open = OpenKeyboard().lock();
  return open && open->active() ? open.get() : nullptr;
}

void TouchScreenKeyboard::SetText(std::string text) {
  m_Text = std::move(text);
  Limit();
}

void TouchScreenKeyboard::SetActive(bool active) {
  if (!active) Close(Status::LostFocus);
}

void TouchScreenKeyboard::TypeText(const std::string& typed) {
  if (!active()) return;
  m_Text += typed;
  Limit();
}

// Steps back over continuation bytes to the lead byte, so erasing one from "aé" (three bytes) cuts
// at index 1 and leaves "a".
void TouchScreenKeyboard::Erase(int characters) {
  if (!active()) return;
  for (int i = 0; i < characters && !m_Text.empty(); ++i) {
    size_t at = m_Text.size() - 1;
    while (at > 0 && Continuation(m_Text[at])) --at;
    m_Text.erase(at);
  }
}

void TouchScreenKeyboard::Limit() {
  if (characterLimit <= 0) return;
  while (CharacterCount(m_Text) > static_cast<size_t>(characterLimit)) {
    size_t at = m_Text.size() - 1;
    while (at > 0 && Continuation(m_Text[at])) --at;
    m_Text.erase(at);
  }
}

void TouchScreenKeyboard::Close(Status status) {
  // The first close wins: a later Cancel cannot overwrite Done.
  if (!active()) return;
  m_Status = status;
}

}  // namespace engine
