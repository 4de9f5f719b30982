#include "shell/ui/fitting_list.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace gravlin {

namespace {

// The smallest font a shown entry may take.
constexpr int SmallestPixels = 7;
// Room the style keeps between the field's edge and the text.
constexpr int TextMargin = 4;

}  // namespace

QFont FittedFont(QFont font, const QString& text, int room) {
  int pixels = QFontInfo(font).pixelSize();
  while (pixels > SmallestPixels && QFontMetrics(font).horizontalAdvance(text) > room) font.setPixelSize(--pixels);
  return font;
}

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
