#pragma once
// Plain-text summaries of text, message and vocab resources: the lines the explorer's preview
// shows and `kestrane-cli summary` prints. Bodies are the game's and may be damaged: an offset
// that points outside the body, or a length that cuts an entry short, ends the summary there;
// nothing is ever read outside the body.
#include <string>
#include <vector>

#include "core/archive/sci_version.h"
#include "core/bytes.h"

namespace kestrane {

using SummaryLines = std::vector<std::string>;

// Text: one line "<index>: <message>" per message, from 0.
SummaryLines TextSummary(ByteSpan body);

// Message: "Total Messages: <count at offset 8>", an empty line, then each message's string
// (at the 16-bit offset 5 bytes into its 11-byte record; records from offset 10) and ",".
SummaryLines MessageSummary(ByteSpan body);

// Vocab: "Vocab Information", an empty line, then by resource number: words (0 and 900),
// suffixes (901, 902, 912), debug info (995), class table (996), selector names (997), opcode
// names (998) or kernel names (999); which words and suffix resources a game has is decided
// by the generation's id, and the kernel names' form by its scriptFormat. Anything else is
// "Unsupported vocab resource!".
SummaryLines VocabSummary(ByteSpan body, int number, const SciVersion& version);

}  // namespace kestrane
