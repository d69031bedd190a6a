// Web > Check for Latest Version against a local HTTP server started by the test: the window's
// status lines for an equal label, a newer one, an answer shorter than 20 bytes, answers that
// are no label (an error page, an empty answer, no server at all), and what is asked.
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "app/help/Checkversion.h"
#include "app/help/version_answer.h"
#include "app/shell/Main.h"
#include "app_test_support.h"

namespace kestrane::apptest {

// Answers every request on 127.0.0.1 with one fixed response and keeps the last request.
class LocalHttpServer : public QObject {
  Q_OBJECT
 public:
  explicit LocalHttpServer(QByteArray response) : m_response(std::move(response)) {
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
  }
  bool listen() { return m_server.listen(QHostAddress::LocalHost); }
  QString url(const QString& path) const {
    return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }
  QByteArray request;

 private:
  void accept() {
    QTcpSocket* socket = m_server.nextPendingConnection();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
      request += socket->readAll();
      if (!request.contains("\r\n\r\n")) return;
      socket->write(m_response);
      socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
  QTcpServer m_server;
  QByteArray m_response;
};

QByteArray Http200(const QByteArray& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

const char* const kChecking = " Checking for the latest version...";
const char* const kFailed = "Error obtaining latest version information!";
const char* const kCurrent = "There is currently no newer version available.";
const char* const kNewer = "There is a newer version available!";

QByteArray Padded(const QByteArray& label) { return label.leftJustified(kVersionFileBytes, ' '); }

class UpdateCheckTest : public QObject {
  Q_OBJECT

  // Runs the main window's command and waits for the window's answer.
  static TDlgCheckVersion* RunCheck(MainFixture& f) {
    f.main->CheckforLatestVersion1->trigger();
    auto* check = f.main->findChild<TDlgCheckVersion*>("TDlgCheckVersion");
    if (!check) return nullptr;
    const bool answered = QTest::qWaitFor([check] { return check->lblStatus->text() != "Connecting..."; }, 10000);
    return answered ? check : nullptr;
  }

 private Q_SLOTS:
  void answers_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("detail");
    const QString done = QString(kChecking) + "done";
    const QString using30 = "You are using 3.0.\nThe latest version is ";
    QTest::newRow("equal label") << Http200(OwnVersionFileLabel()) << done << kCurrent << "";
    QTest::newRow("newer label") << Http200(Padded("3.1")) << done << kNewer << using30 + "3.1.";
    QTest::newRow("fewer than 20 bytes") << Http200("3.2") << done << kNewer << using30 + "3.2.";
    QTest::newRow("short with a line end") << Http200("3.0\r\n") << done << kCurrent << "";
    // Only the first 20 bytes are read: the rest of a longer answer counts for nothing.
    QTest::newRow("longer answer") << Http200(Padded("3.0") + "and then 4.0 later") << done << kCurrent << "";
    QTest::newRow("NUL ends the label") << Http200(QByteArray("3.5\0 9.9", 8)) << done << kNewer << using30 + "3.5.";
    // The server's text is shown as it is, never as markup.
    QTest::newRow("markup shown as text") << Http200("<b>4.0</b>") << done << kNewer << using30 + "<b>4.0</b>.";
    QTest::newRow("error page") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 30\r\nConnection: close\r\n\r\n"
                                              "<html>not here, sorry!</html>\n")
                                << kChecking << kFailed << "";
    QTest::newRow("empty answer") << Http200("") << kChecking << kFailed << "";
    QTest::newRow("connection closed") << QByteArray() << kChecking << kFailed << "";
  }

  void answers() {
    QFETCH(QByteArray, response);
    QFETCH(QString, title);
    QFETCH(QString, status);
    QFETCH(QString, detail);
    LocalHttpServer server(response);
    QVERIFY(server.listen());
    ResetSettings({{"UpdateUrl", server.url("/latest/version.txt")}});
    MainFixture f;
    f.main->show();
    TDlgCheckVersion* check = RunCheck(f);
    QVERIFY(check);
    QCOMPARE(check->windowTitle(), QString("Check for the Latest Version"));
    QVERIFY(check->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(check->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(check->lblTitle->text(), title);
    QCOMPARE(check->lblStatus->text(), status);
    QCOMPARE(check->lblDetail->text(), detail);
    QCOMPARE(check->lblDetail->textFormat(), Qt::PlainText);
    QVERIFY(check->lblStatus->styleSheet().contains("bold") == (status == kNewer));
    // One GET of the file, as "Kestrane", accepting anything.
    QVERIFY(server.request.startsWith("GET /latest/version.txt HTTP/1.1\r\n"));
    QVERIFY(server.request.contains("\r\nUser-Agent: Kestrane\r\n"));
    QVERIFY(server.request.contains("\r\nAccept: */*\r\n"));
    QVERIFY(f.reports.isEmpty());
    // OK closes the window, which frees itself.
    QPointer<TDlgCheckVersion> alive(check);
    check->btnOK->click();
    QTRY_VERIFY(!alive);
  }

  void noServerListening() {
    quint16 port = 0;
    {
      QTcpServer probe;
      QVERIFY(probe.listen(QHostAddress::LocalHost));
      port = probe.serverPort();
    }  // closed: nothing listens on the port now
    ResetSettings({{"UpdateUrl", QString("http://127.0.0.1:%1/version.txt").arg(port)}});
    MainFixture f;
    TDlgCheckVersion* check = RunCheck(f);
    QVERIFY(check);
    QCOMPARE(check->lblStatus->text(), QString(kFailed));
    check->close();
  }

  void anAddressThatIsNoWebAddressIsAFailedRequest() {
    ResetSettings({{"UpdateUrl", "file:///etc/hostname"}});
    MainFixture f;
    TDlgCheckVersion* check = RunCheck(f);
    QVERIFY(check);
    QCOMPARE(check->lblStatus->text(), QString(kFailed));
    check->close();
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::UpdateCheckTest;
KESTRANE_APP_TEST(UpdateCheckTest);
#include "test_update_check.moc"
