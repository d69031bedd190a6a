#pragma once
// TWndScriptEdit: the script editor window. Source files (.sc) and headers (.sh) on tabs, each
// in a highlighting editor; the compiler's messages in a list under them, which jumps to the
// line of an error; search and replace; the code reference pane with the kernel functions and
// the class system; compiling one script, compiling and running, and compiling every script
// of the open game.
#include <QAction>
#include <QList>
#include <QString>

#include "app/common/editor_kind.h"
#include "core/scripts/compiler/compile_script.h"

class QDockWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTabWidget;

namespace kestrane {

class EditorServices;
class GuiHost;
class ScriptDocument;
class ScriptReferencePane;
class CompileAllRun;

class TWndScriptEdit : public EditorWindow {
  Q_OBJECT
 public:
  explicit TWndScriptEdit(const EditorContext& context);
  ~TWndScriptEdit() override;

  QSize sizeHint() const override { return {760, 520}; }
  // Saves every changed document; true when none is left unsaved.
  bool saveEditor() override;
  // Asks about each changed document: Yes saves (a failed or cancelled save keeps the window),
  // No goes on, Cancel keeps the window.
  bool mayClose() override;
  // Remembers the editor settings and the reference pane for the next window.
  void releaseEditor() override;

  // Activates the tab holding `path`, else loads the file into a new tab (the untouched first
  // "noname0.sc" gives way to it). False when the file cannot be read.
  bool OpenSource(const QString& path, bool header);

  int documentCount() const;
  ScriptDocument* document(int index) const;
  ScriptDocument* activeDocument() const;
  // Whether the window was created while a game was open: compiles go into that game.
  bool gameMode() const { return m_gameMode; }
  const QString& sourceFolder() const { return m_sourceDir; }
  // The message list's lines.
  QStringList messageLines() const;
  // The reference pane (its trees and menus).
  ScriptReferencePane* referencePane() const { return m_reference; }
  // Whether a Compile All run is under way.
  bool compilingAll() const { return m_compileAll != nullptr; }

  // ---- the commands
  void EmptyScript1Click();
  void RoomScript1Click();
  void Open1Click();
  void OpenSciSh1Click();
  // Asks for a script number of the open game and opens its disassembly in a new document.
  void OpenDisassembly1Click();
  bool Save1Click();
  bool SaveAs1Click();
  void CloseFile1Click();
  void Find1Click();
  void FindAgain1Click();
  void Replace1Click();
  void Messages1Click();
  // Saves and compiles the active document into the game; true when it compiled.
  bool Compile1Click();
  void CompileAndRun1Click();
  void CompileAll1Click();
  void EditorOptions1Click();
  void Print1Click();
  void PrintPreview1Click();
  void ExportToHTML1Click();
  // Jumps to the source line a message list line names (an "[Error]: file(line)" line).
  void jumpToMessage(int row);

  QTabWidget* PageControl1;
  QListWidget* lbMessages;
  QSplitter* splMessages;
  // The code reference: docked at the left of the editors, or floating, or closed.
  QDockWidget* dkReference;
  QLabel* lblCaret;
  QAction *EmptyScript1, *RoomScript1, *Open1, *OpenSciSh1, *Save1, *SaveAs1, *CloseFile1, *Print1, *PrintPreview1,
      *Close1, *Undo1, *Redo1, *Cut1, *Copy1, *Paste1, *Delete1, *SelectAll1, *Find1, *FindAgain1, *Replace1,
      *Messages1, *ShowCodeReference1, *ClassReference1, *KernelReference1, *Compile1, *CompileAndRun1,
      *CompileAll1, *EnvironmentOptions1, *EditorOptions1, *ExportToHTML1, *OpenDisassembly1;
  // Always hidden: the window has no make files.
  QAction *CompileMakeFile1, *MakeFileEditor1;

 protected:
  // Once in its frame window: each activation shows the file the explorer asked for.
  void showEvent(QShowEvent* event) override;

 private:
  void buildCommands();
  void buildMenus();
  QWidget* buildBody();
  ScriptDocument* addDocument(const QString& path, bool header);
  void closeDocument(int index);
  // Whether the document at `index` may go: unchanged, or the user saved it or chose not to.
  bool mayDiscard(int index);
  // Saves `doc`, asking for a name when it has none or `askName`; false when nothing was saved.
  bool saveDocument(ScriptDocument* doc, bool askName);
  void tabChanged();
  // The file the explorer asked this window to show, when it is not the active one.
  void openRequestedFile();
  void refreshCaptions();
  void showCaret();
  void applySettings(ScriptDocument* doc);
  // The message panel cleared and shown.
  void startMessages();
  void addMessages(const CompileResult& result);
  void addMessage(const QString& line);
  // The first line selected (unless one is) and jumped to.
  void jumpToSelectedMessage();
  CompileResult compileFile(const QString& path);
  // Searches from the caret; "Search string '...' not found!" when nothing is found.
  bool findNext(bool forward, bool wholeWord, bool matchCase);
  void finishCompileAll(bool ok, const QString& failed);
  GuiHost& host() const;

  // Every script editor window now open: the editor options apply to all of them.
  static QList<TWndScriptEdit*>& openWindows();

  friend class CompileAllRun;
  EditorServices& m_services;
  ScriptReferencePane* m_reference;
  CompileAllRun* m_compileAll = nullptr;
  int m_newCount = 0;
  QString m_sourceDir;
  QString m_gameDir;
  bool m_gameMode = false;
  bool m_followsActivation = false;
  QString m_searchText;
  QString m_replaceText;
  bool m_searchWholeWord = false;
  bool m_searchMatchCase = false;
  bool m_searchForward = true;
};

// The script editor's kinds: sources and headers open in the same window class.
EditorKind ScriptEditorKind();
EditorKind ScriptHeaderEditorKind();

}  // namespace kestrane
