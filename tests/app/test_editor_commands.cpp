// The text and vocabulary editors' undo commands on their own: an edit the model refuses
// leaves no step, typing folds per entry and field, and the window is told which rows to show.
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "app/textedit/text_entry_commands.h"
#include "app/vocabedit/vocab_commands.h"
#include "app_test_support.h"
#include "core/textvocab/words_fixtures.h"

namespace kestrane::apptest {

namespace {

// Records what the commands ask the window to show: "entries 2", "entry 0", "groups 5/1",
// "class 5".
struct RecordingView : TextEntriesView, VocabularyView {
  void showEntries(int row) override { shown << QString("entries %1").arg(row); }
  void showEntry(int row) override { shown << QString("entry %1").arg(row); }
  void showGroups(int group, int word) override { shown << QString("groups %1/%2").arg(group).arg(word); }
  void showClass(int group) override { shown << QString("class %1").arg(group); }
  // Every call appends here in order, so a test can compare the whole sequence of rows the window
  // was asked to show.
  QStringList shown;
};

// Built fresh on each call, so a test can compare the edited model against an untouched copy.
TextEntries ThreeEntries() { return TextEntries::FromMessages({"a", "b", "c"}); }

// Group 5 holds two words (indices 0 and 1) and group 9 holds one; the tests delete, reclassify
// and add around these.
Vocabulary TwoGroups() { return test::WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}, {9, "eat", 0x080}}); }

}  // namespace

class EditorCommandsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Each row's number indexes the make array in the test below, so the two lists must stay in the
  // same order.
  void refusedEditsLeaveNoStep_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("delete a row past the end") << 0;
    QTest::newRow("move to a row past the end") << 1;
    QTest::newRow("edit a row past the end") << 2;
    QTest::newRow("add an entry with an invalid name") << 3;
    QTest::newRow("delete a word past the group's end") << 4;
    QTest::newRow("delete group 4096") << 5;
    QTest::newRow("class of group -1") << 6;
    QTest::newRow("add a word to group 5000") << 7;
  }
  // Every target is just out of range: row 3 or 7 of three entries, word 2 of a two-word group, or
  // a group that does not exist. A push onto an empty stack leaves the count at 0 only if the
  // command marks itself obsolete in redo, and QUndoStack then deletes it.
  void refusedEditsLeaveNoStep() {
    QFETCH(int, which);
    RecordingView view;
    TextEntries entries = ThreeEntries();
    Vocabulary vocab = TwoGroups();
    const std::function<QUndoCommand*()> make[] = {
        [&] { return new EraseEntryCommand(entries, view, 3); },
        [&] { return new MoveEntryCommand(entries, view, "Move Entry Down", 2, 3); },
        [&] { return new EditEntryCommand(entries, view, MergeId::TextEntryText, 7, {"", "x"}); },
        [&] { return new InsertEntryCommand(entries, view, 0, {"2door", ""}); },
        [&] { return new DeleteWordCommand(vocab, view, 5, 2); },
        [&] { return new DeleteGroupCommand(vocab, view, 4096); },
        [&] { return new SetClassCommand(vocab, view, -1, 0x010); },
        [&] { return new AddWordCommand(vocab, view, 5000, "pear"); },
    };
    QUndoStack stack;
    stack.push(make[which]());
    QCOMPARE(stack.count(), 0);
    QVERIFY(stack.isClean());
    QVERIFY(entries == ThreeEntries());
    QVERIFY(vocab == TwoGroups());
    // A refused edit must not move the window either.
    QCOMPARE(view.shown, QStringList());
  }

  void typingFoldsPerEntryAndField() {
    RecordingView view;
    TextEntries entries = ThreeEntries();
    QUndoStack stack;
    // Each push runs redo at once, and a push folds into the previous step when the command merges
    // with the top of the stack.
    const auto type = [&](MergeId field, size_t row, TextEntry after) {
      stack.push(new EditEntryCommand(entries, view, field, row, std::move(after)));
    };
    type(MergeId::TextEntryText, 0, {"", "a1"});
    type(MergeId::TextEntryText, 0, {"", "a12"});
    QCOMPARE(stack.count(), 1);
    type(MergeId::TextEntryName, 0, {"n", "a12"});
    type(MergeId::TextEntryName, 0, {"na", "a12"});
    QCOMPARE(stack.count(), 2);
    type(MergeId::TextEntryText, 1, {"", "b1"});
    type(MergeId::TextEntryText, 0, {"na", "a123"});  // back to row 0: a step of its own
    // Row 0 after row 1 starts a new step, because only the top command can absorb the next push,
    // so there are four steps in all.
    QCOMPARE(stack.count(), 4);

    stack.undo();
    QCOMPARE(entries.entries()[0], (TextEntry{"na", "a12"}));
    stack.undo();
    stack.undo();
    // Two more undos remove the row 1 text step and the row 0 name step, which leaves the folded
    // text step's a12.
    QCOMPARE(entries.entries()[0], (TextEntry{"", "a12"}));
    stack.undo();
    // The first step held both a1 and a12, so one undo restores the original a.
    QVERIFY(entries == ThreeEntries());
    QCOMPARE(view.shown.last(), QString("entry 0"));
  }

  void theWindowIsToldWhatToShow() {
    RecordingView view;
    TextEntries entries = ThreeEntries();
    QUndoStack stack;
    stack.push(new InsertEntryCommand(entries, view, 3, {}));
    stack.push(new EraseEntryCommand(entries, view, 0));
    stack.push(new MoveEntryCommand(entries, view, "Move Entry Up", 2, 1));
    stack.undo();
    stack.undo();
    stack.undo();
    // The pushes show their own rows, and the undos then run in reverse: undoing the move shows
    // row 2, undoing the erase shows row 0, and undoing the append at row 3 shows row 2, which is
    // the last row again.
    QCOMPARE(view.shown, QStringList({"entries 3", "entries 0", "entries 1", "entries 2", "entries 0", "entries 2"}));

    view.shown.clear();
    Vocabulary vocab = TwoGroups();
    stack.clear();
    stack.push(new DeleteWordCommand(vocab, view, 5, 1));
    stack.push(new DeleteGroupCommand(vocab, view, 9));
    stack.push(new SetClassCommand(vocab, view, 5, 0x030));
    // Group 7 does not exist yet; unlike group 5000, this add is accepted, and its undo leaves no
    // trace.
    stack.push(new AddWordCommand(vocab, view, 7, "door"));
    while (stack.canUndo()) stack.undo();
    QVERIFY(vocab == TwoGroups());
    // Four pushes are followed by four undos in reverse order: undoing the added word shows group
    // 7 with word -1, and restoring word 1 of group 5 shows that word again.
    QCOMPARE(view.shown, QStringList({"groups 5/0", "groups 0/-1", "class 5", "groups 7/0", "groups 7/-1", "class 5",
                                      "groups 9/-1", "groups 5/1"}));
  }
};

KESTRANE_APP_TEST(EditorCommandsTest);

}  // namespace kestrane::apptest

#include "test_editor_commands.moc"
