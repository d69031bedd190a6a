#pragma once
// TDlgCheckVersion: the update check's window. A borderless panel that stays on top, moved by
// dragging its title line. It asks the server for the latest release's label (one GET of the
// address in the UpdateUrl setting, nothing sent besides the request itself), reads at most
// 20 bytes of the answer and says whether a newer version is available. Every failure ends in
// its status line; it frees itself when closed.
#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QUrl>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

namespace kestrane {

class TDlgCheckVersion : public QDialog {
  Q_OBJECT
 public:
  TDlgCheckVersion(const QUrl& versionFile, QWidget* parent);

  // Sends the request; the answer fills the status lines when it comes.
  void start();

  QLabel* lblTitle;
  QLabel* lblStatus;
  QLabel* lblDetail;
  QLabel* lblDownload;
  QLabel* imBanner;
  QPushButton* btnOK;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void readAnswer();
  void answered();
  void fail();
  void finish();
  void turnBanner();

  QUrl m_url;
  QNetworkAccessManager* m_network = nullptr;
  QNetworkReply* m_reply = nullptr;
  QByteArray m_received;
  QImage m_banner;
  QPoint m_dragFrom;
};

}  // namespace kestrane
