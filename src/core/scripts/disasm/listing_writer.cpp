// The writing half of the disassembler: where each string and said reference's bytes come
// from in a compile of the listing, and the listing itself.
#include <algorithm>
#include <cctype>

#include "core/scripts/compiler/script_layout.h"
#include "core/scripts/disasm/disassembler.h"

namespace kestrane::disasm_detail {
namespace {

// Ends each said spec; SaidText stops here and PlanSaids continues at the byte after it.
constexpr uint8_t kSaidEnd = 0xFF;
// Indexed by the byte minus 0xF0, so a byte 0xF3 writes '('.
const char kSaidOperators[] = ",&/()[]#<>";  // bytes 0xF0 to 0xF9

// A letter or underscore first, then letters, digits or underscores; an empty text is no
// identifier. Bytes go through uint8_t so the ctype calls never see a negative char.
bool IsIdentifierText(const std::string& s) {
  if (s.empty() || !(std::isalpha(uint8_t(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(), [](char ch) { return std::isalnum(uint8_t(ch)) || ch == '_'; });
}

bool Printable(uint8_t ch) { return ch >= 0x20 && ch < 0x7F; }

// The items of a named string holding `bytes`: printable runs as literals, other bytes as
// numbers; trailing zero bytes are left to the reserved size.
std::string StringItems(ByteSpan bytes) {
  // Trailing zeros are dropped because the declared size reserves them: bytes 'A' 0x01 0 0 give
  // the items "A" 1 while the size stays 4.
  size_t end = bytes.size();
  while (end > 0 && bytes[end - 1] == 0) --end;
  std::string out;
  for (size_t i = 0; i < end;) {
    // A space separates items, so none goes before the first.
    if (!out.empty()) out += ' ';
    // Line feed and tab join a literal run because QuoteString escapes them; other control bytes
    // and bytes from 0x7F up become decimal numbers.
    if (Printable(bytes[i]) || bytes[i] == '\n' || bytes[i] == '\t') {
      std::string run;
      while (i < end && (Printable(bytes[i]) || bytes[i] == '\n' || bytes[i] == '\t')) run += char(bytes[i++]);
      out += QuoteString(run);
    } else {
      out += std::to_string(bytes[i++]);
    }
  }
  return out;
}

std::string Indent(int depth) { return std::string(size_t(depth) * 2, ' '); }

}  // namespace

std::string QuoteString(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"') out += "\\\"";
    else if (ch == '\\') out += "\\\\";
    else if (ch == '\n') out += "\\n";
    else if (ch == '\t') out += "\\t";
    else out += ch;
  }
  return out + "\"";
}

std::optional<std::string> NameToken(const std::string& name) {
  // `public` and `of` are words the listing writes between an object's kind, name and class, so as
  // names they get braces instead.
  if (IsIdentifierText(name) && name != "public" && name != "of") return name;
  // A brace token ends at '}' and stays on one line, so an empty name or one holding '}', CR or LF
  // has no token.
  if (name.empty() || name.find_first_of("}\r\n") != std::string::npos) return std::nullopt;
  return "{" + name + "}";
}

std::string CommentText(const std::string& text) {
  std::string out;
  // Every non-printable byte becomes '.', so a note with a line feed stays on its comment line in
  // the listing head.
  for (char ch : text) out += Printable(uint8_t(ch)) ? ch : '.';
  return out;
}

// Each string and said reference in the order a compile of the listing meets it: classes,
// then instances, each with its `properties` pairs and then its methods; then procedures.
void Disassembler::CollectReferences() {
  auto& objects = m_out.image.objects;
  // Only object operands with a target and no text yet are references; a target inside a said
  // block makes a said reference, any other a string one.
  auto addBody = [&](DisasmBody& body) {
    for (auto& in : body.instructions)
      for (auto& op : in.operands)
        if (op.kind == AsmOperandKind::Object && op.target && op.text.empty())
          m_references.push_back({m_out.image.DataBlockAt(kBlockSaid, *op.target) != nullptr, *op.target, nullptr, &op});
  };
  // Within a pass objects go by index; a method is found by matching its object and start offset,
  // so a method with no decoded body adds nothing.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < objects.size(); ++i) {
      if (objects[i].isClass != (pass == 0)) continue;
      for (auto& pair : m_pairs[i])
        if (pair.kind == PropertyPair::Kind::String || pair.kind == PropertyPair::Kind::Said)
          m_references.push_back({pair.kind == PropertyPair::Kind::Said, pair.value, &pair, nullptr});
      for (const auto& m : objects[i].methods)
        for (auto& body : m_out.bodies)
          if (body.object == int(i) && body.start == m.offset) addBody(body);
    }
  // Procedures are the bodies with no object, taken in code order after all objects.
  for (auto& body : m_out.bodies)
    if (body.object < 0) addBody(body);
}

// The string block of a compile is the object names in declaration order, then the `string`
// form's strings (each from an even offset), then the literals in the order they are met.
// Finds the split that gives the block's bytes back: names, an optional named region, and
// references from some offset on written as literals.
void Disassembler::PlanStrings() {
  const auto& objects = m_out.image.objects;
  // Lists each NUL-terminated text of every strings block; a text running to the block end is cut
  // there, and the position steps past its terminator.
  for (const auto* b : m_out.image.BlocksOf(kBlockStrings))
    for (size_t pos = b->data(); pos < b->end();) {
      const std::string text = m_out.image.TextAt(pos);
      const size_t len = std::min(text.size(), b->end() - pos);
      m_out.strings.push_back({pos, text.substr(0, len)});
      pos += len + 1;
    }
  // Only string references take part; said ones are left to PlanSaids.
  std::vector<Reference*> refs;
  for (auto& r : m_references)
    if (!r.said) refs.push_back(&r);
  auto set = [](Reference* r, const std::string& text) {
    if (r->pair) r->pair->text = text;
    else r->operand->text = text;
  };
  // With no strings block every string reference becomes an empty literal, so the listing still
  // has a value in place.
  if (!m_strings) {
    if (!objects.empty()) Note("Objects without a strings block for their names.");
    for (auto* r : refs) set(r, "\"\"");
    return;
  }
  const size_t s0 = m_strings->data();
  const size_t blockEnd = m_strings->end();
  // The names, in the order of their offsets.
  std::vector<size_t> order(objects.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // value(3) is where each object's name is read, as the check below shows; stable_sort keeps
  // index order among equal offsets.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return objects[a].value(3) < objects[b].value(3); });
  // The names must be packed from the block start: with the data at 0x0010, "Ego" and "Door" must
  // sit at 0x0010 and 0x0014, leaving the cursor at 0x0019.
  size_t cursor = s0;
  for (size_t i : order) {
    // An empty name or a gap stops the scan; cursor then marks the end of the names that did fit,
    // and the plan goes on from there.
    if (objects[i].value(3) != cursor || objects[i].name.empty()) {
      Note("The object names are not the first texts of the strings block, one after another.");
      break;
    }
    cursor += objects[i].name.size() + 1;
  }
  // Classes (kind 0), then instances: within each kind the name order must follow the object index
  // order.
  for (int kind = 0; kind < 2; ++kind) {
    size_t last = 0;
    bool first = true;
    for (size_t i : order)
      if (objects[i].isClass == (kind == 0)) {
        if (!first && i < last) Note("The object names are not in the order of the object blocks.");
        last = i;
        first = false;
      }
  }
  const size_t names = cursor;
  // A compile's block length is one or two bytes short of the block's data (its zero padding).
  auto validEnd = [&](size_t end) {
    if (end + 2 != blockEnd && end + 1 != blockEnd) return false;
    for (size_t z = end; z < blockEnd; ++z)
      if (m_data[z] != 0) return false;
    return true;
  };
  // References from `from` on as literals, each at the end of the previous one.
  auto literals = [&](size_t from, std::vector<std::string>* texts) -> std::optional<size_t> {
    size_t at = from;
    for (auto* r : refs) {
      if (r->target < from) continue;
      if (r->target != at) return std::nullopt;
      const std::string text = m_out.image.TextAt(at);
      if (at + text.size() >= blockEnd) return std::nullopt;
      if (texts) texts->push_back(text);
      at += text.size() + 1;
    }
    return at;
  };
  // The first even offset, counted from the block data, at least one byte past the names: names
  // ending 9 or 8 bytes in both give a region 10 bytes in.
  const size_t regionStart = s0 + (((names - s0) + 2) & ~size_t(1));
  bool gapZero = true;
  // The bytes between the names and the region must be zero for a `string` form to sit there.
  for (size_t z = names; z < regionStart && z < blockEnd; ++z) gapZero = gapZero && m_data[z] == 0;
  std::optional<size_t> regionEnd;  // none: no `string` form
  size_t literalStart = names;
  bool planned = false;
  // First try: no `string` form, every reference a literal right after the names; it holds only
  // when no reference points into the names.
  if (auto end = literals(names, nullptr); end && validEnd(*end)) {
    planned = true;
    for (auto* r : refs) planned = planned && r->target >= names;
  }
  // Otherwise each reference target beyond the region start is tried as where literals begin, in
  // increasing order, then the two offsets before the block end for a region with no literals
  // after it; the first that passes wins.
  if (!planned && gapZero) {
    std::vector<size_t> candidates;
    for (auto* r : refs)
      if (r->target > regionStart) candidates.push_back(r->target);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (size_t end = blockEnd - 2; end < blockEnd; ++end)
      if (end > regionStart) candidates.push_back(end);  // no literals at all
    for (size_t l0 : candidates) {
      auto end = literals(l0, nullptr);
      bool ok = end && (l0 >= blockEnd - 2 ? validEnd(l0) && *end == l0 : validEnd(*end));
      // Every reference must fall in the region or among the literals; one before the region
      // start, such as into the names, rules the candidate out.
      for (auto* r : refs) ok = ok && (r->target >= l0 || r->target >= regionStart);
      if (ok) {
        regionEnd = l0;
        literalStart = l0;
        planned = true;
        break;
      }
    }
  }
  // When nothing fits, everything up to two bytes before the block end becomes the region if there
  // is room, and literalStart past the block leaves the references to the region or the fallback
  // below.
  if (!planned) {
    Note("The strings block is not one a compile of the listing would build.");
    if (blockEnd - 2 > regionStart) regionEnd = blockEnd - 2;
    literalStart = blockEnd;
  }
  std::string regionName;
  if (regionEnd && *regionEnd > regionStart) {
    // Underscores are added until no declared name clashes.
    regionName = "str_" + Hex4(regionStart);
    while (m_taken.count(regionName)) regionName += "_";
    m_taken.insert(regionName);
    const ByteSpan bytes = m_data.subspan(regionStart, *regionEnd - regionStart);
    const std::string items = StringItems(bytes);
    // With only zero bytes there are no items and the form is just a sized declaration.
    m_stringForm = "(string " + regionName + "[" + std::to_string(bytes.size()) + "]" +
                   (items.empty() ? "" : " = (" + items + ")") + ")";
  }
  // Inside the region a reference is the region name indexed by its distance: 6 bytes in writes
  // the name with [6], the region start the bare name.
  for (auto* r : refs) {
    if (r->target >= literalStart) {
      set(r, QuoteString(m_out.image.TextAt(r->target)));
    } else if (!regionName.empty() && r->target >= regionStart) {
      const size_t n = r->target - regionStart;
      set(r, n ? regionName + "[" + std::to_string(n) + "]" : regionName);
    } else {
      // A target before the region, or any non-literal target with no region, is noted and still
      // written as a literal so the listing compiles.
      Note("A reference to offset " + std::to_string(r->target) + " of the strings block cannot be written.");
      set(r, QuoteString(m_out.image.TextAt(r->target)));
    }
  }
}

// The said literal at `offset`: words by a name the compiler finds for their group, the
// operators as characters; `end` gets the offset after its 0xFF. Nothing when it is damaged.
std::optional<std::string> Disassembler::SaidText(size_t offset, size_t& end) {
  // Only offsets inside a said block are read and the scan never crosses its end, so a spec
  // without 0xFF before the end gives nothing.
  const ScriptBlockInfo* block = m_out.image.DataBlockAt(kBlockSaid, offset);
  if (!block) return std::nullopt;
  std::string text;
  bool lastWord = false;
  for (size_t pos = offset; pos < block->end();) {
    const uint8_t b = m_data[pos];
    if (b == kSaidEnd) {
      end = pos + 1;
      // An immediate 0xFF makes an empty spec, counted as damaged; end is still set past it.
      if (text.empty()) return std::nullopt;
      return text;
    }
    if (b >= 0xF0 && b <= 0xF9) {
      text += kSaidOperators[b - 0xF0];
      lastWord = false;
      ++pos;
      continue;
    }
    // A word is two bytes, high byte first (0x01 0x23 is group 291), so a first byte above 0xF9 or
    // a word cut off by the block end makes the spec unreadable.
    if (b > 0xF9 || pos + 1 >= block->end()) return std::nullopt;
    const uint16_t group = uint16_t((b << 8) | m_data[pos + 1]);
    pos += 2;
    // Two adjacent words are noted but still written, one after the other.
    if (lastWord) Note("A said spec at offset " + std::to_string(offset) + " has two words without an operator between.");
    lastWord = true;
    // A word holding an operator character, a space or an apostrophe could not be written inside a
    // said literal, so it is passed over.
    auto usable = [](const std::string& w) {
      return !w.empty() && w.find_first_of(",&/()[]#<> '") == std::string::npos;
    };
    std::string word;
    // A word is used only if the first vocabulary entry with its text has this group, so looking
    // the text up gives the same group: a text listed first under group 5 and again under 9 is not
    // used for 9.
    for (const auto& w : m_t.words) {
      if (w.group != group || !usable(w.text)) continue;
      bool first = true;
      for (const auto& other : m_t.words)
        if (other.text == w.text) {
          first = other.group == group;
          break;
        }
      if (first) {
        word = w.text;
        break;
      }
    }
    // Failing that, the first usable SCI0 word of the group is taken, else a placeholder; either
    // way the spec is noted.
    if (word.empty()) {
      for (const auto& w : m_t.wordsSci0)
        if (w.group == group && usable(w.text)) {
          word = w.text;
          break;
        }
      Note("Word group " + std::to_string(group) + " has no word in the compiler's vocabulary (vocab.900).");
      if (word.empty()) word = "group" + std::to_string(group);
    }
    text += word;
  }
  return std::nullopt;
}

// Said literals append to the said block in the order they are met, so every reference must
// lead to the said entry right after the previous one's.
void Disassembler::PlanSaids() {
  // Lists the specs of each said block from its start, stopping at a zero byte or the first spec
  // that cannot be read.
  for (const auto* b : m_out.image.BlocksOf(kBlockSaid))
    for (size_t pos = b->data(); pos < b->end() && m_data[pos] != 0;) {
      size_t end = pos;
      auto text = SaidText(pos, end);
      if (!text) break;
      m_out.saids.push_back({pos, *text});
      pos = end;
    }
  // cursor follows where the next appended said literal would start; with no said block it starts
  // at 0.
  size_t cursor = m_said ? m_said->data() : 0;
  bool inOrder = true;
  for (auto& r : m_references) {
    if (!r.said) continue;
    // end starts at the target, so an unreadable spec may leave the cursor there; it is still
    // written, as ''.
    size_t end = r.target;
    auto text = SaidText(r.target, end);
    if (!text) Note("The said spec at offset " + std::to_string(r.target) + " cannot be read.");
    if (r.target != cursor) inOrder = false;
    cursor = end;
    const std::string literal = "'" + text.value_or("") + "'";
    if (r.pair) r.pair->text = literal;
    else r.operand->text = literal;
  }
  if (!inOrder) Note("The said specs are not referred to in the order a compile of the listing appends them.");
  // After the last reference the cursor must be one or two bytes before the block end, its
  // padding; anything else leaves spec bytes no literal rebuilds.
  if (m_said && (cursor + 2 != m_said->end() && cursor + 1 != m_said->end()))
    Note("The said block holds bytes no reference of the listing gives back.");
}

std::string Disassembler::BodyText(const DisasmBody& body) {
  // Method bodies sit inside an object's method form, so they are indented one level deeper than
  // procedure bodies.
  const int depth = body.object >= 0 ? 2 : 1;
  std::string out = Indent(depth) + "(asm\n";
  // A final ret the compile adds itself is left out, but the loop still reaches it so a label on
  // it is written.
  const size_t count = body.instructions.size() - (body.endsWithRet ? 1 : 0);
  for (size_t k = 0; k < body.instructions.size(); ++k) {
    const DisasmInstruction& in = body.instructions[k];
    // Labels appear only where some label operand leads, one space past the asm form's indent.
    if (auto it = m_labels.find(in.offset); it != m_labels.end() && m_jumpTargets.count(in.offset))
      out += Indent(depth) + " " + it->second + ":\n";
    if (k >= count) break;
    std::string line = Indent(depth + 1);
    // An unknown opcode is written only as a comment line naming its byte and offset.
    if (!in.known) {
      line += "// unknown opcode $" + Hex4(in.opcode).substr(2) + " at offset " + std::to_string(in.offset);
    } else {
      std::string op = in.name + (in.byteForm ? ".b" : "");
      line += op;
      for (const auto& o : in.operands) line += " " + o.text;
      if (in.truncated) line += "  // cut off by the end of the body";
      else if (!in.comment.empty()) line += std::string(std::max<size_t>(1, 36 - std::min<size_t>(36, line.size())), ' ') + "// " + in.comment;
    }
    out += line + "\n";
  }
  return out + Indent(depth) + ")\n";
}

std::string Disassembler::ObjectText(size_t i) {
  const ScriptObject& o = m_out.image.objects[i];
  std::string out = std::string("(") + (o.isClass ? "class " : "instance ");
  bool exported = false;
  // An object is public when any export slot holds its address.
  for (uint16_t e : m_out.image.exports) exported |= e == o.address();
  if (exported) out += "public ";
  out += m_out.objectNames[i];
  if (m_hasClass[i]) out += " of " + m_objectClass[i].name;
  out += "\n";
  std::vector<uint16_t> selectors;
  // A class names its own selectors after the standard four; an instance takes its class's;
  // pair.property indexes this list, and an index past it writes '?'.
  if (o.isClass && o.selectors.size() >= 4) selectors.assign(o.selectors.begin() + 4, o.selectors.end());
  else selectors = m_objectClass[i].selectors;
  // Instances always get a properties form, even an empty one; classes only when they have pairs.
  if (!m_pairs[i].empty() || !o.isClass) {
    out += Indent(1) + "(properties\n";
    for (const auto& pair : m_pairs[i]) {
      bool ok = false;
      const std::string name = pair.property < selectors.size() ? SelectorText(selectors[pair.property], ok) : "?";
      std::string value = pair.text;
      // Numbers, and pairs no plan gave text, are decimal below 0x8000 and a $ hex form from
      // there: 0x7FFF gives 32767.
      if (pair.kind == PropertyPair::Kind::Number || value.empty())
        value = pair.value < 0x8000 ? std::to_string(pair.value) : "$" + Hex4(pair.value);
      out += Indent(2) + name + " " + value + "\n";
    }
    out += Indent(1) + ")\n";
  }
  // Methods follow the object's method list; each is written from the first body with the same
  // object and start, and one without a body is left out.
  for (const auto& m : o.methods)
    for (const auto& body : m_out.bodies)
      if (body.object == int(i) && body.start == m.offset) {
        out += Indent(1) + "(method (" + body.name + ")\n" + BodyText(body) + Indent(1) + ")\n";
        break;
      }
  return out + ")\n";
}

void Disassembler::WriteListing() {
  const ScriptImage& im = m_out.image;
  std::string body;
  // The export slots: the name of what each holds, or a name nothing has for an empty slot.
  if (!im.BlocksOf(kBlockExports).empty()) {
    std::string line = "(publics";
    for (size_t slot = 0; slot < im.exports.size(); ++slot) {
      const uint16_t e = im.exports[slot];
      std::string name;
      // An object's name is found by its position in the objects vector; else a procedure by body
      // start; else a placeholder, noted only when the slot is not zero.
      if (const ScriptObject* o = im.ObjectAt(e)) name = m_out.objectNames[size_t(o - im.objects.data())];
      else if (auto it = m_procedureNames.find(e); it != m_procedureNames.end()) name = it->second;
      else {
        if (e != 0) Note("Export " + std::to_string(slot) + " leads to offset " + std::to_string(e) + ", which is no object or procedure.");
        name = "unusedExport" + std::to_string(slot);
      }
      line += " " + name;
    }
    body += line + ")\n";
  }
  if (m_localCount > 0) {
    std::string line = "(local";
    // Locals are named by position; one past the image's values, or a zero value, gets no
    // initializer.
    for (size_t k = 0; k < m_localCount; ++k) {
      const uint16_t v = k < im.locals.size() ? im.locals[k] : 0;
      line += "\n  local" + std::to_string(k);
      if (v) line += " = " + (v < 0x8000 ? std::to_string(v) : "$" + Hex4(v));
    }
    body += line + "\n)\n";
  }
  if (!m_stringForm.empty()) body += m_stringForm + "\n";
  if (!im.synonyms.empty()) {
    std::string line = "(synonyms";
    for (const auto& [word, synonym] : im.synonyms) {
      // A group takes the text of the first vocab.900 word listed for it, else a placeholder and a
      // note.
      auto text = [&](uint16_t group) {
        for (const auto& w : m_t.words)
          if (w.group == group) return w.text;
        Note("Synonym word group " + std::to_string(group) + " has no word in vocab.900.");
        return "group" + std::to_string(group);
      };
      line += " '" + text(word) + "' = '" + text(synonym) + "'";
    }
    body += line + ")\n";
  }
  if (im.preloadText) body += "(preload text)\n";
  // Objects in the order of their names in the strings block (the declaration order).
  std::vector<size_t> order(im.objects.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The same sort as PlanStrings, so the declaration order reproduces the names' order in the
  // strings block.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return im.objects[a].value(3) < im.objects[b].value(3); });
  for (size_t i : order) body += "\n" + ObjectText(i);
  // Procedures follow all objects, in code order.
  for (const auto& b : m_out.bodies) {
    if (b.object >= 0) continue;
    body += std::string("\n(procedure ") + (b.isPublic ? "public " : "") + "(" + b.name + ")" +
            (b.boundClass.empty() ? "" : " of " + b.boundClass) + "\n" + BodyText(b) + ")\n";
  }
  // The head is built last because notes raised while writing the body, such as those of exports
  // and synonyms, must appear in it.
  std::string head = "// Script " + std::to_string(m_out.scriptNumber) + ", disassembled by Kestrane.\n";
  if (m_out.notes.empty()) {
    head += "// Compiling this listing in the game gives the same script resource byte for byte.\n";
  } else {
    head += "// The round trip is not claimed for this script: the listing cannot express all of it.\n";
    for (const auto& n : m_out.notes) head += "//   " + CommentText(n) + "\n";
  }
  head += "(script " + std::to_string(m_out.scriptNumber) + ")\n";
  // The object files in m_uses order, each quoted as written.
  for (const auto& use : m_uses) head += "(use \"" + use + "\")\n";
  m_out.listing = head + body;
}

}  // namespace kestrane::disasm_detail
