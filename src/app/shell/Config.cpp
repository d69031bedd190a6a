/*
 * Maps the sCONFIG record to and from QSettings, key by key. LoadConfig starts from a
 * default-constructed record and replaces a field only when its key is present, so a missing key
 * keeps the struct default. SaveConfig writes the same keys back, skips optional values and groups
 * that are absent, and flushes with sync. The recent-games list is stored under numbered keys. Two
 * helpers swap the red and blue bytes of colour values.
 */
#include "app/shell/Config.h"

namespace kestrane {

namespace {

// An absent key yields `fallback`. A present one is converted with QVariant::value, which gives a
// default-constructed T when the stored value cannot be converted.
template <typename T>
T Read(QSettings& s, const char* name, T fallback) {
  const QVariant v = s.value(name);
  return v.isValid() ? v.value<T>() : fallback;
}

// Tells an absent key (nullopt) from a stored value; a stored value that is not a number reads as
// 0 through toInt.
std::optional<int> ReadOptionalInt(QSettings& s, const char* name) {
  const QVariant v = s.value(name);
  if (!v.isValid()) return std::nullopt;
  return v.toInt();
}

// An absent value writes nothing, so no key is set for it.
void WriteOptionalInt(QSettings& s, const char* name, const std::optional<int>& v) {
  if (v) s.setValue(name, *v);
}

}  // namespace

sCONFIG LoadConfig(QSettings& s) {
  sCONFIG c;
  c.SCIRegVersion = Read(s, "SCIRegVersion", c.SCIRegVersion);
  c.Top = ReadOptionalInt(s, "Top");
  c.Left = ReadOptionalInt(s, "Left");
  c.Width = ReadOptionalInt(s, "Width");
  c.Height = ReadOptionalInt(s, "Height");
  c.WindowState = Read(s, "WindowState", c.WindowState);
  c.MaxUndos = Read(s, "MaxUndos", c.MaxUndos);
  c.SplashScreen = Read(s, "SplashScreen", c.SplashScreen);
  c.ShowWelcome = Read(s, "ShowWelcome", c.ShowWelcome);
  c.QuerySave = Read(s, "QuerySave", c.QuerySave);
  c.ShowClassRef = Read(s, "ShowClassRef", c.ShowClassRef);
  c.ShowKernelRef = Read(s, "ShowKernelRef", c.ShowKernelRef);
  c.StatusBar = Read(s, "StatusBar", c.StatusBar);
  c.ToolBar = Read(s, "ToolBar", c.ToolBar);
  c.TextLabels = Read(s, "TextLabels", c.TextLabels);
  c.AlwaysColour = Read(s, "AlwaysColour", c.AlwaysColour);
  c.ToolBarImages = Read(s, "ToolBarImages", c.ToolBarImages);
  c.ToolBarBitmap = Read(s, "ToolBarBitmap", c.ToolBarBitmap);
  c.DefaultResourceType = Read(s, "DefaultResourceType", c.DefaultResourceType);
  c.ViewStyle = Read(s, "ViewStyle", c.ViewStyle);
  c.ShowPreview = Read(s, "ShowPreview", c.ShowPreview);
  c.ShowResourceCaption = Read(s, "ShowResourceCaption", c.ShowResourceCaption);
  c.FlatScroll = Read(s, "FlatScroll", c.FlatScroll);
  c.GridLines = Read(s, "GridLines", c.GridLines);
  c.HotTrack = Read(s, "HotTrack", c.HotTrack);
  c.HandPoint = Read(s, "HandPoint", c.HandPoint);
  c.UnderlineC = Read(s, "UnderlineC", c.UnderlineC);
  c.UnderlineH = Read(s, "UnderlineH", c.UnderlineH);
  c.ManagerBarV = Read(s, "ManagerBarV", c.ManagerBarV);
  c.PreviewBarWidth = Read(s, "PreviewBarWidth", c.PreviewBarWidth);
  c.ManagerBarWidth = Read(s, "ManagerBarWidth", c.ManagerBarWidth);
  c.BGColour = Read(s, "BGColour", c.BGColour);
  c.SeperateScriptWnds = Read(s, "SeperateScriptWnds", c.SeperateScriptWnds);
  // Indices 0 to 9 are tried in turn and absent ones are skipped. Stored entries 0, 2 and 3
  // therefore load as a three-item list with no gaps.
  for (int i = 0; i < kMaxRecentGames; ++i) {
    const QVariant v = s.value(QStringLiteral("PrevOpened%1").arg(i));
    if (v.isValid()) c.PrevOpened.append(v.toString());
  }
  c.LastDirectory = Read(s, "LastDirectory", c.LastDirectory);
  // Only a present key sets shHighlights; otherwise it stays nullopt and SaveConfig will not write
  // it.
  if (s.contains("shHighlights")) c.shHighlights = s.value("shHighlights").toByteArray();
  c.shOptions = Read(s, "shOptions", c.shOptions);
  // The font and gutter values are read as groups keyed by their first member.
  if (s.contains("shFont.Name")) {
    c.shFontName = s.value("shFont.Name").toString();
    c.shFontSize = Read(s, "shFont.Size", c.shFontSize);
  }
  // The gutter's other two values are read only when the width key exists; without it they keep
  // their defaults.
  c.shGutterWidth = ReadOptionalInt(s, "shGutter.Width");
  if (c.shGutterWidth) {
    c.shGutterShowLineNumbers = Read(s, "shGutter.ShowLineNumbers", c.shGutterShowLineNumbers);
    c.shGutterVisible = Read(s, "shGutter.Visible", c.shGutterVisible);
  }
  c.shTabWidth = Read(s, "shTabWidth", c.shTabWidth);
  c.shExtraLineSpacing = Read(s, "shExtraLineSpacing", c.shExtraLineSpacing);
  c.shCodeReferenceVisible = Read(s, "shCodeReference.Visible", c.shCodeReferenceVisible);
  c.FullScreen = Read(s, "FullScreen", c.FullScreen);
  c.GameLauncher = Read(s, "GameLauncher", c.GameLauncher);
  c.HelpInBrowser = Read(s, "HelpInBrowser", c.HelpInBrowser);
  c.UpdateUrl = Read(s, "UpdateUrl", c.UpdateUrl);
  return c;
}

void SaveConfig(QSettings& s, const sCONFIG& c) {
  s.setValue("SCIRegVersion", c.SCIRegVersion);
  s.setValue("FullScreen", c.FullScreen);
  s.setValue("WindowState", c.WindowState);
  WriteOptionalInt(s, "Top", c.Top);
  WriteOptionalInt(s, "Left", c.Left);
  WriteOptionalInt(s, "Width", c.Width);
  WriteOptionalInt(s, "Height", c.Height);
  s.setValue("MaxUndos", c.MaxUndos);
  s.setValue("SplashScreen", c.SplashScreen);
  s.setValue("ShowWelcome", c.ShowWelcome);
  s.setValue("QuerySave", c.QuerySave);
  s.setValue("ShowClassRef", c.ShowClassRef);
  s.setValue("ShowKernelRef", c.ShowKernelRef);
  s.setValue("StatusBar", c.StatusBar);
  s.setValue("ToolBar", c.ToolBar);
  s.setValue("TextLabels", c.TextLabels);
  s.setValue("AlwaysColour", c.AlwaysColour);
  s.setValue("ToolBarImages", c.ToolBarImages);
  s.setValue("ToolBarBitmap", c.ToolBarBitmap);
  s.setValue("DefaultResourceType", c.DefaultResourceType);
  s.setValue("ViewStyle", c.ViewStyle);
  s.setValue("ShowPreview", c.ShowPreview);
  s.setValue("ShowResourceCaption", c.ShowResourceCaption);
  s.setValue("FlatScroll", c.FlatScroll);
  s.setValue("GridLines", c.GridLines);
  s.setValue("HotTrack", c.HotTrack);
  s.setValue("HandPoint", c.HandPoint);
  s.setValue("UnderlineC", c.UnderlineC);
  s.setValue("UnderlineH", c.UnderlineH);
  s.setValue("ManagerBarV", c.ManagerBarV);
  s.setValue("PreviewBarWidth", c.PreviewBarWidth);
  s.setValue("ManagerBarWidth", c.ManagerBarWidth);
  s.setValue("BGColour", c.BGColour);
  s.setValue("SeperateScriptWnds", c.SeperateScriptWnds);
  s.setValue("LastDirectory", c.LastDirectory);
  // Optional values are written only when set, to match how LoadConfig reads the groups: the font
  // size goes with the name, and the gutter flags go with the width.
  if (c.shHighlights) s.setValue("shHighlights", *c.shHighlights);
  s.setValue("shOptions", c.shOptions);
  if (c.shFontName) {
    s.setValue("shFont.Name", *c.shFontName);
    s.setValue("shFont.Size", c.shFontSize);
  }
  if (c.shGutterWidth) {
    s.setValue("shGutter.Width", *c.shGutterWidth);
    s.setValue("shGutter.ShowLineNumbers", c.shGutterShowLineNumbers);
    s.setValue("shGutter.Visible", c.shGutterVisible);
  }
  s.setValue("shTabWidth", c.shTabWidth);
  s.setValue("shExtraLineSpacing", c.shExtraLineSpacing);
  s.setValue("shCodeReference.Visible", c.shCodeReferenceVisible);
  s.setValue("GameLauncher", c.GameLauncher);
  s.setValue("HelpInBrowser", c.HelpInBrowser);
  s.setValue("UpdateUrl", c.UpdateUrl);
  // The list is written whole: drop entries beyond the current count first.
  for (int i = 0; i < kMaxRecentGames; ++i) {
    const QString key = QStringLiteral("PrevOpened%1").arg(i);
    // Only the first kMaxRecentGames entries are written. Keys past the list's end are removed, so
    // saving three games after ten removes PrevOpened3 to PrevOpened9.
    if (i < c.PrevOpened.size())
      s.setValue(key, c.PrevOpened[i]);
    else
      s.remove(key);
  }
  // Flushes to permanent storage now, instead of when the QSettings object is destroyed.
  s.sync();
}

// Clears every key of this store and flushes. Returns false when the sync leaves an error status,
// such as a store that cannot be written.
bool RemoveConfig(QSettings& s) {
  s.clear();
  s.sync();
  return s.status() == QSettings::NoError;
}

// Swaps the low and third bytes, keeps the middle one, and drops the top byte. For example,
// 0x00112233 becomes 0x00332211.
uint32_t BgrToRgb(uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// The swap is its own inverse, so the same function converts back: 0x00332211 returns to
// 0x00112233.
uint32_t RgbToBgr(uint32_t rgb) { return BgrToRgb(rgb); }

}  // namespace kestrane
