#pragma once
// TDlgPicCommand, the command history: the picture's commands one a line. Selecting a line
// moves the editor's position to that command, so the canvas shows the picture as it stood
// before it; Delete removes the selected command and Crop it and everything after it.
#include <QDialog>

class QListWidget;
class QPushButton;

namespace kestrane {

class TWndPicEdit;

class TDlgPicCommand : public QDialog {
  Q_OBJECT
 public:
  explicit TDlgPicCommand(TWndPicEdit& editor);

  // The offset of the selected command, or -1.
  int selectedOffset() const { return m_selected; }
  // Lists the editor's commands and selects the line at `offset` (the last line when none is).
  void fill(int offset);

  QListWidget* lbCommands;
  QPushButton *btnDelete, *btnCrop, *btnOK;

 private:
  void selectionChanged();

  TWndPicEdit& m_editor;
  int m_selected = -1;
  bool m_filling = false;
};

}  // namespace kestrane
