// TWndExplorer: rebuilding the preview of the selection.
#include <QLabel>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "app/shell/Main.h"
#include "app/shell/icons.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

// The preview page that shows a resource of the type.
const char* PreviewPageOf(int type) {
  // Types that share a viewer share a page. Script and script header both map to ScriptPage. Text,
  // vocab and message all map to MemoPage. Any type not listed falls to PageNoPrev.
  switch (type) {
    case RtView: return "ViewPage";
    case RtPic: return "PicPage";
    case RtScript:
    case RtScriptHeader: return "ScriptPage";
    case RtText:
    case RtVocab:
    case RtMessage: return "MemoPage";
    case RtSound: return "SoundPage";
    case RtFont: return "FontPage";
    case RtCursor: return "CursorPage";
    case RtPalette: return "PalPrevPage";
    default: return "PageNoPrev";
  }
}

}  // namespace

// The type labels, icon and caption are refreshed before any page is chosen. A negative type or
// the game-explorer root leaves the pane exactly as it was.
void TWndExplorer::RefreshPreview() {
  const int type = selectedType();
  if (type < 0 || type == RtGameExplorer) return;
  const ResourceTypeInfo& info = TypeInfo(type);
  m_preview->setCaption(QString(info.name) + " Preview");
  lblResType->setText(QString(info.name) + " Resources");
  lblResTypeDesc->setText(QStringLiteral("The game's %1.").arg(info.description));
  PanelLV->show();
  imgResType->setPixmap(ResourceTypeIcon(type).pixmap(32, 32));

  QTreeWidget* list = type == RtScriptHeader ? lvHeaders : lvResources;
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  // An empty list or more than one selected row shows PageNoPrev. No selection at all returns at
  // the next check and keeps whatever page is already showing.
  if (list->topLevelItemCount() == 0 || selected.size() > 1) {
    m_preview->showPage("PageNoPrev");
    return;
  }
  if (selected.isEmpty()) return;
  m_preview->showPage(PreviewPageOf(type));
  // Nothing is decoded while the pane is hidden (the Preview Bar is off) or a refresh runs.
  if (!m_main.config().ShowPreview || m_preview->busy) return;

  // The previous preview's decoded data is released before the new item is read, including when
  // the new read then fails.
  m_preview->release();
  const QString caption = selected.front()->text(0);
  if (type == RtScriptHeader) {
    // A header is previewed from its source file, named by the row caption plus ".sh". Without the
    // source folder, or when showHeader fails, PageNoPrev is shown instead.
    if (!m_hasSrc || !m_preview->showHeader(QString::fromStdString(game().SourceFile(caption.toStdString() + ".sh").string())))
      m_preview->showPage("PageNoPrev");
    return;
  }
  ResourceEntry* entry = selectedEntries().front();
  ReadResult read = ReadResource(game(), *entry, m_main.host());
  if (!readSucceeded(read)) {
    m_preview->showReadFailure(read.failure);
    return;
  }
  // busy stays true for the whole build, so a refresh triggered during it stops at the
  // ShowPreview/busy check.
  m_preview->busy = true;
  m_preview->build(type, *entry, *read.data, caption);
  m_preview->busy = false;
}

void TWndExplorer::catalogueCleared() {
  m_filling = true;
  lvResources->clear();
  m_filling = false;
  m_preview->fillViewPalettes({});
  m_remembered.fill(std::nullopt);
  updateCommands();
}

}  // namespace kestrane
