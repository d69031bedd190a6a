/*
 * Builds a standalone HTML page from script source, scanning it line by line with the same SCI
 * scanner the highlighter uses. The scanner's range is carried from one line to the next, so text
 * that spans lines keeps its colour. Each token becomes a span styled from its attribute; tokens
 * with no attribute are plain text under the body's Normal style.
 */
#include "app/scriptedit/script_html.h"

#include "app/common/latin1_text.h"

namespace kestrane {

namespace {

QString Css(const SynAttribute& a) {
  // QColor::name gives #rrggbb, so the alpha is dropped.
  QString css = QString("color:%1;background:%2").arg(a.foreground.name(), a.background.name());
  if (a.bold) css += ";font-weight:bold";
  if (a.italic) css += ";font-style:italic";
  if (a.underline) css += ";text-decoration:underline";
  return css;
}

}  // namespace

QString ScriptHtml(const QString& source, const QString& title, const SciAttributes& attributes) {
  const SynAttribute& normal = attributes[size_t(SciAttribute::Normal)];
  QString html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title.toHtmlEscaped() +
                 "</title>\n</head>\n<body style=\"" + Css(normal) + "\">\n<pre>";
  // The scanner's state at the end of one line is where the next line begins.
  SciRange range = SciRange::Normal;
  const QStringList lines = source.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const std::string bytes = TextBytes(lines[i]);
    SciLineScanner scanner(bytes, range);
    for (SciToken token; scanner.next(token);) {
      // Token positions and lengths are offsets into the byte string, so the text is cut from the
      // bytes and only then turned back into a QString and escaped.
      const QString text = BytesText(bytes.substr(token.pos, token.length)).toHtmlEscaped();
      const auto attribute = TSynSCISyn::AttributeOf(token.kind);
      html += attribute ? "<span style=\"" + Css(attributes[size_t(*attribute)]) + "\">" + text + "</span>" : text;
    }
    range = scanner.range();
    // A newline goes between lines only, so the source's line breaks come out unchanged, a
    // trailing one included.
    if (i + 1 < lines.size()) html += '\n';
  }
  return html + "</pre>\n</body>\n</html>\n";
}

}  // namespace kestrane
