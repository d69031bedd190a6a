#include "core/scripts/compiler/script_layout.h"

#include "core/scripts/compiler/asm_labels.h"

namespace kestrane {
namespace {

constexpr uint16_t kObjectMagic = 0x1234;
constexpr uint16_t kClassInfo = 0x8000;  // the `-info-` value that marks a class
// An object's address, by which code and exports refer to it, is its `species` field.
constexpr int kAddressOffset = 12;
// From an object's `name` word back to its address.
constexpr int kNameToAddress = 6;
constexpr int kMaxWord = 0xFFFF;
const std::string kStandardSelectors[] = {"species", "superClass", "-info-", "name"};

// The layout's working state: the output and every position a later step must revisit.
class Layout {
 public:
  explicit Layout(Compilation& c)
      : m_c(c), m_classValues(c.classes.size(), -1), m_instanceValues(c.instances.size(), -1) {}

  std::optional<ScriptLayout> Run() {
    if (!ExportsBlock()) return std::nullopt;
    for (auto& cls : m_c.classes)
      if (cls.definedHere && !ObjectBlock(cls, true, m_classValues[size_t(&cls - m_c.classes.data())])) return std::nullopt;
    for (size_t i = 0; i < m_c.instances.size(); ++i)
      if (!ObjectBlock(m_c.instances[i], false, m_instanceValues[i])) return std::nullopt;
    if (!ResolveAsmLabels(m_c)) return std::nullopt;
    DataBlocks();
    for (const auto& p : m_c.procedures) m_procedureOffsets.push_back(m_codeBase + p.codeOffset);
    if (!ResolveCode()) return std::nullopt;
    RelocateNames();
    if (!RelocateProperties()) return std::nullopt;
    for (int pos : m_methodOffsetPositions) Add(pos, m_codeBase);
    if (!RelocationBlock()) return std::nullopt;
    for (size_t i = 0; i < m_c.procedures.size(); ++i)
      if (m_c.procedures[i].isPublic)
        m_result.publicsTable.push_back({uint16_t(m_procedureOffsets[i]), m_c.procedures[i].name, -1});
    FillExports();
    Put(kBlockEnd);
    if (m_out.size() > kMaxScriptResource) {
      m_c.ErrorAt("The script resource is too large (%d bytes, at most %d).",
                  {int(m_out.size()), int(kMaxScriptResource)});
      return std::nullopt;
    }
    m_result.resource = std::move(m_out);
    return std::move(m_result);
  }

 private:
  int Here() const { return int(m_out.size()); }
  void Put(int word) { PutLe16(m_out, uint32_t(uint16_t(word))); }
  void Set(int pos, int word) { SetLe16(m_out.data() + pos, uint32_t(uint16_t(word))); }
  // Word arithmetic wraps, as the interpreter's does: a backward distance is a negative word.
  void Add(int pos, int delta) { Set(pos, Le16(m_out.data() + pos) + delta); }

  // A block whose size field counts the header, so the data ends in 1 or 2 zero bytes and the
  // next block starts even. Returns the data's offset (the block's base).
  int DataBlock(ScriptBlock type, ByteSpan data) {
    const int start = Here();
    const int size = (int(data.size()) + 6) & ~1;
    Put(type);
    Put(size);
    m_out.insert(m_out.end(), data.begin(), data.end());
    m_out.resize(size_t(start + size), 0);
    return start + 4;
  }

  int PublicCount() const {
    int n = 0;
    for (const auto& cls : m_c.classes) n += cls.definedHere && cls.isPublic;
    for (const auto& obj : m_c.instances) n += obj.isPublic;
    for (const auto& p : m_c.procedures) n += p.isPublic;
    return n;
  }

  // Step 1: the slots come first, their values last.
  bool ExportsBlock() {
    const int publicCount = PublicCount();
    if (m_c.hasPublicsForm && size_t(publicCount) > m_c.publics.size()) {
      m_c.Error(CompileError::PublicsNotPrototyped);
      return false;
    }
    if (!m_c.hasPublicsForm && publicCount == 0) return true;
    m_exportSlots = m_c.hasPublicsForm ? int(m_c.publics.size()) : publicCount;
    if (2 * m_exportSlots + 8 > kMaxWord) {
      m_c.ErrorAt("Too many exports (%d, at most %d).", {m_exportSlots, (kMaxWord - 8) / 2});
      return false;
    }
    Put(kBlockExports);
    Put(2 * m_exportSlots + 8);
    Put(m_exportSlots);
    m_out.resize(m_out.size() + 2 * size_t(m_exportSlots) + 2, 0);
    return true;
  }

  // Step 2: one class or instance block; `valuesAt` receives the position of its first listed
  // property value.
  bool ObjectBlock(ObjectRecord& o, bool isClass, int& valuesAt) {
    const int start = Here();
    o.blockPosition = start;
    Put(isClass ? kBlockClass : kBlockObject);
    Put(0);  // block size, known at the end
    Put(kObjectMagic);
    Put(0);  // local variables offset
    Put(0);  // function area offset, known once the selectors are written
    const size_t count = o.propertySelectors.size();
    Put(int(count) + 4);
    Put(o.species);
    Put(o.superClass);
    Put(isClass ? kClassInfo : 0);
    m_names.push_back({Here(), o.isPublic ? &o.name : nullptr});
    Put(o.nameOffset);
    valuesAt = Here();
    for (size_t i = 0; i < count; ++i) Put(i < o.propertyValues.size() ? o.propertyValues[i] : 0);
    if (isClass) {
      for (const auto& name : kStandardSelectors) {
        auto selector = m_c.selectors.FindOrAddSelector(name);
        if (!selector) {
          m_c.Error(CompileError::SelectorNotAdded, {name});
          return false;
        }
        Put(*selector);
      }
      for (uint16_t s : o.propertySelectors) Put(s);
    }
    Set(start + 8, Here() - (start + 10));
    Put(int(o.methodSelectors.size()));
    for (uint16_t s : o.methodSelectors) Put(s);
    Put(0);
    for (uint16_t offset : o.methodOffsets) {
      m_methodOffsetPositions.push_back(Here());
      Put(offset);
    }
    Put(0);
    Set(start + 2, Here() - start);
    return true;
  }

  // Step 4: code, said, strings, preload text, locals, synonyms.
  void DataBlocks() {
    if (!m_c.code.empty()) m_codeBase = DataBlock(kBlockCode, m_c.code);
    if (!m_c.saidBlock.empty()) m_saidBase = DataBlock(kBlockSaid, m_c.saidBlock);
    if (!m_c.stringBlock.empty()) m_stringBase = DataBlock(kBlockStrings, m_c.stringBlock);
    if (m_c.preloadText) {
      Put(kBlockPreloadText);
      Put(4);
    }
    const auto& locals = m_c.variables.of(m_c.LocalKind());
    if (!locals.empty()) {
      Put(kBlockLocals);
      Put(2 * int(locals.size()) + 6);
      m_localsBase = Here();
      for (const auto& v : locals) Put(v.value);
      Put(0);
    }
    if (!m_c.synonyms.empty()) {
      Put(kBlockSynonyms);
      Put(4 * int(m_c.synonyms.size()) + 8);
      for (const auto& pair : m_c.synonyms) {
        Put(pair.word);
        Put(pair.synonym);
      }
      Put(0);
      Put(0xFFFF);
    }
  }

  // The resource position a code reference's word leads to, or nothing when it names no
  // procedure, instance or class of this script.
  std::optional<int> Target(const CodeReference& r) const {
    const size_t i = size_t(r.index);
    switch (r.kind) {
      case CodeReference::Kind::String: return m_stringBase + Le16(m_out.data() + m_codeBase + r.position);
      case CodeReference::Kind::Said: return m_saidBase + Le16(m_out.data() + m_codeBase + r.position);
      case CodeReference::Kind::Procedure:
        if (r.index < 0 || i >= m_procedureOffsets.size()) return std::nullopt;
        return m_procedureOffsets[i];
      case CodeReference::Kind::Instance:
        if (r.index < 0 || i >= m_c.instances.size()) return std::nullopt;
        return m_c.instances[i].blockPosition + kAddressOffset;
      case CodeReference::Kind::Class:
        if (r.index < 0 || i >= m_c.classes.size() || !m_c.classes[i].definedHere) return std::nullopt;
        return m_c.classes[i].blockPosition + kAddressOffset;
    }
    return std::nullopt;
  }

  // Step 6: code references become distances from the end of the operand, or of the whole
  // "call" instruction (operand and frame-size byte) for a procedure.
  bool ResolveCode() {
    for (const auto& r : m_c.codeReferences) {
      const bool inCode = r.position >= 0 && size_t(r.position) + 2 <= m_c.code.size();
      auto target = inCode ? Target(r) : std::nullopt;
      if (!target) {
        m_c.ErrorAt("Unresolvable code reference at code offset %d.", {r.position});
        return false;
      }
      const int pos = m_codeBase + r.position;
      const int end = pos + (r.kind == CodeReference::Kind::Procedure ? 3 : 2);
      Set(pos, *target - end);
    }
    return true;
  }

  // Step 7: object names point into the string block.
  void RelocateNames() {
    for (const auto& n : m_names) {
      Add(n.position, m_stringBase);
      m_relocations.push_back(n.position);
      if (n.publicName)
        m_result.publicsTable.push_back({uint16_t(n.position - kNameToAddress), *n.publicName, -1});
    }
  }

  // Step 8: property values that point into the string, said or locals block.
  bool RelocateProperties() {
    for (const auto& r : m_c.propertyReferences) {
      const auto& objects = r.instance ? m_c.instances : m_c.classes;
      const auto& valuesAt = r.instance ? m_instanceValues : m_classValues;
      const size_t i = size_t(r.objectIndex);
      if (r.objectIndex < 0 || i >= objects.size() || valuesAt[i] < 0 || r.propertyIndex < 0 ||
          size_t(r.propertyIndex) >= objects[i].propertySelectors.size()) {
        m_c.ErrorAt("Unresolvable property value reference.");
        return false;
      }
      const int pos = valuesAt[i] + 2 * r.propertyIndex;
      const int base = r.kind == PropertyReference::Kind::String ? m_stringBase
                       : r.kind == PropertyReference::Kind::Said ? m_saidBase
                                                                 : m_localsBase;
      Add(pos, base);
      m_relocations.push_back(pos);
    }
    return true;
  }

  // Step 10: object names first, then property values.
  bool RelocationBlock() {
    if (m_relocations.empty()) return true;
    const int count = int(m_relocations.size());
    if (2 * count + 8 > kMaxWord) {
      m_c.ErrorAt("Too many relocated words (%d, at most %d).", {count, (kMaxWord - 8) / 2});
      return false;
    }
    Put(kBlockRelocation);
    Put(2 * count + 8);
    Put(count);
    for (int pos : m_relocations) Put(pos);
    Put(0);
    return true;
  }

  // Step 12: the export slots, by `PublicsTable` order or by the `publics` form's names.
  void FillExports() {
    auto& table = m_result.publicsTable;
    for (int slot = 0; slot < m_exportSlots; ++slot) {
      PublicEntry* entry = nullptr;
      if (!m_c.hasPublicsForm) {
        entry = size_t(slot) < table.size() ? &table[size_t(slot)] : nullptr;
      } else {
        for (auto& e : table)
          if (e.name == m_c.publics[size_t(slot)]) {
            entry = &e;
            break;
          }
      }
      if (!entry) continue;
      entry->number = slot;
      Set(6 + 2 * slot, entry->value);
    }
  }

  struct NameWord {
    int position;                    // of the object's `name` word
    const std::string* publicName;   // the object's name when it is public
  };

  Compilation& m_c;
  Bytes m_out;
  ScriptLayout m_result;
  int m_exportSlots = 0;
  std::vector<int> m_classValues, m_instanceValues;  // -1: no block
  std::vector<NameWord> m_names;                     // `ChgOffString`
  std::vector<int> m_methodOffsetPositions;
  std::vector<int> m_procedureOffsets;
  std::vector<int> m_relocations;
  int m_codeBase = 0, m_saidBase = 0, m_stringBase = 0, m_localsBase = 0;
};

}  // namespace

std::optional<ScriptLayout> LayoutScript(Compilation& c) { return Layout(c).Run(); }

}  // namespace kestrane
