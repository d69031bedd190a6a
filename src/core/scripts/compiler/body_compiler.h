#pragma once
// The seam between the declarations and the code generator: the declaring side reads each
// method's and procedure's name and parameters and hands the body over.
#include <optional>

namespace kestrane {

struct Compilation;

// What a body belongs to, for the names it may use.
struct BodyContext {
  enum class Kind { Method, Procedure, BoundProcedure };
  Kind kind = Kind::Procedure;
  bool instance = false;    // Method: the object is an instance
  int objectIndex = -1;     // Method: into Compilation::classes or ::instances;
                            // BoundProcedure: the class bound with `of`
  int procedureIndex = -1;  // Procedure and BoundProcedure: into Compilation::procedures
};

class BodyCompiler {
 public:
  virtual ~BodyCompiler() = default;
  // Called with the parameters in the param table (param 0 is the argument count) and the
  // cursor after the parameter list (for a bound procedure, after `of Class`). Compiles the
  // optional temp declaration and the statements up to and including the ')' that closes the
  // method or procedure form, and gives the body's start offset in the code block; nothing
  // after reporting an error. Temps and params are released by the caller afterwards.
  virtual std::optional<int> CompileBody(Compilation& c, const BodyContext& context) = 0;
};

}  // namespace kestrane
