// kestrane: the desktop application. One argument: a game folder, a .map file, a script
// source or header, or a stand-alone resource file.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/editor_kinds.h"
#include "app/shell/Main.h"
#include "core/version.h"

int main(int argc, char** argv) {
  // Answered before any window system is needed, so it works over ssh and in package checks.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("kestrane %s\n", kestrane::kVersionLabel);
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(kestrane::kAppTitle);
  QApplication::setOrganizationName(kestrane::kSettingsOrganisation);
  const QStringList args = QApplication::arguments();
  kestrane::TWndMain window(args.size() > 1 ? args[1] : QString());
  kestrane::AddEditorKinds(window);
  window.show();
  window.ShowWelcomePages();
  return app.exec();
}
