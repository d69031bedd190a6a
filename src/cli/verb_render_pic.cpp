// kestrane-cli render-pic (FILE | GAME NUMBER) [--screen visual|priority|control] [--palette N]
//                         [--pic-format N] [--format png|bmp|raw] -o OUT
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/cli_common.h"
#include "cli/image_file.h"
#include "cli/verbs.h"
#include "core/archive/sci_version.h"
#include "core/pictures/picture.h"
#include "core/pictures/picture_file.h"
#include "core/pictures/renderer.h"
#include "core/raster/ega_palette.h"

namespace kestrane::cli {
namespace {

const char* kUsage =
    "render-pic (FILE | GAME NUMBER) [--screen visual|priority|control] [--palette N] [--pic-format N] "
    "[--format png|bmp|raw] -o OUT";

// colours points to a table the Image does not own. It may point into the picture's bitmap, into
// the render state's VGA palette or at EgaPalette(), and it must outlive the Image.
struct Image {
  int width = 0;
  int height = 0;
  Bytes pixels;  // rows from the top
  const ColourTable* colours = nullptr;
};

// The picture stream (FILE) or the body of Pic NUMBER in GAME, with the generation row whose
// picture format applies.
std::optional<LoadedResource> LoadPicture(const std::vector<std::string>& pos, CliHost& host) {
  // Two positionals name Pic NUMBER in GAME. One positional is a picture file read whole and
  // parsed by ParsePictureFile.
  if (pos.size() == 2) return LoadResourceArg({pos[0], "pic", pos[1]}, host);
  std::ifstream in(pos[0], std::ios::binary);
  if (!in) {
    host.report(MessageKind::Error, "Unable to open file " + pos[0] + "!");
    return std::nullopt;
  }
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto stream = ParsePictureFile(file, std::filesystem::path(pos[0]).filename().string(), host);
  if (!stream) return std::nullopt;
  // A file carries no generation, so the start-up row stands in unless --pic-format is given.
  return LoadedResource{1, -1, std::move(*stream), kRowStartup};
}

// "raw" returns the pixel bytes unchanged, with no header or colours. Any other format copies the
// colour table, so colours must be set, and anything other than "png" is written as BMP.
std::optional<Bytes> Encode(const Image& image, const std::string& format) {
  if (format == "raw") return image.pixels;
  IndexedImage indexed{image.width, image.height, image.pixels, {}};
  indexed.colours.assign(image.colours->rgb.begin(), image.colours->rgb.end());
  if (format == "png") return EncodePng(indexed);
  return EncodeBmp(indexed);
}

}  // namespace

int VerbRenderPic(ArgList& args, CliHost& host) {
  // The screen defaults to "visual" and the output format to "png".
  const std::string screenName = args.value("--screen").value_or("visual");
  const auto paletteText = args.value("--palette");
  const auto formatText = args.value("--pic-format");
  const std::string format = args.value("--format").value_or("png");
  const auto out = args.value("-o");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.empty() || pos.size() > 2 || !out) return UsageError(host, "expected FILE or GAME NUMBER, and -o OUT", kUsage);
  const std::vector<std::string> screens = {"visual", "priority", "control"};
  // The screen's position in the list is its number: visual 0, priority 1, control 2. It is turned
  // into a PicScreen further down.
  const auto screenIt = std::find(screens.begin(), screens.end(), screenName);
  if (screenIt == screens.end()) return UsageError(host, "unknown screen " + screenName, kUsage);
  if (format != "png" && format != "bmp" && format != "raw") return UsageError(host, "unknown format " + format, kUsage);
  // Without --palette, palette 0 is used; a given value must lie from 0 to 3.
  const auto palette = paletteText ? ParseNumber(*paletteText) : std::optional<long>(0);
  if (!palette || *palette < 0 || *palette > 3) return UsageError(host, "--palette takes 0 to 3", kUsage);
  // An absent --pic-format reads as -1 and is never looked up. A given one must be accepted by
  // PicFormatFromNumber.
  const auto picFormatNumber = formatText ? ParseNumber(*formatText) : std::optional<long>(-1);
  if (!picFormatNumber || (formatText && !PicFormatFromNumber(int(*picFormatNumber))))
    return UsageError(host, "--pic-format takes 1 to 6", kUsage);

  const auto resource = LoadPicture(pos, host);
  if (!resource) return 1;
  // An explicit --pic-format wins; otherwise the generation row's picFormat is used.
  const auto picFormat = formatText ? PicFormatFromNumber(int(*picFormatNumber))
                                    : PicFormatFromNumber(kSciVersions[size_t(resource->formatRow)].picFormat);
  if (!picFormat) return Fail(host, "The game's generation has no picture format");
  const auto picture = CreatePicture(resource->data, PicEditMode::Preview, *picFormat, host);
  if (!picture) return 1;

  Image image;
  PictureRender render;  // the image's colours may be its palette
  const auto screen = PicScreen(screenIt - screens.begin());
  // A bitmap picture takes its own size, pixels and palette, and has no priority or control
  // screen.
  if (picture->isBitmap()) {
    if (screen != PicScreen::Visual) return Fail(host, "A bitmap picture has only a visual screen");
    const PictureBitmap& bitmap = picture->bitmap;
    image = {bitmap.width, bitmap.height, bitmap.pixels, &bitmap.palette.table};
  } else {
    render = renderPicture(*picture, int(*palette));
    const auto& vgaPalette = render.state.vgaPalette;
    // The VGA palette is used only for the visual screen when the render state has one. Priority
    // and control screens always use the EGA palette.
    const bool vga = screen == PicScreen::Visual && vgaPalette;
    // A rendered picture is always kScreenWidth by kScreenHeight.
    image = {kScreenWidth, kScreenHeight, render.screen(screen), vga ? &vgaPalette->table : &EgaPalette()};
  }
  const auto bytes = Encode(image, format);
  if (!bytes) return Fail(host, "Unable to encode the picture as " + format);
  // The exit status is 1 when WriteFileReported fails.
  return WriteFileReported(*out, *bytes, host) ? 0 : 1;
}

}  // namespace kestrane::cli
