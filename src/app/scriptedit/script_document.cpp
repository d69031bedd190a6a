/*
 * ScriptDocument is a QsciScintilla editor tied to one file path, with a lexer built from the
 * shared highlighter attributes. Loading and saving convert between the file's bytes and the
 * editor text through BytesText and TextBytes. Saving can trim trailing blanks and keeps the
 * previous file as a .bak. applySettings re-creates the lexer with the chosen font and maps each
 * option onto an editor setting. selectLine is how a compile message jumps to its line.
 */
#include "app/scriptedit/script_document.h"

#include <QFile>
#include <QFileInfo>

#include "app/common/Synhighlightersci.h"
#include "app/common/latin1_text.h"
#include "app/common/sci_lexer.h"
#include "app/common/whole_file.h"
#include "core/archive/game.h"
#include "core/host.h"

namespace kestrane {

namespace {

constexpr int kGutter = 0;     // the margin that shows line numbers
constexpr int kFoldMargin = 1;  // unused: scripts are not folded

// `text` without the spaces and tabs at the end of its lines.
QString WithoutTrailingSpaces(const QString& text) {
  // Only spaces and tabs are stripped, and the '\n' line breaks are kept. For example, "a \t\nb "
  // becomes "a\nb".
  QStringList lines = text.split('\n');
  for (QString& line : lines) {
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
    line.truncate(end);
  }
  return lines.join('\n');
}

}  // namespace

ScriptDocument::ScriptDocument(const QString& path, bool header, const TSynSCISyn& syn, QWidget* parent)
    : QsciScintilla(parent), m_path(path), m_header(header), m_syn(syn) {
  setUtf8(false);
  setEolMode(EolUnix);
  // A width of zero hides the second margin.
  setMarginWidth(kFoldMargin, 0);
  setLexer(new SciLexer(m_syn, font(), this));
}

void ScriptDocument::applySettings(const ScriptEditorSettings& s) {
  m_settings = s;
  // The old lexer is deleted only after the new one is installed, so the editor is never left
  // holding a deleted lexer.
  QsciLexer* old = lexer();
  setFont(s.font);
  setLexer(new SciLexer(m_syn, s.font, this));
  delete old;
  setMarginsFont(s.font);
  setMarginLineNumbers(kGutter, s.lineNumbers);
  setMarginWidth(kGutter, s.gutterVisible ? s.gutterWidth : 0);
  setTabWidth(s.tabWidth);
  // The extra line spacing is split between ascent and descent, with the odd pixel going below.
  // For example, 5 gives an ascent of 2 and a descent of 3.
  setExtraAscent(s.extraLineSpacing / 2);
  setExtraDescent(s.extraLineSpacing - s.extraLineSpacing / 2);
  setAutoIndent(s.options & ScriptOption::AutoIndent);
  setIndentationsUseTabs(!(s.options & ScriptOption::TabsToSpaces));
  setTabIndents(s.options & ScriptOption::SmartTabs);
  setBackspaceUnindents(s.options & ScriptOption::SmartTabDelete);
  setCaretWidth(s.options & ScriptOption::NoCaret ? 0 : 1);
  // A value of 1 stops scrolling when the last line reaches the bottom; 0 lets the view scroll
  // past the end of the file.
  SendScintilla(SCI_SETENDATLASTLINE, (s.options & ScriptOption::ScrollPastEof) ? 0L : 1L);
  viewport()->setAcceptDrops(s.options & ScriptOption::DragDropEditing);
}

QString ScriptDocument::caption() const {
  return QFileInfo(m_path).fileName() + (isModified() ? "*" : "");
}

bool ScriptDocument::load(const QString& path, Host& host) {
  const auto bytes = ReadWholeFile(path.toStdString());
  if (!bytes) {
    host.report(MessageKind::Error, "Unable to open file: " + path.toStdString() + " for reading!");
    return false;
  }
  setText(BytesText(std::string(bytes->begin(), bytes->end())));
  // setText marks the editor as modified, so a freshly loaded file is cleared back to unchanged
  // here.
  setModified(false);
  m_path = path;
  m_named = true;
  return true;
}

bool ScriptDocument::saveAs(const QString& path, Host& host) {
  const bool trim = m_settings.options & ScriptOption::TrimTrailingSpaces;
  const std::string bytes = TextBytes(trim ? WithoutTrailingSpaces(text()) : text());
  // The previous version is copied aside first and becomes the .bak file only once the new one
  // is written, so that a failed save leaves both the file and its old .bak as they were.
  const QString backup = path + ".bak", pendingBackup = backup + ".new";
  const bool hasPrevious = QFile::exists(path);
  if (hasPrevious) {
    // Any leftover ".bak.new" from an earlier save is cleared first, so the copy starts fresh.
    QFile::remove(pendingBackup);
    if (!QFile::copy(path, pendingBackup)) {
      QFile::remove(pendingBackup);
      host.report(MessageKind::Error, "Unable to write file: " + backup.toStdString() + "!");
      return false;
    }
  }
  const bool written =
      WriteWholeFile(path, ByteSpan(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), host);
  // The old .bak is replaced only after the new contents were written.
  if (hasPrevious && written) {
    QFile::remove(backup);
    QFile::rename(pendingBackup, backup);
  }
  // After a failed write this discards the copy. After a successful one the rename has already
  // moved it, so nothing is left to remove.
  QFile::remove(pendingBackup);
  if (!written) return false;
  m_path = path;
  m_named = true;
  setModified(false);
  return true;
}

void ScriptDocument::selectLine(int line) {
  const int index = line - 1;
  QString content = text(index);
  while (content.endsWith('\n') || content.endsWith('\r')) content.chop(1);
  setCursorPosition(index, 0);
  setSelection(index, 0, index, int(content.size()));
  ensureLineVisible(index);
  setFocus();
}

}  // namespace kestrane
