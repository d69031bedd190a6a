#pragma once
// Saving an image the user named: PNG when the name ends in .png, else a Windows bitmap.
#include <QImage>
#include <QString>

#include "core/host.h"

namespace kestrane {

// Writes `image` to `path` in the format its name asks for; a failure is reported as "Unable to
// open file <path>!". False when nothing was written.
bool SaveImageFile(const QImage& image, const QString& path, Host& host);

}  // namespace kestrane
