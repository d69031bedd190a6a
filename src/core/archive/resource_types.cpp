/*
 * Holds one fixed table with a row per resource type, indexed by the type's number, and answers
 * every lookup from it: the row itself, a printable resource name, and the type for a singular
 * name. Rows 0..27 are the types that occur in maps and rows 28 and 29 are pseudo-types of the
 * user interface. These have a map byte of 0 and take part in validity checks but not in name
 * lookup. Out-of-range types are asserted against in TypeInfo, but ResourceName prints them as
 * "Unknown".
 */
#include "core/archive/resource_types.h"

#include <array>
#include <cassert>
#include <cstdio>

namespace kestrane {

namespace {

const char* const kOtherFilter = "x (x.*)|x.*|All Files (*.*)|*.*";

// Row i must describe enum value i, because TypeInfo and ResourceName index this array directly by
// type. For rows 0..27 the map byte is 0x80 + i, so View is 0x80 and ZZZ is 0x9B.
const std::array<ResourceTypeInfo, kTypeCount> kTypes = {{
    {"View", "Views", 0x80, "animated elements",
     "SCI View Resource (view.*)|view.*|All Files (*.*)|*.*"},
    {"Pic", "Pics", 0x81, "background pictures",
     "SCI Pic Resource (pic.*)|pic.*|All Files (*.*)|*.*"},
    {"Script", "Scripts", 0x82,
     "scripts contain the code telling the game what to do, and how to interact with the player",
     "SCI Script Resource (script.*)|script.*|All Files (*.*)|*.*"},
    {"Text", "Texts", 0x83,
     "text resources link with the scripts, allowing the game to store external, easy to modify text",
     "SCI Text Resource (text.*)|text.*|All Files (*.*)|*.*"},
    {"Sound", "Sounds", 0x84, "sound effects and music",
     "SCI Sound Resource (sound.*)|sound.*|All Files (*.*)|*.*"},
    {"Memory", "Memory", 0x85, "internal memory allocated a runtime. (not stored in resources)", ""},
    {"Vocab", "Vocabs", 0x86,
     "vocabulary resources all have different purposes, but primarily deal with parsing the player's input",
     "SCI Vocab Resource (vocab.*)|vocab.*|All Files (*.*)|*.*"},
    {"Font", "Fonts", 0x87, "fonts, the text styles drawn by the game",
     "SCI Font Resource (font.*)|font.*|All Files (*.*)|*.*"},
    {"Cursor", "Cursors", 0x88, "mouse graphics to show the position of the cursor",
     "SCI Cursor Resource (cursor.*)|cursor.*|All Files (*.*)|*.*"},
    {"Patch", "Patches", 0x89, "sound patch files for dealing with the source drivers",
     "SCI Patch Resource (patch.*)|patch.*|All Files (*.*)|*.*"},
    {"Bitmap", "Bitmaps", 0x8A, "x", kOtherFilter},
    {"Palette", "Palettes", 0x8B, "x", kOtherFilter},
    {"CD Audio", "CD Audio", 0x8C, "x", kOtherFilter},
    {"Audio", "Audio", 0x8D, "x", kOtherFilter},
    {"Sync", "Syncs", 0x8E, "x", kOtherFilter},
    {"Message", "Messages", 0x8F, "x", kOtherFilter},
    {"Map", "Maps", 0x90, "x", kOtherFilter},
    {"Heap", "Heaps", 0x91, "x", kOtherFilter},
    {"Chunk", "Chunks", 0x92, "x", kOtherFilter},
    {"Audio36", "Audio36", 0x93, "x", kOtherFilter},
    {"Aync36", "Sync36", 0x94, "x", kOtherFilter},
    {"Translation", "Translations", 0x95, "x", kOtherFilter},
    {"Robot", "Robots", 0x96, "x", kOtherFilter},
    {"VMD", "VMD", 0x97, "x", kOtherFilter},
    {"Duck", "Ducks", 0x98, "x", kOtherFilter},
    {"Clut", "Cluts", 0x99, "x", kOtherFilter},
    {"Targa", "Targas", 0x9A, "x", kOtherFilter},
    {"ZZZ", "ZZZ", 0x9B, "x", kOtherFilter},
    {"Script Header", "Headers", 0, "source code header files", ""},
    {"Game Explorer", "", 0, "resources are managed by the Game Explorer", ""},
}};

}  // namespace

// Alternates a label with its semicolon-separated patterns, all separated by '|'. The first entry
// gathers the ten SCI0 stand-alone types in one choice.
const char* const kAllResourcesFilter =
    "All Resources|VIEW.*;PIC.*;SCRIPT.*;TEXT.*;SOUND.*;MEMORY.*;VOCAB.*;FONT.*;CURSOR.*;PATCH.*|"
    "View Resource (view.*)|VIEW.*|Pic Resource (pic.*)|PIC.*|Script Resource (script.*)|SCRIPT.*|"
    "Text Resource (text.*)|TEXT.*|Sound Resource (sound.*)|SOUND.*|Vocab Resource (vocab.*)|VOCAB.*|"
    "Font Resource (font.*)|FONT.*|Cursor Resource (cursor.*)|CURSOR.*|Patch Resource (patch.*)|PATCH.*|"
    "All Files (*.*)|*.*";

// The pseudo-types 28 and 29 count as valid here, so a valid type is not always a map type; the
// writers check against kMapTypeCount.
bool IsValidType(int type) { return type >= 0 && type < kTypeCount; }

const ResourceTypeInfo& TypeInfo(int type) {
  assert(IsValidType(type));
  return kTypes[type];
}

std::string ResourceName(int type, int number) {
  char buf[64];
  // %03d pads to at least three digits but never cuts, so (0, 12) gives "View.012" and (0, 1000)
  // gives "View.1000".
  std::snprintf(buf, sizeof buf, "%s.%03d", IsValidType(type) ? kTypes[type].name : "Unknown", number);
  return buf;
}

int TypeFromName(std::string_view text) {
  // The search stops at RtScriptHeader, so "Game Explorer" never matches. The comparison is exact,
  // so "view" gives -1.
  for (int t = 0; t <= RtScriptHeader; ++t) {
    if (text == kTypes[t].name) return t;
  }
  return -1;
}

}  // namespace kestrane
