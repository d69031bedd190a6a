// TWndVocabEdit: the form, the list of word groups, the group panel and its class checks.
#include "app/vocabedit/Vocabedit.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <tuple>

#include "app/shell/Main.h"
#include "app/textedit/editor_chrome.h"
#include "core/archive/resource_types.h"
#include "core/textvocab/word_class.h"

namespace kestrane {

namespace {

constexpr const char* kCaption = "Vocab Editor";
enum Column { GroupColumn, TypeColumn, WordsColumn };

// A row sorts numerically by its group, by its text without regard to case otherwise.
class GroupRow : public QTreeWidgetItem {
 public:
  GroupRow(QTreeWidget* list, int group) : QTreeWidgetItem(list) {
    setText(GroupColumn, QString::number(group));
    setData(GroupColumn, Qt::UserRole, group);
  }
  int group() const { return data(GroupColumn, Qt::UserRole).toInt(); }
  bool operator<(const QTreeWidgetItem& other) const override {
    const int column = treeWidget() ? treeWidget()->sortColumn() : GroupColumn;
    if (column == GroupColumn) return group() < static_cast<const GroupRow&>(other).group();
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

TWndVocabEdit::TWndVocabEdit(const EditorContext& context) : ModelEditorWindow(context, kCaption) {
  setObjectName("WndVocabEdit");
  buildActions();
  buildMenus();
  buildLayout();
  m_undo.setUndoLimit(50);

  setTarget(m_main.hasGame());
  m_named = context.record->bound() && context.entry;
  SaveToGame1->setVisible(m_main.hasGame());
  std::optional<LoadedWords> loaded;
  if (context.data) loaded = LoadWords(*context.data, host());
  if (loaded)
    replaceVocabulary(loaded->vocabulary, loaded->layout);
  else
    replaceVocabulary(Vocabulary(), WordsLayout::Sci0);
  refreshCaption();
  resize(720, 460);
}

void TWndVocabEdit::buildActions() {
  const QStyle* s = style();
  buildFileCommands();
  Copy1 = AddWindowCommand(this, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Copy");
  Copy1->setIcon(QIcon::fromTheme("edit-copy", s->standardIcon(QStyle::SP_FileLinkIcon)));
  FindWord1 = AddWindowCommand(this, "FindWord1", "&Find Word", QKeySequence(Qt::CTRL | Qt::Key_F), "Find Word");
  FindWord1->setIcon(QIcon::fromTheme("edit-find", s->standardIcon(QStyle::SP_FileDialogContentsView)));
  AddGroup1 = AddWindowCommand(this, "AddGroup1", "&Add Group");
  DeleteGroup1 = AddWindowCommand(this, "DeleteGroup1", "&Delete Group");
  AddWord1 = AddWindowCommand(this, "AddWord1", "&Add Word");
  DeleteWord1 = AddWindowCommand(this, "DeleteWord1", "&Delete Word");

  connect(New1, &QAction::triggered, this, &TWndVocabEdit::New1Click);
  connect(Open1, &QAction::triggered, this, &TWndVocabEdit::Open1Click);
  connect(Save1, &QAction::triggered, this, &TWndVocabEdit::Save1Click);
  connect(SaveAs1, &QAction::triggered, this, &TWndVocabEdit::SaveAs1Click);
  connect(SaveToGame1, &QAction::triggered, this, &TWndVocabEdit::SaveToGame1Click);
  connect(Exit1, &QAction::triggered, this, &TWndVocabEdit::Exit1Click);
  connect(Copy1, &QAction::triggered, this, &TWndVocabEdit::Copy1Click);
  connect(FindWord1, &QAction::triggered, this, &TWndVocabEdit::FindWord1Click);
  connect(AddGroup1, &QAction::triggered, this, &TWndVocabEdit::AddGroup1Click);
  connect(DeleteGroup1, &QAction::triggered, this, &TWndVocabEdit::DeleteGroup1Click);
  connect(AddWord1, &QAction::triggered, this, &TWndVocabEdit::AddWord1Click);
  connect(DeleteWord1, &QAction::triggered, this, &TWndVocabEdit::DeleteWord1Click);
}

void TWndVocabEdit::buildMenus() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  QMenu* file = MainMenu->addMenu("&File");
  file->addActions({New1, Open1, Save1, SaveAs1, SaveToGame1});
  file->addSeparator();
  file->addAction(Exit1);
  QMenu* edit = MainMenu->addMenu("&Edit");
  edit->addActions({Undo1, Redo1});
  edit->addSeparator();
  edit->addAction(Copy1);
  QMenu* search = MainMenu->addMenu("&Search");
  search->addAction(FindWord1);

  tbVocab = new QToolBar(this);
  tbVocab->setObjectName("tbVocab");
  tbVocab->setIconSize(QSize(16, 16));
  tbVocab->addActions({New1, Open1, Save1});
  tbVocab->addSeparator();
  tbVocab->addActions({Copy1, FindWord1});
}

void TWndVocabEdit::buildLayout() {
  lvGroups = new QTreeWidget(this);
  lvGroups->setObjectName("lvGroups");
  lvGroups->setHeaderLabels({"Group", "Type", "Words"});
  lvGroups->setRootIsDecorated(false);
  lvGroups->setUniformRowHeights(true);
  lvGroups->setSelectionMode(QAbstractItemView::SingleSelection);
  lvGroups->setSortingEnabled(true);
  lvGroups->sortByColumn(GroupColumn, Qt::AscendingOrder);
  lvGroups->setColumnWidth(GroupColumn, 60);
  lvGroups->setColumnWidth(TypeColumn, 200);
  lvGroups->header()->setStretchLastSection(true);
  lvGroups->setContextMenuPolicy(Qt::ActionsContextMenu);
  lvGroups->addActions({Copy1, AddGroup1, DeleteGroup1});
  connect(lvGroups, &QTreeWidget::itemSelectionChanged, this, &TWndVocabEdit::selectionChanged);

  btnAddGroup = new QPushButton("Add Group", this);
  btnAddGroup->setObjectName("btnAddGroup");
  btnDeleteGroup = new QPushButton("Delete Group", this);
  btnDeleteGroup->setObjectName("btnDeleteGroup");
  connect(btnAddGroup, &QPushButton::clicked, AddGroup1, &QAction::trigger);
  connect(btnDeleteGroup, &QPushButton::clicked, DeleteGroup1, &QAction::trigger);

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(new QLabel("Word Groups", left));
  leftLayout->addWidget(lvGroups, 1);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addWidget(btnAddGroup);
  groupButtons->addWidget(btnDeleteGroup);
  groupButtons->addStretch(1);
  leftLayout->addLayout(groupButtons);

  gbGroup = new QGroupBox("Group ", this);
  gbGroup->setObjectName("gbGroup");
  clbTypes = new QListWidget(gbGroup);
  clbTypes->setObjectName("clbTypes");
  for (const WordClassItem& item : kWordClassItems) {
    auto* check = new QListWidgetItem(item.name, clbTypes);
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    check->setCheckState(Qt::Unchecked);
  }
  // All twelve classes at once, no scrolling; the words list takes the remaining height.
  clbTypes->setFixedHeight(clbTypes->sizeHintForRow(0) * kClassItemCount + 2 * clbTypes->frameWidth() + 4);
  connect(clbTypes, &QListWidget::itemChanged, this, &TWndVocabEdit::typesClicked);
  lbWords = new QListWidget(gbGroup);
  lbWords->setObjectName("lbWords");
  lbWords->setContextMenuPolicy(Qt::ActionsContextMenu);
  lbWords->addActions({AddWord1, DeleteWord1});
  btnAddWord = new QPushButton("Add", gbGroup);
  btnAddWord->setObjectName("btnAddWord");
  btnDeleteWord = new QPushButton("Delete", gbGroup);
  btnDeleteWord->setObjectName("btnDeleteWord");
  connect(btnAddWord, &QPushButton::clicked, AddWord1, &QAction::trigger);
  connect(btnDeleteWord, &QPushButton::clicked, DeleteWord1, &QAction::trigger);

  auto* panel = new QVBoxLayout(gbGroup);
  panel->addWidget(new QLabel("Types ", gbGroup));
  panel->addWidget(clbTypes);
  panel->addWidget(new QLabel("Words", gbGroup));
  panel->addWidget(lbWords, 1);
  auto* wordButtons = new QHBoxLayout;
  wordButtons->addWidget(btnAddWord);
  wordButtons->addWidget(btnDeleteWord);
  wordButtons->addStretch(1);
  panel->addLayout(wordButtons);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(left);
  splitter->addWidget(gbGroup);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 2);
  layout->setSpacing(2);
  layout->setMenuBar(MainMenu);
  layout->addWidget(tbVocab);
  layout->addWidget(splitter, 1);
}

int TWndVocabEdit::currentGroup() const {
  const QList<QTreeWidgetItem*> selected = lvGroups->selectedItems();
  return selected.isEmpty() ? -1 : static_cast<const GroupRow*>(selected.front())->group();
}

bool TWndVocabEdit::selectGroup(int group) {
  for (int i = 0; i < lvGroups->topLevelItemCount(); ++i) {
    auto* row = static_cast<GroupRow*>(lvGroups->topLevelItem(i));
    if (row->group() != group) continue;
    lvGroups->setCurrentItem(row);
    row->setSelected(true);
    lvGroups->scrollToItem(row);
    return true;
  }
  return false;
}

void TWndVocabEdit::fillList(int group) {
  {
    const QSignalBlocker block(lvGroups);
    lvGroups->setSortingEnabled(false);
    lvGroups->clear();
    for (int g : m_vocab->usedGroups()) {
      new GroupRow(lvGroups, g);
      refreshGroupRow(g);
    }
    lvGroups->setSortingEnabled(true);
    if (!selectGroup(group) && lvGroups->topLevelItemCount() > 0) {
      lvGroups->setCurrentItem(lvGroups->topLevelItem(0));
      lvGroups->topLevelItem(0)->setSelected(true);
    }
  }
  selectionChanged();
}

void TWndVocabEdit::refreshGroupRow(int group) {
  for (int i = 0; i < lvGroups->topLevelItemCount(); ++i) {
    auto* row = static_cast<GroupRow*>(lvGroups->topLevelItem(i));
    if (row->group() != group) continue;
    row->setText(TypeColumn, QString::fromStdString(TypeText(m_vocab->classOf(group))));
    row->setText(WordsColumn, BytesText(m_vocab->wordsText(group)));
    return;
  }
}

void TWndVocabEdit::selectionChanged() {
  const int group = currentGroup();
  const bool selected = group >= 0;
  gbGroup->setTitle("Group " + (selected ? QString::number(group) : QString()));
  gbGroup->setEnabled(selected);
  DeleteGroup1->setEnabled(selected);
  btnDeleteGroup->setEnabled(selected);
  Copy1->setEnabled(selected);
  lbWords->clear();
  if (selected)
    for (const std::string& word : m_vocab->wordsOf(group)) lbWords->addItem(BytesText(word));
  showChecks(selected ? m_vocab->classOf(group) : 0);
}

void TWndVocabEdit::showChecks(uint16_t wordClass) {
  const ClassChecks checks = ChecksForClass(wordClass);
  m_showingChecks = true;
  for (int i = 0; i < kClassItemCount; ++i) clbTypes->item(i)->setCheckState(checks[size_t(i)] ? Qt::Checked : Qt::Unchecked);
  m_showingChecks = false;
}

void TWndVocabEdit::applyState(const State& state) {
  *m_vocab = state.vocabulary;
  fillList(state.group);
}

void TWndVocabEdit::replaceVocabulary(const Vocabulary& vocabulary, WordsLayout layout) {
  *m_vocab = vocabulary;
  m_layout = layout;
  m_undo.clear();
  fillList(0);
  SetModified(record(), false);
}

void RegisterVocabEditor() {
  RegisterEditorFactory(RtVocab, [](const EditorContext& context) { return new TWndVocabEdit(context); });
}

}  // namespace kestrane
