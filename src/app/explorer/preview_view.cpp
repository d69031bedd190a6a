/*
 * Shows a view resource one cel at a time. build decodes the bytes with the game's view format,
 * sets the loop and cel spin boxes to the decoded ranges, picks the palette, then draws the chosen
 * cel. The m_building flag silences the spin box and palette combo handlers while code sets their
 * values, so each build or range change draws once. The palette is the EGA table for views without
 * one, the view's embedded palette, or a Palette resource chosen in the combo. fillPalettes keeps
 * that resource's keys in the same order as the combo items. Mirrored loops are resolved to the
 * loop that holds the cels before sizes, stats or exports are read.
 */
#include "app/common/image_file.h"
#include "app/explorer/preview_view.h"

#include <QComboBox>
#include <QFormLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_images.h"
#include "app/explorer/preview_pane.h"
#include "app/explorer/preview_palette.h"
#include "app/shell/Main.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/raster/view_codec.h"

namespace kestrane {

namespace {

QSpinBox* UpDown(QWidget* parent, const char* name) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  // The range stays 0..0 until build sets it from the view; without wrapping, the box stops at
  // both ends.
  box->setRange(0, 0);
  box->setWrapping(false);
  return box;
}

QLabel* Label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

ViewPreviewPage::ViewPreviewPage(TWndMain& main, QWidget* parent) : QWidget(parent), m_main(main) {
  setObjectName("ViewPage");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* loopRow = new QHBoxLayout;
  udLoop = UpDown(this, "udLoop");
  LoopStats = Label(this, "LoopStats");
  loopRow->addWidget(udLoop);
  loopRow->addWidget(LoopStats, 1);
  form->addRow("Loop:", loopRow);
  auto* celRow = new QHBoxLayout;
  udCel = UpDown(this, "udCel");
  CelStats = Label(this, "CelStats");
  celRow->addWidget(udCel);
  celRow->addWidget(CelStats, 1);
  form->addRow("Cel:", celRow);
  CelWidth = Label(this, "CelWidth");
  CelHeight = Label(this, "CelHeight");
  Mirroring = Label(this, "Mirroring");
  form->addRow("Width:", CelWidth);
  form->addRow("Height:", CelHeight);
  form->addRow("Mirror:", Mirroring);
  TransColour = new QFrame(this);
  TransColour->setObjectName("TransColour");
  TransColour->setFixedSize(32, 14);
  TransColour->setFrameShape(QFrame::Box);
  TransColour->setAutoFillBackground(true);
  form->addRow("Transparent:", TransColour);
  layout->addLayout(form);

  auto* buttons = new QHBoxLayout;
  btnAnimate = new QPushButton("Animate", this);
  btnAnimate->setObjectName("btnAnimate");
  btnAnimate->setToolTip("Play the loop's cels in turn");
  btnAnimate->setCheckable(true);
  btnToBmp = new QPushButton("To Bmp", this);
  btnToBmp->setObjectName("btnToBmp");
  btnToBmp->setToolTip("Save the loop's cels as a bitmap");
  buttons->addWidget(btnAnimate);
  buttons->addWidget(btnToBmp);
  layout->addLayout(buttons);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("sbView");
  scroll->setAlignment(Qt::AlignCenter);
  imgView = Label(scroll, "imgView");
  imgView->setFrameShape(QFrame::Box);
  imgView->setLineWidth(1);
  scroll->setWidget(imgView);
  scroll->setWidgetResizable(false);
  layout->addWidget(scroll, 1);

  cbViewPal = new QComboBox(this);
  cbViewPal->setObjectName("cbViewPal");
  layout->addWidget(cbViewPal);
  imVPal = Label(this, "imVPal");
  imVPal->setFixedSize(128, 128);
  layout->addWidget(imVPal, 0, Qt::AlignHCenter);

  tmrView = new QTimer(this);
  tmrView->setObjectName("tmrView");
  tmrView->setInterval(200);
  connect(tmrView, &QTimer::timeout, this, &ViewPreviewPage::animationTick);
  connect(btnAnimate, &QPushButton::toggled, this, [this](bool on) { on ? tmrView->start() : tmrView->stop(); });
  connect(udLoop, &QSpinBox::valueChanged, this, [this] {
    // The handlers do nothing while m_building is set, so setRange and setValue calls made by
    // build and loopChanged do not redraw part-way.
    if (!m_building) loopChanged();
  });
  connect(udCel, &QSpinBox::valueChanged, this, [this] {
    if (!m_building) showCel();
  });
  connect(cbViewPal, &QComboBox::currentIndexChanged, this, [this] {
    // This is also ignored when no view is held, because choosePalette reads m_view->palette.
    if (m_building || !m_view) return;
    choosePalette();
    showCel();
  });
  connect(btnToBmp, &QPushButton::clicked, this, &ViewPreviewPage::exportCels);
}

void ViewPreviewPage::fillPalettes(const std::vector<ResourceEntry*>& palettes) {
  m_palettes.clear();
  // The flag is saved and restored rather than cleared, so a call made during a build leaves that
  // build's guard in place.
  const bool was = m_building;
  m_building = true;
  cbViewPal->clear();
  for (const ResourceEntry* entry : palettes) {
    // m_palettes stays index-aligned with the combo items, so choosePalette turns the combo index
    // into a catalogue key.
    m_palettes.push_back(KeyOf(*entry));
    // Numbers are zero-padded to five digits: Palette resource 7 shows as "Palette.00007".
    cbViewPal->addItem(QStringLiteral("Palette.%1").arg(entry->number, 5, 10, QChar('0')));
  }
  cbViewPal->setEnabled(!palettes.empty());
  // The first item is selected under the guard, so refilling the combo does not load a palette.
  if (!palettes.empty()) cbViewPal->setCurrentIndex(0);
  m_building = was;
}

void ViewPreviewPage::release() { m_view.reset(); }

void ViewPreviewPage::stopAnimation() {
  tmrView->stop();
  btnAnimate->setChecked(false);
}

bool ViewPreviewPage::build(const Bytes& data) {
  // The timer is stopped while decoding and restarted only if it was running, so animation carries
  // on across selection changes.
  const bool animating = tmrView->isActive();
  tmrView->stop();
  m_building = true;
  m_view = DecodeView(data, m_main.game().version().viewFormat);
  // A view with no loops is treated as a failed decode.
  if (!m_view || m_view->loops.empty()) {
    m_view.reset();
    imgView->clear();
    for (QLabel* l : {LoopStats, CelStats, CelWidth, CelHeight, Mirroring}) l->clear();
    m_building = false;
    return false;
  }
  udLoop->setRange(0, m_view->loopCount() - 1);
  udLoop->setValue(0);
  const ViewLoop* first = chosenLoop();
  const ViewLoop* resolved = first ? ResolveLoop(*m_view, *first) : nullptr;
  // The cel range comes from the resolved loop, so a mirroring loop gets the cel count of the loop
  // it mirrors. qMax keeps a loop with no cels at 0..0.
  udCel->setRange(0, resolved ? qMax(0, resolved->celCount() - 1) : 0);
  udCel->setValue(0);
  // choosePalette must run before showCel, which colours the cel and the transparency swatch from
  // m_palette.
  choosePalette();
  m_building = false;
  showCel();
  if (animating) tmrView->start();
  return true;
}

void ViewPreviewPage::choosePalette() {
  ColourTable table = EgaPalette();
  // Without a view palette, the EGA table is used and both palette widgets are hidden.
  if (!m_view->palette) {
    imVPal->hide();
    cbViewPal->hide();
    m_palette = FixedSystemPalette(table);
    m_paletteTable = table;
    return;
  }
  imVPal->show();
  PaletteModel inUse = *m_view->palette;
  // An embedded palette is used as it is; the combo is offered only for views whose palette is not
  // embedded.
  if (m_view->palette->embedded) {
    cbViewPal->hide();
  } else {
    cbViewPal->show();
    Game& game = m_main.game();
    const int chosen = cbViewPal->currentIndex();
    std::optional<PaletteModel> external;
    ResourceEntry* entry =
        chosen >= 0 && size_t(chosen) < m_palettes.size() ? game.catalogue().Find(m_palettes[size_t(chosen)]) : nullptr;
    if (entry) {
      SilentHost quiet;
      const ReadResult read = ReadResource(game, *entry, quiet);
      // Read messages are silenced; a failed read or decode leaves external empty.
      if (m_main.explorer()->readSucceeded(read)) external = DecodePaletteResource(*read.data, game.version().paletteFormat);
    }
    // When the chosen resource cannot be read or decoded, the view's own palette is kept and the
    // status line says so.
    if (external)
      inUse = *external;
    else
      m_main.host().status("Unable to load external palette!");
  }
  m_palette = ModelSystemPalette(inUse);
  m_paletteTable = inUse.table;
  // 16 x 16 cells over 128 x 128 pixels gives 8-pixel cells for 256 colours.
  imVPal->setPixmap(QPixmap::fromImage(PaletteGrid(m_paletteTable, 16, 16, 128, 128, palette().color(QPalette::Base))));
}

const ViewLoop* ViewPreviewPage::chosenLoop() const {
  // Callers handle a null loop as well as a found one.
  return m_view ? FindLoop(*m_view, udLoop->value()) : nullptr;
}

void ViewPreviewPage::loopChanged() {
  const ViewLoop* loop = chosenLoop();
  const ViewLoop* resolved = loop ? ResolveLoop(*m_view, *loop) : nullptr;
  // The guard stops the clamping in setRange from calling showCel, which then runs once with the
  // new range. Going from cel 4 of a five-cel loop to a three-cel loop clamps the cel to 2.
  m_building = true;
  udCel->setRange(0, resolved ? qMax(0, resolved->celCount() - 1) : 0);
  m_building = false;
  showCel();
}

void ViewPreviewPage::showCel() {
  if (!m_view) return;
  // The stats show the value over the maximum index, not the count: the last cel of a three-cel
  // loop reads "2/2".
  LoopStats->setText(QStringLiteral("%1/%2").arg(udLoop->value()).arg(udLoop->maximum()));
  CelStats->setText(QStringLiteral("%1/%2").arg(udCel->value()).arg(udCel->maximum()));
  const ViewLoop* loop = chosenLoop();
  const ViewLoop* resolved = loop ? ResolveLoop(*m_view, *loop) : nullptr;
  const ViewCel* cel = resolved ? FindCel(*m_view, *resolved, udCel->value()) : nullptr;
  if (!cel) {
    imgView->clear();
    return;
  }
  CelWidth->setText(QString::number(cel->width));
  CelHeight->setText(QString::number(cel->height));
  // When the resolved loop differs from the chosen one, the chosen loop mirrors it, and the
  // resolved loop's index is shown.
  Mirroring->setText(resolved == loop ? QStringLiteral("No Other Loop") : QStringLiteral("Loop %1").arg(resolved->index));
  QPalette swatch = TransColour->palette();
  // The cel's transparent index is looked up in m_palette, so the swatch shows that slot's colour.
  swatch.setColor(QPalette::Window, QColor::fromRgb(m_palette[cel->transparent]));
  TransColour->setPalette(swatch);
  // Game version id 9 draws cels at their own size; every other id doubles them.
  const int scale = m_main.game().version().id == 9 ? 1 : 2;
  // The bitmap is asked for with the chosen loop's index and the resolved cel's own index.
  const std::optional<DisplayBitmap> bitmap = CelToBitmap(*m_view, loop->index, cel->celIndex, m_palette);
  // A cel that cannot be converted leaves the previous image in place next to labels that are
  // already updated.
  if (!bitmap) return;
  const QImage image = ToImage(*bitmap, scale);
  imgView->setPixmap(QPixmap::fromImage(image));
  // Framed by a shape one pixel larger on each side.
  imgView->resize(image.width() + 2, image.height() + 2);
  imgView->setAlignment(Qt::AlignCenter);
}

void ViewPreviewPage::animationTick() {
  // Ticks are skipped while there is no view or another page is shown.
  if (!m_view || !IsCurrentPage(this)) return;
  showCel();
  // Setting the value fires the valueChanged handler, which draws the next cel as well; after the
  // maximum, the cel returns to 0.
  udCel->setValue(udCel->value() >= udCel->maximum() ? 0 : udCel->value() + 1);
}

void ViewPreviewPage::exportCels() {
  const ViewLoop* loop = chosenLoop();
  if (!m_view || !loop) return;
  // Until the cel export dialog exists here, the loop's cels are written side by side.
  const QString file = m_main.prompts().chooseSaveFile(this, "To Bmp", {}, "Windows Bitmap (*.BMP)|*.bmp|PNG Image (*.png)|*.png", "bmp");
  if (file.isEmpty()) return;
  const ViewLoop* resolved = ResolveLoop(*m_view, *loop);
  int width = 0, height = 0;
  // The sheet is as wide as all cels together and as tall as the tallest: cels of 10 x 20 and 12 x
  // 15 give a 22 x 20 sheet.
  for (const ViewCel& cel : resolved->cels) width += cel.width, height = qMax<int>(height, cel.height);
  // The sheet is at least 1 x 1, so a loop with no cels still gives a valid image.
  QImage sheet(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
  // The background is the first cel's transparent colour, or palette slot 0 when the loop has no
  // cels.
  sheet.fill(QColor::fromRgb(m_palette[resolved->cels.empty() ? 0 : resolved->cels.front().transparent]));
  QPainter painter(&sheet);
  int x = 0;
  for (const ViewCel& cel : resolved->cels) {
    // Cels are drawn unscaled, left to right at their widths and aligned to the top; a cel that
    // cannot be converted leaves its slot in the background colour.
    if (auto bitmap = CelToBitmap(*m_view, loop->index, cel.celIndex, m_palette)) painter.drawImage(x, 0, ToImage(*bitmap));
    x += cel.width;
  }
  painter.end();
  SaveImageFile(sheet, file, m_main.host());
}

}  // namespace kestrane
