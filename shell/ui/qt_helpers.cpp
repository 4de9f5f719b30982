#include "shell/ui/qt_helpers.h"


#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

namespace gravlin {


namespace {

// The smallest font a caption or list entry may take.
constexpr int SmallestPixels = 7;

}  // namespace

QFont FittedFont(QFont font, const QString& text, int room) {
  int pixels = QFontInfo(font).pixelSize();
  while (pixels > SmallestPixels && QFontMetrics(font).horizontalAdvance(text) > room) font.setPixelSize(--pixels);
  return font;
}

void CentreOn(QWidget* dialog, const QWidget* mainWindow) {
  dialog->adjustSize();
  const QRect m = mainWindow->frameGeometry();
  dialog->move(m.left() + (m.width() - dialog->frameGeometry().width()) / 2,
               m.top() + (m.height() - dialog->frameGeometry().height()) / 2);
}

void UseDialogStyle(QWidget* dialog) {
  // The places of the controls expect the first one 16 to 20 pixels below a
  // group's top: the frame starts 6 pixels down, the caption is centred on it.
  dialog->setStyleSheet(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"
      "QComboBox { combobox-popup: 0; }");
}

}  // namespace gravlin
