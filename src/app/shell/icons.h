#pragma once
// The program's icons, drawn at start-up: one per resource type (index = type number, 29 the
// game) and one per tool-bar command.
#include <QIcon>

namespace kestrane {

// The type's icon (types 0..29); the image index of the type table picks the colour.
QIcon ResourceTypeIcon(int type);
// A tool bar command's icon, by a short key ("open", "close", "run", "help", "sound").
QIcon CommandIcon(const QString& key);
// The same icon in grey, for the tool bar's "Always Colour" off state.
QIcon GreyIcon(const QIcon& icon);

}  // namespace kestrane
