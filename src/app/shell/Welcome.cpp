/*
 * Shows five welcome pages in a stacked widget, built once in the constructor from kPages. Next
 * follows the kNext table instead of the stack order. Reaching the page whose kNext entry is -1
 * swaps the buttons: Next is disabled, and Finish is enabled and made the default. Finish writes
 * false into the caller's bool, which is held by reference, and accepts; closing any other way
 * leaves that bool untouched.
 */
#include "app/shell/Welcome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrane {

namespace {

// One page's heading, shown wrapped in an h2 label, and its word-wrapped body text.
struct Page {
  const char* heading;
  const char* body;
};

// Pages 1 to 5 in their own numbering; Next shows them in the order 1, 2, 3, 5, 4.
const Page kPages[] = {
    {"Welcome to Kestrane 3",
     "Kestrane makes adventure games for Sierra's SCI interpreter: pictures, views, fonts, cursors, "
     "texts, the parser vocabulary and scripts, all in one place."},
    {"Your first game",
     "Choose File > New Game to start from the template game: a room, an ego who walks with the arrow keys "
     "and the class system's scripts in its src folder, ready to compile."},
    {"Learning more",
     "The help pages explain every editor and the script language. News and examples are on our web site:"},
    {"Have fun!",
     "Press Finish to start. You can show these pages again from Settings > Show Welcome Screen."},
    {"Playing your game",
     "Run Game (F5) starts the game in scummvm, the free SCI interpreter, or in dosbox with the game's own "
     "interpreter. Compile and Run in the script editor does both in one step."},
};
constexpr int kNext[] = {1, 2, 4, -1, 3};  // the index Next leads to from each index

}  // namespace

// The referenced bool must outlive the dialog, since Finish writes through it.
TDlgWelcome::TDlgWelcome(QWidget* parent, bool& showWelcome) : QDialog(parent), m_showWelcome(showWelcome) {
  setObjectName("TDlgWelcome");
  setWindowTitle("Welcome to Kestrane 3");
  pcPages = new QStackedWidget;
  pcPages->setObjectName("pcPages");
  for (int i = 0; i < 5; ++i) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(QString("<h2>%1</h2>").arg(kPages[i].heading));
    auto* body = new QLabel(kPages[i].body);
    body->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(body);
    // Index 2 is page 3, whose body ends with a colon; the link label follows it.
    if (i == 2) {
      lblWebSite = new QLabel(QString("<a href=\"%1\">%1</a>").arg(kWebSite));
      lblWebSite->setObjectName("lblWebSite");
      lblWebSite->setOpenExternalLinks(true);
      layout->addWidget(lblWebSite);
    }
    layout->addStretch(1);
    pcPages->addWidget(page);
  }
  btnNext = new QPushButton("Next >>");
  btnNext->setObjectName("btnNext");
  btnNext->setDefault(true);
  btnFinish = new QPushButton("Finish");
  btnFinish->setObjectName("btnFinish");
  // Finish stays disabled until Next reaches the last page in the kNext order.
  btnFinish->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnFinish);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcPages, 1);
  layout->addLayout(buttons);
  resize(460, 300);
  connect(btnNext, &QPushButton::clicked, this, [this] { NextClick(); });
  connect(btnFinish, &QPushButton::clicked, this, [this] { FinishClick(); });
}

// Stack index 0 is page 1, so index 4 reports 5.
int TDlgWelcome::page() const { return pcPages->currentIndex() + 1; }

// From index 2, kNext gives 4; kNext[4] is 3, not -1, so the buttons stay as they are. From index
// 4 it gives 3, and kNext[3] is -1, so Next is disabled and Finish takes over.
void TDlgWelcome::NextClick() {
  const int next = kNext[pcPages->currentIndex()];
  // Guards the last page, where Next is already disabled.
  if (next < 0) return;
  pcPages->setCurrentIndex(next);
  const bool last = kNext[next] < 0;
  btnNext->setEnabled(!last);
  btnFinish->setEnabled(last);
  // Makes Enter press Finish on the last page, as it pressed Next before.
  if (last) btnFinish->setDefault(true);
}

void TDlgWelcome::FinishClick() {
  m_showWelcome = false;
  accept();
}

}  // namespace kestrane
