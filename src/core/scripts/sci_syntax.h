#pragma once
// The script editors' highlighting tokenizer: splits one line of script source into comment,
// reserved-word, number, white-space, string, operator and normal tokens. A block comment may
// run over several lines, so each line starts in the range its predecessor ended in.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrane {

// What a token is; the values are the highlighter's token kinds.
enum class SciTokenKind : uint8_t {
  Comment = 0,
  ReservedWord = 1,
  EndOfLine = 2,  // a NUL inside the line: the rest of the line is left uncoloured
  Number = 3,
  Space = 4,  // white space and line feeds
  String = 5,  // string and said literals
  Symbol = 6,  // operator characters
  Normal = 7,  // identifiers and any other character
};

// The state carried from one line to the next.
enum class SciRange : uint8_t {
  Normal = 0,
  BlockComment = 1,  // inside /* ... */
};

struct SciToken {
  std::size_t pos = 0;
  std::size_t length = 0;
  SciTokenKind kind = SciTokenKind::Normal;
  bool operator==(const SciToken&) const = default;
};

// Walks the tokens of one line. The tokens tile the line: each starts where the previous one
// ended, none is empty, and the last ends at the line's end. Reads only inside `line`, which
// must outlive the scanner.
class SciLineScanner {
 public:
  SciLineScanner(std::string_view line, SciRange range);
  // Stores the next token in `token`; false once the line is used up.
  bool next(SciToken& token);
  // The range after the tokens returned so far (the next line's range once the line is done).
  SciRange range() const { return m_range; }

 private:
  unsigned char at(std::size_t pos) const;
  SciTokenKind commentRest();
  SciTokenKind literal(unsigned char quote);
  SciTokenKind slash();
  void skipWhile(bool (*member)(unsigned char));

  std::string_view m_line;
  std::size_t m_run = 0;
  SciRange m_range;
};

struct SciLineTokens {
  std::vector<SciToken> tokens;
  SciRange range = SciRange::Normal;  // the range the next line starts in
};

// All tokens of `line` (one line, without its line break) starting in `range`.
SciLineTokens TokenizeSciLine(std::string_view line, SciRange range);

// Whether `word` is one of the 50 reserved words (compared exactly, case-sensitive).
bool IsSciReservedWord(std::string_view word);

// Whether `c` belongs to an identifier: an ASCII letter, a digit or '_'.
bool IsSciIdentChar(unsigned char c);

}  // namespace kestrane
