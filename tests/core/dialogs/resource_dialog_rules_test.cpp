/*
 * Tests the rules behind the Add Resource and Properties dialogs, apart from any window: number
 * parsing, the validation texts and OK state, the lowest free number proposed, the up-down limits,
 * the type list of each generation and the Properties field texts. ValidateAddResource checks the
 * number before the package, and a rejected entry gets the message constant that the rules header
 * names for that field.
 */
#include <gtest/gtest.h>

#include "core/dialogs/resource_dialog_rules.h"
#include "core/archive/resource_types.h"
#include "core/archive/sci_version.h"

namespace kestrane {
namespace {

// An optional sign is taken, then decimal or hex with an 0x or 0X prefix; spaces and trailing
// characters give no value. The 20-digit text, too big for a long, comes back as 1000000 rather
// than as no value.
TEST(ResourceNumberSyntax, AcceptsSignedDecimalAndHexOnly) {
  struct Case {
    const char* text;
    std::optional<long> value;
  };
  // A hex prefix needs digits after it: "0x" and "0xG" give no value, as do a lone sign and a
  // leading space.
  const Case cases[] = {{"0", 0},       {"12", 12},   {"+7", 7},    {"-1", -1},      {"0x1F", 31},
                        {"0X0a", 10},   {"", {}},     {"-", {}},    {"0x", {}},      {"12a", {}},
                        {" 1", {}},     {"0xG", {}},  {"1.5", {}},  {"99999999999999999999", 1000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseResourceNumber(c.text), c.value);
  }
}

// The cases bound numbers to 0..999 and packages to 1..63. Names are padded to three digits, so
// "0x10" reads as View.016 and package "0x2" as resource.002.
TEST(AddResourceDialog, ValidationTextsAndOkState) {
  struct Case {
    const char* number;
    const char* package;
    const char* resourceLine;
    std::optional<std::string> packageLine;
    bool ok;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"5", "1", "Name of Resource: View.005", "Name of Package: resource.001", true, {}},
      {"999", "63", "Name of Resource: View.999", "Name of Package: resource.063", true, {}},
      {"0x10", "0x2", "Name of Resource: View.016", "Name of Package: resource.002", true, {}},
      // The number is checked first; the package line is then left as it was.
      {"-1", "1", "Name of Resource: <INVALID>", {}, false, kAddNumberMessage},
      {"1000", "0", "Name of Resource: <INVALID>", {}, false, kAddNumberMessage},
      {"", "1", "Name of Resource: <INVALID>", {}, false, kAddNumberMessage},
      {"3", "0", "Name of Resource: View.003", "Name of Package: <INVALID>", false, kAddPackageMessage},
      {"3", "64", "Name of Resource: View.003", "Name of Package: <INVALID>", false, kAddPackageMessage},
      {"3", "", "Name of Resource: View.003", "Name of Package: <INVALID>", false, kAddPackageMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " / " + c.package);
    // The type name is written into the resource line as given, so "View" yields "Name of
    // Resource: View.005".
    const AddResourceView v = ValidateAddResource("View", c.number, c.package);
    EXPECT_EQ(v.resourceLine, c.resourceLine);
    EXPECT_EQ(v.packageLine, c.packageLine);
    EXPECT_EQ(v.okEnabled, c.ok);
    EXPECT_EQ(v.message, c.message);
  }
}

TEST(AddResourceDialog, SampleWithoutNumberOpensWithTheNumberMessage) {
  // A sample without a number passes -1, which is written out as "-1", so the dialog opens invalid
  // until a number is typed.
  const auto initial = AddResourceInitialTexts(-1, 1);
  EXPECT_EQ(initial.numberText, "-1");
  EXPECT_EQ(initial.packageText, "1");
  const auto v = ValidateAddResource("Pic", initial.numberText, initial.packageText);
  EXPECT_FALSE(v.okEnabled);
  EXPECT_EQ(v.message, std::optional<std::string>(kAddNumberMessage));
  EXPECT_TRUE(ValidateAddResource("Pic", "12", initial.packageText).okEnabled);
  EXPECT_EQ(ValidateAddResource("Pic", "12", "1").resourceLine, "Name of Resource: Pic.012");
}

TEST(AddResourceDialog, ProposesTheLowestFreeNumberOfTheType) {
  ResourceCatalogue catalogue;
  // An empty catalogue proposes 0.
  EXPECT_EQ(LowestFreeNumber(catalogue, RtView), 0);
  ResourceEntry* last = nullptr;
  // Each insert goes after the previous entry; views 0, 1 and 3 leave 2 as the lowest gap.
  for (int number : {0, 1, 3}) last = catalogue.InsertEntry(last, RtView, 1, number, 0);
  catalogue.InsertEntry(nullptr, RtPic, 1, 2, 0);
  EXPECT_EQ(LowestFreeNumber(catalogue, RtView), 2);  // Pic.002 does not take a view's number
  EXPECT_EQ(LowestFreeNumber(catalogue, RtPic), 0);
  // The unlinked entry is View.001, since the lowest free number then becomes 1.
  catalogue.UnlinkEntry(catalogue.FindEntry(RtView, 1, -1, -1));
  EXPECT_EQ(LowestFreeNumber(catalogue, RtView), 1);  // a removed entry frees its number
  // Fonts 0 through kMaxNumber fill every number; with none free the proposal falls back to 0.
  for (int number = 0; number <= kMaxNumber; ++number) last = catalogue.InsertEntry(last, RtFont, 1, number, 0);
  EXPECT_EQ(LowestFreeNumber(catalogue, RtFont), 0);  // all taken: the dialog still opens valid
}

TEST(AddResourceDialog, UpDownsStepWithinTheirLimits) {
  // StepWithin adds the step and stays inside the closed range: a package stops at 1 and 63, a
  // number at 0 and 999.
  EXPECT_EQ(StepWithin(1, -1, kMinPackage, kMaxPackage), 1);
  EXPECT_EQ(StepWithin(2, -1, kMinPackage, kMaxPackage), 1);
  EXPECT_EQ(StepWithin(62, +1, kMinPackage, kMaxPackage), 63);
  EXPECT_EQ(StepWithin(63, +1, kMinPackage, kMaxPackage), 63);
  EXPECT_EQ(StepWithin(0, -1, kMinNumber, kMaxNumber), 0);
  EXPECT_EQ(StepWithin(999, +1, kMinNumber, kMaxNumber), 999);
  EXPECT_EQ(StepWithin(500, +1, kMinNumber, kMaxNumber), 501);
}

// Generation 0's mask gives the nine early types. Index 9's mask gives 27 names, with "ZZZ" last
// and "Aync36" at index 19, compared exactly as spelled.
TEST(PropertiesDialog, TypeListFollowsTheGenerationMask) {
  EXPECT_EQ(PropertiesTypeNames(kSciVersions[0].typeMask),
            (std::vector<std::string>{"View", "Pic", "Script", "Text", "Sound", "Vocab", "Font", "Cursor", "Patch"}));
  const auto later = PropertiesTypeNames(kSciVersions[9].typeMask);
  EXPECT_EQ(later.size(), 27u);  // every map type but Memory
  EXPECT_EQ(later.back(), "ZZZ");
  EXPECT_EQ(later[19], "Aync36");
}

TEST(PropertiesDialog, FieldsAndNumberHandler) {
  ResourceEntry e;
  e.volume = 2;
  e.offset = 0x1A2B;
  e.packedSize = 100;
  e.unpackedSize = 250;
  e.method = 1;
  // The offset is written as 0x and eight upper-case hex digits, so 0x1A2B becomes "0x00001A2B";
  // the other fields are written in decimal.
  const auto f = PropertiesFieldsOf(e);
  EXPECT_EQ(f.package, "2");
  EXPECT_EQ(f.packageOffset, "0x00001A2B");
  EXPECT_EQ(f.encodedLength, "100");
  EXPECT_EQ(f.decodedLength, "250");
  EXPECT_EQ(f.encodingMethod, "1");

  EXPECT_EQ(CheckPropertiesNumber("42").upDownPosition, 42);
  EXPECT_EQ(CheckPropertiesNumber("42").message, std::nullopt);
  // A parsed number is clamped into 0..999 for the up-down: 5000 gives 999 and -3 gives 0. Text
  // that does not parse gives no position and the message.
  EXPECT_EQ(CheckPropertiesNumber("5000").upDownPosition, 999);
  EXPECT_EQ(CheckPropertiesNumber("-3").upDownPosition, 0);
  EXPECT_EQ(CheckPropertiesNumber("abc").upDownPosition, std::nullopt);
  EXPECT_EQ(CheckPropertiesNumber("abc").message, std::optional<std::string>(kPropertiesNumberMessage));
}

}  // namespace
}  // namespace kestrane
