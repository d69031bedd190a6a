/*
 * Builds the script editor's class reference from a fixed list of 63 class names in tree order.
 * ReadDefinedClasses loads the game's selector table, scans the source folder's .sco object files
 * and maps each class name to its property and method names. ReadClassReference then walks the
 * fixed list and takes each name's entry from that map, or an empty entry when no object file
 * defined the class.
 */
#include "core/scripts/class_reference.h"

#include <array>
#include <map>

#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/selector_table.h"

namespace kestrane {

namespace {

// ClassReferenceNames and ReadClassReference both use this order. Giving more initializers than
// kClassReferenceCount would not compile.
constexpr std::array<const char*, kClassReferenceCount> kClassNames = {
    "Obj",       "Code",     "Collect",  "List",   "Set",    "EventHandler", "Script",   "Event",   "MenuBar",
    "Control",   "DText",    "DIcon",    "DButton", "DEdit", "DSelector",    "Dialog",   "Controls", "TheMenuBar",
    "Window",    "Timer",    "TO",       "Sound",  "Rev",    "Follow",       "Wander",   "Jump",    "JumpTo",
    "Cycle",     "Fwd",      "Walk",     "CT",     "End",    "Beg",          "Motion",   "MoveTo",  "Feature",
    "PV",        "View",     "Prop",     "Act",    "Blk",    "Cage",         "File",     "InvI",    "Inv",
    "DCIcon",    "Gauge",    "DPath",    "Extra",  "AutoDoor", "Door",       "SysWindow", "SRDialog", "Restore",
    "Save",      "Iitem",    "Game",     "Rgn",    "Rm",     "Locale",       "SL",       "User",    "Ego"};

// A selector number missing from the table is shown as "selector N", for example "selector 12".
std::vector<std::string> Names(const SelectorTable& selectors, const std::vector<uint16_t>& numbers) {
  std::vector<std::string> names;
  for (uint16_t number : numbers) {
    const std::string* name = selectors.NameOf(number);
    names.push_back(name ? *name : "selector " + std::to_string(number));
  }
  return names;
}

// The classes of every object file in the folder, by name.
std::map<std::string, ClassReference> ReadDefinedClasses(const std::filesystem::path& gameFolder,
                                                         const std::filesystem::path& sourceFolder) {
  std::map<std::string, ClassReference> defined;
  CompileMessages messages;
  SelectorTable selectors;
  std::error_code ec;
  // When the selectors cannot be loaded or the folder is not a directory, the map comes back empty
  // and every class ends up without members. The error_code arguments make filesystem failures end
  // the scan instead of throwing.
  if (!selectors.LoadSelectors(gameFolder.string(), messages) || !std::filesystem::is_directory(sourceFolder, ec))
    return defined;
  for (const auto& file : std::filesystem::directory_iterator(sourceFolder, ec)) {
    if (!file.is_regular_file(ec) || file.path().extension() != ".sco") continue;
    const auto object = ReadObjectFile({sourceFolder.string()}, file.path().stem().string(), false, messages);
    // An object file that cannot be read is skipped, and the other files still count.
    if (!object) continue;
    for (const ObjectFileClass& c : object->classes)
      defined[c.name] = {c.name, Names(selectors, c.propertySelectors), Names(selectors, c.methodSelectors)};
  }
  return defined;
}

}  // namespace

std::span<const char* const> ClassReferenceNames() { return kClassNames; }

std::vector<ClassReference> ReadClassReference(const std::filesystem::path& gameFolder,
                                               const std::filesystem::path& sourceFolder) {
  std::map<std::string, ClassReference> defined = ReadDefinedClasses(gameFolder, sourceFolder);
  std::vector<ClassReference> tree;
  for (const char* name : kClassNames) {
    const auto it = defined.find(name);
    // Each name occurs once in the list, so moving a map entry out loses nothing later lookups
    // need.
    tree.push_back(it == defined.end() ? ClassReference{name, {}, {}} : std::move(it->second));
  }
  return tree;
}

}  // namespace kestrane
