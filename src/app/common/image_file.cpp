#include "app/common/image_file.h"

namespace kestrane {

bool SaveImageFile(const QImage& image, const QString& path, Host& host) {
  const char* format = path.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  if (!image.isNull() && image.save(path, format)) return true;
  host.report(MessageKind::Error, ("Unable to open file " + path + "!").toStdString());
  return false;
}

}  // namespace kestrane
