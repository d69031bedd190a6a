/*
 * Decides how a game folder is started: which settings file names its executable, which installed
 * tool runs it, and with which arguments. PlanLaunch and PlanWithoutExecutable build a LaunchPlan
 * through the dosbox and scummvm helpers, each asking the given finder for its tool.
 * CompleteLaunch must run on a plan before it starts, because a scummvm plan still lacks its
 * target and finding it may run scummvm to add the folder.
 */
#include "app/shell/run_game.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/shell/scummvm_launch.h"
#include "core/archive/game.h"

namespace kestrane {

QString LaunchSettingsFile(const QString& folder) {
  const std::filesystem::path dir = folder.toStdString();
  // game.ini wins over kestrane.ini; when neither exists, the result is kestrane.ini in the
  // folder, which need not exist yet.
  if (auto ini = FindFileNoCase(dir, "game.ini")) return QString::fromStdString(ini->string());
  if (auto ini = FindFileNoCase(dir, "kestrane.ini")) return QString::fromStdString(ini->string());
  return QDir(folder).filePath("kestrane.ini");
}

// Debian installs games, scummvm among them, in /usr/games, which is not on every PATH (root's).
QString FindInstalledProgram(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  // /usr/games is searched only when the PATH search found nothing.
  return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/games"}) : found;
}

namespace {

bool IsDosProgram(const QString& executable) {
  const QString suffix = QFileInfo(executable).suffix().toLower();
  return suffix == "exe" || suffix == "com" || suffix == "bat";
}

std::optional<LaunchPlan> ThroughDosbox(const QString& folder, const QString& path, const ProgramFinder& find) {
  const QString dosbox = find("dosbox");
  if (dosbox.isEmpty()) return std::nullopt;
  // dosbox gets the executable's full path and -exit, so it quits when the program ends.
  return LaunchPlan{dosbox, {path, "-exit"}, folder};
}

std::optional<LaunchPlan> ThroughScummvm(const QString& folder, const ProgramFinder& find) {
  const QString scummvm = find("scummvm");
  if (scummvm.isEmpty()) return std::nullopt;
  // The arguments stay empty; needsScummvmTarget marks the plan for CompleteLaunch to fill them.
  return LaunchPlan{scummvm, {}, folder, true};
}

}  // namespace

std::optional<LaunchPlan> PlanLaunch(const QString& folder, const QString& executable, const QString& launcher,
                                     const ProgramFinder& find) {
  const QString path = QDir(folder).filePath(executable);
  // An explicit dosbox or scummvm launcher gives nothing when that tool is missing; there is no
  // fallback.
  if (launcher == "dosbox") return ThroughDosbox(folder, path, find);
  if (launcher == "scummvm") return ThroughScummvm(folder, find);
  // Any other value that is not "auto" is itself the program, with the executable's full path as
  // its one argument.
  if (!launcher.isEmpty() && launcher != "auto") return LaunchPlan{launcher, {path}, folder};
  // In auto mode a DOS program tries dosbox, then scummvm: GAME.EXE with no dosbox but with
  // scummvm installed gives a scummvm plan.
  if (IsDosProgram(executable)) {
    if (auto plan = ThroughDosbox(folder, path, find)) return plan;
    return ThroughScummvm(folder, find);
  }
  // A native file is run directly only if it is executable; otherwise scummvm on the folder is
  // tried.
  if (QFileInfo(path).isExecutable()) return LaunchPlan{path, {}, folder};
  return ThroughScummvm(folder, find);
}

bool CompleteLaunch(LaunchPlan& plan) {
  // Only scummvm plans are built incomplete; every other plan is ready as built.
  if (!plan.needsScummvmTarget) return true;
  const QString config = ScummvmConfigFile();
  const QString target = ScummvmTargetFor(plan.program, config, plan.workingDirectory);
  // When no target is found, the plan is left untouched and still marked as needing one.
  if (target.isEmpty()) return false;
  plan.arguments = ScummvmStartArguments(config, target);
  plan.needsScummvmTarget = false;
  return true;
}

std::optional<LaunchPlan> PlanWithoutExecutable(const QString& folder, const QString& launcher,
                                                const ProgramFinder& find) {
  if (launcher.isEmpty() || launcher == "auto" || launcher == "scummvm") return ThroughScummvm(folder, find);
  return std::nullopt;
}

}  // namespace kestrane
