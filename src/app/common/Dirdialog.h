#pragma once
// The shared game-folder browser: the desktop's own folder chooser (with its places and path
// field) under a title and a prompt. With the map check on, a chosen folder without a resource
// map is refused with the map check's status line and the chooser opens again.
#include <QString>

class QWidget;

namespace kestrane {

// The status line for `folder` under the map check: "RESOURCE.MAP exists: YES",
// "RESMAP.000 exists: YES" or "RESOURCE.MAP/RESMAP.000 exists: NO".
QString MapCheckText(const QString& folder, bool* found = nullptr);

// Runs the chooser; the chosen folder without a trailing slash, or empty when cancelled.
QString ChooseFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& start, bool mapCheck);

}  // namespace kestrane
