// The vocabulary editor window: groups, words and classes, the add and find dialogs, loading
// and saving in both layouts, undo, and its part in the close protocol.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <tuple>

#include "app/vocabedit/Addword.h"
#include "app/vocabedit/Vocabedit.h"
#include "app/vocabedit/Vocabfind.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/textvocab/words_layout.h"
#include "editor_test_support.h"
#include "modal_test_support.h"

namespace kestrane::apptest {

namespace {

// The exact text of the only report expected when a vocab loaded in one layout is saved into a
// game of the other layout.
const char* kConvertNotice =
    "The game you are saving the words vocab to is a different version from the vocab you loaded. Kestrane will "
    "convert it to the compatible version.";

// One input word for MakeVocabulary: its group number, its class bits as the editor shows them in
// hex (0x010 shows as noun, 0x008 as relative pronoun), and its text.
struct Word {
  int group;
  uint16_t wordClass;
  std::string word;
};

// Words are appended in vector order, and entries sharing a group number land in the same group,
// as door and entry do in group 1 below.
Vocabulary MakeVocabulary(const std::vector<Word>& words) {
  Vocabulary v;
  for (const Word& w : words) v.appendWord(w.group, w.word, w.wordClass);
  return v;
}

// Only the body is returned, with no standalone header; callers wrap it in MakeStandalone to write
// a file, and compare it bare with what the game holds.
Bytes WordsBody(const std::vector<Word>& words, WordsLayout layout) {
  return BuildWordsBody(MakeVocabulary(words), layout).body;
}

// Reads the top-level rows in their current display order, so after sortByColumn the list it
// returns follows the sort.
QStringList Column(QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
  return texts;
}

// Names come back in list order, not click order, which is why noun comes before indicative verb.
QStringList Checked(QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) names << list->item(i)->text();
  return names;
}

// QList::value(0) gives nullptr when no item has that exact name; callers dereference the result
// at once, so the name must exist in the class list.
QListWidgetItem* Check(QListWidget* list, const QString& name) { return list->findItems(name, Qt::MatchExactly).value(0); }

// A vocabulary editor from the Tools menu with a vocab file opened in it.
struct VocabWindow {
  // The file name follows the layout, vocab.000 for Sci0 and vocab.900 otherwise, and the path is
  // queued in the prompts before Open1 fires so the open dialog answers with it.
  explicit VocabWindow(const std::vector<Word>& words, WordsLayout layout = WordsLayout::Sci0) {
    file = dir.path() / (layout == WordsLayout::Sci0 ? "vocab.000" : "vocab.900");
    WriteBytes(file, MakeStandalone(RtVocab, WordsBody(words, layout)));
    f.main->VocabEditor1->trigger();
    editor = NewestEditor<TWndVocabEdit>(*f.main);
    f.prompts->openFiles = {{QString::fromStdString(file.string())}};
    editor->Open1->trigger();
  }
  // Members are built in this order and destroyed in reverse, so the fixture and its windows go
  // away before the temporary directory holding the file is removed.
  test::TempDir dir;
  std::filesystem::path file;
  MainFixture f;
  TWndVocabEdit* editor = nullptr;
};

// Answers the add dialog with each word in turn, clicking OK after each; the dialog's state
// after every click is recorded.
std::function<void(QDialog&)> AddWords(QStringList words, QString* caption = nullptr, QString* offered = nullptr,
                                       int group = -1) {
  // Everything is captured by copy, so caption and offered are pointers whose targets must outlive
  // the modal; the dialog is assumed to be a TDlgAddWord, and caption and offered are read before
  // the group is changed, so offered is what the dialog itself proposed.
  return [=](QDialog& d) {
    auto& dialog = static_cast<TDlgAddWord&>(d);
    if (caption) *caption = dialog.windowTitle();
    if (offered) *offered = dialog.cbGroup->currentText();
    if (group >= 0) dialog.cbGroup->setCurrentIndex(dialog.cbGroup->findText(QString::number(group)));
    // A rejected word leaves the dialog open, so the next word is typed into the same dialog: in
    // addGroupAndWords "door" and "" are refused and "Entry" is then accepted.
    for (const QString& w : words) {
      dialog.edWord->setText(w);
      dialog.btnOK->click();
    }
  };
}

}  // namespace

// Each slot builds its own fixture and window, so no editor state carries from one test to the
// next.
class VocabEditorTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Runs before every test function and every data row, so settings written by one case never
  // reach another.
  void init() { ResetSettings(); }

  // The fixture game's vocab.000 holds one group, 1, with class 0x008 and the word "look"; the
  // title uses the game's resource name, spelled Vocab.000.
  void opensFromTheExplorer() {
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    auto* editor = g.edit<TWndVocabEdit>(RtVocab, 0);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Vocab Editor - Vocab.000"));
    // The three columns are the group number, the class as three hex digits with its names, and
    // the group's words joined by " | ".
    QCOMPARE(Column(editor->lvGroups, 0), QStringList({"1"}));
    QCOMPARE(Column(editor->lvGroups, 1), QStringList({"008h : relative pronoun"}));
    QCOMPARE(Column(editor->lvGroups, 2), QStringList({"look"}));
    // Opening selects the first group, so the group box and class checks already show group 1.
    QCOMPARE(editor->currentGroup(), 1);
    QCOMPARE(editor->gbGroup->title(), QString("Group 1"));
    QCOMPARE(Checked(editor->clbTypes), QStringList({"relative pronoun"}));
    QCOMPARE(editor->lbWords->item(0)->text(), QString("look"));
    QCOMPARE(editor->layout(), WordsLayout::Sci0);
    QVERIFY(editor->targetsGame());
    QVERIFY(editor->SaveToGame1->isVisible());
    // Loading alone must leave the record unmodified, or closing would prompt for nothing.
    QVERIFY(!editor->record()->modified());
  }

  // With no game and nothing loaded, the editor starts empty and every group-dependent control is
  // off until a group exists.
  void newWindowWithoutAGame() {
    MainFixture f;
    QVERIFY(f.main->VocabEditor1->isEnabled());
    f.main->VocabEditor1->trigger();
    auto* editor = NewestEditor<TWndVocabEdit>(*f.main);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Vocab Editor - New"));
    QVERIFY(!editor->SaveToGame1->isVisible());
    QVERIFY(!editor->targetsGame());
    QCOMPARE(editor->lvGroups->topLevelItemCount(), 0);
    QVERIFY(!editor->gbGroup->isEnabled());
    QVERIFY(!editor->DeleteGroup1->isEnabled());
    QVERIFY(!editor->Copy1->isEnabled());
    editor->New1->trigger();
    QCOMPARE(f.main->host().statusText(), QString("New vocab created successfully."));
  }

  // Worked classes for group 5 starting at 0x010 (noun): adding indicative verb ORs in 0x020 for
  // 0x030; anyword replaces everything with 0x4FF and is the only name checked; clearing it leaves
  // 0, shown as noword; checking preposition then gives 0x001 and unchecks noword.
  void classChecksFollowTheirRules() {
    VocabWindow w({{5, 0x010, "apple"}, {7, 0x100, "odd"}});
    TWndVocabEdit* e = w.editor;
    // Group 7's class 0x100 has no name of its own and is shown as NULL.
    QCOMPARE(Column(e->lvGroups, 1), QStringList({"010h : noun", "100h : NULL"}));
    QVERIFY(e->selectGroup(5));
    Check(e->clbTypes, "indicative verb")->setCheckState(Qt::Checked);
    QCOMPARE(e->vocabulary().classOf(5), uint16_t(0x030));
    QCOMPARE(e->lvGroups->topLevelItem(0)->text(1), QString("030h : noun | indicative verb"));
    QCOMPARE(Checked(e->clbTypes), QStringList({"noun", "indicative verb"}));
    // A single check change is enough to mark the window modified.
    QVERIFY(e->record()->modified());

    Check(e->clbTypes, "anyword")->setCheckState(Qt::Checked);
    QCOMPARE(e->vocabulary().classOf(5), uint16_t(0x4FF));
    QCOMPARE(Checked(e->clbTypes), QStringList({"anyword"}));
    QCOMPARE(e->lvGroups->topLevelItem(0)->text(1), QString("4FFh : anyword"));

    Check(e->clbTypes, "anyword")->setCheckState(Qt::Unchecked);
    QCOMPARE(e->vocabulary().classOf(5), uint16_t(0));
    QCOMPARE(Checked(e->clbTypes), QStringList({"noword"}));
    QCOMPARE(e->lvGroups->topLevelItem(0)->text(1), QString("000h : noword"));

    Check(e->clbTypes, "preposition")->setCheckState(Qt::Checked);
    QCOMPARE(Checked(e->clbTypes), QStringList({"preposition"}));  // noword goes off
    QCOMPARE(e->vocabulary().classOf(5), uint16_t(0x001));
    // Undo takes the class back one click at a time.
    e->Undo1->trigger();
    // Undo takes back only the preposition click, so the class returns to 0, not to the earlier
    // 0x4FF.
    QCOMPARE(e->vocabulary().classOf(5), uint16_t(0));
    QCOMPARE(Checked(e->clbTypes), QStringList({"noword"}));
  }

  // A new window has no groups, so the add dialog offers group 1, and the word is stored in lower
  // case.
  void addGroupAndWords() {
    MainFixture f;
    f.main->VocabEditor1->trigger();
    auto* e = NewestEditor<TWndVocabEdit>(*f.main);
    QString caption, offered;
    f.prompts->modals = {AddWords({"Door"}, &caption, &offered)};
    e->btnAddGroup->click();
    QCOMPARE(caption, QString("Add Group to Vocab"));
    QCOMPARE(offered, QString("1"));
    QCOMPARE(e->vocabulary().wordsOf(1), std::vector<std::string>({"door"}));
    QCOMPARE(e->currentGroup(), 1);
    QVERIFY(e->record()->modified());

    // A word already held anywhere, and an empty word, keep the dialog open.
    f.prompts->modals = {AddWords({"door", "", "Entry"}, &caption, &offered)};
    e->btnAddWord->click();
    QCOMPARE(caption, QString("Add Word to Group"));
    QCOMPARE(offered, QString("1"));
    // The duplicate check covers every group and names the group holding the word; both refusals
    // are reported in the order they were typed.
    QCOMPARE(f.reports, QStringList({"Error! \"door\" already exists in group 1!", "Error! No word entered!"}));
    QCOMPARE(e->vocabulary().wordsOf(1), std::vector<std::string>({"door", "entry"}));
    QCOMPARE(Column(e->lvGroups, 2), QStringList({"door | entry"}));
    QCOMPARE(e->lbWords->count(), 2);

    // The dialog offers 2, the first number not in use, but the handler picks 40, so the groups
    // become 1 and 40 and the new one is selected.
    f.prompts->modals = {AddWords({"key"}, nullptr, &offered, 40)};
    e->AddGroup1->trigger();
    QCOMPARE(offered, QString("2"));  // the first free group
    QCOMPARE(Column(e->lvGroups, 0), QStringList({"1", "40"}));
    QCOMPARE(e->currentGroup(), 40);

    // The whole group addition, group and word together, is one undo step.
    e->Undo1->trigger();
    QCOMPARE(Column(e->lvGroups, 0), QStringList({"1"}));
    e->Redo1->trigger();
    QCOMPARE(Column(e->lvGroups, 0), QStringList({"1", "40"}));
  }

  // Group 2 has a single word, so deleting it asks first and is then refused, leaving the word in
  // place.
  void deleteWordsAndGroups() {
    VocabWindow w({{1, 0x010, "door"}, {1, 0x010, "entry"}, {2, 0x010, "key"}});
    TWndVocabEdit* e = w.editor;
    e->selectGroup(2);
    e->lbWords->setCurrentRow(0);
    e->btnDeleteWord->click();
    QCOMPARE(w.f.reports, QStringList({"Are you sure you want to delete \"key\" from group 2?",
                                       "Can not delete last word in group!"}));
    QCOMPARE(e->vocabulary().wordsOf(2).size(), size_t(1));

    w.f.reports.clear();
    e->selectGroup(1);
    e->lbWords->setCurrentRow(0);
    // The menu action takes the same path as the button: "door" goes and group 1 keeps "entry".
    e->DeleteWord1->trigger();
    QCOMPARE(e->vocabulary().wordsOf(1), std::vector<std::string>({"entry"}));
    QCOMPARE(Column(e->lvGroups, 2), QStringList({"entry", "key"}));

    // The queued No is taken by the first group question, so group 1 survives that click.
    w.f.answers = {Button::No};
    e->btnDeleteGroup->click();
    QCOMPARE(w.f.reports.last(), QString("Are you sure you want to delete group 1?"));
    // The group question carries the window's caption as its title; the word question does not.
    QCOMPARE(w.f.titles.last(), QString("Vocab Editor - vocab.000"));
    QCOMPARE(w.f.titles.first(), QString("Kestrane 3.+ Message"));
    QCOMPARE(Column(e->lvGroups, 0), QStringList({"1", "2"}));
    e->btnDeleteGroup->click();  // Yes
    QCOMPARE(Column(e->lvGroups, 0), QStringList({"2"}));
    // The group is gone from the vocabulary itself, not only from the list.
    QVERIFY(!e->vocabulary().hasWords(1));
  }

  // Five edits, each one undo step: add group 7 with "key", add "gate" to group 1, check adverb on
  // group 2, delete "door", delete group 2; the two Yes answers are for the two delete questions.
  void undoToTheStartAndRedoToTheEndGiveTheSavedBytes() {
    VocabWindow w({{1, 0x010, "door"}, {1, 0x010, "entry"}, {2, 0x080, "open"}});
    TWndVocabEdit* e = w.editor;
    const Bytes original = ReadBytes(w.file);
    const Vocabulary start = e->vocabulary();

    w.f.prompts->modals = {AddWords({"Key"}, nullptr, nullptr, 7)};
    e->AddGroup1->trigger();
    e->selectGroup(1);
    w.f.prompts->modals = {AddWords({"gate"})};
    e->AddWord1->trigger();
    e->selectGroup(2);
    Check(e->clbTypes, "adverb")->setCheckState(Qt::Checked);
    w.f.answers = {Button::Yes, Button::Yes};
    e->selectGroup(1);
    e->lbWords->setCurrentRow(0);
    e->DeleteWord1->trigger();
    e->selectGroup(2);
    e->DeleteGroup1->trigger();
    QCOMPARE(e->undoStack().count(), 5);
    QVERIFY(e->Save1Click());
    // The expected end state shows a newly added group starting with class 0, and the save going
    // back to the opened file without asking for a name.
    const Bytes end =
        MakeStandalone(RtVocab, WordsBody({{1, 0x010, "entry"}, {1, 0x010, "gate"}, {7, 0, "key"}}, WordsLayout::Sci0));
    QCOMPARE(ReadBytes(w.file), end);
    const Vocabulary finish = e->vocabulary();

    // Undo after the save marks the window modified again; redo back to the save clears it.
    e->Undo1->trigger();
    QVERIFY(e->record()->modified());
    QVERIFY(e->record()->subWindow->isWindowModified());
    // Undoing the group delete brings group 2 back and selects it, showing its original 0x080
    // (imperative verb) plus the adverb checked earlier.
    QCOMPARE(Column(e->lvGroups, 0), QStringList({"1", "2", "7"}));
    QCOMPARE(e->currentGroup(), 2);
    QCOMPARE(Checked(e->clbTypes), QStringList({"adverb", "imperative verb"}));
    e->Redo1->trigger();
    // Redo back to the saved step clears the modified mark, so the saved point in the undo history
    // is tracked, not just whether any edit happened.
    QVERIFY(!e->record()->modified());
    QVERIFY(!e->record()->subWindow->isWindowModified());

    while (e->Undo1->isEnabled()) e->Undo1->trigger();
    // Undo all the way back must give a vocabulary equal to the loaded one, and saving it must
    // reproduce the original file byte for byte.
    QVERIFY(e->vocabulary() == start);
    QCOMPARE(Column(e->lvGroups, 2), QStringList({"door | entry", "open"}));
    QVERIFY(e->Save1Click());
    QCOMPARE(ReadBytes(w.file), original);
    while (e->Redo1->isEnabled()) e->Redo1->trigger();
    // Redo to the end must give the same vocabulary and the same bytes as the first save.
    QVERIFY(e->vocabulary() == finish);
    QVERIFY(e->Save1Click());
    QCOMPARE(ReadBytes(w.file), end);
  }

  void deleteGroupAsksInABoxTitledWithTheCaption_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("groups");
    // The rows carry QMessageBox button values as int so the handler can click the matching
    // button.
    QTest::newRow("Yes deletes") << int(QMessageBox::Yes) << QStringList({"2"});
    QTest::newRow("No keeps") << int(QMessageBox::No) << QStringList({"1", "2"});
  }
  void deleteGroupAsksInABoxTitledWithTheCaption() {
    QFETCH(int, answer);
    QFETCH(QStringList, groups);
    VocabWindow w({{1, 0x010, "door"}, {2, 0x010, "key"}});
    w.f.main->host().setResponder({});  // the real message box
    QString title, text;
    // Any modal that is not a message box is closed, so an unexpected dialog cannot leave the test
    // stuck waiting on it.
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) {
        modal->close();
        return;
      }
      title = box->windowTitle();
      text = box->text();
      box->button(QMessageBox::StandardButton(answer))->click();
    });
    w.editor->selectGroup(1);
    w.editor->btnDeleteGroup->click();
    QCOMPARE(title, QString("Vocab Editor - vocab.000"));
    QCOMPARE(text, QString("Are you sure you want to delete group 1?"));
    QCOMPARE(Column(w.editor->lvGroups, 0), groups);
  }

  // One find dialog runs the whole sequence: an empty search, a hit, Goto, a miss, then Cancel.
  void findWordAndGoto() {
    VocabWindow w({{1, 0x010, "apple"}, {2, 0x020, "door"}});
    TWndVocabEdit* e = w.editor;
    QCOMPARE(e->currentGroup(), 1);
    QString title;
    QStringList statuses;
    // Both flags start at the value that fails, so a dialog that never opened cannot pass.
    bool enabledAfterHit = false, enabledAfterMiss = true;
    w.f.prompts->modals = {[&](QDialog& d) {
      auto& find = static_cast<TDlgVocabFind&>(d);
      title = find.windowTitle();
      find.btnFindIt->click();
      statuses << find.StatusBar->text();
      find.edFind->setText("DOOR");
      find.btnFindIt->click();
      statuses << find.StatusBar->text() << find.edFind->text();
      enabledAfterHit = find.btnOK->isEnabled() && find.btnGoto->isEnabled();
      find.btnGoto->click();
      find.edFind->setText("window");
      find.btnFindIt->click();
      statuses << find.StatusBar->text();
      enabledAfterMiss = find.btnOK->isEnabled() || find.btnGoto->isEnabled();
      find.btnCancel->click();
    }};
    e->FindWord1->trigger();
    QCOMPARE(title, QString("Vocabulary Editor: Find Word"));
    // The search ignores case: "DOOR" finds "door" and the edit is rewritten in lower case; a miss
    // turns OK and Goto off again.
    QCOMPARE(statuses, QStringList({"Error: Please enter search string!", "\"door\" found in Group: 2.", "door",
                                    "\"window\" not found!"}));
    QVERIFY(enabledAfterHit);
    QVERIFY(!enabledAfterMiss);
    QCOMPARE(e->currentGroup(), 2);  // Goto showed the group
  }

  // Copy puts the current group's row on the clipboard as group, class text and words.
  void copyPutsTheRowOnTheClipboard() {
    VocabWindow w({{5, 0x010, "apple"}, {5, 0x010, "apples"}});
    w.editor->Copy1->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("Group:5, Type:010h : noun, apple | apples"));
  }

  // Column 0 sorts numerically (9, 10, 100 rather than 10, 100, 9); column 1 sorts by its text, so
  // "004h" puts group 100 before "010h" (9) and "080h" (10).
  void headersSortRows() {
    VocabWindow w({{9, 0x010, "zebra"}, {10, 0x080, "apple"}, {100, 0x004, "mango"}});
    QTreeWidget* list = w.editor->lvGroups;
    QCOMPARE(Column(list, 0), QStringList({"9", "10", "100"}));  // numerically
    list->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(Column(list, 2), QStringList({"apple", "mango", "zebra"}));
    list->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(Column(list, 0), QStringList({"100", "9", "10"}));
  }

  // A group added as 5 starts with class 0, so noun is checked to give both words class 0x010
  // before saving under a name chosen at the prompt.
  void theSavedSci0LayoutByteForByte() {
    MainFixture f;
    test::TempDir dir;
    f.main->VocabEditor1->trigger();
    auto* e = NewestEditor<TWndVocabEdit>(*f.main);
    f.prompts->modals = {AddWords({"apple"}, nullptr, nullptr, 5), AddWords({"apples"})};
    e->AddGroup1->trigger();
    e->AddWord1->trigger();
    Check(e->clbTypes, "noun")->setCheckState(Qt::Checked);
    const QString file = QString::fromStdString((dir.path() / "vocab.000").string());
    f.prompts->saveFiles = {file};
    QVERIFY(e->Save1Click());
    // The header, the letter index (only a, at 52), then the two entries.
    Bytes expected = {0x86, 0, 52};
    // Resizing to 54 bytes leaves every letter index entry zero except a's; each entry then starts
    // with the count of letters shared with the previous word (0 for apple, 5 for apples), its
    // last letter carries 0x80, and the same three class and group bytes follow both words.
    expected.resize(2 + 52);
    for (int b : std::initializer_list<int>{0, 'a', 'p', 'p', 'l', 'e' | 0x80, 0x10, 0x00, 0x05, 5, 's' | 0x80, 0x10, 0x00, 0x05})
      expected.push_back(uint8_t(b));
    QCOMPARE(ReadBytes(file.toStdString()), expected);
    QVERIFY(!e->record()->modified());
    QCOMPARE(e->windowTitle(), QString("Vocab Editor - vocab.000"));
  }

  // Save As takes the layout from the chosen name: words.abc is refused and the dialog asks again,
  // and words.900 is written in the Sci1 layout.
  void saveAsTakesTheLayoutFromTheExtension() {
    VocabWindow w({{3, 0x010, "door"}});
    TWndVocabEdit* e = w.editor;
    const QString refused = QString::fromStdString((w.dir.path() / "words.abc").string());
    const QString chosen = QString::fromStdString((w.dir.path() / "words.900").string());
    w.f.prompts->saveFiles = {refused, chosen};
    QVERIFY(e->SaveAs1Click());
    QCOMPARE(w.f.reports, QStringList({"You must select the specific vocab type to save it as (vocab.000 or vocab.900)."}));
    QCOMPARE(w.f.prompts->asked.count("Save As"), 2);  // asked again after the refusal
    QVERIFY(!std::filesystem::exists(refused.toStdString()));
    QCOMPARE(ReadBytes(chosen.toStdString()), MakeStandalone(RtVocab, WordsBody({{3, 0x010, "door"}}, WordsLayout::Sci1)));
    QCOMPARE(e->layout(), WordsLayout::Sci1);
    QCOMPARE(e->windowTitle(), QString("Vocab Editor - words.900"));
  }

  void savingToAGameOfTheOtherLayoutConverts_data() {
    QTest::addColumn<bool>("loadedSci1");
    // Number is the resource number the add dialog is expected to propose in each row.
    QTest::addColumn<int>("versionRow");  // the game's generation row, -1 as detected (SCI0)
    QTest::addColumn<int>("number");
    QTest::newRow("vocab.900 into an SCI0 game") << true << -1 << 0;
    QTest::newRow("vocab.000 into an SCI1 game") << false << 2 << 900;
  }
  void savingToAGameOfTheOtherLayoutConverts() {
    QFETCH(bool, loadedSci1);
    QFETCH(int, versionRow);
    QFETCH(int, number);
    const WordsLayout loaded = loadedSci1 ? WordsLayout::Sci1 : WordsLayout::Sci0;
    const WordsLayout saved = loadedSci1 ? WordsLayout::Sci0 : WordsLayout::Sci1;
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    if (versionRow >= 0) g.f.main->game().setVersionRow(versionRow);
    const std::vector<Word> words = {{3, 0x010, "door"}, {4, 0x020, "open"}};
    // The name words.voc has neither vocab extension, so the layout checked at 713 has to come
    // from the file's bytes.
    const std::filesystem::path file = g.dir.path() / "words.voc";
    WriteBytes(file, MakeStandalone(RtVocab, WordsBody(words, loaded)));
    g.f.main->VocabEditor1->trigger();
    auto* e = NewestEditor<TWndVocabEdit>(*g.f.main);
    g.f.prompts->openFiles = {{QString::fromStdString(file.string())}};
    e->Open1->trigger();
    QCOMPARE(e->layout(), loaded);
    QCOMPARE(g.f.main->host().statusText(), QString("Vocab loaded."));
    QVERIFY(!e->targetsGame());

    QString proposed;
    g.f.prompts->modals = {AcceptAddResource(&proposed)};
    g.f.reports.clear();
    // Saving to the game converts the vocabulary to the game's layout, writes it under the
    // proposed number, and switches the window to that layout and name.
    QVERIFY(e->SaveToGame1Click());
    QCOMPARE(g.f.reports, QStringList({kConvertNotice}));
    QCOMPARE(proposed, QString::number(number));
    QCOMPARE(g.newest(RtVocab, number), WordsBody(words, saved));
    QCOMPARE(e->layout(), saved);
    QCOMPARE(e->windowTitle(), QString::fromStdString("Vocab Editor - " + ResourceName(RtVocab, number)));
  }

  void aGameWithoutWordsOffersAFile_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes saves to a file") << int(Button::Yes) << true;
    QTest::newRow("No saves nothing") << int(Button::No) << false;
  }
  // When the game's engine has no words vocabulary, Yes saves to a file and the window stops
  // targeting the game; No writes nothing and leaves it targeting the game.
  void aGameWithoutWordsOffersAFile() {
    QFETCH(int, answer);
    QFETCH(bool, written);
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    auto* e = g.edit<TWndVocabEdit>(RtVocab, 0);
    g.f.main->game().setVersionRow(5);  // a generation whose engine has no words vocabulary
    const std::filesystem::path file = g.dir.path() / "words.000";
    g.f.prompts->saveFiles = {QString::fromStdString(file.string())};
    g.f.answers = {Button(answer)};
    QCOMPARE(e->Save1Click(), written);
    QCOMPARE(g.f.reports.value(0), QString("The game you are saving the words vocab to does not support words vocabs. "
                                           "Would you like to save it to a file instead?"));
    QCOMPARE(std::filesystem::exists(file), written);
    QCOMPARE(e->targetsGame(), !written);
    QCOMPARE(g.count(RtVocab, 0), 1);  // the game is left alone
    // The fixture's vocab.000 holds "look" (group 1, relative pronoun).
    if (written) QCOMPARE(ReadBytes(file), MakeStandalone(RtVocab, WordsBody({{1, 0x008, "look"}}, WordsLayout::Sci0)));
  }

  // A text resource is refused with a message naming the file, and a vocab resource whose body is
  // no words list is refused with kNotWordsMessage.
  void openRefusesWhatIsNotAWordsVocabulary() {
    VocabWindow w({{3, 0x010, "door"}});
    const std::filesystem::path text = w.dir.path() / "text.001";
    WriteBytes(text, MakeStandalone(RtText, Bytes{'h', 'i', 0}));
    const std::filesystem::path odd = w.dir.path() / "vocab.901";
    WriteBytes(odd, MakeStandalone(RtVocab, Bytes{1, 2, 3}));
    w.f.prompts->openFiles = {{QString::fromStdString(text.string())}, {QString::fromStdString(odd.string())}};
    w.editor->Open1->trigger();
    w.editor->Open1->trigger();
    QCOMPARE(w.f.reports,
             QStringList({"The file your are trying to open, text.001, is not a valid SCI vocab resource, or does not "
                          "contain a valid header",
                          QString(kNotWordsMessage)}));
    // Neither refusal touches the vocabulary already loaded.
    QCOMPARE(Column(w.editor->lvGroups, 2), QStringList({"door"}));  // the previous groups stay
  }

  // The rows come from the shared close-prompt table used by the other editors.
  void closePromptAnswers_data() { ClosePromptRows(); }
  void closePromptAnswers() {
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    auto* e = g.edit<TWndVocabEdit>(RtVocab, 0);
    // Checking noun marks the window modified, which is what makes closing ask at all.
    Check(e->clbTypes, "noun")->setCheckState(Qt::Checked);
    CloseWithAnswer(g, e, RtVocab, 0, "Vocab.000");
  }
};

// Registers the class with the application test runner.
KESTRANE_APP_TEST(VocabEditorTest);

}  // namespace kestrane::apptest

#include "test_vocab_editor.moc"
