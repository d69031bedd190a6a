#pragma once
// The Host boundary: how the core talks to whoever runs it (the desktop app, the CLI, a test).
// The core never shows anything itself; every user-facing message, status text and progress
// step goes through a Host.
#include <string>
#include <utility>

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

struct FileFaults;

class Host {
 public:
  virtual ~Host() = default;
  // Shows a message (modal in the app) and returns the button pressed.
  virtual Button report(int kind, const std::string& text) = 0;
  // The same under `title` instead of the kind's own title: a question asked on behalf of a
  // window carries its caption. A host that shows no titles answers it as report().
  virtual Button reportTitled(int kind, const std::string& text, const std::string& title) {
    (void)title;
    return report(kind, text);
  }
  // Status text for the main window's second status panel.
  virtual void status(const std::string& text) = 0;
  // The load gauge: created with a maximum, stepped, given a new maximum, removed.
  virtual void gaugeStart(int maximum) { (void)maximum; }
  virtual void gaugeSetMaximum(int maximum) { (void)maximum; }
  virtual void gaugeStep() {}
  virtual void gaugeEnd() {}

  // Failures planned for the disk steps of the writes made on this host's behalf (tests set it,
  // see safe_file.h); null for none.
  FileFaults* fileFaults = nullptr;
};

// A host that shows nothing and answers every question with its first button; used where an
// operation runs "without messages" (version detection reads resources this way).
class SilentHost : public Host {
 public:
  Button report(int kind, const std::string& text) override;
  void status(const std::string&) override {}
};

// Hands everything on to another host, its reports under one title: an operation that asks
// on behalf of a window (deleting a word group) is given this host, titled with the window's
// caption. `inner` must outlive it.
class TitledHost : public Host {
 public:
  TitledHost(Host& inner, std::string title) : m_inner(inner), m_title(std::move(title)) {
    fileFaults = inner.fileFaults;
  }
  Button report(int kind, const std::string& text) override { return m_inner.reportTitled(kind, text, m_title); }
  Button reportTitled(int kind, const std::string& text, const std::string& title) override {
    return m_inner.reportTitled(kind, text, title);
  }
  void status(const std::string& text) override { m_inner.status(text); }
  void gaugeStart(int maximum) override { m_inner.gaugeStart(maximum); }
  void gaugeSetMaximum(int maximum) override { m_inner.gaugeSetMaximum(maximum); }
  void gaugeStep() override { m_inner.gaugeStep(); }
  void gaugeEnd() override { m_inner.gaugeEnd(); }

 private:
  Host& m_inner;
  std::string m_title;
};

inline constexpr const char* kProductName = "Kestrane 3.+";

}  // namespace kestrane
