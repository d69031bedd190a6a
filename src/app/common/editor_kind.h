#pragma once
// Editor kinds: each kind of editor window is described once, by the editor itself, and the
// application registers the kinds it has with its EditorRegistry when it starts. The shell and
// the explorer open, title and close windows through these descriptions alone.
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/common/editor_window.h"
#include "core/archive/sci_version.h"
#include "core/bytes.h"

namespace kestrane {

class EditorServices;

// What a window is created with.
struct EditorContext {
  EditorServices* services = nullptr;
  EditorRecord* record = nullptr;
  std::optional<Bytes> data;  // the resource's or file's bytes, or nothing for a new empty window
  int format = 1;             // the generation's format number for the kind
};

// Whether a resource can be opened in a kind's editor under the game's generation: the format
// number the editor decodes it with, or the message that refuses it.
struct EditorFormat {
  int format = 1;
  std::string refusal;  // not empty: shown instead of opening
};

// Who decides whether a window may close.
enum class CloseRule {
  AskToSave,           // with unsaved changes, the frame asks "Would you like to save your changes ...?"
  EditorWhenQuerying,  // the window's mayClose, while the QuerySave setting is on
  Editor,              // always the window's mayClose
};

struct EditorKind {
  int type = 0;              // the ResourceType row it edits
  QString caption;           // the window title's prefix: "Text Editor"
  bool captionNamesFile = true;  // false: the title is the prefix alone
  CloseRule closeRule = CloseRule::AskToSave;
  QString fileFilter;        // the stand-alone files it opens, as a file dialog filter
  // The format for a resource `number` of the game's generation; every resource opens with
  // format 1 when empty.
  std::function<EditorFormat(const SciVersion& version, int number)> format;
  std::function<EditorWindow*(const EditorContext&)> create;

  EditorFormat formatFor(const SciVersion& version, int number) const {
    return format ? format(version, number) : EditorFormat{};
  }
};

// The editor kinds of one application instance, by type.
class EditorRegistry {
 public:
  // Adds a kind, replacing one registered for the same type.
  void add(EditorKind kind) { m_kinds[kind.type] = std::move(kind); }
  // The kind that edits `type`, or null when this build has no editor for it.
  const EditorKind* find(int type) const {
    const auto it = m_kinds.find(type);
    return it == m_kinds.end() ? nullptr : &it->second;
  }

 private:
  std::map<int, EditorKind> m_kinds;
};

}  // namespace kestrane
