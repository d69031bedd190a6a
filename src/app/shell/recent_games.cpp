/*
 * Keeps the recent-games list newest first, with no two paths equal when case is ignored, and no
 * longer than kMaxRecentGames. add does all the ordering; setPaths rebuilds the list through add.
 */
#include "app/shell/recent_games.h"

#include "app/shell/Config.h"

namespace kestrane {

void RecentGames::add(const QString& path) {
  for (qsizetype i = 0; i < m_paths.size(); ++i) {
    if (m_paths[i].compare(path, Qt::CaseInsensitive) == 0) {
      m_paths.removeAt(i);
      break;
    }
  }
  m_paths.prepend(path);
  while (m_paths.size() > kMaxRecentGames) m_paths.removeLast();
}

void RecentGames::setPaths(const QStringList& paths) {
  m_paths.clear();
  // Paths are added from last to first, so the first given path ends on top, and duplicates and
  // the length limit are handled as in add.
  for (qsizetype i = paths.size() - 1; i >= 0; --i) add(paths[i]);
}

// An index outside the list gives an empty path through value(), so the caption is just "&i ".
QString RecentGames::caption(int i) const { return QStringLiteral("&%1 %2").arg(i).arg(m_paths.value(i)); }

}  // namespace kestrane
