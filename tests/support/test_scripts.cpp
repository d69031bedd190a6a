/*
 * Defines the fixture games, the shared script sources and the sets that compile them. Each
 * ScriptSet names a function that builds its game, so every caller gets a fresh builder, and lists
 * its files in compile order, where a later file uses an earlier one's class or procedure.
 */
#include "support/test_scripts.h"

#include "core/archive/resource_types.h"
#include "builder/sci0_fixtures.h"
#include "support/script_vocab.h"

namespace kestrane::test {

GameBuilder CompilerDefaultGame() {
  GameBuilder b;
  // get and take share group 0x002 here, so they already count as one word group without a
  // synonyms statement.
  b.add(RtVocab, 900, Vocab900({{"look", 0x001}, {"get", 0x002}, {"take", 0x002}, {"door", 0x123}}), 0, 1)
      .add(RtVocab, 997, Vocab997({"species", "superClass", "-info-", "name"}), 0, 1)
      .add(RtVocab, 999, KernelTable({"Load", "Print"}), 0, 1);
  return b;
}

GameBuilder CliCompileGame() {
  GameBuilder builder;
  AddDetectableSci0(builder);
  // Unlike the default game, take has its own group 3, and there is no vocab 999.
  builder.add(RtVocab, 900, Vocab900({{"look", 1}, {"get", 2}, {"take", 3}}), 0, 1)
      .add(RtVocab, 997, Vocab997({"species", "superClass", "-info-", "name"}), 0, 1);
  return builder;
}

const char* const kActorLibrarySource = R"((script 2)
(class Actor
  (properties x 0 y 0 title "actor")
  (method (posn newX newY)
    (= x newX)
    (= y newY)
  )
  (method (init)
    (return self)
  )
)
(procedure public (Twice v)
  (return (* v 2))
)
)";

// Names the library by its file stem, so lib002.sc must be compiled into the same folder before
// this file.
const char* const kRoomSource = R"((script 1)
(use "lib002")
(local n = 3 arr[4] = (1 2 3 4))
(string greeting = "Hello")
(synonyms 'take' = 'get')
(publics go Room)
(instance public Room of Actor
  (properties x 5 title "room")
  (method (init)
    (super:init())
    (++ x)
    (-- y)
    (+= x 2)
  )
)
(procedure public (go a b)
  (var i, t)
  (= i 0)
  = t 1
  (+= n a)
  (++ i)
  (-- i)
  (= arr[i] 5)
  (if ((== a 1) and (> b 2)) (= t 2))(else (= t 3))
  (while (< i 10)
    (++ i)
    (if (== i 5) break)
  )
  (do (-- i)) while (> i 0)
  (for ((= i 0)) ((< i 3)) ((++ i))
    (= arr[i] i)
  )
  (switch a
    (case 1 (= t 1))
    (case 2 (= t 2))
    (default (= t 0))
  )
  (Load 1 2)
  (Twice(a))
  (helper a)
  (Room:posn(1 2) init())
  (Actor:init())
  (= t "a literal")
  (= t greeting)
  (= t 'look')
  (return (+ t 1))
)
(procedure (helper v)
  (return v)
)
)";

const char* const kDoorRoomSource =
    "(script 12)\n(local n = 3)\n(procedure public (go) (return (+ n 1)))\n"
    "(class Door (properties open 0) (method (init) (= open 1)))\n";

const std::vector<ScriptSet>& CompiledScriptSets() {
  // Built on the first call and kept for the life of the process; in publicsAndUse the file is
  // named with a capital R while rm013 uses it as "rm012".
  static const std::vector<ScriptSet> sets = {
      {"actorRoom", CliCompileGame, {{"lib002.sc", kActorLibrarySource}, {"rm001.sc", kRoomSource}}},
      {"doorRoom", CompilerDefaultGame, {{"rm012.sc", kDoorRoomSource}}},
      {"publicsAndUse",
       CompilerDefaultGame,
       {{"Rm012.sc",
         "(script 12)\n(publics Foo go)\n(local a b[2] c)\n(procedure public (go))\n"
         "(class Door (properties open 5) (method (init)))\n"},
        {"rm013.sc", "(script 13)\n(use \"rm012\")\n(instance d of Door)\n(procedure (p) (go))\n"}}},
  };
  return sets;
}

}  // namespace kestrane::test
