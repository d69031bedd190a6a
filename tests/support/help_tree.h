#pragma once
// The manual's page tree (data/help) as the tests read it: its pages, their links and anchors,
// and the script examples the pages show.
#include <filesystem>
#include <string>
#include <vector>

namespace kestrane::test {

// The source tree's data/help.
std::filesystem::path HelpFolder();
// Every .html file below the help folder, relative to it, sorted.
std::vector<std::filesystem::path> HelpPages();
std::string ReadTextFile(const std::filesystem::path& file);
// `text` with the entities &lt; &gt; &quot; &amp; replaced by their characters.
std::string DecodeEntities(std::string text);
// The values of every `attribute="..."` in `html`, in order (href, id, name, src).
std::vector<std::string> AttributeValues(const std::string& html, const std::string& attribute);
// A script example of a page: <pre class="example" title="FILE.sc">, the title optional.
struct Example {
  std::string file;  // the title, or empty
  std::string text;  // entities (&lt; &gt; &amp; &quot;) decoded
};
// The page's examples, in order.
std::vector<Example> ExampleBlocks(const std::string& html);

}  // namespace kestrane::test
