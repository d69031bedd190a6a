// game.ini and kestrane.ini: names without regard to case, unknown lines kept, crash-safe saves.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/archive/ini_file.h"
#include "core/archive/safe_file.h"
#include "support/file_faults.h"
#include "builder/game_builder.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps the line endings exactly as given.
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // If the file is missing the stream fails to open and the result is empty.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(IniFile, ReadsValuesWithoutRegardToCase) {
  test::TempDir dir;
  // Mixes CRLF and LF lines, spaces around key and value, and both ';' and '#' comment lines.
  WriteText(dir / "game.ini", "; made by hand\r\n[GAME]\r\n  name = Old Name \r\nExtra=\r\n[View]\nN010=Hero\n#x=1\n");
  IniFile ini(dir / "game.ini");
  EXPECT_TRUE(ini.exists());
  EXPECT_EQ(ini.value("game", "NAME"), "Old Name");
  EXPECT_EQ(ini.value("view", "n010"), "Hero");
  EXPECT_EQ(ini.value("Game", "Executable", "fallback"), "fallback");
  EXPECT_EQ(ini.value("Game", "#x"), "");  // comment lines are no keys
  EXPECT_EQ(ini.value("View", "Name"), "");  // a key belongs to its own section only
  // An empty value counts as absent for hasValue.
  EXPECT_FALSE(ini.hasValue("Game", "Extra"));  // present but empty
  EXPECT_TRUE(ini.hasValue("GAME", "name"));
}

TEST(IniFile, MissingFileIsAnEmptyDocument) {
  test::TempDir dir;
  IniFile ini(dir / "kestrane.ini");
  EXPECT_FALSE(ini.exists());
  EXPECT_EQ(ini.value("Game", "Executable"), "");
  ini.setValue("Game", "Executable", "SCIV.EXE");
  test::RecordingHost host;
  ASSERT_TRUE(ini.save(host));
  // A save writes CRLF endings, and the section's name keeps the case passed to setValue.
  EXPECT_EQ(ReadText(dir / "kestrane.ini"), "[Game]\r\nExecutable=SCIV.EXE\r\n");
  EXPECT_TRUE(ini.exists());
  EXPECT_TRUE(host.reports.empty());
}

TEST(IniFile, SaveKeepsWhatItDoesNotKnow) {
  test::TempDir dir;
  WriteText(dir / "game.ini", "; made by hand\r\n[GAME]\r\nname = Old\r\nExtra=1\r\n");
  IniFile ini(dir / "game.ini");
  ini.setValue("Game", "Name", "New");
  ini.setValue("Game", "Executable", "SCIV.EXE");
  ini.setValue("View", "n000", "Ego");
  test::RecordingHost host;
  ASSERT_TRUE(ini.save(host));
  // The existing key stays in place with the new name case, new keys go to the end of their
  // section, and a new section follows a blank line.
  EXPECT_EQ(ReadText(dir / "game.ini"),
            "; made by hand\r\n[GAME]\r\nName=New\r\nExtra=1\r\nExecutable=SCIV.EXE\r\n\r\n[View]\r\nn000=Ego\r\n");
  // Read back, the document is the same.
  EXPECT_EQ(IniFile(dir / "game.ini").value("view", "N000"), "Ego");
}

TEST(IniFile, NewKeyGoesBeforeTheBlankLinesThatEndItsSection) {
  test::TempDir dir;
  WriteText(dir / "game.ini", "[Game]\nName=A\n\n[Pic]\nn001=Hall\n");
  IniFile ini(dir / "game.ini");
  ini.setValue("game", "Executable", "SCIV.EXE");
  test::RecordingHost host;
  ASSERT_TRUE(ini.save(host));
  // The LF input comes back as CRLF.
  EXPECT_EQ(ReadText(dir / "game.ini"), "[Game]\r\nName=A\r\nExecutable=SCIV.EXE\r\n\r\n[Pic]\r\nn001=Hall\r\n");
}

TEST(IniFile, FailedSaveReportsAndLeavesTheOldFile) {
  test::TempDir dir;
  WriteText(dir / "game.ini", "[Game]\r\nName=Old\r\n");
  IniFile ini(dir / "game.ini");
  ini.setValue("Game", "Name", "New");
  // Every step of the write in turn: the old file survives each failure whole.
  test::RecordingHost counting;
  test::ScopedFileFaults counted(counting);
  // A fault-free save of a fresh copy writes the old contents again and counts the file steps.
  ASSERT_TRUE(IniFile(dir / "game.ini").save(counting));
  const int steps = counted.steps();
  ASSERT_GT(steps, 0);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE(step);
    test::RecordingHost host;
    // Makes the given step fail.
    test::ScopedFileFaults fault(host, step);
    const bool saved = ini.save(host);
    // Only the folder's flush comes after the new file took the old one's place: the save is
    // made, and its failure a warning.
    EXPECT_EQ(saved, step == steps);
    EXPECT_EQ(ReadText(dir / "game.ini"), saved ? "[Game]\r\nName=New\r\n" : "[Game]\r\nName=Old\r\n");
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0].kind, saved ? MessageKind::Warning : MessageKind::Error);
    // Restores the old file for the next round.
    WriteText(dir / "game.ini", "[Game]\r\nName=Old\r\n");
  }
  // No replacement file is left behind after any of the failures.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / (std::string("game.ini") + kReplaceSuffix)));
}

TEST(IniFile, UnwritableFolderIsReported) {
  test::TempDir dir;
  IniFile ini(dir / "no-such-folder" / "game.ini");
  ini.setValue("Game", "Name", "X");
  test::RecordingHost host;
  // The parent folder does not exist, so the save fails and the report names it.
  EXPECT_FALSE(ini.save(host));
  ASSERT_EQ(host.reports.size(), 1u);
  EXPECT_NE(host.reports[0].text.find("no-such-folder"), std::string::npos) << host.reports[0].text;
}

}  // namespace
}  // namespace kestrane
