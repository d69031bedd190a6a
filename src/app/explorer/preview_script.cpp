/*
 * Shows a compiled script with a tab bar above the text: the first tab shows source or summary,
 * the second shows disassembly. build stores the bytes and the source details, then show fills the
 * text for the current tab. The disassembly comes from the bytes and the game's tables. The first
 * tab shows the source file when it exists and can be read, else a summary of the bytes.
 * showHeader hides the tabs and clears the stored bytes, so tab changes do nothing until the next
 * build.
 */
#include "app/explorer/preview_script.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QFontDatabase>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/common/sci_lexer.h"
#include "core/scripts/disasm/disassembly.h"
#include "core/scripts/script_summary.h"

namespace kestrane {

ScriptPreviewPage::ScriptPreviewPage(const TSynSCISyn& syn, QWidget* parent) : QWidget(parent) {
  setObjectName("ScriptPage");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ScriptViews = new QTabBar(this);
  ScriptViews->setObjectName("ScriptViews");
  ScriptViews->setDocumentMode(true);
  ScriptViews->setExpanding(false);
  // Alt+U and Alt+A switch the tabs (letters no menu of the frame or an editor takes).
  ScriptViews->addTab("So&urce");
  ScriptViews->addTab("Dis&assembly");
  // Tab indexes must follow the View enum: DisassemblyView is the second tab.
  ScriptViews->setTabToolTip(DisassemblyView, "The compiled script read back as a listing of asm forms");
  layout->addWidget(ScriptViews);
  ScriptMemo = new QsciScintilla(this);
  ScriptMemo->setObjectName("ScriptMemo");
  ScriptMemo->setReadOnly(true);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  ScriptMemo->setFont(fixed);  // the font of the plain summary; the lexer has its own
  ScriptMemo->setTabWidth(8);
  ScriptMemo->setMarginWidth(0, 0);
  ScriptMemo->setMarginWidth(1, 0);
  layout->addWidget(ScriptMemo, 1);
  // The lexer is made a child of the page, so the page deletes it.
  m_lexer = new SciLexer(syn, fixed, this);
  connect(ScriptViews, &QTabBar::currentChanged, this, [this] {
    // Empty bytes mean no script is held, after release or showHeader, so a tab change then does
    // nothing.
    if (!m_data.empty()) show();
  });
}

void ScriptPreviewPage::build(const Bytes& data, const ScriptPreviewSource& source) {
  m_data = data;
  m_source = source;
  ScriptViews->show();
  show();
}

bool ScriptPreviewPage::showHeader(const QString& file) {
  release();
  ScriptViews->hide();
  return showSource(file);
}

void ScriptPreviewPage::release() { m_data.clear(); }

void ScriptPreviewPage::show() {
  const bool hasSource = QFile::exists(m_source.sourceFile);
  // The first tab is relabelled "Summary" when the source file is absent, so it names what it will
  // show.
  ScriptViews->setTabText(SourceView, hasSource ? "So&urce" : "S&ummary");
  if (ScriptViews->currentIndex() == DisassemblyView) {
    // For versions that cannot be disassembled, a message is shown as a comment line in plain
    // text.
    if (!CanDisassemble(m_source.version)) {
      showText(QString("// ") + kCannotDisassemble, false);
      return;
    }
    const DisasmTables tables = LoadDisasmTables(
        m_source.gamePath, GameObjectFolders(m_source.gamePath, m_source.programFolder), m_source.number);
    // The tables are loaded again each time the disassembly tab is shown; nothing is cached
    // between scripts.
    const Disassembly d = DisassembleScript(m_data, m_source.number, tables, ScriptBlocksStart(m_source.version));
    showText(QString::fromLatin1(d.listing.c_str()), true);
    return;
  }
  // The source when the game has it, else the summary of the compiled script.
  if (hasSource && showSource(m_source.sourceFile)) return;
  QStringList lines;
  for (const std::string& line : SummarizeScript(m_data, m_source.version)) lines << QString::fromLatin1(line.c_str());
  showText(lines.join('\n'), false);
}

bool ScriptPreviewPage::showSource(const QString& file) {
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) return false;
  // The file is read as Latin-1, one byte per character, like the summary lines.
  showText(QString::fromLatin1(source.readAll()), true);
  return true;
}

void ScriptPreviewPage::showText(const QString& text, bool isSource) {
  // A compiled script's summary is not source: its words and quotes are left uncoloured.
  QsciLexer* lexer = isSource ? m_lexer : nullptr;
  if (ScriptMemo->lexer() != lexer) ScriptMemo->setLexer(lexer);
  ScriptMemo->setText(text);
}

}  // namespace kestrane
