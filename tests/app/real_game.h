#pragma once
// The fixture game opened in a main window whose dialogs are all real (drive them with a
// ModalScript).
#include <QFile>
#include <QString>
#include <QTest>
#include <filesystem>

#include "app/explorer/Explorer.h"
#include "app_test_support.h"

namespace kestrane::apptest {

inline QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

struct RealGame {
  // `shown`: the main window is on screen, as the previews need.
  explicit RealGame(bool shown = false) : f(Dialogs::Real) {
    WriteFixtureGame(dir.path());
    if (shown) f.main->show();
    ok = f.main->OpenGameAt(Path(dir.path()));
    explorer = f.main->explorer();
  }
  // Selects the row of `type` and `number`.
  void select(int type, int number) {
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(type, number, -1, -1));
  }
  // Another program changes a volume behind the catalogue: the header of `type` `number` in
  // `volumeFile` then names another resource.
  void damageHeader(int type, int number, const char* volumeFile) {
    const ResourceEntry* entry = f.main->game().catalogue().FindEntry(type, number, -1, -1);
    QFile volume(Path(dir.path() / volumeFile));
    QVERIFY(volume.open(QIODevice::ReadWrite));
    volume.seek(entry->offset);
    volume.write(QByteArray("\x07\x99", 2));
  }
  test::TempDir dir;
  MainFixture f;
  TWndExplorer* explorer = nullptr;
  bool ok = false;
};

}  // namespace kestrane::apptest
