/*
 * Builds the editor's controls below the drawing surface and keeps them in step with the session.
 * User actions go out as calls on the session, many of them through Act, which then runs ShowState
 * to copy the session's state back into the widgets and gives the focus to Test Cave. These
 * updates do not loop back, because the handlers listen to signals that setText and setChecked do
 * not raise. Fields, popup entries and level pictures sit in arrays whose index doubles as the
 * field, popup item or level number. ShowLevels remembers the cell bytes it last drew, so that it
 * can be called often.
 */
#include "shell/ui/editor_panel.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include "caves/editor/editor_fields.h"
#include "caves/editor/palette.h"
#include "shell/app/editor_glue.h"
#include "shell/app/editor_tools.h"
#include "shell/app/window_layout.h"
#include "shell/level_pictures.h"
#include "shell/screen_state.h"
#include "shell/surface.h"
#include "shell/ui/error_event.h"
#include "shell/ui/focus_kind.h"
#include "shell/ui/qt_helpers.h"
#include "shell/ui/up_down.h"

namespace gravlin {

namespace {

// A parameter field takes only what it can store: digits within its range.
class FieldValidator : public QValidator {
 public:
  FieldValidator(EditorField field, QObject* parent) : QValidator(parent), field_(field) {}
  State validate(QString& text, int&) const override {
    // There is no Intermediate state: QLineEdit refuses an edit that comes back Invalid, so the
    // previous text simply stays.
    return FieldTextAcceptable(field_, text.toStdString()) ? Acceptable : Invalid;
  }

 private:
  EditorField field_;
};

}  // namespace

namespace {

// The fields' places: the left column holds CaveTime, MagicTime,
// AmoebaTime, the right one Diamonds, Value, Bonus (rows top to bottom).
struct FieldPlace {
  int column, row;
};
// Listed in the order of EditorField, since the constructor looks a place up by the field's
// number: entry 1, Diamonds, is column 1, row 0, to the right of CaveTime.
constexpr std::array<FieldPlace, EditorFieldCount> Places = {{
    {0, 0},  // CaveTime
    {1, 0},  // Diamonds
    {1, 1},  // Value
    {1, 2},  // Bonus
    {0, 1},  // MagicTime
    {0, 2},  // AmoebaTime
}};

// Panel rows: the window's client y minus the surface's height.
constexpr int Y(int clientY) { return clientY - EditorHeight; }

// name becomes the action's object name, key finds its caption in the Editor section of the
// language texts.
struct PopupEntry {
  const char* name;
  const char* key;
};
// The position is cast to PopupItem, and the first four entries go to the flies menu, so entries
// cannot be reordered or inserted without changing PopupItem and the split in the constructor.
constexpr std::array<PopupEntry, 7> PopupEntries = {{
    {"PopUpMenu_Flies_FacingLeft", "FireflyLeft"},
    {"PopUpMenu_Flies_FacingUp", "FireflyUp"},
    {"PopUpMenu_Flies_FacingRight", "FireflyRight"},
    {"PopUpMenu_Flies_FacingDown", "FireflyDown"},
    {"PopUpMenu_StoneDiamond_Stationary", "Stationary"},
    {"PopUpMenu_StoneDiamond_Falling", "Falling"},
    {"PopUpMenu_StoneDiamond_Glued", "Glued"},
}};

// Shrinks the control's font until its caption and the room beside it fit its width.
template <class Control>
void FitCaption(Control* w, int beside) {
  // Starts from the parent's font, not the control's own, so repeated fits do not shrink the text
  // further and a shorter caption can grow back.
  w->setFont(FittedFont(w->parentWidget()->font(), w->text(), w->width() - beside));
}

}  // namespace

TEditorPanel::TEditorPanel(Session& s, QWidget* surfaceParent, QWidget* parent) : QWidget(parent), s_(s) {
  setObjectName("EditorPanel");
  for (int f = 0; f < EditorFieldCount; ++f) {
    const EditorFieldInfo& info = EditorFields()[static_cast<size_t>(f)];
    const std::string part(info.key);
    const FieldPlace p = Places[static_cast<size_t>(f)];
    // Rows are 18 pixels apart, so row 2 starts at Y(478) + 36; the edit and the up-down begin 2
    // pixels higher than the label.
    const int row = Y(478) + 18 * p.row;
    auto* label = new QLabel(this);
    label->setObjectName(Qs("Editor_Label_" + part));
    label->setGeometry(p.column == 0 ? 6 : 160, row, 80, 13);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Qs("Editor_Edit_" + part));
    edit->setGeometry(p.column == 0 ? 88 : 242, row - 2, 30, 17);
    edit->setMaxLength(info.length);
    edit->setValidator(new FieldValidator(static_cast<EditorField>(f), edit));
    edit->installEventFilter(this);  // leaving the field
    // textEdited comes only from the user's edits, so the setText in ShowState does not send the
    // value back to the session.
    connect(edit, &QLineEdit::textEdited, this, [this, f](const QString& text) {
      Guarded([&] { EditorFieldTyped(s_, static_cast<EditorField>(f), text.toStdString()); });
    });
    // A horizontal up-down: the left arrow steps down, the right one up.
    auto* upDown = new TUpDown(nullptr, this, Qt::Horizontal);
    upDown->setObjectName(Qs("Editor_UpDown_" + part));
    upDown->setGeometry(p.column == 0 ? 118 : 272, row - 2, 32, 17);
    upDown->Down->setObjectName(Qs("Editor_UpDown_" + part + "_Down"));
    upDown->Up->setObjectName(Qs("Editor_UpDown_" + part + "_Up"));
    connect(upDown, &TUpDown::Stepped, this, [this, f](int delta) {
      Guarded([&] { EditorFieldStep(s_, static_cast<EditorField>(f), delta); });
    });
    Label[static_cast<size_t>(f)] = label;
    Edit[static_cast<size_t>(f)] = edit;
    UpDown[static_cast<size_t>(f)] = upDown;
    UpDownDown[static_cast<size_t>(f)] = upDown->Down;
    UpDownUp[static_cast<size_t>(f)] = upDown->Up;
  }

  Editor_Button_IncCave = Button("Editor_Button_IncCave", 320, Y(476), 80, 25, this);
  Editor_Button_DecCave = Button("Editor_Button_DecCave", 320, Y(504), 80, 25, this);
  Editor_Button_IncLevel = Button("Editor_Button_IncLevel", 478, Y(476), 80, 25, this);
  Editor_Button_DecLevel = Button("Editor_Button_DecLevel", 478, Y(504), 80, 25, this);
  Editor_Button_TestCave = Button("Editor_Button_TestCave", 578, Y(476), 80, 25, this);
  Editor_Button_Random = Button("Editor_Button_Random", 578, Y(504), 80, 25, this);
  Editor_Button_Advanced = Button("Editor_Button_Advanced", 677, Y(476), 120, 25, this);
  Editor_Button_GenerateCave = Button("Editor_Button_GenerateCave", 677, Y(504), 120, 25, this);
  // Over the surface, right of the palette, level with its pictures.
  Editor_Button_GrpSet = Button("Editor_Button_GrpSet", 634, ThePalette.PictureY(), 161, EditorCell, surfaceParent);
  // Cave generator and Graphics set keep their plain keys to themselves.
  Editor_Button_GenerateCave->setProperty(KeepsPlainKeys, true);
  Editor_Button_GrpSet->setProperty(KeepsPlainKeys, true);
  // Its parent is surfaceParent, not the panel, so it does not follow the panel's visibility by
  // itself; setVisible shows and hides it from here on.
  Editor_Button_GrpSet->hide();

  Editor_Label_CaveLevel = new QLabel(this);
  Editor_Label_CaveLevel->setObjectName("Editor_Label_CaveLevel");
  Editor_Label_CaveLevel->setGeometry(412, Y(474), 56, 40);
  Editor_Label_CaveLevel->setAlignment(Qt::AlignCenter);
  QFont big = Editor_Label_CaveLevel->font();
  big.setPixelSize(32);
  Editor_Label_CaveLevel->setFont(big);

  DRadio = new QRadioButton(this);
  DRadio->setObjectName("DRadio");
  // Wider and taller than the classic 50 x 13, so its caption is not cut off.
  DRadio->setGeometry(412, Y(512), 64, 17);
  // It only displays: entering it hands the focus on to Test Cave.
  DRadio->installEventFilter(this);

  connect(Editor_Button_IncCave, &QPushButton::clicked, this, [this] { Act([this] { RunEditorCommand(s_, EditorCommand::NextCave); }); });
  connect(Editor_Button_DecCave, &QPushButton::clicked, this, [this] { Act([this] { RunEditorCommand(s_, EditorCommand::PreviousCave); }); });
  connect(Editor_Button_IncLevel, &QPushButton::clicked, this, [this] { Act([this] { RunEditorCommand(s_, EditorCommand::NextLevel); }); });
  connect(Editor_Button_DecLevel, &QPushButton::clicked, this, [this] { Act([this] { RunEditorCommand(s_, EditorCommand::PreviousLevel); }); });
  // Test Cave goes without Act: the panel is not refreshed and the focus is not set after it.
  connect(Editor_Button_TestCave, &QPushButton::clicked, this, [this] { Guarded([this] { TestCaveClick(s_); }); });
  connect(Editor_Button_Random, &QPushButton::clicked, this, [this] { Act([this] { RunEditorCommand(s_, EditorCommand::Random); }); });
  connect(Editor_Button_GrpSet, &QPushButton::clicked, this, [this] { Act([this] { RunEditorCommand(s_, EditorCommand::GraphicsSet); }); });
  connect(Editor_Button_Advanced, &QPushButton::clicked, this, [this] {
    Act([this] {
      // The callback is set from outside the panel; while it is unset, a click still refreshes the
      // panel and moves the focus.
      if (onAdvanced) onAdvanced();
    });
  });
  connect(Editor_Button_GenerateCave, &QPushButton::clicked, this, [this] {
    Act([this] {
      if (onGenerator) onGenerator();
    });
  });

  // The second row: the cell under the mouse, All levels and the strip of
  // the five levels' pictures.
  Editor_Label_Cell = new QLabel(this);
  Editor_Label_Cell->setObjectName("Editor_Label_Cell");
  Editor_Label_Cell->setGeometry(6, Y(534), 356, 17);
  Editor_Check_AllLevels = new QCheckBox(this);
  Editor_Check_AllLevels->setObjectName("Editor_Check_AllLevels");
  Editor_Check_AllLevels->setGeometry(6, Y(558), 200, 19);
  connect(Editor_Check_AllLevels, &QCheckBox::clicked, this, [this] {
    Act([this] {
      // The click has already changed the box, so the command runs only when box and session
      // differ; ShowState afterwards sets the box to what the session then holds.
      if (Editor_Check_AllLevels->isChecked() != s_.editor.allLevels) AllLevelsClick(s_);
    });
  });
  for (int l = 0; l < LevelCount; ++l) {
    auto* b = new QToolButton(this);
    b->setObjectName(Qs("Editor_Button_Level" + std::to_string(l + 1)));
    // Each button is 6 pixels larger than its picture both ways, and the buttons start 86 apart:
    // at 372 for level 1 and at 716 for level 5.
    b->setGeometry(372 + 86 * l, Y(531), LevelPictureWidth + 6, LevelPictureHeight + 6);
    b->setIconSize(QSize(LevelPictureWidth, LevelPictureHeight));
    b->setCheckable(true);
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, [this, l] { Act([this, l] { LevelPictureClick(s_, l); }); });
    LevelPicture[static_cast<size_t>(l)] = b;
  }

  PopupMenu_Flies = new QMenu(this);
  PopupMenu_Flies->setObjectName("PopupMenu_Flies");
  PopupMenu_StoneDiamond = new QMenu(this);
  PopupMenu_StoneDiamond->setObjectName("PopupMenu_StoneDiamond");
  for (size_t i = 0; i < PopupEntries.size(); ++i) {
    QMenu* menu = i < 4 ? PopupMenu_Flies : PopupMenu_StoneDiamond;
    QAction* a = menu->addAction(QString());
    a->setObjectName(PopupEntries[i].name);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, i] {
      Guarded([&] { EditorPopupChosen(s_, static_cast<PopupItem>(i)); });
    });
    PopupAction[i] = a;
  }
  // Both popups end with the clicked cell's element as the brush.
  PopupMenu_UseAsBrush = new QAction(this);
  PopupMenu_UseAsBrush->setObjectName("PopupMenu_UseAsBrush");
  for (QMenu* menu : {PopupMenu_Flies, PopupMenu_StoneDiamond}) {
    menu->addSeparator();
    menu->addAction(PopupMenu_UseAsBrush);
  }
  connect(PopupMenu_UseAsBrush, &QAction::triggered, this, [this] { Guarded([&] { UseAsBrushClick(s_); }); });
}

void TEditorPanel::PlaceOnSurface(const std::function<QRect(const QRect&)>& toWidget) {
  // The rectangle is the constructor's, in surface pixels, and toWidget maps it to the place in
  // the widget; a change to one of the two rectangles must be made to both.
  Editor_Button_GrpSet->setGeometry(toWidget(QRect(634, ThePalette.PictureY(), 161, EditorCell)));
}

QPushButton* TEditorPanel::Button(const char* name, int x, int y, int w, int h, QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  return b;
}

void TEditorPanel::Act(const std::function<void()>& command) {
  // ShowState is called in the same guarded block as the command, so it is skipped when the
  // command throws. The focus call comes after the block and does not depend on what the command
  // did.
  Guarded([&] {
    command();
    ShowState();
  });
  FocusTestCave();
}

void TEditorPanel::ApplyLanguage() {
  const Language& l = s_.language;
  const auto text = [&](const char* key) { return Qs(l.Text("Editor", key)); };
  for (size_t f = 0; f < Label.size(); ++f) {
    const QString caption = Qs(l.Text("Editor", EditorFields()[f].key));
    Label[f]->setText(caption);
    // A field is known by its label's caption.
    Edit[f]->setAccessibleName(caption);
  }
  const std::pair<QPushButton*, const char*> buttons[] = {
      {Editor_Button_IncCave, "IncCave"},   {Editor_Button_DecCave, "DecCave"},  {Editor_Button_IncLevel, "IncLevel"},
      {Editor_Button_DecLevel, "DecLevel"}, {Editor_Button_TestCave, "Test"},    {Editor_Button_Random, "Random"},
      {Editor_Button_Advanced, "Advanced"}, {Editor_Button_GenerateCave, "Generator"},
      {Editor_Button_GrpSet, "GraphicsSet"},
  };
  for (const auto& [b, key] : buttons) b->setText(text(key));
  DRadio->setText(text("Demo"));
  Editor_Check_AllLevels->setText(text("AllLevels"));
  Editor_Check_AllLevels->setAccessibleName(text("AllLevels"));
  FitCaption(Editor_Check_AllLevels, DRadio->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                         DRadio->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
  for (int level = 0; level < LevelCount; ++level) {
    const QString name = text("LevelPicture").arg(level + 1);
    LevelPicture[static_cast<size_t>(level)]->setAccessibleName(name);
    LevelPicture[static_cast<size_t>(level)]->setToolTip(name);
  }
  // Shows the last cell again, so that the wording around it changes language as well.
  ShowCell(cell_.x, cell_.y, cell_.element);
  // A caption wider than its control gets a smaller font rather than being cut off.
  const int indicator = DRadio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                        DRadio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  FitCaption(DRadio, indicator);
  for (QLabel* label : Label) FitCaption(label, 1);
  for (size_t i = 0; i < PopupEntries.size(); ++i) PopupAction[i]->setText(text(PopupEntries[i].key));
  PopupMenu_UseAsBrush->setText(text("UseAsBrush"));
}

void TEditorPanel::ShowState() {
  for (size_t f = 0; f < Edit.size(); ++f) {
    const QString text = Qs(s_.editor.fields[f]);
    // Rewriting a field the user is typing in would move the cursor.
    if (Edit[f]->text() != text) Edit[f]->setText(text);
  }
  const CaveLabel label = ShowCaveLabel(EditorDocument(s_), ShownOf(s_));
  Editor_Label_CaveLevel->setText(Qs(label.text));
  Editor_Label_CaveLevel->setStyleSheet(label.intermission ? "color: red" : "color: blue");
  // Qt lets code untick an auto-exclusive button only while it is alone; a second radio button
  // under this parent could keep DRadio ticked after the demo is left.
  DRadio->setChecked(label.demo);
  DRadio->setEnabled(label.demo);
  ShowAllLevels();
  ShowLevels();
}

void TEditorPanel::ShowCell(int x, int y, const std::string& element) {
  cell_ = {x, y, element};
  // A negative x means no cell and empties the line. The element goes in last, so a percent sign
  // in its name cannot be taken for a place marker.
  const QString text =
      x < 0 ? QString() : Qs(s_.language.Text("Editor", "CellAt")).arg(x).arg(y).arg(Qs(element));
  if (Editor_Label_Cell->text() == text) return;
  Editor_Label_Cell->setText(text);
  FitCaption(Editor_Label_Cell, 1);
}

void TEditorPanel::ShowAllLevels() { Editor_Check_AllLevels->setChecked(s_.editor.allLevels); }

void TEditorPanel::ShowLevels() {
  const int cave = s_.game.currentCave, shown = s_.game.currentLevel;
  if (cave < 0 || cave >= CaveCount) return;
  // Called every tick: nothing to look at while the set has not been written.
  if (cave == levelsCave_ && shown == levelsShown_ && s_.document.Edits() == levelsEdits_) return;
  // Noted before the bytes are compared, so an edit that leaves this cave's cells alone is looked
  // into only once.
  levelsEdits_ = s_.document.Edits();
  const CaveSet& set = s_.document.Set();
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(LevelCount * FullCaveWidth * FullCaveHeight));
  // Cells are gathered level by level, then row by row, so level l begins at l * FullCaveWidth *
  // FullCaveHeight, which the comparison below relies on.
  for (int l = 0; l < LevelCount; ++l)
    for (int y = 0; y < FullCaveHeight; ++y)
      for (int x = 0; x < FullCaveWidth; ++x) bytes.push_back(set[CellIndex(x, cave, l, y)]);
  if (cave == levelsCave_ && shown == levelsShown_ && bytes == levelBytes_) return;
  Surface picture;
  for (int l = 0; l < LevelCount; ++l) {
    QToolButton* b = LevelPicture[static_cast<size_t>(l)];
    const size_t from = static_cast<size_t>(l * FullCaveWidth * FullCaveHeight);
    // A picture is redrawn only when the cave changed or this level's cells did; picking another
    // level of the same cave just moves the tick. The size test keeps std::equal from reading past
    // a levelBytes_ that has not been filled yet.
    const bool same = cave == levelsCave_ && levelBytes_.size() == bytes.size() &&
                      std::equal(bytes.begin() + static_cast<ptrdiff_t>(from),
                                 bytes.begin() + static_cast<ptrdiff_t>(from + FullCaveWidth * FullCaveHeight),
                                 levelBytes_.begin() + static_cast<ptrdiff_t>(from));
    if (!same) {
      DrawLevelPicture(picture, set, cave, l);
      // The QImage only borrows the pixels of picture, which the next level drawn overwrites, so
      // the icon is made from a copy that owns its pixels.
      const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                         picture.width * 4, QImage::Format_RGB32);
      b->setIcon(QIcon(QPixmap::fromImage(image.copy())));
    }
    b->setChecked(l == shown);
  }
  // Stored only after the loop, which still needs the old bytes and the old cave to find what
  // changed.
  levelBytes_ = std::move(bytes);
  levelsCave_ = cave;
  levelsShown_ = shown;
}

void TEditorPanel::ShowPopup(const PopupRequest& popup, QPoint global) {
  // The ticks of the last popup, and those Qt set when an entry was chosen, are cleared first;
  // then the entry in popup.ticked, if there is one, is ticked.
  for (QAction* a : PopupAction) a->setChecked(false);
  PopupAction[static_cast<size_t>(PopupItem::Glued)]->setVisible(popup.gluedVisible);
  if (popup.ticked) PopupAction[static_cast<size_t>(*popup.ticked)]->setChecked(true);
  QMenu* menu = popup.kind == PopupKind::Flies ? PopupMenu_Flies : PopupMenu_StoneDiamond;
  // exec runs its own event loop until the menu closes, so timers would go on firing behind it;
  // holdTimers is called on both sides to bracket that time.
  if (holdTimers) holdTimers(true);
  menu->exec(global);
  if (holdTimers) holdTimers(false);
  FocusTestCave();
}

void TEditorPanel::FocusTestCave() {
  // While the panel is hidden the focus stays where it is.
  if (isVisible()) Editor_Button_TestCave->setFocus();
}

void TEditorPanel::setVisible(bool visible) {
  QWidget::setVisible(visible);
  // The button lives on surfaceParent and would otherwise stay as it was when the panel is shown
  // or hidden; raise puts it above its siblings there.
  Editor_Button_GrpSet->setVisible(visible);
  if (visible) Editor_Button_GrpSet->raise();
}

bool TEditorPanel::eventFilter(QObject* watched, QEvent* e) {
  if (watched == DRadio) {
    if (e->type() == QEvent::FocusIn) FocusTestCave();
    // Returning false lets the event go on to the widget; the filter only watches.
    return false;
  }
  // The position in Edit is the EditorField number, so finding the watched object also tells which
  // field it is.
  const auto field = std::find(Edit.begin(), Edit.end(), watched);
  const bool inField = field != Edit.end();
  if (inField && e->type() == QEvent::FocusOut) {
    // Leaving a field brings its value into range where it can be seen.
    const auto f = static_cast<EditorField>(field - Edit.begin());
    Guarded([&] { EditorFieldLeft(s_, f); });
    return false;
  }
  return false;
}

}  // namespace gravlin
