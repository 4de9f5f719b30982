// The editor in the real main window (offscreen): its controls' places and
// captions, a popup with its check marks, the menus and Undo.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>

#include "caves/editor/draw_tools.h"
#include "caves/editor/editor_fields.h"
#include "caves/editor/tests/arranged_byte.h"
#include "shell/app/editor_glue.h"
#include "shell/level_pictures.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin::test {
namespace {

// Runs f on the next popup menu once it is up, then closes it.
void WhenPopup(std::function<void(QMenu*)> f) {
  // The timer lives on the heap because this function returns before the popup exists. It ticks
  // inside the event loop that the popup runs, and frees itself on the tick that finds a menu.
  auto* poll = new QTimer;
  poll->setInterval(5);
  // f is captured by value because the parameter is gone when the timer fires. Whatever f itself
  // holds by reference must live until the popup has been handled.
  QObject::connect(poll, &QTimer::timeout, [poll, f] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    // Stopped before f runs, so an event loop started from within f can't call it a second time
    // for the same menu.
    poll->stop();
    // Deletion is deferred because this lambda, with its copy of f, belongs to the timer's
    // connection and is still running.
    poll->deleteLater();
    f(menu);
  });
  poll->start();
}

// Shared ground for the editor's tests. A test first starts the window with a set through f, then
// calls Open(), and from there drives the widgets through w and reads the bytes back through
// Cell().
struct EditorWindow : ::testing::Test {
  WindowFixture f;
  // Borrowed from f.form, which keeps ownership. It is null until Open() runs, so tests that look
  // at the menus before the editor opens set it themselves.
  TGravlinForm* w = nullptr;
  // Needs a started window, since it takes the form from f. The panel does not have to be visible
  // at once, hence the wait of up to 3 seconds.
  void Open() {
    w = f.form.get();
    OpenEditor(f.s());
    ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  }
  // Stands for the byte of cave A, level 1 at column x, row y: comparing reads the document and
  // assigning writes to it. Other levels have to be read through CellIndex directly.
  test::ArrangedByte Cell(int x, int y) { return {f.s().document, CellIndex(x, 0, 0, y)}; }
  // Gives the place in the central widget's coordinates, so controls nested in the panel and ones
  // lying on the surface compare on the same scale. An unknown name gives a null rectangle, which
  // matches no row of the table below.
  QRect Place(const char* name) {
    auto* c = w->centralWidget()->findChild<QWidget*>(name);
    if (!c) return {};
    return QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size());
  }
};

TEST_F(EditorWindow, ControlsSitInTheirPlacesWithTheLanguagesCaptions) {
  // Written before the window starts, so that the captions are there when it reads its language.
  // Three of the keys show up in the table as Zeit, Film and Probe; captions the file leaves out,
  // such as "Amoeba time", are expected in English.
  WriteText(f.dir / "languages/English.ini", "[Editor]\nTest=Probe\nCaveTime=Zeit\nDemo=Film\n");
  ASSERT_TRUE(f.StartWithSet());
  Open();
  struct Case {
    const char* name;
    QRect place;
    QString caption;  // empty: no caption to check
  } const cases[] = {
      {"Editor_Label_CaveTime", {6, 478, 80, 13}, "Zeit"},
      {"Editor_Label_AmoebaTime", {6, 514, 80, 13}, "Amoeba time"},
      {"Editor_Label_Bonus", {160, 514, 80, 13}, "Bonus"},
      {"Editor_Edit_MagicTime", {88, 494, 30, 17}, ""},
      {"Editor_Edit_Diamonds", {242, 476, 30, 17}, ""},
      {"Editor_UpDown_CaveTime", {118, 476, 32, 17}, ""},
      {"Editor_UpDown_Value", {272, 494, 32, 17}, ""},
      {"Editor_Button_IncCave", {320, 476, 80, 25}, "Cave +"},
      {"Editor_Button_DecCave", {320, 504, 80, 25}, "Cave -"},
      {"Editor_Label_CaveLevel", {412, 474, 56, 40}, "A/1"},
      {"Editor_Button_IncLevel", {478, 476, 80, 25}, "Level +"},
      {"Editor_Button_DecLevel", {478, 504, 80, 25}, "Level -"},
      {"DRadio", {412, 512, 64, 17}, "Film"},
      {"Editor_Button_TestCave", {578, 476, 80, 25}, "Probe"},
      {"Editor_Button_Random", {578, 504, 80, 25}, "Random"},
      {"Editor_Button_Advanced", {677, 476, 120, 25}, "Advanced"},
      {"Editor_Button_GenerateCave", {677, 504, 120, 25}, "Cave generator"},
      {"Editor_Button_GrpSet", {634, 446, 161, 20}, "Graphics set"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Place(c.name), c.place) << c.name;
    // Edits and up-downs have no caption and end here, so for them just the place is checked.
    if (c.caption.isEmpty()) continue;
    auto* widget = w->centralWidget()->findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    QString text;
    // A captioned control is either some kind of button, the demo's radio button included, or a
    // label. Of these two casts one succeeds and fills text.
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(widget)) text = l->text();
    EXPECT_EQ(text, c.caption) << c.name;
    EXPECT_TRUE(widget->isVisible()) << c.name;
  }
  // The expected text comes from the loaded set rather than from a literal, so the field is
  // compared with the byte it shows.
  EXPECT_EQ(w->Panel().Edit[FieldCaveTime]->text(), QString::number(Param(f.s().game.Set(), 0, 0, 0, 22)));
  // Test Cave holds the focus after opening; the later tests send their keys to it for that
  // reason.
  EXPECT_TRUE(w->Panel().Editor_Button_TestCave->hasFocus());
  EXPECT_EQ(w->Panel().Editor_Label_CaveLevel->font().pixelSize(), 32);
  EXPECT_EQ(w->windowTitle(), "Gravlin - Test.gvc");
}

TEST_F(EditorWindow, APopupTicksTheCellsStateAndChoosingRewritesIt) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  // Each row puts code in the cell, expects ticked to be the one checked item, triggers choose and
  // expects result. For example, WallFalling ticks Stationary, and choosing Falling turns the cell
  // into WallFallingFalling.
  struct Case {
    uint8_t code;
    const char* ticked;
    bool gluedShown;  // the Glued item shows in the popup
    const char* choose;
    uint8_t result;
  } const cases[] = {
      {ButterflyLeft, "PopUpMenu_Flies_FacingLeft", false, "PopUpMenu_Flies_FacingDown", ButterflyDown},
      {WallFalling, "PopUpMenu_StoneDiamond_Stationary", false, "PopUpMenu_StoneDiamond_Falling", WallFallingFalling},
      {BoulderGlued, "PopUpMenu_StoneDiamond_Glued", true, "PopUpMenu_StoneDiamond_Stationary", BoulderStationary},
  };
  for (const Case& c : cases) {
    Cell(20, 15) = c.code;
    QStringList ticked;
    bool glued = false;
    // Must be set up before the click: the popup is handled while onMouseDown is still running, so
    // nothing after that call could reach it. The locals captured by reference are alive all that
    // time.
    WhenPopup([&](QMenu* menu) {
      for (QAction* a : menu->actions()) {
        if (a->isChecked()) ticked << a->objectName();
        // Stays false when the popup has no item with this ending, so such a popup and one that
        // hides the item pass alike.
        if (a->objectName().endsWith("Glued")) glued = a->isVisible();
      }
      // Triggering an action from code does not close its menu, so the close below is needed for
      // the click to return.
      if (auto* a = menu->findChild<QAction*>(c.choose)) a->trigger();
      menu->close();
    });
    // Cells are 20 pixels wide and high: (405, 305) divided by 20 gives column 20, row 15.
    w->DXDraw->onMouseDown(MiddleButton, 20 * 20 + 5, 15 * 20 + 5);
    // Comparing whole lists also fails when a second item is ticked or none is.
    EXPECT_EQ(ticked, QStringList{c.ticked}) << int(c.code);
    EXPECT_EQ(glued, c.gluedShown) << int(c.code);
    EXPECT_EQ(Cell(20, 15), c.result) << int(c.code);
  }
}

TEST_F(EditorWindow, TheEditorsMenusShowOnlyInItAndUndoWorksFromTheMenu) {
  ASSERT_TRUE(f.StartWithSet());
  // Taken here and not through Open(), because the next checks look at the menus while the editor
  // is still closed.
  w = f.form.get();
  EXPECT_FALSE(w->Action(MenuId::Undo)->isVisible());
  EXPECT_FALSE(w->Menu(MenuId::EditMenu)->menuAction()->isVisible());
  EXPECT_TRUE(w->Action(MenuId::CavesEditor)->isEnabled());
  Open();
  for (MenuId id : {MenuId::New, MenuId::LoadCaves, MenuId::SaveCaves, MenuId::SaveCavesAs, MenuId::Undo, MenuId::Redo})
    EXPECT_TRUE(w->Action(id)->isVisible()) << MenuRowOf(id).name;
  // The counterpart of the list above: the game's own items give way while the editor is open,
  // CavesEditor among them although it was enabled before.
  for (MenuId id : {MenuId::LoadGame, MenuId::Start, MenuId::Stop, MenuId::CavesEditor})
    EXPECT_FALSE(w->Action(id)->isVisible()) << MenuRowOf(id).name;
  // Zoom and Full screen act on the editor's view there.
  for (MenuId id : {MenuId::Zoom, MenuId::FullScreen})
    EXPECT_TRUE(w->Action(id)->isVisible() && w->Action(id)->isEnabled()) << MenuRowOf(id).name;
  EXPECT_TRUE(w->Menu(MenuId::EditMenu)->menuAction()->isVisible());
  EXPECT_EQ(w->Action(MenuId::Undo)->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(w->Action(MenuId::Undo)->text(), "Undo");

  // Palette entries are 26 pixels apart, so x = 26 * 9 + 10 = 244 falls on entry 9. The press
  // picks the brush that the next press paints with.
  w->DXDraw->onMouseDown(LeftButton, 26 * 9 + 10, 450);  // the wall
  // (205, 205) is cell (10, 10). Press and release on the same spot make one stroke, which Undo
  // then takes back as a whole.
  w->DXDraw->onMouseDown(LeftButton, 10 * 20 + 5, 10 * 20 + 5);
  w->DXDraw->onMouseUp(LeftButton, 10 * 20 + 5, 10 * 20 + 5);
  ASSERT_EQ(Cell(10, 10), Wall);
  w->Action(MenuId::Undo)->trigger();
  EXPECT_EQ(Cell(10, 10), Dirt);
  w->Action(MenuId::Redo)->trigger();
  EXPECT_EQ(Cell(10, 10), Wall);

  // The up-down's right arrow steps the field up and marks the set.
  f.s().document.MarkSaved();
  // The set was marked as saved just before, so Modified() below can come from nothing but this
  // click.
  w->Panel().UpDownUp[FieldDiamonds]->click();
  EXPECT_EQ(w->Panel().Edit[FieldDiamonds]->text(), "2");
  EXPECT_TRUE(f.s().document.Modified());
}

TEST_F(EditorWindow, AToolPickedFromTheToolsMenuDrawsAndOneUndoTakesItBack) {
  ASSERT_TRUE(f.StartWithSet());
  w = f.form.get();
  EXPECT_FALSE(w->Menu(MenuId::ToolsMenu)->menuAction()->isVisible()) << "only the editor has tools";
  EXPECT_FALSE(w->Action(MenuId::ToolLine)->isVisible());
  Open();
  struct Item {
    MenuId id;
    const char* caption;
    const char* key;
  } const items[] = {
      {MenuId::ToolPencil, "Pencil", "P"},         {MenuId::ToolLine, "Line", "N"},
      {MenuId::ToolRectangle, "Rectangle", "R"},   {MenuId::ToolFilledRectangle, "Filled rectangle", "F"},
      {MenuId::ToolFloodFill, "Flood fill", "B"},  {MenuId::ToolPick, "Pick", "I"},
      {MenuId::ToolSelect, "Select", "A"},
  };
  for (const Item& i : items) {
    QAction* a = w->Action(i.id);
    EXPECT_TRUE(a->isVisible()) << i.caption;
    EXPECT_EQ(a->text(), i.caption);
    EXPECT_EQ(a->shortcut(), QKeySequence(i.key)) << i.caption;
    // Asserted rather than expected, because the next line dereferences the group.
    ASSERT_TRUE(a->actionGroup()) << i.caption;
    EXPECT_TRUE(a->actionGroup()->isExclusive()) << i.caption;
  }
  EXPECT_TRUE(w->Action(MenuId::ToolPencil)->isChecked()) << "the pencil is the first tool";

  w->DXDraw->onMouseDown(LeftButton, 26 * 0 + 10, 450);  // the steel wall
  w->Action(MenuId::ToolLine)->trigger();
  EXPECT_TRUE(w->Action(MenuId::ToolLine)->isChecked());
  EXPECT_FALSE(w->Action(MenuId::ToolPencil)->isChecked());
  // The middle of a cell in surface pixels, for instance px(5) = 110, well away from the borders
  // to its neighbours.
  const auto px = [](int cell) { return 20 * cell + 10; };
  w->DXDraw->onMouseDown(LeftButton, px(5), px(5));
  // The line from (5, 5) to (9, 9) passes through (7, 7), so that cell would already be steel if
  // moving the mouse wrote to the document.
  w->DXDraw->onMouseMove(LeftButton, px(9), px(9));
  EXPECT_EQ(Cell(7, 7), Dirt) << "only a preview while the button is held";
  w->DXDraw->onMouseUp(LeftButton, px(9), px(9));
  for (int i = 5; i <= 9; ++i) EXPECT_EQ(Cell(i, i), SteelWall) << i;
  // A cell right beside the diagonal: the line has to be one cell wide and must not fill the
  // rectangle between its ends.
  EXPECT_EQ(Cell(6, 5), Dirt);
  w->Action(MenuId::Undo)->trigger();
  for (int i = 5; i <= 9; ++i) EXPECT_EQ(Cell(i, i), Dirt) << i;
}

TEST_F(EditorWindow, KeysOnTheControlsReachTheKeyTableOnceExceptOnGeneratorAndGraphicsSet) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  TEditorPanel& p = w->Panel();
  struct Case {
    QWidget* control;
    int steps;  // palette steps one full stop makes
  } const cases[] = {
      {p.Editor_Button_TestCave, 1}, {p.Editor_Button_Random, 1},       {p.Edit[FieldBonus], 1},
      {p.Editor_Button_IncCave, 1},  {p.Editor_Button_GenerateCave, 0}, {p.Editor_Button_GrpSet, 0},
  };
  for (const Case& c : cases) {
    // Set afresh for each control, so the results don't add up. With steps 1 the selection ends at
    // 6, with 0 it stays at 5, and a key handled by both the control and the window would give 7.
    f.s().editor.selection = 5;
    QTest::keyClick(c.control, Qt::Key_Period);
    EXPECT_EQ(f.s().editor.selection, 5 + c.steps) << c.control->objectName().toStdString();
  }
}

TEST_F(EditorWindow, ASelectionIsDeletedCutAndMovedAndOneUndoTakesEachBack) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  const auto px = [](int cell) { return 20 * cell + 10; };
  // Presses in the middle of one cell, moves with the button held and releases in the middle of
  // the other. Depending on the tool and on where it starts, this selects cells or moves a
  // selection.
  const auto drag = [&](CellPos from, CellPos to) {
    w->DXDraw->onMouseDown(LeftButton, px(from.x), px(from.y));
    w->DXDraw->onMouseMove(LeftButton, px(to.x), px(to.y));
    w->DXDraw->onMouseUp(LeftButton, px(to.x), px(to.y));
  };
  QPushButton* test = w->Panel().Editor_Button_TestCave;
  // Makes a full copy, so later edits to the document leave it alone and whole sets can be
  // compared after an Undo.
  const auto set = [&] { return std::make_unique<CaveSet>(f.s().document.Set()); };
  // Two marked cells inside the coming selection make its contents recognisable after the move.
  // They are written before the copy is taken, so Undo has to bring them back too.
  Cell(2, 2) = Wall;
  Cell(3, 3) = BoulderStationary;
  const auto before = set();
  w->Action(MenuId::ToolSelect)->trigger();
  // Covers columns 2 to 4 and rows 2 to 3, six cells. Cell (5, 3), just outside the right edge, is
  // checked below to be untouched.
  drag({2, 2}, {4, 3});
  QTest::keyClick(test, Qt::Key_Delete);
  for (int y = 2; y <= 3; ++y)
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(Cell(x, y), Space) << x << "," << y;
  EXPECT_EQ(Cell(5, 3), (*before)[CellIndex(5, 0, 0, 3)]);
  w->Action(MenuId::Undo)->trigger();
  EXPECT_TRUE(*set() == *before) << "one undo step";

  QAction* cut = w->Action(MenuId::CutRegion);
  EXPECT_EQ(cut->text(), "Cut region");
  EXPECT_EQ(cut->shortcut(), QKeySequence("Ctrl+Shift+X"));
  EXPECT_TRUE(cut->isVisible());
  EXPECT_EQ(w->Action(MenuId::FillRegion)->text(), "Fill region");
  // No new selection is dragged for this: the one from above has to survive both the delete and
  // its Undo.
  cut->trigger();
  EXPECT_EQ(Cell(3, 2), Space);
  // Columns 2 to 4 inclusive, 4 - 2 + 1 = 3, so the cut also filled the region that the tools
  // hold.
  EXPECT_EQ(f.s().editor.tools.region.width, 3);
  w->Action(MenuId::Undo)->trigger();
  EXPECT_TRUE(*set() == *before);

  // A drag inside the selection moves its cells two to the right.
  drag({2, 2}, {4, 2});
  // With a shift of two columns the wall goes from (2, 2) to (4, 2), the boulder from (3, 3) to
  // (5, 3), and the old (4, 2) to (6, 2).
  EXPECT_EQ(Cell(4, 2), Wall);
  EXPECT_EQ(Cell(5, 3), BoulderStationary);
  EXPECT_EQ(Cell(6, 2), (*before)[CellIndex(4, 0, 0, 2)]);
  // Both cells lie left of the destination, columns 4 to 6, so nothing was moved onto them and
  // they must have been emptied.
  EXPECT_EQ(Cell(2, 2), Space);
  EXPECT_EQ(Cell(3, 3), Space);
  w->Action(MenuId::Undo)->trigger();
  EXPECT_TRUE(*set() == *before);

  // Escape drops the selection: Delete then changes nothing.
  QTest::keyClick(test, Qt::Key_Escape);
  QTest::keyClick(test, Qt::Key_Backspace);
  EXPECT_TRUE(*set() == *before);
  // Checks the state itself too, since an unchanged set alone would not prove that the selection
  // is gone.
  EXPECT_FALSE(SelectionRect(f.s().editor, 0, 0));
}

TEST_F(EditorWindow, WithAllLevelsALinePaintsTheFiveLevelsAndOneUndoTakesThemBack) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  QAction* all = w->Action(MenuId::AllLevels);
  EXPECT_EQ(all->text(), "All levels");
  EXPECT_EQ(all->shortcut(), QKeySequence("E"));
  EXPECT_FALSE(all->isChecked());
  // Its key, on the control that holds the focus, does the same.
  QTest::keyClick(w->Panel().Editor_Button_TestCave, Qt::Key_E);
  // The switch is kept in the editor's state and shown by the menu item; the key has to bring both
  // along.
  EXPECT_TRUE(f.s().editor.allLevels);
  EXPECT_TRUE(all->isChecked());
  const auto px = [](int cell) { return 20 * cell + 10; };
  w->DXDraw->onMouseDown(LeftButton, 26 * 0 + 10, 450);  // the steel wall
  w->Action(MenuId::ToolLine)->trigger();
  // Reads any level of cave A, which Cell() can't do, as it is bound to level 1.
  const auto level = [&](int l, int x, int y) { return f.s().document.Set()[CellIndex(x, 0, l, y)]; };
  // Makes sure that the probe cell, on the line to be drawn, starts as dirt on all five levels;
  // otherwise the check after Undo would mean nothing.
  for (int l = 0; l < LevelCount; ++l) ASSERT_EQ(level(l, 6, 4), Dirt) << l;
  w->DXDraw->onMouseDown(LeftButton, px(3), px(4));
  w->DXDraw->onMouseMove(LeftButton, px(8), px(4));
  w->DXDraw->onMouseUp(LeftButton, px(8), px(4));
  for (int l = 0; l < LevelCount; ++l)
    for (int x = 3; x <= 8; ++x) EXPECT_EQ(level(l, x, 4), SteelWall) << l << ", " << x;
  w->Action(MenuId::Undo)->trigger();
  for (int l = 0; l < LevelCount; ++l) EXPECT_EQ(level(l, 6, 4), Dirt) << l;
  // The stroke wrote 6 cells on 5 levels. After a single Undo the history must be empty, so the
  // levels did not become separate steps.
  EXPECT_FALSE(f.s().document.CanUndo()) << "one step";
}

TEST_F(EditorWindow, ViewGridDrawsFaintLinesBetweenTheCellsAndGoesAgain) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  QAction* grid = w->Action(MenuId::Grid);
  EXPECT_EQ(grid->text(), "Grid");
  EXPECT_EQ(grid->shortcut(), QKeySequence("G"));
  EXPECT_TRUE(grid->isVisible());
  // Samples one point on a vertical line, (60, 90) at the left edge of column 3, and one on a
  // horizontal line, (150, 40) at the top edge of row 2. The mask drops the alpha byte. The width
  // is tested first, so no pixel is read from a frame of another size.
  const auto line = [&] {
    const QImage& frame = w->DXDraw->Frame();
    return frame.width() == 800 && (frame.pixel(20 * 3, 20 * 4 + 10) & 0xFFFFFF) == 0x383838u &&
           (frame.pixel(20 * 7 + 10, 20 * 2) & 0xFFFFFF) == 0x383838u;
  };
  // Without this wait the next check could pass merely because the frame does not have the
  // editor's size yet.
  ASSERT_TRUE(f.WaitFor([&] { return w->DXDraw->Frame().width() == 800; }, 3000));
  EXPECT_FALSE(line());
  grid->trigger();
  EXPECT_TRUE(grid->isChecked());
  EXPECT_TRUE(f.WaitFor(line, 3000));
  grid->trigger();
  EXPECT_FALSE(grid->isChecked());
  EXPECT_TRUE(f.WaitFor([&] { return !line(); }, 3000));
}

// Real mouse events on the surface, at widget pixels.
void Press(QWidget* d, Qt::MouseButton b, QPoint at) { QTest::mousePress(d, b, Qt::NoModifier, at); }
// A move is caused by no button, so b goes in as the state of the held buttons. Passing
// Qt::NoButton makes it a plain hover. The event is handled before sendEvent returns, so it can
// live on the stack.
void MoveHeld(QWidget* d, Qt::MouseButton b, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), d->mapToGlobal(QPointF(at)), Qt::NoButton, b, Qt::NoModifier);
  QApplication::sendEvent(d, &move);
}
void Release(QWidget* d, Qt::MouseButton b, QPoint at) { QTest::mouseRelease(d, b, Qt::NoModifier, at); }
// A click at exactly `at` (QTest takes the point (0, 0) for the widget's centre).
void ClickAt(QWidget* d, Qt::MouseButton b, QPoint at) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The last button argument is the state after the event: b is down after the press and nothing
    // is down after the release.
    QMouseEvent e(type, QPointF(at), d->mapToGlobal(QPointF(at)), b,
                  type == QEvent::MouseButtonPress ? b : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(d, &e);
  }
}

// The cells of level 1 of cave A that differ between two sets; a byte
// changed anywhere else comes out as (-1, -1).
std::vector<CellPos> Changed(const CaveSet& a, const CaveSet& b) {
  std::vector<CellPos> out;
  size_t inCave = 0;
  for (int y = 0; y < FullCaveHeight; ++y)
    for (int x = 0; x < FullCaveWidth; ++x) {
      const size_t i = CellIndex(x, 0, 0, y);
      if (a[i] != b[i]) out.push_back({x, y});
    }
  // The differences found in the shown cave and level, kept so that they can be told from the
  // rest.
  inCave = out.size();
  size_t all = 0;
  // Counts differing bytes over the whole set, those already listed included. If a stroke changed
  // one cell on all five levels, all is 5 and inCave is 1, so four (-1, -1) entries follow and the
  // result has five.
  for (size_t i = 0; i < a.size(); ++i) all += a[i] != b[i];
  for (size_t n = inCave; n < all; ++n) out.push_back({-1, -1});
  return out;
}

TEST_F(EditorWindow, AtZoomTwoAClickPaintsTheCellUnderTheMouseAndASelectionDragHitsItsCells) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  DrawSurface* d = w->DXDraw;
  QAction* zoom = w->Action(MenuId::Zoom);
  ASSERT_TRUE(zoom->isVisible());
  zoom->trigger();
  EXPECT_TRUE(zoom->isChecked());
  // Twice 800 by 472. Both the drawn frame and the widget must have the new size before clicks are
  // sent, as either may lag behind.
  ASSERT_TRUE(f.WaitFor([&] { return d->Frame().size() == QSize(1600, 944) && d->size() == QSize(1600, 944); }, 3000));
  // The panel keeps its size, centred below; the Graphics set button follows the palette.
  EXPECT_EQ(w->Panel().geometry(), QRect(400, 944, 800, EditorPanelHeight));
  EXPECT_EQ(w->centralWidget()->size(), QSize(1600, 944 + EditorPanelHeight));
  EXPECT_EQ(w->Panel().Editor_Button_GrpSet->geometry(), QRect(2 * 634, 2 * 446, 2 * 161, 2 * 20));
  // The frame fills the widget from its corner, so the points below are frame pixels and widget
  // pixels at once.
  ASSERT_EQ(d->Placement(), (FramePlacement{0, 0, 1600, 944, 1}));

  // The wall of the palette (x 242..261, y 446..465 in the editor's units).
  QTest::mouseClick(d, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 250, 2 * 455));
  ASSERT_EQ(BrushCode(f.s().editor), std::optional<uint8_t>(Wall));
  // Each cell is 40 pixels: its first and last pixels both paint it, and
  // nothing else changes (the set's bytes).
  struct Case {
    // The second and third cases are neighbouring pixels on either side of a cell border: x = 40 *
    // 7 + 39 = 319 belongs to column 7 and x = 40 * 8 = 320 to column 8. The fourth is the last
    // column's last pixel, x = 1599.
    int x, y;  // cell
    int dx, dy;  // pixel within it
  } const cases[] = {{0, 0, 0, 0}, {7, 4, 39, 39}, {8, 4, 0, 39}, {39, 21, 39, 39}, {20, 11, 20, 19}};
  for (const Case& c : cases) {
    const auto before = std::make_unique<CaveSet>(f.s().document.Set());
    const QPoint at(40 * c.x + c.dx, 40 * c.y + c.dy);
    ClickAt(d, Qt::LeftButton, at);
    // Hovers with no button held, so the panel's cell line is updated without another cell being
    // painted.
    MoveHeld(d, Qt::NoButton, at);
    const std::vector<CellPos> changed = Changed(*before, f.s().document.Set());
    // One entry means that exactly one byte of the set changed; the assertion also guards the
    // access to changed[0].
    ASSERT_EQ(changed.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(changed[0].x, c.x);
    EXPECT_EQ(changed[0].y, c.y);
    EXPECT_EQ(Cell(c.x, c.y), Wall);
    // The panel names the cell under the mouse.
    EXPECT_TRUE(w->Panel().Editor_Label_Cell->text().startsWith(
        QString("Column %1, row %2: ").arg(c.x).arg(c.y)))
        << w->Panel().Editor_Label_Cell->text().toStdString();
  }
  EXPECT_EQ(w->Panel().Editor_Label_Cell->text(), "Column 20, row 11: Wall");

  // A selection dragged from cell (2, 2) to (4, 3), then Delete: exactly those six cells.
  Cell(2, 2) = Wall;
  // This boulder lies inside the coming selection, and the one at (5, 3) directly to its right,
  // where a selection one column too wide would erase it.
  Cell(4, 3) = BoulderStationary;
  Cell(5, 3) = BoulderStationary;
  w->Action(MenuId::ToolSelect)->trigger();
  // Starts on the first pixel of cell (2, 2) and ends at (198, 158), which is cell (4, 3) since
  // 198 / 40 = 4 and 158 / 40 = 3, close to that cell's far corner.
  Press(d, Qt::LeftButton, QPoint(40 * 2, 40 * 2));
  MoveHeld(d, Qt::LeftButton, QPoint(40 * 3 + 20, 40 * 3 + 5));
  MoveHeld(d, Qt::LeftButton, QPoint(40 * 4 + 38, 40 * 3 + 38));
  Release(d, Qt::LeftButton, QPoint(40 * 4 + 38, 40 * 3 + 38));
  const auto r = SelectionRect(f.s().editor, 0, 0);
  ASSERT_TRUE(r);
  EXPECT_EQ((std::vector<int>{r->from.x, r->from.y, r->to.x, r->to.y}), (std::vector<int>{2, 2, 4, 3}));
  const auto before = std::make_unique<CaveSet>(f.s().document.Set());
  QTest::keyClick(w->Panel().Editor_Button_TestCave, Qt::Key_Delete);
  const std::vector<CellPos> changed = Changed(*before, f.s().document.Set());
  // Tests where the changes are and not how many, because a cell that was already Space does not
  // count as changed. A change on another level shows up as (-1, -1) and fails here as well.
  for (const CellPos& c : changed) EXPECT_TRUE(c.x >= 2 && c.x <= 4 && c.y >= 2 && c.y <= 3) << c.x << "," << c.y;
  for (int y = 2; y <= 3; ++y)
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(Cell(x, y), Space) << x << "," << y;
  EXPECT_EQ(Cell(5, 3), BoulderStationary);

  // A middle click's popup rewrites the cell under the mouse.
  Cell(20, 15) = FireflyLeft;
  WhenPopup([&](QMenu* menu) {
    if (auto* a = menu->findChild<QAction*>("PopUpMenu_Flies_FacingUp")) a->trigger();
    menu->close();
  });
  // (835, 602) lies near the right and top edges of the cell: 835 / 40 = 20 and 602 / 40 = 15.
  QTest::mouseClick(d, Qt::MiddleButton, Qt::NoModifier, QPoint(40 * 20 + 35, 40 * 15 + 2));
  EXPECT_EQ(Cell(20, 15), FireflyUp);
  // The copy dates from before the delete, but that touched rows 2 and 3 alone, so it still holds
  // for row 15.
  EXPECT_EQ(Cell(21, 15), (*before)[CellIndex(21, 0, 0, 15)]);

  // Zoom again: back to 20-pixel cells and the editor's own size.
  zoom->trigger();
  EXPECT_FALSE(zoom->isChecked());
  ASSERT_TRUE(f.WaitFor([&] { return d->Frame().size() == QSize(800, 472) && d->size() == QSize(800, 472); }, 3000));
  EXPECT_EQ(w->centralWidget()->size(), QSize(800, 472 + EditorPanelHeight));
}

TEST_F(EditorWindow, TheLevelStripFollowsChangesAndAClickShowsItsLevel) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  TEditorPanel& p = w->Panel();
  ASSERT_EQ(f.s().game.currentLevel, 0);
  ASSERT_TRUE(f.WaitFor([&] { return w->DXDraw->Frame().size() == QSize(800, 472); }, 3000));
  QToolButton* first = p.LevelPicture[0];
  EXPECT_EQ(first->objectName(), "Editor_Button_Level1");
  EXPECT_EQ(p.LevelPicture[2]->accessibleName(), "Level 3");
  // The pictures may be drawn after the panel appears, so the wait covers the icon as well as the
  // check mark.
  EXPECT_TRUE(f.WaitFor([&] { return first->isChecked() && !first->icon().isNull(); }, 3000));
  // Reads the colour of a cell from a level's picture at the top left pixel of its block,
  // LevelPicturePixels to a cell. Alpha is masked off to match LevelPictureColor.
  const auto pixel = [&](int level, CellPos c) {
    const QImage image = p.LevelPicture[static_cast<size_t>(level)]->icon().pixmap(p.LevelPicture[0]->iconSize()).toImage();
    return image.pixel(LevelPicturePixels * c.x, LevelPicturePixels * c.y) & 0xFFFFFFu;
  };
  // If the cell were a wall already, painting it would change nothing and the picture could not
  // show a difference.
  ASSERT_NE(Cell(12, 6), Wall);
  const QRgb before = pixel(0, {12, 6});
  ASSERT_EQ(w->DXDraw->Placement(), (FramePlacement{0, 0, 800, 472, 1}));
  // A wall painted on level 1 shows on its picture only.
  QTest::mouseClick(w->DXDraw, Qt::LeftButton, Qt::NoModifier, QPoint(26 * 9 + 10, 450));
  QTest::mouseClick(w->DXDraw, Qt::LeftButton, Qt::NoModifier, QPoint(20 * 12 + 10, 20 * 6 + 10));
  ASSERT_EQ(Cell(12, 6), Wall);
  EXPECT_TRUE(f.WaitFor([&] { return pixel(0, {12, 6}) == LevelPictureColor(Wall); }, 3000));
  // Guards the wait above: had the old colour equalled the wall's, that wait would have passed
  // without any redraw.
  EXPECT_NE(before, LevelPictureColor(Wall));
  // Level 2's picture is compared with its own cell in the document, so a picture drawn from the
  // wrong level shows up.
  EXPECT_EQ(pixel(1, {12, 6}), LevelPictureColor(f.s().document.Set()[CellIndex(12, 0, 1, 6)]));
  // Undo takes it off the picture again.
  w->Action(MenuId::Undo)->trigger();
  EXPECT_TRUE(f.WaitFor([&] { return pixel(0, {12, 6}) == before; }, 3000));

  // A click on the third picture shows level 3.
  QTest::mouseClick(p.LevelPicture[2], Qt::LeftButton);
  EXPECT_EQ(f.s().game.currentLevel, 2);
  EXPECT_TRUE(p.LevelPicture[2]->isChecked());
  EXPECT_FALSE(first->isChecked());
  EXPECT_EQ(p.Editor_Label_CaveLevel->text().toStdString(), ShowCaveLabel(f.s().document, ShownOf(f.s())).text);
  EXPECT_TRUE(p.Editor_Button_TestCave->hasFocus()) << "the panel keeps the focus on Test Cave";

  // The All levels box and the menu item are one switch.
  QCheckBox* all = p.Editor_Check_AllLevels;
  EXPECT_EQ(all->text(), "All levels");
  EXPECT_EQ(all->accessibleName(), "All levels");
  // Aimed near the left edge, because a check box reacts on its box and text, and the widget's
  // centre may lie beyond them.
  QTest::mouseClick(all, Qt::LeftButton, Qt::NoModifier, QPoint(6, all->height() / 2));  // on its box
  EXPECT_TRUE(f.s().editor.allLevels);
  EXPECT_TRUE(w->Action(MenuId::AllLevels)->isChecked());
  QTest::keyClick(p.Editor_Button_TestCave, Qt::Key_E);
  EXPECT_FALSE(f.s().editor.allLevels);
  EXPECT_FALSE(all->isChecked());
}

TEST_F(EditorWindow, FullScreenKeepsThePanelTheMenusAndTheMouseAndAClickReachesItsCell) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  DrawSurface* d = w->DXDraw;
  ASSERT_TRUE(f.WaitFor([&] { return d->Frame().size() == QSize(800, 472); }, 3000));
  const QSize before = w->size();
  QAction* full = w->Action(MenuId::FullScreen);
  ASSERT_TRUE(full->isVisible() && full->isEnabled());
  // Zoom stays on after the second pass and is switched off after the loop. Full screen is left
  // within each pass, so both start from the window.
  for (const int zoom : {1, 2}) {
    if (zoom == 2) w->Action(MenuId::Zoom)->trigger();
    full->trigger();
    ASSERT_TRUE(f.s().fullScreen);
    // The screen decides where the frame ends up, so the placement must be known before a click
    // can be aimed.
    ASSERT_TRUE(f.WaitFor([&] { return d->Frame().size() == QSize(800 * zoom, 472 * zoom) && !d->Placement().Empty(); }, 3000));
    EXPECT_TRUE(w->Panel().isVisible());
    EXPECT_TRUE(w->menuBar()->isVisible());
    EXPECT_NE(d->cursor().shape(), Qt::BlankCursor);
    // QRect::bottom() is y + height - 1, hence the - 1 on the other side.
    EXPECT_EQ(w->Panel().geometry().bottom(), w->centralWidget()->height() - 1) << "the panel stays at the bottom";
    // The palette's wall, then cell (6, 9), at the places the frame is shown at.
    const FramePlacement at = d->Placement();
    // Turns a point in the editor's units into a widget point: scaled by zoom into frame pixels,
    // then through the frame's placement. It returns the middle of the spot where that piece of
    // the frame is shown, so rounding at its edges doesn't matter.
    const auto widget = [&](int ux, int uy) {
      const TargetRect t = FrameRectInTarget(at, 800 * zoom, 472 * zoom, ux * zoom, uy * zoom, zoom, zoom);
      return QPoint(t.x + t.width / 2, t.y + t.height / 2);
    };
    ClickAt(d, Qt::LeftButton, widget(26 * 9 + 10, 455));
    ASSERT_EQ(BrushCode(f.s().editor), std::optional<uint8_t>(Wall));
    // Copied after the brush is picked and before painting, so the difference holds just the
    // second click.
    const auto set = std::make_unique<CaveSet>(f.s().document.Set());
    ClickAt(d, Qt::LeftButton, widget(20 * 6 + 10, 20 * 9 + 10));
    const std::vector<CellPos> changed = Changed(*set, f.s().document.Set());
    ASSERT_EQ(changed.size(), 1u) << "zoom " << zoom;
    EXPECT_EQ(changed[0].x, 6);
    EXPECT_EQ(changed[0].y, 9);
    // Takes the wall off again; otherwise the pass at zoom 2 would paint a wall over a wall and
    // find no change.
    w->Action(MenuId::Undo)->trigger();
    full->trigger();
    ASSERT_FALSE(f.s().fullScreen);
    EXPECT_TRUE(w->Panel().isVisible());
  }
  w->Action(MenuId::Zoom)->trigger();
  EXPECT_TRUE(f.WaitFor([&] { return w->size() == before; }, 3000)) << "back to the editor's own size";
}

TEST_F(EditorWindow, TheCellLineAndTooltipGoWhenTheMouseLeavesTheCaveAndComeBackOnIt) {
  ASSERT_TRUE(f.StartWithSet());
  Open();
  DrawSurface* d = w->DXDraw;
  QLabel* line = w->Panel().Editor_Label_Cell;
  Cell(3, 2) = BoulderStationary;
  for (const int zoom : {1, 2}) {
    if (zoom == 2) w->Action(MenuId::Zoom)->trigger();
    ASSERT_TRUE(f.WaitFor([&] { return d->Frame().size() == QSize(800 * zoom, 472 * zoom) &&
                                       d->size() == QSize(800 * zoom, 472 * zoom); }, 3000));
    // (65, 45) at zoom 1 and (130, 90) at zoom 2 both lie in cell (3, 2), the boulder placed
    // above.
    const QPoint onCell(zoom * 65, zoom * 45);
    // Through the window, as the platform delivers it: the surface gets its
    // enter and leave from the move itself.
    const auto enterCell = [&] {
      QTest::mouseMove(d, onCell);
      return f.WaitFor([&] { return line->text() == "Column 3, row 2: Boulder stationary"; }, 3000);
    };
    ASSERT_TRUE(enterCell()) << zoom << ": " << line->text().toStdString();
    EXPECT_EQ(d->toolTip(), "3, 2  Boulder stationary");
    // The cell's tip, once up, follows the mouse onto the palette.
    QHelpEvent help(QEvent::ToolTip, onCell, d->mapToGlobal(onCell));
    // Asks for the tip directly instead of resting the mouse until Qt would show it.
    QApplication::sendEvent(d, &help);
    ASSERT_TRUE(f.WaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == d->toolTip(); }, 3000));

    QTest::mouseMove(d, QPoint(zoom * (26 * 3 + 10), zoom * 450));  // the palette's boulder
    EXPECT_TRUE(f.WaitFor([&] { return line->text().isEmpty(); }, 3000)) << line->text().toStdString();
    EXPECT_EQ(d->toolTip(), "Boulder stationary");
    // The tip may have closed or may now name the palette's entry; what must not remain is the
    // cell's text with its coordinates.
    EXPECT_TRUE(!QToolTip::isVisible() || QToolTip::text() == "Boulder stationary") << QToolTip::text().toStdString();
    // The cave's 22 rows end at y = 440 and the palette begins at 446, so 442 is on neither.
    QTest::mouseMove(d, QPoint(zoom * 400, zoom * 442));  // between the cave and the palette
    EXPECT_TRUE(f.WaitFor([&] { return line->text().isEmpty() && d->toolTip().isEmpty(); }, 3000));

    // Ways of leaving the surface. The point is relative to the widget in over, so (-40, -40) from
    // the window lies outside it.
    const struct {
      QWidget* over;
      QPoint at;
      const char* name;
    } away[] = {
        {&w->Panel(), QPoint(5, 5), "the panel"},
        {w->Panel().Editor_Button_GrpSet, QPoint(5, 5), "the Graphics set button over the palette"},
        {w, QPoint(-40, -40), "outside the window"},
    };
    for (const auto& a : away) {
      // Goes back to the cell before each way out, so that there is a line, a tooltip and a
      // visible tip to be cleared.
      ASSERT_TRUE(enterCell()) << zoom << ", before " << a.name;
      QApplication::sendEvent(d, &help);
      ASSERT_TRUE(f.WaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == d->toolTip(); }, 3000));
      QTest::mouseMove(a.over, a.at);
      EXPECT_TRUE(f.WaitFor([&] { return line->text().isEmpty(); }, 3000)) << zoom << ", " << a.name;
      EXPECT_TRUE(d->toolTip().isEmpty()) << zoom << ", " << a.name;
      EXPECT_TRUE(f.WaitFor([&] { return !QToolTip::isVisible(); }, 3000)) << zoom << ", " << a.name;
    }
    // After the last way out, entering the cell must fill the line again, so leaving has not
    // switched the tracking off.
    ASSERT_TRUE(enterCell()) << zoom << ", back on the cave";
  }
}

}  // namespace
}  // namespace gravlin::test
