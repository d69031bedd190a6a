#pragma once
// The editor registry's record of every MDI child window, the base class editor windows derive
// from, and the table through which each editor kind makes its windows.
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/archive/catalogue.h"
#include "core/bytes.h"

class QMdiSubWindow;
class QMenu;

namespace kestrane {

class TWndMain;
class EditorWindow;

// Flag bits of an EditorRecord.
namespace EditorFlag {
inline constexpr uint16_t Bound = 0x0001;     // saving writes into the game
inline constexpr uint16_t Header = 0x0010;    // the script window holds a header file (.sh)
inline constexpr uint16_t Closing = 0x0800;   // Game Explorer only: closing is under way
inline constexpr uint16_t Modified = 0x8000;
}  // namespace EditorFlag

inline constexpr int kDefaultPackage = 1;

struct EditorRecord {
  EditorWindow* window = nullptr;
  QMdiSubWindow* subWindow = nullptr;
  int typeRow = 0;  // the ResourceType row of the window's kind
  // Identity: copied from the catalogue entry for a game resource, else type, 0, 0, package 1.
  int type = 0;
  int volume = kDefaultPackage;
  int number = 0;
  int size = 0;
  uint16_t flags = 0;
  QString fileName;  // the stand-alone file edited when not bound to a resource
  int serial = 0;    // the registry's running window number when this one opened

  bool bound() const { return flags & EditorFlag::Bound; }
  bool modified() const { return flags & EditorFlag::Modified; }
};

// What an editor window is created with (OpenEditor's arguments).
struct EditorContext {
  TWndMain* main = nullptr;
  EditorRecord* record = nullptr;
  const ResourceEntry* entry = nullptr;
  std::optional<Bytes> data;  // the resource's bytes, or nothing for a new empty window
  int format = 1;             // the generation's format number for the kind
};

// Every MDI child derives from this. Editors set and clear the modified bit themselves and
// implement the save and release callbacks of the close protocol.
class EditorWindow : public QWidget {
  Q_OBJECT
 public:
  explicit EditorWindow(QWidget* parent = nullptr) : QWidget(parent) {}
  EditorRecord* record() const { return m_record; }
  void setRecord(EditorRecord* record) { m_record = record; }

  // Saves the edited model; on success clears the modified bit. Returns whether it saved.
  virtual bool saveEditor() { return true; }
  // Releases the decoded model; called once when the window closes.
  virtual void releaseEditor() {}
  // Whether the window may close, for kinds that ask their own editor (script headers).
  virtual bool mayClose() { return true; }
  // The window's menus, its File menu first; the frame shows them while the window is active.
  QList<QMenu*> editorMenus() const { return m_menus; }

 protected:
  // Adds a menu to the window's menus.
  QMenu* addEditorMenu(const QString& title);

 private:
  EditorRecord* m_record = nullptr;
  QList<QMenu*> m_menus;
};

using EditorFactory = std::function<EditorWindow*(const EditorContext&)>;

// Editor kinds register how they make their windows; a type without one has no editor here
// yet, and its menu items and tool buttons stay disabled. An empty factory removes one.
void RegisterEditorFactory(int type, EditorFactory factory);
const EditorFactory* FindEditorFactory(int type);

}  // namespace kestrane
