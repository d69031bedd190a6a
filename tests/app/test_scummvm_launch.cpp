// Run Game through scummvm: the target found for a folder in Kestrane's scummvm configuration,
// and the plan for a game folder whose launch settings name no executable.
#include <QTest>

#include "app/shell/run_game.h"
#include "app/shell/scummvm_launch.h"
#include "app_test_support.h"

namespace kestrane::apptest {

class ScummvmLaunchTest : public QObject {
  Q_OBJECT

 private slots:
  // Three sections name paths, but the [scummvm] section belongs to the program itself and is
  // passed over, so "/games/quest" can only reach the last game section. That section's path ends
  // in a slash, and the folder matches it written with or without one. A folder that no section
  // names gives an empty target.
  void targetOfAFolder() {
    const QString config =
        "[scummvm]\npath=/games/quest\n\n"
        "[sci-fanmade-demo-fallback]\ngameid=sci-fanmade\npath=/games/other\n\n"
        "[sci-fanmade-demo-fallback-1]\ngameid=sci-fanmade\npath=/games/quest/\n";
    struct Case {
      const char* folder;
      const char* target;
    };
    const Case cases[] = {
        {"/games/other", "sci-fanmade-demo-fallback"},
        {"/games/quest", "sci-fanmade-demo-fallback-1"},  // the [scummvm] section is no game
        {"/games/quest/", "sci-fanmade-demo-fallback-1"},
        {"/games/none", ""},
    };
    for (const Case& c : cases) QCOMPARE(FindScummvmTarget(config, c.folder), QString(c.target));
  }

  // onlyScummvm finds a program only for the name "scummvm"; none finds nothing. The launchers
  // "auto", "scummvm" and empty each give a plan that runs the found scummvm in the game folder
  // and still has to learn the game's target.
  void aGameWithoutExecutableRunsInScummvmAtOnce() {
    auto onlyScummvm = [](const QString& name) { return name == "scummvm" ? QString("/usr/games/scummvm") : QString(); };
    auto none = [](const QString&) { return QString(); };
    for (const char* launcher : {"auto", "scummvm", ""}) {
      const auto plan = PlanWithoutExecutable("/g", launcher, onlyScummvm);
      QVERIFY(plan);
      QCOMPARE(plan->program, QString("/usr/games/scummvm"));
      QCOMPARE(plan->workingDirectory, QString("/g"));
      QVERIFY(plan->needsScummvmTarget);
    }
    QVERIFY(!PlanWithoutExecutable("/g", "dosbox", onlyScummvm));  // dosbox needs the executable
    // With "auto" and no scummvm found there is nothing to run, so no plan is made.
    QVERIFY(!PlanWithoutExecutable("/g", "auto", none));
    // Starting a target passes the configuration with -c and "-e null" before the target name.
    // Adding a game passes the folder as --path after --add.
    QCOMPARE(ScummvmStartArguments("/c/scummvm.ini", "sci-fanmade-demo-fallback"),
             QStringList({"-c", "/c/scummvm.ini", "-e", "null", "sci-fanmade-demo-fallback"}));
    QCOMPARE(ScummvmAddArguments("/c/scummvm.ini", "/g"), QStringList({"-c", "/c/scummvm.ini", "--add", "--path=/g"}));
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::ScummvmLaunchTest;
KESTRANE_APP_TEST(ScummvmLaunchTest);
#include "test_scummvm_launch.moc"
