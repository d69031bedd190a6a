// kestrane-cli dump (FILE | GAME TYPE NUMBER) [--format N]: a decoded view, font, cursor or
// palette as JSON on stdout. The format is the resource type's in the game's generation (the
// start-up generation for a FILE) unless --format names another.
#include <iostream>

#include "cli/cli_common.h"
#include "cli/raster_json.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/raster/view_codec.h"

namespace kestrane::cli {

namespace {

const char* kUsage = "dump (FILE | GAME TYPE NUMBER) [--format N]";

// Returns nullopt when the type's decoder fails or the type is none of the four. Views, cursors
// and palettes get format passed on to their JSON; fonts are decoded and written without it.
std::optional<Json> Decode(const LoadedResource& r, int format) {
  switch (r.type) {
    case RtView:
      if (auto view = DecodeView(r.data, format)) return ViewToJson(*view, format);
      break;
    case RtFont:
      if (auto font = DecodeFont(r.data)) return FontToJson(*font);
      break;
    case RtCursor:
      if (auto cursor = DecodeCursor(r.data)) return CursorToJson(*cursor, format);
      break;
    case RtPalette: {
      // Format 3 selects the extended palette reader; every other format selects the classic
      // reader.
      auto palette = format == 3 ? ReadExtendedPalette(r.data) : ReadClassicPalette(r.data, false);
      if (palette) return PaletteToJson(*palette, format);
      break;
    }
  }
  return std::nullopt;
}

}  // namespace

// One positional is a FILE and three are GAME TYPE NUMBER; both shapes go to LoadResourceArg as
// given.
int VerbDump(ArgList& args, CliHost& host) {
  const auto formatArg = args.value("--format");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 1 && pos.size() != 3) return UsageError(host, "expected FILE or GAME TYPE NUMBER", kUsage);
  const auto chosen = formatArg ? ParseFormat(*formatArg) : std::nullopt;
  // A --format that does not parse is refused rather than falling back to the type's default.
  if (formatArg && !chosen) return UsageError(host, "--format must be a number from 0 to 255", kUsage);

  auto resource = LoadResourceArg(pos, host);
  if (!resource) return 1;
  const int type = resource->type;
  // Types without a JSON model are refused before any decoding is tried.
  if (type != RtView && type != RtFont && type != RtCursor && type != RtPalette)
    return Fail(host, std::string("no model to dump for ") + TypeInfo(type).name + " resources");
  // Without --format, the type's format for the resource's generation row is used.
  const int format = chosen.value_or(FormatFor(type, resource->formatRow));
  const auto json = Decode(*resource, format);
  if (!json) {
    // A resource from a game is named by type and number. A FILE has a negative number, so its
    // path is used instead. Font messages leave out "of format N" because font decoding takes no
    // format.
    const std::string what = resource->number >= 0 ? ResourceName(type, resource->number) : pos[0];
    std::string how = std::string(TypeInfo(type).name);
    if (type != RtFont) how += " of format " + std::to_string(format);
    return Fail(host, what + " could not be decoded as a " + how);
  }
  std::cout << JsonText(*json);
  return 0;
}

}  // namespace kestrane::cli
