#pragma once
// The desktop application's Host: messages as modal message boxes titled by their kind,
// status texts in the main window's second status panel, the load gauge as a progress bar
// over the first panel.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <functional>
#include <string>

#include "core/host.h"

namespace kestrane {

class GuiHost : public Host {
 public:
  // Answers a report instead of a message box; tests install one to record and answer. It
  // is given the title the message box would carry.
  using Responder = std::function<Button(int kind, const std::string& text, const std::string& title)>;

  // Binds the host to the status bar it writes and the window its message boxes belong to.
  void attach(QWidget* parent, QStatusBar* statusBar);
  void setResponder(Responder responder) { m_responder = std::move(responder); }

  // Shows a message box with the kind's title and buttons; returns the button pressed.
  Button report(int kind, const std::string& text) override;
  // The same message box under `title`.
  Button reportTitled(int kind, const std::string& text, const std::string& title) override;
  // Writes `text` into status panel 1.
  void status(const std::string& text) override;
  void gaugeStart(int maximum) override;
  void gaugeSetMaximum(int maximum) override;
  void gaugeStep() override;
  void gaugeEnd() override;

  // The text status panel 1 shows.
  QString statusText() const;
  // The gauge, while one is shown (null otherwise).
  QProgressBar* gauge() const { return m_gauge; }

 private:
  QPointer<QWidget> m_parent;
  QPointer<QStatusBar> m_statusBar;
  QPointer<QLabel> m_gaugePanel;
  QPointer<QLabel> m_textPanel;
  QPointer<QProgressBar> m_gauge;
  Responder m_responder;
};

}  // namespace kestrane
