// The preview pages: views (loops, cels, mirrors, animation), pictures (screens, palettes,
// cycling, To Bmp), fonts, cursors, texts, sounds, read failures, and nothing decoded while
// the pane is hidden.
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <Qsci/qsciscintilla.h>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_cursor.h"
#include "app/explorer/preview_font.h"
#include "app/explorer/preview_pane.h"
#include "app/explorer/preview_pic.h"
#include "app/explorer/preview_script.h"
#include "app/explorer/preview_view.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "core/raster/ega_palette.h"
#include "builder/sci0_fixtures.h"

namespace kestrane::apptest {

namespace {

// EgaRgb's value has no alpha; setting the top byte makes it opaque, like the values QImage::pixel
// returns.
QRgb Ega(int colour) { return 0xFF000000u | EgaRgb(uint8_t(colour)); }

struct Previewing {
  Previewing() {
    WriteFixtureGame(dir.path());
    // The window is shown so the preview pane is visible; a hidden pane decodes nothing, as
    // hiddenPaneDecodesNothing checks.
    f.main->show();
    ok = f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
    explorer = f.main->explorer();
  }
  PreviewPane* pane() const { return explorer->preview(); }
  // Selecting an entry in the explorer previews it before the call returns.
  void select(int type, int number) {
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(type, number, -1, -1));
  }
  test::TempDir dir;
  MainFixture f;
  bool ok = false;
  TWndExplorer* explorer = nullptr;
};

}  // namespace

class PreviewTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void viewPageShowsLoopsAndCels() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtView, 2);
    ViewPreviewPage* page = p.pane()->viewPage;
    QCOMPARE(p.pane()->currentPageName(), QString("ViewPage"));
    // A maximum of 1 on both spin boxes means two loops and two cels.
    QCOMPARE(page->udLoop->maximum(), 1);
    QCOMPARE(page->udCel->maximum(), 1);
    QCOMPARE(page->LoopStats->text(), QString("0/1"));
    QCOMPARE(page->CelStats->text(), QString("0/1"));
    QCOMPARE(page->CelWidth->text(), QString("3"));
    QCOMPARE(page->CelHeight->text(), QString("2"));
    QCOMPARE(page->Mirroring->text(), QString("No Other Loop"));
    const QImage cel = page->imgView->pixmap().toImage();
    // The 3 x 2 cel is drawn at scale 2, so it is 6 x 4 pixels.
    QCOMPARE(cel.size(), QSize(6, 4));  // scale 2
    QCOMPARE(cel.pixel(0, 0), Ega(1));
    QCOMPARE(cel.pixel(5, 0), Ega(3));
    QCOMPARE(page->TransColour->palette().color(QPalette::Window).rgb(), Ega(15));
    QVERIFY(page->imVPal->isHidden());  // EGA views have no palette
  }

  void mirrorLoopsNameTheirSourceAndDrawFlipped() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtView, 2);
    ViewPreviewPage* page = p.pane()->viewPage;
    // Loop 1 mirrors loop 0: the colour at the left edge of loop 0 is now at the right edge.
    page->udLoop->setValue(1);
    QCOMPARE(page->Mirroring->text(), QString("Loop 0"));
    QCOMPARE(page->LoopStats->text(), QString("1/1"));
    const QImage cel = page->imgView->pixmap().toImage();
    QCOMPARE(cel.pixel(0, 0), Ega(3));
    QCOMPARE(cel.pixel(5, 0), Ega(1));
    page->udCel->setValue(1);
    // Cel 1 is 4 pixels wide, unlike the 3 of cel 0.
    QCOMPARE(page->CelWidth->text(), QString("4"));
  }

  void viewAnimationStepsTheCels() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtView, 2);
    ViewPreviewPage* page = p.pane()->viewPage;
    // The animation timer fires every 200 milliseconds.
    QCOMPARE(page->tmrView->interval(), 200);
    page->btnAnimate->setChecked(true);
    QVERIFY(page->tmrView->isActive());
    // animationTick is called directly, so the test does not wait for the timer.
    page->animationTick();
    QCOMPARE(page->udCel->value(), 1);
    page->animationTick();
    QCOMPARE(page->udCel->value(), 0);  // back to 0 after the maximum
    // A rebuild keeps the animation switch as it was.
    p.select(RtView, 10);
    QVERIFY(page->tmrView->isActive());
    page->btnAnimate->setChecked(false);
    QVERIFY(!page->tmrView->isActive());
  }

  void pictureScreensAndCycling() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtPic, 1);
    PicPreviewPage* page = p.pane()->picPage;
    QCOMPARE(p.pane()->currentPageName(), QString("PicPage"));
    QCOMPARE(page->shownImage().size(), QSize(320, 190));
    const QRgb visual = page->shownImage().pixel(100, 100);
    QVERIFY(visual != Ega(15));  // the fill covered the white screen
    // Priority is screen 1 and Control screen 2; the same point reads EGA colour 5 on one and 0 on
    // the other.
    page->btnPriority->click();
    QCOMPARE(page->shownScreen(), 1);
    QCOMPARE(page->shownImage().pixel(100, 100), Ega(5));
    page->btnControl->click();
    QCOMPARE(page->shownImage().pixel(100, 100), Ega(0));
    QCOMPARE(page->tmrPic->interval(), 500);
    // From the control screen each tick moves on by one and wraps: 2, then 0, 1, 2.
    page->animationTick();
    QCOMPARE(page->shownScreen(), 0);
    page->animationTick();
    QCOMPARE(page->shownScreen(), 1);
    page->animationTick();
    QCOMPARE(page->shownScreen(), 2);
    QVERIFY(page->imPPal->isHidden());  // no VGA palette in an EGA picture
  }

  void picturePaletteButtonsKeepTheirChoice() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtPic, 1);
    PicPreviewPage* page = p.pane()->picPage;
    page->btnPal[2]->click();
    // The palette chosen with button 2 is still selected after a view and then the picture are
    // shown again.
    QCOMPARE(page->defaultPalette(), 2);
    p.select(RtView, 2);
    p.select(RtPic, 1);
    QCOMPARE(page->defaultPalette(), 2);  // kept across refreshes
    QCOMPARE(page->shownScreen(), 0);     // each new picture starts on the visual screen
  }

  void pictureToBmpSavesTheShownScreen() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtPic, 1);
    PicPreviewPage* page = p.pane()->picPage;
    // To Bmp saves the screen on show, so the saved point has the priority colour, EGA 5.
    page->btnPriority->click();
    test::TempDir out;
    const QString file = QString::fromStdString((out.path() / "priority.bmp").string());
    p.f.prompts->saveFiles = {file};
    page->btnToBmp->click();
    const QImage saved(file, "BMP");
    QCOMPARE(saved.size(), QSize(320, 190));
    QCOMPARE(saved.pixel(100, 100), Ega(5));
  }

  void fontCursorTextAndSoundPages() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtFont, 0);
    QCOMPARE(p.pane()->currentPageName(), QString("FontPage"));
    // The fixture font has two characters.
    QCOMPARE(int(p.pane()->fontPage->font()->chars.size()), 2);
    QVERIFY(!p.pane()->fontPage->imgFont->pixmap().isNull());

    p.select(RtCursor, 0);
    QCOMPARE(p.pane()->currentPageName(), QString("CursorPage"));
    // Version cursor format 1 stores the cursor in three colours, where the second word is read as
    // the centred flag instead of a point.
    const bool threeColours = p.f.main->game().version().cursorFormat == 1;
    // The cursor was written with hot spot (3, 4); in the 3-colour form word 1 is the centred flag.
    QCOMPARE(p.pane()->cursorPage->lblHotSpot->text(),
             threeColours ? QString("Hot Spot: Center (8,8)") : QString("Hot Spot: (3,4)"));
    QCOMPARE(p.pane()->cursorPage->imgCursor->pixmap().size(), QSize(32, 32));

    p.select(RtText, 5);
    QCOMPARE(p.pane()->currentPageName(), QString("MemoPage"));
    // The text's strings are shown one per line, each after its index.
    QCOMPARE(p.pane()->PreviewMemo->toPlainText(), QString("0: Hello\n1: World"));

    p.select(RtSound, 1);
    QCOMPARE(p.pane()->currentPageName(), QString("SoundPage"));
  }

  void hotSpotTexts() {
    // With a first argument of 1 the spot is Center (8, 8); with 0 and (0, 0) it is Top Left;
    // other coordinates are printed as they are.
    QCOMPARE(HotSpotText(1, 0, 0, 1), QString("Hot Spot: Center (8,8)"));
    QCOMPARE(HotSpotText(0, 0, 0, 1), QString("Hot Spot: Top Left (0,0)"));
    QCOMPARE(HotSpotText(0, 7, 9, 2), QString("Hot Spot: (7,9)"));
  }

  void hiddenPaneDecodesNothing() {
    Previewing p;
    QVERIFY2(p.ok, qPrintable(p.f.reports.join('|')));
    p.select(RtView, 2);
    // decodeCount is the baseline for checking that nothing is decoded while hidden.
    const int decoded = p.pane()->decodeCount;
    // The preview bar command hides the pane, and calling it again shows it.
    p.f.main->PreviewBar1Click();
    QVERIFY(p.pane()->isHidden());
    p.select(RtView, 10);
    p.select(RtPic, 1);
    QCOMPARE(p.pane()->decodeCount, decoded);
    p.f.main->PreviewBar1Click();
    // Showing the pane again decodes nothing by itself; only the next selection adds one decode.
    QCOMPARE(p.pane()->decodeCount, decoded);  // only the next selection change previews
    p.select(RtView, 2);
    QCOMPARE(p.pane()->decodeCount, decoded + 1);
  }

  void scriptSourceIsShownWhenItExists() {
    test::TempDir dir;
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    // Two compiled scripts of 20 zero bytes each; only script 1 gets a source file.
    builder.add(RtScript, 1, Bytes(20, 0)).add(RtScript, 2, Bytes(20, 0)).write(dir.path());
    std::filesystem::create_directories(dir.path() / "src");
    {
      // The source file for script 1 is src/Script001.sc, with the number padded to three digits.
      QFile source(QString::fromStdString((dir.path() / "src" / "Script001.sc").string()));
      QVERIFY(source.open(QIODevice::WriteOnly));
      source.write("(script# 1)");
    }
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    TWndExplorer* explorer = f.main->explorer();
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, 1, -1, -1));
    QCOMPARE(explorer->preview()->currentPageName(), QString("ScriptPage"));
    QCOMPARE(explorer->preview()->ScriptMemo->text(), QString("(script# 1)"));
    // Without its source a script shows the summary of the compiled resource.
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, 2, -1, -1));
    QCOMPARE(explorer->preview()->currentPageName(), QString("ScriptPage"));
    // Script 2 has no source, so the summary of its compiled bytes is shown.
    QCOMPARE(explorer->preview()->ScriptMemo->text(), QString("Script Information\n\nTotal Segments: 0"));
  }

  void theDemoGamesScriptShowsItsSummary() {
    MainFixture f;
    // KESTRANE_DEMO_GAME gives the path of the demo game.
    QVERIFY(f.main->OpenGameAt(KESTRANE_DEMO_GAME));
    TWndExplorer* explorer = f.main->explorer();
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, 0, -1, -1));
    QCOMPARE(explorer->preview()->currentPageName(), QString("ScriptPage"));
    // The demo script is one code block.
    QCOMPARE(explorer->preview()->ScriptMemo->text(), QString("Script Information\n\nTotal Segments: 1"));
  }

  void theDisassemblyViewListsTheCompiledScriptAndStaysChosen() {
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(KESTRANE_DEMO_GAME));
    TWndExplorer* explorer = f.main->explorer();
    PreviewPane* pane = explorer->preview();
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, 0, -1, -1));
    // The & in the tab's text makes Alt+U its shortcut, as the key test below uses.
    QCOMPARE(pane->scriptPage->ScriptViews->tabText(0), QString("S&ummary"));
    // The tabs' keys, while the explorer has the focus: Alt+A for the disassembly, Alt+U back.
    f.main->show();
    f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    // The Alt keys only work while the focus is inside the explorer.
    explorer->lvResources->setFocus();  // the keys work within the explorer
    QTest::keyClick(f.main.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(pane->scriptPage->ScriptViews->currentIndex(), 1);
    QVERIFY(pane->ScriptMemo->text().startsWith("// Script 0, disassembled by Kestrane."));
    QVERIFY(pane->ScriptMemo->text().contains("\n(script 0)\n"));
    // Another resource and back: the script is shown disassembled again.
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtPic, 0, -1, -1));
    // Coming back to the script from a picture keeps the disassembly tab selected.
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, 0, -1, -1));
    QVERIFY(pane->ScriptMemo->text().startsWith("// Script 0, disassembled by Kestrane."));
    QTest::keyClick(f.main.get(), Qt::Key_U, Qt::AltModifier);
    QCOMPARE(pane->ScriptMemo->text(), QString("Script Information\n\nTotal Segments: 1"));
  }

  void aScriptSummaryListsItsStrings() {
    test::TempDir dir;
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    Bytes script;
    PutLe16(script, 5);  // a string block: header and "Hi" "there"
    // The size is 4 bytes for the two header words plus 9 for "Hi\0there" and its closing zero, 13
    // in all.
    PutLe16(script, 4 + 9);
    // The string is built with an explicit length of 8 so the NUL between "Hi" and "there" is
    // kept.
    for (char c : std::string("Hi\0there", 8)) script.push_back(uint8_t(c));
    script.push_back(0);
    PutLe16(script, 0);
    builder.add(RtScript, 3, script).write(dir.path());
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    f.main->explorer()->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, 3, -1, -1));
    QCOMPARE(f.main->explorer()->preview()->ScriptMemo->text(),
             QString("Script Information\n\nTotal Segments: 1\n(string\n\t\"Hi\"\n\t\"there\"\n)"));
  }

  void bytesThatDoNotDecodeShowTheErrorPage() {
    test::TempDir dir;
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    // A view cut short, a font whose count runs past its bytes, a cursor of three bytes, and a
    // good view to show that the page comes back.
    builder.add(RtView, 5, Bytes{0x02, 0x00, 0x00})
        .add(RtFont, 5, Bytes{0x00, 0x00, 0xFF, 0xFF, 0x08, 0x00})
        .add(RtCursor, 5, Bytes{1, 2, 3})
        .add(RtView, 6, TestView());
    builder.write(dir.path());
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    TWndExplorer* explorer = f.main->explorer();
    // The first three resources all fail to decode; on failure the message names the resource
    // type.
    for (int type : {RtView, RtFont, RtCursor}) {
      explorer->SelectEntry(f.main->game().catalogue().FindEntry(type, 5, -1, -1));
      QVERIFY2(explorer->preview()->currentPageName() == "ErrPage", TypeInfo(type).name);
    }
    // A good view after the failures shows the view page again.
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtView, 6, -1, -1));
    QCOMPARE(explorer->preview()->currentPageName(), QString("ViewPage"));
  }

  void aDamagedVolumeShowsTheErrorPage() {
    test::TempDir dir;
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    builder.add(RtView, 5, TestView()).add(RtView, 6, TestView());
    builder.write(dir.path());
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    // The second view's volume header now names another resource.
    const uint32_t offset = f.main->game().catalogue().FindEntry(RtView, 6, -1, -1)->offset;
    {
      QFile volume(QString::fromStdString((dir.path() / builder.volumeFileName(0)).string()));
      QVERIFY(volume.open(QIODevice::ReadWrite));
      volume.seek(offset);
      // Overwrites the first two bytes at the entry's offset in volume 0, which by the comment
      // above now name another resource.
      volume.write(QByteArray("\x07\x00", 2));
    }
    TWndExplorer* explorer = f.main->explorer();
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtView, 6, -1, -1));
    QCOMPARE(explorer->preview()->currentPageName(), QString("ErrPage"));
    // The reader emptied the catalogue; the list no longer holds its entries.
    QCOMPARE(explorer->lvResources->topLevelItemCount(), 0);
    QVERIFY(explorer->selectedEntries().empty());
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::PreviewTest;
// Registers PreviewTest as this test program's test class.
KESTRANE_APP_TEST(PreviewTest);
#include "test_previews.moc"
