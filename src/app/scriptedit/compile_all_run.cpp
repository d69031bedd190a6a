/*
 * Compiles a list of script sources for a script editor window, one source per event-loop turn.
 * start queues step; step compiles the next path through the window, logs its messages, advances
 * the progress dialog and queues itself again. The run ends on Stop, on the first failed script or
 * after the last one. Each ending goes through the window's finishCompileAll.
 */
#include "app/scriptedit/compile_all_run.h"

#include <QProgressDialog>
#include <QTimer>

#include "app/scriptedit/Scriptedit.h"

namespace kestrane {

CompileAllRun::CompileAllRun(TWndScriptEdit& window, std::vector<std::filesystem::path> sources)
    : QObject(&window), m_window(window), m_sources(std::move(sources)) {
  m_progress = new QProgressDialog("Compiling...", "Stop", 0, int(m_sources.size()), &window);
  m_progress->setObjectName("dlgCompileAll");
  m_progress->setWindowTitle("Compile All Scripts");
  m_progress->setWindowModality(Qt::WindowModal);
  // The dialog shows at once and stays open at its maximum rather than closing or resetting
  // itself. It lives until this object's destructor deletes it.
  m_progress->setMinimumDuration(0);
  m_progress->setAutoClose(false);
  m_progress->setAutoReset(false);
}

CompileAllRun::~CompileAllRun() { delete m_progress; }

void CompileAllRun::start() { QTimer::singleShot(0, this, &CompileAllRun::step); }

void CompileAllRun::step() {
  // Stop is checked only here, so it takes effect between two scripts and never cuts a compile
  // short.
  if (m_progress->wasCanceled()) return m_window.finishCompileAll(false, "Compile All");
  if (m_next == m_sources.size()) return m_window.finishCompileAll(true, {});
  const QString path = QString::fromStdString(m_sources[m_next].string());
  m_progress->setLabelText("Compiling " + path);
  const CompileResult result = m_window.compileFile(path);
  m_window.addMessages(result);
  // The first failure ends the run: later scripts are not compiled.
  if (!result.ok) return m_window.finishCompileAll(false, path);
  m_window.addMessage(path + " Successful!");
  m_progress->setValue(int(++m_next));
  start();
}

}  // namespace kestrane
