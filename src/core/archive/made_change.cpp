#include "core/archive/made_change.h"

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

}  // namespace kestrane
