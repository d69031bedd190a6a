// The Host boundary's titled reports: a host that shows no titles answers them as plain
// reports, and TitledHost puts one title on every report it hands on.
#include <gtest/gtest.h>

#include "core/host.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

// Records the titles it is given, as the desktop host shows them.
class TitleHost : public test::RecordingHost {
 public:
  Button reportTitled(int kind, const std::string& text, const std::string& title) override {
    titles.push_back(title);
    return report(kind, text);
  }
  std::vector<std::string> titles;
};

TEST(HostTest, AHostWithoutTitlesAnswersATitledReportAsAPlainOne) {
  test::RecordingHost plain;
  plain.answers = {Button::No};
  Host& host = plain;
  EXPECT_EQ(host.reportTitled(MessageKind::Message | MessageKind::YesNo, "Delete?", "Vocab Editor - New"), Button::No);
  ASSERT_EQ(plain.reports.size(), 1u);
  EXPECT_EQ(plain.reports[0].kind, MessageKind::Message | MessageKind::YesNo);
  EXPECT_EQ(plain.reports[0].text, "Delete?");
}

TEST(HostTest, TitledHostTitlesEveryReportAndPassesTheRestOn) {
  TitleHost inner;
  inner.answers = {Button::Yes, Button::Ok};
  TitledHost titled(inner, "Vocab Editor - vocab.000");
  EXPECT_EQ(titled.report(MessageKind::Message | MessageKind::YesNo, "Are you sure?"), Button::Yes);
  // A report that names its own title keeps it.
  EXPECT_EQ(titled.reportTitled(MessageKind::Error, "Failed", "Other"), Button::Ok);
  EXPECT_EQ(inner.titles, (std::vector<std::string>{"Vocab Editor - vocab.000", "Other"}));
  EXPECT_EQ(inner.texts(), (std::vector<std::string>{"Are you sure?", "Failed"}));

  titled.status("Saved.");
  titled.gaugeStart(10);
  titled.gaugeStep();
  titled.gaugeSetMaximum(20);
  EXPECT_EQ(inner.statuses, std::vector<std::string>{"Saved."});
  EXPECT_TRUE(inner.gaugeShown);
  EXPECT_EQ(inner.gaugeSteps, 1);
  EXPECT_EQ(inner.gaugeMax, 20);
  titled.gaugeEnd();
  EXPECT_FALSE(inner.gaugeShown);
}

}  // namespace
}  // namespace kestrane
