/*
 * Creates a new room script file from a room number, a picture number and a chosen set of .sco
 * files to use. The picture field follows the room number while "Same As Script" is on. The list
 * of uses is rebuilt from the chosen directory each time it changes. OK checks both numbers and
 * asks before overwriting. It then writes the text from RoomScriptText and keeps the path in
 * m_created. If a game is open and has a game.ini, it also adds the room's script entry there.
 */
#include "app/scriptedit/Dlgnewroom.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/common/whole_file.h"
#include "core/archive/game.h"
#include "core/archive/ini_file.h"
#include "core/scripts/room_script.h"

namespace kestrane {

namespace {

QLineEdit* NumberField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  // Three characters hold the largest number; the range itself is checked by IsRoomNumberText on
  // OK.
  field->setMaxLength(3);
  return field;
}

}  // namespace

TDlgNewRoom::TDlgNewRoom(QWidget* parent, EditorServices& services, const QString& directory)
    : QDialog(parent), m_services(services) {
  setObjectName("TDlgNewRoom");
  setWindowTitle("New Room Script");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* numbers = new QFormLayout;
  Edit1 = NumberField(this, "Edit1");
  Edit1->setText("0");
  numbers->addRow("Room Number:", Edit1);
  auto* picture = new QGroupBox("Pic Number", this);
  auto* pictureLayout = new QVBoxLayout(picture);
  rbSameAsScript = new QRadioButton("Same As Script", picture);
  rbSameAsScript->setObjectName("rbSameAsScript");
  rbOther = new QRadioButton("Other", picture);
  rbOther->setObjectName("rbOther");
  Edit2 = NumberField(picture, "Edit2");
  pictureLayout->addWidget(rbSameAsScript);
  pictureLayout->addWidget(rbOther);
  pictureLayout->addWidget(Edit2);
  numbers->addRow(picture);
  top->addLayout(numbers);
  auto* uses = new QVBoxLayout;
  uses->addWidget(new QLabel("Uses:", this));
  CheckListBox1 = new QListWidget(this);
  CheckListBox1->setObjectName("CheckListBox1");
  CheckListBox1->setSortingEnabled(true);
  uses->addWidget(CheckListBox1);
  top->addLayout(uses, 1);
  layout->addLayout(top);

  auto* folder = new QHBoxLayout;
  folder->addWidget(new QLabel("Directory:", this));
  Edit3 = new QLineEdit(this);
  Edit3->setObjectName("Edit3");
  Edit3->setReadOnly(true);
  folder->addWidget(Edit3, 1);
  btnBrowse = new QPushButton("Browse...", this);
  btnBrowse->setObjectName("btnBrowse");
  folder->addWidget(btnBrowse);
  layout->addLayout(folder);
  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QDialogButtonBox::Ok);
  btnOK->setObjectName("btnOK");
  btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
  btnCancel->setObjectName("btnCancel");
  layout->addWidget(buttons);

  // "Same As Script": the picture field is disabled and shows the room number.
  connect(rbSameAsScript, &QRadioButton::toggled, this, [this](bool same) {
    Edit2->setEnabled(!same);
    // Switching to "Same As Script" copies the current room number at once.
    if (same) Edit2->setText(Edit1->text());
  });
  connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (rbSameAsScript->isChecked()) Edit2->setText(text);
  });
  // Checked after the connections so the handler runs, disabling the picture field and copying "0"
  // into it.
  rbSameAsScript->setChecked(true);
  connect(btnBrowse, &QPushButton::clicked, this, &TDlgNewRoom::BrowseClick);
  connect(btnOK, &QPushButton::clicked, this, &TDlgNewRoom::OKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  setDirectory(directory);
}

void TDlgNewRoom::setDirectory(const QString& directory) {
  Edit3->setText(directory);
  CheckListBox1->clear();
  // Only .sco files are listed, by name without extension, so "Main.sco" shows as "Main". Each is
  // pre-checked when UsedByDefault says so.
  for (const QFileInfo& file : QDir(directory).entryInfoList({"*.sco"}, QDir::Files)) {
    auto* item = new QListWidgetItem(file.completeBaseName(), CheckListBox1);
    item->setCheckState(UsedByDefault(file.completeBaseName().toStdString()) ? Qt::Checked : Qt::Unchecked);
  }
  // An empty directory leaves the list disabled.
  CheckListBox1->setEnabled(CheckListBox1->count() > 0);
}

void TDlgNewRoom::BrowseClick() {
  const QString chosen = m_services.prompts().chooseFolder(
      this, "Script Directory", "Please select the directory in which your game's source files are located.",
      Edit3->text(), false);
  // Cancelling the folder chooser keeps the current directory and list.
  if (!chosen.isEmpty()) setDirectory(chosen);
}

void TDlgNewRoom::OKClick() {
  GuiHost& host = m_services.host();
  if (!IsRoomNumberText(Edit1->text().toStdString()))
    return void(host.report(MessageKind::Message, "Room number must be from 0 to 999"));
  if (!IsRoomNumberText(Edit2->text().toStdString()))
    return void(host.report(MessageKind::Message, "Picture number must be from 0 to 999"));
  const int room = Edit1->text().toInt();
  const int picture = Edit2->text().toInt();
  // The file goes into the directory shown in the Directory field, named by RoomScriptFileName.
  const QString path = QDir(Edit3->text()).filePath(QString::fromStdString(RoomScriptFileName(room)));
  if (QFileInfo::exists(path) &&
      host.reportTitled(MessageKind::Message | MessageKind::YesNo,
                        ("File " + path + " already exists! Overwrite?").toStdString(), "File Exists") != Button::Yes)
    return;
  std::vector<std::string> uses;
  for (int row = 0; row < CheckListBox1->count(); ++row)
    if (CheckListBox1->item(row)->checkState() == Qt::Checked)
      uses.push_back(CheckListBox1->item(row)->text().toStdString());
  const std::string text = RoomScriptText(room, picture, uses);
  // A failed write returns early, so the dialog stays open and nothing is registered.
  if (!WriteWholeFile(path, ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()), host)) return;
  m_created = path;
  // Registration happens only after the file is written, and before the dialog closes.
  registerInGame(room);
  accept();
}

void TDlgNewRoom::registerInGame(int room) {
  Game* game = m_services.openGame();
  // Without an open game, or without a game.ini in it, the script is not registered.
  if (!game) return;
  IniFile ini(game->GameFile("game.ini"));
  if (!ini.exists()) return;
  ini.setValue("Script", ScriptIniKey(room), RoomScriptName(room));
  ini.save(m_services.host());
}

}  // namespace kestrane
