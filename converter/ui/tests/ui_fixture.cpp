/*
 * Lets the window tests run unattended. SetUp() writes tile pictures of known colours and gives
 * the form scripted dialogs, which log what was asked in the shared DialogScript and take their
 * answers from it. Tests then read the window back through label texts and pixels of a grabbed
 * image.
 */
#include "converter/ui/tests/ui_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>

namespace gravlin::test {

// Answers are used up in order; once they run out, a further dialog counts as cancelled.
QString ScriptedDialogs::Next() {
  if (s_.answers.empty()) return {};
  QString a = s_.answers.front();
  s_.answers.pop_front();
  return a;
}

QString ScriptedDialogs::OpenFile(QWidget*, const QString& folder, const QString& filter, const QString& suffix) {
  s_.calls.push_back({QStringLiteral("open"), folder, filter, suffix});
  return Next();
}

QString ScriptedDialogs::SaveFile(QWidget*, const QString& name, const QString& filter, const QString& suffix) {
  s_.calls.push_back({QStringLiteral("save"), name, filter, suffix});
  return Next();
}

void ScriptedDialogs::ShowModal(QDialog& dialog) { s_.modalShownAt.push_back(dialog.pos()); }

// Valid for n up to 25; at 26 red would be 260, outside a QColor's range.
QColor TileColour(int n) { return QColor(10 * n, 255 - 10 * n, (n * 37) % 256); }

void FormTest::SetUpTestSuite() {
  // Qt allows one application object per process, so later suites reuse the first.
  if (qApp) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static because QApplication keeps referring to argc and argv while it lives.
  static int argc = 1;
  static char name[] = "converter_ui_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

void FormTest::WriteTiles(const QString& folder) {
  QDir().mkpath(folder);
  for (int n = 1; n <= 24; ++n) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(TileColour(n));
    ASSERT_TRUE(img.save(QDir(folder).filePath(QStringLiteral("%1.bmp").arg(n, 2, 10, QLatin1Char('0'))), "BMP"));
  }
}

void FormTest::SetUp() {
  const QString program = QString::fromStdString(dir.Path().string());
  // The pictures must exist before the form is constructed with their folder.
  WriteTiles(QDir(program).filePath(QStringLiteral("tiles")));
  form = std::make_unique<GFConvForm>(program, std::make_unique<ScriptedDialogs>(script));
}

QColor FormTest::PreviewColour(int x, int y) {
  form->Timer1Timer();
  const QImage shot = form->grab().toImage();
  return shot.pixelColor(GFConvForm::PreviewLeft + GFConvForm::CellSize * x + 8,
                         GFConvForm::PreviewTop + GFConvForm::CellSize * y + 8);
}

QString FormTest::Text(const char* labelName) const {
  auto* label = form->findChild<QLabel*>(QString::fromLatin1(labelName));
  return label ? label->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(labelName));
}

}  // namespace gravlin::test
