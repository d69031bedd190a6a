/*
 * Converts view, font, cursor and palette models to Json trees and back. The ToJson functions
 * build objects directly and write pixel bytes as lowercase hex. The FromJson readers go through
 * Fields, which reads the members of one object with range checks and records only the first
 * failure, prefixed by a dotted path such as "loops[2].cels[0].", in one error string shared by
 * every nested Fields. EachObject walks arrays of objects and stops at the first error, and a
 * reader returns a model only if that shared error is still empty.
 */
#include "cli/raster_json.h"

#include <algorithm>
#include <cctype>

#include "cli/cli_args.h"
#include "core/archive/resource_types.h"
#include "core/archive/sci_version.h"

namespace kestrane::cli {

namespace {

// Two lowercase digits per byte, high nibble first; e.g. {0x0A, 0xFF} gives "0aff".
std::string Hex(ByteSpan bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * bytes.size());
  for (uint8_t b : bytes) out += {kDigits[b >> 4], kDigits[b & 15]};
  return out;
}

// The bytes of an even-length string of hex digits; nothing for any other text.
std::optional<Bytes> FromHex(const std::string& text) {
  // digit is called only after every character has passed isxdigit. "0aFf" gives {0x0A, 0xFF}, and
  // an empty text gives no bytes.
  auto digit = [](char c) { return std::isdigit(uint8_t(c)) ? c - '0' : std::tolower(uint8_t(c)) - 'a' + 10; };
  if (text.size() % 2 != 0 || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(uint8_t(c)); }))
    return std::nullopt;
  Bytes out(text.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = uint8_t(digit(text[2 * i]) * 16 + digit(text[2 * i + 1]));
  return out;
}

// An absent palette is null; each entry becomes the array [used, red, green, blue].
Json PaletteValue(const std::optional<PaletteModel>& palette) {
  if (!palette) return Json::Null();
  Json::Array entries;
  for (const PaletteEntry& e : palette->entries) entries.push_back(Json::Array{e.used, e.red, e.green, e.blue});
  return Json::Object({{"embedded", palette->embedded}, {"entries", entries}});
}

// Reads fields of one JSON object; the first problem met is kept in `error` (prefixed with
// the path of the object), later reads return zeros.
class Fields {
 public:
  Fields(const Json& json, std::string path, std::string& error) : m_json(json), m_path(std::move(path)), m_error(error) {}

  bool ok() const { return m_error.empty(); }

  // A whole number within [lo, hi].
  long number(const char* name, long lo, long hi) {
    // A missing or non-number member fails the isNumber test; d != double(long(d)) rejects
    // fractions (2.5 becomes 2, and 2.0 differs from 2.5). Every failure records the message and
    // returns 0.
    const Json& v = m_json.value(name);
    const double d = v.toNumber(-1e18);
    if (!v.isNumber() || d != double(long(d)) || d < lo || d > hi) {
      fail(name, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
      return 0;
    }
    return long(d);
  }
  // number() over the whole range of an unsigned word, a signed word and a byte.
  uint16_t word(const char* name) { return uint16_t(number(name, 0, 65535)); }
  // As with word, the bounds match the target type, so these casts never wrap, and a failure
  // yields 0.
  int16_t signedWord(const char* name) { return int16_t(number(name, -32768, 32767)); }
  uint8_t byte(const char* name) { return uint8_t(number(name, 0, 255)); }

  // A missing or non-bool member fails and reads as false.
  bool boolean(const char* name) {
    const Json& v = m_json.value(name);
    if (!v.isBool()) fail(name, "must be true or false");
    return v.toBool();
  }

  // `count` bytes given as hex, none above `maxValue`.
  Bytes pixels(size_t count, uint8_t maxValue = 255) {
    // A non-string member fails; a string with an odd length or a non-hex digit fails FromHex; a
    // wrong byte count fails too. In each of these cases count zeros are returned, so the caller
    // still gets a buffer of the right size. Values above maxValue are reported, but the bytes are
    // still returned.
    const Json& v = m_json.value("pixels");
    auto raw = FromHex(v.toString());
    if (!v.isString() || !raw || raw->size() != count) {
      fail("pixels", "must be a hex string of " + std::to_string(count) + " bytes");
      return Bytes(count, 0);
    }
    Bytes out = std::move(*raw);
    if (std::any_of(out.begin(), out.end(), [&](uint8_t b) { return b > maxValue; }))
      fail("pixels", "must hold values from 0 to " + std::to_string(maxValue));
    return out;
  }

  // For a non-array, the empty element list of that value is returned, so loops over it do
  // nothing.
  const Json::Array& array(const char* name) {
    const Json& v = m_json.value(name);
    if (!v.isArray()) fail(name, "must be an array");
    return v.toArray();
  }

  const Json& json() const { return m_json; }
  const std::string& path() const { return m_path; }
  // Hands out the shared string, so that child Fields report into the same error as their parent.
  std::string& error() { return m_error; }

  // The message is path + name + why, e.g. "palette.entries must hold 256 entries".
  void fail(const std::string& name, const std::string& why) {
    if (m_error.empty()) m_error = m_path + name + " " + why;
  }

 private:
  // Both references must outlive this object; m_error may be shared by many Fields.
  const Json& m_json;
  std::string m_path;
  std::string& m_error;
};

// The objects of an array, each with its own path "name[i].".
template <typename Fn>
void EachObject(Fields& parent, const char* name, Fn&& fn) {
  // parent.ok() reads the shared error, so a failure inside any element stops the walk.
  const Json::Array& items = parent.array(name);
  for (size_t i = 0; i < items.size() && parent.ok(); ++i) {
    const std::string element = std::string(name) + "[" + std::to_string(i) + "]";
    if (!items[i].isObject()) {
      parent.fail(element, "must be an object");
      return;
    }
    // The child path nests: "" + "loops[0]" + "." gives "loops[0].", and its cels then give
    // "loops[0].cels[3].".
    Fields item(items[i], parent.path() + element + ".", parent.error());
    fn(item);
  }
}

// Starts from DefaultPalette and overwrites embedded and all 256 entries; FinishPalette runs only
// when every field is valid.
std::optional<PaletteModel> ReadPalette(Fields& f) {
  PaletteModel p = DefaultPalette();
  p.embedded = f.boolean("embedded");
  const Json::Array& entries = f.array("entries");
  if (f.ok() && entries.size() != 256) f.fail("entries", "must hold 256 entries");
  for (size_t i = 0; i < entries.size() && f.ok(); ++i) {
    // A non-array element reads as an empty list and fails the size test. The -1 fallback fails d
    // >= 0, and d == double(int(d)) rejects fractions.
    const Json::Array& e = entries[i].toArray();
    bool good = e.size() == 4;
    uint8_t v[4] = {};
    for (size_t k = 0; good && k < 4; ++k) {
      const double d = e[k].toNumber(-1);
      good = e[k].isNumber() && d >= 0 && d <= 255 && d == double(int(d));
      v[k] = uint8_t(d);
    }
    if (!good) f.fail("entries[" + std::to_string(i) + "]", "must be [used, red, green, blue] of bytes");
    p.entries[i] = {v[0], v[1], v[2], v[3]};
  }
  if (!f.ok()) return std::nullopt;
  FinishPalette(p);
  return p;
}

}  // namespace

// Precondition: row must be a valid index into kSciVersions, because it is not checked. A palette
// whose generation has kUnused reads as format 1.
int FormatFor(int type, int row) {
  const SciVersion& v = kSciVersions[size_t(row)];
  switch (type) {
    case RtView: return v.viewFormat;
    case RtCursor: return v.cursorFormat;
    case RtPalette: return v.paletteFormat == kUnused ? 1 : v.paletteFormat;
    default: return 0;
  }
}

// Anything outside 0 to 255, e.g. "300" or "-1", gives nothing.
std::optional<int> ParseFormat(const std::string& text) {
  const auto n = ParseNumber(text);
  if (!n || *n < 0 || *n > 255) return std::nullopt;
  return int(*n);
}

Json ViewToJson(const ViewModel& view, int format) {
  Json::Array loops;
  // Each index from 0 to loopCount - 1 is looked up; indices with no loop are skipped.
  for (int i = 0; i < view.loopCount(); ++i) {
    const ViewLoop* loop = FindLoop(view, i);
    if (!loop) continue;
    Json::Array cels;
    for (const ViewCel& c : loop->cels) {
      cels.push_back(Json::Object({{"width", c.width}, {"height", c.height}, {"xShift", c.xShift}, {"yShift", c.yShift},
                                   {"transparent", c.transparent}, {"extra", c.extra}, {"pixels", Hex(c.pixels)}}));
    }
    loops.push_back(Json::Object({{"index", loop->index},
                                  {"mirrorOf", loop->mirrorOf ? Json(*loop->mirrorOf) : Json::Null()},
                                  {"cels", cels}}));
  }
  // palette is null when the view has none.
  return Json::Object({{"type", "view"},
                     {"format", format},
                     {"loopCount", view.loopCount()},
                     {"nativeWidth", view.nativeWidth},
                     {"nativeHeight", view.nativeHeight},
                     {"palette", PaletteValue(view.palette)},
                     {"loops", loops}});
}

Json FontToJson(const FontModel& font) {
  Json::Array chars;
  for (const FontChar& ch : font.chars)
    chars.push_back(
        Json::Object({{"index", ch.charIndex}, {"width", ch.width}, {"height", ch.height}, {"pixels", Hex(ch.pixels)}}));
  return Json::Object({{"type", "font"},
                     {"fontWord", font.fontWord},
                     {"charCount", font.charCount},
                     {"lineHeight", font.lineHeight},
                     {"chars", chars}});
}

// width and height are fixed at kCursorSize, which CursorFromJson requires.
Json CursorToJson(const CursorModel& cursor, int format) {
  return Json::Object({{"type", "cursor"}, {"format", format},         {"hotX", cursor.hotX},
                     {"hotY", cursor.hotY}, {"centred", cursor.centred}, {"width", kCursorSize},
                     {"height", kCursorSize}, {"pixels", Hex(cursor.pixels)}});
}

// Adds type and format to the palette object; insert keeps the names sorted.
Json PaletteToJson(const PaletteModel& palette, int format) {
  Json json = PaletteValue(palette);
  json.insert("type", "palette");
  json.insert("format", format);
  return json;
}

// loopCount is read first because it bounds index and mirrorOf: with loopCount 3 they must lie
// from 0 to 2. With loopCount 0 the range is 0 to -1, so any loop fails and loops must be empty.
std::optional<ViewModel> ViewFromJson(const Json& json, std::string& error) {
  Fields f(json, "", error);
  ViewModel view;
  const long loopCount = f.number("loopCount", 0, 255);
  view.nativeWidth = f.signedWord("nativeWidth");
  view.nativeHeight = f.signedWord("nativeHeight");
  // A missing palette reads as Undefined, which is neither an object nor null, so it fails; only
  // an explicit null leaves view.palette unset.
  const Json& palette = json.value("palette");
  if (palette.isObject()) {
    Fields pf(palette, "palette.", error);
    view.palette = ReadPalette(pf);
  } else if (!palette.isNull()) {
    f.fail("palette", "must be null or an object");
  }
  EachObject(f, "loops", [&](Fields& lf) {
    ViewLoop& loop = view.loops.emplace_back();
    loop.index = uint16_t(lf.number("index", 0, loopCount - 1));
    const Json& mirror = lf.json().value("mirrorOf");
    // mirrorOf must be present: null for none, or an index; a missing one reaches number() and
    // fails.
    if (!mirror.isNull()) loop.mirrorOf = uint16_t(lf.number("mirrorOf", 0, loopCount - 1));
    EachObject(lf, "cels", [&](Fields& cf) {
      ViewCel& cel = loop.cels.emplace_back();
      cel.loopIndex = loop.index;
      // The cel index is its position in the cels array.
      cel.celIndex = uint16_t(loop.cels.size() - 1);
      cel.width = cf.word("width");
      cel.height = cf.word("height");
      cel.xShift = cf.signedWord("xShift");
      cel.yShift = cf.signedWord("yShift");
      cel.transparent = cf.byte("transparent");
      cel.extra = cf.byte("extra");
      // Pixels are read only when the size fields passed, so width * height comes from valid
      // words.
      if (cf.ok()) cel.pixels = cf.pixels(size_t(cel.width) * cel.height);
    });
    // A loop that mirrors another must list no cels of its own.
    if (loop.mirrorOf && !loop.cels.empty()) lf.fail("cels", "must be empty in a mirror loop");
  });
  // Checked only when everything else passed, so an earlier message is kept.
  if (f.ok() && long(view.loops.size()) != loopCount) f.fail("loops", "must hold loopCount loops");
  if (!f.ok()) return std::nullopt;
  return view;
}

// charIndex must lie within charCount: with charCount 0, any char fails. Every pixel byte must be
// 0 or 1.
std::optional<FontModel> FontFromJson(const Json& json, std::string& error) {
  Fields f(json, "", error);
  FontModel font;
  font.fontWord = f.word("fontWord");
  font.charCount = f.word("charCount");
  font.lineHeight = f.word("lineHeight");
  EachObject(f, "chars", [&](Fields& cf) {
    FontChar ch;
    ch.charIndex = uint16_t(cf.number("index", 0, long(font.charCount) - 1));
    ch.width = cf.byte("width");
    ch.height = cf.byte("height");
    if (cf.ok()) ch.pixels = cf.pixels(size_t(ch.width) * ch.height, 1);
    font.chars.push_back(std::move(ch));
  });
  if (!f.ok()) return std::nullopt;
  return font;
}

// width and height are read only to check that each equals kCursorSize. The pixel count is the
// size of the model's own buffer, and every value must be at most 3.
std::optional<CursorModel> CursorFromJson(const Json& json, std::string& error) {
  Fields f(json, "", error);
  CursorModel cursor;
  cursor.hotX = f.word("hotX");
  cursor.hotY = f.word("hotY");
  cursor.centred = f.word("centred");
  f.number("width", kCursorSize, kCursorSize);
  f.number("height", kCursorSize, kCursorSize);
  if (f.ok()) {
    const Bytes px = f.pixels(cursor.pixels.size(), 3);
    std::copy(px.begin(), px.end(), cursor.pixels.begin());
  }
  if (!f.ok()) return std::nullopt;
  return cursor;
}

// The path is empty here, so messages read e.g. "entries must hold 256 entries" rather than
// "palette.entries ...".
std::optional<PaletteModel> PaletteFromJson(const Json& json, std::string& error) {
  Fields f(json, "", error);
  return ReadPalette(f);
}

}  // namespace kestrane::cli
