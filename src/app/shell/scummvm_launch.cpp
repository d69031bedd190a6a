/*
 * Gives Kestrane's own scummvm configuration path, the command lines that add a folder to it and
 * start a target from it, and the lookup of a folder's target in its text. ScummvmTargetFor reads
 * the file first, and only when the folder is not listed does it run scummvm --add, wait for it
 * and read the file again.
 */
#include "app/shell/scummvm_launch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kestrane {

namespace {

// --add scans the folder and writes the configuration; it does not start the game.
constexpr int kAddTimeoutMs = 20000;

// The path is made absolute and cleaned, so a relative form or "." and ".." parts compare equal to
// the plain absolute path.
QString Normalized(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

}  // namespace

QString ScummvmConfigFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("kestrane/scummvm.ini");
}

QStringList ScummvmAddArguments(const QString& config, const QString& folder) {
  return {"-c", config, "--add", "--path=" + folder};
}

QStringList ScummvmStartArguments(const QString& config, const QString& target) {
  return {"-c", config, "-e", "null", target};
}

QString FindScummvmTarget(const QString& configText, const QString& folder) {
  const QString want = Normalized(folder);
  QString section;
  // Tracks the current section's name; a path= line in any section except the global [scummvm] one
  // names its section as the target.
  for (const QString& raw : configText.split('\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith('[') && line.endsWith(']')) {
      section = line.mid(1, line.size() - 2);
    } else if (line.startsWith("path=") && section != "scummvm" && Normalized(line.mid(5)) == want) {
      return section;
    }
  }
  return {};
}

QString ScummvmTargetFor(const QString& scummvm, const QString& config, const QString& folder) {
  const auto known = [&] {
    QFile file(config);
    return file.open(QIODevice::ReadOnly) ? FindScummvmTarget(QString::fromUtf8(file.readAll()), folder) : QString();
  };
  if (QString target = known(); !target.isEmpty()) return target;
  // Creates the configuration's folder so that scummvm can write the file.
  QDir().mkpath(QFileInfo(config).absolutePath());
  QProcess add;
  add.start(scummvm, ScummvmAddArguments(config, folder));
  // On timeout the process is killed and waited for, so it is not left running, and no target is
  // returned.
  if (!add.waitForFinished(kAddTimeoutMs)) {
    add.kill();
    add.waitForFinished();
    return {};
  }
  // Reading again gives an empty result when scummvm wrote no section whose path is this folder.
  return known();
}

}  // namespace kestrane
