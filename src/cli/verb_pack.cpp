// kestrane-cli pack MODEL.json [--format N] -o FILE: encodes a JSON model as `dump` prints it
// into a stand-alone resource file. The format is --format, else the model's own "format",
// else the start-up generation's for the type.
#include "cli/cli_common.h"
#include "cli/raster_json.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/raster/view_codec.h"

namespace kestrane::cli {

namespace {

const char* kUsage = "pack MODEL.json [--format N] -o FILE";

struct Packed {
  int type = 0;
  std::optional<Bytes> body;
};

// Encodes the model; an empty body after `error` was set or the encoder reported.
Packed Encode(const Json& json, const std::string& kind, int format, std::string& error, Host& host) {
  if (kind == "view") {
    auto view = ViewFromJson(json, error);
    return {RtView, view ? EncodeView(*view, format, host) : std::nullopt};
  }
  if (kind == "font") {
    auto font = FontFromJson(json, error);
    return {RtFont, font ? EncodeFont(*font, host) : std::nullopt};
  }
  if (kind == "cursor") {
    auto cursor = CursorFromJson(json, error);
    return {RtCursor, cursor ? std::optional<Bytes>(EncodeCursor(*cursor, format)) : std::nullopt};
  }
  if (kind == "palette") {
    if (format == 3) {
      error = "palettes of format 3 can be read but not packed";
      return {RtPalette, std::nullopt};
    }
    auto palette = PaletteFromJson(json, error);
    return {RtPalette, palette ? std::optional<Bytes>(ClassicPaletteBlock(*palette)) : std::nullopt};
  }
  error = "type must be \"view\", \"font\", \"cursor\" or \"palette\"";
  return {};
}

int WholeOrZero(double n) { return n >= -2147483648.0 && n <= 2147483647.0 && n == double(int(n)) ? int(n) : 0; }

int TypeOfKind(const std::string& kind) {
  return kind == "view" ? RtView : kind == "cursor" ? RtCursor : kind == "palette" ? RtPalette : RtFont;
}

}  // namespace

int VerbPack(ArgList& args, CliHost& host) {
  const auto formatArg = args.value("--format");
  const auto out = args.value("-o");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 1 || !out) return UsageError(host, "expected MODEL.json and -o FILE", kUsage);
  const auto chosen = formatArg ? ParseFormat(*formatArg) : std::nullopt;
  if (formatArg && !chosen) return UsageError(host, "--format must be a number from 0 to 255", kUsage);

  const auto text = ReadWholeFile(pos[0]);
  if (!text) return Fail(host, "Unable to open file " + pos[0] + "!");
  std::string parseError;
  const auto json = ParseJson(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), parseError);
  if (!json) return Fail(host, pos[0] + ": not a JSON model (" + parseError + ")");
  if (!json->isObject()) return Fail(host, pos[0] + ": not a JSON model (the top level must be an object)");
  const std::string kind = json->value("type").toString();

  int format = chosen.value_or(FormatFor(TypeOfKind(kind), kRowStartup));
  // A "format" that is not a whole number in range reads as 0, as an unreadable number does.
  if (!chosen && json->value("format").isNumber()) format = WholeOrZero(json->value("format").toNumber(0));
  std::string error;
  const Packed packed = Encode(*json, kind, format, error, host);
  if (!error.empty()) return Fail(host, pos[0] + ": " + error);
  if (!packed.body) return 1;
  return WriteFileReported(*out, MakeStandalone(packed.type, *packed.body), host) ? 0 : 1;
}

}  // namespace kestrane::cli
