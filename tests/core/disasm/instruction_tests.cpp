// Decoding instructions of every operand kind in both forms, and how the listing writes them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scripts/compiler/script_layout.h"
#include "core/scripts/disasm/disassembly.h"
#include "core/scripts/disasm/instructions.h"

namespace kestrane {
namespace {

// One decode case. The bytes are placed at offset 100 of a zero-filled buffer, so relative targets
// are checked against that base.
struct DecodeCase {
  const char* name;
  Bytes bytes;
  const char* opcode;           // the name, "" for an unknown opcode
  size_t length;
  std::vector<int> operands;    // the stored values
  std::optional<size_t> target; // for jumps, calls and object operands (instruction at 100)
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, TheOperandsAndTheirSizes) {
  const DecodeCase& c = GetParam();
  Bytes data(100, 0);
  data.insert(data.end(), c.bytes.begin(), c.bytes.end());
  // The third argument is the end bound; no operand is read at or past it.
  const DecodedInstruction in = DecodeInstruction(data, 100, data.size());
  // An unknown opcode decodes as one byte with no operands, so the bytes after 0x4C are not
  // consumed.
  EXPECT_EQ(in.known ? in.Name() : "", c.opcode);
  EXPECT_EQ(in.length, c.length);
  EXPECT_FALSE(in.truncated);
  std::vector<int> values;
  // The raw values are unsigned stored words or bytes: 0xFFFF stays 65535 here, while the listing
  // writes it as -1.
  for (const auto& op : in.operands) values.push_back(op.raw);
  EXPECT_EQ(values, c.operands);
  EXPECT_EQ(in.Target(), c.target);
}

// The low bit of an opcode picks the byte form: 0x30 bnt takes a word and 0x31 a byte, as with
// 0x42/0x43 callk and 0x46/0x47 calle. A target is the next instruction's offset plus the signed
// operand. For example, jmp 0xFFF6 at 100 with length 3 lands at 103 - 10 = 93, and lofsa 0x20
// lands at 103 + 32 = 135.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Decode,
    ::testing::Values(
        DecodeCase{"noOperand", {0x02}, "add", 1, {}, std::nullopt},
        DecodeCase{"wordConstant", {0x34, 0xFF, 0xFF}, "ldi", 3, {0xFFFF}, std::nullopt},
        DecodeCase{"byteConstant", {0x39, 3}, "pushi", 2, {3}, std::nullopt},
        DecodeCase{"variableByte", {0x83, 2}, "lal", 2, {2}, std::nullopt},
        DecodeCase{"variableWord", {0xA2, 0x2B, 0x01}, "sal", 3, {299}, std::nullopt},
        DecodeCase{"indexedToStack", {0xBB, 1}, "ssli", 2, {1}, std::nullopt},
        DecodeCase{"jumpForward", {0x30, 4, 0}, "bnt", 3, {4}, 107},
        DecodeCase{"jumpBack", {0x32, 0xF6, 0xFF}, "jmp", 3, {0xFFF6}, 93},
        DecodeCase{"jumpByteForm", {0x31, 0xFE}, "bnt", 2, {0xFE}, 100},
        DecodeCase{"call", {0x40, 0x10, 0, 4}, "call", 4, {0x10, 4}, 120},
        DecodeCase{"kernel", {0x43, 8, 2}, "callk", 3, {8, 2}, std::nullopt},
        DecodeCase{"kernelWord", {0x42, 8, 0, 2}, "callk", 4, {8, 2}, std::nullopt},
        DecodeCase{"callb", {0x45, 3, 2}, "callb", 3, {3, 2}, std::nullopt},
        DecodeCase{"calle", {0x46, 0xFF, 0, 5, 0, 2}, "calle", 6, {255, 5, 2}, std::nullopt},
        DecodeCase{"calleByteForm", {0x47, 0xFF, 5, 2}, "calle", 4, {255, 5, 2}, std::nullopt},
        DecodeCase{"send", {0x4A, 12}, "send", 2, {12}, std::nullopt},
        DecodeCase{"selfByteForm", {0x55, 4}, "self", 2, {4}, std::nullopt},
        DecodeCase{"classByte", {0x51, 7}, "class", 2, {7}, std::nullopt},
        DecodeCase{"super", {0x57, 7, 4}, "super", 3, {7, 4}, std::nullopt},
        DecodeCase{"rest", {0x59, 2}, "&rest", 2, {2}, std::nullopt},
        DecodeCase{"lea", {0x5A, 0x14, 0, 3, 0}, "lea", 5, {0x14, 3}, std::nullopt},
        DecodeCase{"property", {0x63, 10}, "pToa", 2, {10}, std::nullopt},
        DecodeCase{"propertyPseudo", {0x66, 0xF4, 0xFF}, "pTos", 3, {0xFFF4}, std::nullopt},
        DecodeCase{"object", {0x72, 0x20, 0}, "lofsa", 3, {0x20}, 135},
        DecodeCase{"objectBack", {0x74, 0xE0, 0xFF}, "lofss", 3, {0xFFE0}, 71},
        DecodeCase{"unnamed", {0x4C, 1, 2}, "", 1, {}, std::nullopt},
        DecodeCase{"unnamedLast", {0x7F}, "", 1, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decode, AnOperandPastTheEndIsCutOff) {
  const Bytes data = {0x46, 0xFF, 0, 5};  // calle without its export's high byte and frame
  // The script word 255 is read in full, but the export word has only one byte left. The
  // instruction is marked truncated, keeps one operand and spans all four bytes.
  const DecodedInstruction in = DecodeInstruction(data, 0, data.size());
  EXPECT_TRUE(in.truncated);
  EXPECT_EQ(in.length, 4u);
  EXPECT_EQ(in.operands.size(), 1u);
  // At the end bound there is nothing to decode, so the length is 0.
  EXPECT_EQ(DecodeInstruction(data, 4, data.size()).length, 0u);
}

// A script of one procedure around `code` (which must end in "ret"), laid out as the compiler
// lays it: a code block, then the end word.
Bytes OneProcedure(const Bytes& code) {
  // The code follows two zero bytes. Rounding up from size plus 2 always adds at least one zero of
  // padding. For code {0x48} the body is {0,0,0x48} padded to 4 bytes.
  Bytes body = {0, 0};
  body.insert(body.end(), code.begin(), code.end());
  body.resize((body.size() + 2) & ~size_t(1), 0);
  Bytes out;
  PutLe16(out, kBlockCode);
  // The block size counts the 4-byte header, the body and the 2 zero bytes added below: 4 + 4 + 2
  // = 10 for a one-byte code.
  PutLe16(out, uint32_t((body.size() + 6) & ~size_t(1)));
  out.insert(out.end(), body.begin(), body.end());
  out.resize(out.size() + 2, 0);
  PutLe16(out, kBlockEnd);
  return out;
}

// A listing case: the procedure's code bytes and text that must each appear somewhere in the
// listing.
struct ListingCase {
  const char* name;
  Bytes code;
  std::vector<const char*> lines;  // of the asm form, in order
};

class Listing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listing, WritesEachKindAsTheAssemblerReadsIt) {
  // Kernels and selectors are named by their index in these lists, so callk 1 reads DrawPic and
  // selector 4 reads init.
  DisasmTables tables;
  tables.kernels = {"Load", "DrawPic"};
  tables.selectors = {"species", "superClass", "-info-", "name", "init"};
  const Disassembly d = DisassembleScript(OneProcedure(GetParam().code), 3, tables);
  for (const char* line : GetParam().lines) EXPECT_THAT(d.listing, testing::HasSubstr(line)) << d.listing;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Listing,
    ::testing::Values(
        ListingCase{"constants", {0x34, 0xFF, 0xFF, 0x39, 5, 0x48}, {"ldi -1\n", "pushi.b 5\n"}},
        ListingCase{"variables", {0x83, 2, 0xA2, 0x2B, 0x01, 0x48}, {"lal.b 2\n", "sal 299\n"}},
        ListingCase{"kernel", {0x39, 0, 0x43, 1, 0, 0x48}, {"callk.b DrawPic 0"}},
        ListingCase{"jumpToALabel",
                    {0x34, 1, 0, 0x30, 1, 0, 0x18, 0x48},
                    {"bnt code_000D\n", " code_000D:\n"}},
        ListingCase{"pseudoProperty", {0x67, 6, 0x48}, {"pTos.b objectName\n"}},
        ListingCase{"frames", {0x45, 3, 2, 0x46, 0xFF, 0, 5, 0, 2, 0x48}, {"callb.b 3 2", "calle 255 5 2"}},
        ListingCase{"lea", {0x5A, 0x14, 0, 3, 0, 0x48}, {"lea 20 3\n"}},
        ListingCase{"selectorPush", {0x38, 4, 0, 0x39, 0, 0x55, 4, 0x48}, {"pushi #init\n", "self.b 4", "send to self: init()"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Listing, UnknownOpcodesAndKernelsAreShownAndTheRoundTripIsNotClaimed) {
  DisasmTables tables;
  // With empty tables kernel 9 has no name and is written as kernel_9. Opcode 0x4C sits at offset
  // 6, after the 4-byte block header and the two leading zero bytes. Either one alone stops the
  // round trip from being claimed, and each leaves its own note.
  const Disassembly d = DisassembleScript(OneProcedure({0x4C, 0x43, 9, 0, 0x48}), 3, tables);
  EXPECT_FALSE(d.roundTrip());
  EXPECT_THAT(d.listing, testing::HasSubstr("// unknown opcode $4C at offset 6"));
  EXPECT_THAT(d.listing, testing::HasSubstr("callk.b kernel_9 0"));
  EXPECT_THAT(d.notes, testing::Contains(testing::HasSubstr("Unknown opcode $4C")));
  EXPECT_THAT(d.notes, testing::Contains(testing::HasSubstr("Kernel 9 has no name")));
}

}  // namespace
}  // namespace kestrane
