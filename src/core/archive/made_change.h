#pragma once
// A change counts as made once its new files are in place: a replaced file renamed over the
// old one, or the write journal committed (the next open finishes it). A disk step that fails
// after that point (a folder flush, the journal's removal) loses nothing, so it is told as a
// warning and the change is reported made: the caller then brings the open game in step with
// its files as after any success.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// Holds back the reports of writes made on behalf of `inner` (their disk steps count against
// inner's FileFaults), so the caller decides once it knows whether the change was made.
class HeldReports : public Host {
 public:
  explicit HeldReports(Host& inner);
  Button report(int kind, const std::string& text) override;
  void status(const std::string& text) override { m_inner.status(text); }

  // Hands the held reports on to the inner host, in order.
  void Release();
  bool any() const { return !m_reports.empty(); }
  // The system's error code of the failure first reported (the writers report straight after
  // the failed call, while errno still holds its reason).
  int firstError() const { return m_firstError; }

 private:
  Host& m_inner;
  std::vector<std::pair<int, std::string>> m_reports;
  int m_firstError = 0;
};

// Warns through `host` that the change to `path` is made although a step after it failed:
// "The change to %s is made, but the disk reported a failure while finishing it! <reason>."
void ReportMadeWithFailure(Host& host, const std::filesystem::path& path, int error);

// ReplaceFile, made once the new file is renamed into place: a failed folder flush after the
// rename is the warning above and the result true. A failure before it is reported as
// ReplaceFile reports it and leaves the old file.
bool ReplaceMade(const std::filesystem::path& path, ByteSpan data, Host& host);

// PutReplacement (the second step of a replacement flushed with other files), made once the
// new file is renamed into place, as ReplaceMade.
bool PutReplacementMade(const std::filesystem::path& path, Host& host);

// PutPending, made once the pending file bears the name of `path`: a failed folder flush after
// the rename is the warning above and the result true.
bool PutPendingMade(const std::filesystem::path& path, Host& host);

}  // namespace kestrane
