/*
 * Turns one command-line argument into a PendingArgument. The path is trimmed first, then
 * classified by what exists on disk. Files are classified by extension: .sc, .sh and .map are
 * recognised by name alone. Any other file is read whole and its first two bytes are checked as a
 * resource header. Folders become game folders, and anything else is reported missing.
 */
#include "app/shell/command_line.h"

#include <QDir>
#include <QFileInfo>

#include "core/archive/game.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

// Editors exist for views, pictures, texts, fonts and cursors given as files.
bool OpensAsFile(int type) {
  return type == RtView || type == RtPic || type == RtText || type == RtFont || type == RtCursor;
}

}  // namespace

PendingArgument ClassifyArgument(QString argument) {
  PendingArgument result;
  // Only a matching pair of surrounding quotes is removed; a lone quote character stays.
  if (argument.size() >= 2 && argument.startsWith('"') && argument.endsWith('"')) argument = argument.mid(1, argument.size() - 2);
  // A single "/" or "\" stays as it is, because the size must exceed one before the trailing
  // separator is chopped.
  if (argument.size() > 1 && (argument.endsWith('/') || argument.endsWith('\\'))) argument.chop(1);
  if (argument.isEmpty()) return result;
  result.path = argument;
  const QFileInfo info(argument);
  if (info.isFile()) {
    const QString suffix = info.suffix().toLower();
    if (suffix == "sc") {
      result.kind = ArgumentKind::ScriptSource;
    } else if (suffix == "sh") {
      result.kind = ArgumentKind::ScriptHeader;
    } else if (suffix == "map") {
      result.kind = ArgumentKind::GameFolder;
      // A map file opens the game in the folder that holds it.
      result.path = info.absolutePath();
    } else {
      const std::optional<Bytes> bytes = ReadWholeFile(argument.toStdString());
      // A header is 0x80 + type (a map type) and a zero byte.
      const bool valid = bytes && bytes->size() >= 3 && (*bytes)[0] >= 0x80 && (*bytes)[0] < 0x80 + kMapTypeCount &&
                         (*bytes)[1] == 0;
      if (!valid) {
        // Even a file that fails the check names its type when its first byte is in range. A
        // two-byte file, for instance, fails the size test yet still gets its kind's name in the
        // message; otherwise -1 makes the message say "game".
        const int named = bytes && !bytes->empty() && (*bytes)[0] >= 0x80 && (*bytes)[0] < 0x80 + kMapTypeCount
                              ? (*bytes)[0] - 0x80 : -1;
        result.kind = ArgumentKind::InvalidResource;
        result.error = QStringLiteral("The file your are trying to open, %1, is not a valid SCI %2 resource, or does not "
                                      "contain a valid header")
                           .arg(argument, named >= 0 ? QString(TypeInfo(named).name) : QStringLiteral("game"));
        return result;
      }
      // The two header bytes are not part of data.
      result.type = (*bytes)[0] - 0x80;
      result.data.assign(bytes->begin() + 2, bytes->end());
      result.kind = OpensAsFile(result.type) ? ArgumentKind::Resource : ArgumentKind::UnsupportedResource;
      if (result.kind == ArgumentKind::UnsupportedResource)
        result.error = QStringLiteral("File %1 is an unsupported resource format!").arg(argument);
    }
    return result;
  }
  // A folder opens as a game; one that holds no map is reported by the load, as Open would.
  if (info.isDir()) {
    result.kind = ArgumentKind::GameFolder;
    return result;
  }
  // Reached only when the path is neither a file nor a folder.
  result.kind = ArgumentKind::Missing;
  result.error = QStringLiteral("Unable to open file %1!").arg(argument);
  return result;
}

}  // namespace kestrane
