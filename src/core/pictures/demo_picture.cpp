#include "core/pictures/demo_picture.h"

#include "core/pictures/new_picture.h"
#include "core/pictures/pic_builder.h"

namespace kestrane {
namespace {

// Visual codes of palette 0 used here.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kGreen = 2;
constexpr uint8_t kRed = 4;
constexpr uint8_t kBrown = 6;
constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kLightBlue = 9;
constexpr uint8_t kLightGreen = 10;
constexpr uint8_t kYellow = 14;
constexpr uint8_t kCyanDither = 35;   // 0x3B
constexpr uint8_t kBrownDither = 38;  // 0x6E
constexpr uint8_t kWhiteBlue = 25;    // 0xF9

}  // namespace

Bytes BuildDemoPicture() {
  PicStreamBuilder b;
  Bytes header = NewPictureStream();
  header.pop_back();
  for (uint8_t byte : header) b.raw({byte});

  // The outlines on visual and priority, so that the fills of either screen stop at them:
  // the back wall, the edges of the side walls, a window and a door (medium steps).
  b.visual(kBlack).priority(15).controlOff();
  b.polygon({{60, 30}, {260, 30}, {260, 120}, {60, 120}});
  b.line({{0, 0}, {60, 30}}).line({{319, 0}, {260, 30}});
  b.line({{0, 189}, {60, 120}}).line({{319, 189}, {260, 120}});
  b.polygon({{120, 50}, {200, 50}, {200, 95}, {120, 95}});
  b.shortLine({{280, 140}, {280, 76}, {304, 62}, {304, 160}, {280, 140}});

  b.priorityOff();
  b.visual(kCyanDither).fill({{160, 40}});
  b.visual(kDarkGrey).fill({{160, 10}});
  b.visual(kLightGrey).fill({{20, 90}, {265, 90}});
  b.visual(kBrown).fill({{292, 100}});
  b.visual(kBrownDither).fill({{160, 160}});
  b.visual(kWhiteBlue).fill({{130, 60}});

  // The window's cross bars (tiny steps) and a sprayed bush behind the sill.
  b.visual(kBlack).tinyLine({{160, 50}, {160, 56}, {160, 62}, {160, 68}, {160, 74}, {160, 80}, {160, 86}, {160, 92},
                             {160, 95}});
  b.line({{120, 72}, {200, 72}});
  b.pattern(PatternFlags::Textured | 4);
  b.visual(kGreen).absPen({{130, 90}, {150, 88}, {172, 91}, {190, 89}}, 9);
  b.visual(kLightGreen).absPen({{140, 86}, {182, 86}}, 40);

  // A yellow lamp (solid circle), a textured red rug and a row of small blue squares.
  b.pattern(3);
  b.visual(kYellow).mediumPen({{90, 60}, {90, 64}});
  b.pattern(PatternFlags::Textured | PatternFlags::Rectangle | 7);
  b.visual(kRed).absPen({{130, 160}, {150, 160}, {170, 160}, {190, 160}}, 21);
  b.pattern(PatternFlags::Rectangle | 1);
  b.visual(kLightBlue).shortPen({{124, 172}, {130, 172}, {136, 172}, {142, 172}, {148, 172}});

  // Two priority bands across the floor, and a control line along the back wall.
  b.visualOff();
  b.priority(12).line({{20, 150}, {300, 150}});
  b.priority(9).fill({{160, 125}});
  b.priority(12).fill({{160, 170}});
  b.priorityOff().control(15).line({{60, 121}, {260, 121}});
  return b.finish();
}

}  // namespace kestrane
