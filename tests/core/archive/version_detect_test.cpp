#include <gtest/gtest.h>

#include "core/archive/version_detect.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

TEST(Probes, View) {
  EXPECT_EQ(ViewProbe(test::MinimalEgaView()), 1);
  Bytes v = test::MinimalEgaView();
  v[24] = 0x3F;  // first row now three pixels short
  EXPECT_EQ(ViewProbe(v), -1);
  EXPECT_EQ(ViewProbe(Bytes(9, 0)), -1);
  Bytes zeroWidth = test::MinimalEgaView();
  zeroWidth[16] = 0;
  EXPECT_EQ(ViewProbe(zeroWidth), 0);
  Bytes wide = test::MinimalEgaView();
  SetLe16(&wide[16], 321);
  EXPECT_EQ(ViewProbe(wide), -1);

  // VGA runs: 0xC0 + n is a run of n pixels in one byte; a smaller byte b copies b pixels.
  Bytes vga = test::MinimalEgaView();
  vga[1] = 0x80;
  vga.resize(24);
  vga.insert(vga.end(), {0xC4, 0x04, 1, 2, 3, 4});
  EXPECT_EQ(ViewProbe(vga), 2);

  // Amiga runs: low 3 bits a count, or bits 3..7 when those are 0.
  Bytes amiga = test::MinimalEgaView();
  amiga.resize(24);
  amiga.insert(amiga.end(), {0x14, 0x20});  // 4 pixels, then 0x20 >> 3 = 4
  EXPECT_EQ(ViewProbe(amiga), 3);
}

TEST(Probes, Vocabularies) {
  EXPECT_TRUE(WordsProbeSci0(test::MinimalVocab0()));
  Bytes cut = test::MinimalVocab0();
  cut.resize(56);  // the word's last letter never comes
  EXPECT_FALSE(WordsProbeSci0(cut));
  EXPECT_FALSE(WordsProbeSci0(Bytes(51, 0)));

  Bytes v900(510, 0);
  v900.insert(v900.end(), {0, 'g', 'o', 0, 1, 2, 3});
  EXPECT_TRUE(WordsProbeSci1(v900));
  v900.pop_back();
  v900.pop_back();
  v900.pop_back();
  v900.back() = 'x';
  EXPECT_FALSE(WordsProbeSci1(v900));

  EXPECT_TRUE(KernelNamesProbeA(test::MinimalVocab999()));
  EXPECT_FALSE(KernelNamesProbeA(Bytes{1, 0, 9, 0}));  // position beyond the data
  EXPECT_TRUE(KernelNamesProbeB(Bytes{}));
  EXPECT_TRUE(KernelNamesProbeB(Bytes{'L', 'o', 'a', 'd', 0}));
  EXPECT_FALSE(KernelNamesProbeB(Bytes{'L', 'o'}));
}

TEST(Probes, Script) {
  EXPECT_EQ(ScriptProbe(test::MinimalScript(false)), 2);
  EXPECT_EQ(ScriptProbe(test::MinimalScript(true)), 1);
  EXPECT_EQ(ScriptProbe(Bytes{0x11, 0, 0x11, 0}), 0);
  EXPECT_EQ(ScriptProbe(Bytes{2, 0, 0, 0, 9, 9}), 0);  // a zero-sized block never ends the walk
}

}  // namespace
}  // namespace kestrane
