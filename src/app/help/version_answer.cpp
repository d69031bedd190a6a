/*
 * Judges the update check by cleaning the server's answer and the program's own padded label the
 * same way, so only the label texts are compared.
 */
#include "app/help/version_answer.h"

#include "core/version.h"

namespace kestrane {
namespace {

QString LabelText(QByteArray bytes) {
  bytes = bytes.left(kVersionFileBytes);
  // For example, "1.2\0junk" padded with spaces becomes "1.2": it is cut to 20 bytes, then at the
  // NUL, then trimmed.
  if (const int nul = bytes.indexOf('\0'); nul >= 0) bytes.truncate(nul);
  return QString::fromLatin1(bytes).trimmed();
}

}  // namespace

QByteArray OwnVersionFileLabel() { return QByteArray(kVersionLabel).leftJustified(kVersionFileBytes, ' ', true); }

VersionAnswer JudgeVersionAnswer(const QByteArray& received) {
  const QString latest = LabelText(received);
  if (latest.isEmpty()) return {};
  if (latest == LabelText(OwnVersionFileLabel())) return {VersionAnswer::Current, latest};
  return {VersionAnswer::Newer, latest};
}

}  // namespace kestrane
