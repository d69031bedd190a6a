#pragma once
// What the command-line argument names: a game folder, a map file, a script source or header,
// or a stand-alone resource file.
#include <QString>

#include "core/bytes.h"

namespace kestrane {

enum class ArgumentKind {
  Nothing,           // empty
  GameFolder,        // open the game at `path` (a folder, or a map's folder)
  Missing,           // no file or folder of that name (`error` says so)
  ScriptSource,      // .sc
  ScriptHeader,      // .sh
  Resource,          // a stand-alone resource of `type` with `data`
  InvalidResource,   // a file too short or without a valid header (`error` says so)
  UnsupportedResource,  // a valid file of a type no editor opens (`error` says so)
};

struct PendingArgument {
  ArgumentKind kind = ArgumentKind::Nothing;
  QString path;   // the file, or the game folder
  int type = -1;
  Bytes data;     // the bytes after the header
  QString error;  // the message for the two failure kinds
};

// Classifies the argument: quotes and one trailing slash are removed; a file is looked at by
// its lower-cased extension and, for resources, by its header.
PendingArgument ClassifyArgument(QString argument);

}  // namespace kestrane
