// Files written first and flushed together: every flush is a step counted in the files' order,
// and the first that fails is reported once, naming its file, whichever thread ran it.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/archive/safe_file.h"
#include "support/file_faults.h"
#include "writer_fixture.h"

namespace kestrane {
namespace {

using test::FileBytes;
using test::RecordingHost;
using test::TempDir;

const char* const kNames[] = {"respak.tmp", "resmap.tmp", "box.sco.kestrane-new"};

// The three files, written (step 1 to 3) and not yet flushed.
std::vector<WrittenFile> WriteThree(const TempDir& dir, Host& host) {
  std::vector<WrittenFile> files;
  uint8_t seed = 1;
  for (const char* name : kNames) {
    auto file = WriteUnflushed(dir / name, test::Payload(seed++, 5000), host);
    EXPECT_TRUE(file);
    if (file) files.push_back(std::move(*file));
  }
  return files;
}

std::vector<WrittenFile*> Pointers(std::vector<WrittenFile>& files) {
  std::vector<WrittenFile*> pointers;
  for (auto& file : files) pointers.push_back(&file);
  return pointers;
}

TEST(FlushTogether, EveryFileIsFlushedAndKeepsItsBytes) {
  TempDir dir;
  RecordingHost host;
  test::ScopedFileFaults counted(host);
  auto files = WriteThree(dir, host);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(FlushTogether(Pointers(files), host));
  EXPECT_EQ(counted.steps(), 6);  // three writes, three flushes
  EXPECT_TRUE(host.reports.empty());
  uint8_t seed = 1;
  for (const char* name : kNames) EXPECT_EQ(FileBytes(dir / name), test::Payload(seed++, 5000)) << name;
}

TEST(FlushTogether, TheFirstFailedFlushIsReportedOnceNamingItsFile) {
  // The flushes are steps 4, 5 and 6, in the order of the files.
  for (int flush = 0; flush < 3; ++flush) {
    SCOPED_TRACE(kNames[flush]);
    TempDir dir;
    RecordingHost host;
    test::ScopedFileFaults fault(host, 4 + flush);
    auto files = WriteThree(dir, host);
    EXPECT_FALSE(FlushTogether(Pointers(files), host));
    EXPECT_EQ(host.texts(),
              std::vector<std::string>{"Unable to write file " + (dir / kNames[flush]).string() + "! Input/output error."});
    // Only the failed file keeps an error, so a caller can tell which one it was.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(files[size_t(i)].flushError, i == flush ? EIO : 0) << kNames[i];
  }
}

TEST(FlushTogether, ASystemFailureInAnotherThreadIsReported) {
  TempDir dir;
  RecordingHost host;
  auto files = WriteThree(dir, host);
  ASSERT_EQ(files.size(), 3u);
  // The second flush runs in a thread of its own; a closed descriptor makes it fail.
  WrittenFile closed{dir / "closed.tmp", FileDescriptor()};
  EXPECT_FALSE(FlushTogether({&files[0], &closed, &files[2]}, host));
  EXPECT_EQ(host.texts(),
            std::vector<std::string>{"Unable to write file " + (dir / "closed.tmp").string() + "! Bad file descriptor."});
}

}  // namespace
}  // namespace kestrane
