/*
 * Runs the first pass over the top-level forms. It records where the script, string, local and
 * synonyms forms start, skips class, instance, procedure and preload bodies, runs defines and
 * includes, and adds up the public and class counts from each used object file's header. Once
 * every form has passed, it loads the game's selector and kernel-name tables. CountForm's nullopt
 * marks a word this pass does not handle.
 */
#include "core/scripts/compiler/defines_includes.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/skip_form.h"

namespace kestrane {
namespace {

// Remembers where a form that may appear once starts; message `twice` when it appears again.
bool LocateSingle(Compilation& c, std::optional<SourcePosition>& where, CompileError twice) {
  // A second string or local form raises its own message, 7 or 9, instead of being recorded again.
  if (where) {
    c.Error(twice);
    return false;
  }
  where = c.lexer->position();
  return SkipForm(*c.lexer);
}

bool CountScript(Compilation& c) {
  if (c.scriptForm) {
    c.Error(CompileError::ScriptNumberTwice);
    return false;
  }
  // Only the shape "(script N)" is checked here; the number itself is read and range-checked by
  // CompileScriptNumber.
  c.scriptForm = c.lexer->position();
  c.lexer->NextToken();
  return ExpectClose(c);
}

// `(use "name")`: the header's counts size the tables of the declaring pass.
bool CountUse(Compilation& c) {
  const auto name = ReadFileNameForm(c);
  if (!name) return false;
  auto header = ReadObjectFile(c.paths.object, *name, true, c.messages);
  if (!header) return false;
  // The counts accumulate, so two use forms with 3 and 4 publics give 7.
  c.usedPublicCount += header->publicCount;
  c.usedClassCount += header->classCount;
  return true;
}

bool CountPublics(Compilation& c) {
  return ForEachUntilClose(c, [] { return true; });
}

std::optional<bool> CountForm(Compilation& c, const std::string& word) {
  if (word == "script") return CountScript(c);
  if (word == "class" || word == "instance" || word == "procedure" || word == "preload") return SkipForm(*c.lexer);
  if (word == "synonyms") {
    c.synonymsForm = c.lexer->position();  // a later form replaces an earlier one
    return SkipForm(*c.lexer);
  }
  if (word == "string") return LocateSingle(c, c.stringForm, CompileError::StringSegmentTwice);
  if (word == "local") return LocateSingle(c, c.localForm, CompileError::LocalSegmentTwice);
  if (word == "define") return ParseDefineForm(c, false);
  if (word == "include") return ProcessInclude(c, false);
  if (word == "use") return CountUse(c);
  if (word == "publics") return CountPublics(c);
  return std::nullopt;
}

}  // namespace

bool RunCountingPass(Compilation& c) {
  if (!ForEachTopLevelForm(c, [&c](const std::string& word) { return CountForm(c, word); })) return false;
  // Selectors are loaded first, and kernel names are loaded only if the selectors loaded.
  return c.selectors.LoadSelectors(c.paths.game, c.messages) && c.kernels.LoadKernelNames(c.paths.game, c.messages);
}

}  // namespace kestrane
