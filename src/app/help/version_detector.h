#pragma once
// Tools > SCI Version Detector: asks for an interpreter executable and reports the version
// label found in it.
class QWidget;

namespace kestrane {

class Host;
class UserPrompts;

// Shows the file-open dialog (SCIV.EXE, programs); cancelling ends the command. The result or
// the reason there is none goes to `host`.
void RunVersionDetector(QWidget* parent, UserPrompts& prompts, Host& host);

}  // namespace kestrane
