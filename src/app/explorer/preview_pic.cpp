/*
 * Shows a picture resource. build decodes the bytes with the game's picture format and renders
 * once to get the VGA palette for the strip, then shows the visual screen. The screen buttons,
 * palette buttons and animation timer all end in redraw. redraw renders through the kept renderer
 * and turns the chosen screen into m_image. "To Bmp" saves that same image, so a saved file holds
 * what the page shows.
 */
#include "app/common/image_file.h"
#include "app/explorer/preview_pic.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/explorer/preview_images.h"
#include "app/explorer/preview_pane.h"
#include "app/shell/Main.h"

namespace kestrane {

PicPreviewPage::PicPreviewPage(TWndMain& main, QWidget* parent) : QWidget(parent), m_main(main) {
  setObjectName("PicPage");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("sbPic");
  scroll->setWidgetResizable(true);
  auto* content = new QWidget(scroll);
  auto* layout = new QVBoxLayout(content);
  // At the pane's default width (338) the 320-pixel screen, its frame and both button rows fit
  // without scrolling: small margins, and buttons that may shrink below their natural width.
  layout->setContentsMargins(4, 4, 4, 4);
  imgPic = new QLabel(content);
  imgPic->setObjectName("imgPic");
  imgPic->setFrameShape(QFrame::Box);
  // 322 x 192 is only the starting size; redraw resizes the label to the image plus two pixels for
  // the box frame.
  imgPic->setFixedSize(322, 192);
  layout->addWidget(imgPic, 0, Qt::AlignHCenter);
  imPPal = new QLabel(content);
  imPPal->setObjectName("imPPal");
  imPPal->setFixedSize(320, 80);
  layout->addWidget(imPPal, 0, Qt::AlignHCenter);

  auto* screens = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  const char* names[] = {"btnVisual", "btnPriority", "btnControl"};
  const char* captions[] = {"Visual", "Priority", "Control"};
  const char* tips[] = {"Show the visual screen", "Show the priority screen", "Show the control screen"};
  // Pointers to the member pointers let one loop create each button and store it in its named
  // member.
  QPushButton** buttons[] = {&btnVisual, &btnPriority, &btnControl};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(captions[i], content);
    b->setObjectName(names[i]);
    b->setToolTip(tips[i]);
    b->setCheckable(true);
    b->setMinimumWidth(40);
    // The ids 0, 1 and 2 go straight to showScreen, which stores them as the screen number that
    // redraw casts to PicScreen.
    group->addButton(b, i);
    screens->addWidget(b);
    *buttons[i] = b;
  }
  btnVisual->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, &PicPreviewPage::showScreen);
  layout->addLayout(screens);

  auto* palettes = new QHBoxLayout;
  auto* palGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    btnPal[i] = new QPushButton(QStringLiteral(" %1 ").arg(i), content);
    btnPal[i]->setObjectName(QStringLiteral("btnPal%1").arg(i));
    btnPal[i]->setToolTip(QStringLiteral("Draw the picture with palette %1").arg(i));
    btnPal[i]->setCheckable(true);
    btnPal[i]->setMinimumWidth(24);
    // The ids 0..3 go to setDefaultPalette as the palette number.
    palGroup->addButton(btnPal[i], i);
    palettes->addWidget(btnPal[i]);
  }
  btnPal[0]->setChecked(true);
  connect(palGroup, &QButtonGroup::idClicked, this, &PicPreviewPage::setDefaultPalette);
  btnAnimate = new QPushButton("Animate", content);
  btnAnimate->setObjectName("btnAnimate");
  btnAnimate->setToolTip("Draw the picture command by command");
  btnAnimate->setCheckable(true);
  btnToBmp = new QPushButton("To Bmp", content);
  btnToBmp->setObjectName("btnToBmp");
  btnToBmp->setToolTip("Save the shown screen as a bitmap");
  btnAnimate->setMinimumWidth(40);
  btnToBmp->setMinimumWidth(40);
  palettes->addWidget(btnAnimate);
  palettes->addWidget(btnToBmp);
  layout->addLayout(palettes);
  layout->addStretch();
  scroll->setWidget(content);
  outer->addWidget(scroll);

  tmrPic = new QTimer(this);
  tmrPic->setObjectName("tmrPic");
  tmrPic->setInterval(500);
  connect(tmrPic, &QTimer::timeout, this, &PicPreviewPage::animationTick);
  // Toggling only starts or stops the timer, so the first step comes one 500 ms interval after the
  // button is checked.
  connect(btnAnimate, &QPushButton::toggled, this, [this](bool on) { on ? tmrPic->start() : tmrPic->stop(); });
  connect(btnToBmp, &QPushButton::clicked, this, [this] {
    // Nothing is saved when no file name comes back from the prompt.
    const QString file = m_main.prompts().chooseSaveFile(this, "To Bmp", {}, "Windows Bitmap (*.BMP)|*.bmp|PNG Image (*.png)|*.png", "bmp");
    if (!file.isEmpty()) saveBitmap(file);
  });
}

bool PicPreviewPage::build(const Bytes& data) {
  Game& game = m_main.game();
  // An unknown picture format number leaves m_picture empty, so the page shows its empty state
  // without trying to decode.
  const std::optional<PicFormat> format = PicFormatFromNumber(game.version().picFormat);
  // The old picture is dropped first, so a failed build never leaves it behind for later redraws.
  m_picture.reset();
  if (format) {
    SilentHost quiet;  // a picture the preview cannot build leaves the page empty
    m_picture = CreatePicture(data, PicEditMode::Preview, *format, quiet);
  }
  if (!m_picture) {
    // m_image is cleared as well, so "To Bmp" saves nothing after a failed build.
    m_image = QImage();
    imgPic->clear();
    imPPal->hide();
    return false;
  }
  // Rendering here with the current default palette yields the VGA palette for the strip, and the
  // renderer keeps this render for the redraw that showScreen triggers below.
  const std::optional<PaletteModel>& rendered = m_renderer.render(*m_picture, m_defaultPalette).state.vgaPalette;
  // A bitmap picture's own palette comes first, then the render's VGA palette; with neither, the
  // strip is hidden.
  const PaletteModel* vgaPalette = m_picture->isBitmap() ? &m_picture->bitmap.palette : rendered ? &*rendered : nullptr;
  if (vgaPalette) {
    imPPal->show();
    // 32 x 8 cells over 320 x 80 pixels gives 10 x 10 pixel cells for 256 colours.
    imPPal->setPixmap(QPixmap::fromImage(PaletteGrid(vgaPalette->table, 32, 8, 320, 80, palette().color(QPalette::Window))));
  } else {
    imPPal->hide();
  }
  // Each build returns to the visual screen, whichever screen was shown before.
  showScreen(0);
  return true;
}

void PicPreviewPage::release() { m_picture.reset(); }

void PicPreviewPage::stopAnimation() {
  tmrPic->stop();
  btnAnimate->setChecked(false);
}

void PicPreviewPage::showScreen(int screen) {
  m_screen = screen;
  QPushButton* buttons[] = {btnVisual, btnPriority, btnControl};
  // Checking the button keeps the group in step when the screen is changed from code, as
  // animationTick does.
  buttons[screen]->setChecked(true);
  redraw();
}

void PicPreviewPage::setDefaultPalette(int palette) {
  // Masking with 3 keeps the number in 0..3, so btnPal is indexed only within its four buttons: 5
  // becomes 1.
  m_defaultPalette = palette & 3;
  btnPal[m_defaultPalette]->setChecked(true);
  // Bitmap pictures draw with their own palette, so for them only the checked button changes.
  if (!m_picture || m_picture->isBitmap()) return;
  redraw();
}

void PicPreviewPage::redraw() {
  if (!m_picture) return;
  m_image = PictureImage(*m_picture, m_renderer.render(*m_picture, m_defaultPalette), PicScreen(m_screen));
  // The two extra pixels leave room for the one-pixel box frame on each side.
  imgPic->setFixedSize(m_image.width() + 2, m_image.height() + 2);
  imgPic->setPixmap(QPixmap::fromImage(m_image));
  imgPic->setAlignment(Qt::AlignCenter);
}

void PicPreviewPage::animationTick() {
  // Ticks are skipped while another page is shown, but the timer keeps running. Screen 2 steps to
  // (2 + 1) % 3 = 0, the visual screen.
  if (!IsCurrentPage(this)) return;
  showScreen((m_screen + 1) % 3);
}

bool PicPreviewPage::saveBitmap(const QString& file) {
  // With no image, either nothing built yet or a failed build, nothing is saved and the result is
  // false.
  if (m_image.isNull()) return false;
  return SaveImageFile(m_image, file, m_main.host());
}

}  // namespace kestrane
