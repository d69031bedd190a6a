#pragma once
// Helpers the window tests share: a registry of test classes, a fresh settings store, scripted
// answers for message boxes and file choices, and fixture games.
#include <QObject>
#include <QTreeWidget>
#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/shell/Main.h"
#include "app/common/user_prompts.h"
#include "core/bytes.h"
#include "builder/game_builder.h"

namespace kestrane::apptest {

// Test classes register themselves; the test program runs each in turn.
using TestFactory = std::function<QObject*()>;
std::vector<TestFactory>& TestRegistry();
struct RegisterTest {
  explicit RegisterTest(TestFactory factory) { TestRegistry().push_back(std::move(factory)); }
};
#define KESTRANE_APP_TEST(Class) \
  static ::kestrane::apptest::RegisterTest register_##Class([] { return static_cast<QObject*>(new Class); })

// Empties the settings store and writes the given values (the splash is always turned off so
// that no extra window opens during a test).
void ResetSettings(const std::vector<std::pair<QString, QVariant>>& values = {});

// File and folder choices answered from queues (empty answers once a queue runs out); every
// request is recorded.
class ScriptedPrompts : public UserPrompts {
 public:
  QString chooseFolder(QWidget*, const QString& title, const QString& prompt, const QString&, bool) override;
  QStringList chooseOpenFiles(QWidget*, const QString& title, const QString&, const QString&, bool) override;
  QString chooseSaveFile(QWidget*, const QString& title, const QString&, const QString&, const QString&) override;
  // Hands the dialog to the next handler, which fills and closes it; rejected when none is left.
  int runModal(QDialog& dialog) override;

  std::deque<QString> folders;
  std::deque<QStringList> openFiles;
  std::deque<QString> saveFiles;
  std::deque<std::function<void(QDialog&)>> modals;
  QStringList asked;  // the titles (and folder prompts) in order
};

// How a fixture's main window asks the user.
enum class Dialogs {
  Scripted,  // file choices from ScriptedPrompts' queues, messages recorded and answered
  Real,      // every dialog and message box runs for real (drive them with a ModalScript)
};

// A main window with scripted prompts and a recording message responder, or with the real ones.
struct MainFixture {
  explicit MainFixture(Dialogs dialogs = Dialogs::Scripted);
  ~MainFixture();
  std::unique_ptr<TWndMain> main;
  ScriptedPrompts* prompts = nullptr;  // null with real dialogs
  QStringList reports;              // every message box text, in order
  QStringList titles;               // the title of each of them
  std::deque<Button> answers;       // answers to give (Ok / Yes first button once they run out)
};

// The first column's text of each row of a list.
QStringList Names(QTreeWidget* list);

// Small valid resources.
Bytes TestView();         // EGA view: loop 0 with two cels (3x2, 4x1), loop 1 mirrors loop 0
Bytes TestPicture();      // fills the screen with palette colour 4, priority 5
Bytes TestFont();         // two characters
Bytes TestCursor(int hotX, int hotY);
Bytes TestText();         // "Hello", "World"

// Writes an SCI0 game: the detection resources (View 0, Vocab 0 and 999, Script 0), then
// Views 10 and 2, Pic 1, Font 0, Cursor 0, Text 5 and Sound 1 in volume 1.
void WriteFixtureGame(const std::filesystem::path& folder);

}  // namespace kestrane::apptest
