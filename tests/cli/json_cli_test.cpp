// The JSON that pack reads: any well-formed spelling of a dumped model packs to the same bytes,
// and text that is not JSON is refused with what is wrong and where.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cli_runner.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

using test::CliRun;
using test::TempDir;

// Packs cursor models written as JSON through kestrane-cli and checks the results. The fixture's
// pack writes the text to model.json, deletes any earlier out.bin, and runs pack. packed then
// reads the output, and pixels takes the pixel string from a dump of the Arrow sample at kArrow.
// The first test uses the pack of the dump itself as the reference bytes and repacks differently
// spelled models. The second feeds malformed text and expects status 1, the reason in stderr and
// no out.bin.
const std::string kArrow = std::string(KESTRANE_SOURCE_DATA) + "/samples/cursors/Arrow.bin";

class JsonCli : public ::testing::Test {
 protected:
  CliRun pack(const std::string& json) {
    std::ofstream(m_dir / "model.json", std::ios::binary) << json;
    // Removing the previous output means a failed pack cannot leave bytes behind for the next
    // comparison or existence check to find.
    std::filesystem::remove(m_dir / "out.bin");
    return test::RunCli({"pack", (m_dir / "model.json").string(), "-o", (m_dir / "out.bin").string()}, m_dir.path());
  }
  Bytes packed() const { return test::SlurpBytes(m_dir / "out.bin"); }
  std::string pixels() const {
    const std::string dump = test::RunCli({"dump", kArrow}, m_dir.path()).out;
    // 11 is the length of the searched text up to and including the value's opening quote, so at
    // points at the first hex digit and the substring runs to the closing quote.
    const size_t at = dump.find("\"pixels\": \"") + 11;
    return dump.substr(at, dump.find('"', at) - at);
  }

  TempDir m_dir;
};

TEST_F(JsonCli, AnyWellFormedSpellingOfTheModelPacksTheSameBytes) {
  const CliRun dump = test::RunCli({"dump", kArrow}, m_dir.path());
  ASSERT_EQ(dump.status, 0) << dump.err;
  // Packing the dump unchanged gives the reference bytes that every other spelling must match.
  ASSERT_EQ(pack(dump.out).status, 0);
  const Bytes expected = packed();
  ASSERT_FALSE(expected.empty());
  const std::string px = pixels();
  const std::string spellings[] = {
      // One line, other member order, escapes in strings, numbers as fractions and exponents.
      R"({"type":"\u0063urs\u006Fr","pixels":")" + px +
          R"(","width":16,"height":1.6e1,"hotX":0,"hotY":0.0,"centred":0,"format":1})",
      // Tabs and CR LF between tokens; a member named twice keeps its last value.
      "{\r\n\t\"type\" :\t\"cursor\" ,\r\n\"hotX\": 7, \"hotX\": 0, \"hotY\": 0, \"centred\": 0, \"format\": 1,"
      "\"width\": 16, \"height\": 16, \"pixels\": \"" + px + "\", \"note\": [true, false, null, {\"a\": [\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]}]}\r\n",
  };
  // The second spelling also carries an unknown note member holding every JSON value kind;
  // matching bytes show that such members are ignored.
  for (const auto& json : spellings) {
    const CliRun r = pack(json);
    ASSERT_EQ(r.status, 0) << r.err << json;
    EXPECT_EQ(packed(), expected) << json;
  }
}

TEST_F(JsonCli, TextThatIsNotJsonIsRefusedWithWhatAndWhere) {
  const struct {
    std::string json;
    std::string reason;
  } cases[] = {
      {"{\"type\": \"cursor\"} x", "garbage at the end of the document at offset 19"},
      {"{\"type\": \"cur", "unterminated string at offset 13"},
      {"{\"type\": \"a\nb\"}", "unterminated string at offset 12"},
      {R"({"type": "\q"})", "invalid escape sequence at offset 12"},
      {R"({"type": "\ud800\u0041"})", "invalid escape sequence"},
      {R"({"type" "cursor"})", "missing name separator at offset 8"},
      {R"({"a": 1 "b": 2})", "unterminated object at offset 8"},
      {R"({"a": [1 2]})", "unterminated array at offset 9"},
      {R"({"a": -})", "illegal number at offset 7"},
      {R"({"a": 01})", "unterminated object at offset 7"},
      {R"({"a": 1.})", "illegal number at offset 8"},
      {R"({"a": tru})", "illegal value at offset 6"},
      {R"({1: 2})", "unterminated object at offset 1"},
      {"", "illegal value at offset 0"},
      {std::string(2000, '[') + std::string(2000, ']'), "too deeply nested document"},
  };
  for (const auto& c : cases) {
    const CliRun r = pack(c.json);
    EXPECT_EQ(r.status, 1) << c.json;
    // Offsets count bytes from the start of the text: in the first case, 19 is the x after the
    // closing brace and a space, and in {"a": 01} offset 7 is the 1 that follows a leading zero.
    EXPECT_NE(r.err.find("model.json: not a JSON model (" + c.reason), std::string::npos) << c.json << "\n" << r.err;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out.bin"));
  }
}

}  // namespace
}  // namespace kestrane
