// The manual's script pages: every example compiles with the compiler the editor runs, every
// numbered compiler message has its entry on the messages page, and every kernel function of
// the reference has its page.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/compile_messages.h"
#include "core/scripts/compiler/script_output.h"
#include "builder/game_builder.h"
#include "support/help_tree.h"
#include "support/script_vocab.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// The kernel functions as the reference index lists them: the link texts of its kernel pages.
std::vector<std::pair<std::string, std::string>> KernelIndex() {
  // Reads the reference's index page of kernel functions.
  const std::string html = test::ReadTextFile(test::HelpFolder() / "scc/kernels.html");
  // Capture 1 is the page's file name and capture 2 is the kernel's name. They are stored as pairs
  // of name and page, in the order the index lists them.
  const std::regex link("<a href=\"(kernel_[a-z0-9]+\\.html)\">([A-Za-z0-9]+)</a>");
  std::vector<std::pair<std::string, std::string>> kernels;
  for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it)
    kernels.emplace_back((*it)[2], (*it)[1]);
  return kernels;
}

// A game with the words the examples' said specs use, the standard selectors and every kernel
// function of the reference.
test::GameBuilder ExampleGame() {
  std::vector<std::string> kernels;
  // Kernel names go into the table in index order, so a kernel's number in this game is its
  // position in the index.
  for (const auto& [name, page] : KernelIndex()) kernels.push_back(name);
  test::GameBuilder b;
  b.add(RtVocab, 900,
        test::Vocab900({{"look", 1}, {"get", 2}, {"take", 2}, {"open", 3}, {"door", 0x100}, {"key", 0x101},
                        {"room", 0x102}}),
        0, 1)
      .add(RtVocab, 997, test::Vocab997({"species", "superClass", "-info-", "name"}), 0, 1)
      .add(RtVocab, 999, test::KernelTable(kernels), 0, 1);
  return b;
}

CompileResult CompileExample(const fs::path& folder, const test::Example& example, int index) {
  // An example without its own file name is written as example<index>.sc.
  const fs::path source = folder / (example.file.empty() ? "example" + std::to_string(index) + ".sc" : example.file);
  std::ofstream(source, std::ios::binary) << example.text;
  CompileRequest request;
  request.source = source;
  // The one folder serves as the include path, object path, object output and game, so an example
  // can include or use files written by earlier examples on the same page.
  request.paths.include.push_back(folder.string());
  request.paths.object.push_back(folder.string());
  request.paths.objectOutput = folder.string();
  request.paths.game = folder.string();
  return CompileScriptFile(request);
}

std::string Lower(std::string text) {
  // Each character is cast to unsigned char before tolower, because passing tolower a negative
  // char value is undefined behavior.
  for (char& ch : text) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

std::string Lines(const std::vector<CompileMessageLine>& lines) {
  std::string text;
  for (const auto& line : lines) text += line.text + "\n";
  return text;
}

TEST(HelpExamples, EveryExampleOfThePagesCompiles) {
  int examples = 0;
  for (const auto& page : test::HelpPages()) {
    // The examples of one page share a game, so a later one may use an earlier one's classes.
    test::TempDir game;
    // Every page gets a new game in its own temporary folder, so examples on different pages share
    // no classes or object files.
    ExampleGame().write(game.path());
    int index = 0;
    for (const auto& example : test::ExampleBlocks(test::ReadTextFile(test::HelpFolder() / page))) {
      const CompileResult result = CompileExample(game.path(), example, index++);
      // index has already been increased when this runs, so the examples are numbered from 1 in
      // the failure output.
      EXPECT_TRUE(result.ok) << page << ", example " << index << ":\n" << example.text << "\n" << Lines(result.messages);
      ++examples;
    }
  }
  // A count of zero means the page parser matched nothing, which would otherwise let this test
  // pass without checking anything.
  EXPECT_GT(examples, 0) << "no examples found: the pages' <pre class=\"example\"> blocks are not read";
}

TEST(HelpExamples, EveryNumberedCompilerMessageHasItsEntry) {
  const std::string html = test::ReadTextFile(test::HelpFolder() / "scc/messages.html");
  // Collects the values of every id attribute on the page. Each message's entry must carry the id
  // "m" followed by its number.
  const std::vector<std::string> ids = test::AttributeValues(html, "id");
  const std::vector<std::string> codes = [&] {
    std::vector<std::string> texts;
    const std::regex code("<code>([^<]*)</code>");
    for (std::sregex_iterator it(html.begin(), html.end(), code), end; it != end; ++it)
      texts.push_back(test::DecodeEntities((*it)[1]));
    return texts;
  }();
  for (int n = 1; n <= kCompileMessageCount; ++n) {
    const std::string text(CompileMessageText(n));
    // Message numbers with empty text are skipped.
    if (text.empty()) continue;
    EXPECT_NE(std::find(ids.begin(), ids.end(), "m" + std::to_string(n)), ids.end()) << "no entry for message " << n;
    EXPECT_NE(std::find(codes.begin(), codes.end(), text), codes.end()) << "message " << n << " not quoted: " << text;
  }
}

TEST(HelpExamples, EveryClassOfTheTemplateGameHasItsPage) {
  // Matches "(class" with an optional "public" and takes the next identifier as the class name.
  // The help page name uses the lower-case form of that name.
  const std::regex declaration("\\(class\\s+(?:public\\s+)?([A-Za-z_][A-Za-z0-9_]*)");
  int classes = 0;
  for (const auto& source : fs::directory_iterator(fs::path(KESTRANE_SOURCE_DATA) / "template" / "src")) {
    if (source.path().extension() != ".sc") continue;
    const std::string text = test::ReadTextFile(source.path());
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it, ++classes) {
      const std::string name = (*it)[1];
      const std::string html = test::ReadTextFile(test::HelpFolder() / "scc" / ("class_" + Lower(name) + ".html"));
      EXPECT_NE(html.find("<h1>" + name + "</h1>"), std::string::npos) << "no page for class " << name;
    }
  }
  EXPECT_GT(classes, 0);
}

TEST(HelpExamples, EveryKernelFunctionHasItsPage) {
  const auto kernels = KernelIndex();
  // Fixing the count makes a link lost from the index fail this test, even though each remaining
  // page would still be found.
  EXPECT_EQ(kernels.size(), 114u);
  for (const auto& [name, page] : kernels) {
    // Each link must point at kernel_ plus the lower-case name, the naming rule used for the class
    // pages too.
    EXPECT_EQ(page, "kernel_" + Lower(name) + ".html");
    const std::string html = test::ReadTextFile(test::HelpFolder() / "scc" / page);
    EXPECT_NE(html.find("<h1>" + name + "</h1>"), std::string::npos) << page << " does not describe " << name;
  }
}

}  // namespace
}  // namespace kestrane
