#pragma once
// The registry's record of every MDI child window, and the base class editor windows derive
// from.
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>

class QMdiSubWindow;
class QMenu;

namespace kestrane {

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
  // Whether the window may close, for kinds whose close rule asks the editor.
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

}  // namespace kestrane
