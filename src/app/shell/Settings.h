#pragma once
// TDlgSettings: the four pages of options (General, Desktop, Explorer, System) with OK, Apply
// and Cancel. Apply copies every control into the main window's settings record and runs the
// main window's toggle commands where a view option changed.
#include <QDialog>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace kestrane {

class TWndMain;

class TDlgSettings : public QDialog {
  Q_OBJECT
 public:
  // Opens on `page` (0 General, 1 Desktop, 2 Explorer, 3 System).
  TDlgSettings(TWndMain& main, int page = 0);
  // Copies every control into the settings record and applies what changed.
  void Apply();
  // The colour the edit names (0xRRGGBB), or nothing when it is not hexadecimal.
  std::optional<uint32_t> editedColour() const;

 private:
  QWidget* generalPage();
  QWidget* desktopPage();
  QWidget* explorerPage();
  QWidget* systemPage();
  void loadControls();
  void colourEdited();
  void selectColour();
  void selectBitmap();
  void removeFromRegistry();
  QCheckBox* check(QWidget* parent, const char* name, const QString& text);

  TWndMain& m_main;
  QTabWidget* m_pages;
  QString m_bitmapPath;
  // General
  QCheckBox *cbSplash, *cbWelcome, *cbQuerySave, *cbHelpInBrowser;
  QSpinBox* udMaxUndos;
  // Desktop
  QLineEdit* edColour;
  QFrame* shColour;
  QPushButton* btnSelectColour;
  QCheckBox *cbBitmap, *cbToolBarVisible, *cbTextLabels, *cbAlwaysColour;
  QLabel* imBitmap;
  QLineEdit* edLauncher;
  // Explorer
  QComboBox *cbDefaultType, *cbViewStyle;
  QCheckBox *cbShowPreview, *cbSeperateScript, *cbFlatScroll, *cbGridLines, *cbHotTrack, *cbHandPoint,
      *cbUnderlineCold, *cbUnderlineHot;
  // System
  QCheckBox *cbFolderShortcut, *cbAssocMap, *cbAssocSource, *cbAssocHeader;
};

}  // namespace kestrane
