#pragma once
// Reading one resource of the game for the compiler's tables: a stand-alone file first, then
// the SCI0 map and volumes.
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/scripts/compiler/compile_messages.h"

namespace kestrane {

struct GameResource {
  enum class Status { Found, NotFound, Invalid };
  Status status = Status::NotFound;
  Bytes data;
};

// Looks for the stand-alone file ResourceName(type, number) ("Vocab.996") in `gamePath`
// (any case): its header must be 0x80 + type, 0, else the result is Invalid. Without one,
// reads the first record of the SCI0 map with this type and number (ReadFolderResource); a
// missing map, volume or record, any other method, a damaged header or a failed decode give
// NotFound.
GameResource LoadGameResource(const std::string& gamePath, int type, int number);

// The vocab resource `number` for one of the compiler's tables: its bytes (empty when there is
// none and `notFound` is null), or nothing after the plain error "Invalid SCI header in
// vocab.%d!" or, for a missing one, `notFound`.
std::optional<Bytes> LoadTableVocab(const std::string& gamePath, int number, const char* notFound,
                                    CompileMessages& messages);

}  // namespace kestrane
