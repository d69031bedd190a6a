#pragma once
// Starting a game folder in scummvm. scummvm plays only games it was told of: the folder is
// first added to a configuration of Kestrane's own (the user's own scummvm list is left alone),
// and then started by the target name scummvm gave it there.
#include <QString>
#include <QStringList>

namespace kestrane {

// Kestrane's scummvm configuration file, under the user's configuration folder.
QString ScummvmConfigFile();

// The arguments that add `folder` to `config`, and those that start a target from it. The
// music driver is the silent one: the default driver fails without the original game's
// patches.
QStringList ScummvmAddArguments(const QString& config, const QString& folder);
QStringList ScummvmStartArguments(const QString& config, const QString& target);

// The target whose path is `folder` in the text of a scummvm configuration; empty when none
// is.
QString FindScummvmTarget(const QString& configText, const QString& folder);

// The target of `folder` in `config`; when it has none yet, the folder is added with `scummvm`
// first (waiting for it). Empty when scummvm failed or did not recognise the folder as a game.
QString ScummvmTargetFor(const QString& scummvm, const QString& config, const QString& folder);

}  // namespace kestrane
