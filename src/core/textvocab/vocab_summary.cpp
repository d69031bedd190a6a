// Summaries of vocab resources, one reader per resource number.
#include <algorithm>

#include "core/textvocab/body_reader.h"
#include "core/textvocab/summaries.h"
#include "core/textvocab/vocab_tables.h"
#include "core/textvocab/word_class.h"
#include "core/textvocab/words_layout.h"

namespace kestrane {

namespace {

constexpr int kScriptFormatNamesList = 3;  // kernel names as consecutive zero-terminated strings
constexpr size_t kOpcodeNameWidth = 9;

// Generation ids 0 and 1 keep SCI0 words (vocab 0, suffixes 901); ids 2 and 3 keep SCI1 words
// (vocab 900, suffixes 902 and 912).
bool IsSci0Words(const SciVersion& v) { return v.id == 0 || v.id == 1; }
bool IsSci1Words(const SciVersion& v) { return v.id == 2 || v.id == 3; }

void AppendWords(SummaryLines& lines, ByteSpan body, WordsLayout layout) {
  lines.insert(lines.end(), {"Type: Words", ""});
  for (const auto& e : ReadWordEntries(body, layout).entries) lines.push_back(e.word);
}

// Entries of a zero-terminated string, a 16-bit class, a string and a class, to the end.
void AppendSuffixes(SummaryLines& lines, ByteSpan body) {
  lines.insert(lines.end(), {"Type: Suffixes", ""});
  size_t pos = 0;
  while (pos < body.size()) {
    const auto s1 = ReadCString(body, pos);
    // The class follows the string's zero byte, and the second string starts 3 bytes after the
    // first string ends. For "ing" at pos 0, c1 is read at 4 and the second string starts at 6.
    const auto c1 = s1 ? ReadLe16(body, pos + s1->size() + 1) : std::nullopt;
    const size_t second = s1 ? pos + s1->size() + 3 : 0;
    const auto s2 = c1 ? ReadCString(body, second) : std::nullopt;
    const auto c2 = s2 ? ReadLe16(body, second + s2->size() + 1) : std::nullopt;
    // Each read depends on the one before it, so any part that runs past the body ends the list
    // without writing a partial line.
    if (!c2) break;
    lines.push_back(Format("\"%s\" of (%s) -> \"%s\" of (%s)", s1->c_str(), ClassText(*c1).c_str(), s2->c_str(),
                           ClassText(*c2).c_str()));
    pos = second + s2->size() + 3;
  }
}

void AppendDebugInfo(SummaryLines& lines, ByteSpan body) {
  lines.push_back("Type: Debug Info");
  const auto count = ReadLe16(body, 0);
  if (!count) return;
  lines.push_back(Format("String Segments: %u", unsigned(*count)));
  for (size_t j = 0; j < *count; ++j) {
    const auto offset = ReadLe16(body, 2 + 2 * j);
    const auto length = offset ? ReadLe16(body, *offset) : std::nullopt;
    // Each segment's offset points at a 16-bit length followed by that many characters, with no
    // zero byte.
    const auto text = length ? ReadChars(body, size_t(*offset) + 2, *length) : std::nullopt;
    // An unreadable segment ends the summary, keeping the segments already added.
    if (!text) return;
    lines.insert(lines.end(), {"", "", Format("Segment #%zu", j), Format("Length: %u", unsigned(*length)), ""});
    // One line per piece between line feeds; a last piece without its line feed still shows.
    size_t start = 0;
    // For the text "a\nb" this adds "a" and then "b"; text that ends in a line feed adds no empty
    // last line.
    for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text->substr(start, end - start));
    if (start < text->size()) lines.push_back(text->substr(start));
  }
}

void AppendClassTable(SummaryLines& lines, ByteSpan body) {
  lines.push_back("Type: Class Table");
  // The total counts whole 4-byte entries, which matches the number ParseClassTable returns.
  lines.push_back(Format("Total Classes: %zu", body.size() / 4));
  lines.emplace_back();
  const auto scripts = ParseClassTable(body);
  for (size_t j = 0; j < scripts.size(); ++j)
    lines.push_back(Format("Class #%zu is in SCRIPT.%03u", j, unsigned(scripts[j])));
}

// "$<number in three hex digits>: <number>: <name>", as selector and kernel tables show.
void AppendNumberedNames(SummaryLines& lines, const NameTable& table) {
  for (size_t j = 0; j < table.names.size(); ++j)
    lines.push_back(Format("$%03zX: %zu: ", j, j) + table.names[j]);
}

void AppendSelectors(SummaryLines& lines, ByteSpan body) {
  lines.push_back("Type: Selector Names");
  const auto highest = ReadLe16(body, 0);
  if (!highest) return;
  // The first word is the highest selector number, so a stored 99 shows 100 selectors.
  lines.push_back(Format("Total Selectors: %u", unsigned(*highest) + 1));
  lines.emplace_back();
  AppendNumberedNames(lines, ParseSelectorNames(body));
}

// Opcode entries: at the entry offset a byte two more than the name length, at + 2 the
// opcode's type number, from + 4 the name.
void AppendOpcodes(SummaryLines& lines, ByteSpan body) {
  lines.push_back("Type: Opcode Names");
  const auto value = ReadLe16(body, 0);
  if (!value) return;
  // The stored word is one more than the number of opcodes shown.
  const int count = int(*value) - 1;
  lines.push_back(Format("Total Opcodes: %d", count));
  lines.emplace_back();
  for (int j = 0; j < count; ++j) {
    const auto offset = ReadLe16(body, 2 + 2 * size_t(j));
    // The 4 header bytes must lie inside the body and the length byte must be at least 2, so the
    // name length (that byte minus 2) cannot go negative.
    if (!offset || *offset + size_t(4) > body.size() || body[*offset] < 2) return;
    const auto name = ReadChars(body, size_t(*offset) + 4, body[*offset] - 2u);
    if (!name) return;
    std::string padded = *name;
    // Names shorter than 9 characters are padded with spaces, so "push" becomes "push" plus five
    // spaces before the tab and the type number.
    if (padded.size() < kOpcodeNameWidth) padded.resize(kOpcodeNameWidth, ' ');
    lines.push_back(Format("%02X: ", unsigned(j)) + padded + Format(" \t%u", unsigned(body[*offset + 2])));
  }
}

void AppendKernels(SummaryLines& lines, ByteSpan body, const SciVersion& version) {
  lines.push_back("Type: Kernel Names");
  // Script format 3 keeps the names as consecutive zero-terminated strings; other formats use the
  // count-first offset table.
  if (version.scriptFormat == kScriptFormatNamesList) {
    const auto table = ParseKernelNames(body);
    lines.emplace_back();
    lines.insert(lines.end(), table.names.begin(), table.names.end());
    // An incomplete list shows the names that were read but no total.
    if (!table.complete) return;
    lines.emplace_back();
    lines.push_back(Format("Total Kernels: %zu", table.names.size()));
    return;
  }
  const auto count = ReadLe16(body, 0);
  if (!count) return;
  lines.push_back(Format("Total Kernels: %u", unsigned(*count)));
  lines.emplace_back();
  AppendNumberedNames(lines, ParseKernelNameTable(body));
}

}  // namespace

SummaryLines VocabSummary(ByteSpan body, int number, const SciVersion& version) {
  SummaryLines lines = {"Vocab Information", ""};
  // Words and suffix resources are shown only when the generation keeps that layout; otherwise
  // those numbers end at "Unsupported vocab resource!".
  if (number == 0 && IsSci0Words(version)) {
    AppendWords(lines, body, WordsLayout::Sci0);
  } else if (number == 900 && IsSci1Words(version)) {
    AppendWords(lines, body, WordsLayout::Sci1);
  } else if ((number == 901 && IsSci0Words(version)) || ((number == 902 || number == 912) && IsSci1Words(version))) {
    AppendSuffixes(lines, body);
  } else if (number == 995) {
    AppendDebugInfo(lines, body);
  } else if (number == 996) {
    AppendClassTable(lines, body);
  } else if (number == 997) {
    AppendSelectors(lines, body);
  } else if (number == 998) {
    AppendOpcodes(lines, body);
  } else if (number == 999) {
    AppendKernels(lines, body, version);
  } else {
    lines.push_back("Unsupported vocab resource!");
  }
  return lines;
}

}  // namespace kestrane
