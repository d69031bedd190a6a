/*
 * Shows the picture's command stream as a listing and drives the editor from it. Each selection
 * change sets the editor's position. Delete and Crop call the editor and then rebuild the list.
 * fill raises m_filling while it rebuilds, so refilling the list does not move the editor. It then
 * reads the selected command's offset back from the first four characters of its line, taken as
 * hex.
 */
#include "app/picedit/Piccommand.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/user_prompts.h"
#include "app/picedit/Picedit.h"
#include "core/pictures/command_listing.h"

namespace kestrane {

TDlgPicCommand::TDlgPicCommand(TWndPicEdit& editor) : QDialog(&editor), m_editor(editor) {
  setObjectName("DlgPicCommand");
  setWindowTitle("Picture Command History");
  // The Tool flag gives the dialog a tool-window frame on top of its usual flags.
  setWindowFlags(windowFlags() | Qt::Tool);
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  for (const char* line : {"Select position you would like to seek to in the picture.",
                           "To delete the selected step, click the \"delete\" button.",
                           "To delete all the steps after and including the selected step, click the \"crop\" button."})
    layout->addWidget(new QLabel(line, this));
  lbCommands = new QListWidget(this);
  lbCommands->setObjectName("lbCommands");
  lbCommands->setFont(QFont("Monospace"));
  layout->addWidget(lbCommands, 1);
  auto* buttons = new QHBoxLayout;
  btnDelete = new QPushButton("Delete", this);
  btnDelete->setObjectName("btnDelete");
  btnCrop = new QPushButton("Crop", this);
  btnCrop->setObjectName("btnCrop");
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  buttons->addWidget(btnDelete);
  buttons->addWidget(btnCrop);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);

  connect(lbCommands, &QListWidget::itemSelectionChanged, this, &TDlgPicCommand::selectionChanged);
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    // With no selection, Delete and Crop do nothing.
    if (m_selected < 0) return;
    const int offset = m_selected;
    m_editor.deleteAt(offset);
    // Refilling at the deleted offset selects whichever command now starts there, or the last line
    // if none does.
    fill(offset);
  });
  connect(btnCrop, &QPushButton::clicked, this, [this] {
    if (m_selected < 0) return;
    m_editor.cropAt(m_selected);
    // No command starts at -1, so after a crop the last remaining line is selected.
    fill(-1);
  });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  resize(460, 420);
  // The dialog opens on the line at the editor's current position.
  fill(editor.picture().position);
}

void TDlgPicCommand::fill(int offset) {
  const Picture& picture = m_editor.picture();
  // clear and setCurrentRow trigger itemSelectionChanged; the flag stops selectionChanged from
  // moving the editor during the rebuild.
  m_filling = true;
  lbCommands->clear();
  int row = -1;
  for (const ListedCommand& c : ListCommands(picture.data, picture.data.size(), picture.format).commands) {
    if (int(c.offset) == offset) row = lbCommands->count();
    lbCommands->addItem(QString::fromStdString(c.text()));
  }
  // When no line is at `offset`, the last line is used; an empty list leaves row at -1 and nothing
  // selected.
  if (row < 0) row = lbCommands->count() - 1;
  if (row >= 0) lbCommands->setCurrentRow(row);
  m_filling = false;
  // The offset is parsed from the line's first four hex digits; for example, a line starting 01A4
  // gives 420.
  m_selected = row >= 0 ? lbCommands->item(row)->text().left(4).toInt(nullptr, 16) : -1;
}

void TDlgPicCommand::selectionChanged() {
  if (m_filling) return;
  const QList<QListWidgetItem*> selected = lbCommands->selectedItems();
  m_selected = selected.isEmpty() ? -1 : selected.front()->text().left(4).toInt(nullptr, 16);
  // The editor moves only when a line is selected; deselecting just clears m_selected.
  if (m_selected >= 0) m_editor.setPosition(m_selected);
}

void TWndPicEdit::CommandHistory1Click() {
  // Any command being drawn is ended before the listing is built.
  endCommand();
  TDlgPicCommand dialog(*this);
  // The dialog's result is not checked, so OK and closing the window lead to the same step below.
  m_services.prompts().runModal(dialog);
  // A selection past the stream (the end marker's place after a crop) becomes length - 1.
  if (dialog.selectedOffset() >= 0) setPosition(dialog.selectedOffset());
}

}  // namespace kestrane
