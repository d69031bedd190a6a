#pragma once
// Writing an editor's stand-alone file.
#include <QString>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// Writes a whole file through the crash-safe writer: a failure is reported by the writer and
// leaves any old file as it was; once the new file is in place the write succeeds (a failed
// folder flush after it is a warning).
bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host);

}  // namespace kestrane
