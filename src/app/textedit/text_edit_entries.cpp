// TWndTextEdit: the entry commands, the name and text fields, and their undo steps.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "app/shell/gui_host.h"
#include "app/shell/user_prompts.h"
#include "core/archive/game.h"
#include "app/textedit/Textedit.h"
#include "app/textedit/editor_chrome.h"

namespace kestrane {

namespace {
// Undo steps that fold together while the user keeps editing one entry's field.
enum MergeKind { TypingText = 1, TypingName = 2 };
}  // namespace

void TWndTextEdit::pushEdit(const QString& what, State before, int mergeKind) {
  const int target = before.row;
  m_undo.push(new SnapshotCommand<State>(what, std::move(before), state(),
                                         [this](const State& s) { applyState(s); }, mergeKind, target));
}

void TWndTextEdit::Add1Click() {
  State before = state();
  const size_t row = m_entries.add();
  fillList(int(row));
  lvText->setFocus();
  pushEdit("Add Entry", std::move(before));
}

void TWndTextEdit::Delete1Click() {
  const int row = selectedRow();
  if (row < 0) return;
  State before = state();
  const std::optional<size_t> next = m_entries.remove(size_t(row));
  fillList(next ? int(*next) : -1);
  pushEdit("Delete Entry", std::move(before));
}

void TWndTextEdit::MoveUp1Click() {
  const int row = selectedRow();
  if (row < 0) return;
  State before = state();
  fillList(int(m_entries.moveUp(size_t(row))));
  pushEdit("Move Entry Up", std::move(before));
}

void TWndTextEdit::MoveDown1Click() {
  const int row = selectedRow();
  if (row < 0) return;
  State before = state();
  fillList(int(m_entries.moveDown(size_t(row))));
  pushEdit("Move Entry Down", std::move(before));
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
  State before = state();
  if (m_entries.setName(size_t(row), TextBytes(text), host())) {
    refreshRow(row);
    pushEdit("Name Entry", std::move(before), TypingName);
  } else {
    // Refused: the field shows the stored name again, and the text counts as changed.
    m_showing = true;
    edName->setText(BytesText(m_entries.entries()[size_t(row)].name));
    m_showing = false;
    SetModified(record(), true);
  }
}

void TWndTextEdit::textChanged() {
  const int row = selectedRow();
  if (row < 0 || m_showing || refuseUnstorable(edText, edText->toPlainText())) return;
  State before = state();
  const std::string text = TextBytes(edText->toPlainText());
  m_entries.setText(size_t(row), text);
  refreshRow(row);
  pushEdit("Edit Text", std::move(before), TypingText);
}

}  // namespace kestrane
