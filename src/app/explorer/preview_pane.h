#pragma once
// The explorer's preview pane (pnPreview): the caption, and the page control PreviewPC whose
// pages show the selected resource. The pane holds the decoded data of the last refresh until
// the next one, so loop, cel, screen and palette changes redraw without reading again.
#include <QWidget>
#include <vector>

#include "core/archive/catalogue.h"
#include "core/archive/resource_reader.h"
#include "core/bytes.h"

class QLabel;
class QPlainTextEdit;
class QsciScintilla;
class QStackedWidget;

namespace kestrane {

class CursorPreviewPage;
class FontPreviewPage;
class PalettePreviewPage;
class PicPreviewPage;
class ScriptPreviewPage;
class SoundPreviewPage;
class TWndExplorer;
class TWndMain;
class ViewPreviewPage;

// Whether `page` is the page PreviewPC shows.
bool IsCurrentPage(const QWidget* page);

class PreviewPane : public QWidget {
  Q_OBJECT
 public:
  PreviewPane(TWndExplorer& explorer, TWndMain& main, QWidget* parent);

  // Adds a page to PreviewPC (its objectName is its page name).
  void addPage(QWidget* page);
  // Shows the page with that name ("PageNoPrev" when there is none).
  void showPage(const QString& name);
  QString currentPageName() const;
  void setCaption(const QString& text);
  QString caption() const;
  // The game information page, captioned with the game name.
  void showGameInfo(const QString& gameName);
  // The page a failed read leaves: the error page for a missing or mismatched resource, the
  // encoding-error page for an unknown method; no change otherwise.
  void showReadFailure(ReadFailure failure);
  // Refills the view-palette choice with the game's Palette resources.
  void fillViewPalettes(const std::vector<ResourceEntry*>& palettes);

  // Builds the page of `type` from the resource's bytes (`caption` is the row's caption).
  void build(int type, const ResourceEntry& entry, const Bytes& data, const QString& caption);
  // Shows a header file on the script page; false when it cannot be read.
  bool showHeader(const QString& file);
  // Releases the decoded data of the last refresh.
  void release();
  void stopTimers();

  // Guards a refresh against re-entering itself through the events it triggers.
  bool busy = false;
  // How many resources the pane has decoded (nothing is decoded while it is hidden).
  int decodeCount = 0;

  QLabel* PreviewCaption;
  QStackedWidget* PreviewPC;
  QPlainTextEdit* PreviewMemo;
  QsciScintilla* ScriptMemo;  // the script page's text
  ScriptPreviewPage* scriptPage;
  ViewPreviewPage* viewPage;
  PicPreviewPage* picPage;
  FontPreviewPage* fontPage;
  CursorPreviewPage* cursorPage;
  PalettePreviewPage* palettePage;
  SoundPreviewPage* soundPage;

 private:
  QWidget* messagePage(const char* name, const QString& title, const QString& detail);
  // Adds a page named `pageName` that holds `memo`, read-only, named `memoName`.
  template <class Memo>
  Memo* addMemoPage(const char* pageName, const char* memoName, Memo* memo);

  TWndExplorer& m_explorer;
  TWndMain& m_main;
};

}  // namespace kestrane
