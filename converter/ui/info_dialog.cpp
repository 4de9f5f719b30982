/*
 * Builds the help dialog that explains the converter to its user. The constructor lays out a
 * read-only text box and an OK button at fixed pixel positions and fills the box once from
 * ConverterHelpText(). OK runs through Button1Click() to accept(), which ends a modal run.
 */
#include "converter/ui/info_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace gravlin {

// The text describes behaviour found elsewhere, such as the 20 x 12 area and the Ctrl-click, so it
// has to change along with that. The dialog's test looks for some of its words, among them C64I,
// C64F and "Move Down".
QString ConverterHelpText() {
  return QStringLiteral(
      "C64 Gemfall to Gravlin Converter, version 2.1\n"
      "\n"
      "Turns the caves of the C64 game Gemfall, of games built on its engines "
      "and of caves made with its construction kit into Gravlin cave sets.\n"
      "\n"
      "Files it reads:\n"
      "- PC64 emulator images (header C64I)\n"
      "- .P00 files and other .Pxx files (header C64F)\n"
      "- raw 64 KB memory dumps\n"
      "- raw C64 program files, such as a single cave saved by the construction kit\n"
      "\n"
      "Engines it recognises:\n"
      "- the first game's engine: all 20 caves at 5 levels\n"
      "- the second game's engine: all 20 caves at 5 levels\n"
      "- construction-kit sets: level 1 and 2 of all caves, level 3 of the first eight\n"
      "- a single construction-kit cave: imported into the cave and level shown\n"
      "\n"
      "How to save a memory dump: load the game in a C64 emulator, wait for the "
      "title screen, then save a snapshot or a dump of the whole 64 KB of memory "
      "(in most emulators from the monitor with a save command from $0000 to "
      "$FFFF). Open that file with \"Import C64 file\".\n"
      "\n"
      "Using the converter:\n"
      "- Cave +/- and Level +/- choose the cave shown.\n"
      "- C64 intermissions fill the whole screen; the game plays the top-left "
      "20 x 12 cells. Move Down and Move Right shift the cave, and a click with "
      "Ctrl held moves the clicked cell to the top-left corner in all five levels.\n"
      "- Export and Import single cave copy one cave and level through a .gvl file.\n"
      "- Save *.GVC writes the set for Gravlin; Open *.GVC reads one back.\n");
}

Info::Info(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Info"));
  setWindowTitle(QStringLiteral("Info"));
  // This call replaces the whole flag set, so Qt::Dialog has to be repeated to keep a separate
  // window when there is a parent.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The children have absolute positions and no layout, so the size must not change: 6 + 301 + 6
  // gives the width of 313.
  setFixedSize(313, 325);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(6, 6, 301, 257);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(QFont(QStringLiteral("Tahoma"), 8));
  // Sets the text colour with the background, so a dark desktop theme cannot put light text on
  // pale green.
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ccffcc; color: black; }"));
  Memo1->setPlainText(ConverterHelpText());

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(118, 278, 83, 31);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &Info::Button1Click);
}

// Hides the dialog without deleting it, so the same object can be shown again.
void Info::Button1Click() { accept(); }

}  // namespace gravlin
