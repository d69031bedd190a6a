// TWndMain: the view toggles, the tool bar's look and full-screen mode.
#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/explorer/Explorer.h"
#include "app/shell/Main.h"
#include "app/shell/icons.h"

namespace kestrane {

namespace {
// Band heights: large (captions and images), text only, small (images only).
constexpr int kBandLarge = 47, kBandText = 23, kBandSmall = 35;
}  // namespace

// Images with captions give 47, captions only 23, images only 35; full-screen mode takes 2 off
// each, so images only gives 33.
int TWndMain::toolBarBandHeight() const {
  int height = kBandLarge;
  if (!m_config.ToolBarImages)
    height = kBandText;
  else if (!m_config.TextLabels)
    height = kBandSmall;
  return m_config.FullScreen ? height - 2 : height;
}

// Uses the same three cases as toolBarBandHeight, so the button size and the band height stay in
// step. Every tool button on the panel except sbHideToolBar is restyled, and the panel's height is
// fixed last.
void TWndMain::applyToolBarLook() {
  Qt::ToolButtonStyle style = Qt::ToolButtonTextUnderIcon;
  QSize button(36, 42);
  if (!m_config.ToolBarImages) {
    style = Qt::ToolButtonTextOnly;
    button = QSize(30, 19);
  } else if (!m_config.TextLabels) {
    style = Qt::ToolButtonIconOnly;
    button = QSize(30, 30);
  }
  m_mainPanel->setToolButtonStyle(style);
  for (QToolButton* b : m_mainPanel->findChildren<QToolButton*>()) {
    if (b->objectName() == "sbHideToolBar") continue;
    b->setToolButtonStyle(style);
    b->setMinimumSize(button);
    // Only buttons that carry a colourIcon property get a new icon; the others keep theirs.
    const QIcon colour = b->property("colourIcon").value<QIcon>();
    if (colour.isNull()) continue;
    if (m_config.AlwaysColour) {
      b->setIcon(colour);
    } else {
      // Grey at rest, colour under the mouse.
      QIcon mixed = GreyIcon(colour);
      // Colour pixmaps at 16, 24 and 32 pixels are added for the Active mode; the Normal mode
      // keeps the grey images.
      for (int size : {16, 24, 32}) mixed.addPixmap(colour.pixmap(size, size), QIcon::Active);
      b->setIcon(mixed);
    }
  }
  m_mainPanel->setFixedHeight(toolBarBandHeight());
}

void TWndMain::ToolBar1Click() {
  m_config.ToolBar = !m_config.ToolBar;
  ToolBar1->setChecked(m_config.ToolBar);
  m_mainPanel->setVisible(m_config.ToolBar);
}

void TWndMain::TextLabels1Click() {
  m_config.TextLabels = !m_config.TextLabels;
  // Captions and images are never both off: turning captions off while images are off turns images
  // back on.
  if (!m_config.TextLabels && !m_config.ToolBarImages) m_config.ToolBarImages = true;
  TextLabels1->setChecked(m_config.TextLabels);
  Images1->setChecked(m_config.ToolBarImages);
  applyToolBarLook();
}

void TWndMain::Images1Click() {
  m_config.ToolBarImages = !m_config.ToolBarImages;
  // The same rule as for captions: turning images off while captions are off turns captions back
  // on.
  if (!m_config.ToolBarImages && !m_config.TextLabels) m_config.TextLabels = true;
  TextLabels1->setChecked(m_config.TextLabels);
  Images1->setChecked(m_config.ToolBarImages);
  applyToolBarLook();
}

void TWndMain::AlwaysColour1Click() {
  // Colour matters only with images, so images are turned on first; Images1Click already applies
  // the look, and it is applied again below.
  if (!m_config.ToolBarImages) Images1Click();
  m_config.AlwaysColour = !m_config.AlwaysColour;
  AlwaysColour1->setChecked(m_config.AlwaysColour);
  applyToolBarLook();
}

void TWndMain::StatusBar1Click() {
  m_config.StatusBar = !m_config.StatusBar;
  StatusBar1->setChecked(m_config.StatusBar);
  statusBar()->setVisible(m_config.StatusBar);
}

void TWndMain::ManagerBar1Click() {
  m_config.ManagerBarV = !m_config.ManagerBarV;
  ManagerBar1->setChecked(m_config.ManagerBarV);
  // Without an explorer, only the setting and the check mark change.
  if (m_explorer) m_explorer->setManagerBarVisible(m_config.ManagerBarV);
}

void TWndMain::PreviewBar1Click() {
  m_config.ShowPreview = !m_config.ShowPreview;
  PreviewBar1->setChecked(m_config.ShowPreview);
  if (m_explorer) m_explorer->setPreviewVisible(m_config.ShowPreview);
}

void TWndMain::ResourceCaption1Click() {
  m_config.ShowResourceCaption = !m_config.ShowResourceCaption;
  ResourceCaption1->setChecked(m_config.ShowResourceCaption);
  if (m_explorer) m_explorer->setCaptionVisible(m_config.ShowResourceCaption);
}

void TWndMain::FullScreen1Click() {
  const bool wasVisible = isVisible();
  if (!m_config.FullScreen) {
    // The geometry, window state and visibility from before entering are kept so that leaving can
    // restore them.
    m_beforeFullScreen = SavedGeometry{geometry(), windowState(), wasVisible};
    m_config.FullScreen = true;
    statusBar()->setSizeGripEnabled(false);
    // A hidden window only gets the full-screen state and is not shown.
    if (wasVisible) showFullScreen(); else setWindowState(Qt::WindowFullScreen);
  } else {
    m_config.FullScreen = false;
    statusBar()->setSizeGripEnabled(true);
    // With nothing saved, leaving uses the current geometry and no special state.
    const SavedGeometry saved = m_beforeFullScreen.value_or(SavedGeometry{geometry(), Qt::WindowNoState, wasVisible});
    // The full-screen bit is masked off in case the saved state carried it: a maximized state
    // stays maximized.
    setWindowState(saved.state & ~Qt::WindowFullScreen);
    setGeometry(saved.geometry);
    // The window is shown again only if it was visible both on entering and now.
    if (saved.visible && wasVisible) show();
    // Cleared so that the next entry saves fresh geometry.
    m_beforeFullScreen.reset();
  }
  FullScreen1->setChecked(m_config.FullScreen);
  // The band height depends on FullScreen, so it is recomputed here.
  m_mainPanel->setFixedHeight(toolBarBandHeight());
}

void TWndMain::applyToolBarBitmap() {
  const QString path = m_config.ToolBarBitmap;
  if (path.isEmpty()) {
    // An empty path clears the style sheet, which removes any earlier background image.
    m_mainPanel->setStyleSheet({});
    return;
  }
  QPixmap bitmap(path);
  if (bitmap.isNull()) {
    // A file that fails to load is reported, and the previous style sheet stays.
    m_host.report(MessageKind::Error, ("Unable to load the tool bar bitmap " + path + "!").toStdString());
    return;
  }
  // The selector matches only a QToolBar named MainPanel, so the panel's child buttons do not take
  // the image.
  m_mainPanel->setStyleSheet(QStringLiteral("QToolBar#MainPanel { background-image: url(\"%1\"); }").arg(path));
}

void TWndMain::applyBackground() {
  m_mdi->setBackground(QColor::fromRgb(BgrToRgb(m_config.BGColour)));
}

void TWndMain::centreWindow() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Centres on the primary screen's available area: a 1920-wide area at left 0 and an 800-wide
  // window give x = 560.
  move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
}

}  // namespace kestrane
