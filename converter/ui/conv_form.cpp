/*
 * Builds the converter's fixed-size window and ties its buttons to one cave set held in conv_,
 * which the navigation, shift and file handlers work on in place. The navigation and shift
 * handlers do not redraw: Timer1 calls Timer1Timer every 100 ms, which rewrites the labels from
 * conv_ and queues a repaint, and paintEvent then draws the current cave and level. The file
 * handlers ask dialogs_ for a path, stop when it is empty, and otherwise pass it to a reader or
 * writer. OpenFile reaches the same readers without a dialog.
 */
#include "converter/ui/conv_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "caves/cave_set_file.h"
#include "converter/batch.h"
#include "converter/c64_import.h"
#include "converter/cave_shift.h"
#include "converter/preview_tiles.h"
#include "converter/set_files.h"
#include "converter/single_cave_file.h"
#include "converter/ui/info_dialog.h"
#include "settings/failure_words.h"

namespace gravlin {

namespace {

const QString kGvcFilter = QStringLiteral("*.gvc (*.gvc)");

// The captions were laid out for the Windows system font; a wider stand-in
// font is made smaller until the caption fits its button.
void FitCaption(QPushButton* b) {
  QFont f = b->font();
  // Keeps 10 pixels spare and goes down half a point at a time, so an 8 point font takes at most
  // six steps to reach 5. A font sized in pixels reports -1 points and is left alone.
  while (QFontMetrics(f).horizontalAdvance(b->text()) + 10 > b->width() && f.pointSizeF() > 5) {
    f.setPointSizeF(f.pointSizeF() - 0.5);
    b->setFont(f);
  }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place, bool bold) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(place);
  // Tab reaches the button, but clicking it does not take the keyboard focus.
  b->setFocusPolicy(Qt::TabFocus);
  // Bold has to be set before the fitting, since it changes the width of the caption.
  if (bold) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
  }
  FitCaption(b);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect place, Qt::Alignment align) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  l->setAlignment(align | Qt::AlignVCenter);
  QFont f(QStringLiteral("Tahoma"), 10);
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

QString GFConvForm::Word(const char* key) const { return QString::fromStdString(language_.Text("Converter", key)); }

// The language is copied into language_ because the default argument is a temporary that is gone
// once the constructor returns, while Word is needed for as long as the window lives.
GFConvForm::GFConvForm(const QString& programFolder, std::unique_ptr<ConverterDialogs> dialogs, QWidget* parent,
                       const Language& language)
    : QWidget(parent), language_(language),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtConverterDialogs>()) {
  setObjectName(QStringLiteral("GFConvForm"));
  setWindowTitle(Word("Title"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(648, 524);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  // Without tracking, Qt sends move events only while a button is held, and the cell under the
  // pointer would not be followed.
  setMouseTracking(true);
  // Qt no longer erases the background before a paint, so paintEvent must fill the whole exposed
  // area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);

  OpenMD = MakeButton(this, "OpenMD", Word("ImportC64"), {4, 4, 139, 33}, true);
  ImportOneLevel = MakeButton(this, "ImportOneLevel", Word("ImportCave"), {160, 4, 131, 33}, false);
  ExportOneLevel = MakeButton(this, "ExportOneLevel", Word("ExportCave"), {294, 4, 131, 33}, false);
  OpenGVC = MakeButton(this, "OpenGVC", Word("OpenSet"), {442, 4, 99, 33}, true);
  SaveGVC = MakeButton(this, "SaveGVC", Word("SaveSet"), {544, 4, 99, 33}, true);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 396, 289, 121);
  LabelTime = MakeLabel(GroupBox1, "LabelTime", {12, 18, 140, 20}, Qt::AlignLeft);
  LabelMagic = MakeLabel(GroupBox1, "LabelMagic", {12, 42, 140, 20}, Qt::AlignLeft);
  LabelAmoeba = MakeLabel(GroupBox1, "LabelAmoeba", {12, 66, 150, 20}, Qt::AlignLeft);
  LabelSlime = MakeLabel(GroupBox1, "LabelSlime", {12, 90, 270, 20}, Qt::AlignLeft);
  LabelNeed = MakeLabel(GroupBox1, "LabelNeed", {160, 18, 120, 20}, Qt::AlignRight);
  LabelValue = MakeLabel(GroupBox1, "LabelValue", {160, 42, 120, 20}, Qt::AlignRight);
  LabelASpeed1 = MakeLabel(GroupBox1, "LabelASpeed1", {160, 66, 120, 20}, Qt::AlignRight);

  InfoButton = MakeButton(this, "InfoButton", Word("Info"), {312, 402, 87, 33}, false);
  IntDown = MakeButton(this, "IntDown", Word("MoveDown"), {312, 450, 87, 33}, false);
  IntRight = MakeButton(this, "IntRight", Word("MoveRight"), {312, 484, 87, 33}, false);

  // The navigation buttons sit in GroupBox2; their places are given in window
  // coordinates and translated into the box.
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(414, 396, 227, 121);
  CaveLevelLabel = new QLabel(QStringLiteral("A/1"), GroupBox2);
  CaveLevelLabel->setObjectName(QStringLiteral("CaveLevelLabel"));
  CaveLevelLabel->setFont(QFont(QStringLiteral("Tahoma"), 28));
  CaveLevelLabel->move(86, 36);
  CaveLevelLabel->adjustSize();
  // Children are placed relative to their parent, so the box's corner is subtracted: CaveInc at
  // (422, 410) lands at (8, 14) inside the box at (414, 396).
  const QPoint box = GroupBox2->pos();
  auto nav = [&](const char* name, const QString& caption, QRect place) {
    QPushButton* b = MakeButton(GroupBox2, name, caption, place.translated(-box), false);
    b->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
    // The font set above replaces the one MakeButton had already fitted, so the caption must be
    // fitted again.
    FitCaption(b);
    return b;
  };
  CaveInc = nav("CaveInc", QString::fromStdString(language_.Text("Editor", "IncCave")), {422, 410, 67, 39});
  CaveDec = nav("CaveDec", QString::fromStdString(language_.Text("Editor", "DecCave")), {422, 466, 67, 41});
  LevelInc = nav("LevelInc", QString::fromStdString(language_.Text("Editor", "IncLevel")), {566, 410, 67, 39});
  LevelDec = nav("LevelDec", QString::fromStdString(language_.Text("Editor", "DecLevel")), {566, 466, 67, 41});

  connect(OpenMD, &QPushButton::clicked, this, &GFConvForm::OpenC64Click);
  connect(ImportOneLevel, &QPushButton::clicked, this, &GFConvForm::ImportOneLevelClick);
  connect(ExportOneLevel, &QPushButton::clicked, this, &GFConvForm::ExportOneLevelClick);
  connect(OpenGVC, &QPushButton::clicked, this, &GFConvForm::OpenGVCClick);
  connect(SaveGVC, &QPushButton::clicked, this, &GFConvForm::SaveGVCClick);
  connect(InfoButton, &QPushButton::clicked, this, &GFConvForm::InfoButtonClick);
  connect(IntDown, &QPushButton::clicked, this, &GFConvForm::IntDownClick);
  connect(IntRight, &QPushButton::clicked, this, &GFConvForm::IntRightClick);
  connect(CaveInc, &QPushButton::clicked, this, &GFConvForm::CaveIncClick);
  connect(CaveDec, &QPushButton::clicked, this, &GFConvForm::CaveDecClick);
  connect(LevelInc, &QPushButton::clicked, this, &GFConvForm::LevelIncClick);
  connect(LevelDec, &QPushButton::clicked, this, &GFConvForm::LevelDecClick);

  // The dialog has both a Qt parent and a unique_ptr. This works because members are destroyed
  // before the QWidget base deletes its children, and the dialog takes itself off the parent's
  // list when it goes.
  info_ = std::make_unique<Info>(language_, this);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &GFConvForm::Timer1Timer);

  // Creation must come before the first Timer1Timer, which reads the caves and the current cave
  // and level. That direct call gives the labels their values without waiting 100 ms for the first
  // tick.
  Creation(programFolder);
  Timer1Timer();
  Timer1->start();
}

// Defined here, where Info is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
GFConvForm::~GFConvForm() = default;

void GFConvForm::Creation(const QString& programFolder) {
  tiles_.Load(programFolder, QDir::currentPath());
  conv_.currentCave = 0;
  conv_.currentLevel = 0;
  // Until a file is read, this word is also the file name proposed when saving.
  setName_ = Word("Empty");
  ClearCaveSet(conv_.caves);
}

void GFConvForm::Say(const std::string& text) { dialogs_->Message(this, QString::fromStdString(text)); }

uint8_t GFConvForm::Parameter(int column) const {
  // Rows 0 to 21 of a level are the picture; row 22 below them holds the parameters, one byte per
  // column.
  return conv_.caves[CellIndex(column, conv_.currentCave, conv_.currentLevel, 22)];
}

void GFConvForm::Timer1Timer() {
  const int cave = conv_.currentCave;
  // Cave and level count from 0 inside and are shown as a letter and a number from 1, so cave 0,
  // level 0 reads "A/1".
  CaveLevelLabel->setText(QStringLiteral("%1/%2").arg(QChar(CaveLetter(cave))).arg(conv_.currentLevel + 1));
  QPalette pal = CaveLevelLabel->palette();
  pal.setColor(QPalette::WindowText, IsIntermissionCave(cave) ? Qt::red : Qt::blue);
  CaveLevelLabel->setPalette(pal);
  // The label has no layout to size it, so it is resized to each new text; otherwise a wider one
  // would be cut off.
  CaveLevelLabel->adjustSize();

  LabelTime->setText(Word("CaveTime").arg(Parameter(PCaveTime)));
  LabelMagic->setText(Word("MagicTime").arg(Parameter(PMagicTime)));
  LabelAmoeba->setText(Word("AmoebaTime").arg(Parameter(PAmoebaTime)));
  LabelNeed->setText(Word("Diamonds").arg(Parameter(PDiamonds)));
  LabelValue->setText(Word("Value").arg(Parameter(PValue)));
  LabelASpeed1->setText(Word("Bonus").arg(Parameter(PBonus)));
  LabelSlime->setText(Word("Slime").arg(Parameter(PSlime)));
  // Only the preview is queued for repainting, 640 by 352 pixels from (4, 40). It ends at y 392,
  // just above the group boxes at 396.
  update(QRect(PreviewLeft, PreviewTop, 40 * CellSize, 22 * CellSize));
}

void GFConvForm::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), palette().window());
  const int cave = conv_.currentCave, level = conv_.currentLevel;
  // Goes through all 880 cells whatever part was exposed; Qt clips the drawing to the exposed
  // region.
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint8_t element = conv_.caves[CellIndex(x, cave, level, y)];
      p.drawImage(PreviewLeft + CellSize * x, PreviewTop + CellSize * y,
                  tiles_.Picture(TilePictureFor(element, cave)));
    }
  firstPaint_.Mark();
}

// Turns a window position into a preview cell. At x = 3 the offset is -1, and -((1 + 15) / 16)
// gives cell -1, where plain division would give 0 and count the margin as the first column. The
// result is not limited to the 40 by 22 cells.
void GFConvForm::momove(int x, int y) {
  // Floor division: positions left of or above the preview give negative cells.
  auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  mouseCellX_ = floorDiv(x - PreviewLeft, CellSize);
  mouseCellY_ = floorDiv(y - PreviewTop, CellSize);
}

void GFConvForm::MoDown(bool ctrlHeld) {
  if (!ctrlHeld) return;
  MoveCellToCorner(conv_, mouseCellX_, mouseCellY_);
}

void GFConvForm::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  momove(pos.x(), pos.y());
}

void GFConvForm::mousePressEvent(QMouseEvent* event) {
  // The pointer is where the button went down, moved or not.
  const QPoint pos = event->position().toPoint();
  momove(pos.x(), pos.y());
  // Must follow momove, because MoDown takes the cell from mouseCellX_ and mouseCellY_ and not
  // from the event.
  MoDown(event->modifiers().testFlag(Qt::ControlModifier));
}

void GFConvForm::CaveIncClick() { conv_.currentCave = static_cast<uint8_t>((conv_.currentCave + 1) % CaveCount); }
void GFConvForm::CaveDecClick() {
  // Adds CaveCount - 1 instead of subtracting 1, because the remainder of -1 would be negative.
  // With 20 caves, cave 0 goes to 19 and then to 18. LevelDecClick wraps the same way.
  conv_.currentCave = static_cast<uint8_t>((conv_.currentCave + CaveCount - 1) % CaveCount);
}
void GFConvForm::LevelIncClick() {
  conv_.currentLevel = static_cast<uint8_t>((conv_.currentLevel + 1) % LevelCount);
}
void GFConvForm::LevelDecClick() {
  conv_.currentLevel = static_cast<uint8_t>((conv_.currentLevel + LevelCount - 1) % LevelCount);
}

// Both shifts change the cave in memory only; the file keeps its contents until the set is saved.
void GFConvForm::IntDownClick() { MoveCaveDown(conv_.caves, conv_.currentCave, conv_.currentLevel); }
void GFConvForm::IntRightClick() { MoveCaveRight(conv_.caves, conv_.currentCave, conv_.currentLevel); }

void GFConvForm::OpenC64Click() {
  const QString path = dialogs_->OpenFile(this, QCoreApplication::applicationDirPath(), Word("C64Files") + " (*)", QString());
  if (!path.isEmpty()) ReadC64(path);
}

void GFConvForm::ReadC64(const QString& path) {
  // The name is taken before the import, so it changes even when the file is not recognised or
  // cannot be opened. ReadSet does the opposite and renames only after success.
  setName_ = QString::fromStdString(SetNameFromPath(path.toStdString()));
  // One box for the whole import, listing its messages, not one per message.
  std::string messages;
  // The import gets the whole of conv_, not just the caves, so it can also set the current cave:
  // an import started on cave B ends on cave A.
  const ImportResult r = ImportC64File(path.toStdString(), conv_, [this, &messages](const ImportMessage& m) {
    if (!messages.empty()) messages += '\n';
    messages += ImportText(language_, m);
  });
  // When the file could not be opened, the reason replaces whatever was gathered. An import
  // without messages shows no box.
  if (!r.opened) messages = FailureIn(language_, r.failure);
  if (!messages.empty()) Say(messages);
}

void GFConvForm::OpenFile(const QString& path) {
  // Endings are compared without regard to case, so "Named.GVC" is read as a cave set.
  if (path.endsWith(".gvc", Qt::CaseInsensitive)) ReadSet(path);
  else if (path.endsWith(".gvl", Qt::CaseInsensitive)) ReadSingleCave(path);
  else ReadC64(path);
}

void GFConvForm::OpenGVCClick() {
  const QString path = dialogs_->OpenFile(this, QString(), kGvcFilter, QStringLiteral("gvc"));
  if (!path.isEmpty()) ReadSet(path);
}

void GFConvForm::ReadSet(const QString& path) {
  if (!ReadConverterSetFile(path.toStdString(), conv_.caves)) {
    // The converter's own words, then why.
    const auto why = CaveSetProblem(path.toStdString());
    // The reason comes from a second look at the file and may be absent; then the general words
    // stand alone. The early return keeps the old set name.
    Say(language_.Text("Import", "SetNotRead") + (why ? "\n" + FailureIn(language_, *why) : ""));
    return;
  }
  setName_ = QString::fromStdString(SetNameFromPath(path.toStdString()));
}

void GFConvForm::SaveGVCClick() {
  // The set name is only proposed here. Saving "Empty" as "Mine.gvc" leaves setName_ at "Empty",
  // and later proposals still use it.
  const QString path = dialogs_->SaveFile(this, setName_, kGvcFilter, QStringLiteral("gvc"));
  if (path.isEmpty()) return;
  FileProblem why;
  if (!WriteConverterSetFile(path.toStdString(), conv_.caves, why))
    Say(FillIn(language_.Text("Import", "SetNotSaved"), {FailureIn(language_, why)}));
}

void GFConvForm::ExportOneLevelClick() {
  // The record is built before the dialog opens, so it holds the cave as it was at the click. The
  // proposed name joins set, cave and level, as in "Empty A-1".
  const CaveRecord record = BuildCaveRecord(conv_.caves, conv_.currentCave, conv_.currentLevel);
  const QString proposed =
      QString::fromStdString(SingleCaveFileName(setName_.toStdString(), conv_.currentCave, conv_.currentLevel));
  const QString path = dialogs_->SaveFile(this, proposed, Word("CaveFile") + " (*.gvl)", QStringLiteral("gvl"));
  if (path.isEmpty()) return;
  // A failed export is reported: silently losing the cave would be worse.
  FileProblem why;
  if (!WriteCaveRecordFile(path.toStdString(), record, why))
    Say(FillIn(language_.Text("Import", "CaveNotSaved"), {FailureIn(language_, why)}));
}

void GFConvForm::ImportOneLevelClick() {
  const QString path = dialogs_->OpenFile(this, QString(), Word("CaveFile") + " (*.gvl)", QStringLiteral("gvl"));
  if (!path.isEmpty()) ReadSingleCave(path);
}

void GFConvForm::ReadSingleCave(const QString& path) {
  // A file that cannot be read as a record leaves the set as it was, without a message. A good one
  // overwrites the current cave and level, but parameter bytes the record does not carry stay, and
  // so does the set name.
  if (const auto record = ReadCaveRecordFile(path.toStdString()))
    ApplyCaveRecord(conv_.caves, conv_.currentCave, conv_.currentLevel, *record);
}

void GFConvForm::InfoButtonClick() {
  const QRect me = frameGeometry();
  // Centres the dialog over the window including its frame. If the window is 648 wide and the
  // dialog 313, it starts 335 / 2 = 167 pixels in.
  info_->move(me.left() + (me.width() - info_->width()) / 2, me.top() + (me.height() - info_->height()) / 2);
  dialogs_->ShowModal(*info_);
}

}  // namespace gravlin
