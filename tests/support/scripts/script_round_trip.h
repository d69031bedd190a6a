#pragma once
// The disassembler's round trip as the tests run it: a source compiled into a copy of a game,
// its script resource disassembled with that game's tables and object files, the listing
// compiled again into the same copy, and the two resources compared.
#include <filesystem>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane::test {

struct RoundTrip {
  bool compiled = false;            // the source compiled (else nothing else was tried)
  std::vector<std::string> messages;  // of that compile
  int scriptNumber = -1;
  Bytes original;                   // the resource the source compiled to
  std::string listing;              // its disassembly
  std::vector<std::string> notes;   // what the disassembler said it cannot express
  bool listingCompiled = false;
  std::vector<std::string> listingMessages;  // the compile of the listing's messages
  Bytes again;                      // the resource the listing compiled to
};

// Copies `game` (a folder holding the game and any object files the source uses) to a fresh
// game folder and a fresh source folder beside it, writes `source` into the source folder as
// `fileName` and runs the round trip.
RoundTrip RunRoundTrip(const std::filesystem::path& game, const std::string& fileName, const std::string& source);

// The same with the game in `game` and the source, the listing and their object files in
// `sources` (so earlier compiles there, and their object files, stay).
RoundTrip RunRoundTripIn(const std::filesystem::path& game, const std::filesystem::path& sources,
                         const std::string& fileName, const std::string& source);

// A failure text for a test: the notes, the listing and where the bytes first differ; empty
// when the round trip held (or the source did not compile).
std::string RoundTripProblem(const RoundTrip& r);

}  // namespace kestrane::test
