/*
 * Previews and exports one sheet of a view's cels. The constructor builds the widgets and wires
 * both radio buttons and the spacing box to `layOut`. It then calls `layOut` once, so the preview
 * exists when the dialog opens. `layOut` rebuilds `m_sheet` with `CelSheet` and shows it doubled.
 * `save` writes that same `m_sheet`, so it always exports the last layout that succeeded.
 */
#include "app/common/image_file.h"
#include "app/gfxedit/gfx_export_cels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/gfxedit/gfx_images.h"

namespace kestrane {

TDlgExpCels::TDlgExpCels(QWidget* parent, const ViewModel& view, int currentLoop, UserPrompts& prompts, GuiHost& host)
    : QDialog(parent), m_view(view), m_loop(currentLoop), m_prompts(prompts), m_host(host) {
  setObjectName("DlgExpCels");
  setWindowTitle("Export Cels To Windows Bitmap");
  rbAllLoops = new QRadioButton("All Loops", this);
  rbAllLoops->setObjectName("rbAllLoops");
  rbAllLoops->setChecked(true);
  rbCurrentLoop = new QRadioButton("Current Loop", this);
  rbCurrentLoop->setObjectName("rbCurrentLoop");
  ebSpacing = new QLineEdit("1", this);
  ebSpacing->setObjectName("ebSpacing");
  // Two characters allow spacings from -9 to 99 to be typed.
  ebSpacing->setMaxLength(2);
  ebSpacing->setMaximumWidth(40);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(Image1);
  scroll->setWidgetResizable(true);
  scroll->setMinimumSize(360, 240);
  btnSave = new QPushButton("Save", this);
  btnSave->setObjectName("btnSave");
  btnSave->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");

  auto* options = new QHBoxLayout;
  options->addWidget(rbAllLoops);
  options->addWidget(rbCurrentLoop);
  options->addSpacing(12);
  options->addWidget(new QLabel("Spacing:", this));
  options->addWidget(ebSpacing);
  options->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnSave);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(options);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);

  // Switching between the two radio buttons emits `toggled` from both of them, so the sheet is
  // laid out twice per switch. The result is the same either way.
  for (QRadioButton* b : {rbAllLoops, rbCurrentLoop}) connect(b, &QRadioButton::toggled, this, &TDlgExpCels::layOut);
  connect(ebSpacing, &QLineEdit::textEdited, this, &TDlgExpCels::layOut);
  connect(btnSave, &QPushButton::clicked, this, &TDlgExpCels::save);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  layOut();
}

void TDlgExpCels::layOut() {
  bool ok = false;
  // Surrounding blanks are ignored, so " 3 " gives 3. An empty box, or text such as "a", fails the
  // conversion.
  const int spacing = ebSpacing->text().trimmed().toInt(&ok);
  if (!ok) {
    m_host.report(MessageKind::Error, "'" + ebSpacing->text().toStdString() + "' is not a valid integer value");
    // The old `m_sheet` and preview stay as they were, so a later Save still writes the last valid
    // layout.
    return;
  }
  // `std::nullopt` asks `CelSheet` for every loop; otherwise only the loop the dialog was opened
  // with is laid out.
  m_sheet = CelSheet(m_view, rbCurrentLoop->isChecked() ? std::optional<int>(m_loop) : std::nullopt, spacing);
  const QImage image = IndexedImage(m_sheet);
  // `scaled` defaults to fast, non-smoothing scaling, so each pixel becomes a sharp 2×2 block. An
  // empty sheet clears the preview instead.
  Image1->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaled(image.size() * 2)));
}

void TDlgExpCels::save() {
  const QString file = m_prompts.chooseSaveFile(
      this, "Export Cels", {}, "Windows Bitmap (*.BMP)|*.bmp|PNG Image (*.png)|*.png|All Files (*.*)|*.*", "bmp");
  // An empty name means the file prompt was cancelled, and the dialog stays open.
  if (file.isEmpty()) return;
  // The dialog closes only when the file was written. On failure it stays open so another name can
  // be tried.
  if (SaveImageFile(IndexedImage(m_sheet), file, m_host)) accept();
}

}  // namespace kestrane
