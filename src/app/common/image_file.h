#pragma once
// Saving an image the user named: PNG when the name ends in .png, else a Windows bitmap.
#include <QImage>
#include <QString>

#include "core/host.h"

namespace kestrane {

// Writes `image` to `path` in the format its name asks for, through the crash-safe writer. A
// failure is reported ("Unable to open file <path>!" when the image cannot be encoded, else the
// writer's message) and leaves any old file as it was. False when nothing was written.
bool SaveImageFile(const QImage& image, const QString& path, Host& host);

}  // namespace kestrane
