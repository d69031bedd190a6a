// kestrane-cli info, list, extract and extract-all on games written by GameBuilder.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>

#include "cli_runner.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using test::GameBuilder;
using test::MapLayout;
using test::TempDir;

using Row = std::map<std::string, long>;

// The integer fields of each object in a JSON array of flat objects.
std::vector<Row> ParseRows(const std::string& json) {
  std::vector<Row> rows;
  // `object` only matches braces with no braces inside them, so it only handles flat objects.
  // `field` only takes `"name": integer` pairs, so string fields are skipped. For example,
  // `{"type": 1, "name": "a", "number": 4}` gives {type: 1, number: 4}.
  const std::regex object(R"(\{[^{}]*\})"), field(R"x("(\w+)":\s*(-?\d+))x");
  for (auto o = std::sregex_iterator(json.begin(), json.end(), object); o != std::sregex_iterator(); ++o) {
    Row row;
    const std::string text = o->str();
    for (auto f = std::sregex_iterator(text.begin(), text.end(), field); f != std::sregex_iterator(); ++f)
      row[(*f)[1]] = std::stol((*f)[2]);
    rows.push_back(row);
  }
  return rows;
}

// What list --json must print for a builder: catalogue order is type order, map order within.
std::vector<Row> ExpectedRows(const GameBuilder& b) {
  auto res = b.resources();
  // The stable sort orders by type only, so resources of one type keep the order the builder added
  // them. For example, Text 4, Pic 7, Text 4 keeps the two Texts in their added order.
  std::stable_sort(res.begin(), res.end(), [](auto& x, auto& y) { return x.type < y.type; });
  std::vector<Row> rows;
  for (const auto& r : res) {
    // SCI32 volume headers carry no method at load time: packed and unpacked sizes tell it.
    const long method = b.layout() == MapLayout::Sci32 ? (r.packed.size() != r.data.size()) : r.method;
    // The keys match the JSON field names, because whole maps are compared with what `ParseRows`
    // found.
    rows.push_back({{"type", r.type}, {"number", r.number}, {"volume", r.volume}, {"offset", r.offset},
                    {"method", method}, {"packed", long(r.packed.size())}, {"unpacked", long(r.data.size())}});
  }
  return rows;
}

// Lists the game and extracts every resource raw and as a stand-alone file, by volume and
// offset so duplicates are told apart; everything must match what was written.
void ExpectRoundTrip(const GameBuilder& b, const TempDir& dir, const std::filesystem::path& game) {
  auto list = test::RunCli({"list", game.string(), "--json"}, dir.path());
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(ParseRows(list.out), ExpectedRows(b));
  for (const auto& r : b.resources()) {
    SCOPED_TRACE(ResourceName(r.type, r.number));
    // Volume and offset pin down one entry, so each of two same-numbered resources is extracted
    // and checked on its own.
    const std::vector<std::string> pick{game.string(), TypeInfo(r.type).name, std::to_string(r.number),
                                        "--volume", std::to_string(r.volume), "--offset", std::to_string(r.offset)};
    auto args = pick;
    args.insert(args.begin(), "extract");
    // With `--raw` the unpacked bytes are written; without it the same bytes are written as a
    // stand-alone file.
    args.insert(args.end(), {"--raw", "-o", (dir / "raw.bin").string()});
    auto raw = test::RunCli(args, dir.path());
    ASSERT_EQ(raw.status, 0) << raw.err;
    EXPECT_EQ(test::SlurpBytes(dir / "raw.bin"), r.data);
    // `args` is rebuilt from `pick`, so the `--raw` options of the first run are dropped.
    args = pick;
    args.insert(args.begin(), "extract");
    args.insert(args.end(), {"-o", (dir / "file.bin").string()});
    ASSERT_EQ(test::RunCli(args, dir.path()).status, 0);
    EXPECT_EQ(test::SlurpBytes(dir / "file.bin"), MakeStandalone(r.type, r.data));
  }
}

// Copies the characters only, with no terminating zero.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(ArchiveCli, Sci0GamesWithBothMethodsDuplicatesAndUpperCaseNames) {
  // The same game is written twice, once with lower-case file names and once with upper-case ones.
  for (bool upper : {false, true}) {
    TempDir dir;
    GameBuilder b(MapLayout::Sci0);
    test::AddDetectableSci0(b, 1);
    // Text 4 is added twice, so the round trip must tell the duplicates apart.
    b.add(RtText, 4, Text(std::string(2000, 'x') + "tail"), 2, 1)
        .add(RtPic, 7, Bytes(900, 3), 1, 1)
        .add(RtText, 4, Text("the duplicate"), 0, 0)
        .upperCaseNames(upper)
        .write(dir / "game");
    ExpectRoundTrip(b, dir, dir / "game");
  }
}

TEST(ArchiveCli, LaterLayoutsStoredResources) {
  for (MapLayout layout : {MapLayout::Sci1Six, MapLayout::Sci1Five, MapLayout::Sci32}) {
    TempDir dir;
    GameBuilder b(layout);
    b.add(RtPic, 1, Bytes(333, 1)).add(RtView, 2, Bytes(31, 2)).add(RtPic, 1, Bytes(8, 4));
    // Only the Sci1Six layout gets the extra script.
    if (layout == MapLayout::Sci1Six) b.add(RtScript, 9, Bytes(64, 9), 0, 3);
    b.write(dir / "game");
    ExpectRoundTrip(b, dir, dir / "game");
  }
}

TEST(ArchiveCli, MissingVolumeDropsItsResources) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  test::AddDetectableSci0(b);
  b.add(RtPic, 2, Bytes(5, 5), 0, 2).write(dir / "game");
  // With this volume file deleted, `list` must still succeed and leave the Pic out.
  std::filesystem::remove(dir / "game" / "resource.002");
  auto list = test::RunCli({"list", (dir / "game").string(), "--json"}, dir.path());
  ASSERT_EQ(list.status, 0);
  EXPECT_EQ(ParseRows(list.out).size(), 4u);
  // The comma after the 1 stops the search from matching types 10 and up.
  EXPECT_EQ(list.out.find("\"type\": 1,"), std::string::npos);
}

TEST(ArchiveCli, InfoAndExtractAll) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  test::AddDetectableSci0(b, 2);
  b.add(RtText, 1, Text("one"), 0).add(RtText, 1, Text("dup"), 0).write(dir / "game");
  auto info = test::RunCli({"info", (dir / "game").string(), "--json"}, dir.path());
  ASSERT_EQ(info.status, 0);
  EXPECT_EQ(info.out, "{\"row\": 1, \"generation\": \"SCI 0.000.xxx (SECOND GEN)\", \"resources\": 6}\n");

  auto all = test::RunCli({"extract-all", (dir / "game").string(), (dir / "out").string()}, dir.path());
  ASSERT_EQ(all.status, 0) << all.err;
  // There are two Text 1 entries, and the first one added is the one written.
  EXPECT_EQ(test::SlurpBytes(dir / "out" / "Text.001"), MakeStandalone(RtText, Text("one")));  // first wins
  EXPECT_EQ(test::SlurpBytes(dir / "out" / "Vocab.999"), MakeStandalone(RtVocab, test::MinimalVocab999()));
  // Six resources give five files, because the duplicate Text.001 is written only once.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "out"), {}), 5);

  auto texts = test::RunCli({"extract-all", (dir / "game").string(), (dir / "texts").string(), "--type", "text"}, dir.path());
  ASSERT_EQ(texts.status, 0);
  // `--type text` limits the output to the one Text file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "texts"), {}), 1);
}

TEST(ArchiveCli, FailuresGiveTheMessageAndStatusOne) {
  TempDir dir;
  std::filesystem::create_directories(dir / "empty");
  GameBuilder b(MapLayout::Sci1Six);
  b.add(RtPic, 1, Bytes(4, 1)).write(dir / "bad");
  Bytes vol = b.volumeBytes(0);
  // The volume's header now names a different type than the map does.
  vol[0] = 0x82;  // the volume says Script where the map says Pic
  // The stream truncates the file, so the volume is left holding only its first 4 bytes.
  std::ofstream(dir / "bad" / "resource.000", std::ios::binary).write(reinterpret_cast<char*>(vol.data()), 4);

  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"list", (dir / "empty").string()},
       "error: No Map File Found! RESOURCE.MAP or RESMAP.000 could not be located in the specified directory or "
       "opened for reading!\n"},
      {{"info", (dir / "bad").string()},
       "error: Resource package/map file identifier mismatch! The game you are trying to open is incomplete, "
       "corrupt, or not the correct version!\n"},
      {{"extract", (dir / "empty").string(), "blob", "1", "-o", "x"}, ""},
      {{"frobnicate"}, "error: unknown verb frobnicate\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    auto run = test::RunCli(c.args, dir.path());
    EXPECT_EQ(run.status, 1);
    // The message comes first; a usage text may follow it.
    EXPECT_EQ(run.err.substr(0, c.err.empty() ? 7 : c.err.size()), c.err.empty() ? "error: " : c.err);
  }
}

}  // namespace
}  // namespace kestrane
