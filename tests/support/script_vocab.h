#pragma once
// Vocab resources a script compile reads, built from names a test gives: the parser words
// (vocab.900) and the selector names (vocab.997).
#include <string>
#include <utility>
#include <vector>

#include "core/bytes.h"

namespace kestrane::test {

using WordList = std::vector<std::pair<std::string, uint16_t>>;

// vocab.900: the 510-byte offset table (zeros), then each word whole (no shared prefix) with
// its 12-bit group.
Bytes Vocab900(const WordList& words);
// vocab.997: highest number, offsets, length-prefixed names.
Bytes Vocab997(const std::vector<std::string>& names);
// vocab.999 as the count-and-offsets table: like vocab.997 but led by the count itself.
Bytes KernelTable(const std::vector<std::string>& names);

}  // namespace kestrane::test
