#include "builder/sci0_fixtures.h"

#include "core/archive/resource_types.h"

namespace kestrane::test {

Bytes MinimalEgaView() {
  Bytes v;
  PutLe16(v, 1);   // one loop
  PutLe16(v, 0);   // no mirrors
  PutLe16(v, 0);
  PutLe16(v, 0);
  PutLe16(v, 10);  // loop 0
  PutLe16(v, 1);   // one cel
  PutLe16(v, 0);
  PutLe16(v, 16);  // cel 0
  PutLe16(v, 4);   // width
  PutLe16(v, 2);   // height
  v.insert(v.end(), {0, 0, 0, 0});  // x, y, transparent, extra
  v.insert(v.end(), {0x4F, 0x4F});  // two rows of four pixels of colour 15
  return v;
}

Bytes MinimalVocab0() {
  Bytes v;
  for (int i = 0; i < 26; ++i) PutLe16(v, 52);
  v.insert(v.end(), {0, 'l', 'o', 'o', 'k' | 0x80, 0x08, 0x00, 0x01});
  return v;
}

Bytes MinimalVocab999() { return {1, 0, 4, 0, 4, 0, 'L', 'o', 'a', 'd'}; }

Bytes MinimalScript(bool fromByte2) {
  Bytes s;
  if (fromByte2) PutLe16(s, 17);  // not a block type: only the walk from byte 2 fits
  PutLe16(s, 2);                  // a code block of 8 bytes
  PutLe16(s, 8);
  s.insert(s.end(), {0x48, 0x00, 0x00, 0x00});
  PutLe16(s, 0);                  // end of blocks
  return s;
}

void AddDetectableSci0(GameBuilder& builder, int method, bool originalScripts) {
  builder.add(RtView, 0, MinimalEgaView(), method)
      .add(RtVocab, 0, MinimalVocab0(), method)
      .add(RtVocab, 999, MinimalVocab999(), method)
      .add(RtScript, 0, MinimalScript(originalScripts), method);
}

void WriteCompactMapGame(const std::filesystem::path& folder, const Bytes& text1, const Bytes& text2) {
  GameBuilder b(MapLayout::Sci0Compact);
  AddDetectableSci0(b);
  b.add(RtText, 1, text1, 0, 1).add(RtText, 2, text2, 0, 2);
  b.write(folder);
}

}  // namespace kestrane::test
