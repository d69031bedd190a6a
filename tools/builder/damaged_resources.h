#pragma once
// Damaged resources of every kind the explorer shows and the editors open: cut short, counts far
// beyond the data, offsets pointing outside, chains that loop, packed streams that lie. The smoke
// tour's generated game and the damaged-game window test hold them; nothing may crash on them
// and nothing may be written over because of them.
#include <string>
#include <vector>

#include "builder/game_builder.h"

namespace kestrane::test {

struct DamagedResource {
  int type = 0;
  int number = 0;
  std::string damage;  // what is wrong with it, for messages
  Bytes body;          // the bytes as stored; empty for a packed stream
};

// Adds the damaged resources to `game`, numbered from 900 up within each type (after what a
// game usually holds, so lists show them last), and returns them in the order added.
std::vector<DamagedResource> AddDamagedResources(GameBuilder& game);

}  // namespace kestrane::test
