/*
 * Saves compiled resources through the archive's writing. SaveCompiledResources finishes any
 * interrupted change in the game folder, then reads resource.map, found without regard to case. It
 * hands the map, the resources and the alongside files to WriteResources with a CompileWriteHost.
 * On success it records each resource's new offset in the open game's catalogue. CompileWriteHost
 * copies warning-level reports into the compile's messages and otherwise answers as SilentHost.
 */
#include "core/scripts/compiler/resource_save.h"

#include "core/archive/game.h"
#include "core/archive/write_journal.h"
#include "core/scripts/compiler/compile_messages.h"

namespace kestrane {

// `fileFaults` belongs to the base host; it is set here so that planned disk failures reach the
// writes.
CompileWriteHost::CompileWriteHost(CompileMessages* messages, FileFaults* faults) : m_messages(messages) {
  fileFaults = faults;
}

Button CompileWriteHost::report(int kind, const std::string& text) {
  // The warning is recorded and the base host's answer is still returned.
  if (m_messages && LevelOf(kind) == MessageLevel::Warning) m_messages->Warning(text);
  return SilentHost::report(kind, text);
}

bool SaveCompiledResources(const std::string& gamePath, const std::vector<ResourceWrite>& resources,
                           Game* openGame, FileFaults* faults, const std::vector<WrittenFile*>& alongside,
                           CompileMessages* warnings) {
  // An empty game path means the current folder.
  const std::filesystem::path folder = gamePath.empty() ? std::filesystem::path(".") : std::filesystem::path(gamePath);
  CompileWriteHost host(warnings, faults);
  // Recovery runs before the map is read, so the map read is the one a finished change left.
  RecoverInterruptedWrites(folder, host);
  const auto mapPath = FindFileNoCase(folder, "resource.map");
  auto map = mapPath ? ReadWholeFile(*mapPath) : std::nullopt;
  // A missing or unreadable map fails before anything is written.
  if (!map) return false;
  const WriteOutcome outcome =
      WriteResources(*mapPath, std::move(*map), resources, WriteMode::OverwriteLast, host, alongside);
  if (!outcome) return false;
  // The files are saved either way; a full catalogue only misses the new entries until a reload.
  if (openGame)
    for (size_t i = 0; i < resources.size(); ++i) CatalogueWrite(openGame->catalogue(), resources[i], outcome.offsets[i]);
  return true;
}

bool SaveCompiledResource(const std::string& gamePath, int type, int number, ByteSpan data, int volume,
                          Game* openGame, FileFaults* faults, CompileMessages* warnings) {
  return SaveCompiledResources(gamePath, {ResourceWrite{type, number, data, volume}}, openGame, faults, {}, warnings);
}

}  // namespace kestrane
