/*
 * Asks for an interpreter executable and passes its path to the detector, which reports through
 * the host; only the first chosen path is used, and cancelling reports nothing.
 */
#include "app/help/version_detector.h"

#include <QStringList>

#include "app/common/user_prompts.h"
#include "core/archive/interpreter_version.h"

namespace kestrane {

void RunVersionDetector(QWidget* parent, UserPrompts& prompts, Host& host) {
  const QStringList chosen =
      prompts.chooseOpenFiles(parent, "SCI Version Detector", "SCIV.EXE", "Programs (*.exe)|*.exe", false);
  if (chosen.isEmpty()) return;
  DetectInterpreterVersion(chosen.first().toStdString(), host);
}

}  // namespace kestrane
