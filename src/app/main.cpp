// kestrane: the desktop application. One argument: a game folder, a .map file, a script
// source or header, or a stand-alone resource file.
#include <QApplication>

#include "app/shell/Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(kestrane::kAppTitle);
  QApplication::setOrganizationName(kestrane::kSettingsOrganisation);
  const QStringList args = QApplication::arguments();
  kestrane::TWndMain window(args.size() > 1 ? args[1] : QString());
  window.show();
  return app.exec();
}
