#include "app/common/image_file.h"

#include <QBuffer>

#include "app/common/whole_file.h"

namespace kestrane {

bool SaveImageFile(const QImage& image, const QString& path, Host& host) {
  // Encoded in memory first and written through the crash-safe writer, so a failed write never
  // truncates an image that was already there.
  const char* format = path.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&encoded, format)) {
    host.report(MessageKind::Error, ("Unable to open file " + path + "!").toStdString());
    return false;
  }
  const QByteArray& bytes = encoded.data();
  return WriteWholeFile(path, ByteSpan(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), host);
}

}  // namespace kestrane
