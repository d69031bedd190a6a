/*
 * Checks the resource type table and the small codecs built on it: display names, lookup by name,
 * the packed identifier and location words, numbers read from standalone file names, and the
 * two-byte header of a standalone file.
 */
#include <gtest/gtest.h>

#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

TEST(ResourceTypes, NamesAndTable) {
  EXPECT_EQ(ResourceName(RtPic, 7), "Pic.007");
  EXPECT_EQ(ResourceName(RtView, 1000), "View.1000");  // three digits are a minimum
  EXPECT_EQ(ResourceName(RtView, 12), "View.012");
  EXPECT_STREQ(TypeInfo(RtSync36).name, "Aync36");
  EXPECT_STREQ(TypeInfo(RtSync36).plural, "Sync36");
  EXPECT_EQ(TypeInfo(RtZzz).mapByte, 0x9B);
  EXPECT_EQ(TypeInfo(RtScriptHeader).mapByte, 0);
  EXPECT_STREQ(TypeInfo(RtMemory).filter, "");
  EXPECT_STREQ(TypeInfo(RtTarga).filter, "x (x.*)|x.*|All Files (*.*)|*.*");
}

TEST(ResourceTypes, TypeFromNameIsExactAndCaseSensitive) {
  // Lookup gives the type's index in the table, such as View 0 and Script Header 28, or -1 for any
  // name not spelled exactly like a table name.
  EXPECT_EQ(TypeFromName("View"), 0);
  EXPECT_EQ(TypeFromName("view"), -1);
  EXPECT_EQ(TypeFromName("Script Header"), 28);
  EXPECT_EQ(TypeFromName("Game Explorer"), -1);
  EXPECT_EQ(TypeFromName("Aync36"), 20);
}

TEST(ResourceTypes, IdentifierAndLocationWords) {
  // The type sits above the low 11 bits. Pic is type 1, so 1 << 11 = 0x800, and OR 300 (0x12C)
  // gives 0x092C; the two accessors split it back.
  EXPECT_EQ(PackIdentifier(RtPic, 300), 0x092C);
  EXPECT_EQ(IdentifierType(0x092C), 1);
  EXPECT_EQ(IdentifierNumber(0x092C), 300);
  const uint32_t word = PackLocation(3, 0x123456);
  EXPECT_EQ(UnpackLocation(word, false).volume, 3);
  EXPECT_EQ(UnpackLocation(word, false).offset, 0x123456u);
  // In the compact form the volume is the top 4 bits: 0x20123456 gives volume 2 and offset
  // 0x0123456.
  EXPECT_EQ(UnpackLocation(0x20123456, true).volume, 2);
  EXPECT_EQ(UnpackLocation(0x20123456, true).offset, 0x123456u);
}

TEST(Standalone, NumberFromFileName) {
  struct Case {
    const char* name;
    int number;
  } cases[] = {
      {"pic.012", 12}, {"View.000", 0}, {"mypic", -1}, {"a.12", -1}, {"font.0x1", 1},
      {"font.0XF", 15}, {"text.+12", 12}, {"text.-12", -12}, {"vocab.9a9", -1}, {"view.0x", -1},
  };
  // The suffix after the dot is read as a signed decimal or 0x/0X hex number; a bare "0x", a stray
  // letter or the short "a.12" give -1.
  for (const auto& c : cases) EXPECT_EQ(NumberFromFileName(c.name), c.number) << c.name;
}

TEST(Standalone, HeaderCheck) {
  test::RecordingHost host;
  const Bytes good = MakeStandalone(RtText, Bytes{'h', 'i', 0});
  ASSERT_EQ(good, (Bytes{0x83, 0, 'h', 'i', 0}));
  auto parsed = ParseStandalone(good, "/x/text.001", host);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->type, RtText);
  EXPECT_EQ(parsed->data, (Bytes{'h', 'i', 0}));

  // Each bad input gets a fresh host, so exactly one error naming the given path is expected.
  for (const Bytes& bad : {Bytes{0x90, 0x00, 1}, Bytes{0x80, 0x01}, Bytes{0x80}, Bytes{}}) {
    test::RecordingHost h;
    EXPECT_FALSE(ParseStandalone(bad, "/games/x/pic.001", h));
    EXPECT_EQ(h.reports, test::OneError("The file your are trying to add, /games/x/pic.001, is not a valid SCI "
                                        "resource, or does not contain a valid header"));
  }
}

}  // namespace
}  // namespace kestrane
