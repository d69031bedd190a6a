#pragma once
// TWndPalEdit, the "Palette Editor": edits a copy of a VGA view's palette. A 16 x 16 grid of
// the entries (the selected one blinking in a frame), the selected entry's colour, channels
// and "Colour Is Important" (used) flag; "Select Colour" sets its colour with the colour
// chooser. The copy is loaded from and saved to GIMP palette files. The caller takes the copy
// only after OK.
#include <QDialog>
#include <QTimer>

#include "core/raster/palette.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace kestrane {

class GuiHost;
class UserPrompts;

// The grid of the palette editor (imPal): presses in the 3-pixel gap at the right and bottom
// of each cell select nothing.
class PalEditGrid : public QWidget {
  Q_OBJECT
 public:
  explicit PalEditGrid(QWidget* parent);
  void showPalette(const PaletteModel& palette, int selected);
  // The entry under a position, or -1 in a gap or outside the 16 x 16 cells.
  int entryAt(QPoint position) const;
  QRect cellRect(int entry) const;
  // The colour of the selected cell's frame now.
  QColor frameColour() const;

 Q_SIGNALS:
  void chosen(int entry);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPoint origin() const;
  QImage m_image;
  int m_selected = 0;
  int m_step = 0;
  QTimer m_blink;  // Timer1
};

class TWndPalEdit : public QDialog {
  Q_OBJECT
 public:
  TWndPalEdit(QWidget* parent, const PaletteModel& palette, UserPrompts& prompts, GuiHost& host);

  // The edited copy (palCopy) and the selected entry (palIndex).
  const PaletteModel& palette() const { return m_copy; }
  int index() const { return m_index; }
  void selectEntry(int entry);
  // Sets the selected entry's colour and marks it important (what "Select Colour" does with
  // the chooser's answer).
  void setColour(const QColor& colour);
  void loadFromFile();
  void saveToFile();

  PalEditGrid* imPal;
  QLabel *Label9, *Label4, *Label5, *Label6, *Shape1;
  QLabel *shRed, *shGreen, *shBlue;
  QCheckBox* CheckBox1;
  QPushButton *Button1, *btnOk, *btnCancel;
  QToolButton *btnLoad, *btnSave;

 private:
  void refresh();
  void chooseColour();

  PaletteModel m_copy;
  int m_index = 0;
  UserPrompts& m_prompts;
  GuiHost& m_host;
};

}  // namespace kestrane
