#pragma once
// The script compiler's code generator: compiles method and procedure bodies into the code
// block of the compile, with the references the layout resolves.
#include <optional>

#include "core/scripts/compiler/body_compiler.h"

namespace kestrane {

class CodeGenerator : public BodyCompiler {
 public:
  // Aligns the code block, compiles the optional `(var ...)` temps (a "link" and the stores of
  // their initial values), the statements up to the ')' closing the form, then "ret", and
  // aligns again. The body's start offset in the code block; nothing after the compile's one
  // error (the code block then holds what was emitted before it).
  std::optional<int> CompileBody(Compilation& c, const BodyContext& context) override;
};

}  // namespace kestrane
