/*
 * Converts the path to a standard string and passes it, the bytes and the host to ReplaceMade,
 * returning its result.
 */
#include "app/common/whole_file.h"

#include "core/archive/made_change.h"

namespace kestrane {

bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host) {
  return ReplaceMade(path.toStdString(), bytes, host);
}

}  // namespace kestrane
