// TWndTextEdit: the entry commands and the name and text fields, each edit an undo step.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <algorithm>

#include "app/common/editor_flags.h"
#include "app/common/latin1_text.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/textedit/Textedit.h"
#include "core/archive/game.h"

namespace kestrane {

void TWndTextEdit::Add1Click() {
  m_undo.push(new InsertEntryCommand(m_entries, *this, m_entries.size(), {}));
  lvText->setFocus();
}

void TWndTextEdit::Delete1Click() {
  const int row = selectedRow();
  if (row >= 0) m_undo.push(new EraseEntryCommand(m_entries, *this, size_t(row)));
}

void TWndTextEdit::MoveUp1Click() { moveSelected(-1, "Move Entry Up"); }

void TWndTextEdit::MoveDown1Click() { moveSelected(+1, "Move Entry Down"); }

void TWndTextEdit::moveSelected(int step, const QString& what) {
  const int row = selectedRow();
  if (row < 0) return;
  // At the top (bottom) nothing moves, yet the step is made: it marks the text modified.
  const int to = std::clamp(row + step, 0, int(m_entries.size()) - 1);
  m_undo.push(new MoveEntryCommand(m_entries, *this, what, size_t(row), size_t(to)));
}

void TWndTextEdit::AsMessageBox1Click() {
  const int row = selectedRow();
  if (row >= 0) host().report(MessageKind::Message, m_entries.entries()[size_t(row)].text);
}

void TWndTextEdit::Copy1Click() {
  const int row = selectedRow();
  if (row >= 0) QGuiApplication::clipboard()->setText(BytesText(m_entries.entries()[size_t(row)].text));
}

bool TWndTextEdit::refuseUnstorable(QWidget* field, const QString& text) {
  const QString unstorable = UnstorableCharacters(text);
  m_unstorable[field] = unstorable;
  field->setStyleSheet(unstorable.isEmpty() ? QString() : QStringLiteral("background: #ffd0d0;"));
  if (unstorable.isEmpty()) return false;
  host().status(UnstorableMessage(unstorable).toStdString());
  // The window holds text it has not stored: closing asks, and Save says why it cannot.
  SetModified(record(), true);
  return true;
}

void TWndTextEdit::nameEdited(const QString& text) {
  const int row = selectedRow();
  if (row < 0 || m_showing || refuseUnstorable(edName, text)) return;
  const TextEntry& entry = m_entries.entries()[size_t(row)];
  if (CheckEntryName(TextBytes(text), host())) {
    m_undo.push(new EditEntryCommand(m_entries, *this, MergeId::TextEntryName, size_t(row), {TextBytes(text), entry.text}));
    return;
  }
  // Refused: the field shows the stored name again, and the text counts as changed.
  m_showing = true;
  edName->setText(BytesText(entry.name));
  m_showing = false;
  SetModified(record(), true);
}

void TWndTextEdit::textChanged() {
  const int row = selectedRow();
  if (row < 0 || m_showing || refuseUnstorable(edText, edText->toPlainText())) return;
  const TextEntry& entry = m_entries.entries()[size_t(row)];
  m_undo.push(new EditEntryCommand(m_entries, *this, MergeId::TextEntryText, size_t(row),
                                   {entry.name, TextBytes(edText->toPlainText())}));
}

void TWndTextEdit::showEntries(int row) { fillList(row); }

void TWndTextEdit::showEntry(int row) {
  if (selectedRow() != row) selectRow(row);
  refreshRow(row);
  // While typing the fields already hold the entry; after an undo or redo they show it again.
  const TextEntry& entry = m_entries.entries()[size_t(row)];
  if (edName->text() != BytesText(entry.name) || edText->toPlainText() != BytesText(entry.text)) selectionChanged();
}

}  // namespace kestrane
