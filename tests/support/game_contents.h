#pragma once
// What a game opens with, for tests that compare a game before and after a write that was
// interrupted.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/bytes.h"

namespace kestrane::test {

// Per (type, number), the bytes of its first listed entry.
using GameContents = std::map<std::pair<int, int>, Bytes>;

// The game's contents; nullopt when it does not open or a resource cannot be read, with
// `problem` saying which.
std::optional<GameContents> OpenedContents(const std::filesystem::path& folder, std::string& problem);

}  // namespace kestrane::test
