// The summaries' lines, and the sample models: each encodes, decodes back to itself and
// encodes again to the same bytes.
#include <gtest/gtest.h>

#include "core/raster/raster_samples.h"
#include "core/raster/raster_summary.h"
#include "core/raster/view_codec.h"
#include "support/recording_host.h"
#include "view_bodies.h"

namespace kestrane {
namespace {

// The hand-laid EGA body is decoded, and a new loop 1 is made a mirror of loop 0. The summary
// gives each loop's cel count, size and displacement, and names a mirror loop only by its source.
TEST(Summaries, ViewListsLoopsCelsAndMirrors) {
  ViewModel view = *DecodeView(test::EgaOneCelBody(), EgaView);
  InsertLoop(view, -1);
  MirrorLoop(view, *FindLoop(view, 1), 0);
  EXPECT_EQ(ViewSummary(view), (std::vector<std::string>{"Loops: 2", "Palette: none (EGA colours)",
                                                        "Loop 0: 1 cel: 3x2 (-1, 2)", "Loop 1: mirror of loop 0"}));
}

TEST(Summaries, FontAndCursor) {
  FontModel font;
  font.charCount = 4;
  font.lineHeight = 9;
  font.chars = {{0, 3, 7, Bytes(21, 0)}, {2, 5, 4, Bytes(20, 0)}};
  // The font has 4 slots but only 2 characters. The largest size, 5x7, takes the widest width (5)
  // and the tallest height (7) from different characters.
  EXPECT_EQ(FontSummary(font),
            (std::vector<std::string>{"Characters: 2 of 4 slots", "Line height: 9", "Largest character: 5x7"}));
  CursorModel cursor;
  // With the centred flag set, the summary under argument 1 reports the middle point (8, 8), while
  // argument 2 reports the stored hot spot (0, 1). The used colours are the distinct pixel values,
  // 0 and 3.
  cursor.centred = cursor.hotY = 1;
  cursor.pixels[3] = 3;
  EXPECT_EQ(CursorSummary(cursor, 1),
            (std::vector<std::string>{"Size: 16x16", "Hot spot: (8, 8) (centred)", "Colours used: 0 3"}));
  EXPECT_EQ(CursorSummary(cursor, 2)[1], "Hot spot: (0, 1)");
}

TEST(Samples, ViewsRoundTripInBothWrittenFormats) {
  for (int format : {int(EgaView), int(VgaView)}) {
    const ViewModel view = SampleView(format);
    test::RecordingHost host;
    const auto body = EncodeView(view, format, host);
    ASSERT_TRUE(body) << format;
    const auto back = DecodeView(*body, format);
    ASSERT_TRUE(back);
    // The sample has four loops and loop 1 mirrors loop 0, so only loops 0, 2 and 3 own cels to
    // compare.
    EXPECT_EQ(back->loopCount(), 4);
    EXPECT_EQ(FindLoop(*back, 1)->mirrorOf, 0);
    for (int i : {0, 2, 3}) {
      const ViewLoop* a = FindLoop(view, i);
      const ViewLoop* b = FindLoop(*back, i);
      ASSERT_EQ(a->cels.size(), b->cels.size());
      for (size_t j = 0; j < a->cels.size(); ++j) {
        EXPECT_EQ(a->cels[j].pixels, b->cels[j].pixels);
        EXPECT_EQ(a->cels[j].xShift, b->cels[j].xShift);
        EXPECT_EQ(a->cels[j].extra, b->cels[j].extra);
      }
    }
    EXPECT_EQ(EncodeView(*back, format, host), body);
  }
}

TEST(Samples, FontAndCursorRoundTrip) {
  const FontModel font = SampleFont();
  test::RecordingHost host;
  const auto body = EncodeFont(font, host);
  ASSERT_TRUE(body);
  const auto back = DecodeFont(*body);
  ASSERT_TRUE(back);
  // All 127 sample characters survive decoding, and the glyph for 'A' keeps its pixels through the
  // round trip.
  EXPECT_EQ(back->chars.size(), 127u);
  EXPECT_EQ(FindChar(*back, 'A')->pixels, FindChar(font, 'A')->pixels);
  EXPECT_EQ(EncodeFont(*back, host), body);
  // 'I' has ink in its middle column on every glyph row.
  const FontChar* i = FindChar(*back, 'I');
  for (int y = 0; y < 7; ++y) EXPECT_EQ(i->pixels[size_t(y) * i->width + 2], 1) << y;

  const CursorModel cursor = SampleCursor();
  // Pixel indexes are y * 16 + x, so 16 + 1 is row 1, column 1 (value 0) and 2 * 16 + 1 is row 2,
  // column 1 (value 1).
  EXPECT_EQ(cursor.pixels[0], 0);
  EXPECT_EQ(cursor.pixels[16 + 1], 0);
  EXPECT_EQ(cursor.pixels[2 * 16 + 1], 1);
  EXPECT_EQ(cursor.pixels[15], 2);
  EXPECT_EQ(DecodeCursor(EncodeCursor(cursor, 1))->pixels, cursor.pixels);
}

}  // namespace
}  // namespace kestrane
