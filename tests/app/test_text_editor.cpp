// The text editor window: editing entries, names, saving into the game and to files, the
// script header, undo, and its part in the close protocol.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "app/explorer/preview_pane.h"
#include "app/textedit/Textedit.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "editor_test_support.h"

namespace kestrane::apptest {

namespace {

// Reported once for each refused key while a name is typed; namesAreValidatedAsTyped counts these
// reports.
const char* kInvalidName =
    "String is not a valid name! The Name may only contain alphanumeric characters and underscores, and can not "
    "begin with a number!";

// Collects one column over all top-level rows. In the editor's list, column 0 holds the entry
// number, column 1 the name and column 2 the text, with line feeds shown as "\n".
QStringList Column(QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
  return texts;
}

// Reads the texts from the editor's entry model rather than the list, so line feeds come back as
// real characters.
QStringList Messages(const TWndTextEdit& editor) {
  QStringList texts;
  for (const TextEntry& e : editor.entries().entries()) texts << QString::fromStdString(e.text);
  return texts;
}

// A new text editor from the Tools menu, with `messages` typed in as entries.
TWndTextEdit* NewText(MainFixture& f, const QStringList& messages) {
  // Each Add1 appends an empty entry and selects it before its text is set, so the last message
  // ends up selected, for example row 5 of six.
  f.main->TextEditor1->trigger();
  auto* editor = NewestEditor<TWndTextEdit>(*f.main);
  for (const QString& m : messages) {
    editor->Add1->trigger();
    editor->edText->setPlainText(m);
  }
  return editor;
}

}  // namespace

class TextEditorTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  // Text.005 in the built game holds "Hello" and "World". Editing the second entry marks the
  // record modified, and the list shows its line feed escaped.
  void editSaveToGameAndSeeItInTheExplorer() {
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    auto* editor = g.edit<TWndTextEdit>(RtText, 5);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Text Editor - Text.005"));
    QCOMPARE(Column(editor->lvText, 0), QStringList({"0", "1"}));
    QCOMPARE(Column(editor->lvText, 2), QStringList({"Hello", "World"}));
    QCOMPARE(editor->selectedRow(), 0);
    QVERIFY(editor->targetsGame());
    QVERIFY(editor->SaveToGame1->isVisible());

    editor->selectRow(1);
    QCOMPARE(editor->edText->toPlainText(), QString("World"));
    editor->edText->setPlainText("Brave\nnew world");
    QVERIFY(editor->record()->modified());
    QCOMPARE(editor->lvText->topLevelItem(1)->text(2), QString("Brave\\nnew world"));

    QString proposed;
    // The Add Resource dialog is accepted and the number it proposes is captured in proposed.
    g.f.prompts->modals = {AcceptAddResource(&proposed)};
    QVERIFY(editor->Save1Click());
    QCOMPARE(proposed, QString("5"));  // the number of the resource being edited
    QVERIFY(!editor->record()->modified());
    QCOMPARE(g.f.main->host().statusText(), QString("Text saved."));
    // Two lines typed in the box are one line feed in the resource.
    const Bytes saved = {'H', 'e', 'l', 'l', 'o', 0, 'B', 'r', 'a', 'v', 'e', '\n', 'n', 'e', 'w', ' ', 'w', 'o', 'r', 'l', 'd', 0};
    // The game copy has no file header: each entry's text ends in a NUL. A count of 2 shows the
    // save added a second Text.005 instead of replacing the first.
    QCOMPARE(g.newest(RtText, 5), saved);
    QCOMPARE(g.count(RtText, 5), 2);

    // The explorer selected the new entry; its preview and a fresh editor show the change.
    QCOMPARE(g.explorer->selectedEntries().front(), g.newestEntry(RtText, 5));
    QCOMPARE(g.explorer->preview()->PreviewMemo->toPlainText(), QString("0: Hello\n1: Brave\nnew world"));
    // Opening the new entry by its offset makes a separate window whose entries come from the
    // saved bytes.
    auto* again = g.edit<TWndTextEdit>(RtText, 5, g.explorer->selectedEntries().front()->offset);
    QVERIFY(again && again != editor);
    QCOMPARE(Messages(*again), QStringList({"Hello", "Brave\nnew world"}));
  }

  // The three entries include an empty one. The file holds a two-byte standalone header, then each
  // text ending in a NUL, so the empty entry adds a single 0.
  void saveToAFileAndLoadItBack() {
    test::TempDir dir;
    MainFixture f;
    auto* editor = NewText(f, {"Hello", "two\nlines", ""});
    QCOMPARE(editor->windowTitle(), QString("Text Editor - New"));
    QVERIFY(!editor->SaveToGame1->isVisible());  // no game open
    QVERIFY(!editor->targetsGame());
    const QString file = QString::fromStdString((dir.path() / "text.001").string());
    f.prompts->saveFiles = {file};
    QVERIFY(editor->Save1Click());  // no file name yet: Save As asks for one
    QCOMPARE(f.prompts->asked, QStringList({"Save As"}));
    const Bytes expected = {0x83, 0, 'H', 'e', 'l', 'l', 'o', 0, 't', 'w', 'o', '\n', 'l', 'i', 'n', 'e', 's', 0, 0};
    QCOMPARE(ReadBytes(file.toStdString()), expected);
    QCOMPARE(editor->windowTitle(), QString("Text Editor - text.001"));
    QCOMPARE(f.main->taskBar()->tabText(0), QString("Text Editor - text.001"));

    // New empties the list. With no entry selected, the text box, Save and Delete are all
    // disabled.
    editor->New1->trigger();
    QCOMPARE(editor->lvText->topLevelItemCount(), 0);
    QCOMPARE(f.main->host().statusText(), QString("New text created successfully."));
    QVERIFY(!editor->edText->isEnabled());
    QVERIFY(!editor->Save1->isEnabled());
    QVERIFY(!editor->Delete1->isEnabled());

    // Loading the file back gives the same entries and an unmodified record, and saving at once
    // rewrites the very same bytes.
    f.prompts->openFiles = {{file}};
    editor->Open1->trigger();
    QCOMPARE(Messages(*editor), QStringList({"Hello", "two\nlines", ""}));
    QCOMPARE(Column(editor->lvText, 0), QStringList({"0", "1", "2"}));
    QVERIFY(!editor->record()->modified());
    QCOMPARE(f.main->host().statusText(), QString("Text loaded."));
    QVERIFY(editor->Save1Click());
    QCOMPARE(ReadBytes(file.toStdString()), expected);
  }

  // With no save file offered, Save As is cancelled and the entries stay modified. The answer No
  // then skips saving before Open, which refuses the view file and keeps "keep".
  void openRefusesAFileOfAnotherType() {
    test::TempDir dir;
    MainFixture f;
    auto* editor = NewText(f, {"keep"});
    editor->Save1Click();  // cancelled Save As: still modified
    const std::filesystem::path view = dir.path() / "view.001";
    WriteBytes(view, MakeStandalone(RtView, TestView()));
    f.answers = {Button::No};  // do not save the changes first
    f.prompts->openFiles = {{QString::fromStdString(view.string())}};
    editor->Open1->trigger();
    QCOMPARE(f.reports.last(), QString("The file your are trying to open, view.001, is not a valid SCI text resource, or "
                                       "does not contain a valid header"));
    QCOMPARE(Messages(*editor), QStringList({"keep"}));
  }

  // No drops both typed entries. Cancel keeps them and the window stays modified.
  void newAsksBeforeDroppingChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("No drops the changes") << int(Button::No) << 0;
    QTest::newRow("Cancel keeps them") << int(Button::Cancel) << 2;
  }
  void newAsksBeforeDroppingChanges() {
    QFETCH(int, answer);
    QFETCH(int, rowsLeft);
    MainFixture f;
    auto* editor = NewText(f, {"a", "b"});
    f.answers = {Button(answer)};
    editor->New1->trigger();
    QCOMPARE(f.reports, QStringList({"Would you like to save your changes made to the new file?"}));
    QCOMPARE(editor->lvText->topLevelItemCount(), rowsLeft);
    QCOMPARE(editor->record()->modified(), rowsLeft > 0);
  }

  // Deleting row 3 of six selects the row above it, and deleting row 0 selects the new first row.
  // The moves swap an entry with its neighbour and the selection follows; at either end nothing
  // moves. Add appends an empty entry at the end and selects it.
  void entryCommandsRenumberAndSelect() {
    MainFixture f;
    auto* editor = NewText(f, {"a", "b", "c", "d", "e", "f"});
    QCOMPARE(editor->selectedRow(), 5);
    editor->selectRow(3);
    editor->Delete1->trigger();
    QCOMPARE(editor->selectedRow(), 2);
    QCOMPARE(Column(editor->lvText, 0), QStringList({"0", "1", "2", "3", "4"}));
    QCOMPARE(Column(editor->lvText, 2), QStringList({"a", "b", "c", "e", "f"}));

    editor->selectRow(0);
    editor->Delete1->trigger();  // the first: the new first is selected
    QCOMPARE(editor->selectedRow(), 0);
    QCOMPARE(Column(editor->lvText, 2), QStringList({"b", "c", "e", "f"}));

    editor->MoveUp1->trigger();  // at the top nothing moves
    QCOMPARE(Column(editor->lvText, 2), QStringList({"b", "c", "e", "f"}));
    editor->MoveDown1->trigger();
    QCOMPARE(Column(editor->lvText, 2), QStringList({"c", "b", "e", "f"}));
    QCOMPARE(editor->selectedRow(), 1);
    editor->selectRow(3);
    editor->MoveDown1->trigger();  // at the bottom nothing moves
    QCOMPARE(editor->selectedRow(), 3);
    editor->MoveUp1->trigger();
    QCOMPARE(Column(editor->lvText, 2), QStringList({"c", "b", "f", "e"}));
    QCOMPARE(editor->selectedRow(), 2);
    QCOMPARE(editor->edText->toPlainText(), QString("f"));

    editor->Add1->trigger();
    QCOMPARE(editor->selectedRow(), 4);
    QCOMPARE(Column(editor->lvText, 0), QStringList({"0", "1", "2", "3", "4"}));
    QVERIFY(editor->edText->toPlainText().isEmpty());
    QVERIFY(editor->record()->modified());
  }

  // Each key that would make the name invalid is refused with one report and the rest are kept.
  // "2door" loses its leading digit and "door-1" its hyphen, while a digit after letters and a
  // leading underscore pass.
  void namesAreValidatedAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("refusals");
    QTest::newRow("underscore first") << "_door" << "_door" << 0;
    QTest::newRow("digit later") << "door2" << "door2" << 0;
    QTest::newRow("digit first") << "2door" << "door" << 1;
    QTest::newRow("hyphen") << "door-1" << "door1" << 1;
  }
  void namesAreValidatedAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, refusals);
    MainFixture f;
    auto* editor = NewText(f, {"x"});
    QTest::keyClicks(editor->edName, typed);
    QCOMPARE(QString::fromStdString(editor->entries().entries()[0].name), stored);
    QCOMPARE(editor->edName->text(), stored);
    QCOMPARE(editor->lvText->topLevelItem(0)->text(1), stored);
    QCOMPARE(int(f.reports.count(kInvalidName)), refusals);
    QVERIFY(editor->record()->modified());
  }

  // The file is opened as if given on the command line, so its file is the editor's target. Names
  // are given to rows 0 and 4 only, and the header defines just those with their row numbers, each
  // line ending in CRLF.
  void scriptHeaderDefinesTheNamedEntries() {
    test::TempDir dir;
    MainFixture f;
    const std::filesystem::path text = dir.path() / "text.002";
    const Bytes body = {'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0};
    WriteBytes(text, MakeStandalone(RtText, body));
    f.main->ProcessPendingArgument(QString::fromStdString(text.string()));
    auto* editor = NewestEditor<TWndTextEdit>(*f.main);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Text Editor - text.002"));
    QVERIFY(!editor->targetsGame());
    editor->selectRow(0);
    QTest::keyClicks(editor->edName, "hello");
    editor->selectRow(4);
    QTest::keyClicks(editor->edName, "bye");
    const QString header = QString::fromStdString((dir.path() / "names.sh").string());
    f.prompts->saveFiles = {header};
    editor->WriteScriptHeader1->trigger();
    QCOMPARE(f.prompts->asked.last(), QString("Write Script Header"));
    const std::string written = [&] {
      const Bytes b = ReadBytes(header.toStdString());
      return std::string(b.begin(), b.end());
    }();
    QCOMPARE(written, std::string("(define hello 0)\r\n(define bye 4)\r\n"));
    // Saving goes back to the file it came from.
    QVERIFY(editor->Save1Click());
    // The names leave the saved bytes unchanged: the file is rewritten exactly as it was first
    // written.
    QCOMPARE(ReadBytes(text), MakeStandalone(RtText, body));
  }

  // A game is open but the list is empty. Save returns false before any prompt, and resource.map
  // keeps its size.
  void anEmptyListSavesNothing() {
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    g.f.main->TextEditor1->trigger();
    auto* editor = NewestEditor<TWndTextEdit>(*g.f.main);
    QVERIFY(editor->targetsGame());  // a game is open: the game is the target
    QCOMPARE(editor->windowTitle(), QString("Text Editor - New"));
    const uintmax_t mapSize = std::filesystem::file_size(g.dir.path() / "resource.map");
    QVERIFY(!editor->Save1Click());
    QVERIFY(g.f.prompts->asked.isEmpty());  // not even the Add Resource dialog
    QCOMPARE(std::filesystem::file_size(g.dir.path() / "resource.map"), mapSize);
  }

  // The second entry was added last and is the one selected, so both commands use its text, line
  // feed included.
  void copyAndMessageBoxShowTheSelectedMessage() {
    MainFixture f;
    auto* editor = NewText(f, {"first", "second\nline"});
    editor->Copy1->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("second\nline"));
    editor->AsMessageBox1->trigger();
    QCOMPARE(f.reports.last(), QString("second\nline"));
  }

  void undoRestoresListEditsAndTyping() {
    MainFixture f;
    auto* editor = NewText(f, {"one", "two", "three"});
    // Marking the stack clean and clearing the Modified flag makes the three added entries count
    // as the saved state.
    editor->undoStack().setClean();
    editor->record()->flags &= uint16_t(~EditorFlag::Modified);

    editor->selectRow(1);
    editor->Delete1->trigger();
    QCOMPARE(Messages(*editor), QStringList({"one", "three"}));
    editor->Undo1->trigger();
    QCOMPARE(Messages(*editor), QStringList({"one", "two", "three"}));
    // Undoing the delete puts "two" back at row 1, reselects it and returns to the clean state, so
    // the record is unmodified again.
    QCOMPARE(editor->selectedRow(), 1);
    QVERIFY(!editor->record()->modified());  // back where it was saved
    editor->Redo1->trigger();
    QCOMPARE(Messages(*editor), QStringList({"one", "three"}));
    QVERIFY(editor->record()->modified());
    editor->Undo1->trigger();

    // Typing into one entry is one step.
    editor->selectRow(2);
    editor->edText->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->edText, " four");
    QCOMPARE(Messages(*editor), QStringList({"one", "two", "three four"}));
    // Undo typed inside the box; the key is let go without Ctrl so that the application's
    // modifier state does not stay on Ctrl for the tests that follow.
    QTest::keyPress(editor->edText, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyRelease(editor->edText, Qt::Key_Z, Qt::NoModifier);
    QCOMPARE(Messages(*editor), QStringList({"one", "two", "three"}));
    QCOMPARE(editor->edText->toPlainText(), QString("three"));
  }

  // Six undo steps follow: Add, typing the text "new", typing the name "fresh", MoveUp to row 2,
  // deleting "a", and typing "!!" after "new". The result is b, "new!!", c. Undoing all of them
  // gives back the starting entries and original bytes, and redoing all gives the saved end again.
  void undoToTheStartAndRedoToTheEndGiveTheSavedBytes() {
    test::TempDir dir;
    MainFixture f;
    const std::filesystem::path text = dir.path() / "text.002";
    const Bytes original = MakeStandalone(RtText, Bytes{'a', 0, 'b', 0, 'c', 0});
    WriteBytes(text, original);
    f.main->ProcessPendingArgument(QString::fromStdString(text.string()));
    auto* editor = NewestEditor<TWndTextEdit>(*f.main);
    QVERIFY(editor);
    const TextEntries start = editor->entries();

    editor->Add1->trigger();
    QTest::keyClicks(editor->edText, "new");   // typing into one entry's text: one step
    QTest::keyClicks(editor->edName, "fresh");  // and into its name: one more
    editor->MoveUp1->trigger();
    editor->selectRow(0);
    editor->Delete1->trigger();
    editor->selectRow(1);
    editor->edText->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->edText, "!!");
    QCOMPARE(editor->undoStack().count(), 6);
    QCOMPARE(editor->selectedRow(), 1);
    QVERIFY(editor->Save1Click());
    const Bytes end = MakeStandalone(RtText, Bytes{'b', 0, 'n', 'e', 'w', '!', '!', 0, 'c', 0});
    QCOMPARE(ReadBytes(text), end);
    const TextEntries finish = editor->entries();
    QCOMPARE(finish.entries()[1].name, std::string("fresh"));

    // Undo after the save marks the window modified again; redo back to the save clears it.
    editor->Undo1->trigger();
    QVERIFY(editor->record()->modified());
    QVERIFY(editor->record()->subWindow->isWindowModified());
    QCOMPARE(Messages(*editor), QStringList({"b", "new", "c"}));
    editor->Redo1->trigger();
    QVERIFY(!editor->record()->modified());
    QVERIFY(!editor->record()->subWindow->isWindowModified());

    while (editor->Undo1->isEnabled()) editor->Undo1->trigger();
    QVERIFY(editor->entries() == start);
    QCOMPARE(Column(editor->lvText, 2), QStringList({"a", "b", "c"}));
    QVERIFY(editor->Save1Click());
    QCOMPARE(ReadBytes(text), original);
    while (editor->Redo1->isEnabled()) editor->Redo1->trigger();
    QVERIFY(editor->entries() == finish);
    QCOMPARE(Column(editor->lvText, 1), QStringList({"", "fresh", ""}));
    QVERIFY(editor->Save1Click());
    QCOMPARE(ReadBytes(text), end);
  }

  // The shared close-prompt rows are run against an editor of Text.005 whose text was changed.
  void closePromptAnswers_data() { ClosePromptRows(); }
  void closePromptAnswers() {
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    auto* editor = g.edit<TWndTextEdit>(RtText, 5);
    editor->edText->setPlainText("changed");
    CloseWithAnswer(g, editor, RtText, 5, "Text.005");
  }

  // Yes asks to save at close, but no modal is prepared, so the Add Resource dialog is cancelled.
  // The close is then abandoned: the window count stays at 2, the record stays modified and no
  // second Text.005 is added.
  void aFailedSaveKeepsTheWindow() {
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    auto* editor = g.edit<TWndTextEdit>(RtText, 5);
    editor->edText->setPlainText("changed");
    g.f.answers = {Button::Yes};
    g.f.prompts->modals = {};  // the Add Resource dialog is cancelled
    editor->record()->subWindow->close();
    QCOMPARE(g.f.main->windowCount(), 2);
    QVERIFY(editor->record()->modified());
    QCOMPARE(g.count(RtText, 5), 1);
  }

  // Each trigger of the Tools command opens its own window, and the newest starts with an empty
  // list.
  void toolsAndCommandLineOpenTextEditors() {
    MainFixture f;
    QVERIFY(f.main->TextEditor1->isEnabled());
    f.main->TextEditor1->trigger();
    f.main->TextEditor1->trigger();
    QCOMPARE(f.main->windowCount(), 2);
    QVERIFY(NewestEditor<TWndTextEdit>(*f.main));
    QCOMPARE(NewestEditor<TWndTextEdit>(*f.main)->lvText->topLevelItemCount(), 0);
  }
};

KESTRANE_APP_TEST(TextEditorTest);

}  // namespace kestrane::apptest

#include "test_text_editor.moc"
