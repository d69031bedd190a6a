#pragma once
// TSynSCISyn: the script highlighter's display attributes, one per token kind, with the names
// the editor options dialog shows. The main window owns the one shared instance; every editor
// that shows script source draws it through a SciLexer, which styles the tokens of the core
// tokenizer with these attributes and follows their changes.
#include <QColor>
#include <QObject>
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
  // Replaces the attributes; every editor drawing with this instance is coloured again.
  void setAttributes(const SciAttributes& attributes);

  // The attribute a token of `kind` is drawn with; none for the end-of-line kind.
  static std::optional<SciAttribute> AttributeOf(SciTokenKind kind);

 signals:
  void attributesChanged();

 private:
  SciAttributes m_attributes;
};

}  // namespace kestrane
