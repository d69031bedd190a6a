#pragma once
// The commit point of changes that touch more than one game file (a rebuild replaces the map
// and the volumes; a renumber patches the map and a volume header).
//
// The change first writes every new file completely under a temporary name and flushes it.
// It then commits by creating the journal atomically (written as "kestrane-journal.tmp",
// flushed, renamed to "kestrane.journal", folder flushed): a list of renames, deletions and
// in-place patches, each of which can be run again without harm. It runs the list and deletes
// the journal. Opening a game first runs RecoverInterruptedWrites: with a journal present it
// runs the list again (the temporary files it names are complete); without one it deletes
// the temporary files a killed change left behind. So a game is always opened either as it
// was before the change or as the change leaves it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

inline constexpr const char* kJournalName = "kestrane.journal";
inline constexpr const char* kJournalTempName = "kestrane-journal.tmp";
// The rebuild's new map and new volume while they are being written.
inline constexpr const char* kRebuildMapTemp = "resmap.tmp";
inline constexpr const char* kRebuildVolumeTemp = "respak.tmp";

// One step of a committed change; file names are bare names inside the game folder.
struct JournalAction {
  enum class Kind { Rename, Delete, Patch };
  Kind kind = Kind::Delete;
  std::string file;     // rename: the source; delete and patch: the file
  std::string target;   // rename: the new name
  uint64_t offset = 0;  // patch: where the bytes go
  Bytes bytes;          // patch: the bytes
};

JournalAction RenameAction(const std::string& from, const std::string& to);
JournalAction DeleteAction(const std::string& file);
JournalAction PatchAction(const std::string& file, uint64_t offset, Bytes bytes);

// The journal's text, and its reading back (nothing when it is damaged or names a path that
// leaves the folder).
std::string FormatJournal(const std::vector<JournalAction>& actions);
std::optional<std::vector<JournalAction>> ParseJournal(const std::string& text);

// Commits the actions (writes the journal atomically), runs them and removes the journal.
// A failure before the commit leaves the folder as it was and returns false. After it, the
// change is made (true) once the actions have run, a failed step then being a warning through
// host (see made_change.h); actions that cannot run return false and leave the journal, and the
// change is finished the next time the game is opened. `committed` (when given) tells whether
// the commit point was passed, so that a caller undoes its own preparations only when it was not.
bool CommitAndRun(const std::filesystem::path& folder, const std::vector<JournalAction>& actions, Host& host,
                  bool* committed = nullptr);

// Whether a committed change has not been finished yet (its journal is in the folder).
bool JournalPresent(const std::filesystem::path& folder);

// Finishes a committed change or removes an uncommitted change's temporary files. Run at the
// start of every game load; touches nothing when there is nothing to do.
void RecoverInterruptedWrites(const std::filesystem::path& folder, Host& host);

}  // namespace kestrane
