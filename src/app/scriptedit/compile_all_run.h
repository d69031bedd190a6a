#pragma once
// A Compile All run: the game's scripts compiled one at a time from the event loop, so that the
// window stays responsive and the progress dialog can stop the run between two scripts.
#include <QObject>
#include <filesystem>
#include <vector>

class QProgressDialog;

namespace kestrane {

class TWndScriptEdit;

class CompileAllRun : public QObject {
  Q_OBJECT
 public:
  CompileAllRun(TWndScriptEdit& window, std::vector<std::filesystem::path> sources);
  ~CompileAllRun() override;
  // Compiles the first script once control returns to the event loop.
  void start();
  QProgressDialog* progress() const { return m_progress; }

 private:
  void step();

  TWndScriptEdit& m_window;
  std::vector<std::filesystem::path> m_sources;
  size_t m_next = 0;
  QProgressDialog* m_progress;  // owned
};

}  // namespace kestrane
