#pragma once
// Views, fonts, cursors and palettes as the JSON models `dump` prints and `pack` reads. Field
// names are the models' own; `pixels` is the hex string of width * height bytes, rows from the
// top. Reading checks every field and says what is wrong.
#include <optional>
#include <string>

#include "cli/json.h"

#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/palette.h"
#include "core/raster/view_model.h"

namespace kestrane::cli {

// The format number a view, cursor or palette resource has in a generation row (palettes of
// generations without palette resources read as classic blocks, format 1); 0 for other types.
int FormatFor(int type, int row);

// Parses a --format value: a whole number from 0 to 255, or nothing.
std::optional<int> ParseFormat(const std::string& text);

Json ViewToJson(const ViewModel& view, int format);
Json FontToJson(const FontModel& font);
Json CursorToJson(const CursorModel& cursor, int format);
Json PaletteToJson(const PaletteModel& palette, int format);

// Each reader fills the model from an object of its "type"; on failure it returns nothing and
// sets `error` to the field at fault and why.
std::optional<ViewModel> ViewFromJson(const Json& json, std::string& error);
std::optional<FontModel> FontFromJson(const Json& json, std::string& error);
std::optional<CursorModel> CursorFromJson(const Json& json, std::string& error);
std::optional<PaletteModel> PaletteFromJson(const Json& json, std::string& error);

}  // namespace kestrane::cli
