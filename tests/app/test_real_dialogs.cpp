// Every modal flow of the main window and the explorer through its real dialog: the dialogs run
// their own exec() and a ModalScript plays the user, pressing the buttons and typing the names.
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "app/explorer/Addresource.h"
#include "app/explorer/Explorer.h"
#include "app/explorer/Properties.h"
#include "app/explorer/Resrebuild.h"
#include "app/explorer/explorer_rows.h"
#include "app/explorer/preview_pane.h"
#include "app/shell/Settings.h"
#include "app/textedit/Textedit.h"
#include "app/vocabedit/Addword.h"
#include "app/vocabedit/Vocabedit.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "modal_script.h"
#include "real_game.h"
#include "support/game_contents.h"

namespace kestrane::apptest {

namespace {

// Types `number` into the Add Resource dialog (package 1) and presses OK.
ModalScript::Step AddAs(int number, QString* proposed = nullptr) {
  // The returned step acts only when the modal is the Add Resource dialog; any other modal is left
  // untouched. The proposed number is read before it is overwritten, and a negative `number`
  // leaves that proposal in place, so AddAs(-1, &p) both records and accepts what the dialog
  // offered.
  return [number, proposed](QWidget* modal) {
    auto* dialog = qobject_cast<TDlgAddResource*>(modal);
    if (!dialog) return;
    if (proposed) *proposed = dialog->NumberEdit->text();
    if (number >= 0) dialog->NumberEdit->setText(QString::number(number));
    dialog->btnOK->click();
  };
}

// Writes `bytes` to `file`.
void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
  QFile out(Path(file));
  // QVERIFY fails the running test and returns from this helper, so a file that cannot be opened
  // is never written to.
  QVERIFY(out.open(QIODevice::WriteOnly));
  out.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Opens Text.005 from the explorer in its editor and changes its first string; the editor's
// record, or null when no text editor came up.
EditorRecord* OpenChangedText(RealGame& g) {
  // The editor opened by EditClick is taken to be the newest entry in the main window's records,
  // which is why the record is read from back() straight after the click.
  g.select(RtText, 5);
  g.explorer->EditClick();
  EditorRecord* record = g.f.main->records().back().get();
  // Any other window type makes the cast null, and the caller then sees null rather than an editor
  // it cannot drive.
  auto* editor = qobject_cast<TWndTextEdit*>(record->window);
  if (!editor) return nullptr;
  // The first row is selected before the text is replaced, so the change lands on the first string
  // rather than on no string at all.
  editor->selectRow(0);
  editor->edText->setPlainText("Changed");
  return record;
}

}  // namespace

// Each test builds its own game and main window. A ModalScript queues the user's answers in order,
// and each answer is consumed by the next modal that opens.
class RealDialogsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Settings are reset before every test, so a change kept by one test (the Settings dialog's OK,
  // for instance) cannot leak into the next.
  void init() { ResetSettings(); }

  void rebuildAsksFirstThenShowsItsResults() {
    RealGame g;
    QVERIFY(g.ok);
    g.explorer->SelectType(RtPic);
    {
      ModalScript user;
      // Answering No to the confirmation must leave the volumes alone, which the later check on
      // resource.000 proves.
      user.press(QMessageBox::No);
      g.f.main->RebuildResources1->trigger();
      QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
      QCOMPARE(user.seen.first(), "Kestrane 3.+ Message: Rebuild the game's resource files now? The volumes are "
                                  "rewritten into one; nothing is lost.");
      QVERIFY(std::filesystem::exists(g.dir.path() / "resource.000"));
    }
    ModalScript user;
    QString status;
    // Two steps are queued for one trigger: Yes to the question, then the results dialog, whose
    // status text is read before it is closed with OK.
    user.press(QMessageBox::Yes).then([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgResRebuild*>(modal);
      QVERIFY(dialog);
      status = dialog->Status->text();
      dialog->btnOK->click();
    });
    // Twice in a row: the first run's dialog must be gone without being closed again.
    g.f.main->RebuildResources1->trigger();
    QCOMPARE(status, QString("Rebuilding Resources...Done!"));
    // The second run closes its results dialog by accept() directly. It must still work when
    // nothing from the first run is left to close.
    user.press(QMessageBox::Yes).then([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    g.f.main->RebuildResources1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    // After a real rebuild the separate volume file is gone. The explorer keeps its selected type,
    // and the views listed afterwards show that no resource was lost.
    QVERIFY(!std::filesystem::exists(g.dir.path() / "resource.000"));
    QCOMPARE(g.explorer->selectedType(), int(RtPic));
    g.explorer->SelectType(RtView);
    QCOMPARE(Names(g.explorer->lvResources), QStringList({"View000", "View002", "View010"}));
  }

  void addProposesTheFilesNumberOrTheLowestFreeOne() {
    RealGame g;
    QVERIFY(g.ok);
    std::filesystem::create_directories(g.dir.path() / "samples");
    WriteFile(g.dir.path() / "samples" / "pic.007", MakeStandalone(RtPic, TestPicture()));
    WriteFile(g.dir.path() / "samples" / "sample.bin", MakeStandalone(RtView, TestView()));
    QString fromFile, fromSample;
    ModalScript user;
    // The file chooser answers first, then the Add Resource dialog, with AddAs(-1) keeping and
    // recording the number proposed from the file's extension.
    user.choose(Path(g.dir.path() / "samples" / "pic.007")).then(AddAs(-1, &fromFile));
    g.f.main->AddResource1->trigger();
    user.then(AddAs(-1, &fromSample));
    g.f.main->AddSample(Path(g.dir.path() / "samples" / "sample.bin"));
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(fromFile, QString("7"));
    // A file with no numeric extension gets the lowest free number: views 0, 2 and 10 are taken,
    // so 1 is proposed and stored.
    QCOMPARE(fromSample, QString("1"));  // views 0, 2 and 10 are taken
    QVERIFY(g.f.main->game().catalogue().FindEntry(RtPic, 7, -1, -1));
    QVERIFY(g.f.main->game().catalogue().FindEntry(RtView, 1, -1, -1));
  }

  void deleteKeyAsksAndDeletesF2Renames() {
    RealGame g;
    QVERIFY(g.ok);
    g.select(RtView, 2);
    // F2 starts an inline rename, seen as exactly one line edit in the viewport. Escape abandons
    // it, so the Delete key that follows reaches the list itself.
    QTest::keyClick(g.explorer->lvResources, Qt::Key_F2);
    QCOMPARE(g.explorer->lvResources->viewport()->findChildren<QLineEdit*>().size(), 1);
    QTest::keyClick(g.explorer->lvResources->viewport()->findChild<QLineEdit*>(), Qt::Key_Escape);
    ModalScript user;
    user.press(QMessageBox::Yes);
    QTest::keyClick(g.explorer->lvResources, Qt::Key_Delete);
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(user.seen.first(), QString("Kestrane 3.+ Message: Are you sure you want to delete the file View002?"));
    QCOMPARE(Names(g.explorer->lvResources), QStringList({"View000", "View010"}));
  }

  void propertiesRenumberThroughTheDialog() {
    RealGame g;
    QVERIFY(g.ok);
    g.select(RtView, 10);
    ModalScript user;
    user.then([](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgProperties*>(modal);
      QVERIFY(dialog);
      // Renumbering 10 to 44 through the dialog's own OK re-sorts the list, so the third row
      // becomes View044.
      dialog->EdtResourceNumber->setText("44");
      dialog->findChild<QPushButton*>("btnOK")->click();
    });
    g.explorer->PropertiesClick();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(Names(g.explorer->lvResources), QStringList({"View000", "View002", "View044"}));
  }

  void extractProposesTheResourceNameAndWritesIt() {
    RealGame g;
    QVERIFY(g.ok);
    g.select(RtView, 2);
    QString proposed;
    ModalScript user;
    user.then([&](QWidget* modal) {
      // The step reads the name field the save dialog proposes and accepts without changing it, so
      // the file lands in the dialog's starting folder, which is the game's folder here.
      auto* chooser = qobject_cast<QFileDialog*>(modal);
      QVERIFY(chooser);
      proposed = chooser->findChild<QLineEdit*>("fileNameEdit")->text();
      static_cast<QDialog*>(chooser)->accept();  // Save, under the proposed name
    });
    g.f.main->ExtractResource1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(proposed, QString("View.002"));
    QVERIFY(std::filesystem::exists(g.dir.path() / "View.002"));
    // The extract must not write a file named after the filter pattern itself.
    QVERIFY(!std::filesystem::exists(g.dir.path() / "View.*"));
  }

  void extractAllScriptRelatedFilesGoesToTheChosenFolder() {
    RealGame g;
    QVERIFY(g.ok);
    test::TempDir out;
    ModalScript user;
    user.choose(Path(out.path()));
    g.f.main->ExtractAllScriptRelatedFiles1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    for (const char* name : {"Script.000", "Text.005", "Vocab.000", "Vocab.999"})
      QVERIFY2(std::filesystem::exists(out.path() / name), name);
  }

  void openGameRefusesAFolderWithoutAMap() {
    test::TempDir game, empty;
    WriteFixtureGame(game.path());
    MainFixture f(Dialogs::Real);
    ModalScript user;
    // Three answers in order: the empty folder, Ok to the report that it has no map, then the real
    // game folder on the second chooser. The report is the second modal seen.
    user.choose(Path(empty.path())).press(QMessageBox::Ok).choose(Path(game.path()));
    f.main->OpenGame1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen[1].contains("RESOURCE.MAP/RESMAP.000 exists: NO"));
    QVERIFY(f.main->hasGame());
    QCOMPARE(QString::fromStdString(f.main->game().GamePath()), Path(game.path()));
  }

  void settingsApplyOkAndCancel() {
    RealGame g;
    QVERIFY(g.ok);
    sCONFIG& config = g.f.main->config();
    const bool grid = config.GridLines;
    ModalScript user;
    // Cancel after a change leaves the setting alone; Apply then Cancel keeps what was applied;
    // OK applies; each page's controls are reached.
    user.then([](QWidget* modal) {
          auto* s = qobject_cast<TDlgSettings*>(modal);
          s->findChild<QCheckBox*>("cbGridLines")->toggle();
          s->findChild<QPushButton*>("btnCancel")->click();
        })
        .then([](QWidget* modal) {
          auto* s = qobject_cast<TDlgSettings*>(modal);
          s->findChild<QCheckBox*>("cbGridLines")->toggle();
          s->findChild<QPushButton*>("btnApply")->click();
          s->findChild<QPushButton*>("btnCancel")->click();
        })
        .then([](QWidget* modal) {
          auto* s = qobject_cast<TDlgSettings*>(modal);
          s->findChild<QCheckBox*>("cbQuerySave")->setChecked(false);
          s->findChild<QCheckBox*>("cbTextLabels")->toggle();
          s->findChild<QComboBox*>("cbViewStyle")->setCurrentIndex(1);  // Small Icon
          s->findChild<QCheckBox*>("cbAssocSource")->setChecked(true);
          s->findChild<QPushButton*>("btnOK")->click();
        });
    g.f.main->Settings1->trigger();
    // Cancel with no Apply leaves grid lines as they were; Apply followed by Cancel keeps the
    // applied toggle.
    QCOMPARE(config.GridLines, grid);
    g.f.main->Settings1->trigger();
    QCOMPARE(config.GridLines, !grid);
    // Grid lines show at once, and keep the selected row readable.
    QVERIFY(g.explorer->lvResources->styleSheet().contains("border-bottom") == !grid);
    if (!grid) QVERIFY(g.explorer->lvResources->styleSheet().contains("item:selected"));
    g.f.main->Settings1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(!config.QuerySave);
    // The combo's second entry, index 1, is stored in the configuration as 3, and the explorer
    // switches to small icons without a restart.
    QCOMPARE(config.ViewStyle, 3);
    QCOMPARE(g.explorer->viewStyle(), ViewStyle::SmallIcons);  // small icons, at once
    QVERIFY(g.f.main->associations().source);
  }

  void closingAnEditorWithChangesAsks() {
    RealGame g;
    QVERIFY(g.ok);
    // The old copy's offset is recorded before saving, so the greyed row can later be told apart
    // from the new copy by offset alone.
    const uint32_t oldOffset = g.f.main->game().catalogue().FindEntry(RtText, 5, -1, -1)->offset;
    EditorRecord* record = OpenChangedText(g);
    QVERIFY(record);
    QVERIFY(record->modified());
    // The unsaved-changes mark shows on the window and its tab.
    QVERIFY(record->subWindow->isWindowModified());
    QVERIFY(g.f.main->taskBar()->tabText(1).endsWith("*"));

    ModalScript user;
    user.press(QMessageBox::Cancel);
    record->subWindow->close();
    // Cancel keeps the editor open: two windows, the explorer and the editor, are still there.
    QCOMPARE(g.f.main->windowCount(), 2);
    // Exit asks too, and Cancel keeps the program open.
    user.press(QMessageBox::Cancel);
    // close() returns false when the user cancels the exit question, and the game stays loaded.
    QVERIFY(!g.f.main->close());
    QVERIFY(g.f.main->hasGame());
    // Yes saves into the game (through the Add Resource dialog) and closes.
    user.press(QMessageBox::Yes).then(AddAs(5));
    record->subWindow->close();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(user.seen.first(), QString("Kestrane 3.+ Message: Would you like to save your changes made to Text.005?"));
    QCOMPARE(g.f.main->windowCount(), 1);
    QCOMPARE(g.f.main->game().catalogue().count(RtText), 2);  // the saved copy and the older one
    // The older copy is listed greyed: the game reads the newer one.
    g.explorer->SelectType(RtText);
    QStringList shadowedOffsets;
    for (int row = 0; row < g.explorer->lvResources->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = g.explorer->lvResources->topLevelItem(row);
      // Only the row marked with the shadowed tooltip is collected, and it must be the older copy
      // at its original offset.
      if (item->toolTip(ColName) == kShadowedTip) shadowedOffsets << item->text(ColOffset);
    }
    QCOMPARE(shadowedOffsets, QStringList{OffsetText(oldOffset)});
  }

  // Ctrl+F4, the frame's key, closes the active editor through the same question.
  void ctrlF4OnAnEditorWithChangesAsks() {
    RealGame g(true);
    QVERIFY(g.ok);
    // The main window has to be active for Ctrl+F4 to reach the frame, so activation is awaited
    // before any key is sent.
    g.f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.f.main.get()));
    std::string problem;
    // A snapshot of the game's files is taken before any edit, so the final comparison proves that
    // answering No wrote nothing.
    const auto before = test::OpenedContents(g.dir.path(), problem);
    QVERIFY2(before, problem.c_str());
    EditorRecord* record = OpenChangedText(g);
    QVERIFY(record);
    QWidget* text = qobject_cast<TWndTextEdit*>(record->window)->edText;
    QCOMPARE(g.f.main->mdiArea()->activeSubWindow(), record->subWindow);

    ModalScript user;
    user.press(QMessageBox::Cancel);
    QTest::keyClick(text, Qt::Key_F4, Qt::ControlModifier);
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(user.seen.first(), QString("Kestrane 3.+ Message: Would you like to save your changes made to Text.005?"));
    QCOMPARE(g.f.main->windowCount(), 2);
    QVERIFY(record->modified());

    // The box has gone; a desktop hands the keyboard back to the main window.
    g.f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.f.main.get()));
    user.press(QMessageBox::No);
    QTest::keyClick(text, Qt::Key_F4, Qt::ControlModifier);
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(g.f.main->windowCount(), 1);
    const auto after = test::OpenedContents(g.dir.path(), problem);
    QVERIFY2(after && *after == *before, problem.c_str());  // No: nothing written
  }

  void exitClosesTheGameAndEveryWindow() {
    RealGame g;
    QVERIFY(g.ok);
    g.f.main->TextEditor1->trigger();
    QCOMPARE(g.f.main->windowCount(), 2);
    // A script with nothing queued finishes only if no modal appeared, which shows that an
    // unmodified editor closes without a question.
    ModalScript user;  // nothing is modified: no question
    QVERIFY(g.f.main->close());
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(g.f.main->windowCount(), 0);
    QVERIFY(!g.f.main->hasGame());
  }

  void anEditorsMenusJoinTheFramesMenuBar() {
    RealGame g;
    QVERIFY(g.ok);
    g.f.main->TextEditor1->trigger();
    EditorRecord* record = g.f.main->records().back().get();
    // The editor has to be active and maximised for its menus to move into the frame's menu bar;
    // the File menu is merged rather than duplicated.
    g.f.main->mdiArea()->setActiveSubWindow(record->subWindow);
    record->subWindow->showMaximized();
    QStringList titles;
    for (QAction* a : g.f.main->menuBar()->actions()) titles << a->text();
    QCOMPARE(titles.count("&File"), 1);
    QVERIFY(titles.contains("&Edit"));
    QVERIFY(record->window->findChildren<QMenuBar*>().isEmpty());
    QMenu* file = g.f.main->menuBar()->actions().first()->menu();
    QVERIFY(file->actions().contains(record->window->findChild<QAction*>("Save1")));
    // Back to the explorer: the editor's menus go.
    g.f.main->mdiArea()->setActiveSubWindow(g.explorer->record()->subWindow);
    titles.clear();
    for (QAction* a : g.f.main->menuBar()->actions()) titles << a->text();
    QVERIFY(!titles.contains("&Edit"));
    QVERIFY(!file->actions().contains(record->window->findChild<QAction*>("Save1")));
  }

  void addWordTypesIntoTheWordField() {
    RealGame g;
    QVERIFY(g.ok);
    g.select(RtVocab, 0);
    g.explorer->EditClick();
    auto* editor = qobject_cast<TWndVocabEdit*>(g.f.main->records().back()->window);
    QVERIFY(editor);
    ModalScript user;
    user.then([](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgAddWord*>(modal);
      QVERIFY(dialog);
      // The window's focus (the offscreen platform activates no window to give it to).
      QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->edWord));
      QTest::keyClicks(dialog->focusWidget(), "tree");
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    editor->AddGroup1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(editor->vocabulary().find("tree").group.has_value());
  }

  void textTheGameCannotStoreIsRefused() {
    RealGame g;
    QVERIFY(g.ok);
    g.select(RtText, 5);
    g.explorer->EditClick();
    EditorRecord* record = g.f.main->records().back().get();
    auto* editor = qobject_cast<TWndTextEdit*>(record->window);
    editor->selectRow(0);
    // A character the game cannot store is rejected as it is typed: the first entry keeps its old
    // text and the status line names the character.
    editor->edText->setPlainText(QString("A \u2014 dash"));
    QCOMPARE(editor->entries().entries()[0].text, std::string("Hello"));  // nothing stored
    QVERIFY(g.f.main->host().statusText().contains("\u2014"));
    ModalScript user;
    user.press(QMessageBox::Ok);
    editor->Save1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.first().contains("U+2014"));
    // Saving reports the code point and adds no text resource, so the count stays at 1. Plain
    // ASCII typed afterwards is stored as usual.
    QCOMPARE(g.f.main->game().catalogue().count(RtText), 1);  // nothing written
    editor->edText->setPlainText("A - dash");
    QCOMPARE(editor->entries().entries()[0].text, std::string("A - dash"));
  }

  void aDamagedEntryLeavesNoRowBehind() {
    RealGame g;
    QVERIFY(g.ok);
    // A damaged header makes the preview fail when the view is selected, which shows the error
    // page and empties the list.
    g.damageHeader(RtView, 2, "resource.001");
    g.explorer->SelectType(RtView);
    g.select(RtView, 2);  // the preview reads it: the catalogue is emptied
    QCOMPARE(g.explorer->preview()->currentPageName(), QString("ErrPage"));
    QCOMPARE(g.explorer->lvResources->topLevelItemCount(), 0);
    // Every command still runs: none touches an entry that is gone.
    ModalScript user;
    // Answers are queued for any question or error box the commands raise. The test passes if
    // every command runs against the emptied list and the game stays open.
    user.press(QMessageBox::Yes).press(QMessageBox::Ok);
    g.explorer->ExtractClick();
    g.explorer->EditClick();
    g.explorer->DeleteClick();
    g.explorer->PropertiesClick();
    g.f.main->RebuildResources1->trigger();
    g.explorer->SelectType(RtText);
    g.explorer->SelectType(RtView);
    QVERIFY(g.f.main->hasGame());
  }

  void extractAllStopsAtADamagedEntry() {
    RealGame g;
    QVERIFY(g.ok);
    // With the vocabulary's header damaged, extracting every script-related file reports a failure
    // as the last message, and the damaged catalogue leaves the list empty.
    g.damageHeader(RtVocab, 0, "resource.000");
    test::TempDir out;
    ModalScript user;
    user.choose(Path(out.path())).press(QMessageBox::Ok);
    g.f.main->ExtractAllScriptRelatedFiles1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.last().contains("One or more files were not extracted successfully."));
    QCOMPARE(g.explorer->lvResources->topLevelItemCount(), 0);
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::RealDialogsTest;
KESTRANE_APP_TEST(RealDialogsTest);
#include "test_real_dialogs.moc"
