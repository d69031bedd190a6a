#pragma once
// The settings record and its store. Values live in QSettings("Kestrane", "Kestrane3") under
// the names the table of options gives them, are read once while the main window is built and
// written once when it closes.
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace kestrane {

inline constexpr const char* kSettingsOrganisation = "Kestrane";
inline constexpr const char* kSettingsApplication = "Kestrane3";
inline constexpr int kMaxRecentGames = 10;
inline constexpr const char* kDefaultUpdateUrl = "https://www.kestrane.org/latest/version.txt";

struct sCONFIG {
  int SCIRegVersion = 0;
  // Position and size; absent values mean "centred, designed size" (the main window decides).
  std::optional<int> Top, Left, Width, Height;
  int WindowState = 0;  // 1 maximised
  int MaxUndos = 20;
  bool SplashScreen = true;
  bool ShowWelcome = true;
  bool QuerySave = true;
  bool ShowClassRef = true;
  bool ShowKernelRef = true;
  bool StatusBar = true;
  bool ToolBar = true;
  bool TextLabels = true;
  bool AlwaysColour = true;
  bool ToolBarImages = true;
  QString ToolBarBitmap;
  int DefaultResourceType = 0;
  int ViewStyle = 2;  // 0 large icons, 1 list, 2 details, 3 small icons
  bool ShowPreview = true;
  bool ShowResourceCaption = true;
  bool FlatScroll = false;
  bool GridLines = false;
  bool HotTrack = false;
  bool HandPoint = true;
  bool UnderlineC = false;
  bool UnderlineH = true;
  bool ManagerBarV = true;
  int PreviewBarWidth = 338;
  int ManagerBarWidth = 113;
  uint32_t BGColour = 0x906030;  // 0x00BBGGRR
  bool SeperateScriptWnds = false;
  QStringList PrevOpened;        // recent games, most recent first
  QString LastDirectory;
  std::optional<QByteArray> shHighlights;  // 7 records of 12 bytes
  QByteArray shOptions = QByteArray("\x06\x6C\x00\x00", 4);
  std::optional<QString> shFontName;
  int shFontSize = 0;
  std::optional<int> shGutterWidth;
  int shGutterShowLineNumbers = 0;
  bool shGutterVisible = true;
  int shTabWidth = 4;
  int shExtraLineSpacing = 0;
  bool shCodeReferenceVisible = true;  // the script editor's code reference pane is shown
  bool FullScreen = false;
  // How Run Game starts the interpreter on this system: "auto" (dosbox for DOS programs when
  // installed, else scummvm on the game folder), "dosbox", "scummvm", or a program path that
  // receives the executable's path.
  QString GameLauncher = "auto";
  // Help opens in the desktop's web browser instead of the help window.
  bool HelpInBrowser = false;
  // The file holding the latest release's 20-byte version label (Web > Check for Latest Version).
  QString UpdateUrl = kDefaultUpdateUrl;
};

// Reads every value, falling back to its default one by one.
sCONFIG LoadConfig(QSettings& store);
// Writes every value (recent games as PrevOpened0..n-1; optional groups only when present).
void SaveConfig(QSettings& store, const sCONFIG& config);
// Removes every stored value; false when the store could not be changed.
bool RemoveConfig(QSettings& store);

// The 0x00BBGGRR value as a QColor-ready 0xRRGGBB value, and back.
uint32_t BgrToRgb(uint32_t bgr);
uint32_t RgbToBgr(uint32_t rgb);

}  // namespace kestrane
