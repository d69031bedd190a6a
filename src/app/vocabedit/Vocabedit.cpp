// TWndVocabEdit: the form, the list of word groups, the group panel and its class checks.
#include "app/vocabedit/Vocabedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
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
#include "core/textvocab/word_class.h"

namespace kestrane {

namespace {

// Also the editor kind's caption below.
constexpr const char* kCaption = "Vocab Editor";
// Column indices of lvGroups.
enum Column { GroupColumn, TypeColumn, WordsColumn };

// A row sorts numerically by its group, by its text without regard to case otherwise.
class GroupRow : public QTreeWidgetItem {
 public:
  // The group number is kept in UserRole as well, so sorting and lookups need not parse the text.
  GroupRow(QTreeWidget* list, int group) : QTreeWidgetItem(list) {
    setText(GroupColumn, QString::number(group));
    setData(GroupColumn, Qt::UserRole, group);
  }
  int group() const { return data(GroupColumn, Qt::UserRole).toInt(); }
  bool operator<(const QTreeWidgetItem& other) const override {
    // A row that is not yet in a list sorts by group.
    const int column = treeWidget() ? treeWidget()->sortColumn() : GroupColumn;
    // Numeric order puts group 9 before 10, where text order would put "10" first. The cast relies
    // on fillList making only GroupRows.
    if (column == GroupColumn) return group() < static_cast<const GroupRow&>(other).group();
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
  }
};

// The Add and Delete buttons under a list, kept to the left.
QHBoxLayout* ButtonRow(QPushButton* add, QPushButton* remove) {
  auto* row = new QHBoxLayout;
  row->addWidget(add);
  row->addWidget(remove);
  row->addStretch(1);
  return row;
}

}  // namespace

TWndVocabEdit::TWndVocabEdit(const EditorContext& context)
    : ModelEditorWindow(context, {kCaption, kVocabOpenFilter, "New vocab created successfully."}) {
  setObjectName("WndVocabEdit");
  buildActions();
  QWidget* body = buildBody();
  tbVocab = buildChrome("tbVocab", {}, {{Copy1}}, {{Copy1, FindWord1}}, body);
  addEditorMenu("&Search")->addAction(FindWord1);
  // Only the latest 50 steps are kept; QUndoStack accepts a limit only while the stack is still
  // empty, as it is here.
  m_undo.setUndoLimit(50);

  std::optional<LoadedWords> loaded;
  // Without data, or when the words fail to load, the window starts with an empty SCI0 vocabulary.
  if (context.data) loaded = LoadWords(*context.data, host());
  if (loaded) {
    replaceVocabulary(loaded->vocabulary, loaded->layout);
  } else {
    replaceVocabulary(Vocabulary(), WordsLayout::Sci0);
  }
  refreshCaption();
  resize(720, 460);
}

void TWndVocabEdit::buildActions() {
  const QStyle* s = style();
  Copy1 = AddWindowCommand(this, "Copy1", "&Copy", &TWndVocabEdit::Copy1Click, CopyIcon(*s),
                           QKeySequence(Qt::CTRL | Qt::Key_C), "Copy");
  FindWord1 = AddWindowCommand(this, "FindWord1", "&Find Word", &TWndVocabEdit::FindWord1Click,
                               QIcon::fromTheme("edit-find", s->standardIcon(QStyle::SP_FileDialogContentsView)),
                               QKeySequence(Qt::CTRL | Qt::Key_F), "Find Word");
  AddGroup1 = AddWindowCommand(this, "AddGroup1", "&Add Group", &TWndVocabEdit::AddGroup1Click);
  DeleteGroup1 = AddWindowCommand(this, "DeleteGroup1", "&Delete Group", &TWndVocabEdit::DeleteGroup1Click);
  AddWord1 = AddWindowCommand(this, "AddWord1", "&Add Word", &TWndVocabEdit::AddWord1Click);
  DeleteWord1 = AddWindowCommand(this, "DeleteWord1", "&Delete Word", &TWndVocabEdit::DeleteWord1Click);
}

QWidget* TWndVocabEdit::buildBody() {
  // The three actions also appear in the list's pop-up menu.
  lvGroups = MakeEditorList(this, "lvGroups", {"Group", "Type", "Words"}, {Copy1, AddGroup1, DeleteGroup1});
  lvGroups->setSortingEnabled(true);
  lvGroups->sortByColumn(GroupColumn, Qt::AscendingOrder);
  lvGroups->setColumnWidth(GroupColumn, 60);
  lvGroups->setColumnWidth(TypeColumn, 200);
  // Every selection change refills the group panel from the model.
  connect(lvGroups, &QTreeWidget::itemSelectionChanged, this, &TWndVocabEdit::selectionChanged);

  btnAddGroup = MakeCommandButton(this, "btnAddGroup", "Add Group", AddGroup1);
  btnDeleteGroup = MakeCommandButton(this, "btnDeleteGroup", "Delete Group", DeleteGroup1);
  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(new QLabel("Word Groups", left));
  leftLayout->addWidget(lvGroups, 1);
  leftLayout->addLayout(ButtonRow(btnAddGroup, btnDeleteGroup));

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
  // itemChanged also fires while showChecks sets the checks; showChecks raises m_showingChecks
  // meanwhile.
  connect(clbTypes, &QListWidget::itemChanged, this, &TWndVocabEdit::typesClicked);
  lbWords = new QListWidget(gbGroup);
  lbWords->setObjectName("lbWords");
  lbWords->setContextMenuPolicy(Qt::ActionsContextMenu);
  lbWords->addActions({AddWord1, DeleteWord1});
  btnAddWord = MakeCommandButton(gbGroup, "btnAddWord", "Add", AddWord1);
  btnDeleteWord = MakeCommandButton(gbGroup, "btnDeleteWord", "Delete", DeleteWord1);

  auto* panel = new QVBoxLayout(gbGroup);
  panel->addWidget(new QLabel("Types ", gbGroup));
  panel->addWidget(clbTypes);
  panel->addWidget(new QLabel("Words", gbGroup));
  panel->addWidget(lbWords, 1);
  panel->addLayout(ButtonRow(btnAddWord, btnDeleteWord));

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(left);
  splitter->addWidget(gbGroup);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  return splitter;
}

int TWndVocabEdit::currentGroup() const {
  const QList<QTreeWidgetItem*> selected = lvGroups->selectedItems();
  // -1 means that no group is selected.
  return selected.isEmpty() ? -1 : static_cast<const GroupRow*>(selected.front())->group();
}

// Scans the rows for the group; false and no change in the selection when it has no row.
bool TWndVocabEdit::selectGroup(int group) {
  for (int i = 0; i < lvGroups->topLevelItemCount(); ++i) {
    auto* row = static_cast<GroupRow*>(lvGroups->topLevelItem(i));
    if (row->group() != group) continue;
    lvGroups->setCurrentItem(row);
    // Making the row both current and selected lets currentGroup, which reads selectedItems, see
    // it.
    row->setSelected(true);
    lvGroups->scrollToItem(row);
    return true;
  }
  return false;
}

void TWndVocabEdit::fillList(int group) {
  {
    // Blocking signals keeps the clear and refill from running selectionChanged once for each row.
    const QSignalBlocker block(lvGroups);
    // Sorting is off while rows are added, so each new row stays in place to be filled. Turning
    // sorting back on re-sorts by the current sort column.
    lvGroups->setSortingEnabled(false);
    lvGroups->clear();
    for (int g : m_vocab->usedGroups()) {
      new GroupRow(lvGroups, g);
      refreshGroupRow(g);
    }
    lvGroups->setSortingEnabled(true);
    // When the group has no row, the top row is selected; e.g. fillList(0) on a vocabulary without
    // group 0 selects the first group.
    if (!selectGroup(group) && lvGroups->topLevelItemCount() > 0) {
      lvGroups->setCurrentItem(lvGroups->topLevelItem(0));
      lvGroups->topLevelItem(0)->setSelected(true);
    }
  }
  // Called directly, because the blocked list sent no selection signal.
  selectionChanged();
}

void TWndVocabEdit::refreshGroupRow(int group) {
  for (int i = 0; i < lvGroups->topLevelItemCount(); ++i) {
    auto* row = static_cast<GroupRow*>(lvGroups->topLevelItem(i));
    if (row->group() != group) continue;
    // The Type column shows the group's class as text, and the Words column shows its words.
    row->setText(TypeColumn, QString::fromStdString(TypeText(m_vocab->classOf(group))));
    row->setText(WordsColumn, BytesText(m_vocab->wordsText(group)));
    return;
  }
}

void TWndVocabEdit::selectionChanged() {
  const int group = currentGroup();
  const bool selected = group >= 0;
  // E.g. "Group 12", or just "Group " with nothing selected.
  gbGroup->setTitle("Group " + (selected ? QString::number(group) : QString()));
  gbGroup->setEnabled(selected);
  DeleteGroup1->setEnabled(selected);
  btnDeleteGroup->setEnabled(selected);
  Copy1->setEnabled(selected);
  lbWords->clear();
  if (selected)
    for (const std::string& word : m_vocab->wordsOf(group)) lbWords->addItem(BytesText(word));
  // With no group selected, the checks show class 0.
  showChecks(selected ? m_vocab->classOf(group) : 0);
}

void TWndVocabEdit::showChecks(uint16_t wordClass) {
  const ClassChecks checks = ChecksForClass(wordClass);
  m_showingChecks = true;
  // The checks follow kWordClassItems order, the same order in which buildBody made the items.
  for (int i = 0; i < kClassItemCount; ++i) clbTypes->item(i)->setCheckState(checks[size_t(i)] ? Qt::Checked : Qt::Unchecked);
  m_showingChecks = false;
}

void TWndVocabEdit::showGroups(int group, int word) {
  fillList(group);
  // The word row is selected after the refill; -1 leaves none selected.
  if (word >= 0) lbWords->setCurrentRow(word);
}

void TWndVocabEdit::showClass(int group) {
  // Undo and redo of a class edit select the group first, so the checks shown belong to it.
  if (currentGroup() != group) selectGroup(group);
  showChecks(m_vocab->classOf(group));
  refreshGroupRow(group);
}

void TWndVocabEdit::replaceVocabulary(const Vocabulary& vocabulary, WordsLayout layout) {
  *m_vocab = vocabulary;
  m_layout = layout;
  // The old steps refer to the replaced vocabulary, so they are discarded.
  m_undo.clear();
  // Selects group 0, or the first row when there is no group 0.
  fillList(0);
  // A freshly loaded or new vocabulary counts as unmodified.
  SetModified(record(), false);
}

EditorKind VocabEditorKind() {
  EditorKind kind;
  kind.type = RtVocab;
  kind.caption = kCaption;
  kind.fileFilter = kVocabOpenFilter;
  kind.format = [](const SciVersion& version, int number) -> EditorFormat {
    // Only vocab 0 in a format-1 game or vocab 900 in a format-2 game opens. Any other pair, e.g.
    // number 0 with format 2, gets format 0 and the refusal message.
    if ((number == 0 && version.vocabFormat == 1) || (number == 900 && version.vocabFormat == 2))
      return {version.vocabFormat, {}};
    return {0,
            "Sorry, only vocab.000 can be directly edited in SCI0 games, and only vocab.900 can be directly edited in "
            "SCI1 (EGA) games. The other vocab files are generated by the script compiler."};
  };
  kind.create = [](const EditorContext& context) { return new TWndVocabEdit(context); };
  return kind;
}

}  // namespace kestrane
