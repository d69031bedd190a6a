/*
 * Edits a copy of a 256-entry palette, so nothing reaches the caller's palette while the dialog is
 * open. `PalEditGrid` draws the palette as a 16×16 grid image, frames the selected entry with a
 * blinking colour, and emits `chosen` for the entry clicked. `TWndPalEdit` keeps `m_index` as the
 * selected entry. After each change it calls `refresh`, which updates the swatches, the channel
 * values, the "important" box and the grid together. Colours can be chosen one at a time or
 * replaced all at once by loading a GIMP palette; the copy can also be saved as one.
 */
#include "app/gfxedit/gfx_palette_editor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/common/whole_file.h"
#include "app/gfxedit/gfx_images.h"
#include "app/gfxedit/gfx_item_strip.h"
#include "core/archive/game.h"
#include "core/raster/gimp_palette.h"
#include "core/raster/raster_layouts.h"

namespace kestrane {

namespace {

constexpr int kColumns = 16;
// At 16 columns each cell is 18 pixels square. The last 3 pixels of each cell are the gap, which
// leaves a 15-pixel swatch.
constexpr int kGridSide = 16 * 18;
constexpr int kGapPixels = 3;
constexpr int kBlinkMs = 200;
const char* const kGimpFilter = "GIMP Palette (*.gpl)|*.gpl|All Files (*.*)|*.*";

QLabel* Swatch(QWidget* parent, const char* name, int side) {
  auto* swatch = new QLabel(parent);
  swatch->setObjectName(name);
  swatch->setFixedSize(side, side);
  swatch->setFrameShape(QFrame::Box);
  swatch->setAutoFillBackground(true);
  return swatch;
}

void Paint(QLabel* swatch, const QColor& colour) {
  QPalette p = swatch->palette();
  p.setColor(QPalette::Window, colour);
  swatch->setPalette(p);
}

}  // namespace

PalEditGrid::PalEditGrid(QWidget* parent) : QWidget(parent) {
  setObjectName("imPal");
  setFixedSize(kGridSide, kGridSide);
  connect(&m_blink, &QTimer::timeout, this, [this] {
    m_step = (m_step + 1) % 8;
    // The repaint rect grows by 2 pixels on each side so the 2-pixel frame pen is fully redrawn.
    update(cellRect(m_selected).adjusted(-2, -2, 2, 2));
  });
  m_blink.start(kBlinkMs);
}

void PalEditGrid::showPalette(const PaletteModel& palette, int selected) {
  const QColor face = this->palette().button().color();
  // The widget's button colour, without its alpha byte, fills the space around the swatches.
  m_image = RgbQImage(PaletteGrid(palette, kColumns, kColumns, width(), height(), face.rgb() & 0xFFFFFF));
  m_selected = selected;
  update();
}

// Any pixels left over after dividing the side by 16 are split evenly so the grid is centred. At
// 288 pixels nothing is left over, and the origin is (0, 0).
QPoint PalEditGrid::origin() const { return {(width() % kColumns) / 2, (height() % kColumns) / 2}; }

QRect PalEditGrid::cellRect(int entry) const {
  const int cw = width() / kColumns, ch = height() / kColumns;
  return {origin().x() + (entry % kColumns) * cw, origin().y() + (entry / kColumns) * ch, cw, ch};
}

int PalEditGrid::entryAt(QPoint position) const {
  const int cw = width() / kColumns, ch = height() / kColumns;
  const QPoint p = position - origin();
  // Points outside the grid give -1, as does a widget too small for one pixel per cell.
  if (cw < 1 || ch < 1 || p.x() < 0 || p.y() < 0 || p.x() >= cw * kColumns || p.y() >= ch * kColumns) return -1;
  if (p.x() % cw >= cw - kGapPixels || p.y() % ch >= ch - kGapPixels) return -1;
  // For example, a press at (40, 20) lies in column 40/18 = 2 at offset 4 (not in the gap) and row
  // 20/18 = 1, giving entry 1 × 16 + 2 = 18. A press at (16, 20) has offset 16 ≥ 15 and lands in
  // the gap.
  return (p.y() / ch) * kColumns + p.x() / cw;
}

// Every second step of the thumbnails' colour cycle.
QColor PalEditGrid::frameColour() const { return GfxItemStrip::CycleColour(m_step * 2); }

void PalEditGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, m_image);
  p.setPen(QPen(frameColour(), 2));
  // Trimming the gap off the cell puts the frame around the swatch alone, not across the gap to
  // the next cell.
  p.drawRect(cellRect(m_selected).adjusted(0, 0, -kGapPixels + 1, -kGapPixels + 1));
}

void PalEditGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int entry = entryAt(event->position().toPoint());
  if (entry >= 0) Q_EMIT chosen(entry);
}

TWndPalEdit::TWndPalEdit(QWidget* parent, const PaletteModel& palette, UserPrompts& prompts, GuiHost& host)
    : QDialog(parent), m_copy(palette), m_prompts(prompts), m_host(host) {
  setObjectName("WndPalEdit");
  setWindowTitle("Palette Editor");
  btnLoad = new QToolButton(this);
  btnLoad->setObjectName("btnLoad");
  btnLoad->setText("Load From File");
  btnSave = new QToolButton(this);
  btnSave->setObjectName("btnSave");
  btnSave->setText("Save To File");
  Label9 = new QLabel(this);
  Label9->setObjectName("Label9");
  imPal = new PalEditGrid(this);
  Shape1 = Swatch(this, "Shape1", 48);
  shRed = Swatch(this, "shRed", 16);
  shGreen = Swatch(this, "shGreen", 16);
  shBlue = Swatch(this, "shBlue", 16);
  Label4 = new QLabel(this);
  Label5 = new QLabel(this);
  Label6 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label5->setObjectName("Label5");
  Label6->setObjectName("Label6");
  CheckBox1 = new QCheckBox("Colour Is Important", this);
  CheckBox1->setObjectName("CheckBox1");
  Button1 = new QPushButton("Select Colour", this);
  Button1->setObjectName("Button1");
  btnOk = new QPushButton("OK", this);
  btnOk->setObjectName("btnOk");
  btnOk->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");

  auto* tools = new QHBoxLayout;
  tools->addWidget(btnLoad);
  tools->addWidget(btnSave);
  tools->addStretch();
  auto* channels = new QGridLayout;
  // Each row pairs a caption with its channel's value label and its swatch.
  const std::tuple<const char*, QLabel*, QLabel*> rows[] = {
      {"Red:", Label4, shRed}, {"Green:", Label5, shGreen}, {"Blue:", Label6, shBlue}};
  int row = 0;
  for (const auto& [text, value, swatch] : rows) {
    channels->addWidget(new QLabel(text, this), row, 0);
    channels->addWidget(value, row, 1);
    channels->addWidget(swatch, row++, 2);
  }
  auto* entry = new QHBoxLayout;
  entry->addWidget(Shape1);
  entry->addLayout(channels);
  entry->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(Label9);
  layout->addWidget(imPal, 0, Qt::AlignHCenter);
  layout->addLayout(entry);
  layout->addWidget(CheckBox1);
  layout->addLayout(buttons);

  connect(imPal, &PalEditGrid::chosen, this, &TWndPalEdit::selectEntry);
  connect(Button1, &QPushButton::clicked, this, &TWndPalEdit::chooseColour);
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
    // Ticking or clearing the box changes only the selected entry's important flag.
    m_copy.entries[size_t(m_index)].used = on ? 1 : 0;
    refresh();
  });
  connect(btnLoad, &QToolButton::clicked, this, &TWndPalEdit::loadFromFile);
  connect(btnSave, &QToolButton::clicked, this, &TWndPalEdit::saveToFile);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  refresh();
}

void TWndPalEdit::selectEntry(int entry) {
  // The index is kept within the palette's 256 entries.
  m_index = std::clamp(entry, 0, 255);
  refresh();
}

void TWndPalEdit::setColour(const QColor& colour) {
  // Only the selected entry changes; `FinishPalette` then runs over the whole copy before it is
  // shown.
  PaletteEntry& e = m_copy.entries[size_t(m_index)];
  e.red = uint8_t(colour.red());
  e.green = uint8_t(colour.green());
  e.blue = uint8_t(colour.blue());
  // Reading a view keeps the default colour of an entry not marked important, so a chosen
  // colour is marked: otherwise it would show here and be lost once saved and read again.
  e.used = 1;
  FinishPalette(m_copy);
  refresh();
}

void TWndPalEdit::chooseColour() {
  const PaletteEntry& e = m_copy.entries[size_t(m_index)];
  const QColor chosen = QColorDialog::getColor(QColor(e.red, e.green, e.blue), this, "Select Colour");
  if (chosen.isValid()) setColour(chosen);
}

void TWndPalEdit::refresh() {
  const PaletteEntry& e = m_copy.entries[size_t(m_index)];
  Label9->setText(QStringLiteral(" Index: %1/255").arg(m_index));
  Paint(Shape1, QColor(e.red, e.green, e.blue));
  Paint(shRed, QColor(e.red, 0, 0));
  Paint(shGreen, QColor(0, e.green, 0));
  Paint(shBlue, QColor(0, 0, e.blue));
  Label4->setText(QString::number(e.red));
  Label5->setText(QString::number(e.green));
  Label6->setText(QString::number(e.blue));
  {
    // Blocking the box's signals stops `setChecked` from firing `toggled`. That would otherwise
    // write the flag back and call `refresh` again.
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(e.used != 0);
  }
  imPal->showPalette(m_copy, m_index);
}

void TWndPalEdit::loadFromFile() {
  // Only the first file chosen is read.
  const QStringList files = m_prompts.chooseOpenFiles(this, "Load Palette", {}, kGimpFilter, false);
  if (files.isEmpty()) return;
  const std::optional<Bytes> bytes = ReadWholeFile(files.front().toStdString());
  if (!bytes) {
    m_host.report(MessageKind::Error, "Unable to open file " + files.front().toStdString() + "!");
    return;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // The current copy is passed to the reader along with the file's text. On failure `read.error`
  // is reported and the copy stays unchanged.
  GimpPaletteResult read = ReadGimpPalette(text, m_copy);
  if (!read.palette) {
    m_host.report(MessageKind::Error, files.front().toStdString() + ": " + read.error);
    return;
  }
  m_copy = std::move(*read.palette);
  refresh();
}

void TWndPalEdit::saveToFile() {
  const QString path = m_prompts.chooseSaveFile(this, "Save Palette", {}, kGimpFilter, "gpl");
  if (path.isEmpty()) return;
  // The palette is named after the file, without directory and last extension: "forest.gpl" gives
  // "forest".
  const std::string text = WriteGimpPalette(m_copy, QFileInfo(path).completeBaseName().toStdString());
  WriteWholeFile(path, ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()), m_host);
}

}  // namespace kestrane
