#pragma once
// "Please Wait...": a small on-top tool window with "Processing..." and a progress bar, shown
// while a long operation runs. It frees itself when closed.
#include <QDialog>

class QProgressBar;

namespace kestrane {

class TDlgWait : public QDialog {
  Q_OBJECT
 public:
  explicit TDlgWait(QWidget* parent);
  QProgressBar* progress() const { return m_progress; }

 private:
  QProgressBar* m_progress;
};

}  // namespace kestrane
