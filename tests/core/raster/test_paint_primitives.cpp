// The raster editor's pixel primitives on small images drawn as rows of digits: pen dots,
// replace dots, lines, shapes, the flood fill, shifts, flips and the colour transforms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/raster/colour_words.h"
#include "core/raster/paint_fill.h"
#include "core/raster/paint_pen.h"
#include "core/raster/paint_shapes.h"
#include "core/raster/paint_transforms.h"
#include "core/raster/palette.h"

namespace kestrane {
namespace {

using Rows = std::vector<std::string>;

// Each character a pixel: '0'-'9' and 'a'-'f' for the values 0-15.
PaintImage Image(const Rows& rows) {
  PaintImage image;
  image.height = int(rows.size());
  // The width comes from the first row, so every row is expected to have that length; an empty
  // list gives a 0x0 image.
  image.width = rows.empty() ? 0 : int(rows[0].size());
  for (const std::string& row : rows)
    for (char c : row) image.pixels.push_back(uint8_t(c <= '9' ? c - '0' : c - 'a' + 10));
  return image;
}

Rows Text(const PaintImage& image) {
  Rows rows;
  for (int y = 0; y < image.height; ++y) {
    std::string row;
    // Only the low four bits pick the character, so a value such as 0x1A prints as 'a'.
    for (int x = 0; x < image.width; ++x) row += "0123456789abcdef"[image.at(x, y) & 15];
    rows.push_back(row);
  }
  return rows;
}

Rows Blank(int width, int height) { return Rows(size_t(height), std::string(size_t(width), '0')); }

struct PenCase {
  const char* name;
  int x, y, size;
  Rows expected;
};

TEST(PaintPen, DotsCoverTheSquareOfTheirSize) {
  // Sizes above 1 round down to even and cover x - size / 2 through x + size / 2 - 1 on each axis.
  // Size 4 at (2, 2) covers 0 to 3, and at (0, 0) the same square clips to 0 to 1.
  const std::vector<PenCase> cases = {
      {"size 1 paints one pixel", 2, 2, 1, {"00000", "00000", "00100", "00000", "00000"}},
      {"size 2 paints the square up and left", 2, 2, 2, {"00000", "01100", "01100", "00000", "00000"}},
      {"size 3 paints the same 2 x 2 square", 2, 2, 3, {"00000", "01100", "01100", "00000", "00000"}},
      {"size 4 paints 4 x 4", 2, 2, 4, {"11110", "11110", "11110", "11110", "00000"}},
      {"size 5 paints 4 x 4 too", 2, 2, 5, {"11110", "11110", "11110", "11110", "00000"}},
      {"clipped at the corner", 0, 0, 4, {"11000", "11000", "00000", "00000", "00000"}},
      {"outside the image nothing", 7, 7, 1, Blank(5, 5)},
  };
  for (const PenCase& c : cases) {
    PaintImage image = Image(Blank(5, 5));
    PenDot(image, c.x, c.y, c.size, {1, BrushStyle::Solid});
    EXPECT_EQ(Text(image), c.expected) << c.name;
  }
}

TEST(PaintPen, DotsPaintWithTheBrushStyle) {
  PaintImage image = Image(Blank(9, 2));
  // By the same rule the rows run from -3 to 4, clipped to both rows of the image.
  PenDot(image, 5, 1, 8, {5, BrushStyle::Vertical});  // columns 1-8: the hatch's line is column 8
  EXPECT_EQ(Text(image), (Rows{"000000005", "000000005"}));
  PaintImage clear = Image(Blank(3, 3));
  PenDot(clear, 1, 1, 2, {5, BrushStyle::Clear});
  // A clear brush leaves every covered pixel as it was.
  EXPECT_EQ(Text(clear), Blank(3, 3));
}

TEST(PaintPen, ReplaceDotChangesOnlyTheFromColour) {
  // Only pixels of colour 2 become 7. The pixel at (1, 2) is 3 and stays, and the size-4 square
  // covering the whole image keeps that 3 as well.
  const std::vector<PenCase> cases = {
      {"size 1 on a from pixel", 1, 1, 1, {"2222", "2722", "2322", "2222"}},
      {"size 1 on another colour", 1, 2, 1, {"2222", "2222", "2322", "2222"}},
      {"size 4 keeps the other colour", 2, 2, 4, {"7777", "7777", "7377", "7777"}},
  };
  for (const PenCase& c : cases) {
    PaintImage image = Image({"2222", "2222", "2322", "2222"});
    ReplaceDot(image, c.x, c.y, c.size, 2, 7);
    EXPECT_EQ(Text(image), c.expected) << c.name;
  }
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  OutlinePen pen;
  Rows expected;
};

TEST(PaintShapes, LinesLeaveOutTheirEndPoint) {
  // Each line stops short of its end point, so (0, 0) to (4, 0) paints four pixels and (0, 0) to
  // (3, 3) paints three, and the shallow line passes (0, 0), (1, 1), (2, 1), (3, 2). The dot style
  // paints every other pixel from the start. A size-2 pen puts 2x2 dots at x 1 and 2, covering
  // columns 0 to 2 of rows 0 and 1.
  const std::vector<LineCase> cases = {
      {"horizontal", 0, 0, 4, 0, {1}, {"11110", "00000", "00000"}},
      {"backwards", 4, 2, 0, 2, {1}, {"00000", "00000", "01111"}},
      {"diagonal", 0, 0, 3, 3, {1}, {"10000", "01000", "00100"}},
      {"shallow", 0, 0, 4, 2, {1}, {"10000", "01100", "00010"}},
      {"one point is nothing", 2, 1, 2, 1, {1}, Blank(5, 3)},
      {"dotted", 0, 1, 5, 1, {1, 1, PenStyle::Dot}, {"00000", "10101", "00000"}},
      {"clear pen", 0, 0, 4, 0, {1, 1, PenStyle::Clear}, Blank(5, 3)},
      {"pen size 2", 1, 1, 3, 1, {1, 2}, {"1110", "1110", "0000"}},
  };
  for (const LineCase& c : cases) {
    // The width comes from the expected rows, because the pen-size case uses a 4-wide image.
    PaintImage image = Image(Blank(int(c.expected[0].size()), 3));
    DrawLine(image, c.x1, c.y1, c.x2, c.y2, c.pen);
    EXPECT_EQ(Text(image), c.expected) << c.name;
  }
}

TEST(PaintShapes, TheLineToolDrawsOnePixelDots) {
  PaintImage image = Image(Blank(7, 1));
  // Colour 4 lands on every other pixel from 0, ending at 6; the end point 7 is outside the 7-wide
  // row anyway.
  DottedLine(image, 0, 0, 7, 0, 4);
  EXPECT_EQ(Text(image), (Rows{"4040404"}));
}

struct ShapeCase {
  const char* name;
  int x1, y1, x2, y2, tool;
  Rows expected;
};

TEST(PaintShapes, FiguresFillTheSpannedRectangle) {
  // The corners span a half-open box: (1, 1) and (5, 4) cover columns 1 to 4 and rows 1 to 3, in
  // either corner order. A box of zero width or height draws nothing. The filled rectangle is all
  // brush colour 2, the ellipses draw their edge in pen colour 1, and tool number 260 matches no
  // shape.
  const std::vector<ShapeCase> cases = {
      {"rectangle outline", 1, 1, 5, 4, ShapeRect, {"000000", "011110", "010010", "011110", "000000"}},
      {"corners given the other way", 5, 4, 1, 1, ShapeRect, {"000000", "011110", "010010", "011110", "000000"}},
      {"filled rectangle has no outline", 1, 1, 5, 4, ShapeFilledRect, {"000000", "022220", "022220", "022220", "000000"}},
      {"equal corners draw nothing", 2, 2, 2, 2, ShapeRect, Blank(6, 5)},
      {"a flat box draws nothing", 1, 2, 5, 2, ShapeFilledEllipse, Blank(6, 5)},
      {"filled ellipse: fill inside the outline", 0, 0, 6, 5, ShapeFilledEllipse,
       {"011110", "122221", "122221", "122221", "011110"}},
      {"ellipse outline", 0, 0, 6, 5, ShapeEllipse, {"011110", "100001", "100001", "100001", "011110"}},
      {"not a shape tool", 0, 0, 6, 5, 260, Blank(6, 5)},
  };
  for (const ShapeCase& c : cases) {
    PaintImage image = Image(Blank(6, 5));
    // Pen {1} draws the outlines and brush {2} does the fills.
    DrawShape(image, c.x1, c.y1, c.x2, c.y2, c.tool, {1}, {2});
    EXPECT_EQ(Text(image), c.expected) << c.name;
  }
}

TEST(PaintShapes, RoundRectanglesCutTheirCorners) {
  PaintImage image = Image(Blank(12, 10));
  // The 12x10 box is the whole image, so the cut corners show at (0, 0) and (11, 9).
  DrawShape(image, 0, 0, 12, 10, ShapeFilledRoundRect, {1}, {2});
  const Rows rows = Text(image);
  EXPECT_EQ(rows[0][0], '0');                  // the corner is outside the figure
  EXPECT_EQ(rows[0].substr(4, 4), "1111");     // the straight top edge
  EXPECT_EQ(rows[5], "122222222221");          // a full row between the corners
  EXPECT_EQ(rows[9][11], '0');
  PaintImage outline = Image(Blank(12, 10));
  DrawShape(outline, 0, 0, 12, 10, ShapeRoundRect, {1}, {2});
  // In row 5 of the unfilled version only the side edges, at columns 0 and 11, are set.
  EXPECT_EQ(Text(outline)[5], "100000000001");  // no fill
}

TEST(PaintShapes, DashedOutlinesLeaveGaps) {
  PaintImage image = Image(Blank(30, 3));
  // Across 30 columns the pattern repeats every 12: on at 0 to 8, 12 to 20 and 24 to 29, and off
  // at 9 to 11 and 21 to 23.
  DrawShape(image, 0, 0, 30, 3, ShapeRect, {1, 1, PenStyle::Dash}, {2});
  // Nine on, three off, along the top edge.
  EXPECT_EQ(Text(image)[0], "111111111000111111111000111111");
}

struct FillCase {
  const char* name;
  int x, y;
  BrushStyle style;
  Rows expected;
};

TEST(PaintFill, FillsTheJoinedAreaOfOneColour) {
  const Rows start = {"000100", "001100", "110000", "000111"};
  // The fill spreads only to the four direct neighbours that have the start colour. The top-left
  // pocket of zeros touches the rest only diagonally, between (1, 1) and (2, 2), so a fill from
  // (5, 0) leaves it at 0. In these images the Horizontal hatch paints only row 0 of the reached
  // area and the Vertical hatch only column 0, so the vertical fill from (4, 2) marks just (0, 3).
  const std::vector<FillCase> cases = {
      {"the top-left pocket", 0, 0, BrushStyle::Solid, {"555100", "551100", "110000", "000111"}},
      {"diagonal neighbours do not join", 5, 0, BrushStyle::Solid, {"000155", "001155", "115555", "555111"}},
      {"a line of the other colour", 3, 0, BrushStyle::Solid, {"000500", "005500", "110000", "000111"}},
      {"outside the image", 6, 0, BrushStyle::Solid, start},
      {"a clear brush paints nothing", 0, 0, BrushStyle::Clear, start},
      {"a hatch paints its lines only", 4, 2, BrushStyle::Horizontal, {"000155", "001100", "110000", "000111"}},
      {"a vertical hatch", 4, 2, BrushStyle::Vertical, {"000100", "001100", "110000", "500111"}},
  };
  for (const FillCase& c : cases) {
    PaintImage image = Image(start);
    FloodFill(image, c.x, c.y, {5, c.style});
    EXPECT_EQ(Text(image), c.expected) << c.name;
  }
}

TEST(PaintFill, AHatchedFillReachesPastItsGaps) {
  // The hatch leaves most pixels unpainted; the fill still walks the whole area.
  PaintImage image = Image(Blank(10, 10));
  // The cross hatch falls on rows 0 and 8 and columns 0 and 8, and all of them are painted, even
  // those far from the start at (5, 5).
  FloodFill(image, 5, 5, {7, BrushStyle::Cross});
  const Rows rows = Text(image);
  EXPECT_EQ(rows[0], "7777777777");
  EXPECT_EQ(rows[1], "7000000070");
  EXPECT_EQ(rows[8], "7777777777");
}

struct ShiftCase {
  const char* name;
  ShiftDirection direction;
  ShiftMode mode;
  Rows expected;
};

TEST(PaintTransforms, ShiftsMoveEveryPixelOneStep) {
  // WithLoop wraps the row or column pushed off one edge round to the other. WithoutLoop leaves
  // the vacated edge holding its old pixels. WithColour fills that edge with the last argument, 0
  // here.
  const Rows start = {"123", "456", "789"};
  const std::vector<ShiftCase> cases = {
      {"up with loop", ShiftDirection::Up, ShiftMode::WithLoop, {"456", "789", "123"}},
      {"up without loop keeps the bottom row", ShiftDirection::Up, ShiftMode::WithoutLoop, {"456", "789", "789"}},
      {"up with colour", ShiftDirection::Up, ShiftMode::WithColour, {"456", "789", "000"}},
      {"down with loop", ShiftDirection::Down, ShiftMode::WithLoop, {"789", "123", "456"}},
      {"down without loop", ShiftDirection::Down, ShiftMode::WithoutLoop, {"123", "123", "456"}},
      {"left with loop", ShiftDirection::Left, ShiftMode::WithLoop, {"231", "564", "897"}},
      {"left with colour", ShiftDirection::Left, ShiftMode::WithColour, {"230", "560", "890"}},
      {"right with loop", ShiftDirection::Right, ShiftMode::WithLoop, {"312", "645", "978"}},
      {"right without loop", ShiftDirection::Right, ShiftMode::WithoutLoop, {"112", "445", "778"}},
  };
  for (const ShiftCase& c : cases) {
    PaintImage image = Image(start);
    Shift(image, c.direction, c.mode, 0);
    EXPECT_EQ(Text(image), c.expected) << c.name;
  }
}

TEST(PaintTransforms, ShiftingAcrossOnePixelChangesNothing) {
  // Across a one-pixel-wide image a left or right shift has nothing to move, even when given
  // colour 9.
  PaintImage image = Image({"1", "2"});
  Shift(image, ShiftDirection::Left, ShiftMode::WithLoop, 0);
  Shift(image, ShiftDirection::Right, ShiftMode::WithColour, 9);
  EXPECT_EQ(Text(image), (Rows{"1", "2"}));
}

TEST(PaintTransforms, FlipsMirrorTheImage) {
  PaintImage h = Image({"123", "456"});
  FlipHorizontal(h);
  EXPECT_EQ(Text(h), (Rows{"321", "654"}));
  PaintImage v = Image({"12", "34", "56"});
  FlipVertical(v);
  EXPECT_EQ(Text(v), (Rows{"56", "34", "12"}));
}

struct ColourCase {
  const char* name;
  // Each transform rewrites the image's pixels in place against the given colour table.
  void (*transform)(PaintImage&, const ColourTable&);
  uint8_t before, after;
};

TEST(PaintTransforms, ColourTransformsStayInTheEgaColours) {
  const std::vector<ColourCase> cases = {
      {"invert black", Invert, 0, 15},
      {"invert white", Invert, 15, 0},
      {"invert light grey (160) gives dark grey (80)", Invert, 7, 8},
      {"invert blue (0,0,160) gives a yellow", Invert, 1, 14},
      {"grey of white", GreyScale, 15, 15},
      {"grey of light red (255,80,80): 138, nearest light grey", GreyScale, 12, 7},
      {"grey of blue (0,0,160): 53, nearest dark grey", GreyScale, 1, 8},
      {"grey of black", GreyScale, 0, 0},
  };
  for (const ColourCase& c : cases) {
    PaintImage image = PaintImage::Filled(1, 1, c.before);
    c.transform(image, EgaPalette());
    EXPECT_EQ(image.pixels[0], c.after) << c.name;
  }
}

TEST(PaintTransforms, AColourHeldTwiceBecomesItsHighestIndex) {
  // The default VGA palette holds black at 0 and from 64 up to 254.
  const ColourTable table = DefaultPalette().table;
  PaintImage image = Image({"0"});
  // Black appears at 0 and at 64 to 254, and the highest of these, 254, is the one kept; the
  // nearest-colour lookup picks the same index.
  CanonicalColours(image, table);
  EXPECT_EQ(image.pixels[0], 254);
  EXPECT_EQ(NearestIndex(0x000000, table), 254);
  // White is held only at 255 among the entries checked above.
  EXPECT_EQ(NearestIndex(0xFFFFFF, table), 255);
  // Values past a fixed table's count take the colour they are shown in: 16 is black in EGA.
  PaintImage past = PaintImage::Filled(1, 1, 16);
  // Once 16 is taken as black, it settles on 0, the EGA table's index for black.
  CanonicalColours(past, EgaPalette());
  EXPECT_EQ(past.pixels[0], 0);
}

}  // namespace
}  // namespace kestrane
