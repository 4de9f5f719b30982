/*
 * Sorts a widget by its Qt base class, so a subclass counts with its base, and a null pointer,
 * which qobject_cast passes through as null, ends as Surface.
 */
#include "shell/ui/focus_kind.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace gravlin {

FocusKind FocusKindOf(const QWidget* w) {
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return FocusKind::Field;
  if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w)) return FocusKind::List;
  if (qobject_cast<const QAbstractButton*>(w)) return FocusKind::Button;
  return FocusKind::Surface;
}

}  // namespace gravlin
