/*
 * Fixture code for the compiler tests. CompilerGame writes a built game into its own directory and
 * runs the compiler over source text in three ways: Passes runs the passes with the skipping body
 * compiler, Generate runs them with the real CodeGenerator, and Compile writes the source to a
 * file and goes through CompileScript with SavingOutput. CodegenTest wraps Generate to expect
 * either success or exactly one failure message. BodyBytes cuts one body out of the shared code
 * block. An optional global hook sees each source and directory before it is compiled.
 */
#include "compiler_fixture.h"

#include <algorithm>
#include <fstream>

#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/scripts/compiler/code_generator.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/resource_save.h"
#include "core/scripts/compiler/skip_form.h"
#include "support/test_scripts.h"

namespace kestrane::test {

// Lists every catalogued resource of every map type as a record and sorts the list, so two games
// compare equal whatever order their catalogues keep.
std::vector<CatalogueRecord> CatalogueRecords(const Game& game) {
  std::vector<CatalogueRecord> records;
  for (int type = 0; type < kMapTypeCount; ++type)
    for (const ResourceEntry* e : game.catalogue().entries(type))
      records.emplace_back(e->type, e->number, e->volume, e->offset, e->packedSize);
  std::sort(records.begin(), records.end());
  return records;
}

// Loads the same game directory into a fresh Game, so the records reflect what was written to
// disk; a failed load is reported as a test failure.
std::vector<CatalogueRecord> ReloadedRecords(const Game& game) {
  SilentHost host;
  Game reloaded(host);
  EXPECT_TRUE(reloaded.LoadGame(game.GamePath()));
  return CatalogueRecords(reloaded);
}

// Names are written back to back, each ended by one zero byte; an empty list gives no bytes.
Bytes KernelNulNames(const std::vector<std::string>& names) {
  Bytes out;
  for (const auto& n : names) {
    out.insert(out.end(), n.begin(), n.end());
    out.push_back(0);
  }
  return out;
}

namespace {
// Null means no hook; tests set it through SetCompiledSourceHook.
CompiledSourceHook g_compiledSourceHook = nullptr;
}  // namespace

void SetCompiledSourceHook(CompiledSourceHook hook) { g_compiledSourceHook = hook; }

// Records the body's context and its parameter names, then skips the body's form without emitting
// any code.
std::optional<int> SkippingBodies::CompileBody(Compilation& c, const BodyContext& context) {
  Call call{context, {}};
  for (const auto& p : c.variables.of(VarKind::Param)) call.params.push_back(p.name);
  calls.push_back(call);
  if (!SkipForm(*c.lexer)) return std::nullopt;
  // Each body reports ten times the number of calls so far: the first 10, the second 20.
  return int(calls.size()) * 10;
}

// Counts each call, then saves a two-byte script resource of zeros under the compilation's script
// number and volume, returning whether that save succeeded.
bool SavingOutput::WriteScript(Compilation& c) {
  ++calls;
  const Bytes body = {0, 0};
  return SaveCompiledResource(c.paths.game, RtScript, c.scriptNumber, body, c.volume);
}

CompilerGame::CompilerGame() : CompilerGame(CompilerDefaultGame()) {}

CompilerGame::CompilerGame(GameBuilder builder) { builder.write(m_dir.path()); }

// Binary mode writes the text byte for byte, with no line-ending conversion.
void CompilerGame::WriteText(const std::string& name, const std::string& text) const {
  std::ofstream(m_dir / name, std::ios::binary) << text;
}

ObjectFile OneClassObject(int scriptNumber, const std::string& name, int species, std::vector<uint16_t> selectors,
                          std::vector<uint16_t> values) {
  ObjectFile file;
  file.scriptNumber = scriptNumber;
  ObjectFileClass& cls = file.classes.emplace_back();
  cls.name = name;
  cls.species = species;
  cls.propertySelectors = std::move(selectors);
  cls.propertyValues = std::move(values);
  return file;
}

ObjectFile PublicsObject(int scriptNumber, std::vector<ObjectFilePublic> publics) {
  ObjectFile file;
  file.scriptNumber = scriptNumber;
  // publicCount follows the size of the list.
  file.publicCount = int(publics.size());
  file.publics = std::move(publics);
  return file;
}

void CompilerGame::WriteObject(const std::string& name, const ObjectFile& file) const {
  Bytes bytes = EncodeObjectFile(file);
  std::ofstream(m_dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      std::streamsize(bytes.size()));
}

// The include and object search paths, the object output and the game all point at the one
// directory.
CompilePaths CompilerGame::Paths() const {
  CompilePaths p;
  p.include = {path()};
  p.object = {path()};
  p.objectOutput = path();
  p.game = path();
  return p;
}

std::unique_ptr<Compilation> CompilerGame::Passes(const std::string& source, bool* ok) {
  if (g_compiledSourceHook) g_compiledSourceHook(m_dir.path(), source);
  // Messages name the source "test.sc", as in "test.sc(3)".
  auto c = std::make_unique<Compilation>(source, "test.sc", Paths());
  const bool passed = RunCompilePasses(*c, bodies);
  if (ok) *ok = passed;
  return c;
}

std::vector<std::string> CompilerGame::Messages(const std::string& source) {
  return Texts(Passes(source)->messages.lines());
}

// The source is first written under the given name, so CompileScript reads it from disk and its
// messages use that name.
CompileResult CompilerGame::Compile(const std::string& name, const std::string& source) {
  if (g_compiledSourceHook) g_compiledSourceHook(m_dir.path(), source);
  WriteText(name, source);
  CompileRequest request;
  request.source = file(name);
  request.paths = Paths();
  SavingOutput output;
  return CompileScript(request, bodies, output);
}

std::unique_ptr<Compilation> CompilerGame::Generate(const std::string& source, bool* ok) {
  if (g_compiledSourceHook) g_compiledSourceHook(m_dir.path(), source);
  auto c = std::make_unique<Compilation>(source, "test.sc", Paths());
  CodeGenerator generator;
  const bool passed = RunCompilePasses(*c, generator);
  if (ok) *ok = passed;
  return c;
}

GameBuilder CodegenGame() {
  GameBuilder b;
  b.add(RtVocab, 900, Vocab900({{"look", 0x001}, {"door", 0x123}}), 0, 1)
      .add(RtVocab, 997,
           Vocab997({"species", "superClass", "-info-", "name", "x", "y", "posn", "init", "doit", "cel"}), 0, 1)
      .add(RtVocab, 999, KernelTable({"Load", "DrawPic", "Animate"}), 0, 1);
  return b;
}

// The body ends at the nearest later start of a procedure or method, or else at the code's end,
// and trailing zeros are then dropped. For example, with P at 2 and Q at 10 in "0 0 0x34 5 0 0x48
// 0 0 0 0 ...", end starts at 10 and falls to 6, which leaves P's four bytes.
Bytes BodyBytes(const Compilation& c, int start) {
  size_t end = c.code.size();
  auto consider = [&](int other) {
    if (other > start && size_t(other) < end) end = size_t(other);
  };
  for (const auto& p : c.procedures) consider(p.codeOffset);
  for (const auto* list : {&c.classes, &c.instances})
    for (const auto& o : *list)
      for (uint16_t offset : o.methodOffsets) consider(offset);
  // Every body ends with "ret" (nonzero); the zero bytes after it are alignment.
  while (end > size_t(start) && c.code[end - 1] == 0) --end;
  // A start past the end of the code gives an empty result.
  if (size_t(start) > end) return {};
  return Bytes(c.code.begin() + start, c.code.begin() + std::ptrdiff_t(end));
}

Bytes ProcedureBytes(const Compilation& c, const std::string& name) {
  for (const auto& p : c.procedures)
    if (p.name == name) return BodyBytes(c, p.codeOffset);
  return {};
}

std::unique_ptr<Compilation> CodegenTest::Generate(const std::string& source) {
  bool ok = false;
  auto c = game.Generate(source, &ok);
  std::string messages;
  for (const auto& line : c->messages.lines()) messages += line.text + "\n";
  // If the compile failed, every message is printed with the failure.
  EXPECT_TRUE(ok) << messages;
  return c;
}

Bytes CodegenTest::Body(const std::string& source, const std::string& name) {
  return ProcedureBytes(*Generate(source), name);
}

std::string CodegenTest::Failure(const std::string& source) {
  bool ok = true;
  auto c = game.Generate(source, &ok);
  EXPECT_FALSE(ok);
  const auto& lines = c->messages.lines();
  // Exactly one message is expected; if there is none, an empty string is returned.
  EXPECT_EQ(lines.size(), 1u);
  return lines.empty() ? std::string() : lines.back().text;
}

std::vector<std::string> Texts(const std::vector<CompileMessageLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}

}  // namespace kestrane::test
