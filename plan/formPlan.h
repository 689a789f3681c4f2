#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/plan.h"
#include "calc/zestaw.h"
#include "widgets/controls.h"

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShortcut;
class QShowEvent;
class QTabWidget;
class QTableWidget;

namespace zakresomat::plan {
class PathProfile;
class RangeChart;
}  // namespace zakresomat::plan

// Planning the link: what the cable length of one end does to the rate
// scale, and how high both antennas must stand for the path to clear the
// obstacles at a planned distance. It works on a copy of the link as the
// settings accepted it and writes nothing back; the main window reads the
// distance left in the field when it closes (plannedDistance).
//
// The first page draws how far each rate holds (calc::rateReach of
// Calculate's own results) over every cable length of the end chosen by
// "Zestaw 1" or "Zestaw 2"; the chart is a slider over the lengths, and the
// figures beside it are those of the chosen length. The second page holds
// the same figures as a table, one row a length. The third takes a distance
// in metres, starting at the link's optimal range, and shows what the link
// carries there (calc::rateAtDistance, with the cable lengths of the chart,
// which it names) and the clearance the path needs (calc::clearanceAt), in
// words and as a side view.
//
// Modal, hidden between showings; the main window creates it when it is
// first opened, and QDialog centres it over the main window at each
// opening, which starts at the first page. Esc, "Zamknij" and the title
// bar's close button close it.
class TfrmPlan : public zakresomat::widgets::ModalWindow {
  Q_OBJECT

 public:
  explicit TfrmPlan(QWidget* parent = nullptr);
  ~TfrmPlan() override;

  // Takes a copy of `accepted` (UstawieniaOK up) and shows its plan with
  // the decimal separator `separator`: set 1's cable varies, the chosen
  // length is its length from the settings, and the distance is `distance`
  // (a link file's, within the field's 1 m to 100 km) or else the optimal
  // range, kept within that span. `pathLength` (m), the path between the
  // link's two sites where it has both, is shown beside the distance, so
  // that the planner sees where a distance came from.
  void ShowLink(const zakresomat::calc::Link& accepted, char separator,
                std::optional<int> distance = std::nullopt,
                std::optional<double> pathLength = std::nullopt);

  // The distance in the field, while it holds one: a whole number of
  // metres within calc::kMinPlannedDistance to calc::kMaxPlannedDistance.
  std::optional<int> plannedDistance() const;

  // Handlers, named after their controls and events.
  void optZestaw1Click();
  void optZestaw2Click();
  void chtZasiegChange();
  void tblZasiegSelect();
  void edtOdlegloscChange();
  void btnZamknijClick();

  // The pages: "Zasięg a długość kabla", "Tabela zasięgów", "Wysokość anten".
  QTabWidget* PageControl;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;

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

  // The same figures, a row for each length.
  QTableWidget* tblZasieg;

  // Antenna height at a planned distance.
  QLineEdit* edtOdleglosc;
  QLabel* lblBlad;                           // why the text in the field is not a distance
  zakresomat::widgets::TextLabel* lblTrasa;  // the sites' path, where the link has one
  zakresomat::widgets::TextLabel* lblKable;  // the cable lengths computed with
  zakresomat::widgets::TextLabel* lblCzestotliwosc;
  zakresomat::widgets::TextLabel* lblPredkosc;
  zakresomat::widgets::TextLabel* lblFresnel;
  zakresomat::widgets::TextLabel* lblFresnel60;
  zakresomat::widgets::TextLabel* lblWybrzuszenie;
  zakresomat::widgets::TextLabel* lblWysokosc;
  zakresomat::plan::PathProfile* imgProfil;

  QPushButton* btnZamknij;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setupWindow();
  void setupChartPanel();
  void setupTablePanel();
  void setupHeightPanel();
  void setupKeyboard();
  void setupAccessibility();
  void showSweep(std::uint8_t setNo);
  void showHeights();
  void stepDistance(int metres);
  void copyTable() const;

  zakresomat::calc::Link link_;
  std::uint8_t setNo_ = 1;  // the set whose cable varies
  char separator_ = ',';
  QShortcut* distanceKey_ = nullptr;  // Alt+O from the pages the field is not on
};

// The planning window; null until it is first opened.
extern TfrmPlan* frmPlan;
