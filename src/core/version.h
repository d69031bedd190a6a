#pragma once
// The release label: shown by the splash and About boxes, printed by --version, written into the
// Debian package, and compared by the update check.

namespace kestrane {

inline constexpr const char* kVersionLabel = "3.0";

}  // namespace kestrane
