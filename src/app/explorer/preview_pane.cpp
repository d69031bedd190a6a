/*
 * Builds the preview pane: a caption strip with a hide button above a stack of pages, one for each
 * kind of resource that can be shown, plus a read-only text page, the script page and three
 * message pages. Pages are found by objectName, so the names passed to showPage must match the
 * names set on the pages. build picks the page that decodes the resource by its type and counts
 * each call. When a page reports that its bytes did not decode, build switches to the error page.
 * release and stopTimers pass on to the pages that keep decoded data or run timers.
 */
#include "app/explorer/preview_pane.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_cursor.h"
#include "app/explorer/preview_font.h"
#include "app/explorer/preview_palette.h"
#include "app/explorer/preview_pic.h"
#include "app/explorer/preview_script.h"
#include "app/explorer/preview_sound.h"
#include "app/explorer/preview_view.h"
#include "app/shell/Main.h"
#include "core/archive/resource_types.h"
#include "core/textvocab/summaries.h"

namespace kestrane {

namespace {

QString JoinLines(const SummaryLines& lines) {
  QStringList out;
  // Each summary line is converted as Latin-1, one byte per character, and the lines are joined
  // with newlines.
  for (const std::string& line : lines) out << QString::fromLatin1(line.c_str());
  return out.join('\n');
}

}  // namespace

bool IsCurrentPage(const QWidget* page) {
  // Only a page whose direct parent is a QStackedWidget showing it counts as current; a page in
  // any other parent gives false.
  const auto* stack = qobject_cast<const QStackedWidget*>(page->parentWidget());
  return stack && stack->currentWidget() == page;
}

PreviewPane::PreviewPane(TWndExplorer& explorer, TWndMain& main, QWidget* parent)
    : QWidget(parent), m_explorer(explorer), m_main(main) {
  setObjectName("pnPreview");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(4, 2, 2, 2);
  PreviewCaption = new QLabel(this);
  PreviewCaption->setObjectName("PreviewCaption");
  QFont bold = PreviewCaption->font();
  bold.setBold(true);
  PreviewCaption->setFont(bold);
  strip->addWidget(PreviewCaption, 1);
  auto* close = new QToolButton(this);
  close->setText("x");
  close->setToolTip("Hide the preview");
  close->setAutoRaise(true);
  // The close button is wired to the main window's preview-bar handler, not to any slot of this
  // widget.
  connect(close, &QToolButton::clicked, &main, &TWndMain::PreviewBar1Click);
  strip->addWidget(close);
  layout->addLayout(strip);

  PreviewPC = new QStackedWidget(this);
  PreviewPC->setObjectName("PreviewPC");
  layout->addWidget(PreviewPC, 1);

  viewPage = new ViewPreviewPage(main, PreviewPC);
  picPage = new PicPreviewPage(main, PreviewPC);
  fontPage = new FontPreviewPage(PreviewPC);
  cursorPage = new CursorPreviewPage(PreviewPC);
  palettePage = new PalettePreviewPage(PreviewPC);
  soundPage = new SoundPreviewPage(main, explorer, PreviewPC);
  // The first widget added to the stack becomes current until the showPage call at the end of the
  // constructor switches to PageNoPrev.
  for (QWidget* page : std::initializer_list<QWidget*>{viewPage, picPage, fontPage, cursorPage, palettePage, soundPage})
    addPage(page);

  PreviewMemo = addMemoPage("MemoPage", "PreviewMemo", new QPlainTextEdit);
  PreviewMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  scriptPage = new ScriptPreviewPage(main.synSCISyn(), PreviewPC);
  addPage(scriptPage);
  // This is the script page's own editor, exposed so callers can reach it through the pane.
  ScriptMemo = scriptPage->ScriptMemo;

  addPage(messagePage("PageNoPrev", "No preview available.", {}));
  addPage(messagePage("ErrPage", "Unable to extract resource!", "Resource file is most likely missing or corrupt!"));
  addPage(messagePage("UnkComPage", "Unknown Encoding Method!", "Resource file is most likely corrupt!"));
  // The pane starts on the no-preview page, so no resource page shows before the first build.
  showPage("PageNoPrev");
}

QWidget* PreviewPane::messagePage(const char* name, const QString& title, const QString& detail) {
  // The page is created without a parent; adding it to the stack reparents it.
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->addStretch();
  auto* titleLabel = new QLabel(title, page);
  // Labels take their page's name plus "Title" or "Detail"; an empty detail adds no second label.
  titleLabel->setObjectName(QString(name) + "Title");
  titleLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(titleLabel);
  if (!detail.isEmpty()) {
    auto* detailLabel = new QLabel(detail, page);
    detailLabel->setObjectName(QString(name) + "Detail");
    detailLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(detailLabel);
  }
  layout->addStretch();
  return page;
}

template <class Memo>
Memo* PreviewPane::addMemoPage(const char* pageName, const char* memoName, Memo* memo) {
  auto* page = new QWidget;
  page->setObjectName(pageName);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  memo->setObjectName(memoName);
  memo->setReadOnly(true);
  layout->addWidget(memo);
  addPage(page);
  return memo;
}

void PreviewPane::addPage(QWidget* page) { PreviewPC->addWidget(page); }

void PreviewPane::showPage(const QString& name) {
  // Only direct children of the stack are searched, so a widget inside a page with the same name
  // is never chosen; an unknown name falls back to PageNoPrev.
  QWidget* page = PreviewPC->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  if (!page) page = PreviewPC->findChild<QWidget*>("PageNoPrev", Qt::FindDirectChildrenOnly);
  PreviewPC->setCurrentWidget(page);
}

QString PreviewPane::currentPageName() const {
  return PreviewPC->currentWidget() ? PreviewPC->currentWidget()->objectName() : QString();
}

void PreviewPane::setCaption(const QString& text) { PreviewCaption->setText(text); }

QString PreviewPane::caption() const { return PreviewCaption->text(); }

void PreviewPane::showGameInfo(const QString& gameName) {
  setCaption(gameName);
  showPage("PageGameInfo");
}

void PreviewPane::showReadFailure(ReadFailure failure) {
  switch (failure) {
    case ReadFailure::Mismatch: showPage("ErrPage"); break;
    case ReadFailure::UnknownMethod: showPage("UnkComPage"); break;
    // A stream the decoder refuses is as damaged as a header that names another resource.
    case ReadFailure::DecodeFailed: showPage("ErrPage"); break;
    // Any other failure value leaves the page that is shown unchanged.
    default: break;
  }
}

void PreviewPane::fillViewPalettes(const std::vector<ResourceEntry*>& palettes) { viewPage->fillPalettes(palettes); }

// After this, the view, picture, palette and script pages hold no data: a loop, screen, tab or
// resize change draws nothing new until the next build.
void PreviewPane::release() {
  viewPage->release();
  picPage->release();
  fontPage->release();
  palettePage->release();
  scriptPage->release();
}

void PreviewPane::stopTimers() {
  viewPage->stopAnimation();
  picPage->stopAnimation();
}

bool PreviewPane::showHeader(const QString& file) { return scriptPage->showHeader(file); }

void PreviewPane::build(int type, const ResourceEntry& entry, const Bytes& data, const QString& caption) {
  // The count goes up before the type is checked, so a type with no page is still counted.
  ++decodeCount;
  Game& game = m_main.game();
  // This starts true, so text, message, vocab and script resources, and types with no page, never
  // switch to the error page.
  bool decoded = true;
  switch (type) {
    case RtView: decoded = viewPage->build(data); break;
    case RtPic: decoded = picPage->build(data); break;
    case RtFont: decoded = fontPage->build(data); break;
    // Cursor and palette decoding take their format numbers from the game version, read again on
    // every build.
    case RtCursor: decoded = cursorPage->build(data, game.version().cursorFormat); break;
    case RtPalette: decoded = palettePage->build(data, game.version().paletteFormat); break;
    case RtText: PreviewMemo->setPlainText(JoinLines(TextSummary(data))); break;
    case RtMessage: PreviewMemo->setPlainText(JoinLines(MessageSummary(data))); break;
    case RtVocab: PreviewMemo->setPlainText(JoinLines(VocabSummary(data, entry.number, game.version()))); break;
    case RtScript:
      // The source path is the row caption plus ".sc", resolved through the game; the file may not
      // exist, and the script page checks for it.
      scriptPage->build(data, {entry.number, QString::fromStdString(game.SourceFile(caption.toStdString() + ".sc").string()),
                               game.GamePath(), m_main.programFolder().toStdString(), game.version()});
      break;
    default: break;
  }
  // Bytes that read but do not decode are a damaged resource: say so rather than show blanks.
  if (!decoded) showPage("ErrPage");
}

}  // namespace kestrane
