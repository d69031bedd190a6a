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

// Appends `data` to the existing file `path` and flushes it to the disk; `offset` receives the
// file's size before the append. A missing file reports "Unable to open file %s!", a failed
// write or flush "Unable to write file %s! <the system's reason>." and cuts the file back to
// its old size.
bool AppendToFile(const std::filesystem::path& path, ByteSpan data, uint64_t& offset, Host& host);

// Cuts a file back to `size` (undoing an append that nothing names); best effort, not counted.
void CutBack(const std::filesystem::path& path, uint64_t size);

// Creates (or empties) `path`, writes `data` and flushes it. Reports as AppendToFile.
bool WriteNewFile(const std::filesystem::path& path, ByteSpan data, Host& host);

// A new file too large to build in memory first (a rebuilt volume), written as it is made:
// appended bytes gather in a buffer that is written out each time it fills (each write one
// step), and Finish writes the rest and flushes the file. The first failed step is reported
// as WriteNewFile reports it and ends the writing; the caller then removes the file.
class NewFileWriter {
 public:
  // Creates (or empties) `path`; not ok() after "Unable to open file %s!".
  NewFileWriter(std::filesystem::path path, Host& host);
  ~NewFileWriter();
  NewFileWriter(const NewFileWriter&) = delete;
  NewFileWriter& operator=(const NewFileWriter&) = delete;

  bool ok() const { return m_ok; }
  // The bytes appended so far.
  uint64_t size() const { return m_written + m_buffer.size(); }
  // Adds `data` at the end; false once a step has failed.
  bool Append(ByteSpan data);
  // Writes what the buffer holds and flushes the file; false once a step has failed.
  bool Finish();

 private:
  bool WriteBuffer();

  std::filesystem::path m_path;
  Host& m_host;
  int m_fd;
  bool m_ok;
  uint64_t m_written = 0;
  Bytes m_buffer;
};

// Replaces `path` with `data`: writes path + kReplaceSuffix, flushes it, renames it over `path`
// (keeping the old file's permissions) and flushes the folder. On failure before the rename
// the old file is untouched and the temporary file removed; `renamed` (when given) tells
// whether the new content is in place, which it is when only the folder flush failed.
bool ReplaceFile(const std::filesystem::path& path, ByteSpan data, Host& host, bool* renamed = nullptr);

// ReplaceFile in two steps, for a file that must wait for another change (an object file for
// the save of its script): the pending file (PendingOf, path + kPendingSuffix) is written and
// flushed, then put in place. A failed step removes it. Opening a game leaves pending files
// alone, since the change they wait for may be that very save; a later WritePending of the
// same path overwrites one a kill left behind.
inline constexpr const char* kPendingSuffix = ".kestrane-new";
std::filesystem::path PendingOf(const std::filesystem::path& path);
bool WritePending(const std::filesystem::path& path, ByteSpan data, Host& host);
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
