#pragma once
// TDlgWelcome: the five welcome pages shown at start while the ShowWelcome setting is on.
// "Next >>" walks pages 1, 2, 3, 5 and ends on 4, where "Finish" takes over; "Finish" turns
// the setting off, any other way of closing leaves it on.
#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace kestrane {

class TDlgWelcome : public QDialog {
 public:
  // `showWelcome` is the setting Finish turns off.
  TDlgWelcome(QWidget* parent, bool& showWelcome);

  // The page shown, numbered 1 to 5 as the pages are.
  int page() const;

  QStackedWidget* pcPages;
  QPushButton *btnNext, *btnFinish;
  QLabel* lblWebSite;

 private:
  void NextClick();
  void FinishClick();

  bool& m_showWelcome;
};

// The address of the maker's web site that page 3 links to.
inline constexpr const char* kWebSite = "https://kestrane.example.org/";

}  // namespace kestrane
