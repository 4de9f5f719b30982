/*
 * Runs the modal settings dialog for choosing graphics, sound, music and language files and for
 * packing or unpacking them. The decisions lie in functions that take the session and this form;
 * the form serves them with file dialogs, questions, messages and the holding of the main window's
 * timers. Clicks on the choosing and packing buttons go through Act, which refreshes the shown
 * file names afterwards. ShowCustomGame prepares the dialog and blocks until it closes, and done
 * is the common way out.
 */
#include "shell/ui/custom_game_form.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "shell/ui/draw_surface.h"
#include "shell/ui/error_event.h"
#include "shell/ui/gravlin_form.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

namespace {

// The label gets a position but no size here; ApplyTexts sizes it once its final text is set.
QLabel* Label(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->move(left, top);
  return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, QRect place) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(place);
  // It only shows the file name; the file is chosen with the button beside it.
  edit->setReadOnly(true);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  // In a QDialog a push button is auto-default, so Enter would press whichever button has the
  // focus. With this off, Enter goes to the default button, Close.
  button->setAutoDefault(false);
  return button;
}

QGroupBox* Group(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(name);
  group->setGeometry(place);
  return group;
}

// A "..." button says what it chooses to assistive tools.
void Describe(QPushButton* button, QLineEdit* edit, const QString& what) {
  button->setAccessibleDescription(what);
  edit->setAccessibleDescription(what);
}

}  // namespace

// The main window is the Qt parent and so deletes this form. The session is held by reference and
// must outlive it.
TCustomGameForm::TCustomGameForm(Session& s, TGravlinForm& mainWindow)
    : QDialog(&mainWindow), s_(s), main_(mainWindow) {
  setObjectName("CustomGameForm");
  setWindowTitle("Custom Game");
  // CustomizeWindowHint switches off the default title bar hints, so each wanted part has to be
  // named.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  // The controls sit at fixed pixel positions, so the size must hold them all: Close ends at 336 +
  // 100 = 436 across and 210 + 25 = 235 down.
  setFixedSize(445, 247);
  UseDialogStyle(this);

  CustomGroupBox1 = Group(this, "CustomGroupBox1", "Graphics", {8, 4, 209, 170});
  CustomLabel32 = Label(CustomGroupBox1, "CustomLabel32", "32x32", 8, 20);
  EditCustom32 = Edit(CustomGroupBox1, "EditCustom32", {8, 36, 133, 21});
  BLoad32 = Button(CustomGroupBox1, "BLoad32", "...", {148, 36, 53, 21});
  CustomLabel40 = Label(CustomGroupBox1, "CustomLabel40", "40x40", 8, 68);
  EditCustom40 = Edit(CustomGroupBox1, "EditCustom40", {8, 84, 133, 21});
  BLoad40 = Button(CustomGroupBox1, "BLoad40", "...", {148, 84, 51, 21});
  CustomLabelFonts = Label(CustomGroupBox1, "CustomLabelFonts", "Fonts", 8, 116);
  EditCustomFonts = Edit(CustomGroupBox1, "EditCustomFonts", {8, 132, 133, 21});
  BLoadFonts = Button(CustomGroupBox1, "BLoadFonts", "...", {148, 132, 53, 21});

  CustomGroupBox2 = Group(this, "CustomGroupBox2", "Sounds", {228, 4, 209, 117});
  CustomSoundsLabel = Label(CustomGroupBox2, "CustomSoundsLabel", "FX", 8, 20);
  EditCustomSounds = Edit(CustomGroupBox2, "EditCustomSounds", {8, 36, 133, 21});
  BLoadSounds = Button(CustomGroupBox2, "BLoadSounds", "...", {148, 36, 53, 21});
  CustomMusicLabel = Label(CustomGroupBox2, "CustomMusicLabel", "Music", 8, 68);
  EditCustomMusic = Edit(CustomGroupBox2, "EditCustomMusic", {8, 84, 133, 21});
  BLoadMusic = Button(CustomGroupBox2, "BLoadMusic", "...", {148, 84, 53, 21});

  UnpackButton = Button(this, "UnpackButton", "Unpack *.DXG *.DXS files", {228, 136, 209, 25});
  PackButton = Button(this, "PackButton", "Pack *BMP or *.WAV to *.DXG or *.DXS", {228, 168, 209, 25});

  LanguageGroupBox = Group(this, "LanguageGroupBox", "Language", {8, 182, 209, 56});
  EditLanguage = Edit(LanguageGroupBox, "EditLanguage", {8, 20, 133, 21});
  BLanguage = Button(LanguageGroupBox, "BLanguage", "...", {148, 20, 53, 21});

  BCustomClose = Button(this, "BCustomClose", "Close", {336, 210, 100, 25});
  QFont bold = BCustomClose->font();
  bold.setBold(true);
  BCustomClose->setFont(bold);
  BCustomClose->setDefault(true);

  CustomLabel32->setBuddy(EditCustom32);
  CustomLabel40->setBuddy(EditCustom40);
  CustomLabelFonts->setBuddy(EditCustomFonts);
  CustomSoundsLabel->setBuddy(EditCustomSounds);
  CustomMusicLabel->setBuddy(EditCustomMusic);

  // The lambda keeps its own copy of rules, since the parameter is gone by the time the button is
  // clicked.
  const auto on = [this](QPushButton* b, std::function<void()> rules) {
    connect(b, &QPushButton::clicked, this, [this, rules] { Act(rules); });
  };
  on(BLoad32, [this] { ChoosePack(s_, *this, PackSlot::Graph32); });
  on(BLoad40, [this] { ChoosePack(s_, *this, PackSlot::Graph40); });
  on(BLoadFonts, [this] { ChoosePack(s_, *this, PackSlot::Fonts); });
  on(BLoadSounds, [this] { ChoosePack(s_, *this, PackSlot::Sounds); });
  on(BLoadMusic, [this] { ChooseMusic(s_, *this); });
  on(BLanguage, [this] { ChooseLanguage(s_, *this); });
  on(UnpackButton, [this] { UnpackButtonClick(s_, *this); });
  on(PackButton, [this] { PackButtonClick(s_, *this); });
  // accept() calls done, so CustomClose has run and the dialog is hidden before BCustomCloseClick
  // starts. Leaving by Escape or the title bar also reaches done but skips BCustomCloseClick, so
  // work needed on every exit belongs in done.
  connect(BCustomClose, &QPushButton::clicked, this, [this] {
    accept();
    Guarded([this] { BCustomCloseClick(s_); });
  });
}

// The names are read again even after a cancelled choice, so the rules need not report whether
// they changed a file.
void TCustomGameForm::Act(const std::function<void()>& rules) {
  Guarded(rules);
  ShowFileNames();
}

void TCustomGameForm::ShowCustomGame() {
  Guarded([this] { CustomShow(s_, *this); });
  ShowFileNames();
  ApplyTexts();
  CentreOn(this, &main_);
  BCustomClose->setFocus();
  // Blocks in its own event loop until done ends it; the lines below run only after the dialog has
  // closed.
  exec();
  // The game's keys go to the game again.
  main_.activateWindow();
  main_.DXDraw->setFocus();
}

// accept and reject both end here, and with them Escape and the title bar's close button.
// CustomClose runs first, while the dialog is still open; QDialog::done then hides it and ends
// exec.
void TCustomGameForm::done(int result) {
  Guarded([this] { CustomClose(s_, *this); });
  QDialog::done(result);
}

void TCustomGameForm::ShowFileNames() {
  // Each box names the file in use: no music while it cannot be played, no
  // language file while every text is its default.
  const std::string music = MusicInUse(s_);
  // The rows hold references to the paths, so the music path is kept in a local that lives as long
  // as the table.
  const struct {
    QLineEdit* edit;
    const std::string& path;
  } rows[] = {
      {EditCustom32, s_.config.graph32}, {EditCustom40, s_.config.graph40}, {EditCustomFonts, s_.config.fonts},
      {EditCustomSounds, s_.config.sounds}, {EditCustomMusic, music}, {EditLanguage, s_.language.Source()},
  };
  for (const auto& row : rows) {
    // The box has room for little more than a name, so the full path goes into the tool tip.
    row.edit->setText(Qs(FileNameOf(row.path)));
    row.edit->setToolTip(Qs(row.path));
  }
}

// Replaces the captions given in the constructor. It runs at each showing and again when the
// language changes under the open dialog, so it must stay repeatable. The two size labels keep
// their text, as they are only numbers.
void TCustomGameForm::ApplyTexts() {
  const Language& l = s_.language;
  setWindowTitle(Qs(l.Text("Menu", "Settings")));
  CustomGroupBox1->setTitle(Qs(l.Text("Settings", "Graphics")));
  CustomGroupBox2->setTitle(Qs(l.Text("Settings", "Sounds")));
  LanguageGroupBox->setTitle(Qs(l.Text("Settings", "Language")));
  CustomLabelFonts->setText(Qs(l.Text("Settings", "Fonts")));
  CustomSoundsLabel->setText(Qs(l.Text("Settings", "FX")));
  CustomMusicLabel->setText(Qs(l.Text("Settings", "Music")));
  UnpackButton->setText(Qs(l.Text("Settings", "Unpack")));
  PackButton->setText(Qs(l.Text("Settings", "Pack")));
  BCustomClose->setText(Qs(l.Text("Menu", "Close")));
  // No layout manages these labels, so a new text does not resize them and a longer translation
  // would be cut off.
  for (QLabel* label : {CustomLabel32, CustomLabel40, CustomLabelFonts, CustomSoundsLabel, CustomMusicLabel})
    label->adjustSize();
  // The descriptions copy the captions, so they are set after the translated texts.
  Describe(BLoad32, EditCustom32, CustomLabel32->text());
  Describe(BLoad40, EditCustom40, CustomLabel40->text());
  Describe(BLoadFonts, EditCustomFonts, CustomLabelFonts->text());
  Describe(BLoadSounds, EditCustomSounds, CustomSoundsLabel->text());
  Describe(BLoadMusic, EditCustomMusic, CustomMusicLabel->text());
  Describe(BLanguage, EditLanguage, LanguageGroupBox->title());
}

// Returns nothing when the user cancels, so callers can tell that from a chosen path. ExistingFile
// keeps the dialog from accepting a name that does not exist.
std::optional<std::string> TCustomGameForm::ChooseOpenFile(const std::string& folder, const std::string& filter,
                                                           const std::string& defaultSuffix) {
  QFileDialog dialog(this, QString(), Qs(folder), Qs(FileDialogFilter(filter)));
  dialog.setObjectName("OpenDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix(Qs(defaultSuffix));
  // The check for an empty list guards the call of first() below, which needs at least one entry.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> TCustomGameForm::ChooseSaveFile(const std::string& folder, const std::string& filter,
                                                           const std::string& defaultSuffix) {
  QFileDialog dialog(this, QString(), Qs(folder), Qs(FileDialogFilter(filter)));
  dialog.setObjectName("SaveDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before overwriting
  // Added only when the typed name has no suffix: with the default "dxg", "tiles" becomes
  // "tiles.dxg".
  dialog.setDefaultSuffix(Qs(defaultSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

bool TCustomGameForm::AskYesNo(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("PackToolQuestion");
  // Anything but Yes counts as no, including closing the box without an answer.
  return box.exec() == QMessageBox::Yes;
}

void TCustomGameForm::Inform(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Information, Qs(caption), Qs(text), QMessageBox::Ok, this);
  box.setObjectName("PackToolInformation");
  box.exec();
}

void TCustomGameForm::ShowError(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, Qs(caption), Qs(text), QMessageBox::Ok, this);
  box.setObjectName("PackToolError");
  box.exec();
}

// StopTimers and StartTimers belong in pairs: closing a message box or file dialog of this form
// does not release the hold by itself.
void TCustomGameForm::StopTimers() { main_.HoldTimers(true); }
void TCustomGameForm::StartTimers() { main_.HoldTimers(false); }

// Renews the texts of both windows, as the main window stays visible behind the dialog. The
// language file's name is not renewed here; Act does that once the rules return.
void TCustomGameForm::LanguageChanged() {
  main_.ApplyLanguage();
  ApplyTexts();
}

}  // namespace gravlin
