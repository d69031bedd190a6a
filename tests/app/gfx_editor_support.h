#pragma once
// Driving the raster editor's window in tests: its pixels as rows of hex digits, real mouse
// events on the paint box, entries typed and confirmed, and new editors from the main window.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_canvas.h"
#include "editor_test_support.h"

namespace kestrane::apptest {

using Rows = QStringList;

// The pixels as rows of hex digits (values above 15 show their low digit).
inline Rows Text(const PaintImage& image) {
  Rows rows;
  for (int y = 0; y < image.height; ++y) {
    QString row;
    for (int x = 0; x < image.width; ++x) row += QString::number(image.at(x, y) & 15, 16);
    rows << row;
  }
  return rows;
}

// The pixels of the item shown, as the document holds them.
inline Rows Stored(const TWndGfxEdit& editor) { return Text(*ItemImage(editor.document(), editor.item())); }

// Sends a mouse event to the paint box at the centre of canvas pixel (x, y).
inline void Mouse(TWndGfxEdit* editor, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) {
  const int z = editor->zoom();
  const QPointF at(pixel.x() * z + z / 2, pixel.y() * z + z / 2);
  QMouseEvent event(type, at, editor->pbSurface->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(editor->pbSurface, &event);
}

// Presses at the first point, moves through the others and releases at the last.
inline void Stroke(TWndGfxEdit* editor, const QList<QPoint>& points, Qt::MouseButton button = Qt::LeftButton) {
  Mouse(editor, QEvent::MouseButtonPress, points.front(), button, button);
  for (const QPoint& p : points.mid(1)) Mouse(editor, QEvent::MouseMove, p, Qt::NoButton, button);
  Mouse(editor, QEvent::MouseButtonRelease, points.back(), button, Qt::NoButton);
}

inline void Enter(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  QTest::keyClick(edit, Qt::Key_Return);
}

inline TWndGfxEdit* NewEditor(MainFixture& f, QAction* tool) {
  tool->trigger();
  return NewestEditor<TWndGfxEdit>(*f.main);
}

// A new EGA view whose cel is cut down to 6 x 5 (every pixel colour 3, cyan).
inline TWndGfxEdit* SmallView(MainFixture& f) {
  TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
  Enter(editor->edWidth, "6");
  Enter(editor->edHeight, "5");
  return editor;
}

}  // namespace kestrane::apptest
