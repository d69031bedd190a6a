/*
 * Turns a colour choice into bytes: first palette commands for the palettes the dialog edited,
 * then one command that sets or turns off the chosen screen's colour. Whole palettes are written
 * only when that is asked for and only in Sci0 and Sci1Ega. Otherwise each entry that differs from
 * the palettes in force is written as an index and code pair.
 */
#include "core/pictures/pic_colour_choice.h"

namespace kestrane {

namespace {

void PaletteCommands(Bytes& out, const PicColourChoice& choice, const std::array<PicPalette, kPaletteCount>& current,
                     PicFormat format) {
  // With no palette marked as edited, no palette bytes are written, even if the palettes differ
  // from current.
  if (!choice.editedMask) return;
  const bool whole = choice.write == PaletteWrite::EntirePalette &&
                     (format == PicFormat::Sci0 || format == PicFormat::Sci1Ega);
  if (whole) {
    for (int n = 0; n < kPaletteCount; ++n) {
      if (!(choice.editedMask & (1 << n))) continue;
      out.insert(out.end(), {PicOp::Ext, PicExt::SetPalette, uint8_t(n)});
      out.insert(out.end(), choice.palettes[size_t(n)].begin(), choice.palettes[size_t(n)].end());
    }
    return;
  }
  Bytes pairs;
  for (int n = 0; n < kPaletteCount; ++n)
    for (int e = 0; e < kPaletteEntries; ++e) {
      const DitherCode value = choice.palettes[size_t(n)][size_t(e)];
      // The index counts entries across palettes; e.g. palette 2 entry 5 is 2 * 40 + 5 = 85.
      if (value != current[size_t(n)][size_t(e)]) pairs.insert(pairs.end(), {uint8_t(n * kPaletteEntries + e), value});
    }
  // Edits that left every value as it was write no command at all.
  if (pairs.empty()) return;
  out.insert(out.end(), {PicOp::Ext, PicExt::SetPaletteEntries});
  out.insert(out.end(), pairs.begin(), pairs.end());
}

}  // namespace

Bytes ColourChoiceBytes(const PicColourChoice& choice, const std::array<PicPalette, kPaletteCount>& current,
                        PicFormat format) {
  Bytes out;
  PaletteCommands(out, choice, current, format);
  static constexpr uint8_t kSet[] = {PicOp::VisualSet, PicOp::PrioritySet, PicOp::ControlSet};
  static constexpr uint8_t kOff[] = {PicOp::VisualOff, PicOp::PriorityOff, PicOp::ControlOff};
  // The modulo keeps the screen number inside the three-entry tables; e.g. 4 picks priority.
  const size_t screen = size_t(choice.screen) % 3;
  if (choice.turnOff) {
    out.push_back(kOff[screen]);
  } else {
    out.push_back(kSet[screen]);
    // Visual takes the combined palette and entry index, worked as above; priority and control
    // take the colour's low four bits.
    out.push_back(screen == 0 ? uint8_t(choice.palette * kPaletteEntries + choice.entry) : uint8_t(choice.entry & 0x0F));
  }
  return out;
}

}  // namespace kestrane
