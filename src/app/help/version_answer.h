#pragma once
// The update check's comparison: the version file on the publisher's server holds the latest
// release's label as 20 bytes (the label, padded with spaces); the program compares what it
// read with its own label.
#include <QByteArray>
#include <QString>

namespace kestrane {

inline constexpr int kVersionFileBytes = 20;
inline constexpr const char* kDownloadPageUrl = "https://www.kestrane.org/download.html";
inline constexpr const char* kWebSiteUrl = "https://www.kestrane.org/";

// This program's label as its version file holds it: the release label padded to 20 bytes.
QByteArray OwnVersionFileLabel();

struct VersionAnswer {
  enum Kind { Unusable, Current, Newer } kind = Unusable;
  QString latest;  // the label read, for the "newer" detail line
};

// Judges the first bytes of the server's answer (at most 20 are read). The text ends at a NUL;
// trailing spaces and line ends are padding. A shorter answer is compared as received. An
// answer with no label in it is unusable: it says nothing about a newer version.
VersionAnswer JudgeVersionAnswer(const QByteArray& received);

}  // namespace kestrane
