#pragma once
// Text resources: a body of zero-terminated byte strings, one per message, back to back.
// There is no count or header inside the body; message n is the n-th string from 0.
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/host.h"
#include "core/textvocab/body_reader.h"

namespace kestrane {

// Splits a body into its messages. A last string without its zero byte is still a message.
std::vector<std::string> SplitTextBody(ByteSpan body);

// Builds a body from messages: each message's bytes except carriage returns, then a zero
// byte. A body over kBodyLimit bytes is refused with an error report (nothing returned).
std::optional<Bytes> BuildTextBody(const std::vector<std::string>& messages, Host& host);

// Parses a stand-alone text file (0x83, 0x00, then the body) into its messages, with the
// status texts of loading. A file whose header does not name a text resource is refused with
// "The file your are trying to open, <fileName>, is not a valid SCI text resource, ..." .
std::optional<std::vector<std::string>> ParseTextFile(ByteSpan file, const std::string& fileName, Host& host);

// The stand-alone file form of a body: 0x83, 0x00, then the body.
Bytes TextFileBytes(ByteSpan body);

}  // namespace kestrane
