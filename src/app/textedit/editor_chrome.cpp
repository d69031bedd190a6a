#include "app/textedit/editor_chrome.h"

#include <QWidget>

#include "app/shell/Main.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"

namespace kestrane {

QAction* AddWindowCommand(QWidget* window, const char* objectName, const QString& text, const QKeySequence& shortcut,
                          const QString& hint) {
  auto* action = new QAction(text, window);
  action->setObjectName(objectName);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  if (!hint.isEmpty()) action->setToolTip(hint);
  window->addAction(action);
  return action;
}

void ShowEditorCaption(TWndMain& main, EditorRecord* record, const QString& prefix, bool named) {
  if (!record || !record->window) return;
  if (named)
    main.SetEditorCaption(record, prefix);
  else
    record->window->setWindowTitle(prefix + " - New");
}

void SetModified(EditorRecord* record, bool modified) {
  if (!record) return;
  if (modified)
    record->flags |= EditorFlag::Modified;
  else
    record->flags &= uint16_t(~EditorFlag::Modified);
}

bool MaySwapModel(TWndMain& main, const EditorRecord* record, const std::function<bool()>& save) {
  if (!record || !record->modified()) return true;
  const std::string what = record->bound() ? ResourceName(record->type, record->number)
                         : record->fileName.isEmpty() ? std::string("the new file")
                                                      : record->fileName.toStdString();
  switch (main.host().report(MessageKind::Message | MessageKind::YesNoCancel,
                             "Would you like to save your changes made to " + what + "?")) {
    case Button::Yes: return save() && !record->modified();
    case Button::No: return true;
    default: return false;
  }
}

bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host) {
  return ReplaceFile(path.toStdString(), bytes, host);
}

QString BytesText(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

std::string TextBytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace kestrane
