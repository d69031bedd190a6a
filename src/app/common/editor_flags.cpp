/*
 * Sets and clears flag bits of an editor record; the modified bit is also copied to the
 * sub-window's unsaved-changes mark.
 */
#include "app/common/editor_flags.h"

#include <QMdiSubWindow>

namespace kestrane {

void SetFlag(EditorRecord* record, uint16_t flag, bool on) {
  if (!record) return;
  if (on)
    record->flags |= flag;
  else
    record->flags &= uint16_t(~flag);
}

void SetModified(EditorRecord* record, bool modified) {
  SetFlag(record, EditorFlag::Modified, modified);
  // A record without a sub-window gets the bit alone.
  if (record && record->subWindow) record->subWindow->setWindowModified(modified);
}

}  // namespace kestrane
