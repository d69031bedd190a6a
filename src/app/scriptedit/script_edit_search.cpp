// TWndScriptEdit: Find, Find Again and Replace.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "app/scriptedit/script_find_dialog.h"

namespace kestrane {

namespace {

// The dialog's choices become the window's search settings.
struct SearchChoice {
  // forward is true for the Down direction.
  QString text;
  bool wholeWord, matchCase, forward;
};

SearchChoice ChoiceOf(const TDlgFind& dialog) {
  return {dialog.edFind->text(), dialog.cbWholeWord->isChecked(), dialog.cbMatchCase->isChecked(),
          dialog.rbDown->isChecked()};
}

}  // namespace

// Returns false with no document or no search text, without a message. findFirst runs without
// regular expressions and without wrapping, so reaching the end in the chosen direction reports
// the text as not found.
bool TWndScriptEdit::findNext(bool forward, bool wholeWord, bool matchCase) {
  ScriptDocument* doc = activeDocument();
  if (!doc || m_searchText.isEmpty()) return false;
  int line = 0, index = 0;
  // Backwards the search starts before the selection, so that a found text is not found again.
  if (!forward && doc->hasSelectedText()) {
    int toLine = 0, toIndex = 0;
    doc->getSelection(&line, &index, &toLine, &toIndex);
  } else {
    // A found text is selected with the caret at its end, so a forward search from the caret moves
    // past it.
    doc->getCursorPosition(&line, &index);
  }
  if (doc->findFirst(m_searchText, false, matchCase, wholeWord, false, forward, line, index)) return true;
  host().report(MessageKind::Message, ("Search string '" + m_searchText + "' not found!").toStdString());
  return false;
}

void TWndScriptEdit::Find1Click() {
  TDlgFind dialog(this, false, m_searchText, m_replaceText);
  if (m_services.prompts().runModal(dialog) != QDialog::Accepted) return;
  const SearchChoice choice = ChoiceOf(dialog);
  m_searchWholeWord = choice.wholeWord;
  m_searchMatchCase = choice.matchCase;
  m_searchForward = choice.forward;
  // Options are kept even on a miss, but the text goes back to the previous one, so Find Again
  // repeats the last search that found something.
  const QString previous = m_searchText;
  m_searchText = choice.text;
  if (!findNext(m_searchForward, m_searchWholeWord, m_searchMatchCase)) m_searchText = previous;
}

void TWndScriptEdit::FindAgain1Click() {
  // With nothing searched yet, Find Again opens the Find dialog.
  if (m_searchText.isEmpty()) return Find1Click();
  findNext(m_searchForward, m_searchWholeWord, m_searchMatchCase);
}

void TWndScriptEdit::Replace1Click() {
  ScriptDocument* doc = activeDocument();
  if (!doc) return;
  TDlgFind dialog(this, true, m_searchText, m_replaceText);
  if (m_services.prompts().runModal(dialog) != QDialog::Accepted) return;
  const SearchChoice choice = ChoiceOf(dialog);
  const QString previous = m_searchText;
  m_searchText = choice.text;
  m_replaceText = dialog.edReplace->text();
  m_searchWholeWord = choice.wholeWord;
  m_searchMatchCase = choice.matchCase;
  m_searchForward = choice.forward;
  // The first match becomes the selection, which replace() overwrites; on a miss the dialog text
  // is not kept.
  if (!findNext(m_searchForward, m_searchWholeWord, m_searchMatchCase)) {
    m_searchText = previous;
    return;
  }
  // All replacements of Replace All are one undo step.
  doc->beginUndoAction();
  doc->replace(m_replaceText);
  if (dialog.replaceAll())
    while (doc->findNext()) doc->replace(m_replaceText);
  doc->endUndoAction();
}

}  // namespace kestrane
