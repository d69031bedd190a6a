/*
 * Runs the third pass: it restarts the source and compiles, in order, the script number, locals,
 * named strings and class numbers, then each class defined here, each instance, each procedure and
 * the synonyms. It stops at the first step that fails.
 */
#include "core/scripts/compiler/passes.h"

namespace kestrane {

bool CompileScriptNumber(Compilation& c) {
  if (!c.scriptForm) {
    c.Error(CompileError::ScriptNumberMissing);
    return false;
  }
  // Returns to the position the counting pass recorded just after the word "script", so the next
  // token is the number.
  c.lexer->Seek(*c.scriptForm);
  c.lexer->NextToken();
  auto number = c.CurrentNumber();
  if (!number) {
    c.Error(CompileError::IntegerExpected);
    return false;
  }
  // The range is inclusive: 999 is accepted, while 1000 or -1 raises message 65.
  if (*number < 0 || *number > 999) {
    c.Error(CompileError::ScriptNumberOutOfRange);
    return false;
  }
  c.scriptNumber = *number;
  // The class table is loaded only now because loading it takes the script number.
  return c.classTable.LoadClassTable(c.paths.game, c.scriptNumber, c.messages);
}

namespace {

// Every class of this script gets its number from the class table, in source order.
bool AssignSpecies(Compilation& c) {
  for (auto& object : c.classes) {
    // Classes taken from used object files are skipped and keep the species they already carry.
    if (!object.definedHere) continue;
    auto number = c.classTable.AssignClassNumber();
    if (!number) {
      c.messages.PlainError("Too many new classes in one compile (at most %d).", {int(kMaxNewClasses)});
      return false;
    }
    object.species = *number;
  }
  return true;
}

template <typename Step>
bool ForEachIndex(size_t count, Step step) {
  for (size_t i = 0; i < count; ++i)
    if (!step(int(i))) return false;
  return true;
}

}  // namespace

bool RunCompilingPass(Compilation& c) {
  c.lexer = &c.source;
  c.source.Restart();
  if (!CompileScriptNumber(c) || !CompileLocals(c) || !CompileNamedStrings(c) || !AssignSpecies(c)) return false;
  const bool ok =
      ForEachIndex(c.classes.size(), [&c](int i) { return !c.classes[size_t(i)].definedHere || CompileClass(c, i); }) &&
      ForEachIndex(c.instances.size(), [&c](int i) { return CompileInstance(c, i); }) &&
      ForEachIndex(c.procedures.size(), [&c](int i) { return CompileProcedure(c, i); }) && CompileSynonyms(c);
  // The failed flag is checked as well, so an error recorded by a step that still returned true
  // fails the pass.
  return ok && !c.failed();
}

}  // namespace kestrane
