// Writes the seed inputs of every fuzz target, each in the layout its target reads, into
// <out>/<target>/: the resources of the demo game and the sample files, and the fixture
// resources and packed streams the tests build. fuzz/refresh_corpora.sh merges them into the
// kept corpora.
//
//   make_fuzz_seeds OUT DEMO_GAME SAMPLES_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/archive/volume_header.h"
#include "core/scripts/compiler/object_file.h"
#include "builder/encoders.h"
#include "builder/game_builder.h"
#include "support/sample_data.h"
#include "builder/sci0_fixtures.h"
#include "support/script_vocab.h"
#include "support/vga_samples.h"

namespace {

using namespace kestrane;
namespace fs = std::filesystem;

// Writes each seed to its own file, numbered per target. The counts live only in this object, so a
// second run into the same folder starts again at seed-0 and replaces those files.
class Seeds {
 public:
  explicit Seeds(fs::path out) : m_out(std::move(out)) {}
  void add(const std::string& target, const Bytes& bytes) {
    const fs::path folder = m_out / target;
    fs::create_directories(folder);
    // The file takes the target's count before the increment, so the first seed of fuzz_view is
    // fuzz_view/seed-0 and the next is seed-1.
    const fs::path file = folder / ("seed-" + std::to_string(m_count[target]++));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // The characters are copied as bytes, with no terminating zero.
  void add(const std::string& target, const std::string& text) { add(target, Bytes(text.begin(), text.end())); }

 private:
  fs::path m_out;
  std::map<std::string, int> m_count;
};

Bytes Prefixed(std::initializer_list<uint8_t> prefix, ByteSpan rest) {
  Bytes out(prefix);
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}
// The size goes first as two bytes, low byte first, and only its low 16 bits are kept; for
// example, 300 gives 2C 01.
Bytes SizePrefixed(size_t size, ByteSpan rest) { return Prefixed({uint8_t(size), uint8_t(size >> 8)}, rest); }

// Every resource of a game, unpacked, by type.
std::map<int, std::vector<Bytes>> GameResources(const fs::path& folder) {
  SilentHost host;
  Game game(host);
  std::map<int, std::vector<Bytes>> out;
  // A game that fails to load gives an empty map. Resources that fail to read are skipped, and the
  // rest of the walk continues.
  if (!game.LoadGame(folder.string())) return out;
  for (int t = 0; t < kMapTypeCount; ++t)
    for (ResourceEntry* e : game.catalogue().entries(t))
      if (auto r = ReadResource(game, *e, host)) out[t].push_back(*r.data);
  return out;
}

// The sample files (stand-alone resources) by type.
void AddSamples(const fs::path& samples, std::map<int, std::vector<Bytes>>& byType) {
  SilentHost host;
  // Subfolders are walked too. Files that LoadStandalone rejects are skipped; accepted ones join
  // the list of the type their header names.
  for (const auto& item : fs::recursive_directory_iterator(samples))
    if (item.is_regular_file())
      if (auto r = LoadStandalone(item.path(), host)) byType[r->type].push_back(r->data);
}

// A resource map and volume 0 as fuzz_map reads them.
Bytes MapInput(const Bytes& map, const Bytes& volume) {
  // For example, a 6-byte map gives 06 00, then the six map bytes, then the whole volume.
  Bytes out = SizePrefixed(map.size(), map);
  out.insert(out.end(), volume.begin(), volume.end());
  return out;
}

// The volume header after the identifier, and the data, as `volumeFormat` stores them.
Bytes HeaderAndData(int volumeFormat, int method, const Bytes& packed, size_t unpacked) {
  Bytes out;
  // Volume format 4 stores both sizes in 32 bits, giving a 10-byte header. The other formats use
  // 16 bits and a 6-byte header.
  if (volumeFormat == 4) {
    PutLe32(out, uint32_t(packed.size()));
    PutLe32(out, uint32_t(unpacked));
  } else {
    // In formats up to 2, the packed-size field counts 4 bytes more than the data; for example,
    // 100 packed bytes give a field of 104.
    PutLe16(out, uint32_t(packed.size() + (volumeFormat <= 2 ? 4 : 0)));
    PutLe16(out, uint32_t(unpacked));
  }
  PutLe16(out, uint32_t(method));
  out.insert(out.end(), packed.begin(), packed.end());
  return out;
}

// The three sources are a class with a procedure; one using locals, strings, synonyms, control
// flow, a said string and inline asm; and one with an include and defines. Each source is a seed
// for both the compiler and the highlighter.
const char* kSources[] = {
    "(script 2)\n(class Actor\n  (properties x 0 y 0 title \"actor\")\n  (method (posn newX newY)\n"
    "    (= x newX)\n    (= y newY)\n  )\n)\n(procedure public (Twice v)\n  (return (* v 2))\n)\n",
    "(script 1)\n(local n = 3 arr[4] = (1 2 3 4))\n(string greeting = \"Hello\")\n(synonyms 'door' = 'look')\n"
    "(instance public Room of Actor\n  (properties x 5)\n  (method (init) (super:init()) (++ x))\n)\n"
    "(procedure public (go a b)\n  (var i)\n  (if ((== a 1) and (> b 2)) (= i 2))(else (= i 3))\n"
    "  (while (< i 10) (++ i) (if (== i 5) break))\n  (switch a (case 1 (= i 1)) (default (= i 0)))\n"
    "  (if (Said 'look/door') (Print \"x\"))\n  (asm pushi 1 ret)\n  (return (+ i 1))\n)\n",
    "(include \"defs.sh\")\n(script MAX)\n(define TWO 2)\n(procedure (p) (return TWO))\n",
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_fuzz_seeds OUT DEMO_GAME SAMPLES_FOLDER\n");
    return 1;
  }
  Seeds seeds(argv[1]);
  auto byType = GameResources(argv[2]);
  AddSamples(argv[3], byType);
  // The fixture resources are appended after the game's and the samples', so each of these kinds
  // has seeds even when both folders hold none.
  byType[RtView].push_back(test::MinimalEgaView());
  byType[RtVocab].push_back(test::MinimalVocab0());
  byType[RtVocab].push_back(test::MinimalVocab999());
  byType[RtVocab].push_back(test::Vocab900({{"look", 1}, {"door", 0x123}}));
  byType[RtVocab].push_back(test::Vocab997({"species", "superClass", "-info-", "name"}));
  byType[RtScript].push_back(test::MinimalScript());
  byType[RtText].push_back(test::SampleText(300));

  // Resource readers, on every resource of their kind.
  for (const Bytes& v : byType[RtView]) seeds.add("fuzz_view", v);
  for (const Bytes& p : byType[RtPic]) seeds.add("fuzz_picture", Prefixed({0}, p));
  for (const Bytes& f : byType[RtFont]) seeds.add("fuzz_font", f);
  for (const Bytes& c : byType[RtCursor]) seeds.add("fuzz_cursor", c);
  for (const Bytes& t : byType[RtText]) seeds.add("fuzz_text", t);
  for (const Bytes& s : byType[RtScript]) seeds.add("fuzz_script_summary", s);
  for (const Bytes& s : byType[RtScript]) seeds.add("fuzz_disasm", s);
  for (const Bytes& s : byType[RtScript]) seeds.add("fuzz_compiler_tables", s);
  // The index becomes fuzz_vocab's first byte. Its low four bits pick the resource number and its
  // high four bits the generation row, so i = 3 reads as number 902 in row 0.
  for (uint8_t i = 0; i < byType[RtVocab].size(); ++i) {
    seeds.add("fuzz_vocab", Prefixed({i}, byType[RtVocab][i]));
    seeds.add("fuzz_compiler_tables", byType[RtVocab][i]);
  }
  for (const Bytes& p : byType[RtPalette]) seeds.add("fuzz_palette", p);
  seeds.add("fuzz_palette", Bytes(1024, 0x11));

  // Decoders: the test encoders' streams of every resource, with VGA views and pictures (the
  // demo game and the samples hold only EGA ones) for the regroupings that take them apart.
  std::vector<Bytes> all;
  // Resources of every type go into one list for the stream encoders.
  for (const auto& [type, list] : byType) all.insert(all.end(), list.begin(), list.end());
  const test::CelHeader cel = {4, 0, 3, 0, 1, 0xFE, 5};
  const Bytes runs = {0xC3, 0x85, 7, 0x04, 1, 2, 3, 7, 0xBF, 8};
  all.push_back(test::BuildVgaView({{false, {{cel, runs}, {cel, runs}}}}, 0, std::nullopt));
  all.push_back(test::BuildVgaView({{true, {}}, {false, {{cel, runs}}}, {true, {}}}, 0x0100, Bytes(64, 0x33)));
  all.push_back(test::BuildVgaPicture({0xF0, 2}, cel, runs, {0xFF}));
  all.push_back(test::BuildVgaPicture({1, 2, 3}, cel, runs, {4, 5}));
  for (const Bytes& r : all) {
    // Empty resources and those over 0xFFFF bytes are skipped, since the size prefix holds only 16
    // bits.
    if (r.empty() || r.size() > 0xFFFF) continue;
    seeds.add("fuzz_lzw", SizePrefixed(r.size(), test::EncodeLzw(r)));
    seeds.add("fuzz_huffman", SizePrefixed(r.size(), test::EncodeHuffman(r)));
    seeds.add("fuzz_lzw1", SizePrefixed(r.size(), test::EncodeLzw1(r)));
    seeds.add("fuzz_dcl", SizePrefixed(r.size(), test::EncodeDcl(r)));
    seeds.add("fuzz_lzs", SizePrefixed(r.size(), test::EncodeLzs(r)));
    // The decoder_diff seed's first byte selects the stream: 0 for LZW and 1 for Huffman. The two
    // size bytes follow.
    seeds.add("fuzz_decoder_diff", Prefixed({0, uint8_t(r.size()), uint8_t(r.size() >> 8)}, test::EncodeLzw(r)));
    seeds.add("fuzz_decoder_diff", Prefixed({1, uint8_t(r.size()), uint8_t(r.size() >> 8)}, test::EncodeHuffman(r)));
    // A reorder seed is added only when the regrouping accepts r. Its prefix carries r's size, not
    // the size of the regrouped stream.
    if (auto view = test::ReorderView1(r))
      seeds.add("fuzz_view_reorder", Prefixed({0, uint8_t(r.size()), uint8_t(r.size() >> 8)}, test::EncodeLzw1(*view)));
    if (auto pic = test::ReorderPicture1(r))
      seeds.add("fuzz_picture_reorder", Prefixed({0, uint8_t(r.size()), uint8_t(r.size() >> 8)}, test::EncodeLzw1(*pic)));
    // Every resource is wrapped as a stand-alone text file, whatever its own type.
    seeds.add("fuzz_standalone", MakeStandalone(RtText, r));
  }

  // The whole read path: one resource per generation row and method its table decodes.
  const Bytes sample = byType[RtText].empty() ? test::SampleText(200) : byType[RtText].front();
  for (int row = 0; row < kSciVersionCount; ++row) {
    const int format = kSciVersions[row].volumeFormat;
    // Rows stay below 128, so bit 7 of the first byte is clear and the target writes the
    // identifier itself. Method 0 stores the sample as it is, with the packed size equal to the
    // unpacked size.
    seeds.add("fuzz_read_resource", Prefixed({uint8_t(row)}, HeaderAndData(format, 0, sample, sample.size())));
    // Methods 1 to 4 are seeded only where EncodeForMethod gives a stream for this volume format.
    for (int method = 1; method <= 4; ++method)
      if (auto packed = test::EncodeForMethod(format, method, sample))
        seeds.add("fuzz_read_resource", Prefixed({uint8_t(row)}, HeaderAndData(format, method, *packed, sample.size())));
  }

  // Whole games for the map loader: the demo game's volume 0 and generated ones.
  {
    const auto demoMap = ReadWholeFile(fs::path(argv[2]) / "resource.map");
    const auto demoVolume = ReadWholeFile(fs::path(argv[2]) / "resource.000");
    // The demo seed is added only when both its map and its volume read.
    if (demoMap && demoVolume) seeds.add("fuzz_map", MapInput(*demoMap, *demoVolume));
    for (auto layout : {test::MapLayout::Sci0, test::MapLayout::Sci1Six, test::MapLayout::Sci1Five,
                        test::MapLayout::Sci32, test::MapLayout::Sci0Online}) {
      test::GameBuilder b(layout);
      // Only the SCI0 layout gets the resources that AddDetectableSci0 adds; every layout then
      // gets text 1 and a 40-byte picture 2.
      if (layout == test::MapLayout::Sci0) test::AddDetectableSci0(b, 1);
      b.add(RtText, 1, sample).add(RtPic, 2, Bytes(40, 7));
      seeds.add("fuzz_map", MapInput(b.mapBytes(), b.volumeBytes(0)));
    }
  }

  // Compiler inputs: sources, said strings, object files, the INI reader.
  for (const char* source : kSources) {
    seeds.add("fuzz_compiler_source", source);
    seeds.add("fuzz_sci_syntax", source);
  }
  // Each said string ends with the closing quote, because fuzz_said starts its input after the
  // opening quote.
  for (const char* said : {"look/door'", "look<at/door>'", "[open,look]/(door#a)'", "open&door'"})
    seeds.add("fuzz_said", said);
  ObjectFile object;
  object.scriptNumber = 3;
  object.publics = {{0, "Room"}, {1, "go"}};
  object.classes = {{"Actor", 5, -1, {0, 1, 2, 3}, {5, 0xFFFF, 0x8000, 12}, {40, 41}}};
  object.variables = {"a", "", "b"};
  // The counts match the lists above: 2 publics, 1 class and 3 variables, one of them with an
  // empty name.
  object.publicCount = 2, object.classCount = 1, object.variableCount = 3;
  seeds.add("fuzz_object_file", EncodeObjectFile(object));
  seeds.add("fuzz_compiler_tables", EncodeObjectFile(object));
  // The demo game's INI is a seed only when it reads. The fixed INI adds CRLF line ends, a comment
  // and two sections.
  if (auto ini = ReadWholeFile(fs::path(argv[2]) / "game.ini")) seeds.add("fuzz_ini", *ini);
  seeds.add("fuzz_ini", std::string("; comment\r\n[Game]\r\nTitle = Demo\r\n[Editor]\r\nkey=value\r\n"));
  // The fill-order seed is 256 bytes from NoiseBytes.
  seeds.add("fuzz_fill_order", test::NoiseBytes(256, 7));
  return 0;
}
