// The writer of large new files (the rebuilt volume): pieces of any size, several buffers'
// worth, come out whole and in order; a failed write or flush is reported once and stops it.
#include <gtest/gtest.h>

#include "core/archive/safe_file.h"
#include "support/file_faults.h"
#include "writer_fixture.h"

namespace kestrane {
namespace {

using test::FileBytes;
using test::RecordingHost;
using test::TempDir;

// Pieces from a few bytes to more than the writer's 2 MiB buffer, 6.5 MB in all.
std::vector<Bytes> Pieces() {
  std::vector<Bytes> pieces;
  uint8_t next = 0;
  for (size_t size : {size_t(3), size_t(70000), size_t(3) << 20, size_t(1), size_t(1) << 20, size_t(2500000)}) {
    Bytes piece(size);
    for (uint8_t& b : piece) b = next++;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

// Writes the pieces; true when every step succeeded.
bool WritePieces(const std::filesystem::path& path, const std::vector<Bytes>& pieces, Host& host) {
  NewFileWriter writer(path, host);
  bool ok = writer.ok();
  for (const Bytes& piece : pieces) ok = ok && writer.Append(piece);
  return ok && writer.Finish();
}

TEST(NewFileWriter, PiecesComeOutWholeAndInOrder) {
  TempDir dir;
  RecordingHost host;
  const auto pieces = Pieces();
  NewFileWriter writer(dir / "respak.tmp", host);
  ASSERT_TRUE(writer.ok());
  Bytes expected;
  for (const Bytes& piece : pieces) {
    ASSERT_TRUE(writer.Append(piece));
    expected.insert(expected.end(), piece.begin(), piece.end());
    EXPECT_EQ(writer.size(), expected.size());
  }
  ASSERT_TRUE(writer.Finish());
  EXPECT_EQ(FileBytes(dir / "respak.tmp"), expected);
  EXPECT_TRUE(host.reports.empty());
}

TEST(NewFileWriter, EachFailedStepIsReportedOnceAndStopsTheWriting) {
  TempDir dir;
  const auto path = dir / "respak.tmp";
  const auto pieces = Pieces();
  RecordingHost counting;
  int steps = 0;
  {
    test::ScopedFileFaults counted(counting);
    ASSERT_TRUE(WritePieces(path, pieces, counting));
    steps = counted.steps();
  }
  ASSERT_GE(steps, 4);  // several buffers' writes, then the flush
  for (int step = 1; step <= steps; ++step) {
    RecordingHost host;
    test::ScopedFileFaults fault(host, step);
    EXPECT_FALSE(WritePieces(path, pieces, host)) << step;
    EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to write file " + path.string() + "! Input/output error."})
        << step;
  }
}

TEST(NewFileWriter, AFailedFlushOfAFileAlongsideIsReportedNamingIt) {
  TempDir dir;
  RecordingHost host;
  const auto pieces = Pieces();
  NewFileWriter writer(dir / "respak.tmp", host);
  for (const Bytes& piece : pieces) ASSERT_TRUE(writer.Append(piece));
  auto map = WriteUnflushed(dir / "resmap.tmp", Bytes{1, 2, 3}, host);
  ASSERT_TRUE(map);
  {
    // Finish's steps: the last write, the writer's flush, the map's flush.
    test::ScopedFileFaults fault(host, 3);
    EXPECT_FALSE(writer.Finish({&*map}));
  }
  EXPECT_EQ(host.texts(),
            std::vector<std::string>{"Unable to write file " + (dir / "resmap.tmp").string() + "! Input/output error."});
  EXPECT_FALSE(writer.ok());
}

TEST(NewFileWriter, AFileThatCannotBeCreatedIsReported) {
  TempDir dir;
  RecordingHost host;
  const auto path = dir / "missing" / "respak.tmp";
  NewFileWriter writer(path, host);
  EXPECT_FALSE(writer.ok());
  EXPECT_FALSE(writer.Append(Bytes{1, 2, 3}));
  EXPECT_FALSE(writer.Finish());
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to open file " + path.string() + "!"});
}

}  // namespace
}  // namespace kestrane
