// Picks a file in an open file dialog the way a user does: once the dialog
// has the focus, the name is typed into its name field and the dialog is
// accepted only when it reports that file as its choice. (Setting the
// selection from code is lost once the name field has the focus.)
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <string>

namespace gravlin::test {

// Types path's file name into the dialog, which must show path's folder.
// Accepts the dialog when the choice is path; otherwise rejects it, so the
// test goes on, and says why.
inline ::testing::AssertionResult ChooseInFileDialog(QFileDialog* dialog, const std::string& path) {
  auto fail = [dialog](const std::string& why) {
    dialog->reject();
    return ::testing::AssertionFailure() << why;
  };
  if (!QTest::qWaitForWindowActive(dialog, 10000)) return fail("the file dialog never became active");
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  if (!name) return fail("the file dialog has no name field");
  const QFileInfo wanted(QString::fromStdString(path));
  if (QFileInfo(dialog->directory().absolutePath()) != QFileInfo(wanted.absolutePath()))
    return fail("the file dialog shows " + dialog->directory().absolutePath().toStdString() + ", not the folder of " +
                path);
  // A click into the field, then its text replaced by the name.
  QTest::mouseClick(name, Qt::LeftButton);
  if (!QTest::qWaitFor([name] { return name->hasFocus(); }, 5000)) return fail("the name field took no focus");
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(name, Qt::Key_Delete);
  QTest::keyClicks(name, wanted.fileName());
  const QString expected = wanted.absoluteFilePath();
  const bool chosen = QTest::qWaitFor(
      [&] { return dialog->selectedFiles().size() == 1 && QFileInfo(dialog->selectedFiles().first()) == wanted; },
      5000);
  if (!chosen) {
    const QString got = dialog->selectedFiles().join(", ");
    return fail("the file dialog chose [" + got.toStdString() + "] instead of " + expected.toStdString());
  }
  // The completion list, if it came up, is closed first, as Escape would.
  if (QCompleter* c = name->completer(); c && c->popup() && c->popup()->isVisible()) c->popup()->hide();
  QTest::keyClick(name, Qt::Key_Return);
  if (dialog->isVisible()) return fail("Return left the file dialog open");
  return ::testing::AssertionSuccess();
}

}  // namespace gravlin::test
