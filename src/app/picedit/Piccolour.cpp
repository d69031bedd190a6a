/*
 * Holds the clickable image used by the picture dialogs, the colour dialog, and the editor command
 * that places that dialog. PicClickImage paints its image scaled and reports mouse points divided
 * by the scale, so callers work in image pixels. TDlgColourSelect keeps its whole state in
 * m_choice. The visual page shows the four palette boxes, a 16-colour strip and a preview: a click
 * on a box selects a palette entry, and a click on the strip rewrites one nibble of that entry's
 * dither code. The priority and control pages show only the 16 colours. A 100 ms timer steps the
 * outline colour and redraws the page.
 */
#include "app/picedit/Piccolour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/common/user_prompts.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_display.h"
#include "core/raster/ega_palette.h"

namespace kestrane {

namespace {

constexpr int kScale = 2;  // the dialog's small images are shown at twice their size
// Each palette entry is drawn as an 8 x 8 cell, so a 64 x 40 box holds 8 columns by 5 rows of
// cells.
constexpr int kCell = 8;
// These are the top-left corners of the boxes inside the 138 x 90 palettes image. The boxes are 72
// pixels apart across and 48 down, which leaves room for each one's frame.
const QPoint kBoxCorners[kPaletteCount] = {{1, 1}, {73, 1}, {1, 49}, {73, 49}};
constexpr int kBoxWidth = 64, kBoxHeight = 40;
constexpr int kStripCellW = 7, kStripCellH = 8;
constexpr int kColourCellW = 25, kColourCellH = 24;

// The selection's outline cycles from red-orange to yellow and back, a step every 100 ms.
const QColor kBlink[8] = {{255, 64, 0}, {255, 112, 0}, {255, 160, 0}, {255, 208, 0},
                          {255, 255, 0}, {255, 208, 0}, {255, 160, 0}, {255, 112, 0}};

// Only the low four bits pick the colour, so Ega(code) shows a dither code's low nibble and
// Ega(code >> 4) its high one.
QColor Ega(int colour) { return QColor::fromRgb(EgaPalette().rgb[size_t(colour & 0x0F)]); }

}  // namespace

PicClickImage::PicClickImage(QWidget* parent, const char* name, QSize size, int scale)
    : QWidget(parent), m_scale(scale) {
  setObjectName(name);
  // The widget's size is the image size times the scale; for example, imgPalettes at 138 x 90 and
  // scale 2 is 276 x 180.
  setFixedSize(size * scale);
  // Tracking makes moves arrive without a button held, which the palette hint needs.
  setMouseTracking(true);
}

void PicClickImage::setImage(const QImage& image) {
  m_image = image;
  update();
}

void PicClickImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.scale(m_scale, m_scale);
  p.drawImage(0, 0, m_image);
}

void PicClickImage::mousePressEvent(QMouseEvent* event) {
  // Integer division maps a widget point to its image pixel: (37, 21) at scale 2 becomes (18, 10).
  if (pressed) pressed(event->position().toPoint() / m_scale, event->button());
}

void PicClickImage::mouseMoveEvent(QMouseEvent* event) {
  if (moved) moved(event->position().toPoint() / m_scale);
}

void PicClickImage::mouseReleaseEvent(QMouseEvent* event) {
  if (released) released(event->position().toPoint() / m_scale);
}

void PicClickImage::leaveEvent(QEvent*) {
  if (moved) moved({-1, -1});
}

TDlgColourSelect::TDlgColourSelect(QWidget* parent, int screen, const PicDrawState& state) : QDialog(parent) {
  setObjectName("DlgColourSelect");
  setWindowTitle("Select Colour");
  // The dialog has no frame, so it is moved by dragging its own surface (see the mouse handlers
  // below).
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  m_choice.screen = screen;
  m_choice.palettes = state.palettes;
  if (screen == 0) {
    static constexpr uint8_t kVisual = 0x02;
    const bool on = state.drawingFlags & kVisual;
    // visualCode holds palette * kPaletteEntries + entry. With the visual flag (0x02) clear,
    // palette 0 is shown, while the entry still comes from visualCode.
    m_choice.palette = on ? state.visualCode / kPaletteEntries : 0;
    m_choice.entry = state.visualCode % kPaletteEntries;
  } else {
    // Priority and control pages use palette 0, and the entry is the current colour's low nibble.
    m_choice.entry = (screen == 1 ? state.priorityColour : state.controlColour) & 0x0F;
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  lblTitle = new QLabel("Select a Colour", this);
  lblTitle->setObjectName("lblTitle");
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  lblTitle->setCursor(Qt::SizeAllCursor);
  layout->addWidget(lblTitle);

  imgPalettes = new PicClickImage(this, "imgPalettes", {138, 90}, kScale);
  imgStrip = new PicClickImage(this, "imgStrip", {8 * kStripCellW, 2 * kStripCellH}, kScale);
  imgPreview = new PicClickImage(this, "imgPreview", {40, 24}, kScale);
  imgColours = new PicClickImage(this, "imgColours", {8 * kColourCellW, 2 * kColourCellH}, kScale);
  lblHint = new QLabel(this);
  lblHint->setObjectName("lblHint");
  lblSelected = new QLabel(this);
  lblSelected->setObjectName("lblSelected");
  rbEntirePalette = new QRadioButton("Entire Palette", this);
  rbEntirePalette->setObjectName("rbEntirePalette");
  rbNewColours = new QRadioButton("New Colour(s)", this);
  rbNewColours->setObjectName("rbNewColours");
  // New Colour(s) is the write mode unless the user changes it.
  rbNewColours->setChecked(true);

  if (screen == 0) {
    layout->addWidget(imgPalettes);
    layout->addWidget(lblHint);
    auto* row = new QHBoxLayout;
    row->addWidget(imgStrip);
    row->addWidget(imgPreview);
    row->addWidget(lblSelected);
    layout->addLayout(row);
    auto* write = new QHBoxLayout;
    write->addWidget(new QLabel("Write", this));
    write->addWidget(rbEntirePalette);
    write->addWidget(rbNewColours);
    layout->addLayout(write);
    // The visual page never uses the single colour grid.
    imgColours->hide();
  } else {
    layout->addWidget(imgColours);
    // The priority and control pages keep only the 16-colour grid and the buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{imgPalettes, imgStrip, imgPreview, lblHint, lblSelected,
                                                      rbEntirePalette, rbNewColours})
      w->hide();
  }

  imgPalettes->pressed = [this](QPoint at, Qt::MouseButton) {
    // A press outside every box does nothing.
    if (const auto cell = PaletteCellAt(at)) selectCell(cell->first, cell->second);
  };
  imgPalettes->moved = [this](QPoint at) {
    const auto cell = PaletteCellAt(at);
    // The hint clears when the mouse is off the boxes, including when it leaves the image, which
    // reports (-1, -1).
    lblHint->setText(cell ? QStringLiteral("Palette:%1 Index:%2").arg(cell->first).arg(cell->second) : QString());
  };
  imgStrip->pressed = [this](QPoint at, Qt::MouseButton button) {
    // Row and column are clamped so a press on the strip's edge still lands on one of the 16
    // colours: the point (20, 9) gives row 1 and column 2, which is colour 10.
    const int colour = std::clamp(at.y() / kStripCellH, 0, 1) * 8 + std::clamp(at.x() / kStripCellW, 0, 7);
    stripClick(colour, button);
  };
  imgColours->pressed = [this](QPoint at, Qt::MouseButton) {
    // On these pages the palette is always 0 and the entry is the colour, from 0 to 15.
    selectCell(0, std::clamp(at.y() / kColourCellH, 0, 1) * 8 + std::clamp(at.x() / kColourCellW, 0, 7));
  };

  auto* buttons = new QHBoxLayout;
  btnSetColour = new QPushButton("Set Colour", this);
  btnSetColour->setObjectName("btnSetColour");
  btnSetColour->setDefault(true);
  btnTurnOff = new QPushButton("Turn Off", this);
  btnTurnOff->setObjectName("btnTurnOff");
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  for (QPushButton* b : {btnSetColour, btnTurnOff, btnCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(btnSetColour, &QPushButton::clicked, this, [this] { finish(false); });
  connect(btnTurnOff, &QPushButton::clicked, this, [this] { finish(true); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  m_blink = new QTimer(this);
  m_blink->setInterval(100);
  // Each tick steps through the eight outline colours and redraws the whole page.
  connect(m_blink, &QTimer::timeout, this, [this] {
    m_blinkStep = (m_blinkStep + 1) % 8;
    redraw();
  });
  m_blink->start();
  redraw();
}

std::optional<std::pair<int, int>> TDlgColourSelect::PaletteCellAt(QPoint at) {
  for (int n = 0; n < kPaletteCount; ++n) {
    const QPoint in = at - kBoxCorners[n];
    // The box spans 64 x 40 pixels from its corner: its last row and column are its own.
    if (in.x() < 0 || in.y() < 0 || in.x() >= kBoxWidth || in.y() >= kBoxHeight) continue;
    // The entry is row * 8 + column in 8-pixel cells. For example, (90, 66) falls outside boxes 0
    // to 2 and lands in box 3 at (17, 17), which is entry 2 * 8 + 2 = 18.
    return std::pair{n, (in.y() / kCell) * 8 + in.x() / kCell};
  }
  return std::nullopt;
}

void TDlgColourSelect::selectCell(int palette, int entry) {
  m_choice.palette = palette;
  m_choice.entry = entry;
  redraw();
}

void TDlgColourSelect::stripClick(int colour, Qt::MouseButton button) {
  // This edits the dialog's copy of the palettes; the picture itself changes only when the editor
  // applies the choice.
  DitherCode& code = m_choice.palettes[size_t(m_choice.palette)][size_t(m_choice.entry)];
  // The left button replaces the high nibble and any other button the low one: with code 0x3A and
  // colour 5, this gives 0x5A on the left and 0x35 otherwise.
  code = button == Qt::LeftButton ? DitherCode((colour << 4) | (code & 0x0F)) : DitherCode((code & 0xF0) | colour);
  // Each palette with an edited entry sets its own bit; for example, palette 2 sets 0x04.
  m_choice.editedMask |= uint8_t(1 << m_choice.palette);
  redraw();
}

void TDlgColourSelect::finish(bool turnOff) {
  m_choice.turnOff = turnOff;
  // The write mode is recorded for both Set Colour and Turn Off.
  m_choice.write = rbEntirePalette->isChecked() ? PaletteWrite::EntirePalette : PaletteWrite::NewColours;
  accept();
}

QImage TDlgColourSelect::palettesImage() const {
  QImage image(138, 90, QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Window));
  QPainter p(&image);
  for (int n = 0; n < kPaletteCount; ++n) {
    const QPoint corner = kBoxCorners[n];
    p.setPen(palette().color(QPalette::Light));
    // A light frame one pixel outside the box, with a dark bottom edge drawn over it.
    p.drawRect(QRect(corner - QPoint(1, 1), QSize(kBoxWidth + 1, kBoxHeight + 1)));
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(corner + QPoint(-1, kBoxHeight), corner + QPoint(kBoxWidth, kBoxHeight));
    for (int e = 0; e < kPaletteEntries; ++e)
      p.drawImage(corner + QPoint((e % 8) * kCell, (e / 8) * kCell),
                  DitherSwatch(m_choice.palettes[size_t(n)][size_t(e)], kCell, kCell));
  }
  p.setPen(kBlink[m_blinkStep]);
  // The & 3 keeps the outline inside the four boxes.
  const QPoint corner = kBoxCorners[m_choice.palette & 3];
  // A 1-pixel pen on a 7 x 7 rectangle strokes the edge of the selected 8 x 8 cell.
  p.drawRect(QRect(corner + QPoint((m_choice.entry % 8) * kCell, (m_choice.entry / 8) * kCell), QSize(7, 7)));
  return image;
}

QImage TDlgColourSelect::coloursImage() const {
  QImage image(8 * kColourCellW, 2 * kColourCellH, QImage::Format_RGB32);
  QPainter p(&image);
  for (int c = 0; c < 16; ++c)
    p.fillRect(QRect((c % 8) * kColourCellW, (c / 8) * kColourCellH, kColourCellW, kColourCellH), Ega(c));
  p.setPen(QPen(kBlink[m_blinkStep], 2));
  const int e = m_choice.entry & 0x0F;
  // The 2-pixel pen is inset by one pixel so the outline stays inside the 25 x 24 cell.
  p.drawRect(QRect((e % 8) * kColourCellW + 1, (e / 8) * kColourCellH + 1, kColourCellW - 2, kColourCellH - 2));
  return image;
}

void TDlgColourSelect::redraw() {
  if (m_choice.screen != 0) {
    imgColours->setImage(coloursImage());
    return;
  }
  imgPalettes->setImage(palettesImage());
  QImage strip(8 * kStripCellW, 2 * kStripCellH, QImage::Format_RGB32);
  QPainter sp(&strip);
  for (int c = 0; c < 16; ++c) sp.fillRect(QRect((c % 8) * kStripCellW, (c / 8) * kStripCellH, kStripCellW, kStripCellH), Ega(c));
  imgStrip->setImage(strip);
  const DitherCode code = m_choice.palettes[size_t(m_choice.palette)][size_t(m_choice.entry)];
  QImage preview(40, 24, QImage::Format_RGB32);
  preview.fill(palette().color(QPalette::Window));
  QPainter pp(&preview);
  // The preview shows two overlapping 26 x 16 blocks, the high-nibble colour at the top left and
  // the low-nibble colour offset by (14, 8), and the dither swatch is drawn over their overlap.
  pp.fillRect(QRect(0, 0, 26, 16), Ega(code >> 4));
  pp.fillRect(QRect(14, 8, 26, 16), Ega(code));
  pp.drawImage(14, 8, DitherSwatch(code, 12, 8));
  imgPreview->setImage(preview);
  lblSelected->setText(QStringLiteral("P:%1 I:%2").arg(m_choice.palette).arg(m_choice.entry));
}

void TDlgColourSelect::mousePressEvent(QMouseEvent* event) {
  // This keeps the mouse's offset from the frame's top-left, so a drag moves the dialog without
  // jumping.
  m_dragFrom = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TDlgColourSelect::mouseMoveEvent(QMouseEvent* event) {
  // The title (and any free part of the dialog) moves the frameless dialog.
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - m_dragFrom);
}

void TWndPicEdit::chooseColour(int screen) {
  endCommand();
  // The dialog starts from the drawing state the render holds at the current position.
  TDlgColourSelect dialog(this, screen, render().state);
  // Directly above the bottom bar, at its left edge.
  const QWidget* bar = btnColour[0]->parentWidget();
  // adjustSize comes first so that height() is the final height used to place the dialog above the
  // bar.
  dialog.adjustSize();
  dialog.move(bar->mapToGlobal(QPoint(0, 0)) - QPoint(0, dialog.height()));
  // If the dialog is not accepted, the picture stays as it was.
  if (m_services.prompts().runModal(dialog) != QDialog::Accepted) return;
  applyColourChoice(dialog.choice());
}

}  // namespace kestrane
