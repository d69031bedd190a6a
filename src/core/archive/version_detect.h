#pragma once
// Telling the SCI0-layout generations apart: decode a sample of each method with each
// candidate row's decoders, then probe views, vocabularies and scripts.
#include "core/archive/game.h"

namespace kestrane {

// Picks and sets the game's generation row, then reads every entry's sizes as that row lays
// them out. Each method and each probed type is sampled on its first few resources, so one
// damaged resource does not decide. Fails with a message (the caller clears the catalogue) when
// no row fits, a sample's header names another resource, or a header holds a size the row cannot.
bool DetectVersion(Game& game, int highestMethod);

// The probes, on a resource's bytes. Exposed for tests.
int ViewProbe(ByteSpan view);          // -1, 0, 1 (EGA), 2 (VGA), 3 (Amiga)
bool WordsProbeSci0(ByteSpan vocab0);
bool WordsProbeSci1(ByteSpan vocab900);
bool KernelNamesProbeA(ByteSpan vocab999);
bool KernelNamesProbeB(ByteSpan vocab999);
int ScriptProbe(ByteSpan script);      // 2 blocks from byte 0, 1 from byte 2, 0 neither

}  // namespace kestrane
