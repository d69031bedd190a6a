/*
 * Supports the window tests. It provides a registry that test classes join from static
 * initializers and a reset of the application's settings store. ScriptedPrompts answers folder,
 * file and dialog requests from queues and records what was asked. MainFixture builds a main
 * window wired either to those queues and a recording message responder or to the real dialogs.
 * Small encoded resources are written into an SCI0 fixture game.
 */
#include "app_test_support.h"

#include <QDialog>
#include <QSettings>

#include "app/editor_kinds.h"
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/view_codec.h"
#include "core/archive/resource_types.h"
#include "builder/sci0_fixtures.h"

namespace kestrane::apptest {

std::vector<TestFactory>& TestRegistry() {
  // A function-local static is constructed on first use, so registrations made from other files'
  // static initializers find it ready whatever their order.
  static std::vector<TestFactory> registry;
  return registry;
}

void ResetSettings(const std::vector<std::pair<QString, QVariant>>& values) {
  QSettings store(kSettingsOrganisation, kSettingsApplication);
  store.clear();
  store.setValue("SplashScreen", false);
  for (const auto& [name, value] : values) store.setValue(name, value);
  // Writes the values to storage before the window reads them.
  store.sync();
}

QString ScriptedPrompts::chooseFolder(QWidget*, const QString& title, const QString& prompt, const QString&, bool) {
  // The request is recorded before the queue is checked, so requests made after the queue runs out
  // still appear in `asked`.
  asked << title << prompt;
  if (folders.empty()) return {};
  QString f = folders.front();
  folders.pop_front();
  return f;
}

QStringList ScriptedPrompts::chooseOpenFiles(QWidget*, const QString& title, const QString&, const QString&, bool) {
  asked << title;
  if (openFiles.empty()) return {};
  QStringList f = openFiles.front();
  openFiles.pop_front();
  return f;
}

QString ScriptedPrompts::chooseSaveFile(QWidget*, const QString& title, const QString&, const QString&, const QString&) {
  asked << title;
  if (saveFiles.empty()) return {};
  QString f = saveFiles.front();
  saveFiles.pop_front();
  return f;
}

int ScriptedPrompts::runModal(QDialog& dialog) {
  asked << dialog.windowTitle();
  if (modals.empty()) return QDialog::Rejected;
  auto handler = modals.front();
  modals.pop_front();
  // The result is preset to Rejected, so a handler that neither accepts nor rejects the dialog
  // yields Rejected.
  dialog.setResult(QDialog::Rejected);
  handler(dialog);
  return dialog.result();
}

MainFixture::MainFixture(Dialogs dialogs) {
  main = std::make_unique<TWndMain>();
  AddEditorKinds(*main);
  if (dialogs == Dialogs::Real) return;
  auto scripted = std::make_unique<ScriptedPrompts>();
  // The window owns the prompts; the fixture keeps only a pointer for queuing answers.
  prompts = scripted.get();
  main->setPrompts(std::move(scripted));
  main->host().setResponder([this](int kind, const std::string& text, const std::string& title) {
    reports << QString::fromStdString(text);
    titles << QString::fromStdString(title);
    if (!answers.empty()) {
      Button b = answers.front();
      answers.pop_front();
      return b;
    }
    // Once the queued answers run out, questions get Yes and every other message gets Ok.
    return (kind & (MessageKind::YesNo | MessageKind::YesNoCancel)) ? Button::Yes : Button::Ok;
  });
}

MainFixture::~MainFixture() {
  // Leave without prompts: close every window and skip the settings save.
  main->config().QuerySave = false;
  main->settingsRemoved();
  main->close();
}

QStringList Names(QTreeWidget* list) {
  QStringList names;
  for (int row = 0; row < list->topLevelItemCount(); ++row) names << list->topLevelItem(row)->text(0);
  return names;
}

Bytes TestView() {
  ViewModel view;
  ViewLoop loop0;
  loop0.index = 0;
  ViewCel a;
  a.width = 3, a.height = 2, a.transparent = 15;
  a.pixels = {1, 2, 3, 4, 5, 6};
  ViewCel b;
  b.celIndex = 1, b.width = 4, b.height = 1, b.transparent = 15;
  b.pixels = {7, 8, 9, 10};
  loop0.cels = {a, b};
  ViewLoop loop1;
  loop1.index = 1;
  loop1.mirrorOf = 0;
  view.loops = {loop0, loop1};
  SilentHost host;
  // value() throws if encoding fails, so a broken fixture stops the test at once.
  return EncodeView(view, EgaView, host).value();
}

Bytes TestPicture() {
  // Visual colour 4, priority 5, fill at (10, 10), end.
  return {0xF0, 0x04, 0xF2, 0x05, 0xF8, 0x00, 0x0A, 0x0A, 0xFF};
}

Bytes TestFont() {
  FontModel font;
  font.charCount = 2;
  font.lineHeight = 3;
  FontChar a;
  a.charIndex = 0, a.width = 2, a.height = 3, a.pixels = {1, 0, 0, 1, 1, 1};
  FontChar b;
  b.charIndex = 1, b.width = 3, b.height = 3, b.pixels = {1, 1, 1, 0, 1, 0, 0, 1, 0};
  font.chars = {a, b};
  SilentHost host;
  return EncodeFont(font, host).value();
}

Bytes TestCursor(int hotX, int hotY) {
  CursorModel cursor;
  cursor.hotX = uint16_t(hotX);
  cursor.hotY = uint16_t(hotY);
  // Only the first pixel is set; the rest keep their defaults.
  cursor.pixels[0] = 1;
  return EncodeCursor(cursor, 2);
}

Bytes TestText() { return {'H', 'e', 'l', 'l', 'o', 0, 'W', 'o', 'r', 'l', 'd', 0}; }

void WriteFixtureGame(const std::filesystem::path& folder) {
  test::GameBuilder builder;
  // The detection resources go in first so that the folder is recognised as an SCI0 game.
  test::AddDetectableSci0(builder);
  // Volume 1 is where the Add Resource dialog puts new resources.
  builder.add(RtView, 10, TestView(), 0, 1)
      .add(RtView, 2, TestView(), 0, 1)
      .add(RtPic, 1, TestPicture(), 0, 1)
      .add(RtFont, 0, TestFont(), 0, 1)
      .add(RtCursor, 0, TestCursor(3, 4), 0, 1)
      .add(RtText, 5, TestText(), 0, 1)
      .add(RtSound, 1, Bytes(40, 0x11), 0, 1)
      .write(folder);
}

}  // namespace kestrane::apptest
