// kestrane-cli summary (FILE | GAME TYPE NUMBER) [--row N]: the lines the explorer's preview
// shows for the resource, one per output line. A stand-alone FILE is read with the start-up
// generation unless --row names another row of the generation table.
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/archive/sci_version.h"
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/raster_summary.h"
#include "core/raster/view_codec.h"
#include "core/scripts/script_summary.h"
#include "core/textvocab/summaries.h"

namespace kestrane::cli {
namespace {

const char* kUsage = "summary (FILE | GAME TYPE NUMBER) [--row N]";

// The summary lines, or nothing when the resource cannot be decoded.
using Lines = std::optional<std::vector<std::string>>;
using SummaryFn = Lines (*)(const LoadedResource& resource);

Lines SummariseText(const LoadedResource& r) { return TextSummary(r.data); }
Lines SummariseMessage(const LoadedResource& r) { return MessageSummary(r.data); }
Lines SummariseVocab(const LoadedResource& r) {
  return VocabSummary(r.data, r.number, kSciVersions[size_t(r.formatRow)]);
}

const SciVersion& FormatsOf(const LoadedResource& r) { return kSciVersions[size_t(r.formatRow)]; }
Lines SummariseView(const LoadedResource& r) {
  auto view = DecodeView(r.data, FormatsOf(r).viewFormat);
  return view ? Lines(ViewSummary(*view)) : std::nullopt;
}
Lines SummariseFont(const LoadedResource& r) {
  auto font = DecodeFont(r.data);
  return font ? Lines(FontSummary(*font)) : std::nullopt;
}
Lines SummariseScript(const LoadedResource& r) { return SummarizeScript(r.data, FormatsOf(r)); }
Lines SummariseCursor(const LoadedResource& r) {
  auto cursor = DecodeCursor(r.data);
  return cursor ? Lines(CursorSummary(*cursor, FormatsOf(r).cursorFormat)) : std::nullopt;
}

// One line per resource type that has a summary.
struct SummaryKind {
  int type;
  SummaryFn summarise;
};
const SummaryKind kSummaries[] = {
    {RtText, SummariseText},
    {RtVocab, SummariseVocab},
    {RtMessage, SummariseMessage},
    {RtView, SummariseView},
    {RtFont, SummariseFont},
    {RtCursor, SummariseCursor},
    {RtScript, SummariseScript},
};

}  // namespace

int VerbSummary(ArgList& args, CliHost& host) {
  const auto rowArg = args.value("--row");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 1 && pos.size() != 3) return UsageError(host, "expected FILE or GAME TYPE NUMBER", kUsage);
  std::optional<long> row;
  if (rowArg) {
    row = ParseNumber(*rowArg);
    if (!row || *row < 0 || *row >= kSciVersionCount)
      return UsageError(host, "--row must be a generation row from 0 to " + std::to_string(kSciVersionCount - 1),
                        kUsage);
  }
  auto resource = LoadResourceArg(pos, host);
  if (!resource) return 1;
  if (row) resource->formatRow = int(*row);
  for (const auto& kind : kSummaries) {
    if (kind.type != resource->type) continue;
    const Lines lines = kind.summarise(*resource);
    if (!lines) return Fail(host, std::string(TypeInfo(resource->type).name) + " resource could not be decoded");
    for (const auto& line : *lines) std::cout << line << '\n';
    return 0;
  }
  return Fail(host, std::string("no summary for ") + TypeInfo(resource->type).name + " resources");
}

}  // namespace kestrane::cli
