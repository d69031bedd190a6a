#pragma once
// The lexer: cuts one source buffer into tokens, skipping white space and comments, reads
// string literals, and keeps the line counter that every message carries. Each source file
// (the main file and every include file) gets a lexer of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/scripts/compiler/compile_messages.h"
#include "core/scripts/compiler/define_table.h"

namespace kestrane {

// The longest token text; a longer token ends the compile.
inline constexpr size_t kMaxTokenLength = 2047;

// A place in the source: the cursor and the line counter that goes with it.
struct SourcePosition {
  size_t cursor = 0;
  uint16_t line = 1;
};

class Lexer {
 public:
  // `name` is the name messages show for this file. Errors go to `messages`.
  Lexer(std::string text, std::string name, CompileMessages& messages);

  // Skips white space and comments and returns the next token; the empty token is the end of
  // the text (or a character that ends the token stream, or an overlong token, which is an
  // error).
  const std::string& NextToken();
  // Puts the last token back: cursor and line return to where they were before it.
  void UngetToken();
  const std::string& token() const { return m_token; }
  // Whether the current token came from a brace token ({My Name}).
  bool braceToken() const { return m_brace; }
  // Whether the last NextToken found the end of the text (an empty brace token is a token).
  bool atEnd() const { return m_token.empty() && !m_brace; }
  // Whether the current token is exactly `text` (never true for a brace token).
  bool Is(std::string_view text) const { return !m_brace && m_token == text; }

  // Raw access for the parser: the character under the cursor ('\0' at the end) and a step
  // over it (line feeds counted).
  char Peek() const { return m_text[m_cursor]; }
  void Advance();

  // Reads a double-quoted literal whose opening quote was the last token, with its escapes and
  // '+' continuations; nothing when the text ends first (no message) or a continuation has no
  // opening quote (message 67).
  std::optional<std::string> ReadStringLiteral();
  // Moves past a double-quoted literal without keeping it; false when the text ends first.
  bool SkipStringLiteral();
  // Reads the raw characters up to the next single quote and moves past it; nothing when the
  // text ends first.
  std::optional<std::string> ReadSaidText();

  SourcePosition position() const { return {m_cursor, m_line}; }
  void Seek(SourcePosition p);
  // Back to the start of the text at line 1 (each pass starts so).
  void Restart() { Seek({0, 1}); }

  void setAssemblerMode(bool on) { m_asm = on; }
  // The define table to substitute from, or null while substitution is off.
  void setDefines(const DefineTable* defines) { m_defines = defines; }

  const std::string& name() const { return m_name; }
  int line() const { return m_line; }
  // Reports numbered message n against this file and its current line.
  void Error(CompileError error, const std::vector<MessageArg>& args = {});
  CompileMessages& messages() { return m_messages; }

 private:
  bool SkipBlankAndComments();
  void ReadWord(size_t start);
  bool SetToken(size_t start, size_t end);
  bool ScanLiteral(std::string* out);

  std::string m_text;  // ends with a NUL that stops every scan
  std::string m_name;
  CompileMessages& m_messages;
  size_t m_cursor = 0;
  uint16_t m_line = 1;
  SourcePosition m_before;
  std::string m_token;
  bool m_brace = false;
  bool m_asm = false;
  const DefineTable* m_defines = nullptr;
};

}  // namespace kestrane
