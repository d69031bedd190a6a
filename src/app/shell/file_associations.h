#pragma once
// File associations the freedesktop way: the program's desktop entry, MIME types for game maps,
// script sources and headers, mimeapps.list defaults, and an "Open Game with Kestrane" entry for
// folders. Only changed flags are written; starting the program writes nothing.
#include <QString>

namespace kestrane {

struct AssociationFlags {
  bool map = false;     // .map -> Kestrane.Game
  bool source = false;  // .sc  -> Kestrane.Script
  bool header = false;  // .sh  -> Kestrane.Header
  bool folder = false;  // folders: "Open Game with Kestrane"
  bool operator==(const AssociationFlags&) const = default;
};

class FileAssociations {
 public:
  // `dataHome` and `configHome` are the XDG folders (~/.local/share and ~/.config by default);
  // `program` is the command that opens a file ("<program> %f").
  FileAssociations(QString dataHome, QString configHome, QString program);
  // The XDG folders of this session.
  static FileAssociations ForUser(const QString& program);

  // Reads the flags from the defaults list and the folder entry, writing nothing; the flags read
  // become the start state.
  AssociationFlags load();
  // Writes each flag that differs from the start state, with the desktop entry and MIME types
  // the defaults need (removed again when no type is associated); returns whether anything
  // changed.
  bool save(const AssociationFlags& flags);

  QString desktopFile() const;
  QString folderDesktopFile() const;
  QString mimeAppsFile() const;
  QString mimePackageFile() const;

 private:
  void writeTypeFiles() const;
  void removeTypeFiles() const;

  QString m_dataHome, m_configHome, m_program;
  AssociationFlags m_start;
};

// Whether `program` is an installed copy: its program folder share/kestrane sits beside its bin/.
bool IsInstalledProgram(const QString& program);
// One sentence for the Settings dialog naming the binary the associations open, installed or
// run from a build tree.
QString AssociatedProgramNote(const QString& program);

// The MIME type of each association row.
inline constexpr const char* kMapMime = "application/x-kestrane-game";
inline constexpr const char* kSourceMime = "text/x-kestrane-script";
inline constexpr const char* kHeaderMime = "text/x-kestrane-header";

}  // namespace kestrane
