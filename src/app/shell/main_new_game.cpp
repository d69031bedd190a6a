// TWndMain: the New Game command and the welcome pages.
#include "app/shell/Main.h"
#include "app/shell/Newgame.h"
#include "app/shell/Welcome.h"
#include "app/common/user_prompts.h"

namespace kestrane {

void TWndMain::NewGame1Click() {
  TDlgNewGame dialog(this, m_host, *m_prompts, m_browseStart, m_programFolder);
  if (m_prompts->runModal(dialog) != QDialog::Accepted) return;
  OpenGameAt(dialog.gamePath(), dialog.gameName());
}

void TWndMain::ShowWelcomePages() {
  if (!m_config.ShowWelcome) return;
  auto* welcome = new TDlgWelcome(this, m_config.ShowWelcome);
  welcome->setAttribute(Qt::WA_DeleteOnClose);
  // Modal over the whole program, yet shown without waiting: the main window goes on starting
  // (and opens the game named on the command line) behind the pages.
  welcome->setWindowModality(Qt::ApplicationModal);
  welcome->show();
}

}  // namespace kestrane
