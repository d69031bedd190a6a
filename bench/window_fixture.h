// The offscreen application a window benchmark drives: made once per process, with settings
// and data folders of its own (the user's settings neither change nor steer the figures) and
// no splash, and main windows that carry every editor kind and leave the settings alone.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/editor_kinds.h"
#include "app/shell/Config.h"
#include "app/shell/Main.h"

namespace kestrane::bench {

inline QApplication& WindowApp() {
  static QTemporaryDir home;
  static int argc = 1;
  static char name[] = "kestrane_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("share").toLocal8Bit());
    static QApplication instance(argc, argv);
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue("SplashScreen", false);
    return &instance;
  }();
  return *app;
}

// A shown main window with every editor kind; messages are answered with OK.
inline std::unique_ptr<TWndMain> BenchMainWindow() {
  WindowApp();
  auto main = std::make_unique<TWndMain>();
  AddEditorKinds(*main);
  main->settingsRemoved();
  main->host().setResponder([](int, const std::string&, const std::string&) { return Button::Ok; });
  main->resize(1200, 800);
  main->show();
  return main;
}

}  // namespace kestrane::bench
