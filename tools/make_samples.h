#pragma once
// The sample resources bundled under data/samples: ready-made cursors, fonts, pictures and views
// that the main window's "Add Sample" menu adds to a game. They are made entirely from Kestrane's
// own encoders, so the bytes are reproducible (a test regenerates them and compares).
#include <filesystem>

namespace kestrane::samples {

// Writes cursors/, fonts/, pics/ and views/ under `folder` (created when missing), one
// stand-alone resource file "<Caption>.bin" per sample, in the SCI0 formats. Returns false when
// a resource could not be encoded or a file written.
bool WriteSamples(const std::filesystem::path& folder);

}  // namespace kestrane::samples
