// TWndMain: the editor registry, the close protocol and the task bar.
#include <QCloseEvent>
#include <QMenu>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <utility>

#include "app/explorer/Explorer.h"
#include "app/shell/Main.h"
#include "app/shell/icons.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

// A sub window's title carries Qt's "[*]" mark, which shows "*" while the window holds unsaved
// changes; the task bar shows the same.
constexpr const char* kModifiedMark = "[*]";

// Drops the mark from the title and appends a plain * when modified: "Pic 5[*]" with unsaved
// changes becomes "Pic 5*".
QString TabCaption(const QWidget* subWindow) {
  QString caption = subWindow->windowTitle();
  caption.remove(kModifiedMark);
  return subWindow->isWindowModified() ? caption + "*" : caption;
}

}  // namespace

// The record is pushed onto m_records before the window is created, so the editor gets a live
// record in its context; if creation fails, the record is popped again. The explorer type needs no
// registered kind, while any other unregistered type returns null with nothing created.
EditorRecord* TWndMain::OpenEditor(int type, const ResourceEntry* entry, uint16_t flags, std::optional<Bytes> data,
                                   int format, const QString& fileName) {
  const EditorKind* kind = type == RtGameExplorer ? nullptr : m_editors.find(type);
  if (type != RtGameExplorer && !kind) return nullptr;

  auto owned = std::make_unique<EditorRecord>();
  EditorRecord* record = owned.get();
  record->typeRow = type;
  if (entry) {
    record->type = entry->type;
    record->volume = entry->volume;
    record->number = entry->number;
    record->size = int(entry->unpackedSize);
  } else {
    record->type = type;
  }
  record->flags = flags;
  record->fileName = fileName;
  // The serial is taken now, but m_serial only advances once the window exists, so a failed open
  // leaves it for the next one.
  record->serial = m_serial;
  m_records.push_back(std::move(owned));

  EditorWindow* window = nullptr;
  if (type == RtGameExplorer)
    window = new TWndExplorer(*this);
  else
    window = kind->create(EditorContext{this, record, std::move(data), format});
  if (!window) {
    m_records.pop_back();
    return nullptr;
  }
  record->window = window;
  window->setRecord(record);
  QMdiSubWindow* sub = m_mdi->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(ResourceTypeIcon(type));
  sub->setWindowTitle(window->windowTitle() + kModifiedMark);
  // The frame filters this sub window's close, title and modified-state events in eventFilter.
  sub->installEventFilter(this);
  record->subWindow = sub;
  ++m_serial;

  const int tab = m_taskBar->addTab(ResourceTypeIcon(type), TabCaption(sub));
  // The tab's data holds the record's address; tabOf and taskTabClicked map tabs back to records
  // through it.
  m_taskBar->setTabData(tab, QVariant::fromValue(reinterpret_cast<quintptr>(record)));
  m_taskBar->setCurrentIndex(tab);
  // Shows the task bar's dock, which is hidden while there are no tabs.
  m_taskBarPanel->parentWidget()->setVisible(true);

  if (type == RtGameExplorer) {
    m_explorer = static_cast<TWndExplorer*>(window);
    // Filling the client area without maximising: a maximised child takes over the frame's
    // caption, which must read "Kestrane 3.+ - <game>".
    sub->setGeometry(m_mdi->viewport()->rect());
    sub->show();
    // Set-up runs after the sub window has been sized and shown.
    m_explorer->ExplorerSetUp();
  } else {
    sub->show();
  }
  return record;
}

void TWndMain::setCaption(EditorRecord& record, const QString& prefix) {
  if (!record.window) return;
  const EditorKind* kind = m_editors.find(record.typeRow);
  QString caption = prefix;
  // Unknown kinds, the explorer included, always get the name suffix; registered kinds get it only
  // when captionNamesFile is set.
  if (!kind || kind->captionNamesFile) {
    caption += " - ";
    // A bound record shows its resource name, and an unbound one shows its file name without the
    // folder.
    caption += record.bound() ? QString::fromStdString(ResourceName(record.type, record.number))
                              : QFileInfo(record.fileName).fileName();
  }
  record.window->setWindowTitle(caption);
  if (!record.subWindow) return;
  record.subWindow->setWindowTitle(caption + kModifiedMark);
  const int tab = tabOf(&record);
  if (tab >= 0) m_taskBar->setTabText(tab, TabCaption(record.subWindow));
}

void TWndMain::catalogueStale() {
  m_game->catalogue().ClearCatalogue();
  if (m_explorer) m_explorer->catalogueCleared();
}

void TWndMain::resourcesChanged() {
  if (m_explorer) m_explorer->RefreshList();
}

std::optional<EntryKey> TWndMain::addResource(int type, const Bytes& body, int number) {
  // Returns nullopt when no explorer is open or the explorer returns no entry.
  const ResourceEntry* entry = m_explorer ? m_explorer->AddResourceData(type, body, number) : nullptr;
  if (!entry) return std::nullopt;
  return KeyOf(*entry);
}

EditorRecord* TWndMain::recordOf(QObject* subWindow) const {
  // Linear search over the open records; returns null for sub windows that hold no editor.
  for (const auto& record : m_records)
    if (record->subWindow == subWindow) return record.get();
  return nullptr;
}

int TWndMain::tabOf(const EditorRecord* record) const {
  for (int i = 0; i < m_taskBar->count(); ++i)
    if (m_taskBar->tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(record)) return i;
  return -1;
}

bool TWndMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    if (EditorRecord* record = recordOf(watched)) {
      // A refusal ignores the event and consumes it, so the sub window stays open.
      if (!requestClose(record)) {
        event->ignore();
        return true;
      }
      // Read before finishClose, which destroys the record.
      const bool explorer = record->typeRow == RtGameExplorer;
      finishClose(record);
      if (explorer) gameClosed();
    }
  } else if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange) {
    if (EditorRecord* record = recordOf(watched)) {
      auto* sub = static_cast<QWidget*>(watched);
      // The sub window copies its editor's title; the mark is added back to each new one.
      if (!sub->windowTitle().contains(kModifiedMark)) sub->setWindowTitle(sub->windowTitle() + kModifiedMark);
      const int tab = tabOf(record);
      if (tab >= 0) m_taskBar->setTabText(tab, TabCaption(sub));
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TWndMain::requestClose(EditorRecord* record) {
  if (record->typeRow == RtGameExplorer) {
    if (record->flags & EditorFlag::Closing) return true;
    // Closing the explorer by itself closes the game: every other window must agree first.
    record->flags |= EditorFlag::Closing;
    if (closeOtherWindows(record)) return true;
    record->flags &= uint16_t(~EditorFlag::Closing);
    return false;
  }
  const EditorKind* kind = m_editors.find(record->typeRow);
  const CloseRule rule = kind ? kind->closeRule : CloseRule::AskToSave;
  // Rules in order: Editor kinds always decide for themselves. With QuerySave off, everything else
  // closes. EditorWhenQuerying kinds then decide, and the rest are asked only when modified.
  if (rule == CloseRule::Editor) return record->window->mayClose();
  if (!m_config.QuerySave) return true;
  if (rule == CloseRule::EditorWhenQuerying) return record->window->mayClose();
  if (!record->modified()) return true;
  const std::string question =
      record->bound() ? "Would you like to save your changes made to " + ResourceName(record->type, record->number) + "?"
                      : "Would you like to save your changes made to " + record->fileName.toStdString() + "?";
  switch (m_host.report(MessageKind::Message | MessageKind::YesNoCancel, question)) {
    case Button::Cancel: return false;
    case Button::Yes:
      record->window->saveEditor();
      // Yes closes only if saving cleared the modified state; No and any other answer close
      // without saving.
      return !record->modified();
    default: return true;
  }
}

void TWndMain::finishClose(EditorRecord* record) {
  EditorWindow* window = record->window;
  const QString caption = window ? window->windowTitle() : QString();
  if (window) {
    // The window is detached from the record before release, since the record is freed below.
    window->setRecord(nullptr);
    window->releaseEditor();
  }
  const int tab = tabOf(record);
  if (tab >= 0) m_taskBar->removeTab(tab);
  // Once the last tab is gone, the task bar dock is hidden.
  if (m_taskBar->count() == 0) m_taskBarPanel->parentWidget()->setVisible(false);
  record->subWindow->removeEventFilter(this);
  // Destroys the record. The pointer dangles from here on, which is why the caption was read
  // first.
  m_records.remove_if([record](const std::unique_ptr<EditorRecord>& r) { return r.get() == record; });
  m_host.status((caption + " closed.").toStdString());
}

void TWndMain::mergeEditorMenus(EditorWindow* window) {
  // A closed editor's actions are gone already (Qt takes them out of the menus).
  for (const QPointer<QAction>& action : std::exchange(m_mergedMenuActions, {})) {
    if (!action) continue;
    m_fileMenu->removeAction(action);
    menuBar()->removeAction(action);
  }
  const QList<QMenu*> menus = window ? window->editorMenus() : QList<QMenu*>();
  if (menus.isEmpty()) return;
  const QList<QAction*> fileCommands = menus.first()->actions();
  // The first editor menu supplies the file commands, which are inserted just before the section
  // separator in File.
  m_fileMenu->insertActions(m_editorFileSection, fileCommands);
  for (QAction* action : fileCommands) m_mergedMenuActions << action;
  // The editor's other menus stand after File, before the frame's own Resource menu.
  QAction* afterFile = m_fileMenu->menuAction();
  const QList<QAction*> barActions = menuBar()->actions();
  // value returns null when File is the last bar entry, and insertAction with a null before
  // appends.
  QAction* before = barActions.value(barActions.indexOf(afterFile) + 1);
  for (QMenu* menu : menus.mid(1)) {
    menuBar()->insertAction(before, menu->menuAction());
    m_mergedMenuActions << menu->menuAction();
  }
}

void TWndMain::childActivated() {
  QMdiSubWindow* active = m_mdi->activeSubWindow();
  EditorRecord* record = active ? recordOf(active) : nullptr;
  // With no active editor window, the merged menus are only removed.
  mergeEditorMenus(record ? record->window : nullptr);
  const int tab = tabOf(record);
  if (tab < 0) return;
  m_taskBar->setCurrentIndex(tab);
  m_taskBar->setTabText(tab, TabCaption(active));
}

void TWndMain::taskTabClicked(int index) {
  auto* record = reinterpret_cast<EditorRecord*>(m_taskBar->tabData(index).value<quintptr>());
  if (!record || !record->subWindow) return;
  if (record->subWindow->isMinimized()) {
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    // A minimised window is restored maximised when another maximised window is active, which
    // keeps the area in maximised mode; otherwise it returns to normal size.
    if (active && active != record->subWindow && active->isMaximized())
      record->subWindow->showMaximized();
    else
      record->subWindow->showNormal();
  }
  m_mdi->setActiveSubWindow(record->subWindow);
}

}  // namespace kestrane
