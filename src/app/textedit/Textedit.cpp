// TWndTextEdit: the form, the list of entries and the selection.
#include "app/textedit/Textedit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <tuple>

#include "app/shell/Main.h"
#include "app/textedit/editor_chrome.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {
constexpr const char* kCaption = "Text Editor";

// How the String column shows a line break: the row stays one line high.
QString OneLine(const std::string& text) { return BytesText(text).replace('\n', QStringLiteral("\\n")); }
}  // namespace

TWndTextEdit::TWndTextEdit(const EditorContext& context) : ModelEditorWindow(context, kCaption) {
  setObjectName("WndTextEdit");
  buildActions();
  buildMenus();
  buildLayout();
  m_undo.setUndoLimit(200);

  const EditorRecord* r = context.record;
  if (r->bound()) {
    setTarget(true);
    m_named = context.entry != nullptr;
  } else if (!r->fileName.isEmpty()) {
    setTarget(false);
    m_named = true;
    m_lastOpened = r->fileName;
  } else {
    setTarget(m_main.hasGame());
  }
  SaveToGame1->setVisible(m_main.hasGame());
  replaceEntries(context.data ? TextEntries::FromBody(*context.data) : TextEntries());
  refreshCaption();
  resize(560, 420);
}

void TWndTextEdit::buildActions() {
  const QStyle* s = style();
  buildFileCommands();
  WriteScriptHeader1 =
      AddWindowCommand(this, "WriteScriptHeader1", "Write Script &Header", {}, "Write script header");
  WriteScriptHeader1->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
  Add1 = AddWindowCommand(this, "Add1", "&Add", QKeySequence(Qt::CTRL | Qt::Key_A), "Add Entry");
  Add1->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
  Delete1 = AddWindowCommand(this, "Delete1", "&Delete", QKeySequence(Qt::CTRL | Qt::Key_D), "Delete Entry");
  Delete1->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
  MoveUp1 = AddWindowCommand(this, "MoveUp1", "Move &Up", {}, "Move Entry Up");
  MoveUp1->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
  MoveDown1 = AddWindowCommand(this, "MoveDown1", "Move &Down", {}, "Move Entry Down");
  MoveDown1->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
  AsMessageBox1 = AddWindowCommand(this, "AsMessageBox1", "As &Message Box", {}, "View as Message Box");
  AsMessageBox1->setIcon(s->standardIcon(QStyle::SP_MessageBoxInformation));
  Copy1 = AddWindowCommand(this, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Cope selected text");
  Copy1->setIcon(QIcon::fromTheme("edit-copy", s->standardIcon(QStyle::SP_FileLinkIcon)));

  connect(New1, &QAction::triggered, this, &TWndTextEdit::New1Click);
  connect(Open1, &QAction::triggered, this, &TWndTextEdit::Open1Click);
  connect(Save1, &QAction::triggered, this, &TWndTextEdit::Save1Click);
  connect(SaveAs1, &QAction::triggered, this, &TWndTextEdit::SaveAs1Click);
  connect(SaveToGame1, &QAction::triggered, this, &TWndTextEdit::SaveToGame1Click);
  connect(WriteScriptHeader1, &QAction::triggered, this, &TWndTextEdit::WriteScriptHeader1Click);
  connect(Exit1, &QAction::triggered, this, &TWndTextEdit::Exit1Click);
  connect(Add1, &QAction::triggered, this, &TWndTextEdit::Add1Click);
  connect(Delete1, &QAction::triggered, this, &TWndTextEdit::Delete1Click);
  connect(MoveUp1, &QAction::triggered, this, &TWndTextEdit::MoveUp1Click);
  connect(MoveDown1, &QAction::triggered, this, &TWndTextEdit::MoveDown1Click);
  connect(AsMessageBox1, &QAction::triggered, this, &TWndTextEdit::AsMessageBox1Click);
  connect(Copy1, &QAction::triggered, this, &TWndTextEdit::Copy1Click);
}

void TWndTextEdit::buildMenus() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  QMenu* file = MainMenu->addMenu("&File");
  file->addActions({New1, Open1, Save1, SaveAs1, SaveToGame1});
  file->addSeparator();
  file->addAction(WriteScriptHeader1);
  file->addSeparator();
  file->addAction(Exit1);
  QMenu* edit = MainMenu->addMenu("&Edit");
  edit->addActions({Undo1, Redo1});
  edit->addSeparator();
  edit->addActions({Add1, Delete1});
  edit->addSeparator();
  edit->addActions({MoveUp1, MoveDown1});
  edit->addSeparator();
  edit->addActions({AsMessageBox1, Copy1});

  tbText = new QToolBar(this);
  tbText->setObjectName("tbText");
  tbText->setIconSize(QSize(16, 16));
  tbText->addActions({New1, Open1, Save1});
  tbText->addSeparator();
  tbText->addActions({Add1, Delete1, MoveUp1, MoveDown1});
  tbText->addSeparator();
  tbText->addActions({AsMessageBox1, Copy1, WriteScriptHeader1});
}

void TWndTextEdit::buildLayout() {
  lvText = new QTreeWidget(this);
  lvText->setObjectName("lvText");
  lvText->setHeaderLabels({"Index", "Name", "String"});
  lvText->setRootIsDecorated(false);
  lvText->setUniformRowHeights(true);
  lvText->setSelectionMode(QAbstractItemView::SingleSelection);
  lvText->setContextMenuPolicy(Qt::ActionsContextMenu);
  lvText->addActions({Add1, Delete1, MoveUp1, MoveDown1, AsMessageBox1, Copy1});
  lvText->header()->setStretchLastSection(true);
  lvText->setColumnWidth(0, 50);
  lvText->setColumnWidth(1, 120);
  connect(lvText, &QTreeWidget::itemSelectionChanged, this, &TWndTextEdit::selectionChanged);
  connect(lvText, &QTreeWidget::itemDoubleClicked, this, [this] { edText->setFocus(); });

  edName = new QLineEdit(this);
  edName->setObjectName("edName");
  edName->setMaxLength(int(kMaxEntryName));
  connect(edName, &QLineEdit::textEdited, this, &TWndTextEdit::nameEdited);
  edText = new QPlainTextEdit(this);
  edText->setObjectName("edText");
  // Undo in the text box is the window's: typing into one entry is one step there.
  edText->setUndoRedoEnabled(false);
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
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 2);
  layout->setSpacing(2);
  layout->setMenuBar(MainMenu);
  layout->addWidget(tbText);
  layout->addWidget(splitter, 1);
}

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
  return selected.isEmpty() ? -1 : lvText->indexOfTopLevelItem(selected.front());
}

void TWndTextEdit::selectRow(int row) {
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
    const QSignalBlocker block(lvText);
    lvText->clear();
    const auto& entries = m_entries.entries();
    for (size_t i = 0; i < entries.size(); ++i) new QTreeWidgetItem(lvText, {QString::number(i)});
    for (size_t i = 0; i < entries.size(); ++i) refreshRow(int(i));
    selectRow(row);
  }
  selectionChanged();
}

void TWndTextEdit::refreshRow(int row) {
  const TextEntry& entry = m_entries.entries()[size_t(row)];
  QTreeWidgetItem* item = lvText->topLevelItem(row);
  item->setText(1, BytesText(entry.name));
  item->setText(2, OneLine(entry.text));
}

void TWndTextEdit::selectionChanged() {
  const int row = selectedRow();
  m_showing = true;
  if (row >= 0) {
    const TextEntry& entry = m_entries.entries()[size_t(row)];
    edName->setText(BytesText(entry.name));
    edText->setPlainText(BytesText(entry.text));
  } else {
    edName->clear();
    edText->clear();
  }
  m_showing = false;
  edName->setEnabled(row >= 0);
  edText->setEnabled(row >= 0);
  updateCommands();
}

void TWndTextEdit::updateCommands() {
  const bool selected = selectedRow() >= 0;
  for (QAction* a : {Save1, SaveAs1, WriteScriptHeader1, AsMessageBox1, Delete1, Copy1, MoveUp1, MoveDown1})
    a->setEnabled(selected);
}

void TWndTextEdit::applyState(const State& state) {
  m_entries = state.entries;
  fillList(state.row);
}

void TWndTextEdit::replaceEntries(TextEntries entries) {
  m_entries = std::move(entries);
  m_undo.clear();
  fillList(m_entries.empty() ? -1 : 0);
  SetModified(record(), false);
}

void RegisterTextEditor() {
  RegisterEditorFactory(RtText, [](const EditorContext& context) { return new TWndTextEdit(context); });
}

}  // namespace kestrane
