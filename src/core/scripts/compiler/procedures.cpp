// Parameters, and procedures in the compiling pass.
#include "core/scripts/compiler/body_compiler.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {

// The param table is cleared first so that an earlier procedure's names do not remain. The unnamed
// slot 0 makes the first named parameter index 1.
bool ReadParameters(Compilation& c) {
  Lexer& lex = *c.lexer;
  c.variables.Clear(VarKind::Param);
  c.variables.Add(VarKind::Param, "");  // param 0: the argument count
  return ForEachUntilClose(c, [&] {
    if (lex.Is(",")) return true;
    if (!IsIdentifier(lex.token(), lex.braceToken())) {
      c.Error(CompileError::InvalidArgumentInitialisation);
      return false;
    }
    if (c.NameInUse(lex.token())) {
      c.Error(CompileError::NameInUse, {lex.token()});
      return false;
    }
    c.variables.Add(VarKind::Param, lex.token());
    return true;
  });
}

// Seeks back to the position the declaring pass recorded after the name, then reads the
// parameters. An optional "of Class" binds the procedure to that class, and its body then compiles
// as a bound procedure with that class as its object.
bool CompileProcedure(Compilation& c, int procedureIndex) {
  Lexer& lex = *c.lexer;
  lex.Seek(c.procedures[size_t(procedureIndex)].afterName);
  if (!ReadParameters(c)) return false;
  BodyContext context;
  context.kind = BodyContext::Kind::Procedure;
  context.procedureIndex = procedureIndex;
  lex.NextToken();
  if (lex.Is("of")) {
    lex.NextToken();
    // At the end of the text the index is -1, which falls into the error. An instance's name gets
    // its own message rather than the generic one.
    const int classIndex = lex.atEnd() ? -1 : c.FindClass(lex.token());
    if (classIndex < 0) {
      const bool instance = !lex.atEnd() && c.FindInstance(lex.token()) >= 0;
      c.Error(instance ? CompileError::ClassExpectedGotInstance : CompileError::SuperclassNameExpected);
      return false;
    }
    c.procedures[size_t(procedureIndex)].classIndex = classIndex;
    context.kind = BodyContext::Kind::BoundProcedure;
    context.objectIndex = classIndex;
  } else {
    // The token read while looking for "of" is put back so that the body starts with it.
    lex.UngetToken();
  }
  auto offset = c.bodies->CompileBody(c, context);
  // Temps and params are cleared whether or not the body compiled, and only then is the result
  // checked. The next procedure therefore always starts with empty tables.
  c.variables.Clear(VarKind::Temp);
  c.variables.Clear(VarKind::Param);
  if (!offset) return false;
  c.procedures[size_t(procedureIndex)].codeOffset = *offset;
  return true;
}

}  // namespace kestrane
