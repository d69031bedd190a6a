#pragma once
// TWndTextEdit, the text editor: the messages of one text resource as a list of entries with
// symbolic names, edited in a name field and a multi-line text box, saved into the open game
// (through the Add Resource dialog) or into a stand-alone text file, and written out as a
// script header of defines. Every edit of the entries is an undo step.
#include <map>

#include "app/common/model_editor.h"
#include "app/textedit/text_entry_commands.h"
#include "core/textvocab/text_entries.h"

class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;

namespace kestrane {

inline constexpr const char* kTextFilter = "SCI Text Resource (text.*)|text.*|All Files (*.*)|*.*";
inline constexpr const char* kScriptHeaderFilter = "SCI Script Header (*.sh)|*.sh|All Files (*.*)|*.*";

class TWndTextEdit : public ModelEditorWindow, private TextEntriesView {
  Q_OBJECT
 public:
  // Opens the body in `context.data` (a game resource or a stand-alone file's body, as the
  // record says), or a new empty text.
  explicit TWndTextEdit(const EditorContext& context);

  // The close protocol's save: Save; true when nothing is left unsaved.
  bool saveEditor() override;

  // ---- the menu and tool bar commands (New, Open, Save To Game and Exit are the base's)
  bool Save1Click() override;
  bool SaveAs1Click() override;
  void WriteScriptHeader1Click();
  void Add1Click();
  void Delete1Click();
  void MoveUp1Click();
  void MoveDown1Click();
  void AsMessageBox1Click();
  void Copy1Click();

  // ---- what the window holds (tests read these)
  const TextEntries& entries() const { return m_entries; }
  // The selected row, or -1.
  int selectedRow() const;
  void selectRow(int row);

  // Controls named as the form names them.
  QToolBar* tbText;
  QTreeWidget* lvText;
  QLineEdit* edName;
  QPlainTextEdit* edText;
  QAction* WriteScriptHeader1;
  QAction *Add1, *Delete1, *MoveUp1, *MoveDown1, *AsMessageBox1, *Copy1;

 protected:
  // Undo and Redo typed in the text box go to the window's undo stack.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clearModel() override;
  bool loadFile(const QString& path, const Bytes& bytes) override;
  void buildActions();
  // The list and the edits, split top to bottom.
  QWidget* buildBody();
  // Rebuilds the rows from the entries (numbered 0, 1, 2 ...) and selects `row`.
  void fillList(int row);
  // Shows entry `row`'s name and text in its row.
  void refreshRow(int row);
  void selectionChanged();
  void updateCommands();
  void nameEdited(const QString& text);
  void textChanged();
  // Refuses `text` typed into `field` when the game cannot store some of its characters:
  // names them in the status bar, marks the field and the window; true when refused.
  bool refuseUnstorable(QWidget* field, const QString& text);
  // Move Up (`step` -1) and Move Down (+1) of the selected entry.
  void moveSelected(int step, const QString& what);
  // What the undo steps show after an edit or its undo.
  void showEntries(int row) override;
  void showEntry(int row) override;
  // Replaces the whole list (load, New): no undo history, not modified.
  void replaceEntries(TextEntries entries);

  TextEntries m_entries;
  bool m_showing = false;    // the edits are being filled: their change signals are ignored
  // Characters typed into a field (the name or text edit) that the game cannot store; while
  // any remain the field's text is not stored and Save refuses.
  std::map<QWidget*, QString> m_unstorable;
  QString m_lastOpened;      // the text file last opened, for the script header's name
};

// The text editor's kind: Text resources and stand-alone text files.
EditorKind TextEditorKind();

}  // namespace kestrane
