#pragma once
// Reading one resource of the game for the compiler's tables: a stand-alone file first, then
// the SCI0 map and volumes.
#include <string>

#include "core/bytes.h"

namespace kestrane {

struct GameResource {
  enum class Status { Found, NotFound, Invalid };
  Status status = Status::NotFound;
  Bytes data;
};

// Looks for the stand-alone file ResourceName(type, number) ("Vocab.996") in `gamePath`
// (any case): its header must be 0x80 + type, 0, else the result is Invalid. Without one,
// takes the first entry of resource.map (6-byte SCI0 entries) with this type and number and
// reads it from its volume, stored or packed with method 1 or 2. A missing map, volume or
// entry, any other method, a damaged header or a failed decode give NotFound.
GameResource LoadGameResource(const std::string& gamePath, int type, int number);

}  // namespace kestrane
