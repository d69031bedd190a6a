#pragma once
// SciLexer: the QScintilla lexer of script source. It styles each token of the core tokenizer
// with the style numbered as its kind (0..7), draws every style with the attributes of a
// TSynSCISyn and follows their changes. Each line's line state is the range the line ends in,
// so a block comment carries on to the following lines even when only a later part of the
// document is styled again.
#include <Qsci/qscilexercustom.h>

#include "app/common/Synhighlightersci.h"

namespace kestrane {

class SciLexer : public QsciLexerCustom {
  Q_OBJECT
 public:
  // Draws with `syn`'s attributes in `font` (bold, italic and underline come from the
  // attribute); `syn` must outlive the lexer.
  SciLexer(const TSynSCISyn& syn, const QFont& font, QObject* parent = nullptr);

  const char* language() const override { return "SCI"; }
  // The name of the attribute style `style` is drawn with; empty past the token kinds.
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  QColor defaultPaper(int style) const override;
  QFont defaultFont(int style) const override;

  // Styles the whole lines from the one holding `start` to the one holding `end`.
  void styleText(int start, int end) override;

 private:
  // The attribute `style` is drawn with; the end-of-line kind and the editor's default style
  // take the normal text colour on the white-space ground.
  SynAttribute look(int style) const;
  // Gives every style the current attributes; the editor redraws with them.
  void applyAttributes();

  const TSynSCISyn& m_syn;
  QFont m_font;
};

}  // namespace kestrane
