/*
 * Lets the player choose keys and pad buttons for the game's actions in a modal table. TKeyTable
 * catches key presses on key cells and passes them to TKeysForm, which tries them on choice_, a
 * working copy of the settings. A key or button that is already taken is refused with a note
 * naming its owner. The table is redrawn from choice_ after a change, so the cells never hold the
 * truth themselves. The session is touched only when the dialog is accepted; Cancel simply leaves
 * the copy behind.
 */
#include "shell/ui/keys_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <QVBoxLayout>

#include "settings/failure_words.h"
#include "settings/language_file.h"
#include "shell/app/key_chord.h"
#include "shell/app/session.h"
#include "shell/app/virtual_keys.h"
#include "shell/ui/key_translation.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

namespace {

using A = KeyAction;

// The key in the language's key names, as the menus show it.
QString KeyText(const NamedKey& key) {
  // Ctrl alone is named as the menus name it in a chord ("Strg+A").
  if (key.key == "Ctrl" && !key.shift && !key.ctrl && !key.alt) {
    // The name is cut out of a chord: "Strg+A" less its last two characters is "Strg". Where the
    // platform writes chords without a plus, the ending does not match and the whole chord is
    // shown.
    const QString chord = QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText);
    return chord.endsWith("+A") ? chord.chopped(2) : chord;
  }
  // From the settings' spelling to the platform's. A key Qt cannot read in that spelling is shown
  // as the settings write it, not as an empty cell.
  const QKeySequence seq = QKeySequence::fromString(Qs(KeyListText({key})), QKeySequence::PortableText);
  return seq.isEmpty() ? Qs(KeyListText({key})) : seq.toString(QKeySequence::NativeText);
}

// The order in which the lists offer the buttons. Their values are stored as item data next to
// NoButton and SeveralButtons, so no button may have the value -1 or -2.
constexpr PadButton AllButtons[] = {PadButton::DPadUp, PadButton::DPadDown, PadButton::DPadLeft,
                                    PadButton::DPadRight, PadButton::A, PadButton::B,
                                    PadButton::X, PadButton::Y, PadButton::LeftShoulder,
                                    PadButton::RightShoulder};

// A list entry that is no single button: none, or the several the action has.
constexpr int NoButton = -1, SeveralButtons = -2;

}  // namespace

// Takes the press as a choice when the current cell is a key's cell, else leaves it to the table.
// Tab and Shift+Tab without Ctrl or Alt also go to the table, so the keyboard can still leave it;
// they therefore cannot be chosen here.
void TKeyTable::keyPressEvent(QKeyEvent* e) {
  const int row = currentRow(), column = currentColumn();
  if (!isKeyCell || !isKeyCell(row, column) || ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
                                                 !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))) {
    QTableWidget::keyPressEvent(e);
    return;
  }
  e->accept();
  // A held key counts once. It is swallowed, not passed on, so that it does not move about in the
  // table.
  if (e->isAutoRepeat()) return;
  const int vk = VirtualKey(e->key(), e->modifiers());
  // Remembers whether the latest press was Ctrl and nothing after it. In Ctrl+A the press of A
  // sets this back to false, so letting go of Ctrl later does not choose Ctrl as well.
  ctrlAlone_ = vk == vk::Control;
  // A modifier may be the start of a chord, so it chooses nothing yet. Shift and Alt alone are
  // never chosen; Ctrl alone waits for its release.
  if (vk == 0 || vk == vk::Control || vk == vk::Shift || vk == vk::Alt) return;
  const Qt::KeyboardModifiers m = e->modifiers();
  const NamedKey key = NamedKeyOf(KeyChord{vk, m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                                           m.testFlag(Qt::AltModifier)});
  // A chord without a name in the key table is dropped without a note.
  if (!key.key.empty() && onKey) onKey(row, column, key);
}

void TKeyTable::keyReleaseEvent(QKeyEvent* e) {
  const int row = currentRow(), column = currentColumn();
  if (!isKeyCell || !isKeyCell(row, column)) {
    QTableWidget::keyReleaseEvent(e);
    return;
  }
  e->accept();
  if (e->isAutoRepeat()) return;
  // Only at the release is it certain that Ctrl was pressed alone. The flag is cleared afterwards
  // in either case, so one press gives at most one choice.
  if (ctrlAlone_ && VirtualKey(e->key(), e->modifiers()) == vk::Control && onKey) onKey(row, column, NamedKey{"Ctrl"});
  ctrlAlone_ = false;
}

bool TKeyTable::event(QEvent* e) {
  // On a key's cell every chord is a key to choose, never a shortcut.
  if (e->type() == QEvent::ShortcutOverride && isKeyCell && isKeyCell(currentRow(), currentColumn())) {
    // Accepting the override makes Qt send the chord as an ordinary key press, which keyPressEvent
    // then takes. Otherwise a menu shortcut such as the one being changed could fire instead.
    e->accept();
    return true;
  }
  return QTableWidget::event(e);
}

// Builds the widgets and rows once, without captions. ApplyTexts, ShowChoice and FitTable complete
// them at each opening.
TKeysForm::TKeysForm(Session& s, QWidget* mainWindow) : QDialog(mainWindow), s_(s), main_(mainWindow) {
  setObjectName("KeysForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  Hint = new QLabel(this);
  Hint->setObjectName("KeysHint");
  Hint->setWordWrap(true);
  Table = new TKeyTable(this);
  Table->setObjectName("KeysTable");
  Table->setColumnCount(4);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setSelectionBehavior(QAbstractItemView::SelectItems);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then moves to the next widget and not to the next cell, which is what keyPressEvent relies
  // on when it lets Tab through.
  Table->setTabKeyNavigation(false);
  Table->verticalHeader()->hide();
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Table->horizontalHeader()->setHighlightSections(false);
  // The row is checked first because the table reports -1 when it has no current cell. Headings
  // and the action and pad columns are no key cells.
  Table->isKeyCell = [this](int row, int column) {
    return row >= 0 && row < static_cast<int>(rows_.size()) && !rows_[static_cast<size_t>(row)].heading &&
           (column == FirstKeyColumn || column == SecondKeyColumn);
  };
  Table->onKey = [this](int row, int column, const NamedKey& key) { KeyPressed(row, column, key); };
  Note = new QLabel(this);
  Note->setObjectName("KeysNote");
  Note->setWordWrap(true);
  BClear = new QPushButton(this);
  BClear->setObjectName("BKeysClear");
  BReset = new QPushButton(this);
  BReset->setObjectName("BKeysReset");
  BOk = new QPushButton(this);
  BOk->setObjectName("BKeysOk");
  BCancel = new QPushButton(this);
  BCancel->setObjectName("BKeysCancel");
  // Return on a key's cell is a key; elsewhere it presses the focused button.
  for (QPushButton* b : {BClear, BReset, BOk, BCancel}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BClear);
  buttons->addWidget(BReset);
  buttons->addStretch(1);
  buttons->addWidget(BOk);
  buttons->addWidget(BCancel);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Hint);
  column->addWidget(Table, 1);
  column->addWidget(Note);
  column->addLayout(buttons);

  BuildRows();
  connect(BClear, &QPushButton::clicked, this, [this] { ClearCurrent(); });
  // Reset puts a default KeyChoice into the working copy only. OK is still needed to apply it, and
  // Cancel undoes it.
  connect(BReset, &QPushButton::clicked, this, [this] {
    choice_ = KeyChoice{};
    Note->clear();
    ShowChoice();
  });
  connect(BOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Lays out the rows in their fixed order, makes a cell for every column and puts a list into the
// pad column of actions a pad can do. Runs once, from the constructor.
void TKeysForm::BuildRows() {
  const auto group = [this](const char* heading, std::initializer_list<KeyAction> actions) {
    // A heading has no action, so Up is only a filler. Code that reads a row's action must test
    // heading first, or it would take a heading for the Up row.
    rows_.push_back({heading, A::Up});
    for (KeyAction a : actions) rows_.push_back({nullptr, a});
  };
  group("Playing", {A::Up, A::Down, A::Left, A::Right, A::Snap, A::Pause, A::NextCave});
  group("Everywhere", {A::GiveUp, A::Stop, A::PlayDemo, A::RecordDemo, A::Load, A::Mute, A::Speed, A::FullScreen});
  group("EditorGroup", {A::NextTool, A::PreviousTool, A::PreviousCave, A::NextCaveInEditor, A::PreviousLevel,
                        A::NextLevel, A::Test, A::ToolPencil, A::ToolLine, A::ToolRectangle, A::ToolFilledRectangle,
                        A::ToolFloodFill, A::ToolPick, A::ToolSelect, A::AllLevels, A::Grid, A::Solve, A::StopSolve});
  Table->setRowCount(static_cast<int>(rows_.size()));
  // Indexed by the action's number, so the actions IsPadAction accepts must lie between 0 and
  // PadActionCount - 1. A place stays null if its action has no row.
  padBoxes_.assign(PadActionCount, nullptr);
  for (int r = 0; r < Table->rowCount(); ++r) {
    const Row& row = rows_[static_cast<size_t>(r)];
    for (int c = 0; c < Table->columnCount(); ++c) {
      auto* item = new QTableWidgetItem;
      // These cells cannot be selected. Key cells keep the default flags, and the table's
      // NoEditTriggers keeps text from being typed into them.
      if (row.heading || c == ActionColumn || c == PadColumn) item->setFlags(Qt::ItemIsEnabled);
      if (row.heading) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      Table->setItem(r, c, item);
    }
    if (row.heading) {
      Table->setSpan(r, 0, 1, Table->columnCount());
    } else if (IsPadAction(row.action)) {
      auto* box = new QComboBox(Table);
      box->setObjectName(QString("Pad") + KeyActionName(row.action));
      box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      padBoxes_[static_cast<size_t>(row.action)] = box;
      Table->setCellWidget(r, PadColumn, box);
      const KeyAction a = row.action;
      // activated comes only from the user's choice, not from setCurrentIndex, so ShowPadBox can
      // refill the list without setting off PadChosen. The action is captured by value because row
      // is gone after the loop.
      connect(box, &QComboBox::activated, this, [this, a](int index) { PadChosen(a, index); });
    }
  }
}

QString TKeysForm::T(const char* key) const { return Qs(s_.language.Text("Keys", key)); }

// A menu item's action is named as the menu names it.
QString TKeysForm::Caption(KeyAction a) const {
  // An action with a menu item takes its caption from there; the others have theirs under their
  // name in the language's "Keys" section.
  if (const std::optional<MenuId> item = ShortcutOfAction(a)) return Qs(ItemState(s_, *item).caption);
  return T(KeyActionName(a));
}

// Gives -1 if the action has no row.
int TKeysForm::RowOf(KeyAction a) const {
  for (size_t r = 0; r < rows_.size(); ++r)
    if (!rows_[r].heading && rows_[r].action == a) return static_cast<int>(r);
  return -1;
}

// Null for an action without a pad list; callers that use the result directly must pass a pad
// action.
QComboBox* TKeysForm::PadBox(KeyAction a) const {
  return IsPadAction(a) ? padBoxes_[static_cast<size_t>(a)] : nullptr;
}

// Sets every caption anew, since the language may differ from the last opening. FitTable measures
// these texts, so it has to run later.
void TKeysForm::ApplyTexts() {
  setWindowTitle(T("Title"));
  Hint->setText(T("Hint"));
  Hint->setAccessibleName(Hint->text());
  Table->setAccessibleName(T("Title"));
  Table->setHorizontalHeaderLabels({T("Action"), T("Key"), T("SecondKey"), T("PadButton")});
  for (const auto& [b, key] : {std::pair{BClear, "Clear"}, {BReset, "Reset"}, {BOk, "OK"}, {BCancel, "Cancel"}}) {
    b->setText(T(key));
    b->setAccessibleName(b->text());
  }
  for (int r = 0; r < Table->rowCount(); ++r) {
    const Row& row = rows_[static_cast<size_t>(r)];
    QTableWidgetItem* item = Table->item(r, ActionColumn);
    item->setText(row.heading ? T(row.heading) : Caption(row.action));
    item->setData(Qt::AccessibleTextRole, item->text());
  }
}

// Writes choice_ into the key cells and pad lists. An action with one key fills the first column
// and blanks the second, which also removes what a cleared or moved key left there.
void TKeysForm::ShowChoice() {
  for (int r = 0; r < Table->rowCount(); ++r) {
    const Row& row = rows_[static_cast<size_t>(r)];
    if (row.heading) continue;
    const std::vector<NamedKey>& keys = choice_.keys.Of(row.action);
    for (int c : {FirstKeyColumn, SecondKeyColumn}) {
      const auto n = static_cast<size_t>(c - FirstKeyColumn);
      QTableWidgetItem* item = Table->item(r, c);
      item->setText(n < keys.size() ? KeyText(keys[n]) : QString());
      item->setData(Qt::AccessibleTextRole, item->text());
    }
    if (IsPadAction(row.action)) ShowPadBox(row.action);
  }
}

// Needs the texts of ApplyTexts and ShowChoice in place, as it measures them.
void TKeysForm::FitTable() {
  // Every column as wide as its widest text or list, in the language shown;
  // rows as tall as the lists; the whole list when the screen has room.
  const QFontMetrics text(Table->font());
  QFont boldFont = Table->font();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  const int pad = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Table) + 12;
  int rowHeight = text.height() + 10;
  for (QComboBox* box : padBoxes_)
    if (box) rowHeight = std::max(rowHeight, box->sizeHint().height() + 1);
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Table->verticalHeader()->setDefaultSectionSize(rowHeight);
  // Starts with the frame and the scroll bar, so that a bar that appears does not cover the last
  // column.
  int width = 2 * Table->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Table);
  int headings = 0;
  for (int c = 0; c < Table->columnCount(); ++c) {
    int w = Table->horizontalHeader()->fontMetrics().horizontalAdvance(Table->horizontalHeaderItem(c)->text()) + 2 * pad;
    for (int r = 0; r < Table->rowCount(); ++r) {
      if (rows_[static_cast<size_t>(r)].heading) {
        // A heading spans the whole row, so its width is compared with the whole table at the end
        // and does not widen the first column.
        if (c == 0) headings = std::max(headings, bold.horizontalAdvance(Table->item(r, 0)->text()) + pad);
        continue;
      }
      w = std::max(w, text.horizontalAdvance(Table->item(r, c)->text()) + pad);
      // A list fills its cell, which is the column less the grid's line.
      if (auto* box = qobject_cast<QComboBox*>(Table->cellWidget(r, c))) w = std::max(w, box->sizeHint().width() + 1);
    }
    Table->horizontalHeader()->resizeSection(c, w);
    width += w;
  }
  Table->setMinimumWidth(std::max(width, headings));
  const int all = Table->horizontalHeader()->sizeHint().height() + rowHeight * Table->rowCount() + 2 * Table->frameWidth();
  const QScreen* screen = main_ ? main_->screen() : nullptr;
  // Three fifths of the screen's free height: 1000 pixels leave 600. With rows of 30, the 36 rows
  // need over 1080, so the minimum is 600 and the table scrolls. On a screen of 300 the room is
  // 180, and eight rows, 240, win. With no screen known, the full height is used.
  const int room = screen ? screen->availableGeometry().height() * 3 / 5 : all;
  Table->setMinimumHeight(std::min(all, std::max(room, rowHeight * 8)));
  // Comes last, so that the dialog has its final size when ShowKeysDialog centres it.
  adjustSize();
}

// Refills the list from choice_. NoButton is entry 0; an entry joining the names follows only if
// the action has several buttons; then come the single buttons.
void TKeysForm::ShowPadBox(KeyAction a) {
  QComboBox* box = PadBox(a);
  const std::vector<PadButton>& has = choice_.pads.Of(a);
  box->clear();
  box->addItem(T("NoButton"), NoButton);
  QStringList several;
  for (PadButton b : has) several << T((std::string("Pad") + PadButtonName(b)).c_str());
  if (has.size() > 1) box->addItem(several.join(", "), SeveralButtons);
  for (PadButton b : AllButtons)
    box->addItem(T((std::string("Pad") + PadButtonName(b)).c_str()), static_cast<int>(b));
  // No button shows entry 0 and several show the joint entry at 1. A single one is looked up by
  // its data, so its place need not be known.
  int at = 0;
  if (has.size() > 1) at = 1;
  else if (has.size() == 1) at = box->findData(static_cast<int>(has[0]));
  box->setCurrentIndex(at);
  box->setAccessibleName(T("PadButton"));
  box->setAccessibleDescription(Caption(a));
}

// Tries the key on the working copy. The column gives the place in the action's list: the first
// key column is 0, the second 1.
void TKeysForm::KeyPressed(int row, int column, const NamedKey& key) {
  const KeyAction a = rows_[static_cast<size_t>(row)].action;
  KeyOwner owner;
  if (!ChooseKey(choice_.keys, a, static_cast<size_t>(column - FirstKeyColumn), key, &owner)) {
    // The key belongs either to another action or to a menu item. When action is empty, item must
    // be set, as it is read without a test.
    const QString name = owner.action ? Caption(*owner.action) : Qs(ItemState(s_, *owner.item).caption);
    Refuse(T("Taken").arg(KeyText(key), name));
    return;
  }
  Note->clear();
  Note->setAccessibleName(QString());
  ShowChoice();
  // A key added past the first one lands in the first free column.
  const auto at = std::min(static_cast<size_t>(column - FirstKeyColumn), choice_.keys.Of(a).size() - 1);
  // A key pressed in the second column of an action that had none becomes its only key: min(1, 1 -
  // 1) is 0, so the cursor goes to the first column. The list must not be empty here, or size() -
  // 1 would wrap round.
  Table->setCurrentCell(row, FirstKeyColumn + static_cast<int>(at));
}

// Runs when the user picks an entry. The joint entry stands for what the action already has, so
// picking it changes nothing.
void TKeysForm::PadChosen(KeyAction a, int index) {
  const int chosen = PadBox(a)->itemData(index).toInt();
  if (chosen == SeveralButtons) return;
  if (chosen == NoButton) {
    choice_.pads.Of(a).clear();
  } else {
    KeyAction owner = a;
    const auto button = static_cast<PadButton>(chosen);
    if (!ChoosePadButton(choice_.pads, a, button, &owner)) {
      Refuse(T("TakenPad").arg(T((std::string("Pad") + PadButtonName(button)).c_str()), Caption(owner)));
      // The list already shows the refused button, so it is set back to what choice_ still holds.
      ShowPadBox(a);
      return;
    }
  }
  Note->clear();
  // Refilled after a success too, because the joint entry must go once there are no longer several
  // buttons.
  ShowPadBox(a);
}

// Clears the key of the current cell, which the table remembers while the Clear button has the
// focus. On other cells it does nothing.
void TKeysForm::ClearCurrent() {
  const int row = Table->currentRow(), column = Table->currentColumn();
  if (!Table->isKeyCell(row, column)) return;
  ClearKey(choice_.keys, rows_[static_cast<size_t>(row)].action, static_cast<size_t>(column - FirstKeyColumn));
  Note->clear();
  ShowChoice();
  // Back to the table, so that a new key can be pressed straight away.
  Table->setFocus();
}

// Only shows the reason, on screen and to screen readers; the note stays until a later change or
// the next opening clears it.
void TKeysForm::Refuse(const QString& text) {
  Note->setText(text);
  Note->setAccessibleName(text);
}

// The copy is taken afresh each time, so changes dropped by an earlier Cancel do not come back.
// Texts and keys go in before the table is measured, and it is measured before the dialog is
// centred.
void TKeysForm::ShowKeysDialog() {
  choice_ = CurrentKeyChoice(s_);
  ApplyTexts();
  ShowChoice();
  Note->clear();
  FitTable();
  CentreOn(this, main_);
  // The cursor starts on a key cell, so the first key pressed is already a choice.
  Table->setCurrentCell(RowOf(A::Up), FirstKeyColumn);
  Table->setFocus();
  if (exec() != QDialog::Accepted) return;
  FileProblem why;
  // A false result is reported in the main window with the settings file's name and the reason;
  // the dialog is closed by then.
  if (!ApplyKeyChoice(s_, choice_, &why))
    s_.window->ShowProblem(FillIn(s_.language.Text("Messages", "CannotWriteSettings"), {s_.folders.ConfigFile()}) +
                           "\n" + FailureIn(s_.language, why));
}

}  // namespace gravlin
