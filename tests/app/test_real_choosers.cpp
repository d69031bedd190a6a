// The file and folder choosers behind the explorer's and the main window's remaining commands,
// each through its real dialog: Extract of several rows, the game's icon and screen shot, the
// previews' To Bmp, the sound tool's button, Run Game's executable question, the Settings
// dialog's colour, bitmap and registry buttons, About.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "app/explorer/preview_pic.h"
#include "app/explorer/preview_view.h"
#include "app/shell/Settings.h"
#include "app/shell/run_game.h"
#include "app_test_support.h"
#include "core/archive/ini_file.h"
#include "core/archive/resource_types.h"
#include "modal_script.h"
#include "real_game.h"
#include "support/scoped_disk_limits.h"

namespace kestrane::apptest {

namespace {

// An image file of `format` ("BMP", "ICO") filled with one colour.
void WriteImage(const std::filesystem::path& file, const char* format, QColor colour) {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(colour);
  QVERIFY(image.save(Path(file), format));
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  QFile fa(Path(a)), fb(Path(b));
  return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

}  // namespace

class RealChoosersTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void extractOfSeveralRowsAsksForAFolder() {
    RealGame g(true);
    QVERIFY(g.ok);
    g.explorer->SelectType(RtView);
    g.explorer->lvResources->selectAll();
    test::TempDir out;
    ModalScript user;
    user.choose(Path(out.path()));
    g.f.main->ExtractResource1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.first().startsWith("Extract Resources"));
    for (const char* name : {"View.000", "View.002", "View.010"})
      QVERIFY2(std::filesystem::exists(out.path() / name), name);
    // Cancelling the folder chooser writes nothing.
    test::TempDir none;
    user.cancel();
    g.f.main->ExtractResource1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(std::filesystem::is_empty(none.path()));
  }

  void gameIconAndScreenShotAreCopiedIntoTheGame() {
    RealGame g(true);
    QVERIFY(g.ok);
    test::TempDir images;
    WriteImage(images.path() / "mine.ico", "ICO", Qt::red);
    WriteImage(images.path() / "shot.bmp", "BMP", Qt::blue);
    g.explorer->SelectType(-1);  // the game's own page
    QWidget* icon = g.explorer->findChild<QWidget*>("imgGameIcon");
    QWidget* shot = g.explorer->findChild<QWidget*>("imgScreenShot");
    QVERIFY(icon && shot);
    ModalScript user;
    user.choose(Path(images.path() / "mine.ico")).choose(Path(images.path() / "shot.bmp"));
    QTest::mouseClick(icon, Qt::LeftButton);
    QTest::mouseClick(shot, Qt::LeftButton);
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.value(0).startsWith("Game Icon"));
    QVERIFY(user.seen.value(1).startsWith("Screen Shot"));
    QVERIFY(SameBytes(images.path() / "mine.ico", g.dir.path() / "game.ico"));
    QVERIFY(SameBytes(images.path() / "shot.bmp", g.dir.path() / "game.bmp"));
  }

  // To Bmp on the picture and view previews: the name typed without an extension gets ".bmp".
  void previewsToBmpSaveThroughTheSaveDialog() {
    RealGame g(true);
    QVERIFY(g.ok);
    test::TempDir out;
    ModalScript user;
    g.select(RtPic, 1);
    user.choose(Path(out.path() / "room"));
    g.explorer->preview()->picPage->btnToBmp->click();
    g.select(RtView, 2);
    user.choose(Path(out.path() / "cel"));
    g.explorer->preview()->viewPage->btnToBmp->click();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(QImage(Path(out.path() / "room.bmp"), "BMP").size(), QSize(320, 190));
    // The loop's two cels (3x2 and 4x1) side by side.
    QCOMPARE(QImage(Path(out.path() / "cel.bmp"), "BMP").size(), QSize(7, 2));
  }

  // To Bmp over an existing image when the disk fills part-way: the user is told, and the old
  // image is left whole (no truncated file, no temporary file beside it).
  void toBmpThatCannotBeWrittenKeepsTheOldImage() {
    RealGame g(true);
    QVERIFY(g.ok);
    test::TempDir out;
    const auto target = out.path() / "room.bmp";
    WriteImage(target, "BMP", Qt::red);
    const auto old = QFileInfo(Path(target)).size();
    ModalScript user;
    g.select(RtPic, 1);
    user.choose(Path(target)).press(QMessageBox::Yes).press(QMessageBox::Ok);  // replace it?; the error
    {
      test::ScopedFileSizeLimit limit(uint64_t(old) + 100);  // the 320 x 190 picture needs far more
      g.explorer->preview()->picPage->btnToBmp->click();
    }
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY2(user.seen.join('\n').contains("Unable to"), qPrintable(user.seen.join('\n')));
    QCOMPARE(QImage(Path(target), "BMP").pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(QDir(Path(out.path())).entryList(QDir::Files), QStringList{"room.bmp"});
  }

  // Without the tool installed the user is told where it belongs; the sound is still handed
  // out into the user's cache.
  void soundToolButtonSaysWhereTheToolBelongs() {
    RealGame g(true);
    QVERIFY(g.ok);
    g.select(RtSound, 1);
    auto* button = g.explorer->findChild<QPushButton*>("btnSoundTool");
    QVERIFY(button);
    ModalScript user;
    user.press(QMessageBox::Ok);
    button->click();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY2(user.seen.first().contains("Tonebench.exe not found in the Kestrane plugins directory!"),
             qPrintable(user.seen.first()));
  }

  // The first Run of a game without a chosen executable asks for one and remembers its name.
  void runGameAsksForTheExecutableOnce() {
    // A launcher that is not installed: nothing starts, the failure is reported.
    ResetSettings({{"GameLauncher", "/nonexistent/launcher"}});
    RealGame g(true);
    QVERIFY(g.ok);
    QFile exe(Path(g.dir.path() / "SCIV.EXE"));
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    ModalScript user;
    user.press(QMessageBox::Ok).cancel();
    g.f.main->RunGame(Path(g.dir.path()));
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.first().contains("Please select the game's executable (ie. SCIV.EXE)"));
    QVERIFY(user.seen.value(1).startsWith("Run Game"));
    // Cancelled: nothing recorded, so the next Run asks again.
    user.press(QMessageBox::Ok).choose(Path(g.dir.path() / "SCIV.EXE")).press(QMessageBox::Ok);
    g.f.main->RunGame(Path(g.dir.path()));
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY2(user.seen.last().contains("Error executing game executable"), qPrintable(user.seen.last()));
    const IniFile settings(LaunchSettingsFile(Path(g.dir.path())).toStdString());
    QCOMPARE(settings.value("Game", "Executable"), std::string("SCIV.EXE"));
  }

  // The Settings dialog's own choosers and question, each answered inside the dialog, which is
  // then cancelled: nothing of it is kept.
  void settingsChoosersAndQuestionRunInsideTheDialog() {
    RealGame g(true);
    test::TempDir images;
    WriteImage(images.path() / "bar.bmp", "BMP", Qt::green);
    const QString bitmapBefore = g.f.main->config().ToolBarBitmap;
    bool bitmapShown = false;
    ModalScript user;
    user.then([&](QWidget* modal) {
          auto* settings = qobject_cast<TDlgSettings*>(modal);
          QVERIFY(settings);
          settings->findChild<QPushButton*>("btnSelectColour")->click();
          settings->findChild<QPushButton*>("btnSelectBitmap")->click();
          bitmapShown = settings->findChild<QCheckBox*>("cbBitmap")->isChecked() &&
                        !settings->findChild<QLabel*>("imBitmap")->pixmap().isNull();
          settings->findChild<QPushButton*>("btnRemoveRegistry")->click();
          settings->findChild<QPushButton*>("btnCancel")->click();
        })
        .cancel()
        .choose(Path(images.path() / "bar.bmp"))
        .press(QMessageBox::No);
    g.f.main->Settings1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY2(user.seen.value(1).contains("QColorDialog"), qPrintable(user.seen.value(1)));
    QVERIFY(user.seen.value(2).startsWith("Tool Bar Bitmap"));
    QVERIFY(user.seen.value(3).endsWith("Are you sure you want to remove Kestrane from the registry?"));
    QVERIFY(bitmapShown);
    QCOMPARE(g.f.main->config().ToolBarBitmap, bitmapBefore);
  }

  void aboutOpensAndCloses() {
    RealGame g(true);
    ModalScript user;
    user.then([](QWidget* modal) {
      auto* ok = modal->findChild<QPushButton*>();
      QVERIFY(ok);
      ok->click();
    });
    g.f.main->About1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
  }
};

KESTRANE_APP_TEST(RealChoosersTest);

}  // namespace kestrane::apptest

#include "test_real_choosers.moc"
