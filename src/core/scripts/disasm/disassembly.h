#pragma once
// The script disassembler: a compiled SCI0 script resource read back into its blocks, its
// code as instructions, and a listing in the script language whose method and procedure
// bodies are `asm` forms. Compiling the listing in the game gives the same resource byte for
// byte when `roundTrip()` holds; otherwise `notes` say which bytes the listing cannot express
// (the listing says so too, in comments, and still compiles where it can).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/sci_version.h"
#include "core/bytes.h"
#include "core/scripts/disasm/disasm_tables.h"
#include "core/scripts/disasm/instructions.h"
#include "core/scripts/disasm/script_image.h"

namespace kestrane {

struct DisasmOperand {
  AsmOperandKind kind = AsmOperandKind::Word;
  int size = 2;
  uint16_t raw = 0;
  std::string text;                // as the listing writes it ("#init", "Load", "code_0042")
  std::optional<size_t> target;    // label, call and object operands: the resource offset
};

struct DisasmInstruction {
  size_t offset = 0;
  size_t length = 0;
  uint8_t opcode = 0;
  std::string name;                // "" for an unknown opcode
  bool byteForm = false;
  bool known = false;
  bool truncated = false;
  std::vector<DisasmOperand> operands;
  std::string label;               // a label defined here, or ""
  std::string comment;             // what a send or call reaches, a warning
};

// A method or procedure body: from its first instruction up to the alignment after its "ret".
struct DisasmBody {
  size_t start = 0;
  size_t end = 0;                  // the end of its last instruction
  std::string name;                // the method's selector or the procedure's name
  int object = -1;                 // index into the image's objects for a method, else -1
  bool isPublic = false;
  std::string boundClass;          // a procedure bound to a class for its property names
  bool endsWithRet = false;        // the last instruction is the "ret" a compile adds itself
  std::vector<DisasmInstruction> instructions;
};

struct DisasmText {
  size_t offset = 0;               // in the resource
  std::string text;                // strings: the bytes; said specs: the said literal's text
};

struct Disassembly {
  int scriptNumber = 0;
  ScriptImage image;
  std::vector<std::string> objectNames;  // as the listing names each object of the image
  std::vector<DisasmBody> bodies;        // in code order
  std::vector<DisasmText> strings;       // each NUL-terminated text of the strings blocks
  std::vector<DisasmText> saids;         // each said spec of the said blocks
  std::vector<std::string> notes;        // what the listing cannot express
  std::string listing;                   // the source text

  bool roundTrip() const { return notes.empty(); }
};

// Where a generation's script blocks start: 2 for the first SCI0 generation (id 0), else 0.
size_t ScriptBlocksStart(const SciVersion& version);

// Whether the generation's scripts are in the block layout the disassembler reads (the later
// generations split a script into a script and a heap resource).
bool CanDisassemble(const SciVersion& version);

// The message for a game whose scripts the disassembler cannot read.
inline constexpr const char* kCannotDisassemble =
    "the disassembler reads SCI0 script resources; this game's scripts have another format";

// Disassembles the script resource `data` (decompressed) numbered `scriptNumber`, with the
// names of `tables`, walking the blocks from `start`. Never fails and reads only inside `data`:
// unknown opcodes, damaged blocks and offsets outside the resource are shown as such.
Disassembly DisassembleScript(ByteSpan data, int scriptNumber, const DisasmTables& tables, size_t start = 0);

}  // namespace kestrane
