#include "app/explorer/explorer_rows.h"

#include <QLocale>

#include <map>
#include <tuple>

#include "core/archive/game.h"
#include "core/archive/ini_file.h"
#include "core/archive/map_records.h"
#include "core/archive/resource_types.h"

namespace kestrane {

QString Number3(int number) { return QStringLiteral("%1").arg(number, 3, 10, QChar('0')); }

QString SizeText(uint32_t bytes) {
  // Thousands separators as the English locale writes them, whatever the system's locale.
  return QLocale(QLocale::English).toString(bytes / 1024.0, 'f', 2) + " KB";
}

QString OffsetText(uint32_t offset) {
  return "0x" + QStringLiteral("%1").arg(offset, 7, 16, QChar('0')).toUpper();
}

QStringList RowTexts(const ResourceEntry& entry, const IniFile* gameIni) {
  const QString typeName = TypeInfo(entry.type).name;
  QString name;
  if (gameIni)
    name = QString::fromStdString(gameIni->value(typeName.toStdString(), "n" + Number3(entry.number).toStdString()));
  if (name.isEmpty()) name = typeName + Number3(entry.number);
  return {name,
          Number3(entry.number),
          SizeText(entry.unpackedSize),
          QString::number(entry.volume),
          OffsetText(entry.offset),
          entry.method == 0 ? QStringLiteral("none") : QString::number(entry.method)};
}

namespace {

long long IntegerKey(const QString& text) {
  bool ok = false;
  const long long value = text.startsWith("0x") ? text.mid(2).toLongLong(&ok, 16) : text.toLongLong(&ok, 10);
  return ok ? value : 0;
}

}  // namespace

bool RowLess(const QStringList& a, const QStringList& b, int sortColumn) {
  const int column = sortColumn + 1;
  switch (column) {
    case ColNumber:
    case ColPackage:
    case ColOffset:
    case ColEncoding:  // "none" reads as 0
      return IntegerKey(a.value(column)) < IntegerKey(b.value(column));
    default:
      // The name and the size compare as text, so "10.00 KB" sorts before "9.00 KB".
      return a.value(column).compare(b.value(column), Qt::CaseInsensitive) < 0;
  }
}

std::set<const ResourceEntry*> ShadowedEntries(const Game& game, int type) {
  std::set<const ResourceEntry*> shadowed;
  if (game.version().volumeFormat != 0) return shadowed;
  const std::optional<Bytes> map = game.LoadGameFile("resource.map");
  if (!map) return shadowed;
  // Where each of the type's records stands in the map, by its number and location.
  std::map<std::tuple<int, int, uint32_t>, size_t> positions;
  for (const MapRecord& record : ReadMapRecords(*map)) {
    if (IdentifierType(record.id) != type) continue;
    positions.emplace(std::tuple(IdentifierNumber(record.id), record.location.volume, record.location.offset),
                      record.position);
  }
  // Per number, the entry whose record comes first is the one the game reads.
  std::map<int, std::pair<size_t, const ResourceEntry*>> first;
  for (const ResourceEntry* entry : game.catalogue().entries(type)) {
    const auto found = positions.find(std::tuple(int(entry->number), int(entry->volume), entry->offset));
    if (found == positions.end()) continue;
    auto [live, added] = first.try_emplace(entry->number, found->second, entry);
    if (added) continue;
    if (found->second < live->second.first) {
      shadowed.insert(live->second.second);
      live->second = {found->second, entry};
    } else {
      shadowed.insert(entry);
    }
  }
  return shadowed;
}

}  // namespace kestrane
