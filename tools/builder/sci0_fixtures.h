#pragma once
// The smallest resources that pass the SCI0 generation probes: an EGA view, the vocab.000 word
// list, the vocab.999 kernel-name table and a script, so a fixture game is detected as SCI0.
#include "core/bytes.h"
#include "builder/game_builder.h"

namespace kestrane::test {

// One loop, one 4 x 2 cel of colour 15 (EGA runs: high nibble count, low nibble colour).
Bytes MinimalEgaView();
// 26 letter offsets and the single word "look".
Bytes MinimalVocab0();
// One kernel name, "Load", as a count-and-offsets table.
Bytes MinimalVocab999();
// A block chain that ends exactly at the end from byte 0 (`fromByte2` false: probe result 2,
// second generation) or only from byte 2 (result 1, original generation).
Bytes MinimalScript(bool fromByte2 = false);

// Adds View 0, Vocab 0, Vocab 999 and Script 0 with the given method.
void AddDetectableSci0(GameBuilder& builder, int method = 0, bool originalScripts = false);

// Writes into `folder` a detectable SCI0 game whose map is in the compact form (volume in the
// top 4 bits), with Text 1 (`text1`) in volume 1 and Text 2 (`text2`) in volume 2.
void WriteCompactMapGame(const std::filesystem::path& folder, const Bytes& text1, const Bytes& text2);

}  // namespace kestrane::test
