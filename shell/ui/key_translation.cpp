#include "shell/ui/key_translation.h"

#include "shell/app/virtual_keys.h"

namespace gravlin {

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? vk::Numpad0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Return: case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Alt;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Backspace: return vk::Backspace;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_F2: return vk::F2;
    case Qt::Key_Minus: return vk::Minus;
    case Qt::Key_Equal: return vk::Equals;
    case Qt::Key_BracketLeft: return vk::LeftBracket;
    case Qt::Key_BracketRight: return vk::RightBracket;
    case Qt::Key_Period: return vk::Period;
    case Qt::Key_Comma: return vk::Comma;
    default: return 0;
  }
}

}  // namespace gravlin
