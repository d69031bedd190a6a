/*
 * Converts between game bytes and Qt text one byte per character through Latin-1. It also finds
 * and names typed characters above U+00FF, which have no byte.
 */
#include "app/common/latin1_text.h"

#include <QStringList>

namespace kestrane {

QString BytesText(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

std::string TextBytes(const QString& text) { return text.toLatin1().toStdString(); }

QString UnstorableCharacters(const QString& text) {
  QString found;
  for (const QChar c : text)
    if (c.unicode() > 0xFF && !found.contains(c)) found += c;
  return found;
}

QString UnstorableMessage(const QString& characters) {
  QStringList quoted;
  // Each character is quoted with its code point as at least four zero-padded hex digits: an em
  // dash gives U+2014.
  for (const QChar c : characters) quoted << QStringLiteral("\"%1\" (U+%2)").arg(c).arg(c.unicode(), 4, 16, QChar('0')).toUpper();
  return "The game's character set cannot store " + quoted.join(", ") + ". Change them; nothing is stored until then.";
}

}  // namespace kestrane
