#pragma once
// TDlgNewRoom: writes the source of a new room (rm%03d.sc) into a source folder, with the `use`
// lines of the object files ticked in its list, and names it in the open game's game.ini.
#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kestrane {

class EditorServices;

class TDlgNewRoom : public QDialog {
  Q_OBJECT
 public:
  TDlgNewRoom(QWidget* parent, EditorServices& services, const QString& directory);
  // The file OK wrote; empty until then.
  const QString& createdPath() const { return m_created; }
  // Fills the Uses list from the object files of `directory`, which becomes the target.
  void setDirectory(const QString& directory);

  QLineEdit* Edit1;  // room number
  QRadioButton* rbSameAsScript;
  QRadioButton* rbOther;
  QLineEdit* Edit2;  // picture number
  QListWidget* CheckListBox1;
  QLineEdit* Edit3;  // directory
  QPushButton* btnBrowse;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 private:
  void BrowseClick();
  void OKClick();
  // Names the room's script in the open game's game.ini, when it has one.
  void registerInGame(int room);

  EditorServices& m_services;
  QString m_created;
};

}  // namespace kestrane
