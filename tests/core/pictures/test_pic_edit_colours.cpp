// What a colour choice writes: palette commands for palettes edited in the dialog, then the
// colour or the screen-off command.
#include <gtest/gtest.h>

#include "core/pictures/new_picture.h"
#include "core/pictures/pic_colour_choice.h"

namespace kestrane {
namespace {

std::array<PicPalette, kPaletteCount> Defaults() {
  std::array<PicPalette, kPaletteCount> p;
  p.fill(DefaultPicPalette());
  return p;
}

TEST(PicEditColours, SetAndTurnOffEachScreen) {
  struct Case {
    int screen;
    bool off;
    int palette, entry;
    Bytes expected;
  };
  const Case cases[] = {
      {0, false, 2, 15, {0xF0, 95}}, {1, false, 0, 9, {0xF2, 9}}, {2, false, 0, 4, {0xFB, 4}},
      {0, true, 1, 1, {0xF1}},       {1, true, 0, 9, {0xF3}},      {2, true, 0, 4, {0xFC}},
  };
  for (const Case& c : cases) {
    PicColourChoice choice;
    choice.screen = c.screen;
    choice.turnOff = c.off;
    choice.palette = c.palette;
    choice.entry = c.entry;
    choice.palettes = Defaults();
    EXPECT_EQ(ColourChoiceBytes(choice, Defaults(), PicFormat::Sci0), c.expected) << c.screen << c.off;
  }
}

TEST(PicEditColours, EditedPalettesGoFirst) {
  PicColourChoice choice;
  choice.palettes = Defaults();
  choice.palettes[0][0x1F] = 0x14;
  choice.palettes[3][2] = 0xAB;
  choice.editedMask = 0b1001;
  choice.entry = 0x1F;
  // New Colour(s): one pair a changed entry.
  EXPECT_EQ(ColourChoiceBytes(choice, Defaults(), PicFormat::Sci0),
            Bytes({0xFE, 0x00, 0x1F, 0x14, 122, 0xAB, 0xF0, 0x1F}));
  // Entire Palette: every edited palette whole.
  choice.write = PaletteWrite::EntirePalette;
  const Bytes whole = ColourChoiceBytes(choice, Defaults(), PicFormat::Sci1Ega);
  ASSERT_EQ(whole.size(), 2 * 43 + 2u);
  EXPECT_EQ(Bytes(whole.begin(), whole.begin() + 3), Bytes({0xFE, 0x01, 0}));
  EXPECT_EQ(whole[3 + 0x1F], 0x14);
  EXPECT_EQ(Bytes(whole.begin() + 43, whole.begin() + 46), Bytes({0xFE, 0x01, 3}));
  // In VGA pictures 0xFE 0x01 holds a bitmap: the entries go as pairs.
  EXPECT_EQ(ColourChoiceBytes(choice, Defaults(), PicFormat::Sci1Vga),
            Bytes({0xFE, 0x00, 0x1F, 0x14, 122, 0xAB, 0xF0, 0x1F}));
}

TEST(PicEditColours, EditsBackToThePicturesValuesWriteNoPaletteCommand) {
  PicColourChoice choice;
  choice.palettes = Defaults();
  choice.editedMask = 1;
  EXPECT_EQ(ColourChoiceBytes(choice, Defaults(), PicFormat::Sci0), Bytes({0xF0, 0}));
}

}  // namespace
}  // namespace kestrane
