/*
 * Maps a Qt key to the virtual-key code used by the key table, by arithmetic for letters and
 * digits and by a switch for the rest.
 */
#include "shell/ui/key_translation.h"

#include "shell/app/virtual_keys.h"

namespace gravlin {

// Of the modifiers only the keypad flag matters, and only for digits. Shift, Ctrl and Alt do not
// change the code; callers keep them apart from it.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  // The digit 5 gives '5' from the main row and vk::Numpad0 + 5 from the keypad, so the two can be
  // bound separately.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? vk::Numpad0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Return: case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Backspace: return vk::Back;
    // Qt reports Shift+Tab as Backtab, which is the same key.
    case Qt::Key_Tab: case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Alt;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_F2: return vk::F2;
    // The keys are the same with or without Shift and on the keypad,
    // whichever character the layout puts on them.
    case Qt::Key_Minus: case Qt::Key_Underscore: return vk::Minus;
    case Qt::Key_Equal: case Qt::Key_Plus: return vk::Equals;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return vk::LeftBracket;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return vk::RightBracket;
    case Qt::Key_Period: case Qt::Key_Greater: return vk::Period;
    case Qt::Key_Comma: case Qt::Key_Less: return vk::Comma;
    // The key table on the keys form takes 0 as a key it cannot use and ignores the press.
    default: return 0;
  }
}

}  // namespace gravlin
