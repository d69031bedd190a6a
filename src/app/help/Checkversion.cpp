/*
 * Runs the update check. The constructor lays out a frameless panel. start checks the address and
 * sends one GET. readAnswer collects at most kVersionFileBytes of a successful answer, and finish
 * judges those bytes with JudgeVersionAnswer and fills the status lines. At each step of progress
 * the banner image is rolled 8 pixels to the right as a sign of activity. Every failure goes
 * through fail, and eventFilter lets the title label drag the window.
 */
#include "app/help/Checkversion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/help/version_answer.h"
#include "core/version.h"

namespace kestrane {
namespace {

constexpr int kBannerHeight = 8;
constexpr int kBannerStep = 8;
constexpr int kTransferTimeoutMs = 15000;
const char* const kTitle = " Checking for the latest version...";
const char* const kFailed = "Error obtaining latest version information!";

QImage MakeBanner(int width) {
  QImage image(width, kBannerHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, 0);
  gradient.setColorAt(0, QColor(0x20, 0x3a, 0x60));
  gradient.setColorAt(0.5, QColor(0x90, 0xb0, 0xe0));
  gradient.setColorAt(1, QColor(0x20, 0x3a, 0x60));
  painter.fillRect(image.rect(), gradient);
  return image;
}

// The image moved `by` pixels to the right, what falls off the right edge coming back at the left.
QImage RolledRight(const QImage& image, int by) {
  QImage rolled(image.size(), image.format());
  QPainter painter(&rolled);
  // Two draws fill the whole image, so nothing of its uninitialised contents shows. For a width of
  // 360 and `by` 8, the first draw covers x 8 to 359 and the second covers -352 to 7, so the last
  // 8 columns come back at 0 to 7.
  painter.drawImage(by, 0, image);
  painter.drawImage(by - image.width(), 0, image);
  return rolled;
}

}  // namespace

TDlgCheckVersion::TDlgCheckVersion(const QUrl& versionFile, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog), m_url(versionFile) {
  setObjectName("TDlgCheckVersion");
  setWindowTitle("Check for the Latest Version");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedWidth(360);
  lblTitle = new QLabel(kTitle, this);
  lblTitle->setObjectName("lblTitle");
  lblTitle->setStyleSheet("background: #203a60; color: white; font-weight: bold; padding: 4px;");
  lblTitle->installEventFilter(this);
  imBanner = new QLabel(this);
  imBanner->setObjectName("imBanner");
  // 360 matches the fixed width, so the banner spans the panel.
  m_banner = MakeBanner(360);
  imBanner->setPixmap(QPixmap::fromImage(m_banner));
  lblStatus = new QLabel("Connecting...", this);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setTextFormat(Qt::PlainText);
  // The detail line quotes what the server sent: shown as plain text, never as markup.
  lblDetail = new QLabel(this);
  lblDetail->setObjectName("lblDetail");
  lblDetail->setTextFormat(Qt::PlainText);
  lblDownload = new QLabel(QString("<a href=\"%1\">Click here to go to the download page.</a>").arg(kDownloadPageUrl), this);
  lblDownload->setObjectName("lblDownload");
  lblDownload->setOpenExternalLinks(true);
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::close);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 6, 10, 10);
  body->addWidget(lblStatus);
  body->addWidget(lblDetail);
  body->addWidget(lblDownload);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(lblTitle);
  layout->addWidget(imBanner);
  layout->addLayout(body);
  setStyleSheet("TDlgCheckVersion { border: 1px solid #203a60; }");
  // For a top-level parent, geometry is in screen coordinates, the same space move uses for this
  // dialog window, so the panel's centre is placed on the parent's centre.
  if (parent) move(parent->geometry().center() - rect().center());
}

void TDlgCheckVersion::start() {
  turnBanner();
  // An invalid address, or one that is not http or https, ends at once in the failure text, and no
  // network manager is created.
  if (!m_url.isValid() || (m_url.scheme() != "http" && m_url.scheme() != "https")) return fail();
  m_network = new QNetworkAccessManager(this);
  m_network->setProxy(QNetworkProxy::NoProxy);
  QNetworkRequest request(m_url);
  request.setHeader(QNetworkRequest::UserAgentHeader, "Kestrane");
  request.setRawHeader("Accept", "*/*");
  // Always going to the network and saving nothing to the cache means an earlier answer can never
  // stand in for the current one.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // A transfer that stalls for 15 seconds is aborted by Qt. finished then reports an error, and
  // answered turns it into the failure text.
  request.setTransferTimeout(kTransferTimeoutMs);
  m_reply = m_network->get(request);
  // readyRead can fire several times, and each time adds to m_received. finished fires once, at
  // the end.
  connect(m_reply, &QNetworkReply::readyRead, this, &TDlgCheckVersion::readAnswer);
  connect(m_reply, &QNetworkReply::finished, this, &TDlgCheckVersion::answered);
  turnBanner();
}

void TDlgCheckVersion::readAnswer() {
  // An error page is no label: the finished signal reports the failure.
  const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (m_reply->error() != QNetworkReply::NoError || status < 200 || status > 299) return;
  // Reads only what the limit leaves: with 12 of 20 bytes already received, at most 8 more are
  // read.
  m_received += m_reply->read(kVersionFileBytes - m_received.size());
  turnBanner();
  // The label is all we read: the rest of a longer answer is not fetched.
  if (m_received.size() >= kVersionFileBytes) {
    // Disconnecting first matters because abort emits finished, and answered would then report the
    // cancellation as a failure after finish has already shown the result.
    disconnect(m_reply, nullptr, this, nullptr);
    m_reply->abort();
    finish();
  }
}

void TDlgCheckVersion::answered() {
  if (m_reply->error() != QNetworkReply::NoError) return fail();
  // Reading here picks up bytes that arrived without a readyRead. If that reaches the limit,
  // readAnswer has already called finish, and the size check below prevents a second call.
  readAnswer();
  if (m_received.size() < kVersionFileBytes) finish();
}

void TDlgCheckVersion::fail() {
  lblStatus->setText(kFailed);
}

void TDlgCheckVersion::finish() {
  const VersionAnswer answer = JudgeVersionAnswer(m_received);
  // An answer JudgeVersionAnswer cannot use gets the same failure line as a network error.
  if (answer.kind == VersionAnswer::Unusable) return fail();
  lblTitle->setText(QString(kTitle) + "done");
  turnBanner();
  if (answer.kind == VersionAnswer::Current) {
    lblStatus->setText("There is currently no newer version available.");
  } else {
    lblStatus->setText("There is a newer version available!");
    lblStatus->setStyleSheet("font-weight: bold;");
    // answer.latest comes from the server, and lblDetail was set to plain text so it is never read
    // as markup.
    lblDetail->setText(QString("You are using ") + kVersionLabel + ".\nThe latest version is " + answer.latest + ".");
  }
}

void TDlgCheckVersion::turnBanner() {
  m_banner = RolledRight(m_banner, kBannerStep);
  imBanner->setPixmap(QPixmap::fromImage(m_banner));
}

bool TDlgCheckVersion::eventFilter(QObject* watched, QEvent* event) {
  // Only presses and moves on the title label are handled here. A left press records the cursor's
  // offset from the frame's top-left. A move with the left button held places the frame at that
  // offset, and returning true keeps the label from seeing the event.
  const bool mouseEvent = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
  if (watched != lblTitle || !mouseEvent) return QDialog::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
    m_dragFrom = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
    return true;
  }
  if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
    move(mouse->globalPosition().toPoint() - m_dragFrom);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kestrane
