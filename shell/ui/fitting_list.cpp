#include "shell/ui/fitting_list.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "shell/ui/qt_helpers.h"

namespace gravlin {

namespace {

// Room the style keeps between the field's edge and the text.
constexpr int TextMargin = 4;

}  // namespace

void TFittingList::paintEvent(QPaintEvent*) {
  // As QComboBox paints itself, with the font fitted to the shown entry.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const int room =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - TextMargin;
  painter.setFont(FittedFont(font(), option.currentText, room));
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace gravlin
