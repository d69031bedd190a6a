#pragma once
// TDlgNewGame: the New Game dialog. It makes the game (a copy of the template, or an empty
// game) in the chosen folder; the main window then opens it under the entered name. Every
// failure is reported through the host and leaves the dialog open.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class Host;
class UserPrompts;

class TDlgNewGame : public QDialog {
 public:
  // `start` is the game-folder browser's starting folder, proposed as the path when a new game
  // may go there (ProposedGameFolder); `programFolder` holds "template".
  TDlgNewGame(QWidget* parent, Host& host, UserPrompts& prompts, const QString& start, const QString& programFolder);

  // After acceptance: the new game's folder (no trailing slash) and its name.
  QString gamePath() const { return m_gamePath; }
  QString gameName() const;

  QRadioButton *rbEmpty, *rbTemplate;
  QLineEdit *edName, *edPath;
  QPushButton *btnBrowse, *btnCreate, *btnCancel;

 private:
  void BrowseClick();
  void CreateClick();

  Host& m_host;
  UserPrompts& m_prompts;
  QString m_programFolder;
  QString m_gamePath;
};

}  // namespace kestrane
