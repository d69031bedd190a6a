#pragma once
// Helpers the text and vocabulary editor tests share: a writable fixture game with its
// explorer, opening a resource's editor the way the Edit command does, answering the Add
// Resource dialog, and whole-file reads and writes.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/explorer/Addresource.h"
#include "app/explorer/Explorer.h"
#include "app_test_support.h"
#include "core/archive/new_game.h"
#include "core/archive/resource_reader.h"

namespace kestrane::apptest {

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The newest window of the registry, as the editor class it is.
template <class Window>
Window* NewestEditor(TWndMain& main) {
  return main.records().empty() ? nullptr : qobject_cast<Window*>(main.records().back()->window);
}

// Answers the Add Resource dialog with OK, keeping its proposals; `proposed` receives the
// number it offered.
inline std::function<void(QDialog&)> AcceptAddResource(QString* proposed = nullptr) {
  return [proposed](QDialog& d) {
    auto& dialog = static_cast<TDlgAddResource&>(d);
    if (proposed) *proposed = dialog.NumberEdit->text();
    dialog.btnOK->click();
  };
}

// The fixture game (Text 5 "Hello", "World"; Vocab 0 "look"), open in a main window.
struct EditorGame {
  EditorGame() {
    WriteFixtureGame(dir.path());
    ok = f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
    explorer = f.main->explorer();
  }
  // Selects the resource in the explorer and runs Edit; the editor window opened, if any.
  template <class Window>
  Window* edit(int type, int number, int64_t offset = -1) {
    const int before = f.main->windowCount();
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(type, number, -1, offset));
    explorer->EditClick();
    return f.main->windowCount() > before ? NewestEditor<Window>(*f.main) : nullptr;
  }
  // The newest catalogue entry of a resource (the last one saved), and its bytes.
  ResourceEntry* newestEntry(int type, int number) {
    ResourceEntry* last = nullptr;
    for (ResourceEntry* e = f.main->game().catalogue().head(type); e; e = e->next)
      if (e->number == number) last = e;
    return last;
  }
  Bytes newest(int type, int number) {
    ResourceEntry* last = newestEntry(type, number);
    if (!last) return {};
    ReadResult read = ReadResource(f.main->game(), *last);
    return read.data.value_or(Bytes());
  }
  int count(int type, int number) {
    int n = 0;
    for (ResourceEntry* e = f.main->game().catalogue().head(type); e; e = e->next) n += e->number == number;
    return n;
  }
  test::TempDir dir;
  MainFixture f;
  TWndExplorer* explorer = nullptr;
  bool ok = false;
};

// The close prompt's three answers: whether the window closes, and how many copies of the
// edited resource the game then holds (Yes saves one more through the Add Resource dialog).
inline void ClosePromptRows() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<int>("copies");
  QTest::newRow("Yes saves") << int(Button::Yes) << true << 2;
  QTest::newRow("No discards") << int(Button::No) << true << 1;
  QTest::newRow("Cancel keeps the window") << int(Button::Cancel) << false << 1;
}

// Closes a modified editor of resource (type, number), named `name` in the question, with the
// current row's answer, and checks the question, the windows left and the copies saved.
inline void CloseWithAnswer(EditorGame& g, EditorWindow* editor, int type, int number, const QString& name) {
  QFETCH(int, answer);
  QFETCH(bool, closed);
  QFETCH(int, copies);
  g.f.answers = {Button(answer)};
  g.f.prompts->modals = {AcceptAddResource()};
  editor->record()->subWindow->close();
  QCOMPARE(g.f.reports.value(0), "Would you like to save your changes made to " + name + "?");
  QCOMPARE(g.f.main->windowCount(), closed ? 1 : 2);
  QCOMPARE(g.count(type, number), copies);
}

// Makes a new game named `name` from the template in `folder` and opens it in `f`'s main window.
inline bool OpenNewTemplateGame(MainFixture& f, const std::filesystem::path& folder, const std::string& name) {
  SilentHost silent;
  NewGameRequest request;
  request.path = folder.string();
  request.programFolder = KESTRANE_SOURCE_DATA;
  request.name = name;
  return CreateNewGame(request, silent).has_value() && f.main->OpenGameAt(QString::fromStdString(folder.string()));
}

}  // namespace kestrane::apptest
