/*
 * Turns the editable display attributes into character formats for each token kind and applies
 * them to script text line by line. TSynSCISyn keeps the seven attributes and a cache of eight
 * formats indexed by token kind. setAttributes rebuilds the whole cache and then signals
 * attributesChanged. Each SciHighlighter rehighlights its document on that signal. It runs the
 * core line scanner over each line and carries a block comment from line to line through the block
 * state.
 */
#include "app/scripts/Synhighlightersci.h"

#include <QByteArray>
#include <QFont>
#include <string_view>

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

// Lists every token kind once, so setAttributes fills each of the eight format slots; a kind left
// out here would keep an empty or stale format.
constexpr SciTokenKind kAllKinds[] = {SciTokenKind::Comment, SciTokenKind::ReservedWord, SciTokenKind::EndOfLine,
                                      SciTokenKind::Number,  SciTokenKind::Space,        SciTokenKind::String,
                                      SciTokenKind::Symbol,  SciTokenKind::Normal};

}  // namespace

QTextCharFormat SynAttribute::format() const {
  QTextCharFormat out;
  out.setBackground(background);
  out.setForeground(foreground);
  out.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  out.setFontItalic(italic);
  out.setFontUnderline(underline);
  return out;
}

// Goes through setAttributes so the format cache is built from the start rather than left empty.
TSynSCISyn::TSynSCISyn(QObject* parent) : QObject(parent) { setAttributes(DefaultAttributes()); }

// The rows must follow the SciAttribute order, because attribute() indexes this array by the
// enum's value; flags a row does not list stay false.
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
  for (SciTokenKind kind : kAllKinds) {
    const std::optional<SciAttribute> which = AttributeOf(kind);
    m_formats[size_t(kind)] = which ? attribute(*which).format() : QTextCharFormat();
  }
  emit attributesChanged();
}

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
  // Reached only for a value outside the listed enumerators.
  return std::nullopt;
}

const QTextCharFormat& TSynSCISyn::format(SciTokenKind kind) const { return m_formats[size_t(kind)]; }

SciHighlighter::SciHighlighter(const TSynSCISyn& syn, QTextDocument* document)
    : QSyntaxHighlighter(document), m_syn(syn) {
  connect(&syn, &TSynSCISyn::attributesChanged, this, &QSyntaxHighlighter::rehighlight);
}

void SciHighlighter::highlightBlock(const QString& text) {
  // With setSource(false) no format is applied, so the line keeps the document's plain look.
  if (!m_source) return;
  // Sources are Latin-1; any other character becomes '?', so byte positions stay text positions.
  const QByteArray line = text.toLatin1();
  // The first line has no previous state (-1): it starts outside a comment.
  const SciRange range = previousBlockState() == int(SciRange::BlockComment) ? SciRange::BlockComment : SciRange::Normal;
  SciLineScanner scanner(std::string_view(line.constData(), size_t(line.size())), range);
  for (SciToken token; scanner.next(token);)
    if (token.kind != SciTokenKind::EndOfLine) setFormat(int(token.pos), int(token.length), m_syn.format(token.kind));
  // QSyntaxHighlighter goes on to the next line when this state differs from the one that line
  // started with. Opening or closing a block comment therefore recolours the lines after it.
  setCurrentBlockState(int(scanner.range()));
}

}  // namespace kestrane
