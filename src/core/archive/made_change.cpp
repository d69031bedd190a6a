#include "core/archive/made_change.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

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

bool ReplaceMade(const std::filesystem::path& path, ByteSpan data, Host& host) {
  HeldReports held(host);
  bool renamed = false;
  const bool written = ReplaceFile(path, data, held, &renamed);
  if (!written && !renamed) {
    held.Release();
    return false;
  }
  if (held.any()) ReportMadeWithFailure(host, path, held.firstError());
  return true;
}

namespace {

// Whether two paths name one file.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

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
