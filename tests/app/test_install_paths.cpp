// The binary that file associations open: an installed copy (share/kestrane beside its bin/)
// or a build tree's, named in the desktop entry and in the Settings page's note.
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/shell/file_associations.h"
#include "app_test_support.h"

namespace kestrane::apptest {

class InstallPathsTest : public QObject {
  Q_OBJECT

 private slots:
  // Only usr/bin has a share/kestrane beside its parent; build-x has none.
  void desktopEntryRunsTheBinaryThatWroteIt_data() {
    QTest::addColumn<QString>("binDir");
    QTest::addColumn<bool>("hasProgramFolder");
    QTest::addColumn<QString>("noteWord");
    QTest::newRow("installed prefix") << "usr/bin" << true << "installed copy";
    QTest::newRow("build tree") << "build-x/bin" << false << "build tree";
    // Here the binary's parent is opt/k/bin, which holds no share/kestrane, so the folder at opt/k
    // does not count and the binary is treated as a build tree.
    QTest::newRow("share folder one level off") << "opt/k/bin/sub" << false << "build tree";
  }

  void desktopEntryRunsTheBinaryThatWroteIt() {
    QFETCH(QString, binDir);
    QFETCH(bool, hasProgramFolder);
    QFETCH(QString, noteWord);
    // Separate temporary folders keep the layout, the data and the config apart.
    test::TempDir root, data, config;
    const QDir top(QString::fromStdString(root.path().string()));
    QVERIFY(top.mkpath(binDir));
    QVERIFY(top.mkpath("usr/share/kestrane"));
    QVERIFY(top.mkpath("opt/k/share/kestrane"));
    const QString program = top.filePath(binDir + "/kestrane");

    QCOMPARE(IsInstalledProgram(program), hasProgramFolder);
    const QString note = AssociatedProgramNote(program);
    QVERIFY2(note.contains(noteWord) && note.contains(program), qPrintable(note));

    FileAssociations assoc(QString::fromStdString(data.path().string()),
                           QString::fromStdString(config.path().string()), program);
    assoc.load();
    // Saves with the first and last of the four flags set.
    QVERIFY(assoc.save({true, false, false, true}));
    // Both the file desktop entry and the folder desktop entry must run this exact binary.
    for (const QString& entry : {assoc.desktopFile(), assoc.folderDesktopFile()}) {
      QFile f(entry);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray text = f.readAll();
      // The path is quoted, so spaces in it survive, and it is followed by %f for the opened file.
      QVERIFY2(text.contains("Exec=\"" + program.toUtf8() + "\" %f\n"), text.constData());
    }
  }
};

KESTRANE_APP_TEST(InstallPathsTest);

}  // namespace kestrane::apptest

#include "test_install_paths.moc"
