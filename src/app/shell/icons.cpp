/*
 * Draws the program's icons at run time as rounded, coloured badges with one or two white letters,
 * each rendered at 16, 24 and 32 pixels into one QIcon. ResourceTypeIcon uses a fixed look for two
 * special types and otherwise takes letters from the type table's name and a hue from the type
 * number, caching each result per type. CommandIcon maps short keys to a colour and glyph.
 * GreyIcon redraws any icon at the same three sizes in grey, keeping alpha.
 */
#include "app/shell/icons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

QPixmap Badge(const QColor& colour, const QString& letters, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(colour.darker(150));
  p.setBrush(colour);
  // The half-pixel inset puts the one-pixel antialiased outline on pixel centres. The corner
  // radius is a fifth of the side, so a 24-pixel badge gets 4.8.
  p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
  QFont font = p.font();
  font.setBold(true);
  // Integer sizing: at 24 pixels, two letters get 10-pixel text and one letter gets 16. At 16
  // pixels they get 6 and 10.
  font.setPixelSize(letters.size() > 1 ? size * 5 / 12 : size * 2 / 3);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
  return pixmap;
}

QIcon MakeIcon(const QColor& colour, const QString& letters) {
  QIcon icon;
  for (int size : {16, 24, 32}) icon.addPixmap(Badge(colour, letters, size));
  return icon;
}

}  // namespace

QIcon ResourceTypeIcon(int type) {
  static QHash<int, QIcon> cache;
  if (auto it = cache.find(type); it != cache.end()) return *it;
  QString letters;
  QColor colour;
  if (type == RtGameExplorer) {
    letters = "G";
    colour = QColor(0x30, 0x60, 0x90);
  } else if (type == RtScriptHeader) {
    letters = "H";
    colour = QColor(0x60, 0x60, 0x60);
  } else {
    const ResourceTypeInfo& info = TypeInfo(type);
    letters = QString::fromLatin1(info.name).left(2);
    // Spread the hues of the 28 kinds around the colour wheel.
    colour = QColor::fromHsv((type * 47) % 360, 170, 190);
  }
  return cache[type] = MakeIcon(colour, letters);
}

QIcon CommandIcon(const QString& key) {
  static const QHash<QString, QPair<QColor, QString>> looks = {
      {"new", {QColor(0x2e, 0x8b, 0x57), "+"}},  {"open", {QColor(0xd4, 0x9a, 0x1e), "O"}},
      {"close", {QColor(0xa0, 0x30, 0x30), "X"}}, {"run", {QColor(0x20, 0x90, 0x40), ">"}},
      {"help", {QColor(0x30, 0x50, 0xb0), "?"}},  {"sound", {QColor(0x80, 0x40, 0xa0), "S"}},
  };
  // An unlisted key falls back to grey with its first character upper-cased, so "save" draws a
  // grey "S".
  const auto look = looks.value(key, {QColor(Qt::gray), key.left(1).toUpper()});
  return MakeIcon(look.first, look.second);
}

QIcon GreyIcon(const QIcon& icon) {
  QIcon grey;
  for (int size : {16, 24, 32}) {
    QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const int g = qGray(row[x]);
        row[x] = qRgba(g, g, g, qAlpha(row[x]));
      }
    }
    grey.addPixmap(QPixmap::fromImage(image));
  }
  return grey;
}

}  // namespace kestrane
