// kestrane-cli disasm GAME NUMBER [--json] [-o FILE] [--object DIR]...: script NUMBER of the
// game read back into a listing in the script language whose bodies are `asm` forms, or with
// --json its blocks, objects and instructions with their offsets. The classes of other scripts
// are named from the object files (*.sco) in FILE's folder, each --object folder, the game
// folder, its src folder and the program's lib folder, in that order. Whether compiling the
// listing gives the same bytes is said in the listing's first lines (and "roundTrip" in JSON).
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/archive/sci_version.h"
#include "core/scripts/disasm/disassembly.h"

namespace kestrane::cli {
namespace {

const char* kUsage = "disasm GAME NUMBER [--json] [-o FILE] [--object DIR]...";

// A JSON string; bytes above 127 are read as Latin-1 so the output stays valid UTF-8.
std::string Json(const std::string& s) {
  // Each byte below 0x80 is copied as is; each higher byte becomes the two-byte UTF-8 sequence for
  // the code point of the same value, so 0xE9 gives 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) =
  // 0xA9. The result is then quoted by JsonString.
  std::string ascii;
  for (unsigned char c : s) {
    if (c < 0x80) {
      ascii += char(c);
    } else {
      ascii += char(0xC0 | (c >> 6));
      ascii += char(0x80 | (c & 0x3F));
    }
  }
  return JsonString(ascii);
}

// Maps an operand kind to the name written in an operand's "kind" field.
const char* KindName(AsmOperandKind kind) {
  switch (kind) {
    case AsmOperandKind::Word: return "word";
    case AsmOperandKind::Byte: return "byte";
    case AsmOperandKind::Class: return "class";
    case AsmOperandKind::Property: return "property";
    case AsmOperandKind::Object: return "object";
    case AsmOperandKind::Kernel: return "kernel";
    case AsmOperandKind::Label: return "label";
  }
  // Reached only when kind holds a value that none of the cases name.
  return "word";
}

// Writes a JSON array: '[', the items separated by ", ", then ']'. An empty list gives "[]". The
// callback writes each element itself, so it must write one whole JSON value.
template <typename List, typename Fn>
void Array(std::ostream& out, const List& list, Fn item) {
  out << '[';
  bool first = true;
  for (const auto& x : list) {
    out << (first ? "" : ", ");
    first = false;
    item(x);
  }
  out << ']';
}

// Builds one JSON object with a fixed key order. The instruction hex comes from data, the raw
// script bytes, and selector names come from t.
std::string DisassemblyJson(const Disassembly& d, ByteSpan data, const DisasmTables& t) {
  std::ostringstream out;
  const ScriptImage& im = d.image;
  out << "{\"script\": " << d.scriptNumber << ", \"roundTrip\": " << (d.roundTrip() ? "true" : "false")
      << ", \"notes\": ";
  Array(out, d.notes, [&](const std::string& n) { out << Json(n); });
  out << ",\n \"blocks\": ";
  Array(out, im.blocks, [&](const ScriptBlockInfo& b) {
    out << "{\"type\": " << b.type << ", \"name\": " << Json(ScriptBlockName(b.type)) << ", \"offset\": " << b.offset
        << ", \"size\": " << b.size << '}';
  });
  out << ",\n \"objects\": ";
  // Counts objects in the order Array visits them, so d.objectNames[index] is paired with the same
  // object. This requires objectNames to hold an entry for every object in im.objects.
  size_t index = 0;
  Array(out, im.objects, [&](const ScriptObject& o) {
    out << "{\"kind\": " << (o.isClass ? "\"class\"" : "\"instance\"") << ", \"name\": " << Json(o.name)
        << ", \"listingName\": " << Json(d.objectNames[index++]) << ", \"offset\": " << o.block
        << ", \"address\": " << o.address() << ", \"properties\": ";
    // Holds the indices 0 to values.size()-1, so Array can walk the values by position. A value
    // whose index is past selectors.size() is written with neither a selector nor a name.
    std::vector<size_t> props(o.values.size());
    for (size_t i = 0; i < props.size(); ++i) props[i] = i;
    Array(out, props, [&](size_t i) {
      out << "{\"value\": " << o.values[i];
      if (i < o.selectors.size()) {
        out << ", \"selector\": " << o.selectors[i];
        // A "name" key appears only when the tables know the selector. The same holds for method
        // selectors below.
        if (const std::string* n = t.SelectorName(o.selectors[i])) out << ", \"name\": " << Json(*n);
      }
      out << '}';
    });
    out << ", \"methods\": ";
    Array(out, o.methods, [&](const ScriptMethod& m) {
      out << "{\"selector\": " << m.selector;
      if (const std::string* n = t.SelectorName(m.selector)) out << ", \"name\": " << Json(*n);
      out << ", \"offset\": " << m.offset << '}';
    });
    out << '}';
  });
  // Writes a key and an array of plain numbers. It serves exports, relocations and locals alike.
  auto numbers = [&](const char* key, const std::vector<uint16_t>& list) {
    out << ",\n \"" << key << "\": ";
    Array(out, list, [&](uint16_t v) { out << v; });
  };
  numbers("exports", im.exports);
  numbers("relocations", im.relocations);
  numbers("locals", im.locals);
  out << ",\n \"strings\": ";
  Array(out, d.strings, [&](const DisasmText& s) { out << "{\"offset\": " << s.offset << ", \"text\": " << Json(s.text) << '}'; });
  out << ",\n \"saids\": ";
  Array(out, d.saids, [&](const DisasmText& s) { out << "{\"offset\": " << s.offset << ", \"text\": " << Json(s.text) << '}'; });
  out << ",\n \"bodies\": ";
  Array(out, d.bodies, [&](const DisasmBody& b) {
    // A body with a non-negative object is a method, and its object is named through objectNames.
    // A negative object marks a procedure, and "object" is written as null.
    out << "\n  {\"name\": " << Json(b.name) << ", \"kind\": " << (b.object >= 0 ? "\"method\"" : "\"procedure\"")
        << ", \"object\": " << (b.object >= 0 ? Json(d.objectNames[size_t(b.object)]) : "null")
        << ", \"public\": " << (b.isPublic ? "true" : "false") << ", \"start\": " << b.start << ", \"end\": " << b.end
        << ", \"instructions\": ";
    Array(out, b.instructions, [&](const DisasmInstruction& in) {
      std::string hex;
      // Takes in.length bytes of data from in.offset, stopping at the end of data, so an
      // instruction cut off by the end yields fewer digits. The bytes 0x39 0x05 give "3905".
      for (size_t i = 0; i < in.length && in.offset + i < data.size(); ++i) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[data[in.offset + i] >> 4];
        hex += digits[data[in.offset + i] & 15];
      }
      // An opcode the disassembler does not know is written with a null name.
      out << "\n   {\"offset\": " << in.offset << ", \"bytes\": \"" << hex << "\", \"opcode\": " << int(in.opcode)
          << ", \"name\": " << (in.known ? Json(in.name) : "null") << ", \"byteForm\": " << (in.byteForm ? "true" : "false")
          << ", \"operands\": ";
      Array(out, in.operands, [&](const DisasmOperand& op) {
        out << "{\"kind\": \"" << KindName(op.kind) << "\", \"size\": " << op.size << ", \"value\": " << op.raw
            << ", \"text\": " << Json(op.text);
        // A "target" key is written only when the operand has one. Likewise "label", "comment" and
        // "truncated" below appear only when present or true.
        if (op.target) out << ", \"target\": " << *op.target;
        out << '}';
      });
      if (!in.label.empty()) out << ", \"label\": " << Json(in.label);
      if (!in.comment.empty()) out << ", \"comment\": " << Json(in.comment);
      if (in.truncated) out << ", \"truncated\": true";
      out << '}';
    });
    out << '}';
  });
  out << "\n}\n";
  return out.str();
}

}  // namespace

// Checks the arguments, then loads the script and its generation. It gathers the object-file
// folders, disassembles, and prints the listing or JSON to stdout or the -o file.
int VerbDisasm(ArgList& args, CliHost& host) {
  const bool json = args.flag("--json");
  const auto outArg = args.value("-o");
  const auto objectDirs = args.values("--object");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 2) return UsageError(host, "expected GAME and NUMBER", kUsage);
  // NUMBER is range-checked here, but LoadResourceArg is given the text pos[1] itself.
  const auto number = ParseNumber(pos[1]);
  if (!number || *number < 0 || *number > 999) return UsageError(host, "NUMBER must be a script number from 0 to 999", kUsage);
  auto resource = LoadResourceArg({pos[0], "script", pos[1]}, host);
  if (!resource) return 1;
  // The resource's formatRow indexes kSciVersions; that row decides whether disassembly is
  // possible and where the script blocks start.
  const SciVersion& version = kSciVersions[size_t(resource->formatRow)];
  if (!CanDisassemble(version)) return Fail(host, kCannotDisassemble);

  // The folder order sets the search order: the -o file's folder first, then each --object folder,
  // then GameObjectFolders. For -o out/s.txt the folder is "out"; for a bare -o s.txt it is ".".
  std::vector<std::filesystem::path> folders;
  if (outArg) {
    const std::filesystem::path out(*outArg);
    folders.push_back(out.has_parent_path() ? out.parent_path() : ".");
  }
  folders.insert(folders.end(), objectDirs.begin(), objectDirs.end());
  for (auto& folder : GameObjectFolders(pos[0], ProgramFolder())) folders.push_back(std::move(folder));
  const DisasmTables tables = LoadDisasmTables(pos[0], folders, int(*number));
  const Disassembly d = DisassembleScript(resource->data, int(*number), tables, ScriptBlocksStart(version));
  // The same Disassembly serves both outputs: JSON is built from it on demand, and the listing is
  // used as it stands.
  const std::string text = json ? DisassemblyJson(d, resource->data, tables) : d.listing;
  // Without -o the text goes to stdout, and the exit status is 0.
  if (!outArg) {
    std::cout << text;
    return 0;
  }
  // The text's bytes are written unchanged. The status is 1 when WriteFileReported fails.
  return WriteFileReported(*outArg, ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()), host) ? 0 : 1;
}

}  // namespace kestrane::cli
