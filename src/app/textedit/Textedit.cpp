// TWndTextEdit: the form, the list of entries and the selection.
#include "app/textedit/Textedit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/common/editor_chrome.h"
#include "app/common/editor_flags.h"
#include "app/common/latin1_text.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {
constexpr const char* kCaption = "Text Editor";

// How the String column shows a line break: the row stays one line high.
QString OneLine(const std::string& text) { return BytesText(text).replace('\n', QStringLiteral("\\n")); }
}  // namespace

// The actions are built before the body, because the list's context menu and the chrome use them.
// The entries are loaded last, because replaceEntries fills the list that buildBody creates.
TWndTextEdit::TWndTextEdit(const EditorContext& context)
    : ModelEditorWindow(context, {kCaption, kTextFilter, "New text created successfully."}) {
  setObjectName("WndTextEdit");
  buildActions();
  QWidget* body = buildBody();
  tbText = buildChrome("tbText", {WriteScriptHeader1}, {{Add1, Delete1}, {MoveUp1, MoveDown1}, {AsMessageBox1, Copy1}},
                       {{Add1, Delete1, MoveUp1, MoveDown1}, {AsMessageBox1, Copy1, WriteScriptHeader1}}, body);
  // The window's undo stack keeps at most 200 steps.
  m_undo.setUndoLimit(200);
  // When the record is not bound, its file name is kept as the last opened file.
  if (!context.record->bound()) m_lastOpened = context.record->fileName;
  // With no data, the editor starts with an empty list.
  replaceEntries(context.data ? TextEntries::FromBody(*context.data) : TextEntries());
  refreshCaption();
  resize(560, 420);
}

void TWndTextEdit::buildActions() {
  const QStyle* s = style();
  WriteScriptHeader1 = AddWindowCommand(this, "WriteScriptHeader1", "Write Script &Header",
                                        &TWndTextEdit::WriteScriptHeader1Click,
                                        s->standardIcon(QStyle::SP_FileDialogDetailedView), {}, "Write script header");
  Add1 = AddWindowCommand(this, "Add1", "&Add", &TWndTextEdit::Add1Click, s->standardIcon(QStyle::SP_FileDialogNewFolder),
                          QKeySequence(Qt::CTRL | Qt::Key_A), "Add Entry");
  Delete1 = AddWindowCommand(this, "Delete1", "&Delete", &TWndTextEdit::Delete1Click,
                             s->standardIcon(QStyle::SP_TrashIcon), QKeySequence(Qt::CTRL | Qt::Key_D), "Delete Entry");
  MoveUp1 = AddWindowCommand(this, "MoveUp1", "Move &Up", &TWndTextEdit::MoveUp1Click,
                             s->standardIcon(QStyle::SP_ArrowUp), {}, "Move Entry Up");
  MoveDown1 = AddWindowCommand(this, "MoveDown1", "Move &Down", &TWndTextEdit::MoveDown1Click,
                               s->standardIcon(QStyle::SP_ArrowDown), {}, "Move Entry Down");
  AsMessageBox1 = AddWindowCommand(this, "AsMessageBox1", "As &Message Box", &TWndTextEdit::AsMessageBox1Click,
                                   s->standardIcon(QStyle::SP_MessageBoxInformation), {}, "View as Message Box");
  Copy1 = AddWindowCommand(this, "Copy1", "&Copy", &TWndTextEdit::Copy1Click, CopyIcon(*s),
                           QKeySequence(Qt::CTRL | Qt::Key_C), "Cope selected text");
}

QWidget* TWndTextEdit::buildBody() {
  // The list's right-click menu offers the six entry commands.
  lvText = MakeEditorList(this, "lvText", {"Index", "Name", "String"},
                          {Add1, Delete1, MoveUp1, MoveDown1, AsMessageBox1, Copy1});
  lvText->setColumnWidth(0, 50);
  lvText->setColumnWidth(1, 120);
  connect(lvText, &QTreeWidget::itemSelectionChanged, this, &TWndTextEdit::selectionChanged);
  // Double-clicking a row moves the focus into the text box.
  connect(lvText, &QTreeWidget::itemDoubleClicked, this, [this] { edText->setFocus(); });

  edName = new QLineEdit(this);
  edName->setObjectName("edName");
  edName->setMaxLength(int(kMaxEntryName));
  connect(edName, &QLineEdit::textEdited, this, &TWndTextEdit::nameEdited);
  edText = new QPlainTextEdit(this);
  edText->setObjectName("edText");
  // Undo in the text box is the window's: typing into one entry is one step there.
  edText->setUndoRedoEnabled(false);
  // This filter sends the text box's Undo and Redo keys to m_undo; see eventFilter.
  edText->installEventFilter(this);
  connect(edText, &QPlainTextEdit::textChanged, this, &TWndTextEdit::textChanged);

  auto* editPanel = new QWidget(this);
  auto* editLayout = new QVBoxLayout(editPanel);
  editLayout->setContentsMargins(0, 0, 0, 0);
  auto* nameRow = new QHBoxLayout;
  auto* nameLabel = new QLabel("Name:", editPanel);
  nameLabel->setBuddy(edName);
  nameRow->addWidget(nameLabel);
  nameRow->addWidget(edName, 1);
  editLayout->addLayout(nameRow);
  editLayout->addWidget(edText, 1);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(lvText);
  splitter->addWidget(editPanel);
  // The list takes three fifths of any extra height and the edit panel two fifths.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  return splitter;
}

// Undo and Redo keys pressed in the text box are consumed here, so the box never handles them
// itself. Every other event and widget passes to the base.
bool TWndTextEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edText && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo)) {
      m_undo.undo();
      return true;
    }
    if (key->matches(QKeySequence::Redo)) {
      m_undo.redo();
      return true;
    }
  }
  return EditorWindow::eventFilter(watched, event);
}

int TWndTextEdit::selectedRow() const {
  const QList<QTreeWidgetItem*> selected = lvText->selectedItems();
  // The list allows a single selection, so the first selected item is the only one.
  return selected.isEmpty() ? -1 : lvText->indexOfTopLevelItem(selected.front());
}

void TWndTextEdit::selectRow(int row) {
  // A negative or out-of-range row clears both the selection and the current item.
  QTreeWidgetItem* item = row >= 0 ? lvText->topLevelItem(row) : nullptr;
  if (!item) {
    lvText->clearSelection();
    lvText->setCurrentItem(nullptr);
    return;
  }
  lvText->setCurrentItem(item);
  item->setSelected(true);
  lvText->scrollToItem(item);
}

void TWndTextEdit::fillList(int row) {
  {
    // Blocking the list's signals stops selectionChanged from firing during the rebuild; it runs
    // once after the blocker ends.
    const QSignalBlocker block(lvText);
    lvText->clear();
    const auto& entries = m_entries.entries();
    // All items are created first with their index, because refreshRow needs the item at its row
    // to exist.
    for (size_t i = 0; i < entries.size(); ++i) new QTreeWidgetItem(lvText, {QString::number(i)});
    for (size_t i = 0; i < entries.size(); ++i) refreshRow(int(i));
    selectRow(row);
  }
  selectionChanged();
}

void TWndTextEdit::refreshRow(int row) {
  // row must be a valid index into both the entries and the list; nothing is checked here.
  const TextEntry& entry = m_entries.entries()[size_t(row)];
  QTreeWidgetItem* item = lvText->topLevelItem(row);
  item->setText(1, BytesText(entry.name));
  item->setText(2, OneLine(entry.text));
}

void TWndTextEdit::selectionChanged() {
  const int row = selectedRow();
  // While m_showing is set, nameEdited and textChanged ignore the changes these setters cause, so
  // showing an entry never counts as an edit.
  m_showing = true;
  if (row >= 0) {
    const TextEntry& entry = m_entries.entries()[size_t(row)];
    edName->setText(BytesText(entry.name));
    edText->setPlainText(BytesText(entry.text));
  } else {
    edName->clear();
    edText->clear();
  }
  // The fields now show what is stored: text that could not be stored is gone with the row.
  for (QWidget* field : {static_cast<QWidget*>(edName), static_cast<QWidget*>(edText)}) field->setStyleSheet({});
  // Any unstorable characters recorded for the earlier row are dropped, so nothing stops Save any
  // more.
  m_unstorable.clear();
  m_showing = false;
  // With no selection the fields are disabled, so nothing can be typed without an entry to hold
  // it.
  edName->setEnabled(row >= 0);
  edText->setEnabled(row >= 0);
  updateCommands();
}

void TWndTextEdit::updateCommands() {
  // Save, Save As and Write Script Header are enabled only with a selected row, like the entry
  // commands; Add is not in the list, so its state is not changed here.
  const bool selected = selectedRow() >= 0;
  for (QAction* a : {Save1, SaveAs1, WriteScriptHeader1, AsMessageBox1, Delete1, Copy1, MoveUp1, MoveDown1})
    a->setEnabled(selected);
}

void TWndTextEdit::replaceEntries(TextEntries entries) {
  // The undo history is cleared because its steps refer to the replaced entries. The first row is
  // selected, or none when the list is empty, and the record is marked unmodified.
  m_entries = std::move(entries);
  m_undo.clear();
  fillList(m_entries.empty() ? -1 : 0);
  SetModified(record(), false);
}

EditorKind TextEditorKind() {
  EditorKind kind;
  kind.type = RtText;
  kind.caption = kCaption;
  kind.fileFilter = kTextFilter;
  // Each context gets its own new window.
  kind.create = [](const EditorContext& context) { return new TWndTextEdit(context); };
  return kind;
}

}  // namespace kestrane
