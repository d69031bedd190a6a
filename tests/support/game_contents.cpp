/*
 * Opens a game folder through Game with a RecordingHost and reads each catalogued resource into a
 * map keyed by type and number, stopping with a problem text at the first failure.
 */
#include "support/game_contents.h"

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "support/recording_host.h"

namespace kestrane::test {

std::optional<GameContents> OpenedContents(const std::filesystem::path& folder, std::string& problem) {
  RecordingHost host;
  Game game(host);
  // When the open fails, the host's recorded messages are appended to the problem text.
  if (!game.LoadGame(folder.string())) {
    problem = "the game does not open:";
    for (const auto& text : host.texts()) problem += " " + text;
    return std::nullopt;
  }
  GameContents contents;
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (ResourceEntry* e : game.catalogue().entries(t)) {
      // Only the first entry listed for a type and number is read.
      if (contents.count({t, e->number})) continue;
      auto read = ReadResource(game, *e);
      if (!read) {
        problem = ResourceName(t, e->number) + " cannot be read";
        return std::nullopt;
      }
      contents[{t, e->number}] = *read.data;
    }
  }
  return contents;
}

}  // namespace kestrane::test
