// TWndMain: Run Game, the sound tool, sample resources, the command-line argument and the
// small dialogs.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "app/explorer/Explorer.h"
#include "app/shell/About.h"
#include "app/shell/Main.h"
#include "app/shell/Settings.h"
#include "app/shell/command_line.h"
#include "core/archive/ini_file.h"
#include "app/shell/run_game.h"
#include "core/archive/resource_types.h"

namespace kestrane {

// Reads the game folder's launch settings. With no executable recorded, a launch without one is
// tried first. Failing that, the user picks the executable, its name is saved, and PlanLaunch
// builds the plan from it. Every failure after planning ends in one error report.
void TWndMain::RunGame(const QString& folder) {
  IniFile ini(LaunchSettingsFile(folder).toStdString());
  QString executable = QString::fromStdString(ini.value("Game", "Executable"));
  // A game without a DOS executable of its own runs in scummvm at once, when that is the way.
  std::optional<LaunchPlan> plan;
  if (executable.isEmpty()) plan = PlanWithoutExecutable(folder, m_config.GameLauncher, FindInstalledProgram);
  // Reached when no plan was found and either the settings file is missing or it names no
  // executable.
  if (!plan && (!ini.exists() || executable.isEmpty())) {
    m_host.report(MessageKind::Message, "Please select the game's executable (ie. SCIV.EXE)");
    const QStringList chosen = m_prompts->chooseOpenFiles(this, "Run Game", QDir(folder).filePath("SCIV.EXE"),
                                                          "Programs (*.exe, *.com, *.bat)|*.exe;*.com;*.bat", false);
    if (chosen.isEmpty()) return;
    // Only the file name is kept, so the executable is resolved against the game folder below.
    executable = QFileInfo(chosen.first()).fileName();
    ini.setValue("Game", "Executable", executable.toStdString());
    // A failed save ends the command before any launch.
    if (!ini.save(m_host)) return;
  }
  if (!plan) plan = PlanLaunch(folder, executable, m_config.GameLauncher, FindInstalledProgram);
  // Used only in the error message: the planned program when launching without an executable,
  // otherwise the folder joined with the executable.
  const QString path = executable.isEmpty() && plan ? plan->program : QDir(folder).filePath(executable);
  // Short-circuit order: CompleteLaunch runs only when there is a plan, and the process starts
  // only when CompleteLaunch succeeds.
  if (!plan || !CompleteLaunch(*plan) ||
      !QProcess::startDetached(plan->program, plan->arguments, plan->workingDirectory))
    m_host.report(MessageKind::Error, ("Error executing game executable: \"" + path + "\"!").toStdString());
}

void TWndMain::Tonebench1Click() {
  QString tool = QDir(m_programFolder).filePath("plugins/tonebench");
  // The tool is looked for first without an extension, then with .exe.
  if (!QFileInfo::exists(tool)) tool += ".exe";
  if (!QFileInfo::exists(tool)) {
    m_host.report(MessageKind::Message,
                  ("Tonebench.exe not found in the Kestrane plugins directory!\n\nPlease make sure to extract it to :\n" +
                   tool + "\nor it can not be executed from within Kestrane.")
                      .toStdString());
    return;
  }
  // The tool runs detached, with its own folder as the working directory.
  if (!QProcess::startDetached(tool, {}, QFileInfo(tool).absolutePath()))
    m_host.report(MessageKind::Error, ("Error executing " + tool + "!").toStdString());
}

void TWndMain::AddSample(const QString& file) {
  const PendingArgument sample = ClassifyArgument(file);
  if (sample.kind == ArgumentKind::InvalidResource) {
    m_host.report(MessageKind::Error, sample.error.toStdString());
    return;
  }
  // Only a resource with a type of 0 or more is added, and only while the explorer is open. The
  // number -1 is passed through to AddResourceData.
  if (sample.type >= 0 && m_explorer) m_explorer->AddResourceData(sample.type, sample.data, -1);
}

void TWndMain::ProcessPendingArgument(QString argument) {
  const PendingArgument pending = ClassifyArgument(std::move(argument));
  switch (pending.kind) {
    case ArgumentKind::Nothing: return;
    case ArgumentKind::GameFolder: OpenGameAt(pending.path); return;
    case ArgumentKind::Missing:
    case ArgumentKind::InvalidResource:
    case ArgumentKind::UnsupportedResource: m_host.report(MessageKind::Error, pending.error.toStdString()); return;
    case ArgumentKind::ScriptSource:
    case ArgumentKind::ScriptHeader:
    case ArgumentKind::Resource: break;
  }
  const bool header = pending.kind == ArgumentKind::ScriptHeader;
  // Resources keep their classified type. A header opens as RtScriptHeader with
  // EditorFlag::Header, and a script source opens as RtScript.
  const int type = pending.kind == ArgumentKind::Resource ? pending.type : header ? RtScriptHeader : RtScript;
  std::optional<Bytes> data;
  if (pending.kind == ArgumentKind::Resource) data = pending.data;
  // OpenEditor returns null when no kind is registered for the type or its window cannot be made.
  if (!OpenEditor(type, nullptr, header ? EditorFlag::Header : 0, std::move(data), 1, pending.path))
    m_host.report(MessageKind::Message, "Sorry, unimplemented.");
}

void TWndMain::About1Click() {
  TDlgAbout about(this);
  about.exec();
}

void TWndMain::Settings1Click(int page) {
  TDlgSettings settings(*this, page);
  settings.exec();
}

}  // namespace kestrane
