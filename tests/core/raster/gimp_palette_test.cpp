// GIMP palette files: a palette written and read back is the same, files from painting
// programs (comments, CRLF ends, fewer colours) are read, and damaged files are refused with
// the line at fault.
#include <gtest/gtest.h>

#include "core/raster/gimp_palette.h"

namespace kestrane {
namespace {

TEST(GimpPalette, WrittenAndReadBackIsTheSame) {
  PaletteModel palette = DefaultPalette();
  // Fields are the used flag, then red, green and blue.
  palette.entries[0] = {1, 255, 0, 7};
  palette.entries[17] = {0, 1, 2, 3};
  palette.entries[255] = {1, 9, 99, 199};
  FinishPalette(palette);
  const std::string text = WriteGimpPalette(palette, "view.005");
  // The header takes the first 42 characters. Values are right-aligned in 3 columns, and an entry
  // whose flag is 0 is marked (unused).
  EXPECT_EQ(text.substr(0, 42), "GIMP Palette\nName: view.005\nColumns: 16\n#\n");
  EXPECT_NE(text.find("255   0   7\tIndex 0\n"), std::string::npos);
  EXPECT_NE(text.find("  1   2   3\tIndex 17 (unused)\n"), std::string::npos);
  const GimpPaletteResult back = ReadGimpPalette(text, DefaultPalette());
  ASSERT_TRUE(back.palette) << back.error;
  // Read onto a default palette, every entry, flags included, matches what was written, and the
  // table is rebuilt as 0xFF0007 for entry 0.
  EXPECT_EQ(back.palette->entries, palette.entries);
  EXPECT_EQ(back.palette->table.rgb[0], 0xFF0007u);
}

TEST(GimpPalette, AShortFileFromAnotherProgramReplacesTheFirstEntries) {
  PaletteModel base = DefaultPalette();
  base.embedded = true;
  // Text with CRLF ends, a comment, a blank line, tabs and trailing names gives three colours.
  // These replace entries 0 to 2 and are marked used. Entry 3 and the embedded flag stay as they
  // were in the base.
  const GimpPaletteResult read = ReadGimpPalette(
      "GIMP Palette\r\nName: Sunset\r\nColumns: 4\r\n# made elsewhere\r\n\r\n"
      "255 128   0\tOrange\r\n  0   0   0\r\n 12\t34\t56 Untitled\r\n",
      base);
  ASSERT_TRUE(read.palette) << read.error;
  EXPECT_EQ(read.palette->entries[0], (PaletteEntry{1, 255, 128, 0}));
  EXPECT_EQ(read.palette->entries[1], (PaletteEntry{1, 0, 0, 0}));
  EXPECT_EQ(read.palette->entries[2], (PaletteEntry{1, 12, 34, 56}));
  EXPECT_EQ(read.palette->entries[3], base.entries[3]);
  EXPECT_TRUE(read.palette->embedded);
}

struct Refusal {
  const char* name;
  std::string text;
  std::string error;
};

class GimpPaletteRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(GimpPaletteRefusal, NamesTheFault) {
  const GimpPaletteResult read = ReadGimpPalette(GetParam().text, DefaultPalette());
  EXPECT_FALSE(read.palette);
  EXPECT_EQ(read.error, GetParam().error);
}

std::string ManyColours(int count) {
  std::string text = "GIMP Palette\n";
  for (int i = 0; i < count; ++i) text += "1 2 3\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GimpPaletteRefusal,
    testing::Values(Refusal{"NotAPalette", "JASC-PAL\n0100\n", "The file is not a GIMP palette."},
                    Refusal{"Empty", "", "The file is not a GIMP palette."},
                    Refusal{"ValueTooLarge", "GIMP Palette\n1 2 256\n",
                            "Line 2 of the palette is not a colour of three values from 0 to 255."},
                    Refusal{"TwoValues", "GIMP Palette\n#\n1 2\n",
                            "Line 3 of the palette is not a colour of three values from 0 to 255."},
                    Refusal{"Negative", "GIMP Palette\n-1 2 3\n",
                            "Line 2 of the palette is not a colour of three values from 0 to 255."},
                    Refusal{"Words", "GIMP Palette\nred green blue\n",
                            "Line 2 of the palette is not a colour of three values from 0 to 255."},
                    Refusal{"GluedToAName", "GIMP Palette\n1 2 3x\n",
                            "Line 2 of the palette is not a colour of three values from 0 to 255."},
                    Refusal{"TooManyColours", ManyColours(257), "Line 258 of the palette holds a colour past the 256th."}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrane
