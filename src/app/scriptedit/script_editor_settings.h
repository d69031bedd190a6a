#pragma once
// The editor settings every script editor window shares: font, gutter, tab width, extra line
// spacing and the editing options. A closing window hands its settings on to the next one and
// to the settings store; a new editor takes them.
#include <QByteArray>
#include <QFont>
#include <cstdint>
#include <optional>

#include "app/common/Synhighlightersci.h"

namespace kestrane {

struct sCONFIG;

// The editing options, one bit each in the stored option set.
namespace ScriptOption {
inline constexpr uint32_t AutoIndent = 1u << 1;
inline constexpr uint32_t SmartTabs = 1u << 2;
inline constexpr uint32_t SmartTabDelete = 1u << 3;
inline constexpr uint32_t TabsToSpaces = 1u << 4;
inline constexpr uint32_t TrimTrailingSpaces = 1u << 5;
inline constexpr uint32_t GroupUndo = 1u << 6;
inline constexpr uint32_t DragDropEditing = 1u << 7;
inline constexpr uint32_t ScrollPastEof = 1u << 8;
inline constexpr uint32_t NoCaret = 1u << 9;
}  // namespace ScriptOption

// The parts of the code reference pane.
inline constexpr int kClassReferencePart = 1;
inline constexpr int kKernelReferencePart = 2;

struct ScriptEditorSettings {
  QFont font;
  bool gutterVisible = true;
  bool lineNumbers = false;
  int gutterWidth = 30;
  int tabWidth = 4;
  int extraLineSpacing = 0;
  uint32_t options = 0;
  int referenceParts = kClassReferencePart | kKernelReferencePart;
  bool referenceVisible = true;  // the code reference pane is shown
  bool operator==(const ScriptEditorSettings&) const = default;
};

// The settings as the store holds them (the editor's own font and gutter where none was
// stored), with the reference pane as the last window left it.
ScriptEditorSettings ReadScriptEditorSettings(const sCONFIG& config);
// Stores the settings for the next window and the next session.
void WriteScriptEditorSettings(const ScriptEditorSettings& settings, sCONFIG& config);
// The highlighter's attributes as the settings store keeps them: seven records of twelve bytes
// (foreground and background as 0x00BBGGRR little-endian, the style bits, three zero bytes).
QByteArray EncodeHighlights(const SciAttributes& attributes);
// The stored records applied over `attributes`; nothing when the data is not seven records.
std::optional<SciAttributes> DecodeHighlights(const QByteArray& stored, SciAttributes attributes);

}  // namespace kestrane
