// The raster editor on a view of a VGA game: a colour changed in the real palette editor shows
// on the canvas and, once the view is saved, in the explorer's view page (Cancel changes
// nothing); the window opens large enough for its canvas and tool panels.
#include <QColorDialog>
#include <QMessageBox>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/explorer/preview_pane.h"
#include "app/explorer/preview_view.h"
#include "app/gfxedit/gfx_palette_editor.h"
#include "app/gfxedit/gfx_palette_grid.h"
#include "builder/game_builder.h"
#include "core/archive/resource_types.h"
#include "core/host.h"
#include "gfx_editor_support.h"
#include "modal_script.h"

namespace kestrane::apptest {

namespace {

constexpr int kEdited = 3;               // the colour of every pixel of the view's one cel
constexpr uint32_t kNewColour = 0x0A141E;  // (10, 20, 30)

// A VGA game whose View 1 is the new VGA view (one cel, every pixel colour 3) carrying its own
// palette, shown in a main window with room to spare.
struct VgaViewGame {
  VgaViewGame() {
    RasterDocument view = NewRasterDocument(RasterKind::View, VgaView);
    view.view.palette->embedded = true;
    SilentHost quiet;
    test::GameBuilder builder(test::MapLayout::Sci1Six);
    builder.add(RtView, 1, EncodeRasterDocument(view, quiet).value());
    builder.write(dir.path());
    f.main->resize(1280, 900);
    f.main->show();
    ok = QTest::qWaitForWindowExposed(f.main.get()) && f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
  }
  void selectNewest() {
    ResourceEntry* last = nullptr;
    for (ResourceEntry* e = f.main->game().catalogue().head(RtView); e; e = e->next) last = e;
    f.main->explorer()->SelectEntry(last);
  }
  TWndGfxEdit* edit() {
    selectNewest();
    f.main->explorer()->EditClick();
    return NewestEditor<TWndGfxEdit>(*f.main);
  }
  // The preview's first pixel (the cel is drawn at scale 2).
  uint32_t previewPixel() {
    selectNewest();
    return f.main->explorer()->preview()->viewPage->imgView->pixmap().toImage().pixel(0, 0) & 0xFFFFFF;
  }
  test::TempDir dir;
  MainFixture f{Dialogs::Real};
  bool ok = false;
};

// Picks the edited entry in the real palette editor, gives it the new colour through the real
// colour chooser and closes the editor with `close`.
void EditEntry(ModalScript& user, QPushButton* TWndPalEdit::*close) {
  user.then([close](QWidget* modal) {
    auto* dialog = qobject_cast<TWndPalEdit*>(modal);
    QVERIFY2(dialog, modal->metaObject()->className());
    QTest::mouseClick(dialog->imPal, Qt::LeftButton, {}, dialog->imPal->cellRect(kEdited).center());
    QCOMPARE(dialog->index(), kEdited);
    QVERIFY(!dialog->CheckBox1->isChecked());
    dialog->Button1->click();
    // Readers keep the default colour of an entry not marked important: a chosen colour is
    // marked, or it would be lost once saved.
    QVERIFY(dialog->CheckBox1->isChecked());
    (dialog->*close)->click();
  });
  user.then([](QWidget* modal) {
    auto* chooser = qobject_cast<QColorDialog*>(modal);
    QVERIFY2(chooser, modal->metaObject()->className());
    chooser->setCurrentColor(QColor::fromRgb(kNewColour));
    chooser->accept();
  });
}

// How far a scroll area still scrolls: zero when it shows all it holds.
int Hidden(const QAbstractScrollArea* area) {
  return area->horizontalScrollBar()->maximum() + area->verticalScrollBar()->maximum();
}

}  // namespace

class GfxVgaGameTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void anEditedColourReachesTheCanvasAndTheSavedViewsPreview() {
    VgaViewGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    const uint32_t original = g.previewPixel();
    QVERIFY(original != kNewColour);
    TWndGfxEdit* editor = g.edit();
    QVERIFY(editor);
    QCOMPARE(editor->document().format, int(VgaView));
    QCOMPARE(editor->pbSurface->pixels().pixel(0, 0) & 0xFFFFFF, original);

    ModalScript user;
    EditEntry(user, &TWndPalEdit::btnCancel);
    editor->ChangePalette1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(editor->pbSurface->pixels().pixel(0, 0) & 0xFFFFFF, original);
    QVERIFY(!editor->record()->modified());

    EditEntry(user, &TWndPalEdit::btnOk);
    editor->ChangePalette1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(editor->pbSurface->pixels().pixel(0, 0) & 0xFFFFFF, kNewColour);
    QCOMPARE(editor->imPal->grab().toImage().pixel(editor->imPal->cellRect(kEdited).topLeft()) & 0xFFFFFF, kNewColour);
    QCOMPARE(g.previewPixel(), original);  // nothing saved yet

    // Writing into an SCI1 game is refused as not yet made: the edit stays, marked unsaved,
    // and the game keeps its view.
    user.press(QMessageBox::Ok);
    editor->SaveToGame1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY2(user.seen.last().contains("Unimplemented"), qPrintable(user.seen.join('\n')));
    QVERIFY(editor->record()->modified());
    QCOMPARE(g.previewPixel(), original);

    // Saved to a file, the view shows the new colour in the explorer's view page.
    const QString file = QString::fromStdString((g.dir.path() / "edited.v56").string());
    user.choose(file);
    editor->SaveAs1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(!editor->record()->modified());
    QCOMPARE(g.f.main->host().statusText(), QString("View saved."));
    const Bytes bytes = ReadBytes(file.toStdString());
    ViewPreviewPage* page = g.f.main->explorer()->preview()->viewPage;
    QVERIFY(page->build(Bytes(bytes.begin() + 2, bytes.end())));
    QCOMPARE(page->imgView->pixmap().toImage().pixel(0, 0) & 0xFFFFFF, kNewColour);
  }

  // The window grows in the frame until the canvas and every docked tool panel (the VGA
  // palette's Change Palette button among them) show whole.
  void theWindowOpensShowingItsCanvasAndPanelsWhole() {
    VgaViewGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    TWndGfxEdit* editor = g.edit();
    QVERIFY(editor);
    auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    QVERIFY(frame);
    QTRY_VERIFY(editor->isVisible());
    QTRY_COMPARE(Hidden(editor->sbSurface), 0);
    for (QDockWidget* panel : {editor->tbDrawingTools, editor->tbPalette, editor->tbCoords})
      QTRY_VERIFY2(Hidden(static_cast<QScrollArea*>(panel->widget())) == 0, qPrintable(panel->objectName()));
    QVERIFY(editor->ChangePalette1->isEnabled());
    const QRect area = frame->mdiArea()->viewport()->rect();
    QVERIFY(area.contains(frame->geometry()));
  }
};

KESTRANE_APP_TEST(GfxVgaGameTest);

}  // namespace kestrane::apptest

#include "test_gfx_vga_game.moc"
