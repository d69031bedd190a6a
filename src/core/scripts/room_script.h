#pragma once
// The source text of a new room: a script with a public room instance and its room script,
// the room and picture numbers and the chosen `use` lines filled in.
#include <string>
#include <vector>

namespace kestrane {

// The name of room `room`'s script: "rm005"; its source is that name with ".sc".
std::string RoomScriptName(int room);
std::string RoomScriptFileName(int room);

// A script number with three digits: "005".
std::string ScriptNumberText(int number);
// The game.ini key (section "Script") that names script `number`: "n005".
std::string ScriptIniKey(int number);

// The whole text of room `room`'s source with `picture` as its picture ("scriptNumber" when it
// is the room's own number) and one `(use "...")` line per entry of `uses`, in order. Every
// line ends with a line feed.
std::string RoomScriptText(int room, int picture, const std::vector<std::string>& uses);

// The object files a new room uses unless the user says otherwise.
bool UsedByDefault(const std::string& objectName);

// Whether `text` is a room or picture number the dialog accepts: 1 to 3 digits.
bool IsRoomNumberText(const std::string& text);

}  // namespace kestrane
