/*
 * Builds the New Game dialog's controls and runs its two buttons. Browse swaps the proposed path
 * for a folder chosen through the prompts. Create passes the path, the program folder, the
 * empty-or-template choice and the name to CreateNewGame. Only a successful creation stores the
 * resulting folder and accepts the dialog, so the caller should read gamePath() only after
 * acceptance.
 */
#include "app/shell/Newgame.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/user_prompts.h"
#include "core/archive/new_game.h"

namespace kestrane {

namespace {

// Creates a widget from the given constructor arguments and sets its objectName, so each control
// can later be found by name.
template <typename T, typename... Args>
T* Named(const char* name, Args&&... args) {
  auto* widget = new T(std::forward<Args>(args)...);
  widget->setObjectName(name);
  return widget;
}

}  // namespace

TDlgNewGame::TDlgNewGame(QWidget* parent, Host& host, UserPrompts& prompts, const QString& start,
                         const QString& programFolder)
    : QDialog(parent), m_host(host), m_prompts(prompts), m_programFolder(programFolder) {
  setObjectName("TDlgNewGame");
  setWindowTitle("New Game");
  rbEmpty = Named<QRadioButton>("rbEmpty", "Create Empty Game");
  rbTemplate = Named<QRadioButton>("rbTemplate", "Create Game From Template");
  // Template is the preselected choice; the request's empty-game flag is simply whether rbEmpty is
  // checked when Create is pressed.
  rbTemplate->setChecked(true);
  edName = Named<QLineEdit>("edName", "My Game");
  // The browser's starting folder is often the program's own folder or a game, where a new game
  // may not or should not go; the dialog then proposes one under the home folder.
  const auto proposed =
      ProposedGameFolder(start.toStdString(), programFolder.toStdString(), QDir::homePath().toStdString());
  // The path field starts with the folder ProposedGameFolder picked, which may differ from
  // `start`; the user can still edit it or browse.
  edPath = Named<QLineEdit>("edPath", QString::fromStdString(proposed.string()));
  btnBrowse = Named<QPushButton>("btnBrowse", "Browse...");
  btnCreate = Named<QPushButton>("btnCreate", "Create Game");
  // As the default button, Create is pressed by Enter in either line edit.
  btnCreate->setDefault(true);
  btnCancel = Named<QPushButton>("btnCancel", "Cancel");

  auto* path = new QHBoxLayout;
  path->addWidget(edPath, 1);
  path->addWidget(btnBrowse);
  auto* fields = new QFormLayout;
  fields->addRow("Game Name:", edName);
  fields->addRow("Path:", path);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnCreate);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rbEmpty);
  layout->addWidget(rbTemplate);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(btnBrowse, &QPushButton::clicked, this, [this] { BrowseClick(); });
  connect(btnCreate, &QPushButton::clicked, this, [this] { CreateClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TDlgNewGame::gameName() const { return edName->text(); }

void TDlgNewGame::BrowseClick() {
  const QString folder = m_prompts.chooseFolder(
      this, "Select Game Path", "Please select the directory which the game you wish to open is located in.",
      edPath->text(), false);
  // An empty result leaves the path as it was, so backing out of the folder chooser keeps the
  // proposal.
  if (!folder.isEmpty()) edPath->setText(folder);
}

void TDlgNewGame::CreateClick() {
  const NewGameRequest request{edPath->text().toStdString(), m_programFolder.toStdString(), rbEmpty->isChecked(),
                               edName->text().toStdString()};
  // The request is built from the fields as they are now, so edits after a failed attempt are used
  // on the next press.
  const auto made = CreateNewGame(request, m_host);
  // With no result the dialog stays open and m_gamePath keeps its previous value, so the path or
  // name can be changed and Create pressed again.
  if (!made) return;
  m_gamePath = QString::fromStdString(*made);
  accept();
}

}  // namespace kestrane
