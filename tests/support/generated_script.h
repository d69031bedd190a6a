#pragma once
// A generated script as large as a test or benchmark asks, and its Lua twin for the luac anchor
// of bench/compare.sh: locals, classes with long property lists and a method, then procedures of
// commented statements (assignments, conditions, calls, sends), line for line the same shape.
#include <filesystem>
#include <string>

namespace kestrane::test {

// Stand-alone vocab files in a game folder for the generated script: its selectors and kernel
// names.
void WriteGeneratedScriptVocab(const std::filesystem::path& dir);

// The two languages' spellings of each piece of the script.
struct Dialect {
  bool lua;
  std::string local(int i) const { return (lua ? "v" : "  v") + std::to_string(i) + " = " + std::to_string(i); }
  std::string comment(const std::string& text) const { return (lua ? "  -- " : "  // ") + text; }
  // One line of code, chosen by `i`: mostly light statements, one control form in eight.
  std::string code(int i) const {
    switch (i % 8) {
      case 0: return lua ? "  t = p + q" : "  (= t (+ p q))";
      case 1: return lua ? "  if t < 10 and a > 2 then b = b + 1 else c = c - 1 end"
                         : "  (if ((< t 10) and (> a 2)) (++ b))(else (-- c))";
      case 2: return lua ? "  u = u + 1" : "  (++ u)";
      case 3: return lua ? "  d = d + u" : "  (+= d u)";
      case 4: return (lua ? "  Print(\"line " : "  Print(\"line ") + std::to_string(i) + "\" " + (lua ? ", t)" : "t)");
      case 5: return lua ? "  arr[t] = u" : "  (= arr[t] u)";
      case 6: return lua ? "  a = t * 2" : "  (= a (* t 2))";
      default: return lua ? "  Thing0:doit(t, u)" : "  (Thing0:doit(t u))";
    }
  }
};

// `lines` lines as a large room script has them: about a third locals, classes of 34 lines
// (one per 250 lines), then procedures of eight commented statements: about 12 bytes of code a
// line of statements.
inline std::string GeneratedScript(int lines, bool lua = false) {
  const Dialect d{lua};
  std::string s = lua ? "local t, u, p, q, a, b, c, d = 0, 0, 0, 0, 0, 0, 0, 0\n" : "(script 5)\n";
  s += lua ? "arr = {}\n" : "(local\n";
  int n = 2;
  for (int i = 0; i < lines * 9 / 25; ++i, ++n) s += d.local(i) + "\n";
  s += lua ? "-- a b c d arr[10]\n" : "  a b c d arr[10])\n";
  ++n;
  for (int cls = 0; cls < lines / 250; ++cls) {
    const std::string name = "Thing" + std::to_string(cls);
    s += lua ? name + " = {\n -- properties\n" : "(class " + name + "\n (properties\n";
    for (int p = 0; p < 30; ++p) s += "  prop" + std::to_string(p) + (lua ? " = " : " ") + std::to_string(p) + (lua ? ",\n" : "\n");
    s += lua ? "}\nfunction " + name + ":doit(p, q) local t, u; self.prop0 = p; self.prop1 = q end\n"
             : " )\n (method (doit p q) (var t, u) (= prop0 p) (= prop1 q)))\n";
    n += 34;
  }
  for (int proc = 0; n < lines - 1; ++proc) {
    s += lua ? "function P" + std::to_string(proc) + "(p, q) local t, u = 0, 0\n"
             : "(procedure (P" + std::to_string(proc) + " p q) (var t, u)\n";
    ++n;
    for (int i = 0; i < 8 && n < lines - 1; ++i, n += 2)
      s += d.comment("step " + std::to_string(i) + " of procedure " + std::to_string(proc)) + "\n" + d.code(proc * 8 + i) + "\n";
    s += lua ? "  return t + u end\n" : "  (return (+ t u)))\n";
    ++n;
  }
  return s;
}

}  // namespace kestrane::test
