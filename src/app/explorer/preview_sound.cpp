/*
 * Shows a page saying that sounds are handled by an external tool, with a button that starts the
 * tool and extracts the selected sound resource into a "sounds" folder in the user's cache.
 * Success is reported on the status line.
 */
#include "app/explorer/preview_sound.h"

#include <QDir>
#include <QStandardPaths>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/explorer/Explorer.h"
#include "app/shell/Main.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"

namespace kestrane {

SoundPreviewPage::SoundPreviewPage(TWndMain& main, TWndExplorer& explorer, QWidget* parent)
    : QWidget(parent), m_main(main), m_explorer(explorer) {
  setObjectName("SoundPage");
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(
      "Sound resources are neither played nor edited in Kestrane.\n\n"
      "An external sound tool (Tonebench), installed in Kestrane's plugins folder, can open them. "
      "The button below hands the selected sound to it.", this);
  text->setObjectName("lblSoundInfo");
  text->setWordWrap(true);
  layout->addWidget(text);
  btnSoundTool = new QPushButton("Open in the Sound Tool", this);
  btnSoundTool->setObjectName("btnSoundTool");
  connect(btnSoundTool, &QPushButton::clicked, this, &SoundPreviewPage::openInSoundTool);
  layout->addWidget(btnSoundTool, 0, Qt::AlignLeft);
  layout->addStretch();
}

void SoundPreviewPage::openInSoundTool() {
  // The tool is started whatever is selected. Extraction follows only when exactly one entry is
  // selected, so zero or several selected rows start the tool without a file.
  m_main.Tonebench1Click();
  const std::vector<ResourceEntry*> entries = m_explorer.selectedEntries();
  if (entries.size() != 1) return;
  ResourceEntry* entry = entries.front();
  // The program's folder is read-only once installed: the copy goes to the user's cache.
  const QString temp = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath("sounds");
  // mkpath also succeeds when the folder already exists, so every extraction uses the same folder.
  QDir().mkpath(temp);
  // The file is named after the resource's type and number, so extracting the same sound again
  // targets the same path.
  const QString file = QDir(temp).filePath(QString::fromStdString(ResourceName(entry->type, entry->number)));
  // readSucceeded judges the extraction result; the status message is shown only when it passes.
  if (m_explorer.readSucceeded(ExtractResource(m_main.game(), *entry, file.toStdString())))
    m_main.host().status((file + " successfully extracted.").toStdString());
}

}  // namespace kestrane
