/*
 * Implements the Add Resource and Properties dialog rules as plain text-in, text-out functions.
 * Both dialogs read their edits through ParseResourceNumber, which takes signed decimal or
 * 0x-prefixed hexadecimal, and NumberInRange applies each dialog's limits on top.
 * ValidateAddResource checks the number before the package, so an invalid number leaves the
 * package line unset and shows only the number message.
 */
#include "core/dialogs/resource_dialog_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/archive/resource_types.h"
#include "core/archive/volume_header.h"

namespace kestrane {

namespace {

// Keeps absurdly long digit strings from overflowing: any such value is out of range anyway.
constexpr long kClampAbove = 1000000;

// Empty text fails here, so a bare sign with no digits gives nothing.
bool AllOf(std::string_view s, int (*pred)(int)) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [pred](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

long Accumulate(std::string_view digits, int base) {
  long v = 0;
  for (char c : digits) {
    // Letters count from 10, so 'F' or 'f' gives 15; callers have already checked every character
    // against the base.
    const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    // Clamping at each step keeps v at most 1000000, so a long string such as "0xFFFFFFFFFFFF"
    // cannot overflow long; the clamped value lies above every range the dialogs use.
    v = std::min(v * base + d, kClampAbove);
  }
  return v;
}

std::optional<int> NumberInRange(std::string_view text, int minimum, int maximum) {
  const auto n = ParseResourceNumber(text);
  // Negative and clamped values both fall outside the range and give nothing.
  if (!n || *n < minimum || *n > maximum) return std::nullopt;
  return int(*n);
}

}  // namespace

std::optional<long> ParseResourceNumber(std::string_view text) {
  // The hexadecimal form takes no sign, and "0x" alone is too short for this branch, so it falls
  // to the decimal check and fails on the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const auto digits = text.substr(2);
    if (!AllOf(digits, std::isxdigit)) return std::nullopt;
    return Accumulate(digits, 16);
  }
  long sign = 1;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  if (!AllOf(text, std::isdigit)) return std::nullopt;
  // Example: "-12" gives -12, "+7" gives 7, "12a" gives nothing.
  return sign * Accumulate(text, 10);
}

AddResourceView ValidateAddResource(std::string_view typeName, std::string_view numberText,
                                    std::string_view packageText) {
  AddResourceView view;
  const auto number = NumberInRange(numberText, kMinNumber, kMaxNumber);
  if (!number) {
    view.resourceLine = "Name of Resource: <INVALID>";
    view.message = kAddNumberMessage;
    return view;
  }
  // The dialog keeps the type's name, so the "%s.%03d" name is formed from that text.
  char line[64];
  // %03d pads to three digits, so type "View" with 5 gives "View.005"; the precision bounds the
  // read because a string_view need not end in a terminator.
  std::snprintf(line, sizeof line, "%.*s.%03d", int(typeName.size()), typeName.data(), *number);
  view.resourceLine = std::string("Name of Resource: ") + line;
  view.okEnabled = true;
  // The package decides OK only once the number is valid; an out-of-range package turns OK off
  // again and sets its own message.
  if (const auto package = NumberInRange(packageText, kMinPackage, kMaxPackage)) {
    view.packageLine = "Name of Package: " + VolumeFileName(0, *package);
  } else {
    view.packageLine = "Name of Package: <INVALID>";
    view.message = kAddPackageMessage;
    view.okEnabled = false;
  }
  return view;
}

AddResourceInitial AddResourceInitialTexts(int number, int package) {
  return AddResourceInitial{std::to_string(number), std::to_string(package)};
}

int LowestFreeNumber(const ResourceCatalogue& catalogue, int type) {
  // One flag per number 0..999; entries numbered above 999 are skipped so they never index past
  // the vector.
  std::vector<bool> used(kMaxNumber + 1, false);
  for (const ResourceEntry* entry : catalogue.entries(type))
    if (entry->number <= kMaxNumber) used[entry->number] = true;
  for (int n = kMinNumber; n <= kMaxNumber; ++n)
    if (!used[size_t(n)]) return n;
  // Reached only when all 1000 numbers are taken.
  return kMinNumber;
}

int StepWithin(int value, int delta, int minimum, int maximum) {
  // Only delta's sign matters: -5 still steps by one, and a zero delta or a value already at the
  // bound comes back unchanged.
  if (delta < 0 && value > minimum) return value - 1;
  if (delta > 0 && value < maximum) return value + 1;
  return value;
}

std::vector<std::string> PropertiesTypeNames(uint32_t typeMask) {
  std::vector<std::string> names;
  for (int t = 0; t < kMapTypeCount; ++t) {
    // Bit t selects type t, so mask 0b101 lists types 0 and 2, in type order.
    if (typeMask & (1u << t)) names.push_back(TypeInfo(t).name);
  }
  return names;
}

PropertiesFields PropertiesFieldsOf(const ResourceEntry& entry) {
  char offset[16];
  // An offset of 0x1A2B shows as "0x00001A2B".
  std::snprintf(offset, sizeof offset, "0x%08X", unsigned(entry.offset));
  return PropertiesFields{std::to_string(entry.volume), offset, std::to_string(entry.packedSize),
                          std::to_string(entry.unpackedSize), std::to_string(entry.method)};
}

PropertiesNumberCheck CheckPropertiesNumber(std::string_view text) {
  const auto n = ParseResourceNumber(text);
  if (!n) return PropertiesNumberCheck{std::nullopt, std::string(kPropertiesNumberMessage)};
  // A parseable but out-of-range number is no error here: "1500" sets the up-down to 999 and "-3"
  // to 0, with no message.
  return PropertiesNumberCheck{int(std::clamp<long>(*n, kMinNumber, kMaxNumber)), std::nullopt};
}

}  // namespace kestrane
