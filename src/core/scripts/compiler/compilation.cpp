/*
 * Builds a compile's state and answers its shared lookups. Names, classes and instances are found
 * by linear search, and duplicates resolve to the first match. Strings and said specs go into
 * separate blocks through one helper that enforces kMaxBlock and returns the start offset. The
 * vocabulary is read lazily on the first said word. Number tokens are evaluated against the script
 * number once it is known.
 */
#include "core/scripts/compiler/compilation.h"

#include "core/scripts/compiler/tokens.h"

namespace kestrane {

Compilation::Compilation(std::string text, std::string name, CompilePaths paths_)
    : paths(std::move(paths_)), source(std::move(text), std::move(name), messages), lexer(&source) {}

bool Compilation::NameInUse(std::string_view name) const {
  // Only variables and named strings are checked; class and instance names are not.
  return variables.Find(name).has_value() || FindNamedString(name) != nullptr;
}

const NamedString* Compilation::FindNamedString(std::string_view name) const {
  for (const auto& s : namedStrings)
    if (s.name == name) return &s;
  return nullptr;
}

int Compilation::FindClass(std::string_view name) const {
  for (size_t i = 0; i < classes.size(); ++i)
    if (classes[i].name == name) return int(i);
  return -1;
}

int Compilation::FindInstance(std::string_view name) const {
  for (size_t i = 0; i < instances.size(); ++i)
    if (instances[i].name == name) return int(i);
  return -1;
}

namespace {

std::optional<int> AppendTo(Compilation& c, Bytes& block, ByteSpan bytes, bool addNul, const char* what) {
  // The limit counts the added NUL. For example, a 10-byte block plus a 5-character string with
  // NUL gives 16.
  if (block.size() + bytes.size() + (addNul ? 1 : 0) > kMaxBlock) {
    c.ErrorAt("The %s block is full (at most %d bytes).", {std::string(what), int(kMaxBlock)});
    return std::nullopt;
  }
  // The returned offset is the block size before the append.
  const int offset = int(block.size());
  block.insert(block.end(), bytes.begin(), bytes.end());
  if (addNul) block.push_back(0);
  return offset;
}

}  // namespace

std::optional<uint16_t> Compilation::SaidWordGroup(const std::string& word) {
  // The load's result is cached, so a failed load is not retried and reports its error only once.
  if (!wordsLoaded) wordsLoaded = words.LoadVocabularyWords(paths.game, messages);
  if (!*wordsLoaded) return std::nullopt;
  auto group = words.FindWordGroup(word);
  if (!group) Error(CompileError::WordNotInVocabulary, {word});
  return group;
}

std::optional<int> Compilation::AppendString(std::string_view text, bool addNul) {
  return AppendTo(*this, stringBlock, ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()), addNul,
                  "string");
}

std::optional<int> Compilation::AppendSaid(ByteSpan bytes) { return AppendTo(*this, saidBlock, bytes, false, "said"); }

std::optional<int> Compilation::CurrentNumber() {
  // A brace token never counts as a number.
  if (lexer->braceToken()) return std::nullopt;
  const std::string& token = lexer->token();
  // A negative scriptNumber means the number has not been read yet.
  if (token == kScriptNumberWord && scriptNumber < 0) {
    Error(CompileError::ScriptNumberMissing);
    return std::nullopt;
  }
  return NumberValue(token, scriptNumber);
}

}  // namespace kestrane
