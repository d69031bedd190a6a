/*
 * Builds the object-file contents of a compile and saves them in two steps. WriteObjectFileAside
 * encodes the contents into a pending file. Later, InstallObjectFile moves that file into place,
 * or DiscardObjectFile removes it, so the caller can decide once the script's own save has
 * succeeded or failed.
 */
#include "core/scripts/compiler/object_file_writer.h"

#include "core/archive/game.h"
#include "core/archive/made_change.h"
#include "core/archive/safe_file.h"
#include "core/scripts/compiler/resource_save.h"

namespace kestrane {

ObjectFile ObjectFileOf(const Compilation& c, const ScriptLayout& layout) {
  ObjectFile file;
  file.scriptNumber = c.scriptNumber;
  if (c.hasPublicsForm) {
    // With a publics form the export numbers are the list positions, so the third name becomes
    // export 2.
    for (size_t i = 0; i < c.publics.size(); ++i) file.publics.push_back({int(i), c.publics[i]});
  } else {
    for (const auto& e : layout.publicsTable) file.publics.push_back({e.number, e.name});
  }
  for (const auto& cls : c.classes) {
    // Classes not marked definedHere are left out, so only this script's own classes are offered.
    if (!cls.definedHere) continue;
    file.classes.push_back(
        {cls.name, cls.species, cls.superClass, cls.propertySelectors, cls.propertyValues, cls.methodSelectors});
  }
  for (const auto& v : c.variables.of(c.LocalKind())) file.variables.push_back(v.name);
  // The counts are taken from the lists just built, so the header always agrees with the sections.
  file.publicCount = int(file.publics.size());
  file.classCount = int(file.classes.size());
  file.variableCount = int(file.variables.size());
  return file;
}

std::optional<PendingObjectFile> WriteObjectFileAside(Compilation& c, const ScriptLayout& layout) {
  const std::string name = std::filesystem::path(c.source.name()).replace_extension(".sco").filename().string();
  const std::filesystem::path folder = c.paths.objectOutput.empty() ? "." : c.paths.objectOutput;
  // A case-insensitive match already in the folder is written over under its own spelling;
  // otherwise the new name is used.
  const std::filesystem::path path = FindFileNoCase(folder, name).value_or(folder / name);
  SilentHost host;
  host.fileFaults = c.fileFaults;
  auto written = WritePending(path, EncodeObjectFile(ObjectFileOf(c, layout)), host);
  if (!written) {
    ObjectFileError(c, name);
    return std::nullopt;
  }
  return PendingObjectFile{name, path, std::move(*written)};
}

void ObjectFileError(Compilation& c, const std::string& name) {
  c.messages.PlainError("Unable to open file: %s for writing!", {name});
}

bool InstallObjectFile(Compilation& c, const PendingObjectFile& file) {
  CompileWriteHost host(&c.messages, c.fileFaults);
  if (PutPendingMade(file.path, host)) return true;
  ObjectFileError(c, file.name);
  return false;
}

void DiscardObjectFile(const PendingObjectFile& file) {
  std::error_code ec;
  // The error_code overload does not throw, so a pending file that is already gone is silently
  // ignored.
  std::filesystem::remove(PendingOf(file.path), ec);
}

}  // namespace kestrane
