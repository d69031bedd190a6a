/*
 * Runs the second pass over the top-level forms. It declares each class, instance and procedure
 * with its name and the source position after that name, and reads used object files into
 * externals, classes and, for script 0, the global variables. It also collects the publics list
 * and the preload flag, walks the local entries, and runs defines and includes with the flag set
 * to true. Bodies are skipped here; the recorded positions let the compiling pass come back to
 * them. Any defines gathered are then handed to the source lexer, which the compiling pass
 * restarts and reads.
 */
#include "core/scripts/compiler/defines_includes.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/skip_form.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {
namespace {

// `[public] Name`: the optional word and the name (message `noName` when it is no
// identifier). The flag is set when "public" was there.
std::optional<std::string> ReadDeclaredName(Compilation& c, bool& isPublic, CompileError noName) {
  Lexer& lex = *c.lexer;
  lex.NextToken();
  // The word "public" is optional: "(class public Foo" sets the flag and yields Foo, and "(class
  // Foo" yields Foo with the flag cleared.
  isPublic = lex.Is("public");
  if (isPublic) lex.NextToken();
  if (!IsIdentifier(lex.token(), lex.braceToken())) {
    c.Error(noName);
    return std::nullopt;
  }
  return lex.token();
}

bool DeclareObject(Compilation& c, bool isClass) {
  ObjectRecord object;
  // Instances use the same name check, so a missing instance name also reports the class-name
  // message, 17.
  auto name = ReadDeclaredName(c, object.isPublic, CompileError::ClassNameExpected);
  if (!name) return false;
  // The name is added to the script's strings and its offset stored; a failure there stops the
  // pass.
  auto offset = c.AppendString(*name);
  if (!offset) return false;
  object.name = *name;
  object.nameOffset = *offset;
  object.afterName = c.lexer->position();
  // Only classes are marked as defined here; instances go to their own list.
  object.definedHere = isClass;
  (isClass ? c.classes : c.instances).push_back(std::move(object));
  return SkipForm(*c.lexer);
}

bool DeclareProcedure(Compilation& c) {
  ProcedureRecord procedure;
  Lexer& lex = *c.lexer;
  lex.NextToken();
  procedure.isPublic = lex.Is("public");
  if (procedure.isPublic) lex.NextToken();
  if (!lex.Is("(")) {
    c.Error(CompileError::InBracketExpected);
    return false;
  }
  lex.NextToken();
  if (!IsIdentifier(lex.token(), lex.braceToken())) {
    c.Error(CompileError::ProcedureNameExpected);
    return false;
  }
  procedure.name = lex.token();
  procedure.afterName = lex.position();
  c.procedures.push_back(std::move(procedure));
  // After the name, the first skip ends the name's group and the second ends the procedure form.
  return SkipForm(lex) && SkipForm(lex);
}

bool DeclarePreload(Compilation& c) {
  c.lexer->NextToken();
  // Only "(preload text)" is accepted; any other word raises message 64.
  if (!c.lexer->Is("text")) {
    c.Error(CompileError::BadPreloadSyntax);
    return false;
  }
  c.preloadText = true;
  return ExpectClose(c);
}

// Counts the local slots: each entry is one slot or its array size.
bool CountLocals(Compilation& c) {
  Lexer& lex = *c.lexer;
  for (;;) {
    lex.NextToken();
    // Reaching the end of the source before ')' raises message 3.
    if (lex.atEnd()) {
      c.Error(CompileError::OutBracketExpected);
      return false;
    }
    if (lex.Is(")")) return true;
    if (lex.Is("=")) {
      lex.NextToken();
      // After "=", a bracketed value is skipped as a whole, while a plain value is the single
      // token already read.
      if (lex.Is("(") && !SkipForm(lex)) return false;
      continue;
    }
    // Any other token is an entry handed to ReadIndexSuffix; a failure there ends the pass.
    if (!ReadIndexSuffix(c)) return false;
  }
}

void AddUsedClass(Compilation& c, const ObjectFileClass& used) {
  ObjectRecord object;
  object.name = used.name;
  object.species = used.species;
  object.superClass = used.superClass;
  object.propertySelectors = used.propertySelectors;
  object.propertyValues = used.propertyValues;
  object.methodSelectors = used.methodSelectors;
  // The method offsets are zero-filled to one entry per method selector, so the two lists keep the
  // same length.
  object.methodOffsets.assign(used.methodSelectors.size(), 0);
  object.compiled = true;
  c.classes.push_back(std::move(object));
}

bool DeclareUse(Compilation& c) {
  const auto name = ReadFileNameForm(c);
  if (!name) return false;
  auto file = ReadObjectFile(c.paths.object, *name, false, c.messages);
  if (!file) return false;
  // Each public of the used file becomes an external, paired with that file's script number.
  for (const auto& p : file->publics) c.externals.push_back({p.name, p.number, file->scriptNumber});
  for (const auto& used : file->classes) AddUsedClass(c, used);
  // Only script 0 supplies globals, and its list replaces the current one; with two such files the
  // later one wins.
  if (file->scriptNumber == 0 && !file->variables.empty()) {
    c.variables.Clear(VarKind::Global);
    for (const auto& v : file->variables) c.variables.Add(VarKind::Global, v);
  }
  return true;
}

bool DeclarePublics(Compilation& c) {
  // The flag is set even when the publics form lists nothing.
  c.hasPublicsForm = true;
  return ForEachUntilClose(c, [&] {
    c.publics.push_back(c.lexer->token());
    return true;
  });
}

std::optional<bool> DeclareForm(Compilation& c, const std::string& word) {
  if (word == "class") return DeclareObject(c, true);
  if (word == "instance") return DeclareObject(c, false);
  if (word == "procedure") return DeclareProcedure(c);
  if (word == "string" || word == "synonyms") return SkipForm(*c.lexer);
  if (word == "preload") return DeclarePreload(c);
  if (word == "local") return CountLocals(c);
  if (word == "script") {
    c.lexer->NextToken();
    // The counting pass already checked this form's shape, so the number and ')' are stepped over
    // unread.
    c.lexer->NextToken();
    return true;
  }
  if (word == "define") return ParseDefineForm(c, true);
  if (word == "include") return ProcessInclude(c, true);
  if (word == "use") return DeclareUse(c);
  if (word == "publics") return DeclarePublics(c);
  return std::nullopt;
}

}  // namespace

bool RunDeclaringPass(Compilation& c) {
  if (!ForEachTopLevelForm(c, [&c](const std::string& word) { return DeclareForm(c, word); })) return false;
  // Defines are handed to the source lexer only when at least one was gathered.
  if (!c.defines.empty()) c.source.setDefines(&c.defines);
  return true;
}

}  // namespace kestrane
