/*
 * Tests the write journal and the file helpers it relies on. A journal is a text list of rename,
 * delete and patch actions kept inside the game folder; FormatJournal writes it and ParseJournal
 * reads it back. CommitAndRun records the list and then carries it out. RecoverInterruptedWrites
 * finishes a recorded list, or removes leftover temporary files when there is none. ReplaceFile
 * and AppendToFile are checked for what they leave on disk when a step fails or the file is
 * missing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/archive/safe_file.h"
#include "core/archive/write_journal.h"
#include "support/file_faults.h"
#include "writer_fixture.h"

namespace kestrane {
namespace {

using test::FileBytes;
using test::RecordingHost;
using test::TempDir;

// Binary mode keeps the bytes on disk exactly the string's characters.
void Put(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
std::string Text(const std::filesystem::path& p) {
  const Bytes b = FileBytes(p);
  return std::string(b.begin(), b.end());
}

TEST(WriteJournal, TextRoundTrips) {
  const std::vector<JournalAction> actions{RenameAction("respak.tmp", "RESOURCE.001"), DeleteAction("resource.000"),
                                           PatchAction("resource.001", 1234, Bytes{0x2C, 0x09})};
  const std::string text = FormatJournal(actions);
  // A version header, one tab-separated line per action with a decimal offset and lower-case hex
  // bytes, then an end line; the rename keeps its target's case.
  EXPECT_EQ(text,
            "kestrane-journal 1\nrename\trespak.tmp\tRESOURCE.001\ndelete\tresource.000\npatch\tresource.001\t1234\t2c09\nend\n");
  const auto back = ParseJournal(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 3u);
  EXPECT_EQ((*back)[0].target, "RESOURCE.001");
  EXPECT_EQ((*back)[2].offset, 1234u);
  EXPECT_EQ((*back)[2].bytes, (Bytes{0x2C, 0x09}));
}

TEST(WriteJournal, DamagedOrEscapingJournalsAreRefused) {
  // Refused: empty text, a missing end line, a version other than 1, any path that leaves the
  // folder, an odd count of hex digits, a negative offset and an unknown action.
  const char* bad[] = {
      "",
      "kestrane-journal 1\ndelete\tresource.000\n",           // no end line
      "kestrane-journal 2\nend\n",                            // unknown version
      "kestrane-journal 1\ndelete\t../resource.000\nend\n",   // leaves the folder
      "kestrane-journal 1\nrename\ta\t..\nend\n",
      "kestrane-journal 1\nrename\ta\t/etc/passwd\nend\n",
      "kestrane-journal 1\npatch\tresource.001\t12\t2c0\nend\n",  // odd hex
      "kestrane-journal 1\npatch\tresource.001\t-1\t2c09\nend\n",
      "kestrane-journal 1\ntruncate\tresource.001\nend\n",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseJournal(text));
  }
}

TEST(WriteJournal, CommitRunsTheActionsAndRemovesTheJournal) {
  TempDir dir;
  Put(dir / "new.tmp", "new");
  Put(dir / "target", "old");
  Put(dir / "gone", "x");
  Put(dir / "patched", "abcdef");
  RecordingHost host;
  ASSERT_TRUE(CommitAndRun(dir.path(),
                           {RenameAction("new.tmp", "target"), DeleteAction("gone"), PatchAction("patched", 2, Bytes{'X', 'Y'})},
                           host));
  EXPECT_EQ(Text(dir / "target"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
  EXPECT_FALSE(std::filesystem::exists(dir / "new.tmp"));
  // The patch overwrites two bytes from offset 2, so "abcdef" becomes "abXYef" at the same length.
  EXPECT_EQ(Text(dir / "patched"), "abXYef");
  // A list that runs to the end removes its journal.
  EXPECT_FALSE(JournalPresent(dir.path()));
  EXPECT_TRUE(host.reports.empty());
}

// After the commit, a list that fails twice (run again at once) leaves the change to the next
// load: not made, one report of the second run's failure, the journal kept.
TEST(WriteJournal, AListThatCannotRunIsLeftToTheNextLoad) {
  TempDir dir;
  Put(dir / "new.tmp", "new");
  Put(dir / "target", "old");
  RecordingHost host;
  bool committed = false;
  EXPECT_FALSE(CommitAndRun(dir.path(), {RenameAction("new.tmp", "target"), PatchAction("absent", 0, Bytes{'Z'})},
                            host, &committed));
  // committed is true because the journal was recorded, even though running the list failed.
  EXPECT_TRUE(committed);
  // The rename runs first; the patch on a missing file is what fails, reported once.
  EXPECT_EQ(host.reports, test::OneError("Unable to open file " + (dir / "absent").string() + "!"));
  EXPECT_TRUE(JournalPresent(dir.path()));
  // Once the file is back, opening the game finishes the change.
  Put(dir / "absent", "a");
  RecordingHost later;
  RecoverInterruptedWrites(dir.path(), later);
  EXPECT_EQ(Text(dir / "target"), "new");
  // Recovery runs the whole list again, and the patch writes Z at offset 0 of the new one-byte
  // file.
  EXPECT_EQ(Text(dir / "absent"), "Z");
  EXPECT_FALSE(JournalPresent(dir.path()));
  EXPECT_TRUE(later.reports.empty());
}

// A change killed after its commit is finished by the next load; running the list again after
// some of it was done is harmless.
TEST(WriteJournal, RecoveryFinishesACommittedChange) {
  TempDir dir;
  // new.tmp is absent and target already holds the new text, so recovery must take the rename as
  // done.
  Put(dir / "target", "new");  // the rename already happened
  Put(dir / "gone", "x");
  Put(dir / "patched", "abXYef");
  Put(dir / kJournalName, FormatJournal({RenameAction("new.tmp", "target"), DeleteAction("gone"),
                                         PatchAction("patched", 2, Bytes{'X', 'Y'})}));
  RecordingHost host;
  RecoverInterruptedWrites(dir.path(), host);
  EXPECT_EQ(Text(dir / "target"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
  // The patch is applied again with the same two bytes, so the file does not change.
  EXPECT_EQ(Text(dir / "patched"), "abXYef");
  EXPECT_FALSE(JournalPresent(dir.path()));
  EXPECT_TRUE(host.reports.empty());
}

TEST(WriteJournal, RecoveryWithoutJournalRemovesUncommittedFiles) {
  TempDir dir;
  // With no journal, every one of these temporary names is deleted and the real map is kept.
  for (const std::string name : {"resmap.tmp", "respak.tmp", "kestrane-journal.tmp", "resource.map.kestrane-tmp"})
    Put(dir / name, "partial");
  Put(dir / "resource.map", "keep");
  RecordingHost host;
  RecoverInterruptedWrites(dir.path(), host);
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(dir.path())) names.push_back(item.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"resource.map"});
  EXPECT_EQ(Text(dir / "resource.map"), "keep");
}

TEST(WriteJournal, DamagedJournalIsReportedAndLeftAlone) {
  TempDir dir;
  // Without its end line the journal does not parse, so none of its actions runs and the journal
  // stays.
  Put(dir / kJournalName, "kestrane-journal 1\ndelete\tresource.000\n");
  Put(dir / "resource.000", "data");
  RecordingHost host;
  RecoverInterruptedWrites(dir.path(), host);
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to finish the interrupted change recorded in " +
                                                   (dir / kJournalName).string() + "!"});
  EXPECT_TRUE(std::filesystem::exists(dir / "resource.000"));
  EXPECT_TRUE(JournalPresent(dir.path()));
}

TEST(SafeFile, ReplaceKeepsTheOldFileWhenAnyStepBeforeTheRenameFails) {
  TempDir dir;
  Put(dir / "file", "old");
  // Mode 0640 is set so the later successful replace can show the old file's permissions are kept.
  std::filesystem::permissions(dir / "file", std::filesystem::perms(0640));
  RecordingHost host;
  // A fault at any of these steps must leave the old text, report renamed as false and remove the
  // temporary file ending in kReplaceSuffix.
  for (int step = 1; step <= 3; ++step) {  // write, flush, rename
    SCOPED_TRACE(step);
    test::ScopedFileFaults fault(host, step);
    bool renamed = true;
    EXPECT_FALSE(ReplaceFile(dir / "file", Bytes{'n', 'e', 'w'}, host, &renamed));
    EXPECT_FALSE(renamed);
    EXPECT_EQ(Text(dir / "file"), "old");
    EXPECT_FALSE(std::filesystem::exists(dir / ("file" + std::string(kReplaceSuffix))));
  }
  test::ScopedFileFaults counted(host);
  EXPECT_TRUE(ReplaceFile(dir / "file", Bytes{'n', 'e', 'w'}, host));
  EXPECT_EQ(counted.steps(), 4);  // write, flush, rename, folder flush
  EXPECT_EQ(Text(dir / "file"), "new");
  EXPECT_EQ(std::filesystem::status(dir / "file").permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
}

TEST(SafeFile, AppendReportsAMissingFileAndGivesTheOffset) {
  TempDir dir;
  RecordingHost host;
  uint64_t offset = 99;
  EXPECT_FALSE(AppendToFile(dir / "none", Bytes{1}, offset, host));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to open file " + (dir / "none").string() + "!"});
  Put(dir / "vol", "abc");
  EXPECT_TRUE(AppendToFile(dir / "vol", Bytes{'d', 'e'}, offset, host));
  // On success the offset is the file's size before the append, where the new bytes begin.
  EXPECT_EQ(offset, 3u);
  EXPECT_EQ(Text(dir / "vol"), "abcde");
}

}  // namespace
}  // namespace kestrane
