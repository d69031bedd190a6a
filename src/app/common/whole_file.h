#pragma once
// Writing an editor's stand-alone file.
#include <QString>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// Writes a whole file through the crash-safe writer: a failure is reported by the writer and
// leaves any old file as it was.
bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host);

}  // namespace kestrane
