/*
 * Builds the four-page Settings dialog and moves values between its controls and the main window's
 * settings record and association flags. The constructor builds each page, then loadControls fills
 * every control from the current values. Apply writes them back. OK is Apply followed by accept,
 * and Cancel discards only the edits made since the last Apply. Tool bar visibility, text labels
 * and always-colour go through the main window's toggle commands, and bitmap and background
 * changes call its apply methods, so the frame shows them at once; when a game is open, the
 * explorer re-reads its list look.
 */
#include "app/shell/Settings.h"

#include "app/explorer/Explorer.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/view_style.h"
#include "app/shell/Main.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {
constexpr int kMaxUndoLimit = 999;  // the up-down's upper bound
}

TDlgSettings::TDlgSettings(TWndMain& main, int page) : QDialog(&main), m_main(main) {
  setObjectName("TDlgSettings");
  setWindowTitle("Settings");
  auto* layout = new QVBoxLayout(this);
  m_pages = new QTabWidget(this);
  m_pages->setObjectName("pcSettings");
  m_pages->addTab(generalPage(), "General");
  m_pages->addTab(desktopPage(), "Desktop");
  m_pages->addTab(explorerPage(), "Explorer");
  m_pages->addTab(systemPage(), "System");
  // `page` picks the tab shown first, counted in the order the tabs are added: 0 General, 1
  // Desktop, 2 Explorer, 3 System.
  m_pages->setCurrentIndex(page);
  layout->addWidget(m_pages);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  auto* apply = buttons->addButton("Apply", QDialogButtonBox::ApplyRole);
  apply->setObjectName("btnApply");
  auto* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("btnCancel");
  // OK runs Apply before closing, so it behaves exactly like Apply then close; a Cancel after
  // Apply keeps what was already applied.
  connect(ok, &QPushButton::clicked, this, [this] { Apply(); accept(); });
  connect(apply, &QPushButton::clicked, this, &TDlgSettings::Apply);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Runs after every page exists, because it sets widgets on all four pages.
  loadControls();
}

// Makes a named check box owned by `parent`; the name lets it be found with findChild.
QCheckBox* TDlgSettings::check(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

QWidget* TDlgSettings::generalPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  cbSplash = check(page, "cbSplash", "Show Splash Screen");
  cbWelcome = check(page, "cbWelcome", "Show Welcome Screen");
  cbQuerySave = check(page, "cbQuerySave", "Query Saving");
  cbHelpInBrowser = check(page, "cbHelpInBrowser", "Open help in the desktop's browser");
  layout->addWidget(cbSplash);
  layout->addWidget(cbWelcome);
  layout->addWidget(cbQuerySave);
  layout->addWidget(cbHelpInBrowser);
  auto* undos = new QFormLayout;
  udMaxUndos = new QSpinBox(page);
  udMaxUndos->setObjectName("udMaxUndos");
  udMaxUndos->setRange(1, kMaxUndoLimit);
  udMaxUndos->setGroupSeparatorShown(false);
  // A read-only number moved with the arrows only.
  udMaxUndos->findChild<QLineEdit*>()->setReadOnly(true);
  undos->addRow("Max Undos:", udMaxUndos);
  layout->addLayout(undos);
  auto* centre = new QPushButton("C&enter Window", page);
  centre->setObjectName("btnCenterWindow");
  // Centring acts on the main window at once; it does not wait for Apply and is not undone by
  // Cancel.
  connect(centre, &QPushButton::clicked, this, [this] { m_main.centreWindow(); });
  auto* remove = new QPushButton("&Remove From Registry", page);
  remove->setObjectName("btnRemoveRegistry");
  // Removal from the store also acts at once, whatever OK or Cancel does later.
  connect(remove, &QPushButton::clicked, this, &TDlgSettings::removeFromRegistry);
  layout->addWidget(centre);
  layout->addWidget(remove);
  layout->addStretch();
  return page;
}

QWidget* TDlgSettings::desktopPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel("Colour (hex)", page));
  edColour = new QLineEdit(page);
  edColour->setObjectName("edColour");
  // Up to six hex digits, RRGGBB; shorter text is read as a smaller number, so "FF" is 0x0000FF
  // and shows as blue.
  edColour->setMaxLength(6);
  colourRow->addWidget(edColour);
  shColour = new QFrame(page);
  shColour->setObjectName("shColour");
  shColour->setFixedSize(24, 20);
  shColour->setFrameShape(QFrame::Box);
  shColour->setAutoFillBackground(true);
  colourRow->addWidget(shColour);
  btnSelectColour = new QPushButton("Select", page);
  btnSelectColour->setObjectName("btnSelectColour");
  colourRow->addWidget(btnSelectColour);
  layout->addLayout(colourRow);
  // Each keystroke re-reads the text and recolours the swatch and button.
  connect(edColour, &QLineEdit::textChanged, this, &TDlgSettings::colourEdited);
  connect(btnSelectColour, &QPushButton::clicked, this, &TDlgSettings::selectColour);

  auto* toolBar = new QGroupBox("Tool Bar", page);
  auto* tb = new QVBoxLayout(toolBar);
  auto* bitmapRow = new QHBoxLayout;
  cbBitmap = check(toolBar, "cbBitmap", "Bitmap");
  bitmapRow->addWidget(cbBitmap);
  auto* selectBitmap = new QPushButton("Select", toolBar);
  selectBitmap->setObjectName("btnSelectBitmap");
  connect(selectBitmap, &QPushButton::clicked, this, &TDlgSettings::selectBitmap);
  bitmapRow->addWidget(selectBitmap);
  imBitmap = new QLabel(toolBar);
  imBitmap->setObjectName("imBitmap");
  imBitmap->setFixedSize(120, 24);
  imBitmap->setScaledContents(true);
  bitmapRow->addWidget(imBitmap);
  tb->addLayout(bitmapRow);
  cbToolBarVisible = check(toolBar, "cbToolBarVisible", "Visible");
  cbTextLabels = check(toolBar, "cbTextLabels", "Show Text Labels");
  cbAlwaysColour = check(toolBar, "cbAlwaysColour", "Always Colour");
  tb->addWidget(cbToolBarVisible);
  tb->addWidget(cbTextLabels);
  tb->addWidget(cbAlwaysColour);
  layout->addWidget(toolBar);

  auto* run = new QFormLayout;
  edLauncher = new QLineEdit(page);
  edLauncher->setObjectName("edLauncher");
  edLauncher->setToolTip("auto, dosbox, scummvm, or a program that is given the game's executable");
  run->addRow("Run games with:", edLauncher);
  layout->addLayout(run);
  layout->addStretch();
  return page;
}

QWidget* TDlgSettings::explorerPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  cbDefaultType = new QComboBox(page);
  cbDefaultType->setObjectName("cbDefaultType");
  // The combo's position equals the resource type number, so Apply can store currentIndex as the
  // type.
  for (int t = 0; t < kMapTypeCount; ++t) cbDefaultType->addItem(TypeInfo(t).name);
  form->addRow("Default Resource Type:", cbDefaultType);
  cbViewStyle = new QComboBox(page);
  cbViewStyle->setObjectName("cbViewStyle");
  cbViewStyle->addItems({"Icon", "Small Icon", "List", "Details"});  // kViewStyleMenu's order
  form->addRow("View Style", cbViewStyle);
  layout->addLayout(form);
  cbShowPreview = check(page, "cbShowPreview", "Show Preview");
  cbSeperateScript = check(page, "cbSeperateScript", "Open scripts in the seperate editor windows");
  cbFlatScroll = check(page, "cbFlatScroll", "Flat Scroll Bars");
  cbGridLines = check(page, "cbGridLines", "Grid Lines");
  cbHotTrack = check(page, "cbHotTrack", "Hot Track");
  cbHandPoint = check(page, "cbHandPoint", "htHandPoint");
  cbUnderlineCold = check(page, "cbUnderlineCold", "htUnderlineCold");
  cbUnderlineHot = check(page, "cbUnderlineHot", "htUnderlineHot");
  for (QCheckBox* b : {cbShowPreview, cbSeperateScript, cbFlatScroll, cbGridLines, cbHotTrack, cbHandPoint,
                       cbUnderlineCold, cbUnderlineHot})
    layout->addWidget(b);
  layout->addStretch();
  return page;
}

QWidget* TDlgSettings::systemPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  cbFolderShortcut = check(page, "cbFolderShortcut", "Open Game shortcut in folder submenus");
  layout->addWidget(cbFolderShortcut);
  auto* note = new QLabel("Adds \"Open Game with Kestrane\" to the file manager's menu for folders.", page);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* group = new QGroupBox("Associate Kestrane with:", page);
  auto* g = new QVBoxLayout(group);
  cbAssocMap = check(group, "cbAssocMap", "Resource.map files");
  cbAssocSource = check(group, "cbAssocSource", "Script source files (*.sc)");
  cbAssocHeader = check(group, "cbAssocHeader", "Script header files (*.sh)");
  g->addWidget(cbAssocMap);
  g->addWidget(cbAssocSource);
  g->addWidget(cbAssocHeader);
  auto* explain = new QLabel("Files of the ticked kinds open in Kestrane when double-clicked. " +
                                 AssociatedProgramNote(QCoreApplication::applicationFilePath()),
                             group);
  explain->setObjectName("lblAssocProgram");
  explain->setWordWrap(true);
  g->addWidget(explain);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

void TDlgSettings::loadControls() {
  const sCONFIG& c = m_main.config();
  cbSplash->setChecked(c.SplashScreen);
  cbWelcome->setChecked(c.ShowWelcome);
  cbQuerySave->setChecked(c.QuerySave);
  cbHelpInBrowser->setChecked(c.HelpInBrowser);
  udMaxUndos->setValue(c.MaxUndos);
  // The stored colour is converted with BgrToRgb and shown as six upper-case hex digits with
  // leading zeros; a converted value of 0xABC appears as 000ABC.
  edColour->setText(QStringLiteral("%1").arg(BgrToRgb(c.BGColour), 6, 16, QChar('0')).toUpper());
  m_bitmapPath = c.ToolBarBitmap;
  // The box is ticked exactly when a path is stored. m_bitmapPath keeps the path even if the box
  // is later unticked, so ticking it again brings that bitmap back.
  cbBitmap->setChecked(!m_bitmapPath.isEmpty());
  if (!m_bitmapPath.isEmpty()) imBitmap->setPixmap(QPixmap(m_bitmapPath));
  cbToolBarVisible->setChecked(c.ToolBar);
  cbTextLabels->setChecked(c.TextLabels);
  cbAlwaysColour->setChecked(c.AlwaysColour);
  edLauncher->setText(c.GameLauncher);
  // Clamped so a stored type outside 0 to kMapTypeCount - 1 selects the nearest entry; for
  // example, -3 selects entry 0.
  cbDefaultType->setCurrentIndex(qBound(0, c.DefaultResourceType, kMapTypeCount - 1));
  // The stored value is a style, not a position, so it is looked up in kViewStyleMenu. A value
  // found nowhere leaves the combo on its first item, which became current when the items were
  // added.
  for (size_t i = 0; i < kViewStyleMenu.size(); ++i)
    if (int(kViewStyleMenu[i].style) == c.ViewStyle) cbViewStyle->setCurrentIndex(int(i));
  cbShowPreview->setChecked(c.ShowPreview);
  cbSeperateScript->setChecked(c.SeperateScriptWnds);
  cbFlatScroll->setChecked(c.FlatScroll);
  cbGridLines->setChecked(c.GridLines);
  cbHotTrack->setChecked(c.HotTrack);
  cbHandPoint->setChecked(c.HandPoint);
  cbUnderlineCold->setChecked(c.UnderlineC);
  cbUnderlineHot->setChecked(c.UnderlineH);
  const AssociationFlags& a = m_main.associations();
  cbFolderShortcut->setChecked(a.folder);
  cbAssocMap->setChecked(a.map);
  cbAssocSource->setChecked(a.source);
  cbAssocHeader->setChecked(a.header);
}

std::optional<uint32_t> TDlgSettings::editedColour() const {
  // Empty text counts as black (0). Text that toUInt cannot read as hexadecimal gives no colour,
  // and callers then keep what they had.
  const QString text = edColour->text().isEmpty() ? QStringLiteral("000000") : edColour->text();
  bool ok = false;
  const uint32_t value = text.toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  return value & 0xFFFFFF;
}

void TDlgSettings::colourEdited() {
  // Text that is not hexadecimal leaves the swatch as it was.
  const std::optional<uint32_t> rgb = editedColour();
  if (!rgb) return;
  QPalette swatch = shColour->palette();
  // The swatch paints its background from the Window role because autoFillBackground was set when
  // it was built.
  swatch.setColor(QPalette::Window, QColor::fromRgb(*rgb));
  shColour->setPalette(swatch);
  // The button's caption is drawn in the inverse colour so that it stays readable.
  btnSelectColour->setStyleSheet(QStringLiteral("color: #%1;").arg(~*rgb & 0xFFFFFF, 6, 16, QChar('0')));
}

void TDlgSettings::selectColour() {
  // The chooser opens on the edited colour, or on black when the text is unreadable. A cancelled
  // chooser returns an invalid colour and changes nothing.
  const QColor chosen = QColorDialog::getColor(QColor::fromRgb(editedColour().value_or(0)), this, "Colour");
  // Setting the text fires textChanged, so colourEdited refreshes the swatch. rgb() carries alpha
  // in its top byte, which the mask drops.
  if (chosen.isValid())
    edColour->setText(QStringLiteral("%1").arg(chosen.rgb() & 0xFFFFFF, 6, 16, QChar('0')).toUpper());
}

void TDlgSettings::selectBitmap() {
  const QStringList files = m_main.prompts().chooseOpenFiles(this, "Tool Bar Bitmap", {}, "Bitmaps (*.bmp)|*.bmp", false);
  if (files.isEmpty()) return;
  // Only the first chosen file is used; an empty list means nothing was chosen and the old bitmap
  // stays.
  m_bitmapPath = files.first();
  imBitmap->setPixmap(QPixmap(m_bitmapPath));
  // Choosing a bitmap ticks the box, so the next Apply stores this path.
  cbBitmap->setChecked(true);
}

void TDlgSettings::removeFromRegistry() {
  GuiHost& host = m_main.host();
  // Any answer but Yes leaves the store untouched.
  if (host.report(MessageKind::Message | MessageKind::YesNo,
                  "Are you sure you want to remove Kestrane from the registry?") != Button::Yes)
    return;
  QSettings store(kSettingsOrganisation, kSettingsApplication);
  // The store is opened with the same organisation and application keys the settings are saved
  // under.
  if (RemoveConfig(store))
    host.report(MessageKind::Message, "Key successfully removed.\n\nAny setting changes made between now, and the time "
                                      "you exit Kestrane, will not be saved to the registry.");
  else
    host.report(MessageKind::Error, "Error deleting key!");
  // Marked as removed whether or not RemoveConfig succeeded, so the main window stops saving
  // settings at exit either way.
  m_main.settingsRemoved();
}

void TDlgSettings::Apply() {
  sCONFIG& c = m_main.config();
  c.SplashScreen = cbSplash->isChecked();
  c.ShowWelcome = cbWelcome->isChecked();
  c.QuerySave = cbQuerySave->isChecked();
  c.HelpInBrowser = cbHelpInBrowser->isChecked();
  c.MaxUndos = udMaxUndos->value();
  // These commands flip the view, so each is called only when its box differs from the current
  // value. Calling one unconditionally would invert a setting the user left alone.
  if (cbToolBarVisible->isChecked() != c.ToolBar) m_main.ToolBar1Click();
  if (cbTextLabels->isChecked() != c.TextLabels) m_main.TextLabels1Click();
  if (cbAlwaysColour->isChecked() != c.AlwaysColour) m_main.AlwaysColour1Click();
  // An unticked box stores an empty path, which applyToolBarBitmap treats as removing the bitmap.
  const QString bitmap = cbBitmap->isChecked() ? m_bitmapPath : QString();
  if (bitmap != c.ToolBarBitmap) {
    c.ToolBarBitmap = bitmap;
    m_main.applyToolBarBitmap();
  }
  // Unreadable colour text keeps the old background. A readable one is stored in BGR order, and
  // the client area is repainted only when the value changed.
  if (const std::optional<uint32_t> rgb = editedColour(); rgb && RgbToBgr(*rgb) != c.BGColour) {
    c.BGColour = RgbToBgr(*rgb);
    m_main.applyBackground();
  }
  // A blank launcher, spaces included, falls back to "auto"; any other text is stored trimmed.
  c.GameLauncher = edLauncher->text().trimmed().isEmpty() ? QStringLiteral("auto") : edLauncher->text().trimmed();
  c.DefaultResourceType = cbDefaultType->currentIndex();
  // qMax turns a -1 index (no current item) into 0 so the table lookup stays in range; the value
  // stored is the table's style, not the combo position.
  c.ViewStyle = int(kViewStyleMenu[size_t(qMax(0, cbViewStyle->currentIndex()))].style);
  c.ShowPreview = cbShowPreview->isChecked();
  c.SeperateScriptWnds = cbSeperateScript->isChecked();
  c.FlatScroll = cbFlatScroll->isChecked();
  c.GridLines = cbGridLines->isChecked();
  c.HotTrack = cbHotTrack->isChecked();
  c.HandPoint = cbHandPoint->isChecked();
  c.UnderlineC = cbUnderlineCold->isChecked();
  c.UnderlineH = cbUnderlineHot->isChecked();
  AssociationFlags& a = m_main.associations();
  // Only the flags are recorded here; this dialog itself registers nothing with the desktop.
  a.folder = cbFolderShortcut->isChecked();
  a.map = cbAssocMap->isChecked();
  a.source = cbAssocSource->isChecked();
  a.header = cbAssocHeader->isChecked();
  // The explorer shows the list settings at once, not after the game is opened again.
  if (m_main.explorer()) m_main.explorer()->applyListLook();
}

}  // namespace kestrane
