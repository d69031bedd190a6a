#pragma once
// The flag bits of an editor's registry record, and the modified bit with the window's
// unsaved-changes mark.
#include <cstdint>

#include "app/common/editor_window.h"

namespace kestrane {

// Sets or clears a flag bit of the record (none without a record).
void SetFlag(EditorRecord* record, uint16_t flag, bool on);
// Sets the modified bit and the window's unsaved-changes mark with it.
void SetModified(EditorRecord* record, bool modified);

}  // namespace kestrane
