/*
 * Produces the names and source text of a new room script. ScriptNumberText pads a number to three
 * digits, and the room name, file name and game.ini key are built from it. RoomScriptText writes
 * the include, script and `use` header, then RoomBody adds the room instance and its RoomScript.
 * The helpers check default object names and room-number input.
 */
#include "core/scripts/room_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace kestrane {

namespace {

// The separator is 80 characters long and is itself a block comment in the generated source.
const std::string kSeparator = "/" + std::string(78, '*') + "/";

// Everything after the `use` lines, with `picture` as the room's picture value.
std::string RoomBody(const std::string& roomName, const std::string& picture) {
  return kSeparator + "\n" +
         "(instance public " + roomName + " of Rm\n"
         "\t(properties\n"
         "\t\tpicture " + picture + "\n"
         "\t\tnorth 0\n"
         "\t\teast 0\n"
         "\t\tsouth 0\n"
         "\t\twest 0\n"
         "\t)\n"
         "\t(method (init)\n"
         "\t\t(super:init())\n"
         "\t\t(self:setScript(RoomScript))\n"
         "\n"
         "\t\t(switch(gPreviousRoomNumber)\n"
         "\t\t\t(default\n"
         "\t\t\t\t(send gEgo:\n"
         "\t\t\t\t\tposn(150 130)\n"
         "\t\t\t\t\tloop(1)\n"
         "\t\t\t\t)\n"
         "\t\t\t)\n"
         "\t\t)\n"
         "\n"
         "\t\tSetUpEgo()\n"
         "\t\t(send gEgo:init())\n"
         "\t)\n"
         ")\n" +
         kSeparator + "\n" +
         "(instance RoomScript of Script\n"
         "\t(properties)\n"
         ")\n" +
         kSeparator + "\n";
}

}  // namespace

std::string ScriptNumberText(int number) {
  char text[16];
  // Padding only lengthens short numbers: 5 gives "005" and 1234 gives "1234".
  std::snprintf(text, sizeof text, "%03d", number);
  return text;
}

std::string RoomScriptName(int room) { return "rm" + ScriptNumberText(room); }
std::string RoomScriptFileName(int room) { return RoomScriptName(room) + ".sc"; }
std::string ScriptIniKey(int number) { return "n" + ScriptNumberText(number); }

std::string RoomScriptText(int room, int picture, const std::vector<std::string>& uses) {
  std::string text = kSeparator + "\n" +
                     "(include \"sci.sh\")\n"
                     "(include \"game.sh\")\n" +
                     kSeparator + "\n" +
                     "(script " + std::to_string(room) + ")\n" +
                     kSeparator + "\n";
  for (const std::string& use : uses) text += "(use \"" + use + "\")\n";
  // When the picture number equals the room number, the picture is written as `scriptNumber`, so
  // it follows the script's own number.
  const std::string pictureValue = picture == room ? "scriptNumber" : std::to_string(picture);
  return text + RoomBody(RoomScriptName(room), pictureValue);
}

bool UsedByDefault(const std::string& objectName) {
  static const std::array<const char*, 8> kDefaults = {"main", "controls", "cycle", "game",
                                                       "feature", "obj", "inv", "door"};
  // Each entry is compared by content with `objectName`, exactly and case-sensitively.
  return std::find(kDefaults.begin(), kDefaults.end(), objectName) != kDefaults.end();
}

bool IsRoomNumberText(const std::string& text) {
  // The cast to unsigned char keeps `isdigit` defined for bytes above 127. "007" is accepted,
  // while "1000" and "" are not.
  return !text.empty() && text.size() <= 3 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace kestrane
