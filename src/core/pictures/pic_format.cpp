/*
 * Converts a stored format number to a PicFormat and refuses numbers outside the enumerated range.
 */
#include "core/pictures/pic_format.h"

namespace kestrane {

std::optional<PicFormat> PicFormatFromNumber(int number) {
  if (number < int(PicFormat::Sci0) || number > int(PicFormat::Sci32)) return std::nullopt;
  return PicFormat(number);
}

}  // namespace kestrane
