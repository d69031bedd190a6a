#include "app/common/whole_file.h"

#include "core/archive/safe_file.h"

namespace kestrane {

bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host) {
  return ReplaceFile(path.toStdString(), bytes, host);
}

}  // namespace kestrane
