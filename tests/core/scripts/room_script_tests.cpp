// The new room's source text, its number checks and its default `use` entries.
#include <gtest/gtest.h>

#include "core/scripts/room_script.h"

namespace kestrane {
namespace {

// A separator line: a slash, 78 stars and a slash, 80 characters before the newline.
const std::string S = "/" + std::string(78, '*') + "/\n";

// The whole room template, with the four parts that change by room and picture passed in;
// everything else must match character for character.
std::string Expected(const std::string& scriptLine, const std::string& uses, const std::string& roomName,
                     const std::string& pictureLine) {
  return S + "(include \"sci.sh\")\n(include \"game.sh\")\n" + S + scriptLine + "\n" + S + uses + S +
         "(instance public " + roomName + " of Rm\n\t(properties\n\t\t" + pictureLine +
         "\n\t\tnorth 0\n\t\teast 0\n\t\tsouth 0\n\t\twest 0\n\t)\n\t(method (init)\n\t\t(super:init())\n"
         "\t\t(self:setScript(RoomScript))\n\n\t\t(switch(gPreviousRoomNumber)\n\t\t\t(default\n"
         "\t\t\t\t(send gEgo:\n\t\t\t\t\tposn(150 130)\n\t\t\t\t\tloop(1)\n\t\t\t\t)\n\t\t\t)\n\t\t)\n\n"
         "\t\tSetUpEgo()\n\t\t(send gEgo:init())\n\t)\n)\n" +
         S + "(instance RoomScript of Script\n\t(properties)\n)\n" + S;
}

TEST(RoomScript, TextForEachPictureChoice) {
  struct Case {
    int room, picture;
    std::vector<std::string> uses;
    std::string expected;
  };
  // When the picture equals the room, the picture property is written as scriptNumber rather than
  // a number. Each use becomes its own (use "x") line, and an empty list leaves nothing between
  // the separators.
  const Case cases[] = {
      {5, 5, {"main", "game"}, Expected("(script 5)", "(use \"main\")\n(use \"game\")\n", "rm005", "picture scriptNumber")},
      {5, 7, {}, Expected("(script 5)", "", "rm005", "picture 7")},
      {123, 0, {"obj"}, Expected("(script 123)", "(use \"obj\")\n", "rm123", "picture 0")},
  };
  for (const Case& c : cases) EXPECT_EQ(RoomScriptText(c.room, c.picture, c.uses), c.expected) << c.room;
}

// Numbers are padded with zeros to three digits for both the file name and the key.
TEST(RoomScript, NamesHaveThreeDigits) {
  EXPECT_EQ(RoomScriptFileName(5), "rm005.sc");
  EXPECT_EQ(RoomScriptFileName(999), "rm999.sc");
  EXPECT_EQ(ScriptIniKey(5), "n005");
  EXPECT_EQ(ScriptIniKey(997), "n997");
}

TEST(RoomScript, NumberTexts) {
  // Leading zeros are accepted, while a sign, a value over 999, a trailing letter or a leading
  // space is refused.
  for (const char* good : {"0", "5", "999", "007"}) EXPECT_TRUE(IsRoomNumberText(good)) << good;
  // An empty field is refused rather than taken as room 0.
  for (const char* bad : {"", "5a", "-1", "1000", " 5"}) EXPECT_FALSE(IsRoomNumberText(bad)) << bad;
}

TEST(RoomScript, DefaultUses) {
  for (const char* on : {"main", "controls", "cycle", "game", "feature", "obj", "inv", "door"})
    EXPECT_TRUE(UsedByDefault(on)) << on;
  // The match is case-sensitive: "Main" is refused though "main" is accepted.
  for (const char* off : {"Main", "dialog", "view", "rm001"}) EXPECT_FALSE(UsedByDefault(off)) << off;
}

}  // namespace
}  // namespace kestrane
