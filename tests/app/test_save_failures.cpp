// The editors' saves, to the game and to a file, made to fail the way disks do: a read-only
// folder and file, a file-size limit that stops a write part-way, each disk step of the save
// failing in turn, and a volume gone since the game was opened. Through the real windows and
// message boxes, each must say why, leave every file as it was (no temporary file either), and
// leave the document modified; but a step failing after the save's commit point leaves the
// save made, with a warning, the document saved and the new files in place. The script
// editor's source and the palette editor's GIMP palette file go through the same faults.
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_palette_editor.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_canvas.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "app/textedit/Textedit.h"
#include "app/vocabedit/Vocabedit.h"
#include "core/archive/new_game.h"
#include "core/archive/resource_types.h"
#include "gfx_editor_support.h"
#include "modal_script.h"
#include "real_game.h"
#include "support/file_faults.h"
#include "support/limited_child.h"
#include "support/scoped_disk_limits.h"

namespace kestrane::apptest {

namespace {

// An editor of a resource of the fixture game, and how to change what it shows.
struct EditorCase {
  const char* name;
  int type;
  int number;
  void (*change)(ModelEditorWindow* editor);
};

void StrokeCorner(ModelEditorWindow* editor) {
  auto* gfx = static_cast<TWndGfxEdit*>(editor);
  gfx->chooseTool(ToolPen);
  // The left button paints the foreground, the right one the background: whichever changes
  // the corner.
  const Rows before = Stored(*gfx);
  Stroke(gfx, {{0, 0}}, Qt::LeftButton);
  if (Stored(*gfx) == before) Stroke(gfx, {{0, 0}}, Qt::RightButton);
}

const EditorCase kEditors[] = {
    {"text", RtText, 5,
     [](ModelEditorWindow* e) {
       auto* text = static_cast<TWndTextEdit*>(e);
       text->selectRow(1);
       text->edText->setPlainText(text->edText->toPlainText() + "!");
     }},
    {"vocabulary", RtVocab, 0,
     [](ModelEditorWindow* e) {
       auto* vocab = static_cast<TWndVocabEdit*>(e);
       QListWidgetItem* noun = vocab->clbTypes->findItems("noun", Qt::MatchExactly).value(0);
       noun->setCheckState(noun->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
     }},
    {"picture", RtPic, 1,
     [](ModelEditorWindow* e) {
       auto* pic = static_cast<TWndPicEdit*>(e);
       pic->toolActions[size_t(PicTool::Fill)]->trigger();
       QTest::mouseClick(pic->imgCanvas, Qt::LeftButton, {}, QPoint(21, 21));
     }},
    {"view", RtView, 10, StrokeCorner},
    {"font", RtFont, 0, StrokeCorner},
    {"cursor", RtCursor, 0, StrokeCorner},
};

enum class Target { Game, File };
enum class Fault { None, ReadOnly, SizeLimit, DiskStep, MissingVolume };

// The fixture game open in real windows, one editor on `editor`'s resource with a change not
// yet saved, and for a file target a folder holding the file it was saved to before the change.
struct SaveScene {
  SaveScene(const EditorCase& editor, Target target) : target(target) {
    if (!g.ok) return;
    g.select(editor.type, editor.number);
    g.explorer->EditClick();
    window = dynamic_cast<ModelEditorWindow*>(g.f.main->records().back()->window);
    if (!window) return;
    editor.change(window);
    if (target == Target::File) {
      ModalScript user;
      user.choose(Path(files.path() / ResourceName(editor.type, editor.number)));
      if (!window->SaveAs1Click() || !user.finished()) return;
      editor.change(window);
    }
    ready = window->record()->modified();
  }
  // The folder the save writes into.
  std::filesystem::path folder() const { return target == Target::Game ? g.dir.path() : files.path(); }
  // Saves to the target; the Add Resource dialog, when it comes, is accepted as it proposes,
  // and `boxes` message boxes are acknowledged. What the modal windows said, in order.
  bool save(int boxes, QStringList& seen) {
    ModalScript user;
    if (target == Target::Game) {
      user.then([](QWidget* modal) {
        if (auto* dialog = qobject_cast<TDlgAddResource*>(modal)) dialog->btnOK->click();
      });
    }
    for (int i = 0; i < boxes; ++i) user.press(QMessageBox::Ok);
    const bool saved = target == Target::Game ? window->SaveToGame1Click() : window->Save1Click();
    seen = user.seen;
    return saved && user.finished();
  }

  Target target;
  RealGame g;
  test::TempDir files;
  ModelEditorWindow* window = nullptr;
  bool ready = false;
};

// What a clean save does: its disk steps, and the files it leaves.
struct CleanSave {
  int steps = 0;
  std::map<std::string, Bytes> files;
};
CleanSave SaveCleanly(const EditorCase& editor, Target target) {
  SaveScene scene(editor, target);
  if (!scene.ready) return {};
  test::ScopedFileFaults counted(scene.g.f.main->host());
  QStringList seen;
  if (!scene.save(0, seen)) return {};
  return {counted.steps(), test::FolderFiles(scene.folder())};
}

// The size past which no file may grow: the game's package volume, or the new file, stops
// part-way.
uint64_t SizeLimit(const std::filesystem::path& game) { return test::FolderFiles(game).at("resource.001").size() + 10; }
uint64_t SizeLimit(const SaveScene& scene) { return scene.target == Target::Game ? SizeLimit(scene.folder()) : 10; }

// Runs `save` with `fault` on `folder`: the `step`th disk step of the writes reporting to
// `host` fails for DiskStep, no file grows past `sizeLimit` for SizeLimit.
bool SaveUnder(Fault fault, const std::filesystem::path& folder, Host& host, int step, uint64_t sizeLimit,
               const std::function<bool()>& save) {
  std::optional<test::ScopedFileFaults> steps;
  std::optional<test::ScopedObeyPermissions> obey;
  std::optional<test::ScopedFileSizeLimit> limit;
  switch (fault) {
    case Fault::None: break;
    case Fault::ReadOnly:
      test::SetReadOnly(folder, true, true);
      obey.emplace();
      break;
    case Fault::SizeLimit: limit.emplace(sizeLimit); break;
    case Fault::DiskStep: steps.emplace(host, step); break;
    case Fault::MissingVolume: std::filesystem::remove(folder / "resource.001"); break;
  }
  const bool saved = save();
  obey.reset();
  if (fault == Fault::ReadOnly) test::SetReadOnly(folder, true, false);
  return saved;
}

// One failing save: the fault, and for DiskStep the step that fails.
struct Run {
  Fault fault;
  int step;
  QString name;
};

// Every fault for a save of `cleanSteps` disk steps; `game`: it writes a game's volume.
std::vector<Run> Runs(int cleanSteps, bool game) {
  std::vector<Run> runs = {{Fault::ReadOnly, 0, "read-only folder and files"}, {Fault::SizeLimit, 0, "file-size limit"}};
  if (game) runs.push_back({Fault::MissingVolume, 0, "volume gone"});
  for (int step = 1; step <= cleanSteps; ++step)
    runs.push_back({Fault::DiskStep, step, QString("disk step %1 of %2").arg(step).arg(cleanSteps)});
  return runs;
}

// Whether the save is made although `run` fails a step: its last step, the folder's flush
// after the new file took the old one's place, comes after the commit point.
bool MadeDespite(const Run& run, int cleanSteps) { return run.fault == Fault::DiskStep && run.step == cleanSteps; }

// A save to a stand-alone file by a window outside the model editors, set up with an earlier
// version of the file saved and a change not yet saved.
struct FileSaveScene {
  FileSaveScene() : f(Dialogs::Real) {}
  virtual ~FileSaveScene() = default;
  // Saves, acknowledging `boxes` message boxes after the save; whether it saved, and what the
  // modal windows said.
  virtual bool save(int boxes, QStringList& seen) = 0;
  // Whether the window still holds a change it has not saved; nothing for one without a
  // document of its own.
  virtual std::optional<bool> unsaved() const = 0;

  test::TempDir dir;
  MainFixture f;
  bool ready = false;
};

// The script editor with a source file saved twice (so that it has a .bak file) and changed
// a third time.
struct ScriptScene : FileSaveScene {
  ScriptScene() {
    f.main->ScriptEditor1->trigger();
    editor = NewestEditor<TWndScriptEdit>(*f.main);
    if (!editor) return;
    ScriptDocument* doc = editor->activeDocument();
    ModalScript user;
    user.choose(Path(dir / "room.sc"));
    doc->setText("(script 5)\n");
    if (!editor->Save1Click() || !user.finished()) return;
    doc->setText("(script 5)\n; the second version\n");
    if (!editor->Save1Click()) return;
    doc->setText("(script 5)\n; the third version\n");
    ready = doc->isModified();
  }
  ~ScriptScene() override {
    if (editor) editor->activeDocument()->setModified(false);  // closing asks nothing
  }
  bool save(int boxes, QStringList& seen) override {
    ModalScript user;
    for (int i = 0; i < boxes; ++i) user.press(QMessageBox::Ok);
    const bool saved = editor->Save1Click();
    seen = user.seen;
    return saved && user.finished();
  }
  std::optional<bool> unsaved() const override { return editor->activeDocument()->isModified(); }

  TWndScriptEdit* editor = nullptr;
};

// The raster editor's palette editor, on a new VGA view, with the palette saved to a GIMP
// palette file once; each save changes entry 7 and replaces that file through the real file
// chooser.
struct PaletteScene : FileSaveScene {
  PaletteScene() {
    editor = NewEditor(f, f.main->ViewEditor1);
    if (!editor) return;
    editor->newDocument(VgaView);
    QStringList seen;
    ready = saveFromEditor(false, 0, seen) && std::filesystem::exists(file());
  }
  bool save(int boxes, QStringList& seen) override { return saveFromEditor(true, boxes, seen); }
  std::optional<bool> unsaved() const override { return std::nullopt; }

  std::filesystem::path file() const { return dir / "colours.gpl"; }
  // Opens the palette editor, changes entry 7 when `change`, saves (the chooser asks whether to
  // replace a file that is there) and cancels. Saved when no message said it was unable to.
  bool saveFromEditor(bool change, int boxes, QStringList& seen) {
    const bool replaces = std::filesystem::exists(file());
    ModalScript user;
    user.then([change](QWidget* modal) {
      auto* dialog = qobject_cast<TWndPalEdit*>(modal);
      if (!dialog) return;
      if (change) {
        dialog->selectEntry(7);
        dialog->setColour(QColor(1, 2, 3));
      }
      dialog->btnSave->click();
      dialog->btnCancel->click();
    });
    user.choose(Path(file()));
    if (replaces) user.press(QMessageBox::Yes);
    for (int i = 0; i < boxes; ++i) user.press(QMessageBox::Ok);
    editor->ChangePalette1->trigger();
    seen = user.seen;
    return user.finished() && !seen.join('\n').contains("Unable to");
  }

  TWndGfxEdit* editor = nullptr;
};

struct FileSaveCase {
  const char* name;
  std::unique_ptr<FileSaveScene> (*make)();
};
const FileSaveCase kFileSaves[] = {
    {"script source", [] { return std::unique_ptr<FileSaveScene>(std::make_unique<ScriptScene>()); }},
    {"palette", [] { return std::unique_ptr<FileSaveScene>(std::make_unique<PaletteScene>()); }},
};

// A new game from the template open in real windows, and the script editor holding a saved
// source with a class of its own (compiling it grows the class and selector tables).
struct CompileScene {
  CompileScene() : f(Dialogs::Real) {
    if (!OpenNewTemplateGame(f, dir.path(), "Save Failures")) return;
    f.main->ScriptEditor1->trigger();
    editor = NewestEditor<TWndScriptEdit>(*f.main);
    if (!editor) return;
    editor->activeDocument()->setText(
        "(script 5)\n(include \"sci.sh\")\n(use \"obj\")\n"
        "(class Box of Obj\n  (properties size 3)\n  (method (open) (return size))\n)\n");
    ModalScript user;
    user.choose(Path(dir / "src" / "box.sc"));
    ready = editor->Save1Click() && user.finished();
  }
  // Compiles the saved source into the game; what modal windows came up.
  bool compile(QStringList& seen) {
    ModalScript user;
    const bool ok = editor->Compile1Click();
    seen = user.seen;
    return ok;
  }
  test::TempDir dir;
  MainFixture f;
  TWndScriptEdit* editor = nullptr;
  bool ready = false;
};

const char* TargetName(Target target) { return target == Target::Game ? "to the game" : "to a file"; }

}  // namespace

class SaveFailuresTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  // Without a fault every save writes and clears the modified mark: the faults below are what
  // makes them fail.
  void everySaveWritesWithoutAFault() {
    for (const EditorCase& editor : kEditors) {
      for (Target target : {Target::Game, Target::File}) {
        const QString where = QString("%1 %2").arg(editor.name, TargetName(target));
        SaveScene scene(editor, target);
        QVERIFY2(scene.ready, qPrintable(where));
        const auto before = test::FolderFiles(scene.folder());
        QStringList seen;
        QVERIFY2(scene.save(0, seen), qPrintable(where + ": " + seen.join('|')));
        QVERIFY2(!scene.window->record()->modified(), qPrintable(where));
        QVERIFY2(test::FolderFiles(scene.folder()) != before, qPrintable(where));
      }
    }
  }

  void aFailedSaveSaysWhyAndChangesNothing() {
    for (const EditorCase& editor : kEditors) {
      for (Target target : {Target::Game, Target::File}) {
        const CleanSave clean = SaveCleanly(editor, target);
        const int cleanSteps = clean.steps;
        QVERIFY2(cleanSteps > 0, editor.name);
        for (const Run& run : Runs(cleanSteps, target == Target::Game)) {
          const QString where = QString("%1 %2, %3").arg(editor.name, TargetName(target), run.name);
          SaveScene scene(editor, target);
          QVERIFY2(scene.ready, qPrintable(where));
          auto before = test::FolderFiles(scene.folder());
          if (run.fault == Fault::MissingVolume) before.erase("resource.001");

          QStringList seen;
          const bool saved = SaveUnder(run.fault, scene.folder(), scene.g.f.main->host(), run.step,
                                       SizeLimit(scene), [&] { return scene.save(1, seen); });
          const QString said = where + ": " + seen.join('|');
          QVERIFY2(saved == MadeDespite(run, cleanSteps), qPrintable(said));
          QVERIFY2(seen.last().contains(saved ? " is made, but " : "Unable to"), qPrintable(said));
          QVERIFY2(scene.window->record()->modified() == !saved, qPrintable(said));
          QVERIFY2(test::FolderFiles(scene.folder()) == (saved ? clean.files : before), qPrintable(said));
          // The game opens, and the window's catalogue lists what the files hold (but for the
          // volume that went behind its back).
          SilentHost quiet;
          Game reopened(quiet);
          QVERIFY2(reopened.LoadGame(scene.g.dir.path().string()), qPrintable(where));
          if (run.fault != Fault::MissingVolume)
            QVERIFY2(scene.g.f.main->game().catalogue().totalCount() == reopened.catalogue().totalCount(),
                     qPrintable(said));
        }
      }
    }
  }

  // The script editor's save of a source file and the palette editor's save of a GIMP palette
  // file: the file (and the source's .bak) stay byte for byte as they were, with nothing left
  // beside them; a failure after the new file took the old one's place leaves the save made.
  void aFailedFileSaveKeepsTheOldFile() {
    for (const FileSaveCase& save : kFileSaves) {
      int cleanSteps = 0;
      std::map<std::string, Bytes> cleanFiles;
      {
        const auto scene = save.make();
        QVERIFY2(scene->ready, save.name);
        const auto before = test::FolderFiles(scene->dir.path());
        test::ScopedFileFaults counted(scene->f.main->host());
        QStringList seen;
        QVERIFY2(scene->save(0, seen), qPrintable(seen.join('|')));
        cleanSteps = counted.steps();
        cleanFiles = test::FolderFiles(scene->dir.path());
        QVERIFY2(cleanFiles != before, save.name);
      }
      QVERIFY2(cleanSteps > 0, save.name);
      for (const Run& run : Runs(cleanSteps, false)) {
        const auto scene = save.make();
        const QString where = QString("%1, %2").arg(save.name, run.name);
        QVERIFY2(scene->ready, qPrintable(where));
        const auto before = test::FolderFiles(scene->dir.path());
        QStringList seen;
        const bool saved = SaveUnder(run.fault, scene->dir.path(), scene->f.main->host(), run.step, 10,
                                     [&] { return scene->save(1, seen); });
        const QString said = where + ": " + seen.join('|');
        QVERIFY2(saved == MadeDespite(run, cleanSteps), qPrintable(said));
        QVERIFY2(seen.last().contains(saved ? " is made, but " : "Unable to"), qPrintable(said));
        if (const auto unsaved = scene->unsaved()) QVERIFY2(*unsaved == !saved, qPrintable(said));
        // Made: the new file is in place (and the source's old version is the .bak).
        QVERIFY2(test::FolderFiles(scene->dir.path()) == (saved ? cleanFiles : before), qPrintable(said));
      }
    }
  }

  // The script editor compiling into the game, under each fault and with each of its disk steps
  // (object file, save into the game) failing in turn: the message list says why and the game
  // keeps its script and its class and selector tables; a step after the save's commit point
  // leaves the new ones, exactly as a clean compile writes them, and a failed last step (a
  // folder flush) is a warning in the list. The open game lists what its files hold, and no
  // temporary or pending file stays beside the game or the source.
  void aFailedCompileLeavesTheGameAsItWas() {
    int cleanSteps = 0;
    std::map<std::string, Bytes> cleanGame, cleanSources;
    {
      CompileScene scene;
      QVERIFY(scene.ready);
      const auto before = test::FolderFiles(scene.dir.path());
      test::ScopedFileFaults counted(scene.f.main->host());
      QStringList seen;
      QVERIFY2(scene.compile(seen), qPrintable(scene.editor->messageLines().join('|')));
      cleanSteps = counted.steps();
      cleanGame = test::FolderFiles(scene.dir.path());
      cleanSources = test::FolderFiles(scene.dir / "src");
      QVERIFY(cleanGame != before);
    }
    QVERIFY(cleanSteps > 0);
    // A template game without its volume 1 lacks vocab 999 and does not open at all.
    for (const Run& run : Runs(cleanSteps, false)) {
      CompileScene scene;
      QVERIFY2(scene.ready, qPrintable(run.name));
      const auto before = test::FolderFiles(scene.dir.path());
      const auto sourcesBefore = test::FolderFiles(scene.dir / "src");
      QStringList seen;
      const bool ok = SaveUnder(run.fault, scene.dir.path(), scene.f.main->host(), run.step, SizeLimit(scene.dir.path()),
                                [&] { return scene.compile(seen); });
      const QString messages = scene.editor->messageLines().join('|');
      const QString said = run.name + ": " + messages + " " + seen.join('|');
      const auto after = test::FolderFiles(scene.dir.path());
      const auto sources = test::FolderFiles(scene.dir / "src");
      // The script and both tables are saved together or not at all; the object file is put in
      // place after them, so a failure there leaves the game saved and says so.
      const bool saved = after == cleanGame;
      QVERIFY2(saved || after == before, qPrintable(said));
      QVERIFY2(!ok || saved, qPrintable(said));
      QVERIFY2(sources == (ok ? cleanSources : sourcesBefore), qPrintable(said));
      if (!ok)
        QVERIFY2(messages.contains(saved ? "Unable to open file: box.sco for writing!" : "Unable to"), qPrintable(said));
      if (MadeDespite(run, cleanSteps)) QVERIFY2(ok && messages.contains(" is made, but "), qPrintable(said));
      SilentHost quiet;
      Game reopened(quiet);
      QVERIFY2(reopened.LoadGame(scene.dir.path().string()), qPrintable(said));
      QVERIFY2(scene.f.main->game().catalogue().totalCount() == reopened.catalogue().totalCount(), qPrintable(said));
    }
  }
};

KESTRANE_APP_TEST(SaveFailuresTest);

}  // namespace kestrane::apptest

#include "test_save_failures.moc"
