/*
 * Styles script source for a QScintilla editor. styleText runs the core line scanner over whole
 * lines and gives each token the style numbered as its kind. It stores in each line's line state
 * the range the line ends in, normal or block comment, and a later pass starting at the next line
 * reads that state back. The colours, papers and fonts of styles 0..7 and of the editor's default
 * style come from the shared TSynSCISyn through look(). applyAttributes pushes them to the styles
 * again on each attributesChanged signal.
 */
#include "app/common/sci_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <algorithm>
#include <string_view>

#include "core/scripts/sci_syntax.h"

namespace kestrane {

namespace {

// This is also the bound that every style number is checked against; a number outside 0..7 falls
// back to the plain look.
constexpr int kKindCount = 8;  // token kinds 0..7, one style each

}  // namespace

SciLexer::SciLexer(const TSynSCISyn& syn, const QFont& font, QObject* parent)
    : QsciLexerCustom(parent), m_syn(syn), m_font(font) {
  // The styles are set before the connection is made, so the lexer draws correctly from its first
  // use. The connection has this lexer as receiver, so Qt drops it when the lexer is destroyed.
  applyAttributes();
  connect(&syn, &TSynSCISyn::attributesChanged, this, &SciLexer::applyAttributes);
}

QString SciLexer::description(int style) const {
  if (style < 0 || style >= kKindCount) return {};
  // A kind for which AttributeOf gives no attribute is described with the fixed end-of-line text.
  const std::optional<SciAttribute> which = TSynSCISyn::AttributeOf(SciTokenKind(style));
  return which ? QString(m_syn.attribute(*which).name) : QStringLiteral("End of line");
}

SynAttribute SciLexer::look(int style) const {
  const std::optional<SciAttribute> which =
      style >= 0 && style < kKindCount ? TSynSCISyn::AttributeOf(SciTokenKind(style)) : std::nullopt;
  if (which) return m_syn.attribute(*which);
  // The fallback is the normal text colour on the white-space background, with bold, italic and
  // underline cleared so its font is plain.
  SynAttribute plain = m_syn.attribute(SciAttribute::Normal);
  plain.background = m_syn.attribute(SciAttribute::WhiteSpace).background;
  plain.bold = plain.italic = plain.underline = false;
  return plain;
}

QColor SciLexer::defaultColor(int style) const { return look(style).foreground; }

QColor SciLexer::defaultPaper(int style) const { return look(style).background; }

QFont SciLexer::defaultFont(int style) const {
  const SynAttribute attribute = look(style);
  // Only the three flags change, so the family and size are the lexer's font for every style.
  QFont font = m_font;
  font.setBold(attribute.bold);
  font.setItalic(attribute.italic);
  font.setUnderline(attribute.underline);
  return font;
}

void SciLexer::applyAttributes() {
  // The token styles and the default style, which grounds the space past the lines' ends.
  for (int style = 0; style <= kKindCount; ++style) {
    // For example, the ninth pass (style 8, one past the kinds) becomes STYLE_DEFAULT, so nine
    // styles are set in all: 0..7 and the default.
    const int number = style < kKindCount ? style : int(QsciScintillaBase::STYLE_DEFAULT);
    setColor(defaultColor(number), number);
    setPaper(defaultPaper(number), number);
    setFont(defaultFont(number), number);
  }
}

void SciLexer::styleText(int start, int end) {
  QsciScintilla* sci = editor();
  // Nothing is styled without an attached editor, or for an empty or reversed span.
  if (!sci || end <= start) return;
  const long first = sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
  // end - 1 is the last character asked for, so an end that falls exactly at a line start does not
  // pull that line in.
  const long last = sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end - 1);
  // Styling restarts at the first line's start even when start falls mid-line, because the scanner
  // only works on whole lines.
  const long lineStart = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first);
  // A line starts in the range its predecessor ended in; the first line outside any comment.
  SciRange range = first > 0 && sci->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, first - 1) ==
                                    long(SciRange::BlockComment)
                       ? SciRange::BlockComment
                       : SciRange::Normal;
  // From here, setStyling advances one position in order, so every byte from lineStart on must be
  // covered in turn (tokens, then the line break) or later styles land on the wrong characters.
  startStyling(int(lineStart));
  for (long line = first; line <= last; ++line) {
    const long from = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long to = sci->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    // This is the next line's start, or the document length after the last line. The gap from to
    // to next is the line break: 2 bytes for CR LF, 1 for LF, 0 on a last line without one.
    const long next = line + 1 < sci->lines() ? sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1)
                                              : sci->length();
    // The document's own bytes, so token positions are document positions.
    // (bytes() adds a terminating NUL, which is not part of the line.)
    const QByteArray text = sci->bytes(int(from), int(to));
    // The view is cut to the line's own length, so any byte the copy holds beyond the line never
    // reaches the scanner.
    SciLineScanner scanner(std::string_view(text.constData(), std::min(size_t(text.size()), size_t(to - from))), range);
    // Because styling is sequential, the tokens' lengths are what moves the styling position
    // across the line.
    for (SciToken token; scanner.next(token);) setStyling(int(token.length), int(token.kind));
    // The line break is white space.
    if (next > to) setStyling(int(next - to), int(SciTokenKind::Space));
    // The range the line ends in becomes the starting range of the next line in this loop.
    range = scanner.range();
    // It is also stored as the line's state, so a later call that begins at the next line picks up
    // an open block comment, as read at the top of this method.
    sci->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, (unsigned long)line, long(range));
  }
}

}  // namespace kestrane
