#pragma once
// The bundled demo game: a small SCI0 game made entirely from Kestrane's own encoders, so the
// bytes under data/demo are reproducible (a test regenerates them and compares).
#include <filesystem>

namespace kestrane::demo {

// Writes resource.map, resource.000, resource.001 and game.ini into `folder` (created when
// missing). Returns false when a resource could not be encoded or a file written.
bool WriteDemoGame(const std::filesystem::path& folder);

}  // namespace kestrane::demo
