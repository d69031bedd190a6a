// The reading half of the disassembler: block checks, object names and classes, code bodies,
// labels, operands, and the `properties` pairs each object needs.
#include "core/scripts/disasm/disassembler.h"

#include <algorithm>
#include <cstdio>

#include "core/scripts/compiler/pseudo_properties.h"
#include "core/scripts/compiler/script_layout.h"

namespace kestrane {

// The offset at which the script's blocks begin: 2 when the version's id is 0, and 0 for every
// other version.
size_t ScriptBlocksStart(const SciVersion& version) { return version.id == 0 ? 2 : 0; }

// Only script formats 4 and 5 are refused; every other format is accepted.
bool CanDisassemble(const SciVersion& version) { return version.scriptFormat != 4 && version.scriptFormat != 5; }

// Each call builds a new Disassembler and runs it once; Run moves its result out, so an instance
// is not meant to be run twice.
Disassembly DisassembleScript(ByteSpan data, int scriptNumber, const DisasmTables& tables, size_t start) {
  return disasm_detail::Disassembler(data, scriptNumber, tables, start).Run();
}

namespace disasm_detail {
namespace {

// The opcode byte that FindBodies and DecodeBodies test for as "ret" when they split the code into
// bodies and check how each body ends.
constexpr uint8_t kRet = 0x48;
// The word every object block must hold in its magic field for CheckLayout to accept the block's
// shape.
constexpr uint16_t kObjectMagic = 0x1234;
// The -info- value (values[2]) that CheckLayout expects in a class; an instance must hold 0 there.
constexpr uint16_t kClassInfo = 0x8000;
// PropertyName tries these names before any selector name, matching each by the offset
// PseudoPropertyOffset gives it.
const char* const kPseudoProperties[] = {"objectType",  "objectSize",       "objectLocal",
                                         "objectFunctionArea", "objectTotalProperties", "objectSpecies",
                                         "objectSuperclass", "objectInfo",  "objectName"};

// The rank of a block type in the compiler's block order.
int Rank(uint16_t type) {
  // Ranks rise in the order CheckLayout expects the blocks; an unknown type gets -1, so
  // CheckLayout notes that block and leaves it out of the order check.
  switch (type) {
    case kBlockExports: return 0;
    case kBlockClass: return 1;
    case kBlockObject: return 2;
    case kBlockCode: return 3;
    case kBlockSaid: return 4;
    case kBlockStrings: return 5;
    case kBlockPreloadText: return 6;
    case kBlockLocals: return 7;
    case kBlockSynonyms: return 8;
    case kBlockRelocation: return 9;
    default: return -1;
  }
}

// For indices 64 and up, bits = index - 64 decides: bit 2 marks the to-stack forms, but group 1
// (bits >> 4 == 1) is left out, because AnnotateSends pops for those as stores. Example: index 68
// gives bits 4 in group 0, a push; index 84 gives bits 20 in group 1, not a push.
bool IsPush(const DecodedInstruction& in) {
  const int i = in.index;
  if (i >= 64) return (i - 64) & 4 ? ((i - 64) >> 4) != 1 : false;  // to-stack loads, increments
  switch (Op(i)) {
    case Op::Push: case Op::Pushi: case Op::Dup: case Op::PTos: case Op::IpTos: case Op::DpTos:
    case Op::Lofss: case Op::Push0: case Op::Push1: case Op::Push2: case Op::PushSelf: return true;
    default: return false;
  }
}

}  // namespace

// Only the low 16 bits are printed, so 0x12345 gives "2345" and 0x1A gives "001A".
std::string Hex4(size_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04X", unsigned(value & 0xFFFF));
  return buffer;
}

// The image is read here, from `start`, before any other stage runs; every later stage works from
// m_out.image rather than from the raw blocks.
Disassembler::Disassembler(ByteSpan data, int scriptNumber, const DisasmTables& tables, size_t start)
    : m_data(data), m_t(tables) {
  m_out.scriptNumber = scriptNumber;
  m_out.image = ReadScriptImage(data, start);
}

// A note is kept once, in the order it was first given, so a check that fires for many objects or
// blocks can repeat the same text freely.
void Disassembler::Note(const std::string& text) {
  if (std::find(m_out.notes.begin(), m_out.notes.end(), text) == m_out.notes.end()) m_out.notes.push_back(text);
}

// The order matters: CheckLayout finds the code, said, strings and locals blocks; NameObjects
// fills the names, class links and m_uses that later stages read; FindBodies names the procedures
// before DecodeBodies adds "code_" labels; operands need texts before AnnotateSends reads them as
// receivers and renames pushes; PlanProperties needs the class links.
Disassembly Disassembler::Run() {
  // The relocation offsets are also kept in a set for quick lookups.
  for (const auto& r : m_out.image.relocations) m_relocated.insert(r);
  CheckLayout();
  NameObjects();
  FindBodies();
  DecodeBodies();
  for (auto& body : m_out.bodies) RenderOperands(body);
  for (auto& body : m_out.bodies) AnnotateSends(body);
  PlanProperties();
  CollectReferences();
  PlanStrings();
  PlanSaids();
  WriteListing();
  return std::move(m_out);
}

// The block order, sizes and fixed words the compiler writes; anything else is noted.
void Disassembler::CheckLayout() {
  const ScriptImage& im = m_out.image;
  // Any start other than 0 is noted.
  if (im.start != 0) Note("The blocks start at offset " + std::to_string(im.start) + "; the compiler writes them from 0.");
  // The end checks form one chain, so only one note about the end is given: a damaged block first,
  // then a missing end word, then trailing bytes.
  if (im.damagedAt) Note("Damaged block at offset " + std::to_string(*im.damagedAt) + ": the walk stops there.");
  else if (!im.hasEndWord) Note("The resource ends without the end word.");
  else if (im.end != m_data.size()) Note("Bytes after the end word.");
  // `last` is the highest rank seen so far; any block ranked below it is out of order. Example: a
  // code block (3) followed by a class block (1) gives the note.
  int last = -1;
  // Class and object blocks may repeat; for any other type the note fires on exactly the second
  // block, so a third adds nothing.
  std::map<uint16_t, int> count;
  for (const auto& b : im.blocks) {
    const int rank = Rank(b.type);
    if (rank < 0) {
      Note("Block of unknown type " + std::to_string(b.type) + " at offset " + std::to_string(b.offset) + ".");
      continue;
    }
    if (rank < last) Note("The blocks are not in the compiler's order.");
    last = std::max(last, rank);
    if (b.type != kBlockClass && b.type != kBlockObject && ++count[b.type] == 2)
      Note(std::string("More than one ") + ScriptBlockName(b.type) + " block.");
    // Only the first block of each of these types is kept; the stages that follow read only that
    // block.
    if (b.type == kBlockCode && !m_code) m_code = &b;
    if (b.type == kBlockSaid && !m_said) m_said = &b;
    if (b.type == kBlockStrings && !m_strings) m_strings = &b;
    if (b.type == kBlockLocals && !m_localsBlock) m_localsBlock = &b;
    // A table block of `entries` words is 8 + 2 × entries bytes and ends in a zero word. Example:
    // an exports count of 3 needs size 14, that is 4 header bytes, the count, 3 entries and the
    // zero word.
    auto tableSize = [&](size_t entries) { return b.size == 2 * entries + 8 && Le16(m_data.data() + b.end() - 2) == 0; };
    // The size is tested against 8 first, so the count word at b.data() lies inside the block when
    // tableSize reads it.
    if ((b.type == kBlockExports || b.type == kBlockRelocation) &&
        (b.size < 8 || !tableSize(Le16(m_data.data() + b.data()))))
      Note(std::string("The ") + ScriptBlockName(b.type) + " block's size does not match its count.");
    // A size of 4 is the block header alone.
    if (b.type == kBlockPreloadText && b.size != 4) Note("The preload text block has data.");
    // A synonyms block is its header, whole 4-byte entries and then a 4-byte end, a zero word
    // followed by $FFFF.
    if (b.type == kBlockSynonyms &&
        (b.size < 8 || (b.size - 8) % 4 != 0 || Le16(m_data.data() + b.end() - 4) != 0 ||
         Le16(m_data.data() + b.end() - 2) != 0xFFFF))
      Note("The synonyms block does not end with a zero word and $FFFF.");
  }
  // With the compiler's closing zero word the locals are (size - 6) / 2, so size 16 gives 5;
  // without it every word after the 4-byte header counts as a local.
  if (m_localsBlock) {
    const size_t size = m_localsBlock->size;
    if (size >= 6 && size % 2 == 0 && Le16(m_data.data() + m_localsBlock->end() - 2) == 0) {
      m_localCount = (size - 6) / 2;
    } else {
      m_localCount = (size - 4) / 2;
      Note("The locals block does not end in the zero word the compiler adds.");
    }
    if (m_localCount == 0) Note("The locals block holds no local.");
  }
  // Object blocks word for word, as the layout writes them.
  for (const auto& o : im.objects) {
    // A class carries a selector word beside each value, so its property area is twice as long.
    const size_t k = o.isClass ? 2 : 1;
    const size_t pc = o.values.size();
    const size_t m = o.methods.size();
    // Example: an instance with 5 properties and 2 methods needs functionArea 12, blockSize 12 +
    // 10 + 6 + 8 = 36, a zero word at block + 28 after the method selectors and a zero last word;
    // fewer than the four standard properties never fits.
    const bool shape = !o.damaged && o.magic == kObjectMagic && o.localsOffset == 0 && pc == o.propertyCount &&
                       pc >= 4 && o.functionArea == 2 + 2 * pc * k && o.blockSize == 12 + 2 * pc * k + 6 + 4 * m &&
                       Le16(m_data.data() + o.block + 12 + 2 * pc * k + 2 + 2 * m) == 0 &&
                       Le16(m_data.data() + o.block + o.blockSize - 2) == 0;
    if (!shape) Note("The object block at offset " + std::to_string(o.block) + " is not laid out as the compiler lays it.");
    // values[2] is the -info- slot: $8000 in a class and 0 in an instance.
    if (pc >= 3 && o.values[2] != (o.isClass ? kClassInfo : 0))
      Note("The -info- value of the object at offset " + std::to_string(o.block) + " is not the compiler's.");
    // The four standard selectors must be the same numbers vocab.997 gives their names; a name
    // missing from the table also gives the note.
    if (o.isClass && o.selectors.size() >= 4) {
      const char* standard[] = {"species", "superClass", "-info-", "name"};
      for (int i = 0; i < 4; ++i)
        if (m_t.FindSelector(standard[i]) != std::optional<int>(o.selectors[size_t(i)]))
          Note(std::string("The class at offset ") + std::to_string(o.block) + " has another selector for \"" +
               standard[i] + "\" than the game's table.");
    }
  }
  // The relocation block lists the object names first, in block order.
  for (size_t i = 0; i < im.objects.size(); ++i)
    if (i >= im.relocations.size() || im.relocations[i] != im.objects[i].block + 18) {
      // Entry i must point at object i's name word, 18 bytes into its block; only the first
      // mismatch is noted.
      Note("The relocation block does not list the object names first.");
      break;
    }
}

// This script's classes are searched first, by species in values[0], and win over the tables.
// selectors and values hold only the properties after the four standard ones. `object` is set only
// for a class of this script, and `known` only for another script's class.
std::optional<ClassInfo> Disassembler::ClassOf(int species) const {
  const auto& objects = m_out.image.objects;
  for (size_t i = 0; i < objects.size(); ++i) {
    const ScriptObject& o = objects[i];
    if (!o.isClass || o.values.empty() || o.values[0] != species) continue;
    ClassInfo info;
    // The listing's name is used once NameObjects has filled objectNames; before that the raw name
    // is used.
    info.name = i < m_out.objectNames.size() ? m_out.objectNames[i] : o.name;
    info.object = int(i);
    if (o.selectors.size() >= 4) info.selectors.assign(o.selectors.begin() + 4, o.selectors.end());
    if (o.values.size() >= 4) info.values.assign(o.values.begin() + 4, o.values.end());
    return info;
  }
  if (const KnownClass* k = m_t.FindClass(species)) {
    ClassInfo info;
    info.name = k->name;
    info.known = k;
    info.selectors = k->propertySelectors;
    info.values = k->propertyValues;
    return info;
  }
  return std::nullopt;
}

// m_objectClass and m_hasClass grow in step with the objects, one entry each.
void Disassembler::NameObjects() {
  auto& objects = m_out.image.objects;
  std::set<std::string> seen;
  for (const auto& o : objects) {
    // A name no token can hold becomes "obj_" and the block offset, for example "obj_001A" for a
    // block at 0x1A.
    auto token = NameToken(o.name);
    std::string name = token ? *token : "obj_" + Hex4(o.block);
    if (!token) Note("The object at offset " + std::to_string(o.block) + " has a name no token can hold.");
    // Duplicate names are noted but kept as they are.
    if (!seen.insert(name).second) Note("Two objects are named " + name + ".");
    m_out.objectNames.push_back(name);
    // m_taken reserves the name, so no export or procedure name chosen later can clash with it.
    m_taken.insert(name);
  }
  // Class numbers: the class table gives this script's classes their old numbers in order.
  std::vector<int> numbers;
  // `numbers` holds the class numbers that vocab.996 assigns to this script, in ascending order.
  for (size_t i = 0; i < m_t.classScripts.size(); ++i)
    if (m_t.classScripts[i] == m_out.scriptNumber) numbers.push_back(int(i));
  // Classes beyond those the table gives get numbers past the table's end. Example: with 50
  // entries, two of them naming this script, a third class is expected to be 50.
  size_t nextClass = 0, fresh = m_t.classScripts.size();
  for (const auto& o : objects) {
    if (!o.isClass || o.values.empty()) continue;
    const int expected = nextClass < numbers.size() ? numbers[nextClass] : int(fresh++);
    ++nextClass;
    // A mismatch is only noted; the class keeps its number.
    if (o.values[0] != expected)
      Note("Class " + m_out.objectNames[size_t(&o - objects.data())] + " has number " + std::to_string(o.values[0]) +
           "; the class table would give it " + std::to_string(expected) + ".");
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    const ScriptObject& o = objects[i];
    std::optional<ClassInfo> cls;
    bool has = false;
    if (o.values.size() >= 2) {
      // A class names its superclass in values[1], while an instance names its class in values[0]
      // and should repeat it in values[1].
      const uint16_t super = o.isClass ? o.values[1] : o.values[0];
      if (!o.isClass && o.values[1] != o.values[0])
        Note("Instance " + m_out.objectNames[i] + " has a superclass other than its class.");
      // 0xFFFF in a class stands for no superclass, so nothing is looked up.
      if (o.isClass && super == 0xFFFF) {
        // no superclass
      } else if ((cls = ClassOf(super))) {
        has = true;
        // A superclass of this script must come earlier in the block order than its subclass.
        if (cls->object >= int(i)) Note("Class " + cls->name + " comes after its subclass " + m_out.objectNames[i] + ".");
        if (cls->known && cls->known->objectFile.empty())
          Note("Class " + cls->name + " (number " + std::to_string(super) + ") has no object file to use.");
        // m_uses collects each object file to `use` once, in the order first needed.
        if (cls->known && !cls->known->objectFile.empty() &&
            std::find(m_uses.begin(), m_uses.end(), cls->known->objectFile) == m_uses.end())
          m_uses.push_back(cls->known->objectFile);
      } else {
        Note("Class number " + std::to_string(super) + " of " + m_out.objectNames[i] + " is not known.");
      }
    }
    // An object with no class found gets a default ClassInfo; m_hasClass tells that case apart
    // from a real class.
    m_objectClass.push_back(cls.value_or(ClassInfo{}));
    m_hasClass.push_back(has);
  }
  // A name clash is noted only for classes whose object file the listing uses.
  for (const auto& c : m_t.classes)
    if (!c.objectFile.empty() && std::find(m_uses.begin(), m_uses.end(), c.objectFile) != m_uses.end() &&
        m_taken.count(c.name))
      Note("Object " + c.name + " has the name of a class the listing uses.");
}

// Splits the code block into bodies: every method, export and call target starts one, and so
// does code after a "ret" and the zero bytes that align the next body.
void Disassembler::FindBodies() {
  const auto& objects = m_out.image.objects;
  bool anyMethod = false;
  for (const auto& o : objects) anyMethod |= !o.methods.empty();
  // Without a code block no body is made, and only methods make that worth a note.
  if (!m_code) {
    if (anyMethod) Note("Methods without a code block.");
    return;
  }
  // The code follows the 4-byte block header, and the data must hold at least the 2 leading and 2
  // trailing zero bytes.
  const size_t base = m_code->data();
  const size_t dataSize = m_code->size - 4;
  if (dataSize < 4) {
    Note("The code block is too short for a body.");
    return;
  }
  // Example: a code block of size 40 with data at 100 gives dataSize 36 and codeEnd 134, and bytes
  // 134 and 135 should be zero.
  const size_t codeEnd = base + dataSize - 2;  // the compiled code's length; 2 zero bytes follow
  const bool aligned = m_data[base] == 0 && m_data[base + 1] == 0;
  if (!aligned) Note("The code block does not start with the 2 zero bytes that align the first body.");
  if (m_data[codeEnd] != 0 || m_data[codeEnd + 1] != 0) Note("The code block does not end in 2 zero bytes.");
  // The first body starts after the 2 aligning zero bytes when they are there.
  std::set<size_t> starts = {aligned ? base + 2 : base};
  // A second method at an offset already taken keeps the first owner, so a body belongs to one
  // method at most.
  std::map<size_t, std::pair<int, size_t>> methodAt;  // start -> (object, method)
  for (size_t i = 0; i < objects.size(); ++i)
    for (size_t m = 0; m < objects[i].methods.size(); ++m) {
      const size_t at = objects[i].methods[m].offset;
      // A method that starts outside the code gets no body.
      if (at < base || at >= codeEnd) {
        Note("Method " + std::to_string(m) + " of " + m_out.objectNames[i] + " starts outside the code.");
        continue;
      }
      starts.insert(at);
      if (!methodAt.emplace(at, std::make_pair(int(i), m)).second) Note("Two methods share one body.");
    }
  // Exported procedures, named as the script's object file names them where it can.
  std::map<size_t, std::string> exported;
  // An export's slot is its number, which is matched against the numbers in ownPublics.
  for (size_t slot = 0; slot < m_out.image.exports.size(); ++slot) {
    const uint16_t e = m_out.image.exports[slot];
    if (e < base || e >= codeEnd) continue;
    starts.insert(e);
    std::string& name = exported[e];
    // A public name is used only if it is its own token, not yet taken, not a "code_" name (those
    // are jump labels), under 64 characters and not an opcode name; the first that fits wins, and
    // a second slot at the same offset keeps the first name.
    for (const auto& [number, publicName] : m_t.ownPublics)
      if (size_t(number) == slot && name.empty() && NameToken(publicName) == std::optional<std::string>(publicName) &&
          !m_taken.count(publicName) && publicName.rfind("code_", 0) != 0 && publicName.size() < 64 &&
          !FindOpcode(publicName)) {
        name = publicName;  // it is also the label that calls lead to
        m_taken.insert(name);
      }
  }
  // A linear sweep from the first start turns call targets into body starts when the target is an
  // even code offset preceded by a "ret" and 3 or 4 zero bytes, the padding that ends a compiled
  // body. Being at least base + 5 keeps t[-5] inside the code.
  for (size_t pos = *starts.begin(); pos < codeEnd;) {
    const DecodedInstruction in = DecodeInstruction(m_data, pos, codeEnd);
    // A call may lead into a body (an `asm` form can); only a body start starts a procedure.
    if (in.known && Op(in.index) == Op::Call)
      if (auto target = in.Target(); target && *target >= base + 5 && *target < codeEnd && (*target - base) % 2 == 0) {
        const uint8_t* t = m_data.data() + *target;
        if (t[-1] == 0 && t[-2] == 0 && t[-3] == 0 && (t[-4] == kRet || (t[-4] == 0 && t[-5] == kRet)))
          starts.insert(*target);
      }
    // Taking at least 1 byte keeps the sweep moving past bytes that cannot be decoded.
    pos += std::max<size_t>(in.length, 1);
  }
  // Code after a "ret" and its alignment is a body of its own (a procedure nothing calls).
  std::vector<size_t> sorted(starts.begin(), starts.end());
  // A new start is inserted at k + 1, so the next pass of this loop scans that new body and may
  // split it again.
  for (size_t k = 0; k < sorted.size(); ++k) {
    const size_t next = k + 1 < sorted.size() ? sorted[k + 1] : codeEnd;
    for (size_t pos = sorted[k]; pos < next;) {
      const DecodedInstruction in = DecodeInstruction(m_data, pos, next);
      pos += std::max<size_t>(in.length, 1);
      if (in.opcode != kRet) continue;
      // The aligned end is rounded up from the end of the "ret", and the next body's 2 zero bytes
      // follow it. Example: a "ret" ending at code offset 9 gives zeros at 9 to 11 and a new body
      // at 12; ending at 10 gives zeros at 10 to 13 and a body at 14.
      const size_t aligned = base + (((pos - base) + 2) & ~size_t(1));
      const size_t after = aligned + 2;
      // Nothing is split off when no code is left before the next start.
      if (after >= next) break;
      bool zeros = true;
      for (size_t z = pos; z < after && zeros; ++z) zeros = m_data[z] == 0;
      if (!zeros) continue;
      sorted.insert(sorted.begin() + std::ptrdiff_t(k) + 1, after);
      break;
    }
  }
  // The last body runs to codeEnd + 2 so that it takes in the trailing zero bytes; DecodeBodies
  // narrows each end later.
  for (size_t k = 0; k < sorted.size(); ++k) {
    DisasmBody body;
    body.start = sorted[k];
    const size_t next = k + 1 < sorted.size() ? sorted[k + 1] : codeEnd + 2;
    body.end = next;  // refined by DecodeBodies
    if (auto it = methodAt.find(body.start); it != methodAt.end()) {
      body.object = it->second.first;
      const uint16_t selector = objects[size_t(body.object)].methods[it->second.second].selector;
      const std::string* n = m_t.SelectorName(selector);
      // A method body is named by its selector, or "sel_" and the number when vocab.997 has no
      // name for it.
      body.name = n ? *n : "sel_" + std::to_string(selector);
    } else {
      const auto pub = exported.find(body.start);
      body.isPublic = pub != exported.end();
      // Any other body is a procedure, named by its export or by "localproc_" and its offset; the
      // entry in m_labels makes call operands that lead to it print this name.
      body.name = body.isPublic && !pub->second.empty() ? pub->second : "localproc_" + Hex4(body.start);
      m_taken.insert(body.name);
      m_procedureNames[body.start] = body.name;
      m_labels[body.start] = body.name;
    }
    m_out.bodies.push_back(std::move(body));
  }
  // The compiler emits the methods of the objects in block order, then the procedures.
  std::vector<size_t> expected;
  // `expected` lists the method offsets in object order and then method order, which the starts of
  // the method bodies must match.
  for (const auto& o : objects)
    for (const auto& m : o.methods) expected.push_back(m.offset);
  std::vector<size_t> actual;
  bool procedureSeen = false;
  for (const auto& b : m_out.bodies) {
    // Once a procedure has been seen, any method after it is out of place.
    if (b.object < 0) procedureSeen = true;
    else if (procedureSeen) Note("A procedure comes before a method in the code.");
    if (b.object >= 0) actual.push_back(b.start);
  }
  if (actual != expected) Note("The methods' code is not in the order of the objects and their methods.");
}

// Decodes each body and finds where the "ret" the compiler adds ends it.
void Disassembler::DecodeBodies() {
  if (!m_code) return;
  const size_t base = m_code->data();
  // This is the same end of code as in FindBodies: the block's size minus the 4-byte header and
  // the 2 trailing zero bytes.
  const size_t codeEnd = base + m_code->size - 6;
  for (size_t k = 0; k < m_out.bodies.size(); ++k) {
    DisasmBody& body = m_out.bodies[k];
    const size_t next = body.end;
    if ((body.start - base) % 2 != 0) Note("The body at offset " + std::to_string(body.start) + " starts at an odd code offset.");
    // The aligned end of this body: the next body's 2 aligning zero bytes come after it.
    const size_t aligned = k + 1 < m_out.bodies.size() ? next - 2 : codeEnd;
    size_t retAt = 0;
    // ok stays true only when the end lies inside the data and leaves room for a "ret" and its
    // padding.
    bool ok = aligned >= body.start + 2 && aligned <= m_data.size();
    if (ok) {
      // The "ret" is followed by 1 zero byte, or by 2 when the code before it ends on an even
      // offset.
      if (m_data[aligned - 2] == kRet && m_data[aligned - 1] == 0) retAt = aligned - 2;
      else if (aligned >= body.start + 3 && m_data[aligned - 3] == kRet && m_data[aligned - 2] == 0 &&
               m_data[aligned - 1] == 0)
        retAt = aligned - 3;
      else ok = false;
      // The bytes from the aligned end to the next start, the next body's aligning zeros, must all
      // be zero.
      for (size_t z = aligned; ok && z < std::min(next, m_data.size()); ++z) ok = m_data[z] == 0;
    }
    // A good body is decoded up to and including its "ret"; otherwise trailing zero bytes are
    // trimmed, so that padding is not decoded as instructions.
    size_t stop = ok ? retAt + 1 : next;
    if (!ok) {
      Note("The body at offset " + std::to_string(body.start) + " does not end as a compiled body does.");
      while (stop > body.start && m_data[stop - 1] == 0) --stop;
    }
    for (size_t pos = body.start; pos < stop;) {
      const DecodedInstruction in = DecodeInstruction(m_data, pos, stop);
      // A zero length means nothing more can be decoded here.
      if (in.length == 0) break;
      DisasmInstruction d;
      d.offset = in.offset;
      d.length = in.length;
      d.opcode = in.opcode;
      d.name = in.known ? in.Name() : "";
      d.byteForm = in.byteForm;
      d.known = in.known;
      d.truncated = in.truncated;
      const auto target = in.Target();
      for (const auto& op : in.operands) {
        DisasmOperand o;
        o.kind = op.kind;
        o.size = op.size;
        o.raw = op.raw;
        // Only label and object operands receive the decoded target.
        if (op.kind == AsmOperandKind::Label || op.kind == AsmOperandKind::Object) o.target = target;
        d.operands.push_back(o);
      }
      // Hex4 gives 4 digits and the first 2 are dropped, so opcode 0x7E prints as "$7E".
      if (!in.known) Note("Unknown opcode $" + Hex4(in.opcode).substr(2) + " at offset " + std::to_string(pos) + ".");
      if (in.truncated) Note("The instruction at offset " + std::to_string(pos) + " runs past its body.");
      body.instructions.push_back(std::move(d));
      pos += in.length;
    }
    // The last instruction must start exactly at retAt; if an earlier instruction's operand ran
    // over the "ret", the body does not count as a compiled one.
    if (ok && (body.instructions.empty() || body.instructions.back().offset != retAt)) {
      Note("The body at offset " + std::to_string(body.start) + " does not end with a whole \"ret\".");
      ok = false;
    }
    // body.end now marks where decoding stopped rather than where the next body starts.
    body.end = stop;
    body.endsWithRet = ok;
  }
  // Labels at jump targets: the start of an instruction, or the end of a body's code.
  std::set<size_t> boundaries;
  for (const auto& b : m_out.bodies)
    for (const auto& in : b.instructions) boundaries.insert(in.offset);
  for (const auto& b : m_out.bodies)
    for (const auto& in : b.instructions)
      for (const auto& op : in.operands) {
        // Only label operands with a target are checked.
        if (op.kind != AsmOperandKind::Label || !op.target) continue;
        // A jump into the middle of an instruction is noted, and the label is still given to it.
        if (!boundaries.count(*op.target))
          Note("The jump at offset " + std::to_string(in.offset) + " leads to offset " + std::to_string(*op.target) +
               ", where no instruction starts.");
        // A target that already names a procedure keeps that name; m_jumpTargets marks the places
        // where AnnotateSends forgets its stack.
        if (!m_labels.count(*op.target)) m_labels[*op.target] = "code_" + Hex4(*op.target);
        m_jumpTargets.insert(*op.target);
      }
}

std::string Disassembler::SelectorText(int selector, bool& ok) const {
  const std::string* name = m_t.SelectorName(selector);
  // The name counts as usable only if it is a token and FindSelector gives back this same number.
  // Example: with selectors 5 and 9 both named "x", 9 is not usable, because "x" resolves to 5.
  ok = name && m_t.FindSelector(*name) == selector && NameToken(*name) == std::optional<std::string>(*name);
  return name ? *name : "sel_" + std::to_string(selector);
}

// The property name at `offset` of an object whose list is `selectors`, if the compiler
// would find that name at that offset; pseudo-properties first, as the compiler tries them.
std::string Disassembler::PropertyName(const std::vector<uint16_t>& selectors, int offset) const {
  // A pseudo-property's name is taken before any selector name.
  for (const char* pseudo : kPseudoProperties)
    if (PseudoPropertyOffset(pseudo) == offset) return pseudo;
  // Offset 8 + 2k names own property k, the one after the four standard ones; odd offsets, offsets
  // below 8 and offsets past the list have no name.
  if (offset < 8 || offset % 2 != 0 || size_t(offset - 8) / 2 >= selectors.size()) return "";
  const size_t k = size_t(offset - 8) / 2;
  const std::string* name = m_t.SelectorName(selectors[k]);
  if (!name || !NameToken(*name) || *NameToken(*name) != *name) return "";
  // The name is used only when its first appearance in the list is at k. Example: if properties 1
  // and 3 share a name, offset 14 (k = 3) gets none, because that name resolves to offset 10.
  for (size_t j = 0; j < selectors.size(); ++j)
    if (const std::string* n = m_t.SelectorName(selectors[j]); n && *n == *name) return j == k ? *name : "";
  return "";
}

void Disassembler::RenderOperands(DisasmBody& body) {
  const auto& objects = m_out.image.objects;
  // The property list the body's names refer to.
  std::vector<uint16_t> selectors;
  // A class method reads its own list after the four standard selectors; an instance method reads
  // its class's list, which is empty when no class was found.
  if (body.object >= 0) {
    const ScriptObject& o = objects[size_t(body.object)];
    if (o.isClass && o.selectors.size() >= 4) selectors.assign(o.selectors.begin() + 4, o.selectors.end());
    else if (!o.isClass) selectors = m_objectClass[size_t(body.object)].selectors;
  } else {
    // A procedure that reaches properties is bound to a class whose names fit.
    std::vector<int> offsets;
    for (const auto& in : body.instructions)
      for (const auto& op : in.operands)
        if (op.kind == AsmOperandKind::Property) {
          // One-byte offsets are read as unsigned and two-byte offsets as signed. Only offsets
          // that match no pseudo-property need a class.
          const int offset = op.size == 1 ? op.raw : int16_t(op.raw);
          if (PropertyName({}, offset).empty()) offsets.push_back(offset);
        }
    if (!offsets.empty()) {
      // The candidates are this script's classes in block order, then classes in the object files
      // m_uses holds so far; m_uses grows as earlier bodies are rendered, so the order of the
      // bodies can change which class is bound. The first candidate that names every offset wins.
      std::vector<ClassInfo> candidates;
      auto consider = [&](int species) {
        if (auto c = ClassOf(species)) candidates.push_back(*c);
      };
      for (const auto& o : objects)
        if (o.isClass && !o.values.empty()) consider(o.values[0]);
      for (const auto& k : m_t.classes)
        if (!k.objectFile.empty() && std::find(m_uses.begin(), m_uses.end(), k.objectFile) != m_uses.end())
          consider(k.species);
      for (const auto& c : candidates) {
        bool all = true;
        for (int offset : offsets) all = all && !PropertyName(c.selectors, offset).empty();
        if (all) {
          body.boundClass = c.name;
          selectors = c.selectors;
          break;
        }
      }
    }
  }
  for (auto& in : body.instructions) {
    // Opcodes 128 and up are the load/store family, where Ldi and Pushi do not apply.
    const bool variable = in.known && in.opcode >= 128;
    for (size_t i = 0; i < in.operands.size(); ++i) {
      DisasmOperand& op = in.operands[i];
      // The opcode byte shifted right by one is the index that Op() and the operand tables use.
      const int index = in.opcode >> 1;
      switch (op.kind) {
        case AsmOperandKind::Word:
          if (!variable && (Op(index) == Op::Ldi || Op(index) == Op::Pushi))
            op.text = std::to_string(op.size == 1 ? int(op.raw) : int(int16_t(op.raw)));
          else op.text = std::to_string(op.raw);
          break;
        case AsmOperandKind::Byte: op.text = std::to_string(op.raw); break;
        // A known class adds its object file to m_uses, unless it has none, which is noted.
        case AsmOperandKind::Class: {
          auto cls = ClassOf(op.raw);
          op.text = cls ? cls->name : "class_" + std::to_string(op.raw);
          if (!cls) Note("Class number " + std::to_string(op.raw) + " at offset " + std::to_string(in.offset) + " is not known.");
          else if (cls->known && cls->known->objectFile.empty())
            Note("Class " + cls->name + " (number " + std::to_string(op.raw) + ") has no object file to use.");
          else if (cls->known && std::find(m_uses.begin(), m_uses.end(), cls->known->objectFile) == m_uses.end())
            m_uses.push_back(cls->known->objectFile);
          break;
        }
        case AsmOperandKind::Property: {
          // The raw value is tried first, then the same bits read as signed, so a one-byte $FF can
          // also match offset -1.
          std::string name = PropertyName(selectors, op.raw);
          if (name.empty() && op.size == 1) name = PropertyName(selectors, int8_t(op.raw));
          if (name.empty() && op.size == 2) name = PropertyName(selectors, int16_t(op.raw));
          op.text = name.empty() ? "prop_" + std::to_string(op.raw) : name;
          if (name.empty())
            Note("The property offset " + std::to_string(op.raw) + " at offset " + std::to_string(in.offset) +
                 " has no name the listing can use.");
          break;
        }
        case AsmOperandKind::Kernel: {
          const std::string* name = m_t.KernelName(op.raw);
          // A kernel name is usable only if it is a token and looks up to this same number.
          const bool ok = name && m_t.FindKernel(*name) == op.raw && NameToken(*name) == std::optional<std::string>(*name);
          op.text = name ? *name : "kernel_" + std::to_string(op.raw);
          if (!ok) Note("Kernel " + std::to_string(op.raw) + " has no name in vocab.999 the listing can use.");
          break;
        }
        case AsmOperandKind::Label:
          if (op.size == 1) Note("The byte-form jump at offset " + std::to_string(in.offset) + " has no asm form.");
          // A target without a label prints as "code_" and its offset.
          op.text = op.target && m_labels.count(*op.target) ? m_labels[*op.target] : "code_" + Hex4(op.target.value_or(0));
          break;
        case AsmOperandKind::Object: {
          if (op.size == 1) Note("The byte-form object operand at offset " + std::to_string(in.offset) + " has no asm form.");
          const ScriptObject* o = op.target ? m_out.image.ObjectAt(*op.target) : nullptr;
          if (o) {
            op.text = m_out.objectNames[size_t(o - objects.data())];
          } else if (op.target && (m_out.image.DataBlockAt(kBlockStrings, *op.target) ||
                                   m_out.image.DataBlockAt(kBlockSaid, *op.target))) {
            // The empty text is left for the string and said plans to fill.
            op.text = "";  // the string and said plans fill it
          } else {
            op.text = "offset_" + Hex4(op.target.value_or(0));
            Note("The object operand at offset " + std::to_string(in.offset) + " leads to offset " +
                 std::to_string(op.target.value_or(0)) + ", which is no object, string or said spec.");
          }
          break;
        }
      }
    }
  }
}

// Follows the stack within straight code to find the selectors of sends, names them in the
// listing ("pushi #init") and says what each send and call reaches.
void Disassembler::AnnotateSends(DisasmBody& body) {
  // The stack model keeps the instruction only for a Pushi, so a send can read its selector and
  // argument count.
  struct Push {
    DisasmInstruction* in = nullptr;  // a word-form constant push, or null
  };
  std::vector<Push> stack;
  std::string receiver;
  for (auto& in : body.instructions) {
    // A jump may arrive here with another stack.
    if (m_jumpTargets.count(in.offset)) {
      stack.clear();
      in.label = m_labels[in.offset];
    }
    // The instruction is decoded again so that IsPush can test it.
    const DecodedInstruction d = DecodeInstruction(m_data, in.offset, in.offset + in.length);
    const int index = in.opcode >> 1;
    // Popping more entries than the model holds leaves it empty.
    auto pop = [&](size_t n) { stack.resize(stack.size() < n ? 0 : stack.size() - n); };
    // The model cannot be trusted past an unknown or truncated instruction or one with unexpected
    // operands, so it is reset.
    if (!in.known || in.truncated || in.operands.size() != AsmOperandKinds(index).size()) {
      stack.clear();
      receiver.clear();
      continue;
    }
    if (index < 64 && (Op(index) == Op::Send || Op(index) == Op::Self || Op(index) == Op::Super)) {
      // The last operand is the frame's size in bytes. Example: pushi 5, pushi 1, push, then a
      // send of 6 gives a frame of 3 words: selector 5, count 1 and one argument; k ends at 3,
      // equal to the frame's size, so the frame parses.
      const size_t words = in.operands.back().raw / 2;
      std::string what;
      if (stack.size() >= words) {
        std::vector<Push> frame(stack.end() - std::ptrdiff_t(words), stack.end());
        size_t k = 0;
        bool ok = true;
        std::vector<std::pair<DisasmInstruction*, std::string>> names;
        while (ok && k < frame.size()) {
          // Only the selector and the count must come from Pushi; the argument pushes may be
          // anything.
          if (!frame[k].in || k + 1 >= frame.size() || !frame[k + 1].in) {
            ok = false;
            break;
          }
          const int selector = frame[k].in->operands[0].raw;
          const int argc = frame[k + 1].in->operands[0].raw;
          bool good = false;
          const std::string name = SelectorText(selector, good);
          names.emplace_back(good ? frame[k].in : nullptr, name);
          what += (what.empty() ? "" : " ") + name + "(" + (argc ? std::to_string(argc) + " args" : "") + ")";
          k += 2 + size_t(argc);
        }
        // The frame must be used up exactly; only then are selector pushes renamed "#name", and
        // only for word-form Pushi with a usable name.
        if (ok && k == frame.size()) {
          for (auto& [push, name] : names)
            if (push && Op(push->opcode >> 1) == Op::Pushi && !push->byteForm) push->operands[0].text = "#" + name;
          // Super names its class operand; a plain send uses the receiver tracked from the
          // accumulator and falls back to describing the accumulator.
          const std::string to = Op(index) == Op::Self ? "self" : Op(index) == Op::Super ? in.operands[0].text : receiver;
          in.comment = "send to " + (to.empty() ? std::string("the object in the accumulator") : to) + ": " + what;
        }
      }
      // After a send the model and the receiver are emptied, so a later send never reads pushes
      // made before this one.
      pop(words);
      stack.clear();
      receiver.clear();
      continue;
    }
    if (index < 64 && (Op(index) == Op::Call || Op(index) == Op::Callk || Op(index) == Op::Callb || Op(index) == Op::Calle)) {
      // The argument words are popped along with one more word.
      const size_t args = in.operands.back().raw / 2;
      if (Op(index) == Op::Callk) in.comment = "kernel call with " + std::to_string(args) + " args";
      else if (Op(index) == Op::Call) in.comment = "call with " + std::to_string(args) + " args";
      else if (Op(index) == Op::Callb) in.comment = "call of script 0's export " + in.operands[0].text;
      else in.comment = "call of export " + in.operands[1].text + " of script " + in.operands[0].text;
      pop(args + 1);
      receiver.clear();
      continue;
    }
    // What the accumulator holds for a following "send".
    if (index < 64 && (Op(index) == Op::Lofsa || Op(index) == Op::Class)) receiver = in.operands[0].text;
    else if (index < 64 && Op(index) == Op::SelfId) receiver = "self";
    else if (index < 64 && Op(index) == Op::PToa) receiver = in.operands[0].text;
    else if (!IsPush(d)) receiver.clear();
    if (IsPush(d)) {
      const bool constant = index < 64 && Op(index) == Op::Pushi;
      stack.push_back({constant ? &in : nullptr});
      continue;
    }
    if (index >= 64) {
      const int bits = index - 64;
      // The stores from the stack take one word off it.
      if ((bits >> 4) == 1 && (bits & 4)) pop(1);  // a store from the stack
      continue;
    }
    switch (Op(index)) {
      case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: case Op::Mod: case Op::Shr: case Op::Shl:
      case Op::Xor: case Op::And: case Op::Or: case Op::Eq: case Op::Ne: case Op::Gt: case Op::Ge: case Op::Lt:
      case Op::Le: case Op::Ugt: case Op::Uge: case Op::Ult: case Op::Ule: case Op::Toss: case Op::STop:
        // These take their left operand from the stack.
        pop(1);
        break;
      case Op::Bt: case Op::Bnt: case Op::Jmp: case Op::Ret: case Op::Rest: case Op::Link:
        // After a branch, "ret", "rest" or "link" the stack's contents are unknown.
        stack.clear();
        break;
      default: break;
    }
  }
}

// Which properties each object's `properties` part writes, in which order: every value that
// differs from what it inherits, and relocated values in the relocation block's order.
void Disassembler::PlanProperties() {
  const auto& objects = m_out.image.objects;
  // The first relocation entries are the object names, one per object, so property relocations
  // start after them.
  const size_t names = objects.size();
  const auto& relocations = m_out.image.relocations;
  // The relocated property values of each object, in relocation order.
  std::vector<std::vector<size_t>> refs(objects.size());
  std::vector<int> ownerOrder;
  for (size_t r = names; r < relocations.size(); ++r) {
    const size_t pos = relocations[r];
    int owner = -1;
    for (size_t i = 0; i < objects.size(); ++i) {
      // Values start 12 bytes into the block, so property 4 is at +20 and the name word, property
      // 3, at +18. Example: a relocation at block + 24 belongs to own property (24 - 20) / 2 = 2.
      const size_t first = objects[i].block + 20;
      if (pos >= first && pos < first + 2 * (objects[i].values.size() - std::min<size_t>(4, objects[i].values.size())) &&
          (pos - first) % 2 == 0)
        owner = int(i);
    }
    if (owner < 0) {
      Note("The relocation of offset " + std::to_string(pos) + " is no property value's.");
      continue;
    }
    // An object that shows up again after another object's entries means the relocations are not
    // grouped.
    if (!ownerOrder.empty() && ownerOrder.back() != owner &&
        std::find(ownerOrder.begin(), ownerOrder.end(), owner) != ownerOrder.end())
      Note("The relocated property values are not grouped by object.");
    if (!ownerOrder.empty() && ownerOrder.back() > owner) Note("The relocated property values are not in object order.");
    if (ownerOrder.empty() || ownerOrder.back() != owner) ownerOrder.push_back(owner);
    // refs hold own-property indices, where index p means values[4 + p].
    refs[size_t(owner)].push_back((pos - objects[size_t(owner)].block - 20) / 2);
  }
  m_pairs.assign(objects.size(), {});
  for (size_t i = 0; i < objects.size(); ++i) {
    const ScriptObject& o = objects[i];
    if (o.values.size() < 4) continue;
    const size_t n = o.values.size() - 4;
    const ClassInfo& cls = m_objectClass[i];
    // An object with no class found inherits nothing.
    const size_t inherited = m_hasClass[i] ? cls.selectors.size() : 0;
    if (!o.isClass && n != inherited) Note("Instance " + m_out.objectNames[i] + " has other properties than its class.");
    if (o.isClass) {
      // A class's own list must begin with its superclass's list.
      std::vector<uint16_t> own(o.selectors.size() >= 4 ? o.selectors.begin() + 4 : o.selectors.end(), o.selectors.end());
      if (own.size() < inherited || !std::equal(cls.selectors.begin(), cls.selectors.end(), own.begin()))
        Note("Class " + m_out.objectNames[i] + " does not start with its superclass's properties.");
      // Each property a class adds must have a selector name the listing can write.
      for (size_t p = inherited; p < own.size(); ++p) {
        bool ok = false;
        SelectorText(own[p], ok);
        if (!ok) Note("Property selector " + std::to_string(own[p]) + " of " + m_out.objectNames[i] + " has no name to write.");
      }
    }
    auto relocated = [&](size_t p) { return std::find(refs[i].begin(), refs[i].end(), p) != refs[i].end(); };
    // What the object inherits: final values and relocations of a class of this script, the
    // compiled values of another script's class (never relocated here).
    std::vector<uint16_t> inhValue(inherited, 0);
    std::vector<bool> inhRelocated(inherited, false);
    std::vector<size_t> inhOrder;
    // A class of this script passes on its final values and its relocation order; another script's
    // class passes on its compiled values with nothing relocated.
    if (m_hasClass[i] && cls.object >= 0) {
      const ScriptObject& from = objects[size_t(cls.object)];
      for (size_t p = 0; p < inherited; ++p) inhValue[p] = from.value(4 + p);
      for (size_t p : refs[size_t(cls.object)])
        if (p < inherited) {
          inhRelocated[p] = true;
          inhOrder.push_back(p);
        }
    } else {
      for (size_t p = 0; p < inherited && p < cls.values.size(); ++p) inhValue[p] = cls.values[p];
    }
    std::set<size_t> mandatory;
    // A property must be written when it is new, when its value differs from the one inherited, or
    // when it is relocated and the inherited one is not, or the other way round.
    for (size_t p = 0; p < n; ++p)
      if (p >= inherited || o.value(4 + p) != inhValue[p] || relocated(p) != bool(inhRelocated[p])) mandatory.insert(p);
    // The longest prefix of the relocations that the inherited ones give unchanged.
    const auto& r = refs[i];
    // k falls from the full count until the relocations r[0..k) are the inherited ones left
    // unwritten, in their inherited order, and every mandatory relocated property lies in r[k..];
    // k = 0 writes them all. Example: inherited order [1, 3] and r = [1, 3, 5], with 5 new: k = 3
    // fails, k = 2 fits, so only 5 is written.
    size_t k = r.size();
    for (;; --k) {
      std::set<size_t> written(mandatory.begin(), mandatory.end());
      written.insert(r.begin() + std::ptrdiff_t(k), r.end());
      bool fits = true;
      for (size_t p : mandatory)
        if (relocated(p) && std::find(r.begin() + std::ptrdiff_t(k), r.end(), p) == r.end()) fits = false;
      std::vector<size_t> kept;
      for (size_t p : inhOrder)
        if (!written.count(p)) kept.push_back(p);
      if (fits && kept == std::vector<size_t>(r.begin(), r.begin() + std::ptrdiff_t(k))) break;
      if (k == 0) break;
    }
    const std::vector<size_t> suffix(r.begin() + std::ptrdiff_t(k), r.end());
    // A relocated value is classified by where it points. Example: locals data at 200 and a value
    // of 206 give slot 3, "@local3"; a slot past the count is written as an index from local0.
    auto finalPair = [&](size_t p) {
      PropertyPair pair;
      pair.property = p;
      const uint16_t v = o.value(4 + p);
      pair.value = v;
      if (!relocated(p)) return pair;
      if (m_out.image.DataBlockAt(kBlockStrings, v)) pair.kind = PropertyPair::Kind::String;
      else if (m_out.image.DataBlockAt(kBlockSaid, v)) pair.kind = PropertyPair::Kind::Said;
      else if (m_localsBlock && v >= m_localsBlock->data() && (v - m_localsBlock->data()) % 2 == 0 && m_localCount > 0 &&
               v < m_localsBlock->end()) {
        pair.kind = PropertyPair::Kind::Locals;
        const size_t slot = (v - m_localsBlock->data()) / 2;
        pair.text = slot < m_localCount ? "@local" + std::to_string(slot) : "@local0[" + std::to_string(slot) + "]";
      } else {
        Note("The relocated value of property " + std::to_string(p) + " of " + m_out.objectNames[i] +
             " points at no string, said spec or local.");
      }
      return pair;
    };
    auto& pairs = m_pairs[i];
    // Inherited properties whose plain values changed come first, in ascending order.
    for (size_t p : mandatory)
      if (p < inherited && !relocated(p)) pairs.push_back(finalPair(p));
    std::set<size_t> created;
    size_t next = inherited, j = 0;
    // New properties are created in order, and each suffix entry is written as soon as its
    // property exists, so the relocations keep the order of the suffix.
    while (next < n || j < suffix.size()) {
      if (j < suffix.size() && (suffix[j] < inherited || created.count(suffix[j]))) {
        pairs.push_back(finalPair(suffix[j++]));
        continue;
      }
      if (next >= n) break;
      const size_t p = next++;
      created.insert(p);
      if (!relocated(p)) {
        pairs.push_back(finalPair(p));
      } else if (j < suffix.size() && suffix[j] == p) {
        pairs.push_back(finalPair(p));
        ++j;
      } else {
        // A new relocated property that is not next in the suffix still has to exist at its place;
        // its real value is written when the suffix reaches it.
        PropertyPair placeholder;  // creates the property in its place; its value comes later
        placeholder.property = p;
        pairs.push_back(placeholder);
      }
    }
  }
}

}  // namespace disasm_detail
}  // namespace kestrane
