#pragma once
// Writing game files so that no crash, full disk or kill leaves them worse than before: data is
// appended and flushed before anything names it, and a whole file is replaced by writing a
// temporary file beside it, flushing it and renaming it over the old one.
//
// Every step that changes the disk (a write, a flush, a rename, a delete, a folder flush) is
// counted against the FileFaults of the host the write reports to, so a test can make the Nth
// one fail to show what a failure at that moment leaves.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// The steps counted since the plan was set, and the one (from 1; 0 for none) that fails, once,
// as a full disk would. A test first counts an operation's steps, then fails each in turn.
struct FileFaults {
  int failAt = 0;
  int count = 0;
};

// The suffix of the temporary file that ReplaceFile writes beside its target; leftovers of a
// killed write are removed when the game is next opened.
inline constexpr const char* kReplaceSuffix = ".kestrane-tmp";

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return m_fd; }
  bool ok() const { return m_fd >= 0; }

 private:
  int m_fd;
};

// A file whose bytes are written and whose flush is still to come, so that several files can be
// flushed at the same time (FlushTogether): their waits for the disk then overlap.
struct WrittenFile {
  std::filesystem::path path;
  FileDescriptor fd;
  int flushError = 0;  // the system's error code when FlushTogether failed to flush it
};

// Flushes every file at the same time and waits for all of them. Each flush is one step,
// counted in the order of `files` before any starts; the first of them that fails is reported
// as "Unable to write file %s! <the system's reason>." (one report, as for a single file), and
// every file that failed keeps its error in flushError.
bool FlushTogether(const std::vector<WrittenFile*>& files, Host& host);

// Appends `data` to the existing file `path` and flushes it to the disk; `offset` receives the
// file's size before the append. A missing file reports "Unable to open file %s!", a failed
// write or flush "Unable to write file %s! <the system's reason>." and cuts the file back to
// its old size.
bool AppendToFile(const std::filesystem::path& path, ByteSpan data, uint64_t& offset, Host& host);
// AppendToFile without the flush, which is left to the caller (who cuts the file back to
// `offset` when it fails). A failed write is reported and cut back here.
std::optional<WrittenFile> AppendUnflushed(const std::filesystem::path& path, ByteSpan data, uint64_t& offset,
                                           Host& host);

// Cuts a file back to `size` (undoing an append that nothing names); best effort, not counted.
void CutBack(const std::filesystem::path& path, uint64_t size);

// Creates (or empties) `path`, writes `data` and flushes it. Reports as AppendToFile.
bool WriteNewFile(const std::filesystem::path& path, ByteSpan data, Host& host);
// WriteNewFile without the flush, which is left to the caller.
std::optional<WrittenFile> WriteUnflushed(const std::filesystem::path& path, ByteSpan data, Host& host);

// A new file too large to build in memory first (a rebuilt volume), written as it is made:
// appended pieces are gathered, without copying them, and written out in batches of 2 MiB (each
// write one step); Finish writes the rest and flushes the file. The disk starts writing each
// batch back at once, so that the flush finds little left to do. The first failed step is
// reported as WriteNewFile reports it and ends the writing; the caller then removes the file.
class NewFileWriter {
 public:
  // Creates (or empties) `path`; not ok() after "Unable to open file %s!".
  NewFileWriter(std::filesystem::path path, Host& host);
  NewFileWriter(const NewFileWriter&) = delete;
  NewFileWriter& operator=(const NewFileWriter&) = delete;

  bool ok() const { return m_ok; }
  // The bytes appended so far.
  uint64_t size() const { return m_written + m_gatheredBytes; }
  // Adds `data` at the end; its bytes must stay valid until Finish. False once a step has
  // failed.
  bool Append(ByteSpan data);
  // Writes the rest and flushes the file, at the same time as `alongside` (see FlushTogether);
  // false once a step has failed.
  bool Finish(const std::vector<WrittenFile*>& alongside = {});

 private:
  bool Write(uint64_t bytes);

  WrittenFile m_file;
  Host& m_host;
  bool m_ok;
  uint64_t m_written = 0;
  std::vector<ByteSpan> m_gathered;
  uint64_t m_gatheredBytes = 0;
};

// Replaces `path` with `data`: writes path + kReplaceSuffix, flushes it, renames it over `path`
// (keeping the old file's permissions) and flushes the folder. On failure before the rename
// the old file is untouched and the temporary file removed; `renamed` (when given) tells
// whether the new content is in place, which it is when only the folder flush failed.
bool ReplaceFile(const std::filesystem::path& path, ByteSpan data, Host& host, bool* renamed = nullptr);
// ReplaceFile in two steps, for a file flushed together with others (FlushTogether):
// WriteReplacement writes the temporary file without flushing it (and leaves none on failure);
// once it is flushed, PutReplacement renames it over `path` and flushes the folder, reporting
// as ReplaceFile. The caller removes the temporary file when the flush fails.
std::optional<WrittenFile> WriteReplacement(const std::filesystem::path& path, ByteSpan data, Host& host);
bool PutReplacement(const std::filesystem::path& path, Host& host, bool* renamed = nullptr);

// ReplaceFile in two steps, for a file that must wait for another change (an object file for
// the save of its script): the pending file (PendingOf, path + kPendingSuffix) is written, left
// to the caller to flush (FlushTogether, with the files of that change), then put in place. A
// failed write or rename removes it. Opening a game leaves pending files alone, since the
// change they wait for may be that very save; a later WritePending of the same path overwrites
// one a kill left behind.
inline constexpr const char* kPendingSuffix = ".kestrane-new";
std::filesystem::path PendingOf(const std::filesystem::path& path);
std::optional<WrittenFile> WritePending(const std::filesystem::path& path, ByteSpan data, Host& host);
bool PutPending(const std::filesystem::path& path, Host& host);

// Overwrites bytes in place at `offset` of an existing file and flushes it.
bool PatchFile(const std::filesystem::path& path, uint64_t offset, ByteSpan data, Host& host);

// Renames `from` to `to` (replacing `to`); "Unable to write file %s!" names `to` on failure.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, Host& host);

// Deletes a file; a file that is already gone is success. Reports "Unable to delete file %s!".
bool RemoveFile(const std::filesystem::path& path, Host& host);

// Flushes a folder's entries (renames, creations, deletions) to the disk.
bool SyncFolder(const std::filesystem::path& folder, Host& host);

// The size of a file, or nothing when it cannot be examined.
std::optional<uint64_t> FileSize(const std::filesystem::path& path);

}  // namespace kestrane
