#pragma once
// The rules of the Add Resource and Properties dialogs as plain functions: the texts their
// labels show, whether OK is enabled, the messages, the up-down limits. The dialogs call these
// on every change so that the behaviour is tested without a window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/catalogue.h"
#include "core/archive/resource_writer.h"  // the messages the writer shares

namespace kestrane {


// Up-down limits: the package a new resource goes to and a resource number.
inline constexpr int kMinPackage = 1, kMaxPackage = 63;
inline constexpr int kMinNumber = 0, kMaxNumber = 999;

// A number as the dialogs accept it: an optional sign then decimal digits, or "0x"/"0X" then
// hexadecimal digits, the whole text. Nothing for anything else (empty, trailing letters).
std::optional<long> ParseResourceNumber(std::string_view text);

// What the Add Resource dialog shows after a change of either edit (and once when it opens).
struct AddResourceView {
  std::string resourceLine;               // ResourceName: "Name of Resource: View.005"
  std::optional<std::string> packageLine; // Label3; nothing when it is left as it was
  bool okEnabled = false;
  std::optional<std::string> message;     // shown to the user, when there is one
};
AddResourceView ValidateAddResource(std::string_view typeName, std::string_view numberText,
                                    std::string_view packageText);

// The texts the Add Resource dialog opens with: the number (-1 when the caller has none) and
// the package.
struct AddResourceInitial {
  std::string numberText;
  std::string packageText;
};
AddResourceInitial AddResourceInitialTexts(int number, int package);

// The number the Add Resource dialog proposes when the caller has none: the lowest of 0..999
// that no entry of the type uses, or 0 when every number is taken.
int LowestFreeNumber(const ResourceCatalogue& catalogue, int type);

// An up-down step within [minimum, maximum]: down only above the minimum, up only below the
// maximum; `delta` is +1 or -1.
int StepWithin(int value, int delta, int minimum, int maximum);

// The Properties dialog's type list: the singular names of the types 0..27 set in the mask.
std::vector<std::string> PropertiesTypeNames(uint32_t typeMask);

// The Properties dialog's read-only fields for an entry.
struct PropertiesFields {
  std::string package;        // volume number
  std::string packageOffset;  // "0x" + 8 upper-case hexadecimal digits
  std::string encodedLength;  // packed size
  std::string decodedLength;  // unpacked size
  std::string encodingMethod;
};
PropertiesFields PropertiesFieldsOf(const ResourceEntry& entry);

// The Properties number edit's change handler: the up-down position for a valid number (kept
// within 0..999), or the message "The resource number must be between 0 and 999!".
struct PropertiesNumberCheck {
  std::optional<int> upDownPosition;
  std::optional<std::string> message;
};
PropertiesNumberCheck CheckPropertiesNumber(std::string_view text);

}  // namespace kestrane
