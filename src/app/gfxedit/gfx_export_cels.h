#pragma once
// TDlgExpCels, "Export Cels To Windows Bitmap": lays the cels of every loop of a view, or of
// the loop the caller shows, out on one sheet (see CelSheet) with the spacing chosen, previews
// it at twice its size and saves it as an 8-bit Windows bitmap or PNG image.
#include <QDialog>

#include "core/raster/cel_sheet.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class GuiHost;
class UserPrompts;

class TDlgExpCels : public QDialog {
  Q_OBJECT
 public:
  TDlgExpCels(QWidget* parent, const ViewModel& view, int currentLoop, UserPrompts& prompts, GuiHost& host);

  // The sheet as laid out now.
  const DisplayBitmap& sheet() const { return m_sheet; }

  QRadioButton *rbAllLoops, *rbCurrentLoop;
  QLineEdit* ebSpacing;
  QLabel* Image1;
  QPushButton *btnSave, *btnCancel;

 private:
  // Lays the sheet out again; a spacing that is not a number is reported and changes nothing.
  void layOut();
  void save();

  const ViewModel& m_view;
  int m_loop;
  UserPrompts& m_prompts;
  GuiHost& m_host;
  DisplayBitmap m_sheet;
};

}  // namespace kestrane
