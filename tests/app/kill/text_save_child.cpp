// Opens the game named on the command line in the real main window, edits its first text
// resource in the text editor and saves it into the game through the real Add Resource dialog.
// It writes "ready" on its standard output as it accepts the dialog and "saved" once the save
// is done, so that a test can kill it at a chosen instant of the save.
#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>

#include "app/editor_kinds.h"
#include "app/explorer/Addresource.h"
#include "app/explorer/Explorer.h"
#include "app/shell/Main.h"
#include "app/textedit/Textedit.h"
#include "core/archive/resource_types.h"
#include "../modal_script.h"

namespace {

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kestrane;
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  TWndMain main;
  AddEditorKinds(main);
  main.host().setResponder([](int, const std::string& text, const std::string&) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return Button::Ok;
  });
  if (!main.OpenGameAt(QString::fromLocal8Bit(argv[1]))) return 3;
  ResourceEntry* text = main.game().catalogue().head(RtText);
  if (!text) return 4;
  main.explorer()->SelectEntry(text);
  main.explorer()->EditClick();
  auto* editor = main.records().empty() ? nullptr : qobject_cast<TWndTextEdit*>(main.records().back()->window);
  if (!editor) return 5;
  editor->selectRow(0);
  editor->edText->setPlainText("A text long enough to be written in more than one piece: " + QString(3000, 'x'));

  apptest::ModalScript user;
  user.then([](QWidget* modal) {
    auto* dialog = qobject_cast<TDlgAddResource*>(modal);
    if (!dialog) return;
    Say("ready");  // the dialog's OK starts the writing
    dialog->btnOK->click();
  });
  const bool saved = editor->SaveToGame1Click();
  Say(saved ? "saved" : "failed");
  // Leave at once: the test wants the save, not the settings written at exit.
  std::_Exit(saved ? 0 : 1);
}
