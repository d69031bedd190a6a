#pragma once
// Game texts in the editors' fields: the game's 8-bit character set shown as Latin-1, and the
// typed characters it cannot store.
#include <QString>
#include <string>

namespace kestrane {

// The Latin-1 view of a byte string: each byte one character, so texts round-trip exactly.
QString BytesText(const std::string& bytes);
std::string TextBytes(const QString& text);
// The characters of `text` that no byte of the game's 8-bit character set holds, each once, in
// the order they first appear ("—“" for an em dash and a curly quote); empty when all fit.
QString UnstorableCharacters(const QString& text);
// The status text that names them.
QString UnstorableMessage(const QString& characters);

}  // namespace kestrane
