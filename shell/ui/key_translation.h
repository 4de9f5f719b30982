// Qt's key codes turned into the virtual-key codes of the key table.
#pragma once

#include <Qt>

namespace gravlin {

// 0 for keys the game does not know.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace gravlin
