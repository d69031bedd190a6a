#pragma once
// EditorServices: all that an editor window may use of the application around it. Editors
// never see the main window itself.
#include <QString>
#include <optional>

#include "core/archive/catalogue.h"
#include "core/bytes.h"

namespace kestrane {

class Game;
class GuiHost;
class TSynSCISyn;
class UserPrompts;
struct EditorRecord;
struct sCONFIG;

class EditorServices {
 public:
  virtual ~EditorServices() = default;
  // Messages, questions and the status line.
  virtual GuiHost& host() = 0;
  // The file choosers and modal dialogs (tests answer them).
  virtual UserPrompts& prompts() = 0;
  virtual const sCONFIG& settings() const = 0;
  // The same settings for the editors that remember their own (the script editor's font,
  // gutter and options); the application writes them out when it closes.
  virtual sCONFIG& config() = 0;
  // Where the program's include and lib folders, samples and help pages are.
  virtual QString programFolder() const = 0;
  // The script highlighter's attributes, shared by every window that shows script source.
  virtual TSynSCISyn& synSCISyn() = 0;
  // Starts the game in `folder` as Run Game does (the interpreter game.ini names, or scummvm).
  virtual void runGame(const QString& folder) = 0;
  // The open game, or null while none is open.
  virtual Game* openGame() = 0;
  // Adds `body` to the open game as a resource of `type`; the Add Resource dialog asks for its
  // number, offering `number` (-1: the lowest free one). The new entry's key, or nothing when
  // nothing was added (no game, cancelled, refused, failed).
  virtual std::optional<EntryKey> addResource(int type, const Bytes& body, int number) = 0;
  // An editor wrote into the open game through its writer (a compile): the windows that list
  // its resources show them as the catalogue holds them now.
  virtual void resourcesChanged() = 0;
  // Titles the window by its kind's caption rule: `prefix`, then for most kinds " - " and the
  // resource's name when bound, else the stand-alone file's name.
  virtual void setCaption(EditorRecord& record, const QString& prefix) = 0;
};

}  // namespace kestrane
