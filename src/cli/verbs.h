/*
 * Declares the command-line verbs. Each one takes the parsed argument list and the host and
 * returns an int status, and each matches VerbFn so that all of them can share one dispatch table.
 */
#pragma once
// Every verb of kestrane-cli: one source file each, registered in main.cpp's table.
#include "cli/cli_args.h"
#include "cli/cli_host.h"

namespace kestrane::cli {

using VerbFn = int (*)(ArgList& args, CliHost& host);

int VerbInfo(ArgList& args, CliHost& host);
int VerbList(ArgList& args, CliHost& host);
int VerbExtract(ArgList& args, CliHost& host);
int VerbExtractAll(ArgList& args, CliHost& host);
int VerbAdd(ArgList& args, CliHost& host);
int VerbRemove(ArgList& args, CliHost& host);
int VerbRenumber(ArgList& args, CliHost& host);
int VerbRebuild(ArgList& args, CliHost& host);
int VerbDump(ArgList& args, CliHost& host);
int VerbPack(ArgList& args, CliHost& host);
int VerbExportView(ArgList& args, CliHost& host);
int VerbSummary(ArgList& args, CliHost& host);
int VerbRenderPic(ArgList& args, CliHost& host);
int VerbCompile(ArgList& args, CliHost& host);
int VerbDisasm(ArgList& args, CliHost& host);
int VerbNewGame(ArgList& args, CliHost& host);

}  // namespace kestrane::cli
