// The settings store: defaults, round trip, the view toggles applied at start, the Settings
// dialog's Apply and "Remove From Registry".
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/shell/Config.h"
#include "app/shell/Settings.h"
#include "app_test_support.h"

namespace kestrane::apptest {

class SettingsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The store is cleared after the reset, so every key is missing and each value below is
  // LoadConfig's own default. The optional fields (window position, highlights, font name, gutter
  // width) stay unset rather than zero.
  void emptyStoreGivesTheDefaults() {
    ResetSettings();
    QSettings store(kSettingsOrganisation, kSettingsApplication);
    store.clear();
    const sCONFIG c = LoadConfig(store);
    QCOMPARE(c.MaxUndos, 20);
    QCOMPARE(c.ViewStyle, 2);
    // Colours are kept as 0x00BBGGRR, so 0x906030 is red 0x30, green 0x60, blue 0x90. That is the
    // MDI background checked in defaultWindowIsCentred.
    QCOMPARE(c.BGColour, 0x906030u);
    QCOMPARE(c.PreviewBarWidth, 338);
    QCOMPARE(c.ManagerBarWidth, 113);
    QCOMPARE(c.shOptions, QByteArray("\x06\x6C\x00\x00", 4));
    QCOMPARE(c.shTabWidth, 4);
    QVERIFY(c.SplashScreen && c.ShowWelcome && c.QuerySave && c.ToolBar && c.TextLabels && c.HandPoint && c.UnderlineH);
    QVERIFY(!c.FlatScroll && !c.GridLines && !c.HotTrack && !c.UnderlineC && !c.SeperateScriptWnds && !c.FullScreen);
    QVERIFY(!c.Top && !c.Left && !c.shHighlights && !c.shFontName && !c.shGutterWidth);
    QVERIFY(c.PrevOpened.isEmpty());
  }

  // With no stored position the window sits in the middle of the available screen, using integer
  // halves of the spare space. For example, a 1920 wide screen and a 1000 wide window give a left
  // edge of 460.
  void defaultWindowIsCentred() {
    ResetSettings();
    MainFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(f.main->geometry().left(), (screen.width() - f.main->geometry().width()) / 2);
    QCOMPARE(f.main->geometry().top(), (screen.height() - f.main->geometry().height()) / 2);
    QCOMPARE(f.main->mdiArea()->background().color(), QColor(0x30, 0x60, 0x90));
  }

  // The first QSettings lives in its own scope and is gone before a second one reads the values
  // back, so what LoadConfig sees comes from the store and not from one object's cache.
  void roundTripKeepsEveryValue() {
    ResetSettings();
    sCONFIG c;
    c.Top = 11, c.Left = 22, c.Width = 640, c.Height = 480;
    c.MaxUndos = 7;
    c.GridLines = true;
    c.ViewStyle = 3;
    c.BGColour = 0x123456;
    c.PrevOpened = {"/games/a", "/games/b"};
    c.shHighlights = QByteArray(84, '\x01');
    c.shFontName = "Mono";
    c.shFontSize = 11;
    c.shGutterWidth = 30;
    c.shGutterShowLineNumbers = 1;
    c.GameLauncher = "scummvm";
    {
      QSettings store(kSettingsOrganisation, kSettingsApplication);
      SaveConfig(store, c);
    }
    QSettings store(kSettingsOrganisation, kSettingsApplication);
    const sCONFIG r = LoadConfig(store);
    QCOMPARE(*r.Top, 11);
    QCOMPARE(*r.Width, 640);
    QCOMPARE(r.MaxUndos, 7);
    QVERIFY(r.GridLines);
    QCOMPARE(r.ViewStyle, 3);
    QCOMPARE(r.BGColour, 0x123456u);
    QCOMPARE(r.PrevOpened, QStringList({"/games/a", "/games/b"}));
    QCOMPARE(*r.shHighlights, QByteArray(84, '\x01'));
    QCOMPARE(*r.shFontName, QString("Mono"));
    QCOMPARE(r.shFontSize, 11);
    QCOMPARE(*r.shGutterWidth, 30);
    QCOMPARE(r.shGutterShowLineNumbers, 1);
    QCOMPARE(r.GameLauncher, QString("scummvm"));
    // The recent games are stored under their own names, without menu prefixes.
    QCOMPARE(store.value("PrevOpened1").toString(), QString("/games/b"));
    // Two recent games fill indexes 0 and 1 only, so no third key is written.
    QVERIFY(!store.contains("PrevOpened2"));
  }

  // The font values are read only as a group led by shFont.Name, so a size stored alone stays 0.
  // ShowLineNumbers stored without the rest of its gutter group is likewise left at 0.
  void fontAndGutterAreReadAsGroups() {
    ResetSettings({{"shFont.Size", 14}, {"shGutter.ShowLineNumbers", 1}});
    QSettings store(kSettingsOrganisation, kSettingsApplication);
    const sCONFIG c = LoadConfig(store);
    QCOMPARE(c.shFontSize, 0);  // not read without shFont.Name
    QCOMPARE(c.shGutterShowLineNumbers, 0);
  }

  // The stored false toggles reach the window through its menu commands at start. So the actions
  // are unchecked and the bars hidden, just as if the user had clicked them.
  void storedTogglesAreAppliedThroughTheMenuCommands() {
    ResetSettings({{"StatusBar", false}, {"ToolBar", false}, {"TextLabels", false}});
    MainFixture f;
    QVERIFY(!f.main->StatusBar1->isChecked());
    QVERIFY(!f.main->ToolBar1->isChecked());
    QVERIFY(!f.main->TextLabels1->isChecked());
    QVERIFY(f.main->statusBar()->isHidden());
    QVERIFY(f.main->findChild<QToolBar*>("MainPanel")->isHidden());
    QCOMPARE(f.main->toolBarBandHeight(), 35);  // images without captions
  }

  // The window is closed and destroyed in the inner scope before the store is read. Closing writes
  // the whole configuration: the changed MaxUndos, the new recent game at index 0, and values
  // never touched, such as Width.
  void exitWritesTheSettings() {
    ResetSettings();
    {
      TWndMain main;
      main.config().MaxUndos = 33;
      main.recentGames().add("/games/x");
      main.close();
    }
    QSettings store(kSettingsOrganisation, kSettingsApplication);
    QCOMPARE(store.value("MaxUndos").toInt(), 33);
    QCOMPARE(store.value("PrevOpened0").toString(), QString("/games/x"));
    QVERIFY(store.contains("Width"));
  }

  // Removing the key turns off the save at exit. So MaxUndos 44, set afterwards, is never written,
  // and the stored 9 is gone along with every other key.
  void removeFromRegistrySkipsTheSaveAtExit() {
    ResetSettings({{"MaxUndos", 9}});
    {
      MainFixture f;
      TDlgSettings dialog(*f.main, 0);
      dialog.findChild<QPushButton*>("btnRemoveRegistry")->click();
      QCOMPARE(f.reports.value(0), QString("Are you sure you want to remove Kestrane from the registry?"));
      QVERIFY(f.reports.value(1).startsWith("Key successfully removed.\n\nAny setting changes"));
      QVERIFY(!f.main->savesSettings());
      f.main->config().MaxUndos = 44;
    }
    QSettings store(kSettingsOrganisation, kSettingsApplication);
    QVERIFY(store.allKeys().isEmpty());
  }

  // Answering No stops at the question: only it is reported, saving at exit stays on, and the
  // stored MaxUndos 9 is untouched.
  void removeFromRegistryAnsweredNoKeepsEverything() {
    ResetSettings({{"MaxUndos", 9}});
    MainFixture f;
    f.answers = {Button::No};
    TDlgSettings dialog(*f.main, 0);
    dialog.findChild<QPushButton*>("btnRemoveRegistry")->click();
    QCOMPARE(f.reports.size(), 1);
    QVERIFY(f.main->savesSettings());
    QSettings store(kSettingsOrganisation, kSettingsApplication);
    QCOMPARE(store.value("MaxUndos").toInt(), 9);
  }

  // The controls start from the default configuration ("Details" for ViewStyle 2). Apply copies
  // each control into the configuration: "Small Icon" gives ViewStyle 3 and "Pic" gives
  // DefaultResourceType 1. It also runs the changed toggles, so the TextLabels menu action becomes
  // unchecked.
  void applyCopiesTheControlsAndRunsTheToggles() {
    ResetSettings();
    MainFixture f;
    TDlgSettings dialog(*f.main, 2);
    QCOMPARE(dialog.findChild<QComboBox*>("cbViewStyle")->currentText(), QString("Details"));
    QCOMPARE(dialog.findChild<QSpinBox*>("udMaxUndos")->minimum(), 1);
    dialog.findChild<QSpinBox*>("udMaxUndos")->setValue(5);
    dialog.findChild<QComboBox*>("cbViewStyle")->setCurrentText("Small Icon");
    dialog.findChild<QComboBox*>("cbDefaultType")->setCurrentText("Pic");
    dialog.findChild<QCheckBox*>("cbGridLines")->setChecked(true);
    dialog.findChild<QCheckBox*>("cbTextLabels")->setChecked(false);
    // The edit holds RRGGBB, so red typed as FF0000 is stored with its bytes swapped and becomes
    // the MDI background at once.
    dialog.findChild<QLineEdit*>("edColour")->setText("FF0000");
    dialog.findChild<QCheckBox*>("cbAssocSource")->setChecked(true);
    dialog.Apply();
    const sCONFIG& c = f.main->config();
    QCOMPARE(c.MaxUndos, 5);
    QCOMPARE(c.ViewStyle, 3);
    QCOMPARE(c.DefaultResourceType, 1);
    QVERIFY(c.GridLines);
    QVERIFY(!c.TextLabels);
    QVERIFY(!f.main->TextLabels1->isChecked());
    QCOMPARE(c.BGColour, 0x0000FFu);  // red in 0x00BBGGRR
    QCOMPARE(f.main->mdiArea()->background().color(), QColor(Qt::red));
    QVERIFY(f.main->associations().source);
  }

  // Cancel drops the spin box's 3, and MaxUndos keeps its default of 20.
  void cancelLeavesTheSettingsAlone() {
    ResetSettings();
    MainFixture f;
    TDlgSettings dialog(*f.main, 0);
    dialog.findChild<QSpinBox*>("udMaxUndos")->setValue(3);
    dialog.findChild<QPushButton*>("btnCancel")->click();
    QCOMPARE(f.main->config().MaxUndos, 20);
  }

  // The stored 0x906030 (BGR) is shown as RRGGBB "306090". editedColour gives 0 for empty text and
  // no value for text that is not hexadecimal, and Apply then keeps the old colour.
  void colourEditShowsSixDigitsAndReadsHex() {
    ResetSettings();
    MainFixture f;
    TDlgSettings dialog(*f.main, 1);
    auto* edit = dialog.findChild<QLineEdit*>("edColour");
    QCOMPARE(edit->text(), QString("306090"));
    edit->setText("");
    QCOMPARE(*dialog.editedColour(), 0u);  // empty reads as 000000
    edit->setText("zz");
    QVERIFY(!dialog.editedColour());
    dialog.Apply();  // text that is not hexadecimal leaves the colour unchanged
    QCOMPARE(f.main->config().BGColour, 0x906030u);
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::SettingsTest;
KESTRANE_APP_TEST(SettingsTest);
#include "test_settings.moc"
