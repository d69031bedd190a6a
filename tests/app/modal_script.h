#pragma once
// Playing the user through a run of real modal dialogs: message boxes, file and folder choosers
// and the program's own dialogs, each shown by its real exec(). Steps are taken in order, one per
// modal window that comes up; a modal window with no step left is recorded as unexpected and
// closed, so that a test never hangs on it.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

namespace kestrane::apptest {

class ModalScript {
 public:
  using Step = std::function<void(QWidget*)>;

  ModalScript() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start(10);
  }

  // Adds a step for the next modal window.
  ModalScript& then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
  }
  // A message box answered with `button`.
  ModalScript& press(QMessageBox::StandardButton button) {
    return then([button](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box && box->button(button)) box->button(button)->click();
      else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
  }
  // A file or folder chooser given the whole `path`, typed into its name field, and accepted.
  ModalScript& choose(const QString& path) {
    return then([path](QWidget* modal) { Choose(modal, path); });
  }
  static void Choose(QWidget* modal, const QString& path) {
    auto* chooser = qobject_cast<QFileDialog*>(modal);
    auto* name = chooser ? chooser->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!name) return void(static_cast<QDialog*>(modal)->reject());
    // A row picked in the views would win over the typed name.
    for (QAbstractItemView* view : chooser->findChildren<QAbstractItemView*>()) view->clearSelection();
    name->setText(path);
    static_cast<QDialog*>(chooser)->accept();  // the dialog's own accept: it checks the name
  }
  // Any dialog cancelled.
  ModalScript& cancel() {
    return then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  }

  // "Title: text" of each modal window, in the order they came up (message boxes give their
  // text, other dialogs their class name).
  QStringList seen;
  // Whether every step was taken and nothing unexpected came up.
  bool finished() const { return m_steps.empty() && !seen.join('\n').contains("unexpected"); }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (m_handled.contains(modal)) {
      // A window whose step is under way (it may be waiting for a nested window), or one a step
      // left open (a refused name, a missed button): the latter is closed rather than waited
      // for ever.
      if (modal != m_waiting) m_waiting = modal, m_stalled = 0;
      if (++m_stalled < kStallPolls) return;
      seen << "unexpected: " + modal->windowTitle() + " stayed open";
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    m_handled << modal;
    auto* box = qobject_cast<QMessageBox*>(modal);
    const QString what = box ? box->text() : QString(modal->metaObject()->className());
    if (m_steps.empty()) {
      seen << "unexpected " + modal->windowTitle() + ": " + what;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    seen << modal->windowTitle() + ": " + what;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    // Taken from an event of its own: a step may open a nested modal window, which this poll
    // answers, and a timer does not fire again while its own handler runs.
    QTimer::singleShot(0, modal, [step = std::move(step), window = QPointer<QWidget>(modal)] {
      if (window) step(window);
    });
  }

  static constexpr int kStallPolls = 300;  // 3 s
  QTimer m_timer;
  int m_stalled = 0;
  std::deque<Step> m_steps;
  QList<QPointer<QWidget>> m_handled;  // every modal window a step was taken for
  QPointer<QWidget> m_waiting;         // the handled window the stall count is for
};

}  // namespace kestrane::apptest
