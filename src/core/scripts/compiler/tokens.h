#pragma once
// What a token is: names and numbers of the script language.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrane {

// A brace token is a name whatever it holds; otherwise a letter or '_' followed by letters,
// digits and '_'.
bool IsIdentifier(std::string_view token, bool braceToken);

// '$' and hexadecimal digits; an optional sign and decimal digits; or "scriptNumber".
bool IsNumber(std::string_view token);

// The value of a number token (magnitudes saturate at 2^31 - 1); "scriptNumber" gives
// `scriptNumber`, which is nothing while the script number is unknown. Nothing for a
// token that is no number.
std::optional<int> NumberValue(std::string_view token, int scriptNumber);

inline constexpr std::string_view kScriptNumberWord = "scriptNumber";

}  // namespace kestrane
