/*
 * Checks the listing of a picture stream. ListCommands walks up to the given size in the given
 * format and returns one entry per command. Each entry's text is the four-digit hex offset, the
 * command name and its decoded arguments. The listing also returns the bars when a VGA
 * priority-bar command is met. The end opcode is not listed, and a command cut off by the end is
 * listed without arguments.
 */
#include "core/pictures/command_listing.h"

#include <gtest/gtest.h>

#include "core/pictures/new_picture.h"
#include "core/pictures/pic_builder.h"

namespace kestrane {
namespace {

// Lists the whole stream and keeps only the text of each command.
std::vector<std::string> Lines(const Bytes& s, PicFormat format = PicFormat::Sci0) {
  std::vector<std::string> out;
  for (const ListedCommand& c : ListCommands(s, s.size(), format).commands) out.push_back(c.text());
  return out;
}

TEST(CommandListing, EndAloneListsNothing) { EXPECT_TRUE(Lines({0xFF}).empty()); }

TEST(CommandListing, ShowsEachCommandWithItsArguments) {
  Bytes s = NewPictureStream();
  // Drops the new picture's closing 0xFF, so the drawn commands start at 177 (0x00B1), after the
  // eight prefix lines.
  s.pop_back();
  // Pattern 0xFF lists as 37. Palette entries 5 and 45 list as 0:05 and 1:05, the palette number
  // being index / 40 and the position index % 40.
  const Bytes drawn = PicStreamBuilder()
                          .line({{10, 10}, {20, 15}})
                          .visual(15)
                          .visual(200)
                          .priority(0x3A)
                          .control(4)
                          .pattern(0xFF)
                          .absPen({{1, 2}, {300, 3}}, 5)
                          .fill({{7, 8}})
                          .paletteEntries({{5, 0xA2}, {45, 0x0C}})
                          .tinyLine({{10, 10}, {12, 9}})
                          .finish();
  s.insert(s.end(), drawn.begin(), drawn.end());
  const std::vector<std::string> lines = Lines(s);
  // Offsets advance by each command's length. The palettes step by 0x2B (43). The two-point line
  // takes 1 + 3 + 3 = 7 bytes (0xB1 to 0xB8). The textured abs pen takes 1 + 4 + 4 = 9 (0xC2 to
  // 0xCB). The fill takes 4 and the palette entries 6.
  const std::vector<std::string> expected = {
      "0000: Ext Set Palette (0)",
      "002B: Ext Set Palette (1)",
      "0056: Ext Set Palette (2)",
      "0081: Ext Set Palette (3)",
      "00AC: Change Pattern 00",
      "00AE: Visual Off ",
      "00AF: Priority Off ",
      "00B0: Control Off ",
      "00B1: Line (10,10)(20,15)",
      "00B8: Visual Set 0:0F",
      "00BA: Visual Set 5:00",
      "00BC: Priority Set 3A",
      "00BE: Control Set 04",
      "00C0: Change Pattern 37",
      "00C2: Abs Pen (1,2)(300,3)",
      "00CB: Fill (7,8)",
      "00CF: Ext Set Palette Entries: 0:05(A2) 1:05(0C)",
      "00D5: Tiny Line (10,10)(12,9)",
  };
  EXPECT_EQ(lines, expected);
}

// In Sci1Vga, 0xFE 0x04 takes 14 bar bytes, and their values 40..53 come back as the listing's
// bars; the unknown sub-opcode 0x42 lists as a bare "Ext ".
TEST(CommandListing, NamesExtendedCommandsByFormatAndKeepsVgaBars) {
  Bytes s = {0xFE, 0x04};
  for (int i = 0; i < 14; ++i) s.push_back(uint8_t(40 + i));
  s.insert(s.end(), {0xFE, 0x06, 0xFE, 0x42, 0xFF});
  const CommandListing vga = ListCommands(s, s.size(), PicFormat::Sci1Vga);
  ASSERT_EQ(vga.commands.size(), 3u);
  EXPECT_EQ(vga.commands[0].text(), "0000: Ext Set Priority Bars");
  EXPECT_EQ(vga.commands[1].text(), "0010: Ext Mono #4");
  EXPECT_EQ(vga.commands[2].text(), "0012: Ext ");
  ASSERT_TRUE(vga.priorityBars.has_value());
  EXPECT_EQ((*vga.priorityBars)[0], 40);
  EXPECT_EQ((*vga.priorityBars)[13], 53);
  // In Sci0 the same bytes are a one-byte Mono #2 followed by stray bytes.
  const CommandListing sci0 = ListCommands(s, s.size(), PicFormat::Sci0);
  EXPECT_EQ(sci0.commands[0].text(), "0000: Ext Mono #2");
  EXPECT_FALSE(sci0.priorityBars.has_value());
}

// The line lacks part of its point, so it shows no arguments, and nothing after it is listed. In
// 0xF1 0xF3 0xFC the final Control Off is the last byte and is not listed.
TEST(CommandListing, StopsBeforeTheLastByteAndAtACutCommand) {
  const Bytes s = {0xF1, 0xF3, 0xF6, 0x00, 0x01};
  const std::vector<std::string> lines = Lines(s);
  EXPECT_EQ(lines, (std::vector<std::string>{"0000: Visual Off ", "0001: Priority Off ", "0002: Line "}));
  const Bytes t = {0xF1, 0xF3, 0xFC};
  EXPECT_EQ(Lines(t).size(), 2u);
}

}  // namespace
}  // namespace kestrane
