/*
 * Shows a rebuild's progress, then its figures and a two-part pie. The caller calls setMaximum,
 * then step once per record, then showResults. step pumps pending events, leaving user input out,
 * so the gauge repaints while the rebuild runs and clicks wait. The results panel stays hidden and
 * OK stays disabled until showResults fills the labels from FiguresOf and sets the pie's sweep.
 */
#include "app/explorer/Resrebuild.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrane {

namespace {

// This is a 14×14 square coloured through a style sheet. It keys a label to the matching pie
// colour.
QLabel* Swatch(QWidget* parent, const QColor& colour) {
  auto* swatch = new QLabel(parent);
  swatch->setFixedSize(14, 14);
  swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(colour.name()));
  return swatch;
}

}  // namespace

ResourcePie::ResourcePie(QWidget* parent) : QWidget(parent) {
  setObjectName("Pie");
  setFixedSize(160, 86);
}

void ResourcePie::setAngle(int degrees) {
  // Values outside 0..360 are clamped, so the two sweeps always make up one circle.
  m_angle = qBound(0, degrees, 360);
  update();
}

void ResourcePie::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The shadow rectangle sits 6 pixels lower and is painted first, so the top pie covers it except
  // for a 6-pixel rim; 80 + 6 is the widget's 86-pixel height.
  const QRect top(0, 0, 160, 80), shadow(0, 6, 160, 80);
  // Qt measures angles in 1/16 degree; the new size runs from 0, the rest back to 0.
  const int a = m_angle * 16, rest = (360 - m_angle) * 16;
  // Without an outline the slices meet with no seam.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(Qt::darkBlue));  // Pie3, the shadow of Pie1
  // Qt's angles start at three o'clock and run counter-clockwise. At 90 degrees, a is 1440 and
  // rest is 4320: blue covers the first quarter and magenta covers the other three.
  p.drawPie(shadow, 0, a);
  p.setBrush(QColor(0x80, 0x00, 0x80));  // Pie4, the shadow of Pie2
  p.drawPie(shadow, a, rest);
  p.setBrush(QColor(Qt::blue));  // Pie1
  p.drawPie(top, 0, a);
  p.setBrush(QColor(Qt::magenta));  // Pie2
  p.drawPie(top, a, rest);
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close button.
TDlgResRebuild::TDlgResRebuild(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("TDlgResRebuild");
  setWindowTitle("Resource Rebuilder");
  auto* layout = new QVBoxLayout(this);
  Status = new QLabel("Rebuilding Resources...", this);
  Status->setObjectName("Status");
  layout->addWidget(Status);
  ProgressGauge = new QProgressBar(this);
  ProgressGauge->setObjectName("ProgressGauge");
  // A light blue bar under dark text: the percentage stays readable over the filled part.
  ProgressGauge->setStyleSheet(
      "QProgressBar { border: 1px solid palette(mid); text-align: center; color: black; background: white; }"
      "QProgressBar::chunk { background: #7fa7ff; }");
  layout->addWidget(ProgressGauge);

  pnlClient = new QWidget(this);
  pnlClient->setObjectName("pnlClient");
  auto* grid = new QGridLayout(pnlClient);
  grid->addWidget(Swatch(pnlClient, Qt::blue), 0, 0);
  grid->addWidget(new QLabel("New Game Size:", pnlClient), 0, 1);
  Label2 = new QLabel(pnlClient);
  Label2->setObjectName("Label2");
  Label3 = new QLabel(pnlClient);
  Label3->setObjectName("Label3");
  grid->addWidget(Label2, 0, 2);
  grid->addWidget(Label3, 0, 3);
  grid->addWidget(Swatch(pnlClient, Qt::magenta), 1, 0);
  grid->addWidget(new QLabel("Space Freed:", pnlClient), 1, 1);
  Label5 = new QLabel(pnlClient);
  Label5->setObjectName("Label5");
  Label4 = new QLabel(pnlClient);
  Label4->setObjectName("Label4");
  grid->addWidget(Label5, 1, 2);
  grid->addWidget(Label4, 1, 3);
  Pie = new ResourcePie(pnlClient);
  grid->addWidget(Pie, 2, 0, 1, 4, Qt::AlignHCenter);
  // The panel stays hidden until showResults has figures for it.
  pnlClient->hide();
  layout->addWidget(pnlClient);

  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  // OK is enabled only by showResults, so it cannot be pressed during the rebuild.
  btnOK->setEnabled(false);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(btnOK, 0, Qt::AlignHCenter);
  // The dialog is placed over the centre of the parent's top-level window.
  if (parent) move(parent->window()->geometry().center() - rect().center());
}

void TDlgResRebuild::setMaximum(int maximum) {
  // A maximum of 0 would give the range 0..0, which Qt draws as a busy indicator; raising it to 1
  // shows an empty bar instead.
  ProgressGauge->setRange(0, qMax(1, maximum));
  ProgressGauge->setValue(0);
}

void TDlgResRebuild::step() {
  // Steps beyond the maximum leave the bar full.
  ProgressGauge->setValue(qMin(ProgressGauge->maximum(), ProgressGauge->value() + 1));
  // Repaints run, but clicks and keys are held back, so nothing can be started while the rebuild
  // still holds control.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TDlgResRebuild::showResults(const RebuildResult& result) {
  const RebuildFigures figures = FiguresOf(result);
  Pie->setAngle(figures.pie1.sweep);
  Label2->setText(QString::fromStdString(figures.label2));
  Label3->setText(QString::fromStdString(figures.label3));
  Label5->setText(QString::fromStdString(figures.label5));
  Label4->setText(QString::fromStdString(figures.label4));
  Status->setText(QString::fromStdString(figures.status));
  btnOK->setEnabled(true);
  pnlClient->show();
  // The gauge is filled even if fewer steps were made than the maximum.
  ProgressGauge->setValue(ProgressGauge->maximum());
}

}  // namespace kestrane
