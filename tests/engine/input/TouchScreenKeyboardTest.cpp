/*
 * Drives a touch keyboard through the object that Open returns and the static view of the current
 * one. Typing and erasing edit the text while it is open; Submit, Cancel or a second Open ends it,
 * each with a status of its own.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchScreenKeyboard;

TEST(TouchScreenKeyboard, TypingAndErasingChangeTheOpenKeyboardsTextUntilDone) {
  auto keyboard = TouchScreenKeyboard::Open("Jo", TouchScreenKeyboard::Type::NamePhonePad);
  ASSERT_EQ(TouchScreenKeyboard::current(), keyboard.get());
  keyboard->TypeText("hn");
  keyboard->Erase(1);
  keyboard->TypeText("é");  // two bytes, one character
  // Takes off both bytes of the é at once: the text runs "John", "Joh", "Johé", "Joh".
  keyboard->Erase(1);
  EXPECT_EQ(keyboard->text(), "Joh");
  keyboard->Submit();
  EXPECT_EQ(keyboard->status(), TouchScreenKeyboard::Status::Done);
  EXPECT_FALSE(TouchScreenKeyboard::visible());
  keyboard->TypeText("x");
  EXPECT_EQ(keyboard->text(), "Joh") << "a closed keyboard takes no keys";
}

TEST(TouchScreenKeyboard, TheCharacterLimitKeepsTheFirstCharacters) {
  // The last argument is the limit: six letters typed at once are cut to four, not refused as a
  // whole.
  auto keyboard = TouchScreenKeyboard::Open("", TouchScreenKeyboard::Type::Default, false, false, false, false, "", 4);
  keyboard->TypeText("ABCDEF");
  EXPECT_EQ(keyboard->text(), "ABCD");
}

TEST(TouchScreenKeyboard, OpeningAnotherKeyboardClosesTheFirst) {
  auto first = TouchScreenKeyboard::Open("a");
  auto second = TouchScreenKeyboard::Open("b");
  EXPECT_EQ(first->status(), TouchScreenKeyboard::Status::LostFocus);
  EXPECT_EQ(TouchScreenKeyboard::current(), second.get());
  second->Cancel();
  EXPECT_EQ(second->status(), TouchScreenKeyboard::Status::Canceled);
  EXPECT_EQ(TouchScreenKeyboard::current(), nullptr);
}

}  // namespace
