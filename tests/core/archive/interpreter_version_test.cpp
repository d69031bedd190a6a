// The interpreter version detector: the label pattern, the "MZ" check and the four reports.
#include <fstream>

#include <gtest/gtest.h>

#include "core/archive/interpreter_version.h"
#include "builder/game_builder.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

// Copies byte for byte, so a string built with an explicit length keeps its embedded zero bytes.
Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct LabelCase {
  const char* name;
  std::string data;
  std::optional<std::string> label;
};

class FindVersionLabelTable : public ::testing::TestWithParam<LabelCase> {};

// A label is nine ASCII alphanumerics with '.' at offsets 1 and 5, such as "0.000.629". The cases
// show that the earliest such window is returned.
TEST_P(FindVersionLabelTable, FindsTheFirstWindowOfTheForm) {
  EXPECT_EQ(FindVersionLabel(Of(GetParam().data)), GetParam().label);
}

// The explicit length of 23 keeps the "\x00" and everything after it: 4 header bytes, "junk " (5),
// the label (9) and " more" (5).
INSTANTIATE_TEST_SUITE_P(
    Cases, FindVersionLabelTable,
    ::testing::Values(
        LabelCase{"OneLabel", std::string("MZ\x90\x00junk 0.000.629 more", 23), "0.000.629"},
        LabelCase{"NearerTheStartWins", "MZ..1.000.510..0.000.629", "1.000.510"},
        LabelCase{"LettersCount", "MZ x.yz9.A0b!", "x.yz9.A0b"},
        LabelCase{"LabelAtTheVeryEnd", "MZ__0.000.629", "0.000.629"},
        LabelCase{"LabelCutByTheEnd", "MZ__0.000.62", std::nullopt},
        LabelCase{"ShorterThanNine", "MZ0.0", std::nullopt},
        LabelCase{"Empty", "", std::nullopt},
        LabelCase{"PointsMisplaced", "MZ 00.00.629 0.0000.62", std::nullopt},
        LabelCase{"SpaceIsNotAlphanumeric", "MZ 0.0 0.629", std::nullopt},
        // A byte above 127 is no ASCII letter, whatever a locale might say of it.
        LabelCase{"HighBytesAreNotLetters", "MZ \xe9.000.629", std::nullopt},
        // A run of candidates: the window moves one byte at a time, so an overlap still matches.
        LabelCase{"OverlappingStart", "MZ1.1.000.629", "1.000.629"}),
    [](const auto& info) { return std::string(info.param.name); });

class DetectInterpreterVersionTest : public ::testing::Test {
 protected:
  // Binary mode writes the bytes unchanged, and the temporary stream is closed at the end of the
  // statement, so the file is complete before detection opens it.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  test::TempDir dir;
  test::RecordingHost host;
};

TEST_F(DetectInterpreterVersionTest, ReportsTheLabelWithThePathAtMessageLevel) {
  // Two labels follow "MZ", and the nearer one is reported; 36 is the full length, counting the
  // "\x00".
  const auto file = Write("SCIV.EXE", std::string("MZ\x00\x01 version 0.000.685 and 1.000.000", 36));
  EXPECT_EQ(DetectInterpreterVersion(file, host), "0.000.685");
  ASSERT_EQ(host.reports.size(), 1u);
  EXPECT_EQ(host.reports[0].kind, MessageKind::Message);
  EXPECT_EQ(host.reports[0].text, "SCI Version Detected\n\nFile " + file.string() + " is SCI Version: \n\n 0.000.685");
}

// A path that cannot be opened, including a directory, gives one message. A file whose first two
// bytes are not exactly "MZ" gives another, so lowercase and one-byte files both fail there. An
// "MZ" file without a label window gives the packed message. The dashes in "0-000-629" keep it
// from matching.
TEST_F(DetectInterpreterVersionTest, EachFailureHasItsOwnReport) {
  const std::string failed =
      "SCI Version Detection Failed! Unable to find version! It is packed and must be unpacked before it can be read.";
  struct Case {
    std::filesystem::path file;
    std::string text;
  };
  const auto missing = dir / "none.exe";
  const auto notMz = Write("zm.exe", "ZM 0.000.629");
  const auto lowerMz = Write("mz.exe", "mz 0.000.629");
  const auto oneByte = Write("m.exe", "M");
  const auto shortMz = Write("short.exe", "MZ1.000.");  // eight bytes: no nine-byte window
  const auto packed = Write("packed.exe", "MZ\x01\x02LZ91 packed data 0-000-629");
  const std::vector<Case> cases = {
      {missing, "Unable to open file " + missing.string() + "!"},
      {dir.path(), "Unable to open file " + dir.path().string() + "!"},
      {notMz, notMz.string() + " is not a valid executable!"},
      {lowerMz, lowerMz.string() + " is not a valid executable!"},
      {oneByte, oneByte.string() + " is not a valid executable!"},
      {shortMz, failed},
      {packed, failed},
  };
  for (const auto& c : cases) {
    // A fresh host per case, so each case must produce exactly one error report of its own.
    test::RecordingHost h;
    EXPECT_EQ(DetectInterpreterVersion(c.file, h), std::nullopt) << c.file;
    EXPECT_EQ(h.reports, test::OneError(c.text)) << c.file;
  }
}

}  // namespace
}  // namespace kestrane
