// The raster editor's documents: the new-document templates, and items read and written
// through loops that mirror others, font characters and the cursor.
#include <gtest/gtest.h>

#include "core/raster/raster_document.h"
#include "core/raster/view_codec.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

// In either written format, each new view encodes and decodes to one loop with one 16x16 cel,
// filled with its transparent colour 3; only the VGA format carries a palette.
TEST(RasterDocument, NewViewsHoldOneCelOfColourThree) {
  for (int format : {int(EgaView), int(VgaView)}) {
    RasterDocument d = NewRasterDocument(RasterKind::View, format);
    test::RecordingHost host;
    const std::optional<Bytes> body = EncodeRasterDocument(d, host);
    ASSERT_TRUE(body) << format;
    const std::optional<ViewModel> back = DecodeView(*body, format);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->loopCount(), 1);
    const ViewCel& cel = back->loops[0].cels.at(0);
    EXPECT_EQ(cel.width, 16);
    EXPECT_EQ(cel.height, 16);
    EXPECT_EQ(cel.transparent, 3);
    EXPECT_EQ(cel.pixels, Bytes(256, 3));
    EXPECT_EQ(back->palette.has_value(), format == VgaView);
  }
}

TEST(RasterDocument, NewFontsAndCursors) {
  // Font items are given as {0, character code}. The template makes 'A' 5x7, the space 4 pixels
  // wide and character 127 2 pixels wide.
  for (int format : {1, 2}) {
    const RasterDocument font = NewRasterDocument(RasterKind::Font, format);
    EXPECT_EQ(font.font.charCount, 128) << "both formats start from the 128-character template";
    EXPECT_EQ(font.font.lineHeight, 8);
    const std::optional<PaintImage> a = ItemImage(font, {0, 'A'});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 5);
    EXPECT_EQ(a->height, 7);
    EXPECT_EQ(ItemImage(font, {0, ' '})->width, 4);
    EXPECT_EQ(ItemImage(font, {0, 127})->width, 2);
  }
  const RasterDocument cursor = NewRasterDocument(RasterKind::Cursor, 1);
  // A cursor is a single item, given as an empty item, and all 256 of its pixels start at 1.
  EXPECT_EQ(ItemImage(cursor, {})->pixels, Bytes(256, 1));
}

// Loop 0 with one 2 x 1 cel, loop 1 mirroring it.
RasterDocument MirroredView() {
  // The template cel is cut down to 2x1 with pixels 1, 2 before loop 1 is added and made its
  // mirror.
  RasterDocument d = NewRasterDocument(RasterKind::View, EgaView);
  ViewCel& cel = d.view.loops[0].cels[0];
  cel.width = 2;
  cel.height = 1;
  cel.pixels = {1, 2};
  InsertLoop(d.view, -1);
  EXPECT_TRUE(MirrorLoop(d.view, *FindLoop(d.view, 1), 0));
  return d;
}

TEST(RasterDocument, AMirrorLoopShowsAndStoresItsSourceFlipped) {
  RasterDocument d = MirroredView();
  EXPECT_FALSE(ItemMirrored(d, {0, 0}));
  EXPECT_TRUE(ItemMirrored(d, {1, 0}));
  // The mirror loop owns no cels: its image is loop 0's cel flipped. A store into it is flipped
  // back before it replaces the source, so 7, 8, 9 land as 9, 8, 7 with the new width 3.
  EXPECT_EQ(ItemImage(d, {1, 0})->pixels, (Bytes{2, 1}));
  ASSERT_TRUE(StoreItemImage(d, {1, 0}, PaintImage{3, 1, {7, 8, 9}}));
  const ViewCel& source = d.view.loops[0].cels[0];
  EXPECT_EQ(source.width, 3);
  EXPECT_EQ(source.pixels, (Bytes{9, 8, 7}));
  EXPECT_EQ(ItemImage(d, {0, 0})->pixels, (Bytes{9, 8, 7}));
}

struct StoreCase {
  const char* name;
  RasterKind kind;
  RasterItem item;
  PaintImage image;
};

TEST(RasterDocument, StoresThatDoNotFitChangeNothing) {
  // Each case names a missing item, gives an image whose pixels do not match its size, or breaks a
  // size rule of its kind; the 128-wide character is one past the 127 limit.
  const std::vector<StoreCase> cases = {
      {"no such loop", RasterKind::View, {5, 0}, PaintImage::Filled(2, 2, 1)},
      {"no such cel", RasterKind::View, {0, 3}, PaintImage::Filled(2, 2, 1)},
      {"an empty image", RasterKind::View, {0, 0}, PaintImage::Filled(0, 0, 1)},
      {"pixels short of the size", RasterKind::View, {0, 0}, PaintImage{2, 2, {1, 1, 1}}},
      {"a cursor that is not 16 x 16", RasterKind::Cursor, {}, PaintImage::Filled(15, 16, 2)},
      {"a character wider than 127", RasterKind::Font, {0, 65}, PaintImage::Filled(128, 1, 1)},
      {"no such character", RasterKind::Font, {0, 200}, PaintImage::Filled(2, 2, 1)},
  };
  for (const StoreCase& c : cases) {
    RasterDocument d = NewRasterDocument(c.kind, 1);
    // The untouched copy is encoded next to the document, so any change a refused store made would
    // show up as a byte difference.
    const RasterDocument before = d;
    EXPECT_FALSE(StoreItemImage(d, c.item, c.image)) << c.name;
    test::RecordingHost host;
    EXPECT_EQ(EncodeRasterDocument(d, host), EncodeRasterDocument(before, host)) << c.name;
  }
}

}  // namespace
}  // namespace kestrane
