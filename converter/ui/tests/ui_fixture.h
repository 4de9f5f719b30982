// A QApplication, a program folder with generated tile pictures and scripted
// answers for the window's dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QPoint>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

#include "converter/tests/c64_images.h"
#include "converter/ui/conv_form.h"

namespace gravlin::test {

// What the window asked and what the test answers.
struct DialogScript {
  struct Call {
    QString kind;    // "open" or "save"
    QString where;   // the open dialog's folder, or the save dialog's proposed name
    QString filter;
    QString suffix;
  };
  std::deque<QString> answers;  // one per file dialog; an empty one cancels
  std::vector<Call> calls;
  std::vector<QString> messages;
  std::vector<QPoint> modalShownAt;
};

class ScriptedDialogs final : public ConverterDialogs {
 public:
  explicit ScriptedDialogs(DialogScript& s) : s_(s) {}
  QString OpenFile(QWidget*, const QString& folder, const QString& filter, const QString& suffix) override;
  QString SaveFile(QWidget*, const QString& name, const QString& filter, const QString& suffix) override;
  void Message(QWidget*, const QString& text) override { s_.messages.push_back(text); }
  void ShowModal(QDialog& dialog) override;

 private:
  QString Next();
  DialogScript& s_;
};

// The colour of generated tile picture n: every picture its own.
QColor TileColour(int n);

class FormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // Writes 01.bmp .. 24.bmp (each one colour) into folder.
  static void WriteTiles(const QString& folder);
  // The colour in the middle of preview cell (x, y), as drawn.
  QColor PreviewColour(int x, int y);
  QString Text(const char* labelName) const;
  const CaveSet& Caves() { return form->Set().caves; }

  TempDir dir;
  DialogScript script;
  std::unique_ptr<GFConvForm> form;
};

}  // namespace gravlin::test
