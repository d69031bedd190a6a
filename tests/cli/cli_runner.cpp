/*
 * Runs the kestrane-cli binary in a forked child whose stdout and stderr go to two files in
 * `scratch`, waits for it, then reads both files back. The status stays -1 unless the child exited
 * normally, and an exec that fails exits with 127. Every run truncates the same two file names, so
 * runs that share a scratch directory must not overlap.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace kestrane::test {

CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  const auto outPath = scratch / "cli-stdout.txt", errPath = scratch / "cli-stderr.txt";
  std::vector<std::string> argv{KESTRANE_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  // `data()` gives the non-const `char*` that `execv` wants; the pointers stay valid because
  // `argv` outlives the exec.
  for (auto& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);

  CliRun run;
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    execv(cargs[0], cargs.data());
    // `_exit` leaves the child without running the parent's atexit handlers or flushing the stdio
    // buffers it copied.
    _exit(127);
  }
  int status = 0;
  // If the fork fails, the wait fails or the child is killed by a signal, the status keeps its -1.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.out = Slurp(outPath);
  run.err = Slurp(errPath);
  return run;
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Bytes SlurpBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace kestrane::test
