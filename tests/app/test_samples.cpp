// The sample resources: the bundled files are what make_samples writes, each one decodes, the
// "Add Sample" submenus list them, and choosing one adds it to the open game.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <fstream>
#include <map>

#include "app/explorer/Addresource.h"
#include "app/explorer/Explorer.h"
#include "app_test_support.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/pictures/demo_picture.h"
#include "core/pictures/renderer.h"
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/view_codec.h"
#include "make_samples.h"
#include "support/recording_host.h"

namespace kestrane::apptest {

namespace {

// Tests read the checked-in samples straight from the source tree; menusListTheSamplesByKind
// checks that the main window's program folder resolves to this same folder, so the menus list
// exactly these files.
const std::filesystem::path kBundled = std::filesystem::path(KESTRANE_SOURCE_DATA) / "samples";

// Every file below `root`, by its path relative to `root`, with its bytes.
std::map<std::string, Bytes> FilesBelow(const std::filesystem::path& root) {
  // Keys are relative paths with forward slashes, such as "pics/Field.bin", so generated and
  // bundled trees compare key for key on any platform.
  std::map<std::string, Bytes> files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
    if (!item.is_regular_file()) continue;
    auto bytes = ReadWholeFile(item.path());
    // An unreadable file is kept with empty bytes rather than dropped, so a comparison against it
    // fails instead of silently skipping it.
    files[std::filesystem::relative(item.path(), root).generic_string()] = bytes.value_or(Bytes{});
  }
  return files;
}

// A null menu yields an empty list, so a missing submenu fails the QCOMPARE with a readable diff
// instead of crashing.
QStringList Captions(QMenu* menu) {
  QStringList captions;
  if (!menu) return captions;
  for (QAction* a : menu->actions()) captions << a->text();
  return captions;
}

// Finds the "Add Sample" menu by object name, then the submenu whose action caption equals `kind`;
// null when either is absent.
QMenu* SampleSubmenu(TWndMain& main, const QString& kind) {
  auto* samples = main.findChild<QMenu*>("mnuAddSample");
  if (!samples) return nullptr;
  for (QAction* a : samples->actions())
    if (a->menu() && a->text() == kind) return a->menu();
  return nullptr;
}

QAction* SampleItem(TWndMain& main, const QString& kind, const QString& caption) {
  QMenu* menu = SampleSubmenu(main, kind);
  if (!menu) return nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

}  // namespace

class SamplesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Runs before each test slot, so settings changed by one test never reach the next.
  void init() { ResetSettings(); }

  void bundledSamplesMatchTheGenerator() {
    test::TempDir dir;
    // The generator writes into a fresh temporary folder; its output is the reference the bundled
    // copies must match byte for byte.
    QVERIFY(samples::WriteSamples(dir.path()));
    const auto generated = FilesBelow(dir.path());
    const auto bundled = FilesBelow(kBundled);
    // Twelve is the menu total below (4 cursors, 2 fonts, 3 pics, 3 views), so an empty or partial
    // generator run cannot pass by comparing nothing.
    QVERIFY(generated.size() >= 12);
    for (const auto& [name, bytes] : generated) {
      const auto found = bundled.find(name);
      QVERIFY2(found != bundled.end(), qPrintable(QString::fromStdString(name) + " is missing: run build/bin/make_samples data/samples"));
      QVERIFY2(found->second == bytes, qPrintable(QString::fromStdString(name) + " differs: run build/bin/make_samples data/samples"));
    }
    // Nothing stale is left over to show up in the menus.
    QCOMPARE(bundled.size(), generated.size());
  }

  void everySampleDecodesAsItsKind() {
    int checked = 0;
    for (const auto& [name, file] : FilesBelow(kBundled)) {
      const QString label = QString::fromStdString(name);
      test::RecordingHost host;
      const auto resource = ParseStandalone(file, name, host);
      QVERIFY2(resource, qPrintable(label));
      // The kind comes from the first path component: "views/Ball.bin" gives "views". A file at
      // the top level has no '/', so the whole name is used, it matches no kind and the check
      // fails.
      const std::string folder = name.substr(0, name.find('/'));
      const std::map<std::string, int> kinds = {{"cursors", RtCursor}, {"fonts", RtFont}, {"pics", RtPic}, {"views", RtView}};
      QVERIFY2(kinds.count(folder) && kinds.at(folder) == resource->type, qPrintable(label));
      bool decodes = false;
      switch (resource->type) {
        case RtCursor: decodes = DecodeCursor(resource->data).has_value(); break;
        case RtFont: decodes = DecodeFont(resource->data).has_value(); break;
        // View samples are decoded as EGA views.
        case RtView: decodes = DecodeView(resource->data, EgaView).has_value(); break;
        case RtPic: decodes = CreatePicture(resource->data, PicEditMode::Preview, PicFormat::Sci0, host).has_value(); break;
      }
      // A decode that succeeds but reports a warning to the host still fails the check.
      QVERIFY2(decodes && host.reports.empty(), qPrintable(label));
      ++checked;
    }
    // Guards against an empty samples folder making the loop pass vacuously.
    QVERIFY(checked >= 12);
  }

  void theFieldPictureDrawsSkyGroundAndPath() {
    test::RecordingHost host;
    const auto file = ReadWholeFile(kBundled / "pics" / "Field.bin");
    QVERIFY(file);
    const auto resource = ParseStandalone(*file, "Field.bin", host);
    QVERIFY(resource);
    const auto picture = CreatePicture(resource->data, PicEditMode::Preview, PicFormat::Sci0, host);
    QVERIFY(picture);
    const PictureRender pic = renderPicture(*picture, 0);
    // Sample points cover sky at the top, field on both sides of the path at x 20 and 300, the
    // path at x 160 between them, and the sun at the upper right.
    QCOMPARE(int(pic.pixel(PicScreen::Visual, 20, 10)), 9);     // light blue sky
    QCOMPARE(int(pic.pixel(PicScreen::Visual, 20, 170)), 2);    // green field
    QCOMPARE(int(pic.pixel(PicScreen::Visual, 300, 170)), 2);   // on both sides of the path
    QCOMPARE(int(pic.pixel(PicScreen::Visual, 160, 170)), 6);   // brown path
    QCOMPARE(int(pic.pixel(PicScreen::Visual, 260, 30)), 14);   // yellow sun
  }

  void menusListTheSamplesByKind() {
    MainFixture f;
    QCOMPARE(QDir(f.main->programFolder()).filePath("samples"), QString::fromStdString(kBundled.string()));
    auto* samples = f.main->findChild<QMenu*>("mnuAddSample");
    QVERIFY(samples && samples->isEnabled());
    // Kinds appear in this order, each as a submenu whose items are the sample file names without
    // extension, such as Field.bin shown as "Field".
    QCOMPARE(Captions(samples), QStringList({"Cursor", "Font", "Pic", "View"}));
    QCOMPARE(Captions(SampleSubmenu(*f.main, "Cursor")), QStringList({"Arrow", "Crosshair", "Hand", "Wait"}));
    QCOMPARE(Captions(SampleSubmenu(*f.main, "Font")), QStringList({"Large", "Small"}));
    QCOMPARE(Captions(SampleSubmenu(*f.main, "Pic")), QStringList({"Blank", "Field", "Room"}));
    QCOMPARE(Captions(SampleSubmenu(*f.main, "View")), QStringList({"Ball", "Flame", "Walker"}));
  }

  void choosingASampleAddsItToTheGame() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    QString title, proposed;
    // The handler stands in for the user: it records the dialog's title and proposed number,
    // overrides the number with 20 and confirms.
    f.prompts->modals = {[&](QDialog& d) {
      auto& dialog = static_cast<TDlgAddResource&>(d);
      title = dialog.windowTitle();
      proposed = dialog.NumberEdit->text();
      dialog.NumberEdit->setText("20");
      dialog.btnOK->click();
    }};
    QAction* room = SampleItem(*f.main, "Pic", "Room");
    QVERIFY(room);
    room->trigger();
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join('|')));
    // A non-empty title proves the Add Resource dialog actually appeared and the handler ran.
    QVERIFY(!title.isEmpty());
    // The explorer lists and selects the new picture, and previews it.
    TWndExplorer* explorer = f.main->explorer();
    QCOMPARE(explorer->selectedType(), int(RtPic));
    QCOMPARE(explorer->selectedEntries().size(), size_t(1));
    QCOMPARE(explorer->selectedEntries().front()->number, 20);
    // A fresh load of the game's files finds the sample's bytes as Pic 20.
    test::RecordingHost host;
    // A separate Game loaded from disk proves the sample reached the game's files, not only the
    // open window's catalogue.
    Game reloaded(host);
    QVERIFY(reloaded.LoadGame(dir.path().string()));
    ResourceEntry* entry = reloaded.catalogue().FindEntry(RtPic, 20, -1, -1);
    QVERIFY(entry);
    ReadResult read = ReadResource(reloaded, *entry, host);
    QVERIFY(read);
    // The "Room" sample's bytes must equal what BuildDemoPicture produces.
    QVERIFY(*read.data == BuildDemoPicture());
  }

  void cancellingTheNumberAddsNothing() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    // The map grows when an entry is added, so an unchanged size after the cancelled dialog shows
    // nothing was written.
    const uintmax_t before = std::filesystem::file_size(dir.path() / "resource.map");
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    QAction* wait = SampleItem(*f.main, "Cursor", "Wait");
    QVERIFY(wait);
    wait->trigger();  // no dialog handler: the Add Resource dialog is cancelled
    QCOMPARE(std::filesystem::file_size(dir.path() / "resource.map"), before);
  }

  void aSampleWithoutAValidHeaderIsReported() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    const std::filesystem::path bad = dir.path() / "Broken.bin";
    { std::ofstream(bad, std::ios::binary) << "no header"; }
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    const QString path = QString::fromStdString(bad.string());
    // AddSample is called directly with a path outside the samples folder, bypassing the menus.
    f.main->AddSample(path);
    // value(0) gives an empty string when nothing was reported, so a missing report fails the
    // comparison instead of indexing out of range.
    QCOMPARE(f.reports.value(0), "The file your are trying to open, " + path +
                                     ", is not a valid SCI game resource, or does not contain a valid header");
    QVERIFY(f.prompts->asked.isEmpty());  // no Add Resource dialog
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::SamplesTest;
KESTRANE_APP_TEST(SamplesTest);
#include "test_samples.moc"
