#include "core/archive/write_journal.h"

#include <sstream>

#include "core/archive/game.h"
#include "core/archive/made_change.h"
#include "core/archive/safe_file.h"

namespace kestrane {

namespace {

constexpr const char* kJournalHeader = "kestrane-journal 1";
constexpr const char* kJournalEnd = "end";

// A bare file name: the journal may only touch files inside the game folder.
bool IsBareName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\t\n\r", 0) == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string Hex(ByteSpan bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s += kDigits[b >> 4];
    s += kDigits[b & 15];
  }
  return s;
}

std::optional<Bytes> FromHex(const std::string& s) {
  if (s.size() % 2 != 0) return std::nullopt;
  Bytes out;
  for (size_t i = 0; i < s.size(); i += 2) {
    const std::string pair = s.substr(i, 2);
    if (pair.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    out.push_back(uint8_t(std::stoul(pair, nullptr, 16)));
  }
  return out;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

std::optional<JournalAction> ParseAction(const std::string& line) {
  const auto f = SplitTabs(line);
  if (f.size() == 3 && f[0] == "rename" && IsBareName(f[1]) && IsBareName(f[2])) return RenameAction(f[1], f[2]);
  if (f.size() == 2 && f[0] == "delete" && IsBareName(f[1])) return DeleteAction(f[1]);
  if (f.size() == 4 && f[0] == "patch" && IsBareName(f[1]) && !f[2].empty() &&
      f[2].find_first_not_of("0123456789") == std::string::npos && f[2].size() < 16) {
    auto bytes = FromHex(f[3]);
    if (bytes) return PatchAction(f[1], std::stoull(f[2]), std::move(*bytes));
  }
  return std::nullopt;
}

bool RunAction(const std::filesystem::path& folder, const JournalAction& a, Host& host) {
  std::error_code ec;
  switch (a.kind) {
    case JournalAction::Kind::Rename:
      // Already renamed when the source is gone: the list is being run a second time.
      if (!std::filesystem::exists(folder / a.file, ec)) return true;
      return RenameFile(folder / a.file, folder / a.target, host);
    case JournalAction::Kind::Delete:
      return RemoveFile(folder / a.file, host);
    case JournalAction::Kind::Patch:
      return PatchFile(folder / a.file, a.offset, a.bytes, host);
  }
  return false;
}

// Runs the list and flushes the folder, so that its renames and deletions last.
bool RunList(const std::filesystem::path& folder, const std::vector<JournalAction>& actions, Host& host) {
  for (const auto& a : actions) {
    if (!RunAction(folder, a, host)) return false;
  }
  return SyncFolder(folder, host);
}

// Deletes the journal of a list that has run.
bool RemoveJournal(const std::filesystem::path& folder, Host& host) {
  return RemoveFile(folder / kJournalName, host) && SyncFolder(folder, host);
}

bool RunActions(const std::filesystem::path& folder, const std::vector<JournalAction>& actions, Host& host) {
  return RunList(folder, actions, host) && RemoveJournal(folder, host);
}

// Flushes the journal's name to the disk before anything else changes, then runs the list.
bool RunCommitted(const std::filesystem::path& folder, const std::vector<JournalAction>& actions, Host& host) {
  return SyncFolder(folder, host) && RunList(folder, actions, host);
}

// The steps after the commit point. A failed step has them run once more at once (the list can
// run any number of times), so that a passing failure does not leave the open game behind its
// files; once the list has run, a failure is a warning and the change is made. When the list
// cannot run, its errors are reported and the journal stays for the next open to finish.
bool FinishCommitted(const std::filesystem::path& folder, const std::vector<JournalAction>& actions, Host& host) {
  HeldReports held(host);
  if (!RunCommitted(folder, actions, held)) {
    HeldReports again(host);
    if (!RunCommitted(folder, actions, again)) {
      again.Release();
      return false;
    }
  }
  RemoveJournal(folder, held);
  if (held.any()) ReportMadeWithFailure(host, folder, held.firstError());
  return true;
}

// Removes a leftover temporary file when there is one.
void RemoveLeftover(const std::filesystem::path& path, Host& host) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) RemoveFile(path, host);
}

}  // namespace

JournalAction RenameAction(const std::string& from, const std::string& to) {
  return JournalAction{JournalAction::Kind::Rename, from, to, 0, {}};
}
JournalAction DeleteAction(const std::string& file) { return JournalAction{JournalAction::Kind::Delete, file, "", 0, {}}; }
JournalAction PatchAction(const std::string& file, uint64_t offset, Bytes bytes) {
  return JournalAction{JournalAction::Kind::Patch, file, "", offset, std::move(bytes)};
}

std::string FormatJournal(const std::vector<JournalAction>& actions) {
  std::string text = std::string(kJournalHeader) + "\n";
  for (const auto& a : actions) {
    switch (a.kind) {
      case JournalAction::Kind::Rename: text += "rename\t" + a.file + "\t" + a.target + "\n"; break;
      case JournalAction::Kind::Delete: text += "delete\t" + a.file + "\n"; break;
      case JournalAction::Kind::Patch:
        text += "patch\t" + a.file + "\t" + std::to_string(a.offset) + "\t" + Hex(a.bytes) + "\n";
        break;
    }
  }
  return text + kJournalEnd + "\n";
}

std::optional<std::vector<JournalAction>> ParseJournal(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kJournalHeader) return std::nullopt;
  std::vector<JournalAction> actions;
  while (std::getline(in, line)) {
    if (line == kJournalEnd) return actions;
    auto action = ParseAction(line);
    if (!action) return std::nullopt;
    actions.push_back(std::move(*action));
  }
  return std::nullopt;  // no end line: not a journal this program finished writing
}

bool CommitAndRun(const std::filesystem::path& folder, const std::vector<JournalAction>& actions, Host& host,
                  bool* committed) {
  if (committed) *committed = false;
  const std::string text = FormatJournal(actions);
  const auto temp = folder / kJournalTempName;
  const ByteSpan bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (!WriteNewFile(temp, bytes, host) || !RenameFile(temp, folder / kJournalName, host)) {
    SilentHost quiet;
    RemoveLeftover(temp, quiet);
    return false;
  }
  // The change counts as made once the journal's name is on the disk.
  if (committed) *committed = true;
  return FinishCommitted(folder, actions, host);
}

bool JournalPresent(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::exists(folder / kJournalName, ec);
}

void RecoverInterruptedWrites(const std::filesystem::path& folder, Host& host) {
  std::error_code ec;
  const auto journal = folder / kJournalName;
  if (std::filesystem::exists(journal, ec)) {
    const auto bytes = ReadWholeFile(journal);
    const auto actions = bytes ? ParseJournal(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    if (!actions) {
      host.report(MessageKind::Error, "Unable to finish the interrupted change recorded in " + journal.string() + "!");
      return;
    }
    host.status("Finishing an interrupted change...");
    if (!RunActions(folder, *actions, host)) return;
  }
  RemoveLeftover(folder / kJournalTempName, host);
  RemoveLeftover(folder / kRebuildMapTemp, host);
  RemoveLeftover(folder / kRebuildVolumeTemp, host);
  // Collected first: deleting while the folder is being listed may skip entries.
  std::vector<std::filesystem::path> replaced;
  const std::string suffix = kReplaceSuffix;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = item.path().filename().string();
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      replaced.push_back(item.path());
  }
  for (const auto& path : replaced) RemoveLeftover(path, host);
}

}  // namespace kestrane
