#include "core/archive/made_change.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "core/archive/safe_file.h"

namespace kestrane {

HeldReports::HeldReports(Host& inner) : m_inner(inner) { fileFaults = inner.fileFaults; }

Button HeldReports::report(int kind, const std::string& text) {
  if (m_reports.empty()) m_firstError = errno;
  m_reports.emplace_back(kind, text);
  return Button::Ok;
}

void HeldReports::Release() {
  for (const auto& [kind, text] : m_reports) m_inner.report(kind, text);
  m_reports.clear();
}

void ReportMadeWithFailure(Host& host, const std::filesystem::path& path, int error) {
  host.report(MessageKind::Warning, "The change to " + path.string() +
                                        " is made, but the disk reported a failure while finishing it! " +
                                        std::strerror(error) + ".");
}

namespace {

// Runs a replacement of `path` that tells whether its rename happened, with its reports held:
// made once renamed, a later failure being the warning.
bool MadeOnceRenamed(const std::filesystem::path& path, Host& host,
                     const std::function<bool(Host&, bool* renamed)>& replace) {
  HeldReports held(host);
  bool renamed = false;
  const bool written = replace(held, &renamed);
  if (!written && !renamed) {
    held.Release();
    return false;
  }
  if (held.any()) ReportMadeWithFailure(host, path, held.firstError());
  return true;
}

// Whether two paths name one file.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool ReplaceMade(const std::filesystem::path& path, ByteSpan data, Host& host) {
  return MadeOnceRenamed(path, host, [&](Host& held, bool* renamed) { return ReplaceFile(path, data, held, renamed); });
}

bool PutReplacementMade(const std::filesystem::path& path, Host& host) {
  return MadeOnceRenamed(path, host, [&](Host& held, bool* renamed) { return PutReplacement(path, held, renamed); });
}

bool PutPendingMade(const std::filesystem::path& path, Host& host) {
  struct stat pending {};
  const bool known = ::stat(PendingOf(path).c_str(), &pending) == 0;
  HeldReports held(host);
  if (PutPending(path, held)) return true;
  // A rename keeps the file: when `path` is now the pending file, only the folder's flush failed.
  struct stat now {};
  if (!known || ::stat(path.c_str(), &now) != 0 || !SameFile(now, pending)) {
    held.Release();
    return false;
  }
  ReportMadeWithFailure(host, path, held.firstError());
  return true;
}

}  // namespace kestrane
