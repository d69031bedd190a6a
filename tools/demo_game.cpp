/*
 * Builds a small SCI0 game from the project's own encoders and writes it into a folder: a view, a
 * parser vocabulary, a kernel-name table, a minimal script, a picture, text strings, a font and a
 * cursor. The encoded view, font, words and texts are checked before anything is written, so a
 * failure in any of them returns false with no files created. The resources then go through
 * GameBuilder in a fixed order, spread over volumes 0 and 1 with mixed compression methods. A
 * game.ini naming the game is written beside them.
 */
#include "demo_game.h"

#include <fstream>
#include <string>
#include <vector>

#include "core/archive/resource_types.h"
#include "core/pictures/demo_picture.h"
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/raster_samples.h"
#include "core/raster/view_codec.h"
#include "core/textvocab/text_resource.h"
#include "core/textvocab/words_layout.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane::demo {

namespace {

// Word groups of the parser vocabulary: (group, class, words).
struct WordGroupSpec {
  int group;
  uint16_t wordClass;
  std::vector<std::string> words;
};
// Every word of a row is added with that row's group and class, so synonyms such as "get", "take"
// and "grab" share group 2.
const WordGroupSpec kWords[] = {
    {1, 0x080, {"look", "examine", "l"}},  {2, 0x080, {"get", "take", "grab"}},
    {3, 0x080, {"open"}},                  {4, 0x080, {"close", "shut"}},
    {5, 0x080, {"talk", "speak"}},         {10, 0x010, {"door"}},
    {11, 0x010, {"window"}},               {12, 0x010, {"rug", "carpet"}},
    {13, 0x010, {"bush", "plant"}},        {14, 0x010, {"room"}},
    {20, 0x002, {"the", "a", "an"}},       {21, 0x001, {"at", "to", "on"}},
};

// The kernel functions of the SCI0 interpreter, in their numbering.
const char* const kKernelNames[] = {
    "Load", "UnLoad", "ScriptID", "DisposeScript", "Clone", "DisposeClone", "IsObject", "RespondsTo",
    "DrawPic", "Show", "PicNotValid", "Animate", "SetNowSeen", "NumLoops", "NumCels", "CelWide", "CelHigh",
    "DrawCel", "AddToPic", "NewWindow", "GetPort", "SetPort", "DisposeWindow", "DrawControl", "HiliteControl",
    "EditControl", "TextSize", "Display", "GetEvent", "GlobalToLocal", "LocalToGlobal", "MapKeyToDir",
    "DrawMenuBar", "MenuSelect", "AddMenu", "DrawStatus", "Parse", "Said", "SetSynonyms", "HaveMouse",
    "SetCursor", "FOpen", "FPuts", "FGets", "FClose", "SaveGame", "RestoreGame", "RestartGame",
    "GameIsRestarting", "DoSound", "NewList", "DisposeList", "NewNode", "FirstNode", "LastNode", "EmptyList",
    "NextNode", "PrevNode", "NodeValue", "AddAfter", "AddToFront", "AddToEnd", "FindKey", "DeleteKey",
    "Random", "Abs", "Sqrt", "GetAngle", "GetDistance", "Wait", "GetTime", "StrEnd", "StrCat", "StrCmp",
    "StrLen", "StrCpy", "Format", "GetFarText", "ReadNumber", "BaseSetter", "DirLoop", "CanBeHere",
    "OnControl", "InitBresen", "DoBresen", "DoAvoider", "SetJump", "SetDebug", "InspectObj", "ShowSends",
    "ShowObjs", "ShowFree", "MemoryInfo", "StackUsage", "Profiler", "GetMenu", "SetMenu", "GetSaveFiles",
    "GetCWD", "CheckFreeSpace", "ValidPath", "CoordPri", "StrAt", "DeviceInfo", "GetSaveDir",
    "CheckSaveGame", "ShakeScreen", "FlushResources", "SinMult", "CosMult", "SinDiv", "CosDiv", "Graph",
    "Joystick",
};

// vocab.999 as the count-and-offsets table: the count, an offset per name, and at each offset a
// 16-bit length and the characters.
Bytes KernelNameTable() {
  const size_t count = std::size(kKernelNames);
  Bytes out;
  PutLe16(out, uint32_t(count));
  Bytes strings;
  // Strings start after the count word and one offset word per name: with two names base is 6,
  // "Load" is written at 6 as its length 4 and four characters, and the next name's offset is 12.
  const size_t base = 2 + 2 * count;
  for (const char* name : kKernelNames) {
    PutLe16(out, uint32_t(base + strings.size()));
    const std::string s(name);
    PutLe16(strings, uint32_t(s.size()));
    strings.insert(strings.end(), s.begin(), s.end());
  }
  // The offsets were computed from base, so the strings must follow the offset table directly.
  out.insert(out.end(), strings.begin(), strings.end());
  return out;
}

std::optional<Bytes> Words() {
  Vocabulary vocabulary;
  for (const auto& g : kWords) {
    for (const auto& w : g.words) vocabulary.appendWord(g.group, w, g.wordClass);
  }
  WordsBuild build = BuildWordsBody(vocabulary, WordsLayout::Sci0);
  // A build error becomes an empty result, which makes WriteDemoGame return false.
  if (build.error != WordsBuildError::None) return std::nullopt;
  return build.body;
}

std::optional<Bytes> Texts(Host& host) {
  return BuildTextBody({"Welcome to the Kestrane demo game.", "A small room with a window and a rug.",
                        "The bush outside sways in the breeze.", "You can't do that here."},
                       host);
}

}  // namespace

bool WriteDemoGame(const std::filesystem::path& folder) {
  SilentHost host;
  auto view = EncodeView(SampleView(EgaView), EgaView, host);
  auto font = EncodeFont(SampleFont(), host);
  auto words = Words();
  auto texts = Texts(host);
  if (!view || !font || !words || !texts) return false;

  // Methods: 0 stored, 1 LZW, 2 Huffman; volume 0 holds the core, volume 1 the rest.
  test::GameBuilder game(test::MapLayout::Sci0);
  // The add order fixes each resource's offset in its volume and its place in the map; a fifth
  // argument names the volume, otherwise it is volume 0.
  game.add(RtView, 0, *view, 1)
      .add(RtVocab, 0, *words, 1)
      .add(RtVocab, 999, KernelNameTable(), 2)
      .add(RtScript, 0, test::MinimalScript(false), 0)
      .add(RtPic, 0, BuildDemoPicture(), 1)
      .add(RtText, 0, *texts, 2, 1)
      .add(RtFont, 0, *font, 1, 1)
      .add(RtCursor, 0, EncodeCursor(SampleCursor(), 1), 0, 1);
  // write throws when it cannot write a file rather than returning, so only a game.ini failure
  // reaches the false return.
  game.write(folder);

  std::ofstream ini(folder / "game.ini", std::ios::binary | std::ios::trunc);
  // The file uses CRLF line ends.
  ini << "[Game]\r\nName=Kestrane Demo\r\n";
  // Reports whether opening and writing game.ini succeeded.
  return bool(ini);
}

}  // namespace kestrane::demo
