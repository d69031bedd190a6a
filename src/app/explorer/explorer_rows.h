#pragma once
// The texts of the resource list's rows and the keys its columns sort by.
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <set>

#include "core/archive/catalogue.h"

// A row keeps its entry's key, never the entry's address.
Q_DECLARE_METATYPE(kestrane::EntryKey)

namespace kestrane {

class Game;
class IniFile;

// Columns of lvResources, in order.
enum ExplorerColumn { ColName = 0, ColNumber, ColSize, ColPackage, ColOffset, ColEncoding, ColCount };

// The column texts of an entry's row. The name is the game.ini name ("n%03d" in the section
// named after the type) when there is one, else "%s%03d" of type name and number.
QStringList RowTexts(const ResourceEntry& entry, const IniFile* gameIni);
// "%03d" of a number.
QString Number3(int number);
// The size column: unpacked size / 1024 with thousands separators, two decimals and " KB".
QString SizeText(uint32_t bytes);
// "0x" and seven upper-case hexadecimal digits.
QString OffsetText(uint32_t offset);

// Sort columns as the header clicks number them: -1 the name, 0 number, 1 size, 2 package,
// 3 offset, 4 encoding.
// Whether the row `a` sorts before `b` (ascending) under that column.
bool RowLess(const QStringList& a, const QStringList& b, int sortColumn);

// The tooltip of a row whose map record a newer one shadows.
inline constexpr const char* kShadowedTip = "An older copy: the game uses the newer one. Rebuild removes it.";

// The entries of `type` that another record of the same type and number shadows: the game reads
// the first record of a resource in its map, and a save puts the newer copy first. Only SCI0
// maps are written, so other layouts have none.
std::set<const ResourceEntry*> ShadowedEntries(const Game& game, int type);

}  // namespace kestrane
