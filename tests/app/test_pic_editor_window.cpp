// The picture editor's window around the drawing: the "Please Wait..." window while a tracing
// image converts, a canvas deaf to the mouse while the picture saves, and a window that opens
// large enough for the whole canvas.
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/picedit/Picedit.h"
#include "app/picedit/pic_canvas.h"
#include "core/archive/resource_types.h"
#include "editor_test_support.h"
#include "modal_script.h"

namespace kestrane::apptest {

namespace {

// Records every "Please Wait..." window that comes up: its range and the rows it counted.
class WaitWatcher : public QObject {
 public:
  WaitWatcher() { qApp->installEventFilter(this); }
  ~WaitWatcher() override { qApp->removeEventFilter(this); }
  int shown = 0;
  int maximum = 0;
  QList<int> values;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* wait = qobject_cast<QProgressDialog*>(watched);
    if (event->type() == QEvent::Show && wait && wait->windowTitle() == "Please Wait...") {
      ++shown;
      maximum = wait->maximum();
      if (auto* bar = wait->findChild<QProgressBar*>())
        connect(bar, &QProgressBar::valueChanged, this, [this](int value) { values << value; });
    }
    return false;
  }
};

}  // namespace

class PicEditorWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  // Both ways to a tracing image convert it row by row under the wait window.
  void aTracingImageConvertsUnderPleaseWait() {
    MainFixture f;
    f.main->PictureEditor1->trigger();
    auto* editor = NewestEditor<TWndPicEdit>(*f.main);
    QImage small(40, 30, QImage::Format_ARGB32);
    small.fill(qRgb(20, 40, 60));
    QApplication::clipboard()->setImage(small);
    f.answers = {Button::Yes};  // scaled
    WaitWatcher watcher;
    editor->PasteTracing1->trigger();
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(watcher.maximum, 190);
    QVERIFY2(watcher.values.contains(190), qPrintable(QString::number(watcher.values.size())));
    QCOMPARE(editor->tracingImage().size(), QSize(320, 190));
    QCOMPARE(editor->tracingImage().pixel(319, 189), qRgb(20, 40, 60));
  }

  // During a save to the game the Add Resource dialog runs its own event loop: clicks that reach
  // the canvas then draw nothing, and the saved picture is the one Save was given.
  void theCanvasIgnoresTheMouseWhileThePictureSaves() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f(Dialogs::Real);
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    f.main->explorer()->SelectEntry(f.main->game().catalogue().FindEntry(RtPic, 1, -1, -1));
    f.main->explorer()->EditClick();
    auto* editor = NewestEditor<TWndPicEdit>(*f.main);
    QVERIFY(editor);
    editor->toolActions[size_t(PicTool::Fill)]->trigger();
    const Bytes before = editor->picture().data;
    ModalScript user;
    user.then([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgAddResource*>(modal);
      if (!dialog) return;
      QTest::mouseClick(editor->imgCanvas, Qt::LeftButton, {}, QPoint(21, 21));
      dialog->NumberEdit->setText("7");
      dialog->btnOK->click();
    });
    editor->SaveToGame1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(editor->picture().data == before);
    QVERIFY(!editor->record()->modified());

    // Once saved, the same click fills.
    QTest::mouseClick(editor->imgCanvas, Qt::LeftButton, {}, QPoint(21, 21));
    QVERIFY(editor->picture().data.size() > before.size());
  }

  // In a frame with room for it, the new window shows the whole 640 x 380 canvas at zoom 2.
  void theWindowOpensShowingTheWholeCanvas() {
    MainFixture f;
    f.main->resize(1280, 900);
    f.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    f.main->PictureEditor1->trigger();
    auto* editor = NewestEditor<TWndPicEdit>(*f.main);
    QCOMPARE(editor->zoom(), 2);
    QTRY_VERIFY(editor->sbCanvas->viewport()->width() >= 640);
    QVERIFY2(editor->sbCanvas->viewport()->height() >= 380, qPrintable(QString::number(editor->sbCanvas->viewport()->height())));
    QCOMPARE(editor->sbCanvas->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(editor->sbCanvas->verticalScrollBar()->maximum(), 0);
  }
};

KESTRANE_APP_TEST(PicEditorWindowTest);

}  // namespace kestrane::apptest

#include "test_pic_editor_window.moc"
