/*
 * Implements Host on the main window. attach creates two status-bar labels; reports become modal
 * message boxes unless a responder answers them. Status text goes to the second label, and the
 * gauge calls create, step and drop a progress bar laid over the first. The QPointer members turn
 * null when their widgets are destroyed, so status and gauge calls before attach or after teardown
 * do nothing.
 */
#include "app/common/gui_host.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>

namespace kestrane {

namespace {
// Panel 0 is 100 pixels wide and hosts the gauge; panel 1 takes the rest.
constexpr int kGaugePanelWidth = 100;
}

void GuiHost::attach(QWidget* parent, QStatusBar* statusBar) {
  m_parent = parent;
  m_statusBar = statusBar;
  m_gaugePanel = new QLabel(statusBar);
  m_gaugePanel->setObjectName("StatusPanel0");
  m_gaugePanel->setFixedWidth(kGaugePanelWidth);
  m_textPanel = new QLabel(statusBar);
  m_textPanel->setObjectName("StatusPanel1");
  statusBar->addWidget(m_gaugePanel);
  // Stretch 1 gives panel 1 all width left after the fixed gauge panel.
  statusBar->addWidget(m_textPanel, 1);
}

Button GuiHost::report(int kind, const std::string& text) { return reportTitled(kind, text, MessageTitle(kind)); }

Button GuiHost::reportTitled(int kind, const std::string& text, const std::string& title) {
  // A responder takes the report before any dialog exists, so no exec blocks.
  if (m_responder) return m_responder(kind, text, title);
  QMessageBox box(m_parent);
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(QString::fromStdString(text));
  switch (LevelOf(kind)) {
    case MessageLevel::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageLevel::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageLevel::Message: box.setIcon(QMessageBox::Information); break;
  }
  // YesNoCancel is checked first, so when both bits are set Cancel is offered too.
  if (kind & MessageKind::YesNoCancel)
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  else if (kind & MessageKind::YesNo)
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  else
    box.setStandardButtons(QMessageBox::Ok);
  // Any result other than Yes, No or Cancel maps to Ok.
  switch (box.exec()) {
    case QMessageBox::Yes: return Button::Yes;
    case QMessageBox::No: return Button::No;
    case QMessageBox::Cancel: return Button::Cancel;
    default: return Button::Ok;
  }
}

void GuiHost::status(const std::string& text) {
  if (m_textPanel) m_textPanel->setText(QString::fromStdString(text));
}

QString GuiHost::statusText() const { return m_textPanel ? m_textPanel->text() : QString(); }

void GuiHost::gaugeStart(int maximum) {
  if (!m_gaugePanel) return;
  // The bar is created on the first start and reused while it lives; each start resizes it to the
  // panel and resets it to 0 of `maximum`.
  if (!m_gauge) {
    m_gauge = new QProgressBar(m_gaugePanel);
    m_gauge->setObjectName("LoadGauge");
    m_gauge->setTextVisible(false);
  }
  // The bar is a plain child of the label, not in a layout, so its geometry is set by hand.
  m_gauge->setGeometry(m_gaugePanel->rect());
  m_gauge->setRange(0, maximum);
  m_gauge->setValue(0);
  m_gauge->show();
}

void GuiHost::gaugeSetMaximum(int maximum) {
  if (m_gauge) m_gauge->setMaximum(maximum);
}

void GuiHost::gaugeStep() {
  if (!m_gauge) return;
  m_gauge->setValue(m_gauge->value() + 1);
  // Loading runs on the interface thread; let the gauge paint between steps.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void GuiHost::gaugeEnd() {
  // deleteLater waits for the event loop. Nulling the pointer at once makes gauge() and
  // gaugeStep() see no gauge, and the next gaugeStart builds a new bar.
  if (m_gauge) m_gauge->deleteLater();
  m_gauge = nullptr;
}

}  // namespace kestrane
