#pragma once
// Driving the real modal dialogs (file dialogs, message boxes) that a call opens: the handler
// runs once the dialog is up, inside its event loop, and must close it.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace kestrane::apptest {

// Runs `handler` on the next modal widget that appears (polled every 10 ms, for at most 5 s).
inline void OnNextModal(std::function<void(QWidget*)> handler) {
  auto* poll = new QTimer;
  auto deadline = std::make_shared<int>(500);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, handler = std::move(handler)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && --*deadline > 0) return;
    poll->stop();
    poll->deleteLater();
    if (modal) handler(modal);
  });
  poll->start(10);
}

}  // namespace kestrane::apptest
