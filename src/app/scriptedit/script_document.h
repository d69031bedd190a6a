#pragma once
// ScriptDocument: one tab of the script editor: a source or header file in a highlighting
// editor, with the path it is saved under.
#include <Qsci/qsciscintilla.h>
#include <QString>

#include "app/scriptedit/script_editor_settings.h"

namespace kestrane {

class Host;
class TSynSCISyn;

class ScriptDocument : public QsciScintilla {
  Q_OBJECT
 public:
  // An empty document called `path` (not yet on disk), coloured with `syn`'s attributes.
  ScriptDocument(const QString& path, bool header, const TSynSCISyn& syn, QWidget* parent = nullptr);

  const QString& path() const { return m_path; }
  // The document has a file on disk (opened or saved).
  bool named() const { return m_named; }
  bool header() const { return m_header; }
  // The file name without folder, with "*" while changed.
  QString caption() const;

  // Reads the file into the editor; false (reported on `host`) when it cannot be read.
  bool load(const QString& path, Host& host);
  // Writes the lines to `path`, keeping the file's previous contents in `path` + ".bak"; the
  // document takes the path and becomes unchanged. False (reported) when nothing was written.
  bool saveAs(const QString& path, Host& host);
  // Draws the document with `settings` (font, gutter, tabs, spacing, options).
  void applySettings(const ScriptEditorSettings& settings);
  const ScriptEditorSettings& settings() const { return m_settings; }
  // Selects the whole line `line` (1-based), shows it and takes the focus.
  void selectLine(int line);

 private:
  QString m_path;
  bool m_named = false;
  bool m_header = false;
  const TSynSCISyn& m_syn;
  ScriptEditorSettings m_settings;
};

}  // namespace kestrane
