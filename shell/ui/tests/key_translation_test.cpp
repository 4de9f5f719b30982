// Qt's keys as the key table names them: the editor's +, -, brackets are
// the same keys with or without Shift and from the keypad.
#include <gtest/gtest.h>

#include "shell/app/virtual_keys.h"
#include "shell/ui/key_translation.h"

namespace gravlin {
namespace {

// Runs a table of Qt keys, modifiers and expected codes through VirtualKey, one comparison for
// each row. A shifted character must give the code of its unshifted key: Qt::Key_Plus with Shift
// and Qt::Key_Equal both give vk::Equals. The modifiers also tell twins apart, as Qt::Key_8 gives
// vk::Numpad0 + 8 from the keypad and '8' without it.
TEST(KeyTranslationTest, ShiftedAndKeypadCharactersAreTheirKeys) {
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, pad = Qt::KeypadModifier;
  struct Case {
    int qtKey;
    Qt::KeyboardModifiers mods;
    int vk;
  } const cases[] = {
      {Qt::Key_Equal, none, vk::Equals},         {Qt::Key_Plus, shift, vk::Equals},
      {Qt::Key_Plus, pad, vk::Equals},           {Qt::Key_Minus, none, vk::Minus},
      {Qt::Key_Underscore, shift, vk::Minus},    {Qt::Key_Minus, pad, vk::Minus},
      {Qt::Key_BracketLeft, none, vk::LeftBracket}, {Qt::Key_BraceLeft, shift, vk::LeftBracket},
      {Qt::Key_BracketRight, none, vk::RightBracket}, {Qt::Key_BraceRight, shift, vk::RightBracket},
      {Qt::Key_Period, none, vk::Period},        {Qt::Key_Greater, shift, vk::Period},
      {Qt::Key_Comma, none, vk::Comma},          {Qt::Key_Less, shift, vk::Comma},
      {Qt::Key_8, pad, vk::Numpad0 + 8},         {Qt::Key_8, none, '8'},
      {Qt::Key_S, shift, 'S'},                   {Qt::Key_Backspace, none, vk::Back},
      {Qt::Key_Backtab, shift, vk::Tab},         {Qt::Key_Home, none, vk::Home},
      {Qt::Key_F5, none, 0},
  };
  // EXPECT_EQ lets the later rows run after a mismatch, and the Qt key printed in hex tells which
  // row failed.
  for (const Case& c : cases) EXPECT_EQ(VirtualKey(c.qtKey, c.mods), c.vk) << std::hex << c.qtKey;
}

}  // namespace
}  // namespace gravlin
