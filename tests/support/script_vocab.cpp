/*
 * Builds vocab resource bytes, with little-endian words, from the word and name lists a test
 * gives.
 */
#include "support/script_vocab.h"

namespace kestrane::test {

Bytes Vocab900(const WordList& words) {
  Bytes out(510, 0);
  for (const auto& [text, group] : words) {
    out.push_back(0);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    out.push_back(0x40);  // class bits above the group
    // Group bits 8 to 11 join 0x10: group 0x123 gives 0x11, then 0x23.
    out.push_back(uint8_t(0x10 | (group >> 8)));
    out.push_back(uint8_t(group));
  }
  return out;
}

Bytes Vocab997(const std::vector<std::string>& names) {
  Bytes out;
  PutLe16(out, uint32_t(names.size() - 1));
  // For species, superClass, -info-, name: count field 3, then offsets 10, 19, 31, 39, each entry
  // a length word plus its text.
  size_t offset = 2 + 2 * names.size();
  for (const auto& n : names) {
    PutLe16(out, uint32_t(offset));
    offset += 2 + n.size();
  }
  for (const auto& n : names) {
    PutLe16(out, uint32_t(n.size()));
    out.insert(out.end(), n.begin(), n.end());
  }
  return out;
}

Bytes KernelTable(const std::vector<std::string>& names) {
  Bytes out = Vocab997(names);
  // The offsets stay valid because only the leading word changes: four names give 4 here instead
  // of 3.
  SetLe16(out.data(), uint32_t(names.size()));  // the count itself, not the highest number
  return out;
}

}  // namespace kestrane::test
