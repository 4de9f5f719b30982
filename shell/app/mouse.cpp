#include "shell/app/mouse.h"

#include "caves/editor/editor_mouse.h"
#include "caves/editor/item_names.h"
#include "shell/app/editor_glue.h"

namespace gravlin {

namespace {

EditorButton EditorButtonOf(MouseButton b) {
  switch (b) {
    case LeftButton: return EditorButton::Left;
    case RightButton: return EditorButton::Right;
    case MiddleButton: break;
  }
  return EditorButton::Middle;
}

// The editor's tools work in the view's 20-pixel units: at zoom 2 the
// surface pixel (x, y) lies on unit pixel (x / 2, y / 2), rounded down.
int Unzoomed(const Session& s, int v) {
  const int zoom = EditorZoom(s.editor);
  return v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom);
}

// The tooltip and the panel's line name the cell under (x, y), or nothing.
void ShowHover(Session& s, int x, int y) {
  const CaveSetDocument& doc = EditorDocument(s);
  s.window->ShowEditorHover(HoverText(doc, ShownOf(s), s.language, x, y));
  const auto cell = CellUnder(doc, ShownOf(s), x, y);
  if (cell) s.window->ShowEditorCell(cell->x, cell->y, ElementName(s.language, cell->code));
  else s.window->ShowEditorCell(-1, -1, "");
}

}  // namespace

// Outside the editor the mouse does nothing.
void MouseDown(Session& s, MouseButton button, int x, int y) {
  if (s.mode != ShellMode::Editor) return;
  x = Unzoomed(s, x);
  y = Unzoomed(s, y);
  CaveSetDocument& doc = EditorDocument(s);
  const DrawTool tool = s.editor.tools.tool;
  const PopupRequest popup = MouseDown(s.editor, doc, ShownOf(s), EditorButtonOf(button), x, y);
  // Pick hands the left button back to the tool before it.
  if (s.editor.tools.tool != tool) s.window->MenusChanged();
  if (popup.kind != PopupKind::None) s.window->ShowEditorPopup(popup);
}

void MouseMove(Session& s, unsigned held, int x, int y) {
  if (s.mode != ShellMode::Editor) return;
  x = Unzoomed(s, x);
  y = Unzoomed(s, y);
  CaveSetDocument& doc = EditorDocument(s);
  MouseMove(s.editor, doc, ShownOf(s), x, y, (held & LeftButton) != 0, (held & RightButton) != 0);
  ShowHover(s, x, y);
}

void MouseUp(Session& s, MouseButton button, int x, int y) {
  if (s.mode != ShellMode::Editor) return;
  x = Unzoomed(s, x);
  y = Unzoomed(s, y);
  CaveSetDocument& doc = EditorDocument(s);
  MouseUp(s.editor, doc, ShownOf(s), EditorButtonOf(button), x, y);
  // Undo and Redo follow the step the stroke or rectangle made.
  s.window->MenusChanged();
}

void MouseLeft(Session& s) {
  if (s.mode != ShellMode::Editor) return;
  // A point off every cell and off the palette: both texts go.
  ShowHover(s, -1, -1);
}

}  // namespace gravlin
