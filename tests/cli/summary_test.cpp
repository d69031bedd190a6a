// kestrane-cli summary on generated games and stand-alone files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/raster_samples.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using test::GameBuilder;
using test::TempDir;

using test::CliRun;

// Runs the CLI with the test's temporary folder as the working directory.
CliRun Cli(const TempDir& dir, const std::vector<std::string>& args) { return test::RunCli(args, dir.path()); }

// Copies every byte of `s`, so embedded NULs survive only when the string is built with an
// explicit length.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

class SummaryCli : public ::testing::Test {
 protected:
  // Writes a detectable SCI0 game with text 3, font 0 and cursor 0 before each test; every test
  // reads from this folder.
  void SetUp() override {
    GameBuilder builder;
    test::AddDetectableSci0(builder);
    // The explicit length 12 keeps both terminating NULs, giving two strings that the summary
    // numbers 0 and 1.
    builder.add(RtText, 3, B(std::string("Hello\0World\0", 12)), 1);
    SilentHost host;
    // `.value()` assumes the sample font encodes.
    builder.add(RtFont, 0, EncodeFont(SampleFont(), host).value()).add(RtCursor, 0, EncodeCursor(SampleCursor(), 1));
    builder.write(m_dir / "game");
  }
  std::string game() const { return (m_dir / "game").string(); }
  // Wraps the body in a standalone resource header for `type` and returns the full path for the
  // CLI.
  std::string writeFile(const std::string& name, int type, const Bytes& body) const {
    const Bytes file = MakeStandalone(type, body);
    std::ofstream(m_dir / name, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                        std::streamsize(file.size()));
    return (m_dir / name).string();
  }
  TempDir m_dir;
};

TEST_F(SummaryCli, TextFromTheGame) {
  const CliRun r = Cli(m_dir, {"summary", game(), "text", "3"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0: Hello\n1: World\n");
}

TEST_F(SummaryCli, VocabsFromTheGameUseItsGeneration) {
  // The type is given by name here and by number (6) below; vocab 999 summarises as kernel names.
  CliRun r = Cli(m_dir, {"summary", game(), "Vocab", "0"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Vocab Information\n\nType: Words\n\nlook\n");
  r = Cli(m_dir, {"summary", game(), "6", "999"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Vocab Information\n\nType: Kernel Names\nTotal Kernels: 1\n\n$000: 0: Load\n");
}

TEST_F(SummaryCli, StandaloneFilesWithAndWithoutARow) {
  // A table of 255 two-byte offsets indexed by letter; the slot for 'g' (offset 206) points at
  // 510, the end of the table, where the one entry is appended.
  Bytes words(510, 0);
  SetLe16(words.data() + 2 * 'g', 510);
  const Bytes entry = {0, 'g', 'o', 0, 0x80, 0x00, 0x07};
  words.insert(words.end(), entry.begin(), entry.end());
  const std::string file = writeFile("vocab.900", RtVocab, words);
  CliRun r = Cli(m_dir, {"summary", file});
  EXPECT_EQ(r.status, 0) << r.err;
  // Without `--row` the standalone vocab is read as the start-up generation, which reports it as
  // unsupported; `--row 2` makes the same bytes decode as a word list.
  EXPECT_EQ(r.out, "Vocab Information\n\nUnsupported vocab resource!\n");  // the start-up generation is SCI0
  r = Cli(m_dir, {"summary", file, "--row", "2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Vocab Information\n\nType: Words\n\ngo\n");

  // The 16-bit value at 8 is the count behind "Total Messages: 1", and the one at 15 is 21, the
  // size before the text is appended, which points at where "Hi." starts.
  Bytes message(10 + 11, 0);
  SetLe16(message.data() + 8, 1);
  SetLe16(message.data() + 15, uint32_t(message.size()));
  for (char c : std::string("Hi.")) message.push_back(uint8_t(c));
  message.push_back(0);
  r = Cli(m_dir, {"summary", writeFile("message.007", RtMessage, message)});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Total Messages: 1\n\nHi.,\n");
}

TEST_F(SummaryCli, ViewsFontsAndCursorsFromTheGame) {
  // Only checks that some summary is printed for each type, not its layout.
  for (const char* type : {"view", "font", "cursor"}) {
    const CliRun r = Cli(m_dir, {"summary", game(), type, "0"});
    EXPECT_EQ(r.status, 0) << type << ": " << r.err;
    EXPECT_FALSE(r.out.empty()) << type;
  }
}

TEST_F(SummaryCli, TypesWithoutASummaryAndBadArgumentsFail) {
  // A type with no summary fails with exit status 1, prints nothing to stdout, and gives exactly
  // this message.
  CliRun r = Cli(m_dir, {"summary", writeFile("sound.001", RtSound, B("sound"))});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "error: no summary for Sound resources\n");

  // A type without a number is a usage error.
  r = Cli(m_dir, {"summary", game(), "text"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("usage: kestrane-cli summary"), std::string::npos) << r.err;

  // Row 11 is refused, and the message names the option.
  r = Cli(m_dir, {"summary", game(), "text", "3", "--row", "11"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--row"), std::string::npos) << r.err;

  // Text 9 is not in the game.
  r = Cli(m_dir, {"summary", game(), "text", "9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("error: "), std::string::npos);

  // A game folder where a file belongs: a plain error, not a crash.
  r = Cli(m_dir, {"summary", game()});
  EXPECT_EQ(r.status, 1);
  // The message quotes the path exactly as it was given.
  EXPECT_EQ(r.err, "error: Unable to open file " + game() + "!\n");
}

}  // namespace
}  // namespace kestrane
