#pragma once
// How Run Game starts a game's interpreter on this system: the launch settings file that names
// the executable, and the program and arguments that start it (never through a shell).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kestrane {

// game.ini in the folder, or kestrane.ini there when game.ini does not exist (either found
// without regard to case).
QString LaunchSettingsFile(const QString& folder);

struct LaunchPlan {
  QString program;
  QStringList arguments;
  QString workingDirectory;
  // scummvm: the arguments still lack the target, which scummvm gives the folder when it is
  // added to Kestrane's scummvm configuration (ScummvmTargetFor).
  bool needsScummvmTarget = false;
};

// Finds an installed program by name; empty when it is not installed.
using ProgramFinder = std::function<QString(const QString& name)>;
// The default finder: the PATH, then /usr/games.
QString FindInstalledProgram(const QString& name);

// The plan for `executable` (a file name in `folder`) under the launcher setting: "auto" runs
// a DOS program (.exe, .com, .bat) through dosbox when installed, else the game folder in
// scummvm when installed, else a native program directly; "dosbox" and "scummvm" insist on
// that tool; anything else is a program that receives the executable's path. Nothing when
// no way to start it exists.
std::optional<LaunchPlan> PlanLaunch(const QString& folder, const QString& executable, const QString& launcher,
                                     const ProgramFinder& find);

// Fills in what a plan lacks before it starts (scummvm's target for the folder, which may add
// the folder to Kestrane's scummvm configuration); false when that fails.
bool CompleteLaunch(LaunchPlan& plan);

// The plan for a folder whose launch settings name no executable: scummvm on the folder when
// the launcher is "auto" or "scummvm" and scummvm is installed; otherwise nothing (the
// executable must be asked for).
std::optional<LaunchPlan> PlanWithoutExecutable(const QString& folder, const QString& launcher,
                                                const ProgramFinder& find);

}  // namespace kestrane
