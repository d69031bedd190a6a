// TWndScriptEdit: printing, the print preview and the export to HTML.
#include <Qsci/qsciprinter.h>

#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/common/whole_file.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "app/scriptedit/script_html.h"

namespace kestrane {

namespace {

// The fixed page set-up: margins left 25, right 15, top and bottom 25 millimetres.
void SetUpPage(QsciPrinter& printer, const ScriptDocument& doc) {
  // The document name is the file name without its folder; with word wrapping, long lines wrap
  // instead of running off the page.
  printer.setPageMargins(QMarginsF(25, 25, 15, 25), QPageLayout::Millimeter);
  printer.setDocName(QFileInfo(doc.path()).fileName());
  printer.setWrapMode(QsciScintilla::WrapWord);
}

}  // namespace

void TWndScriptEdit::Print1Click() {
  ScriptDocument* doc = activeDocument();
  if (!doc) return;
  QsciPrinter printer;
  SetUpPage(printer, *doc);
  QPrintDialog dialog(&printer, this);
  // printRange with only the editor prints the whole document.
  if (m_services.prompts().runModal(dialog) == QDialog::Accepted) printer.printRange(doc);
}

void TWndScriptEdit::PrintPreview1Click() {
  ScriptDocument* doc = activeDocument();
  if (!doc) return;
  QsciPrinter printer;
  SetUpPage(printer, *doc);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setObjectName("dlgPrintPreview");
  dialog.setWindowTitle("Print Preview");
  dialog.setWindowState(Qt::WindowMaximized);
  // The preview asks for its pages again whenever it redraws; the target is the QsciPrinter handed
  // to the dialog, so the cast holds.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [doc](QPrinter* target) { static_cast<QsciPrinter*>(target)->printRange(doc); });
  m_services.prompts().runModal(dialog);
}

void TWndScriptEdit::ExportToHTML1Click() {
  ScriptDocument* doc = activeDocument();
  if (!doc) return;
  // Same folder and base name with .html: /src/rm001.sc gives /src/rm001.html; completeBaseName
  // drops only the last suffix, so a.b.sc gives a.b.html.
  const QString suggested = QFileInfo(doc->path()).path() + "/" + QFileInfo(doc->path()).completeBaseName() + ".html";
  const QString path = m_services.prompts().chooseSaveFile(
      this, "Export to HTML", suggested, "HTML Document (*.htm,*.html)|*.htm;*.html", "html");
  if (path.isEmpty()) return;
  // UTF-8 bytes, matching the charset the page declares.
  const QByteArray html =
      ScriptHtml(doc->text(), QFileInfo(doc->path()).fileName(), m_services.synSCISyn().attributes()).toUtf8();
  // The status line reports only a successful write; WriteWholeFile receives the host to report a
  // failure.
  if (WriteWholeFile(path, ByteSpan(reinterpret_cast<const uint8_t*>(html.data()), size_t(html.size())), host()))
    host().status(("File " + path + " successfully exported.").toStdString());
}

}  // namespace kestrane
