/*
 * Reads the file-name part of use and include forms, the define form, and whole include files.
 * ProcessInclude starts at depth 0. ProcessIncludeAt reads the name, loads the file from the
 * include path and points c.lexer at a lexer over that file while ReadIncludeFile walks its forms;
 * it then restores the outer lexer. ReadIncludeFile and ProcessIncludeAt call each other, one
 * level deeper for each nested include, and the depth check ends the chain at kMaxIncludeDepth.
 * With store false the forms are still parsed and checked, but nothing is added to the define
 * table.
 */
#include "core/scripts/compiler/defines_includes.h"

#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/search_path.h"

namespace kestrane {
std::optional<std::string> ReadQuotedFileName(Lexer& lex) {
  std::string name;
  char previous = '\0';
  // A quote after a backslash does not end the name, and both characters are kept: the input a\"b"
  // gives the name a\"b.
  while (!(lex.Peek() == '"' && previous != '\\')) {
    if (lex.Peek() == '\0') return std::nullopt;
    previous = lex.Peek();
    name.push_back(previous);
    lex.Advance();
  }
  // Steps over the closing quote so the next token starts after it.
  lex.Advance();
  return name;
}

std::optional<std::string> ReadFileNameForm(Compilation& c) {
  Lexer& lex = *c.lexer;
  lex.NextToken();
  if (!lex.Is("\"")) {
    c.Error(CompileError::QuoteExpected);
    return std::nullopt;
  }
  auto name = ReadQuotedFileName(lex);
  if (!name) {
    c.Error(CompileError::OutBracketExpected);
    return std::nullopt;
  }
  if (!ExpectClose(c)) return std::nullopt;
  return name;
}

namespace {

// The top level of an include file: define and include forms only.
bool ReadIncludeFile(Compilation& c, bool store, int depth);

bool ProcessIncludeAt(Compilation& c, bool store, int depth) {
  const auto name = ReadFileNameForm(c);
  if (!name) return false;
  if (depth >= kMaxIncludeDepth) {
    c.ErrorAt("Include files nested more than %d deep.", {kMaxIncludeDepth});
    return false;
  }
  auto bytes = ReadOnPath(c.paths.include, *name);
  if (!bytes) {
    c.messages.PlainError("Unable to open file: %s for reading!", {*name});
    return false;
  }
  // Messages from this lexer carry the include file's name and its own line numbers.
  Lexer include(std::string(bytes->begin(), bytes->end()), *name, c.messages);
  Lexer* outer = c.lexer;
  c.lexer = &include;
  const bool ok = ReadIncludeFile(c, store, depth + 1);
  // The outer lexer is restored whether reading succeeded or not, so the caller goes on in its own
  // file.
  c.lexer = outer;
  return ok;
}

bool ReadIncludeFile(Compilation& c, bool store, int depth) {
  return ForEachForm(c, CompileError::InvalidHeaderSegment, [&](const std::string& word) -> std::optional<bool> {
    if (word == "define") return ParseDefineForm(c, store);
    if (word == "include") return ProcessIncludeAt(c, store, depth);
    return std::nullopt;
  });
}

}  // namespace

bool ParseDefineForm(Compilation& c, bool store) {
  Lexer& lex = *c.lexer;
  std::string name = lex.NextToken();
  std::string value = lex.NextToken();
  // Checked after both reads: if the text ended before the name or the value, the last NextToken
  // found the end and atEnd is true.
  if (lex.atEnd()) {
    c.Error(CompileError::OutBracketExpected);
    return false;
  }
  if (!ExpectClose(c)) return false;
  if (store) c.defines.Add(std::move(name), std::move(value));
  return true;
}

bool ProcessInclude(Compilation& c, bool store) { return ProcessIncludeAt(c, store, 0); }

}  // namespace kestrane
