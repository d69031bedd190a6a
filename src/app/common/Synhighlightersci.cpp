/*
 * Builds the default attribute table and maps each token kind onto an attribute. setAttributes
 * replaces the whole table at once and emits attributesChanged so that listeners can restyle.
 */
#include "app/common/Synhighlightersci.h"

namespace kestrane {

namespace {

// The named colours of the attribute table.
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);

}  // namespace

TSynSCISyn::TSynSCISyn(QObject* parent) : QObject(parent) { setAttributes(DefaultAttributes()); }

// The entries must stay in SciAttribute's order, because attribute() indexes the array by the
// enum's value; for example, Keyword is 3, so the fourth entry is bold blue.
SciAttributes TSynSCISyn::DefaultAttributes() {
  // name, background, foreground, bold, italic, underline
  return {{
      {"Normal", kWhite, kBlack},
      {"Number", kWhite, kBlue},
      {"String", kWhite, kGreen},
      {"Keyword", kWhite, kBlue, true},
      {"Operator", kWhite, kPurple, true},
      {"Comment", kAqua, kNavy, false, true},
      {"White space", kWhite, kWhite},
  }};
}

void TSynSCISyn::setAttributes(const SciAttributes& attributes) {
  m_attributes = attributes;
  emit attributesChanged();
}

// End-of-line tokens get no attribute; the return after the switch covers a value outside the
// listed kinds.
std::optional<SciAttribute> TSynSCISyn::AttributeOf(SciTokenKind kind) {
  switch (kind) {
    case SciTokenKind::Comment: return SciAttribute::Comment;
    case SciTokenKind::ReservedWord: return SciAttribute::Keyword;
    case SciTokenKind::EndOfLine: return std::nullopt;
    case SciTokenKind::Number: return SciAttribute::Number;
    case SciTokenKind::Space: return SciAttribute::WhiteSpace;
    case SciTokenKind::String: return SciAttribute::String;
    case SciTokenKind::Symbol: return SciAttribute::Operator;
    case SciTokenKind::Normal: return SciAttribute::Normal;
  }
  return std::nullopt;
}

}  // namespace kestrane
