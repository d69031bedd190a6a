/*
 * Manages per-user file associations by editing files under the XDG data and config folders. load
 * reads the current defaults from mimeapps.list and the folder entry's existence, and keeps them
 * as the start state. save compares new flags against that state, never against the files. It
 * edits only the changed rows, then writes or removes the desktop entry and MIME package and
 * refreshes the desktop databases. Calling save without load first compares against all-false
 * flags.
 */
#include "app/shell/file_associations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/shell/desktop_files.h"

namespace kestrane {

namespace {

constexpr const char* kDesktopName = "kestrane.desktop";
constexpr const char* kFolderDesktopName = "kestrane-open-game.desktop";
constexpr const char* kDefaults = "Default Applications";

// The parent folder is created first. QSaveFile writes to a temporary file and replaces the target
// only on commit, so a failed write leaves the old file intact.
bool WriteText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text);
  return file.commit();
}

// mimeapps.list is an INI file whose keys hold "/": read and write it line by line.
QString DefaultFor(const QString& mimeApps, const QString& mime) {
  QFile file(mimeApps);
  if (!file.open(QIODevice::ReadOnly)) return {};
  bool inDefaults = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // Each section header resets the flag, so only lines under the defaults section match.
    if (line.startsWith('[')) inDefaults = line == QStringLiteral("[%1]").arg(kDefaults);
    else if (inDefaults && line.startsWith(mime + "=")) return line.mid(mime.size() + 1).section(';', 0, 0);
  }
  return {};
}

// Rewrites the whole file. Every line for the MIME type inside the defaults section is removed,
// and when on is set one line naming this program's desktop file is added at the section's end. A
// missing section is appended first.
bool SetDefault(const QString& mimeApps, const QString& mime, bool on) {
  QStringList lines;
  QFile file(mimeApps);
  if (file.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(file.readAll()).split('\n');
  file.close();
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  const QString header = QStringLiteral("[%1]").arg(kDefaults);
  // The header must match a whole line exactly; one with surrounding spaces is not found, and a
  // new section is appended.
  qsizetype section = lines.indexOf(header);
  if (section < 0) {
    lines << header;
    section = lines.size() - 1;
  }
  qsizetype end = section + 1;
  while (end < lines.size() && !lines[end].trimmed().startsWith('[')) ++end;
  // Walking backward keeps the indices still to be visited valid while lines are removed; each
  // removal also shrinks end.
  for (qsizetype i = end - 1; i > section; --i)
    if (lines[i].trimmed().startsWith(mime + "=")) lines.removeAt(i), --end;
  if (on) lines.insert(end, mime + "=" + kDesktopName);
  return WriteText(mimeApps, (lines.join('\n') + '\n').toUtf8());
}

}  // namespace

bool IsInstalledProgram(const QString& program) {
  // For /usr/bin/kestrane this checks /usr/bin/../share/kestrane, which is /usr/share/kestrane.
  return QFileInfo(QFileInfo(program).dir().filePath("../share/kestrane")).isDir();
}

QString AssociatedProgramNote(const QString& program) {
  return IsInstalledProgram(program)
             ? QStringLiteral("They open the installed copy, %1.").arg(program)
             : QStringLiteral("They open this build tree's copy, %1; an installed copy is not used.").arg(program);
}

FileAssociations::FileAssociations(QString dataHome, QString configHome, QString program)
    : m_dataHome(std::move(dataHome)), m_configHome(std::move(configHome)), m_program(std::move(program)) {}

FileAssociations FileAssociations::ForUser(const QString& program) {
  return FileAssociations(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), program);
}

QString FileAssociations::desktopFile() const { return m_dataHome + "/applications/" + kDesktopName; }
QString FileAssociations::folderDesktopFile() const { return m_dataHome + "/applications/" + kFolderDesktopName; }
QString FileAssociations::mimeAppsFile() const { return m_configHome + "/mimeapps.list"; }
QString FileAssociations::mimePackageFile() const { return m_dataHome + "/mime/packages/kestrane.xml"; }

// A type counts as associated only when its default names exactly this program's desktop file
// name; another program's default reads as off.
AssociationFlags FileAssociations::load() {
  AssociationFlags flags;
  flags.map = DefaultFor(mimeAppsFile(), kMapMime) == kDesktopName;
  flags.source = DefaultFor(mimeAppsFile(), kSourceMime) == kDesktopName;
  flags.header = DefaultFor(mimeAppsFile(), kHeaderMime) == kDesktopName;
  flags.folder = QFileInfo::exists(folderDesktopFile());
  m_start = flags;
  return flags;
}

// Returns true when any flag differed. The boolean results of SetDefault and WriteText do not
// affect it.
bool FileAssociations::save(const AssociationFlags& flags) {
  bool changed = false;
  const struct {
    bool now, before;
    const char* mime;
  } rows[] = {{flags.map, m_start.map, kMapMime},
              {flags.source, m_start.source, kSourceMime},
              {flags.header, m_start.header, kHeaderMime}};
  for (const auto& row : rows) {
    if (row.now == row.before) continue;
    SetDefault(mimeAppsFile(), row.mime, row.now);
    changed = true;
  }
  if (flags.folder != m_start.folder) {
    if (flags.folder)
      WriteText(folderDesktopFile(), QStringLiteral("[Desktop Entry]\nType=Application\nName=Open Game with Kestrane\n"
                                                    "Exec=\"%1\" %f\nNoDisplay=true\nMimeType=inode/directory;\n")
                                         .arg(m_program)
                                         .toUtf8());
    else
      QFile::remove(folderDesktopFile());
    changed = true;
  }
  // Any one of the three type flags keeps the entry and MIME package. A change to the folder flag
  // alone also reaches this branch, and with all types off the package files are removed.
  if (changed) {
    if (flags.map || flags.source || flags.header)
      writeTypeFiles();
    else
      removeTypeFiles();
    // Tell the desktop that associations changed, when its tools are installed.
    const QString mimeDb = QStandardPaths::findExecutable("update-mime-database");
    // QProcess::execute blocks until the tool exits.
    if (!mimeDb.isEmpty()) QProcess::execute(mimeDb, {m_dataHome + "/mime"});
    const QString desktopDb = QStandardPaths::findExecutable("update-desktop-database");
    if (!desktopDb.isEmpty()) QProcess::execute(desktopDb, {m_dataHome + "/applications"});
  }
  // The saved flags become the new start state, so saving the same flags again changes nothing and
  // returns false.
  m_start = flags;
  return changed;
}

// The package's desktop entry, running this binary, and its MIME types: what the defaults name.
void FileAssociations::writeTypeFiles() const {
  QStringList entry;
  for (const QString& line : QString::fromUtf8(kPackageDesktopEntry).split('\n')) {
    if (line.startsWith("Exec="))
      entry << QStringLiteral("Exec=\"%1\" %f").arg(m_program);
    else if (line.startsWith("TryExec="))
      entry << "TryExec=" + m_program;
    else
      entry << line;
  }
  WriteText(desktopFile(), entry.join('\n').toUtf8());
  WriteText(mimePackageFile(), kPackageMimeTypes);
}

// With no association left, the entry and types written for this binary go, so that they do not
// hide an installed package's; an entry that runs another binary is left alone.
void FileAssociations::removeTypeFiles() const {
  QFile entry(desktopFile());
  // A missing or unreadable entry, or one that does not run this program, is left in place.
  if (!entry.open(QIODevice::ReadOnly) || !entry.readAll().contains(QStringLiteral("Exec=\"%1\"").arg(m_program).toUtf8()))
    return;
  entry.close();
  QFile::remove(desktopFile());
  QFile::remove(mimePackageFile());
}

}  // namespace kestrane
