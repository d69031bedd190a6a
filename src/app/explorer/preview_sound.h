#pragma once
// The sound page: sounds are neither played nor edited here; a button hands the selected
// sound to the external sound tool through the program folder's temp folder.
#include <QWidget>

class QPushButton;

namespace kestrane {

class TWndExplorer;
class TWndMain;

class SoundPreviewPage : public QWidget {
  Q_OBJECT
 public:
  SoundPreviewPage(TWndMain& main, TWndExplorer& explorer, QWidget* parent);
  // Starts the sound tool and extracts the selected sound to temp/<Sound.nnn>.
  void openInSoundTool();

  QPushButton* btnSoundTool;

 private:
  TWndMain& m_main;
  TWndExplorer& m_explorer;
};

}  // namespace kestrane
