#pragma once

#include "calc/plan.h"
#include "calc/zestaw.h"
#include "widgets/controls.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace zakresomat::plan {
class PathProfile;
class RangeChart;
}  // namespace zakresomat::plan

// Planning the link: what the cable length of one end does to the rate
// scale, and how high both antennas must stand for the path to clear the
// obstacles at a planned distance. It works on a copy of the link as the
// settings accepted it and writes nothing back.
//
// The first page draws the five distances of the rate scale over every
// cable length of the end chosen by "Zestaw 1" or "Zestaw 2" (calc::
// ratesOverLength, Calculate's own computation for each length), and
// writes them out for the length pointed at. The second page takes a
// distance in metres, starting at the link's optimal range, and shows the
// rate reached there with the clearance the path needs (calc::clearanceAt),
// in words and as a side view.
//
// Modal, hidden between showings; the main window creates it when it is
// first opened, and each opening starts at the first page. Esc, "Zamknij" and the title bar's close
// button close it.
class TfrmPlan : public zakresomat::widgets::ModalWindow {
  Q_OBJECT

 public:
  explicit TfrmPlan(QWidget* parent = nullptr);
  ~TfrmPlan() override;

  // Takes a copy of `accepted` (UstawieniaOK up) and shows its plan with
  // the decimal separator `separator`: set 1's cable varies, the current
  // length is its length from the settings, and the distance is the optimal
  // range, kept within the field's 1 m to 100 km.
  void ShowLink(const zakresomat::calc::Link& accepted, char separator);

  // Handlers, named after their controls and events.
  void optZestaw1Click();
  void optZestaw2Click();
  void chtZasiegChange();
  void edtOdlegloscChange();
  void btnZamknijClick();

  // The two pages: "Zasięg a długość kabla" and "Wysokość anten".
  QTabWidget* PageControl;
  QWidget* TabSheet1;

  // Range against cable length.
  QRadioButton* optZestaw1;
  QRadioButton* optZestaw2;
  zakresomat::plan::RangeChart* chtZasieg;
  zakresomat::widgets::TextLabel* lblDlugosc;  // "Kabel zestawu 1: 12 m"
  zakresomat::widgets::TextLabel* lbl11mb;
  zakresomat::widgets::TextLabel* lbl5mb;
  zakresomat::widgets::TextLabel* lbl2mb;
  zakresomat::widgets::TextLabel* lbl1mb;
  zakresomat::widgets::TextLabel* lblOutOfRange;

  // Antenna height at a planned distance.
  QWidget* TabSheet2;
  QSpinBox* edtOdleglosc;
  zakresomat::widgets::TextLabel* lblCzestotliwosc;
  zakresomat::widgets::TextLabel* lblPredkosc;
  zakresomat::widgets::TextLabel* lblFresnel;
  zakresomat::widgets::TextLabel* lblFresnel60;
  zakresomat::widgets::TextLabel* lblWybrzuszenie;
  zakresomat::widgets::TextLabel* lblWysokosc;
  zakresomat::plan::PathProfile* imgProfil;

  QPushButton* btnZamknij;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setupWindow();
  void setupChartPanel();
  void setupHeightPanel();
  void setupKeyboard();
  void setupAccessibility();
  void showSweep(std::uint8_t setNo);
  QString distanceText(const std::optional<std::int64_t>& metres) const;

  zakresomat::calc::Link link_;
  zakresomat::calc::RateScale scale_;  // the accepted link's own
  std::uint8_t setNo_ = 1;             // the set whose cable varies
  char separator_ = ',';
};

// The planning window; null until it is first opened.
extern TfrmPlan* frmPlan;
