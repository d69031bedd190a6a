#pragma once
// The compiler's save: the compiled script and the vocab tables go into a volume and the map
// of the game, through the archive's writing of several resources as one change.
#include <string>
#include <vector>

#include "core/archive/resource_batch.h"
#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

class CompileMessages;
class Game;

// The host of the compiler's writes. Their errors are dropped: the compiler reports a failed
// save in its own words. A change made although a disk step after it failed ("The change to
// %s is made, but the disk reported a failure while finishing it! ...") becomes a warning line
// of `messages` (when given), so that the compile does not pass it over.
class CompileWriteHost : public SilentHost {
 public:
  CompileWriteHost(CompileMessages* messages, FileFaults* faults);
  Button report(int kind, const std::string& text) override;

 private:
  CompileMessages* m_messages;
};

// Saves the resources, in order, into the game in `gamePath`, all or none (WriteResources in
// the OverwriteLast mode: a recompiled script that is still the map's first record and the last
// data of its volume is overwritten in place). An unfinished change found in the folder is
// finished first. The folder need not load as a game. When `openGame` (the same folder, opened)
// is given, its catalogue records the saved resources; `faults` (tests) plans failures of the
// disk steps. `alongside`: files written for the same save (the object file), flushed together
// with the resources before the map names them. `warnings`: see CompileWriteHost. False, with
// the game files as they were,
// when the map or a volume is missing, a write fails, a resource is longer than 65531 bytes,
// its number exceeds 2047 or a volume would grow past the 26-bit offset.
bool SaveCompiledResources(const std::string& gamePath, const std::vector<ResourceWrite>& resources,
                           Game* openGame = nullptr, FileFaults* faults = nullptr,
                           const std::vector<WrittenFile*>& alongside = {}, CompileMessages* warnings = nullptr);

// SaveCompiledResources with one resource.
bool SaveCompiledResource(const std::string& gamePath, int type, int number, ByteSpan data, int volume,
                          Game* openGame = nullptr, FileFaults* faults = nullptr, CompileMessages* warnings = nullptr);

}  // namespace kestrane
