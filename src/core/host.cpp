/*
 * Maps message kinds to levels and titles and gives SilentHost its fixed answers; the low nibble
 * of a kind picks the level, the next nibble the buttons.
 */
#include "core/host.h"

namespace kestrane {

MessageLevel LevelOf(int kind) {
  switch (kind & 0x0F) {
    case 1: return MessageLevel::Error;
    case 2: return MessageLevel::Warning;
    default: return MessageLevel::Message;
  }
}

std::string MessageTitle(int kind) {
  switch (LevelOf(kind)) {
    case MessageLevel::Error: return std::string(kProductName) + " Error!";
    case MessageLevel::Warning: return std::string(kProductName) + " Warning!";
    case MessageLevel::Message: break;
  }
  return std::string(kProductName) + " Message";
}

Button SilentHost::report(int kind, const std::string&) {
  // Both question kinds answer Yes; every other kind answers Ok.
  switch ((kind >> 4) & 0x0F) {
    case 1:
    case 2: return Button::Yes;
    default: return Button::Ok;
  }
}

}  // namespace kestrane
