#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <variant>

#include "calc/geo.h"
#include "calc/linkFile.h"
#include "calc/plan.h"
#include "calc/zestaw.h"
#include "widgets/controls.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The two sites of the link: a name and a place on the map for each end,
// and what follows from them as the user types: the path's length, where
// each antenna points, and at that length what the accepted link carries
// and the clearance it needs, worded as the planning window's height page.
// A place is typed as a map copies it, latitude and longitude in one field
// (calc::readGeoPoint); an empty field is no place.
//
// Modal, hidden between showings; the main window makes it when first
// asked for it and takes the sites back only after OK, which refuses a
// field that holds no place, naming it. Esc is "Anuluj".
class TfrmMiejsca : public zakresomat::widgets::ModalWindow {
  Q_OBJECT

 public:
  explicit TfrmMiejsca(QWidget* parent = nullptr);
  ~TfrmMiejsca() override;

  // Puts `sites` in the fields, written with `separator`, and figures the
  // rates of `accepted` (UstawieniaOK up) for the path, ready to be shown.
  void ShowSites(const std::array<zakresomat::calc::Site, 2>& sites,
                 const zakresomat::calc::Link& accepted, char separator);
  // The sites in the fields, as OK leaves them; names without the blanks
  // around them. Only after OK are all the places sure to be read.
  std::array<zakresomat::calc::Site, 2> sites() const;

  // Handlers, named after their controls and events.
  void edtChange();
  void btnOKClick();

  // The fields of one end, in the order Tab takes them.
  struct EndFields {
    QLabel* lblNazwa;
    QLineEdit* edtNazwa;
    QLabel* lblWspolrzedne;
    QLineEdit* edtWspolrzedne;
  };
  std::array<EndFields, 2> ends;

  QLabel* lblPrzyklad;  // how a place may be typed
  QLabel* lblBlad;      // why there is no path: a field that holds no place, or too long a path
  zakresomat::widgets::TextLabel* lblDlugosc;
  zakresomat::widgets::TextLabel* lblAzymut1;
  zakresomat::widgets::TextLabel* lblAzymut2;
  zakresomat::widgets::TextLabel* lblPredkosc;
  zakresomat::widgets::TextLabel* lblFresnel;
  zakresomat::widgets::TextLabel* lblFresnel60;
  zakresomat::widgets::TextLabel* lblWybrzuszenie;
  zakresomat::widgets::TextLabel* lblWysokosc;
  QPushButton* btnOK;
  QPushButton* btnAnuluj;

 private:
  void setupFields(QWidget* surface);
  void setupFigures(QWidget* surface);
  void setupAccessibility();
  // The place in end `index`'s field: none for an empty field, else the
  // point or readGeoPoint's message, which names the field by its label.
  std::variant<std::optional<zakresomat::calc::GeoPoint>, std::string> place(
      std::size_t index) const;

  zakresomat::calc::RateScale scale_{};
  char separator_ = ',';
};

// The sites' window; null until it is first opened.
extern TfrmMiejsca* frmMiejsca;
