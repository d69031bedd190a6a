/*
 * Builds twelve sample resources, namely four cursors, two fonts, three pictures and three views,
 * and writes each one as a stand-alone SCI0 resource file in a folder for its kind. Cursors and
 * view cels are drawn as rows of characters that are turned into pixel values. The large font is
 * the sample font scaled by two, and one picture is assembled from drawing commands. All encoding
 * happens while the samples table is built. WriteSamples then passes each entry to WriteSample,
 * which wraps the body with MakeStandalone, writes <caption>.bin, and carries on past failures.
 */
#include "make_samples.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/pictures/demo_picture.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/pic_builder.h"
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/raster_samples.h"
#include "core/raster/view_codec.h"

namespace kestrane::samples {

namespace {

// The SCI0 cursor form: three colours, the hot spot either top-left or centred.
constexpr int kSci0CursorFormat = 1;

// ---- cursors, drawn as text: '#' black (0), 'o' white (1), '.' transparent (2) ----

using CursorArt = std::array<std::string_view, kCursorSize>;

constexpr CursorArt kHand = {
    ".##.............", "#oo#............", "#oo#............", "#oo#............",
    "#oo####.........", "#oo#oo###.......", "#oo#oo#oo##.....", "#oo#oo#oo#o#....",
    "#oooooooooo#....", "#oooooooooo#....", "#oooooooooo#....", ".#ooooooooo#....",
    "..#oooooooo#....", "...#ooooooo#....", "...#ooooooo#....", "...#########....",
};
constexpr CursorArt kWait = {
    "..############..", "..#oooooooooo#..", "...#o######o#...", "...#oo####oo#...",
    "....#oo##oo#....", ".....#o##o#.....", "......#oo#......", ".......##.......",
    ".......##.......", "......#oo#......", ".....#oooo#.....", "....#oo##oo#....",
    "...#oo####oo#...", "...#o######o#...", "..#o########o#..", "..############..",
};
constexpr CursorArt kCrosshair = {
    ".......###......", ".......#o#......", ".......#o#......", ".......#o#......",
    ".......#o#......", ".......#o#......", "................", "######.....#####",
    "#ooooo.....oooo#", "######.....#####", "................", ".......#o#......",
    ".......#o#......", ".......#o#......", ".......#o#......", ".......###......",
};

CursorModel CursorFromArt(const CursorArt& art, bool centred) {
  CursorModel cursor;
  // The hot-spot flag is stored as 1 or 0.
  cursor.centred = centred ? 1 : 0;
  for (size_t r = 0; r < art.size(); ++r)
    for (size_t c = 0; c < kCursorSize; ++c)
      cursor.pixels[r * kCursorSize + c] = art[r][c] == '#' ? 0 : art[r][c] == 'o' ? 1 : 2;
  return cursor;
}

// ---- fonts ----

// The sample font with every character drawn twice as wide and twice as high: a title font.
FontModel DoubledFont(FontModel font) {
  font.lineHeight = uint16_t(font.lineHeight * 2);
  for (FontChar& ch : font.chars) {
    Bytes pixels;
    for (int y = 0; y < ch.height * 2; ++y)
      for (int x = 0; x < ch.width * 2; ++x) pixels.push_back(ch.pixels[size_t(y / 2) * ch.width + size_t(x / 2)]);
    // Width and height are doubled only after the copy, because the loop above indexes the source
    // with the old width.
    ch.width = uint8_t(ch.width * 2);
    ch.height = uint8_t(ch.height * 2);
    ch.pixels = std::move(pixels);
  }
  return font;
}

// ---- pictures ----

// An outdoor scene: sky over a horizon, green fields split by a brown path, and a yellow sun.
Bytes FieldPicture() {
  constexpr uint8_t kGreen = 2, kBrown = 6, kLightBlue = 9, kYellow = 14;
  PicStreamBuilder b;
  Bytes header = NewPictureStream();
  // The blank picture stream is replayed as raw bytes without its last byte, and the drawing
  // commands are added after it.
  header.pop_back();
  for (uint8_t byte : header) b.raw({byte});
  b.visual(kGreen).priorityOff().controlOff();
  // The horizon at y 90 and the two path lines bound the fills below: the sky from (160, 10), the
  // fields from a point on each side of the path at y 170, and the path from between its lines.
  b.line({{0, 90}, {319, 90}});
  b.visual(kBrown).line({{156, 90}, {100, 189}}).line({{164, 90}, {220, 189}});
  b.visual(kLightBlue).fill({{160, 10}});
  b.visual(kGreen).fill({{20, 170}, {300, 170}});
  b.visual(kBrown).fill({{160, 170}});
  b.pattern(7);
  // The sun is a single pen mark at (260, 30), drawn with the pattern set just before.
  b.visual(kYellow).absPen({{260, 30}});
  return b.finish();
}

// ---- views, drawn as text with one letter per colour role ----

// EGA colours of the roles; anything else is the transparent colour.
constexpr uint8_t kClear = 13;
uint8_t RoleColour(char role) {
  switch (role) {
    case '#': return 0;   // black
    case 'r': return 4;   // red
    case 'o': return 12;  // light red
    case 'y': return 14;  // yellow
    case 'w': return 15;  // white
    default: return kClear;
  }
}

// A cel from rows of art, with `above` transparent rows over it and `below` under it.
ViewCel CelFromArt(const std::vector<std::string_view>& art, int above = 0, int below = 0) {
  ViewCel cel;
  cel.width = uint16_t(art.front().size());
  // Height counts the padding rows, so the ball's 11 rows with 11 above and 0 below give 22; the
  // width comes from the first row, so all rows need that length.
  cel.height = uint16_t(art.size() + size_t(above + below));
  cel.transparent = kClear;
  // Padding is whole rows of the transparent colour, width times count pixels above and below the
  // art.
  cel.pixels.assign(size_t(above) * cel.width, kClear);
  for (std::string_view row : art)
    for (char role : row) cel.pixels.push_back(RoleColour(role));
  cel.pixels.insert(cel.pixels.end(), size_t(below) * cel.width, kClear);
  return cel;
}

ViewModel OneLoopView(std::vector<ViewCel> cels) {
  ViewModel view;
  ViewLoop& loop = view.loops.emplace_back();
  // Each cel's index is its position in the loop.
  for (size_t i = 0; i < cels.size(); ++i) cels[i].celIndex = uint16_t(i);
  loop.cels = std::move(cels);
  return view;
}

const std::vector<std::string_view> kBall = {
    "...#####...", ".##ooooo##.", ".#owwoooo#.", "#owwoooooo#", "#owooooooo#", "#ooooooooo#",
    "#oooooooor#", "#ooooooorr#", ".#ooooorr#.", ".##rrrrr##.", "...#####...",
};

// A ball bouncing in one loop: each cel places the ball at another height in the same frame.
ViewModel BallView() {
  std::vector<ViewCel> cels;
  // above plus below is always 11, so every cel is 22 rows by 11 columns, and the ball sits at the
  // bottom, middle, top and middle in turn.
  for (int top : {11, 5, 0, 5}) cels.push_back(CelFromArt(kBall, top, 11 - top));
  return OneLoopView(std::move(cels));
}

// A flickering flame in one loop of three cels.
ViewModel FlameView() {
  const std::vector<std::string_view> base = {"..royor..", ".rooyoor.", ".royyyor.", ".royyyor.",
                                              "rooywyoor", "royywyyor", ".royyyor.", "..rrrrr.."};
  const std::array<std::array<std::string_view, 4>, 3> tips = {{
      {"....r....", "...ror...", "...ror...", "..rooor.."},
      {".....r...", "....ror..", "...rorr..", "...rooor."},
      {"...r.....", "..ror....", "..rror...", ".rooor..."},
  }};
  std::vector<ViewCel> cels;
  for (const auto& tip : tips) {
    std::vector<std::string_view> art(tip.begin(), tip.end());
    art.insert(art.end(), base.begin(), base.end());
    // Each cel is four tip rows over the shared eight base rows, 12 rows of 9 columns.
    cels.push_back(CelFromArt(art));
  }
  return OneLoopView(std::move(cels));
}

// ---- writing ----

struct Sample {
  const char* folder;
  const char* caption;
  int type;
  // Empty when the encoder failed; WriteSample then returns false without writing.
  std::optional<Bytes> body;
};

bool WriteSample(const std::filesystem::path& root, const Sample& sample) {
  if (!sample.body) return false;
  const std::filesystem::path folder = root / sample.folder;
  std::error_code ec;
  // A failed directory creation is ignored here; it shows up as the stream failing to open, which
  // the return reports.
  std::filesystem::create_directories(folder, ec);
  std::ofstream out(folder / (std::string(sample.caption) + ".bin"), std::ios::binary | std::ios::trunc);
  const Bytes file = MakeStandalone(sample.type, *sample.body);
  out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  return bool(out);
}

}  // namespace

bool WriteSamples(const std::filesystem::path& folder) {
  SilentHost host;
  const Sample samples[] = {
      {"cursors", "Arrow", RtCursor, EncodeCursor(SampleCursor(), kSci0CursorFormat)},
      {"cursors", "Hand", RtCursor, EncodeCursor(CursorFromArt(kHand, false), kSci0CursorFormat)},
      {"cursors", "Wait", RtCursor, EncodeCursor(CursorFromArt(kWait, true), kSci0CursorFormat)},
      {"cursors", "Crosshair", RtCursor, EncodeCursor(CursorFromArt(kCrosshair, true), kSci0CursorFormat)},
      {"fonts", "Small", RtFont, EncodeFont(SampleFont(), host)},
      {"fonts", "Large", RtFont, EncodeFont(DoubledFont(SampleFont()), host)},
      {"pics", "Blank", RtPic, NewPictureStream()},
      {"pics", "Room", RtPic, BuildDemoPicture()},
      {"pics", "Field", RtPic, FieldPicture()},
      {"views", "Walker", RtView, EncodeView(SampleView(EgaView), EgaView, host)},
      {"views", "Ball", RtView, EncodeView(BallView(), EgaView, host)},
      {"views", "Flame", RtView, EncodeView(FlameView(), EgaView, host)},
  };
  bool ok = true;
  // WriteSample comes first in the && so every sample is still written after one fails, while ok
  // stays false once any has failed.
  for (const Sample& sample : samples) ok = WriteSample(folder, sample) && ok;
  return ok;
}

}  // namespace kestrane::samples
