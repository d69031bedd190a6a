// The frame's child windows: the Window menu's arrangements (Tile Horizontally stacks the open
// windows, Tile Vertically puts them side by side, Arrange All lines the minimized ones up along
// the bottom edge) and the keys Ctrl+F4 (close the active one) and Ctrl+F6 (the next one).
#include <vector>

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "app/shell/child_windows.h"
#include "app_test_support.h"

namespace kestrane::apptest {

namespace {

// A child window that refuses to close, as an editor does when its save prompt is cancelled.
class RefusingWidget : public QLabel {
 public:
  RefusingWidget() : QLabel("unsaved") {}
  int asked = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++asked;
    event->ignore();
  }
};

// A shown main window with `count` child windows, the explorer-less frame of a user who opened
// a few editors.
struct ArrangeScene {
  explicit ArrangeScene(int count, QLabel* first = nullptr) {
    f.main->resize(1000, 700);
    f.main->show();
    for (int i = 0; i < count; ++i) {
      QLabel* content = i == 0 && first ? first : new QLabel(QString("window %1").arg(i));
      QMdiSubWindow* w = f.main->mdiArea()->addSubWindow(content);
      w->resize(200, 150);
      w->show();
      windows.push_back(w);
    }
    QCoreApplication::processEvents();
  }
  QRect viewport() const { return f.main->mdiArea()->viewport()->rect(); }
  MainFixture f;
  std::vector<QMdiSubWindow*> windows;
};

}  // namespace

class ChildWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void tilesCoverTheAreaInOrder() {
    struct Case {
      QRect area;
      int count;
      TileDirection direction;
      std::vector<QRect> expected;
    };
    const std::vector<Case> cases{
        {QRect(0, 0, 300, 100), 3, TileDirection::Horizontally,
         {QRect(0, 0, 300, 33), QRect(0, 33, 300, 33), QRect(0, 66, 300, 34)}},
        {QRect(10, 20, 101, 50), 2, TileDirection::Vertically, {QRect(10, 20, 50, 50), QRect(60, 20, 51, 50)}},
        {QRect(0, 0, 300, 100), 1, TileDirection::Vertically, {QRect(0, 0, 300, 100)}},
        {QRect(0, 0, 300, 100), 0, TileDirection::Horizontally, {}},
        {QRect(), 2, TileDirection::Horizontally, {}},
    };
    for (const Case& c : cases) QCOMPARE(TileRects(c.area, c.count, c.direction), c.expected);
  }

  void minimizedPlacesFillTheBottomRowThenTheRowAbove() {
    const auto rects = MinimizedRects(QRect(0, 0, 250, 400), 3, QSize(100, 30));
    const std::vector<QRect> expected{QRect(0, 370, 100, 30), QRect(100, 370, 100, 30), QRect(0, 340, 100, 30)};
    QCOMPARE(rects, expected);
    // A window wider than the area still gets a place of its own.
    QCOMPARE(MinimizedRects(QRect(0, 0, 50, 400), 2, QSize(100, 30)).back(), QRect(0, 340, 100, 30));
  }

  void tileHorizontallyStacksTheOpenWindows() {
    ArrangeScene scene(3);
    scene.windows[2]->showMinimized();
    scene.windows[1]->showMaximized();
    QCoreApplication::processEvents();
    QVERIFY(scene.windows[1]->isMaximized() && scene.windows[2]->isMinimized());
    scene.f.main->TileHorizontally1->trigger();
    const QRect area = scene.viewport();
    QVERIFY(!scene.windows[1]->isMaximized());
    QCOMPARE(scene.windows[0]->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    QCOMPARE(scene.windows[1]->geometry().top(), area.height() / 2);
    QCOMPARE(scene.windows[1]->geometry().bottom(), area.bottom());
    QCOMPARE(scene.windows[1]->width(), area.width());
    QVERIFY(scene.windows[2]->isMinimized());  // minimized windows are left as they are
  }

  void tileVerticallyPutsThemSideBySide() {
    ArrangeScene scene(2);
    scene.f.main->TileVertically1->trigger();
    const QRect area = scene.viewport();
    QCOMPARE(scene.windows[0]->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    QCOMPARE(scene.windows[1]->geometry().left(), area.width() / 2);
    QCOMPARE(scene.windows[1]->geometry().right(), area.right());
    QCOMPARE(scene.windows[1]->height(), area.height());
  }

  void arrangeAllLinesUpTheMinimizedWindows() {
    ArrangeScene scene(3);
    for (QMdiSubWindow* w : scene.windows) w->showMinimized();
    // The user drags the minimized windows about.
    scene.windows[0]->move(400, 50);
    scene.windows[2]->move(10, 10);
    scene.f.main->ArrangeAll1->trigger();
    const QRect area = scene.viewport();
    int right = area.left();
    for (QMdiSubWindow* w : scene.windows) {
      QVERIFY(w->isMinimized());
      QCOMPARE(w->geometry().bottom(), area.bottom());
      QCOMPARE(w->x(), right);
      right += w->width();
    }
  }

  void ctrlF4ClosesTheActiveWindowThroughItsOwnCloseAndCtrlF6MovesOn() {
    auto* refusing = new RefusingWidget;
    ArrangeScene scene(3, refusing);
    QMdiArea* area = scene.f.main->mdiArea();
    scene.f.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(scene.f.main.get()));
    area->setActiveSubWindow(scene.windows[1]);
    QTest::keyClick(scene.windows[1]->widget(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_COMPARE(area->subWindowList().size(), 2);
    QVERIFY(!area->subWindowList().contains(scene.windows[1]));

    // Ctrl+F6 goes from the first window to the next one still open.
    area->setActiveSubWindow(scene.windows[0]);
    QTest::keyClick(area->activeSubWindow()->widget(), Qt::Key_F6, Qt::ControlModifier);
    QCOMPARE(area->activeSubWindow(), scene.windows[2]);

    // A window whose close is refused stays open.
    area->setActiveSubWindow(scene.windows[0]);
    QTest::keyClick(refusing, Qt::Key_F4, Qt::ControlModifier);
    QCOMPARE(refusing->asked, 1);
    QCOMPARE(area->subWindowList().size(), 2);
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::ChildWindowsTest;
KESTRANE_APP_TEST(ChildWindowsTest);
#include "test_child_windows.moc"
