// kestrane-cli export-view (FILE | GAME NUMBER) [--loop N] [--format N] -o OUT.png: a PNG
// sheet of a view's cels, one row per loop (or the one loop asked for), cels side by side in
// cel order, each drawn whole on its own transparent colour, mirror loops flipped. Space no cel
// covers takes the transparent colour of the first cel drawn.
#include <algorithm>

#include "cli/cli_common.h"
#include "cli/image_file.h"
#include "cli/raster_json.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/raster/display_bitmap.h"
#include "core/raster/view_codec.h"

namespace kestrane::cli {

namespace {

const char* kUsage = "export-view (FILE | GAME NUMBER) [--loop N] [--format N] -o OUT.png";

// One row of the sheet: the loop's cels as they are shown.
std::vector<DisplayBitmap> RowOf(const ViewModel& view, int loop, const SystemPalette& palette) {
  std::vector<DisplayBitmap> cels;
  for (int c = 0;; ++c) {
    auto bmp = CelToBitmap(view, loop, c, palette);
    if (!bmp) break;
    cels.push_back(std::move(*bmp));
  }
  return cels;
}

IndexedImage Sheet(const std::vector<std::vector<DisplayBitmap>>& rows, const SystemPalette& palette, uint8_t background) {
  int width = 0, height = 0;
  for (const auto& row : rows) {
    int w = 0, h = 0;
    for (const DisplayBitmap& c : row) w += c.width, h = std::max(h, c.height);
    width = std::max(width, w);
    height += h;
  }
  IndexedImage img{std::max(width, 1), std::max(height, 1), {}, {}};
  img.pixels.assign(size_t(img.width) * size_t(img.height), background);
  for (uint32_t rgb : palette) img.colours.push_back(rgb & 0xFFFFFF);
  int top = 0;
  for (const auto& row : rows) {
    int left = 0, rowHeight = 0;
    for (const DisplayBitmap& c : row) {
      for (int y = 0; y < c.height; ++y)
        std::copy_n(c.pixels.begin() + ptrdiff_t(y) * c.width, c.width,
                    img.pixels.begin() + ptrdiff_t(top + y) * img.width + left);
      left += c.width;
      rowHeight = std::max(rowHeight, c.height);
    }
    top += rowHeight;
  }
  return img;
}

}  // namespace

int VerbExportView(ArgList& args, CliHost& host) {
  const auto loopArg = args.value("--loop");
  const auto formatArg = args.value("--format");
  const auto out = args.value("-o");
  auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if ((pos.size() != 1 && pos.size() != 2) || !out) return UsageError(host, "expected FILE or GAME NUMBER, and -o OUT.png", kUsage);
  const auto loop = loopArg ? ParseNumber(*loopArg) : std::optional<long>(-1);
  const auto chosen = formatArg ? ParseFormat(*formatArg) : std::nullopt;
  if (!loop || *loop < -1) return UsageError(host, "--loop must be a loop number", kUsage);
  if (formatArg && !chosen) return UsageError(host, "--format must be a number from 0 to 255", kUsage);
  if (pos.size() == 2) pos.insert(pos.begin() + 1, "view");

  auto resource = LoadResourceArg(pos, host);
  if (!resource) return 1;
  if (resource->type != RtView) return Fail(host, pos[0] + " is not a view");
  const int format = chosen.value_or(FormatFor(RtView, resource->formatRow));
  const auto view = DecodeView(resource->data, format);
  if (!view) return Fail(host, "the view could not be decoded as a view of format " + std::to_string(format));
  if (*loop >= 0 && !FindLoop(*view, int(*loop))) return Fail(host, "the view has no loop " + std::to_string(*loop));

  const SystemPalette palette = ViewSystemPalette(*view);
  std::vector<std::vector<DisplayBitmap>> rows;
  std::optional<uint8_t> background;
  for (int i = 0; i < view->loopCount(); ++i) {
    if (*loop >= 0 && i != *loop) continue;
    rows.push_back(RowOf(*view, i, palette));
    const ViewLoop* l = FindLoop(*view, i);
    if (const ViewCel* first = l ? FindCel(*view, *l, 0) : nullptr; first && !background) background = first->transparent;
  }
  const auto png = EncodePng(Sheet(rows, palette, background.value_or(0)));
  if (!png) return Fail(host, "Unable to encode the view as png");
  return WriteFileReported(*out, *png, host) ? 0 : 1;
}

}  // namespace kestrane::cli
