#pragma once
// The recent-games list: at most ten folders, most recent first, shown in the Open button's
// drop-down as "&<i> <path>".
#include <QString>
#include <QStringList>

namespace kestrane {

class RecentGames {
 public:
  // Puts `path` at the top. A path already listed (compared without regard to case) moves up
  // instead of being added again; an eleventh path drops the oldest.
  void add(const QString& path);
  void setPaths(const QStringList& paths);
  const QStringList& paths() const { return m_paths; }
  // The menu caption of item i: "&" + i + " " + path.
  QString caption(int i) const;
  bool isEmpty() const { return m_paths.isEmpty(); }

 private:
  QStringList m_paths;
};

}  // namespace kestrane
