// Writes made to fail the way disks do: a read-only game folder (with its files writable or
// not), a file-size limit that stops a write part-way, and a volume gone since the game was
// opened. Every operation that writes a game must then report a clear error, and the game must
// open with exactly the files it had, with nothing left behind once it has been opened.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/archive/ini_file.h"
#include "core/archive/rebuild.h"
#include "core/archive/resource_writer.h"
#include "core/archive/safe_file.h"
#include "core/scripts/compiler/script_output.h"
#include "support/limited_child.h"
#include "support/recording_host.h"
#include "support/script_vocab.h"
#include "writer_game.h"

namespace kestrane {
namespace {

using ::testing::HasSubstr;
using test::TempDir;

// The game (volumes 0 and 1, a game.ini) and, beside it, the folder of a script source.
struct Folders {
  std::filesystem::path game;
  std::filesystem::path src;
  bool volumeGoes = false;  // volume 1 disappears once the game is open
};

void Opened(const Folders& f) {
  if (f.volumeGoes) std::filesystem::remove(f.game / "resource.001");
}

// A class of its own makes the compile grow both the class and the selector table.
const char* kScript = "(script 5)\n(class Box\n  (properties size 3)\n  (method (open) (return size))\n)\n";

void WriteStart(const Folders& f) {
  test::GameBuilder b = test::WriterGame();
  b.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1)
      .add(RtVocab, 997, test::Vocab997({"species", "superClass", "-info-", "name"}), 0, 1);
  b.write(f.game);
  std::ofstream(f.game / "game.ini") << "[Game]\r\nTitle=Start\r\n";
  std::filesystem::create_directories(f.src);
  std::ofstream(f.src / "box.sc") << kScript;
}

// Opens the game and runs `change` on it; the host's reports become the messages.
bool OnGame(const Folders& f, std::string& messages, const std::function<bool(Game&)>& change) {
  test::RecordingHost host;
  Game game(host);
  if (!game.LoadGame(f.game.string())) return false;
  Opened(f);
  const bool ok = change(game);
  for (const auto& text : host.texts()) messages += text + "\n";
  return ok;
}

ResourceEntry* Find(Game& g, int type, int number) { return g.catalogue().FindEntry(type, number, -1, -1); }

bool Compile(const Folders& f, std::string& messages) {
  Opened(f);
  CompileRequest request;
  request.source = f.src / "box.sc";
  request.paths.include = {f.src.string()};
  request.paths.object = {f.src.string()};
  request.paths.objectOutput = f.src.string();
  request.paths.game = f.game.string();
  const CompileResult result = CompileScriptFile(request);
  for (const auto& line : result.messages) messages += line.text + "\n";
  return result.ok;
}

uint64_t SizeOf(const std::filesystem::path& file) { return FileSize(file).value_or(0); }

struct Operation {
  const char* name;
  bool (*run)(const Folders&, std::string& messages);
  // A file-size limit at which the operation's first growing write stops part-way.
  uint64_t (*sizeLimit)(const Folders&);
  bool writesVolume;  // whether a missing volume 1 must stop it
};

const Operation kOperations[] = {
    {"add",
     [](const Folders& f, std::string& m) {
       return OnGame(f, m, [](Game& g) { return AddResource(g, test::Numbered(9, 500), RtText, 7, 1) != nullptr; });
     },
     [](const Folders& f) { return SizeOf(f.game / "resource.001") + 10; }, true},
    {"remove",
     [](const Folders& f, std::string& m) {
       return OnGame(f, m, [](Game& g) { return RemoveResource(g, *Find(g, RtText, 3)); });
     },
     [](const Folders&) { return uint64_t(10); }, false},
    {"renumber",
     [](const Folders& f, std::string& m) {
       return OnGame(f, m, [](Game& g) { return RenumberResource(g, *Find(g, RtText, 3), RtText, 8) != nullptr; });
     },
     [](const Folders&) { return uint64_t(10); }, true},
    {"rebuild",
     [](const Folders& f, std::string& m) { return OnGame(f, m, [](Game& g) { return RebuildResources(g).has_value(); }); },
     [](const Folders&) { return uint64_t(100); }, true},
    {"compile", Compile, [](const Folders& f) { return SizeOf(f.game / "resource.001") + 10; }, true},
    {"game.ini",
     [](const Folders& f, std::string& m) {
       IniFile ini(f.game / "game.ini");
       ini.setValue("Game", "Title", "A title longer than the limit");
       test::RecordingHost host;
       const bool ok = ini.save(host);
       for (const auto& text : host.texts()) m += text + "\n";
       return ok;
     },
     [](const Folders&) { return uint64_t(10); }, false},
};

enum class Fault { ReadOnlyFolder, ReadOnlyFiles, SizeLimit, MissingVolume };

struct FaultCase {
  const char* name;
  Fault fault;
};
const FaultCase kFaults[] = {
    {"read-only folder", Fault::ReadOnlyFolder},
    {"read-only folder and files", Fault::ReadOnlyFiles},
    {"file-size limit", Fault::SizeLimit},
    {"missing volume", Fault::MissingVolume},
};

TEST(DiskFaults, EveryWriterWorksWithoutAFault) {
  for (const auto& op : kOperations) {
    SCOPED_TRACE(op.name);
    TempDir dir;
    const Folders f{dir / "game", dir / "src"};
    WriteStart(f);
    const auto before = test::FolderFiles(f.game);
    const auto outcome = test::RunInChild({}, [&](std::string& m) { return op.run(f, m); });
    EXPECT_TRUE(outcome.ok) << outcome.messages;
    EXPECT_NE(test::FolderFiles(f.game), before);
  }
}

TEST(DiskFaults, AFailingDiskLeavesTheGameAsItWas) {
  for (const auto& op : kOperations) {
    for (const auto& fc : kFaults) {
      if (fc.fault == Fault::MissingVolume && !op.writesVolume) continue;
      SCOPED_TRACE(std::string(op.name) + ", " + fc.name);
      TempDir dir;
      const Folders f{dir / "game", dir / "src", fc.fault == Fault::MissingVolume};
      WriteStart(f);
      auto before = test::FolderFiles(f.game);
      const auto sourceBefore = test::FolderFiles(f.src);
      test::ChildLimits limits;
      const bool readOnly = fc.fault == Fault::ReadOnlyFolder || fc.fault == Fault::ReadOnlyFiles;
      limits.obeyPermissions = readOnly;
      if (fc.fault == Fault::SizeLimit) limits.fileSize = op.sizeLimit(f);
      if (fc.fault == Fault::MissingVolume) before.erase("resource.001");
      if (readOnly) test::SetReadOnly(f.game, fc.fault == Fault::ReadOnlyFiles, true);

      const auto outcome = test::RunInChild(limits, [&](std::string& m) { return op.run(f, m); });
      if (readOnly) test::SetReadOnly(f.game, fc.fault == Fault::ReadOnlyFiles, false);

      EXPECT_TRUE(outcome.finished) << "wait status " << outcome.status;
      EXPECT_FALSE(outcome.ok);
      EXPECT_THAT(outcome.messages, HasSubstr("Unable to"));
      test::RecordingHost host;
      Game game(host);
      EXPECT_TRUE(game.LoadGame(f.game.string())) << ::testing::PrintToString(host.texts());
      EXPECT_EQ(test::FolderFiles(f.game), before);
      EXPECT_EQ(test::FolderFiles(f.src), sourceBefore);
    }
  }
}

}  // namespace
}  // namespace kestrane
