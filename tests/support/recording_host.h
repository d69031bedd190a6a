#pragma once
// A host that records every message and status text, so tests assert on the exact texts.
#include <ostream>
#include <string>
#include <vector>

#include "core/host.h"

namespace kestrane::test {

class RecordingHost : public Host {
 public:
  struct Report {
    int kind;
    std::string text;
    bool operator==(const Report&) const = default;
    // How a report shows in a failed expectation.
    friend void PrintTo(const Report& r, std::ostream* os) { *os << "{kind " << r.kind << ", \"" << r.text << "\"}"; }
  };
  Button report(int kind, const std::string& text) override {
    reports.push_back({kind, text});
    return answers.empty() ? Button::Ok : takeAnswer();
  }
  void status(const std::string& text) override { statuses.push_back(text); }
  void gaugeStart(int maximum) override { gaugeMax = maximum, gaugeSteps = 0, gaugeShown = true; }
  void gaugeSetMaximum(int maximum) override { gaugeMax = maximum; }
  void gaugeStep() override { ++gaugeSteps; }
  void gaugeEnd() override { gaugeShown = false; }

  // The texts reported, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& r : reports) t.push_back(r.text);
    return t;
  }

  std::vector<Report> reports;
  std::vector<std::string> statuses;
  std::vector<Button> answers;  // answers to give, in order (Ok once they run out)
  int gaugeMax = 0;
  int gaugeSteps = 0;
  bool gaugeShown = false;

 private:
  Button takeAnswer() {
    Button b = answers.front();
    answers.erase(answers.begin());
    return b;
  }
};

// The reports of a host told of one error, `text`, and nothing else.
inline std::vector<RecordingHost::Report> OneError(std::string text) { return {{MessageKind::Error, std::move(text)}}; }

}  // namespace kestrane::test
