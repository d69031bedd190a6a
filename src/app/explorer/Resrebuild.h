#pragma once
// TDlgResRebuild ("Resource Rebuilder"): the progress of a rebuild, then the new size and the
// space freed in bytes and KB with a pie of the two.
#include <QDialog>
#include <cstdint>

#include "core/archive/rebuild.h"
#include "core/dialogs/rebuild_figures.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kestrane {

class ResourcePie : public QWidget {
  Q_OBJECT
 public:
  explicit ResourcePie(QWidget* parent);
  // The new size's sweep in degrees; the space freed takes the rest of the circle.
  void setAngle(int degrees);
  int angle() const { return m_angle; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_angle = 360;
};

class TDlgResRebuild : public QDialog {
  Q_OBJECT
 public:
  explicit TDlgResRebuild(QWidget* parent);
  // The gauge: its maximum (the map's record count) and one step per record.
  void setMaximum(int maximum);
  void step();
  // Shows the results and enables OK.
  void showResults(const RebuildResult& result);

  QLabel* Status;
  QProgressBar* ProgressGauge;
  QWidget* pnlClient;
  QLabel *Label2, *Label3, *Label4, *Label5;
  ResourcePie* Pie;
  QPushButton* btnOK;
};

}  // namespace kestrane
