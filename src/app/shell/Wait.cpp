/*
 * Builds the wait window: a label above a progress bar in one vertical layout, the bar exposed
 * through progress() for the caller to drive.
 */
#include "app/shell/Wait.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kestrane {

TDlgWait::TDlgWait(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("TDlgWait");
  // Because the dialog deletes itself on close, neither it nor its bar may be used after closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Please Wait...");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Processing...", this);
  label->setObjectName("lblProcessing");
  layout->addWidget(label);
  m_progress = new QProgressBar(this);
  m_progress->setObjectName("ProgressBar");
  layout->addWidget(m_progress);
}

}  // namespace kestrane
