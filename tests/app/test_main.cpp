// Runs every registered window test class on the offscreen platform with a private settings
// store; the exit status counts the classes that failed.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app_test_support.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings and desktop files go to a folder of this run alone: never the user's, and never one
  // that another run of the tests (Qt's shared test-mode folder) changes at the same time.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", home.filePath("share").toLocal8Bit());
  qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
  // The dialogs run as Qt's own widgets, which a test can answer; a platform's native colour or
  // file dialog lives outside the program.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication app(argc, argv);
  // KESTRANE_APP_TEST_CLASS=<class name> runs one class only.
  const QByteArray only = qgetenv("KESTRANE_APP_TEST_CLASS");
  int failed = 0;
  for (const auto& make : kestrane::apptest::TestRegistry()) {
    std::unique_ptr<QObject> test(make());
    if (!only.isEmpty() && !QByteArray(test->metaObject()->className()).endsWith(only)) continue;
    if (QTest::qExec(test.get(), argc, argv) != 0) ++failed;
  }
  return failed;
}
