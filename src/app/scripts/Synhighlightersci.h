#pragma once
// TSynSCISyn: the script highlighter's display attributes, one per token kind, with the names
// the editor options dialog shows. The main window owns the one shared instance; every editor
// that shows script source puts a SciHighlighter on its document, which colours the tokens of
// the core tokenizer with these attributes and follows their changes.
#include <QColor>
#include <QObject>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <optional>

#include "core/scripts/sci_syntax.h"

namespace kestrane {

// One display attribute as the options dialog edits it.
struct SynAttribute {
  const char* name = "";  // the options dialog's name for it ("Keyword", ...)
  QColor background;
  QColor foreground;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  // The character format text of this attribute is drawn with.
  QTextCharFormat format() const;
  bool operator==(const SynAttribute&) const = default;
};

// The attributes, in the order the options dialog lists them.
enum class SciAttribute { Normal, Number, String, Keyword, Operator, Comment, WhiteSpace };
inline constexpr int kSciAttributeCount = 7;
using SciAttributes = std::array<SynAttribute, kSciAttributeCount>;

class TSynSCISyn : public QObject {
  Q_OBJECT
 public:
  // Starts with the default attributes.
  explicit TSynSCISyn(QObject* parent = nullptr);

  // The attributes as the main window's instance starts with them.
  static SciAttributes DefaultAttributes();

  const SciAttributes& attributes() const { return m_attributes; }
  const SynAttribute& attribute(SciAttribute which) const { return m_attributes[size_t(which)]; }
  // Replaces the attributes; every document highlighted with this instance is coloured again.
  void setAttributes(const SciAttributes& attributes);

  // The attribute a token of `kind` is drawn with; none for the end-of-line kind.
  static std::optional<SciAttribute> AttributeOf(SciTokenKind kind);
  // The format of `kind`'s attribute (an empty format for the end-of-line kind).
  const QTextCharFormat& format(SciTokenKind kind) const;

 signals:
  void attributesChanged();

 private:
  SciAttributes m_attributes;
  std::array<QTextCharFormat, 8> m_formats;  // by token kind
};

// Colours one document's lines with a TSynSCISyn's attributes; a line's block state is the
// range it ends in, so a block comment carries on to the following lines. `syn` must outlive
// the highlighter.
class SciHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  // Highlights `document` (owned by the caller; the highlighter becomes its child).
  SciHighlighter(const TSynSCISyn& syn, QTextDocument* document);

  // Whether the document holds script source; other text is left plain. Applies to the lines
  // highlighted from then on (setting the document's text, or rehighlight()).
  void setSource(bool source) { m_source = source; }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  const TSynSCISyn& m_syn;
  bool m_source = true;
};

}  // namespace kestrane
