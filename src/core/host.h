#pragma once
// The Host boundary: how the core talks to whoever runs it (the desktop app, the CLI, a test).
// The core never shows anything itself; every user-facing message, status text and progress
// step goes through a Host.
#include <string>

namespace kestrane {

// Message kinds as the rest of the system numbers them: the low 4 bits choose the level,
// the next 4 bits the buttons.
namespace MessageKind {
inline constexpr int Error = 1;
inline constexpr int Warning = 2;
inline constexpr int Message = 3;
inline constexpr int YesNo = 0x10;
inline constexpr int YesNoCancel = 0x20;
}  // namespace MessageKind

// Buttons a report can answer with (the platform codes the callers compare against).
enum class Button { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

enum class MessageLevel { Error, Warning, Message };
MessageLevel LevelOf(int kind);

// The title of a message box of that kind: "Kestrane 3.+ Error!", "... Warning!", "... Message".
std::string MessageTitle(int kind);

class Host {
 public:
  virtual ~Host() = default;
  // Shows a message (modal in the app) and returns the button pressed.
  virtual Button report(int kind, const std::string& text) = 0;
  // Status text for the main window's second status panel.
  virtual void status(const std::string& text) = 0;
  // The load gauge: created with a maximum, stepped, given a new maximum, removed.
  virtual void gaugeStart(int maximum) { (void)maximum; }
  virtual void gaugeSetMaximum(int maximum) { (void)maximum; }
  virtual void gaugeStep() {}
  virtual void gaugeEnd() {}
};

// A host that shows nothing and answers every question with its first button; used where an
// operation runs "without messages" (version detection reads resources this way).
class SilentHost : public Host {
 public:
  Button report(int kind, const std::string& text) override;
  void status(const std::string&) override {}
};

inline constexpr const char* kProductName = "Kestrane 3.+";

}  // namespace kestrane
