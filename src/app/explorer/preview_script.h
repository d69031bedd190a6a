#pragma once
// The script page: a script's source when the game has it (else the summary of the compiled
// resource), or its disassembly, chosen on the tab bar above the text; a header file shows its
// source alone. The chosen view stays while the selection moves down the list.
#include <QString>
#include <QWidget>
#include <filesystem>

#include "core/archive/sci_version.h"
#include "core/bytes.h"

class QTabBar;
class QsciScintilla;

namespace kestrane {

class SciLexer;
class TSynSCISyn;

// What a compiled script is shown with besides its bytes.
struct ScriptPreviewSource {
  int number = 0;
  QString sourceFile;  // the game's source of the script (may not exist)
  std::string gamePath;
  std::filesystem::path programFolder;
  SciVersion version;
};

class ScriptPreviewPage : public QWidget {
  Q_OBJECT
 public:
  ScriptPreviewPage(const TSynSCISyn& syn, QWidget* parent);
  // Shows the compiled script `data` in the chosen view.
  void build(const Bytes& data, const ScriptPreviewSource& source);
  // Shows a header file's source (no views to choose); false when it cannot be read.
  bool showHeader(const QString& file);
  void release();

  QTabBar* ScriptViews;  // "So&urce" (or "S&ummary"), "Dis&assembly"
  QsciScintilla* ScriptMemo;

 private:
  enum View { SourceView = 0, DisassemblyView = 1 };
  void show();
  bool showSource(const QString& file);
  // ScriptMemo shows `text`: script source through the script lexer, anything else plain.
  void showText(const QString& text, bool isSource);

  SciLexer* m_lexer;  // a child of the page
  Bytes m_data;       // the last compiled script built
  ScriptPreviewSource m_source;
};

}  // namespace kestrane
