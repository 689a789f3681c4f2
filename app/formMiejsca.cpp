#include "app/formMiejsca.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "plan/formPlan.h"
#include "plan/pathProfile.h"
#include "plan/rangeChart.h"
#include "widgets/errorReport.h"
#include "widgets/fonts.h"

TfrmMiejsca* frmMiejsca = nullptr;

using zakresomat::widgets::fromCore;
using zakresomat::widgets::TextLabel;
namespace calc = zakresomat::calc;
namespace plan = zakresomat::plan;
namespace widgets = zakresomat::widgets;

namespace {

constexpr int kMargin = 8;

// A name is a line on a report, not a text; a place as maps write it, with
// room to spare for seconds to a hundredth and the Polish hemispheres.
constexpr int kMaxName = 100;
constexpr int kMaxPlace = 64;

// Shown in place of a figure while there is no path.
const QString kNoFigure = QStringLiteral("–");

// The labels of each end's fields; an end's number is in the label, so
// that a message that names the field names the end too. The accelerators
// differ across the window.
struct EndLabels {
  const char* name;
  const char* place;
};
// clang-format off
const std::array<EndLabels, 2> kEndLabels{{
    {"&Nazwa miejsca zestawu 1:", "&Współrzędne zestawu 1:"},
    {"N&azwa miejsca zestawu 2:", "Współ&rzędne zestawu 2:"},
}};
// clang-format on

// A field as messages name it: its label without the accelerator and the colon.
QString fieldName(const QLabel* label) {
  QString text = label->text();
  text.remove(QLatin1Char('&'));
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text;
}

TextLabel* value(QWidget* parent) {
  auto* result = new TextLabel(QString(), parent);
  result->setCaption(kNoFigure);
  return result;
}

}  // namespace

TfrmMiejsca::TfrmMiejsca(QWidget* parent) : ModalWindow(parent) {
  setObjectName(QStringLiteral("frmMiejsca"));
  setWindowTitle(QStringLiteral("Miejsca łącza"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(widgets::msSansSerif(11));

  // The fields and figures on a white surface, as the main window's and the
  // planning window's pages, their controls light whatever the desktop's
  // theme; the buttons below on the window's own colour.
  auto* surface = new QWidget(this);
  widgets::makeWhitePage(surface);
  setupFields(surface);
  setupFigures(surface);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  btnAnuluj = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
  btnOK->setDefault(true);  // Enter in a field is OK
  connect(btnOK, &QPushButton::clicked, this, &TfrmMiejsca::btnOKClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(kMargin, 0, kMargin, kMargin);
  buttonRow->addWidget(buttons);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(kMargin);
  window->setSizeConstraint(QLayout::SetFixedSize);
  window->addWidget(surface);
  window->addLayout(buttonRow);

  // Down the window as it reads: each end's name and place, then the buttons.
  setTabOrder(ends[0].edtNazwa, ends[0].edtWspolrzedne);
  setTabOrder(ends[0].edtWspolrzedne, ends[1].edtNazwa);
  setTabOrder(ends[1].edtNazwa, ends[1].edtWspolrzedne);
  setTabOrder(ends[1].edtWspolrzedne, btnOK);
  setTabOrder(btnOK, btnAnuluj);
  setupAccessibility();
}

TfrmMiejsca::~TfrmMiejsca() {
  if (frmMiejsca == this) {
    frmMiejsca = nullptr;
  }
}

// ---- operations -------------------------------------------------------------

void TfrmMiejsca::ShowSites(const std::array<calc::Site, 2>& sites, const calc::Link& accepted,
                            char separator) {
  separator_ = separator;
  scale_ = calc::rateScale(accepted);
  for (std::size_t n = 0; n < ends.size(); ++n) {
    ends[n].edtNazwa->setText(QString::fromStdString(sites[n].name));
    ends[n].edtWspolrzedne->setText(
        sites[n].point ? QString::fromStdString(calc::geoPointText(*sites[n].point, separator))
                       : QString());
  }
  edtChange();
  ends[0].edtNazwa->setFocus();
  ends[0].edtNazwa->selectAll();
}

std::array<calc::Site, 2> TfrmMiejsca::sites() const {
  std::array<calc::Site, 2> result;
  for (std::size_t n = 0; n < ends.size(); ++n) {
    result[n].name = ends[n].edtNazwa->text().trimmed().toStdString();
    const auto read = place(n);
    if (const auto* point = std::get_if<std::optional<calc::GeoPoint>>(&read)) {
      result[n].point = *point;
    }
  }
  return result;
}

std::variant<std::optional<calc::GeoPoint>, std::string> TfrmMiejsca::place(
    std::size_t index) const {
  const QString text = ends[index].edtWspolrzedne->text();
  if (text.trimmed().isEmpty()) {
    return std::optional<calc::GeoPoint>();
  }
  auto read = calc::readGeoPoint(text.toStdString(), separator_,
                                 fieldName(ends[index].lblWspolrzedne).toStdString());
  if (auto* message = std::get_if<std::string>(&read)) {
    return std::move(*message);
  }
  return std::optional<calc::GeoPoint>(std::get<calc::GeoPoint>(read));
}

// ---- handlers ---------------------------------------------------------------

// The path as the user types: with both places, its length, the azimuths,
// and where the length is one the planning window takes, the figures at
// it, from the same computation as the window's height page; otherwise
// dashes, and the first field's message, or why the path is not planned.
void TfrmMiejsca::edtChange() {
  QString problem;
  std::array<std::optional<calc::GeoPoint>, 2> points;
  for (std::size_t n = 0; n < ends.size(); ++n) {
    auto read = place(n);
    if (const auto* message = std::get_if<std::string>(&read)) {
      if (problem.isEmpty()) problem = QString::fromStdString(*message);
    } else {
      points[n] = std::get<std::optional<calc::GeoPoint>>(read);
    }
  }
  TextLabel* const figures[] = {lblPredkosc, lblFresnel, lblFresnel60, lblWybrzuszenie,
                                lblWysokosc};
  for (TextLabel* label : figures) label->setCaption(kNoFigure);
  if (points[0] && points[1]) {
    const calc::SitePath path = calc::pathBetween(*points[0], *points[1]);
    lblDlugosc->setCaption(QString::fromStdString(calc::pathLengthText(path.length, separator_)));
    lblAzymut1->setCaption(QString::fromStdString(calc::azimuthText(path.azimuth1, separator_)));
    lblAzymut2->setCaption(QString::fromStdString(calc::azimuthText(path.azimuth2, separator_)));
    if (const std::optional<int> distance = calc::plannedDistanceOf(path.length)) {
      const auto rate = calc::rateAtDistance(scale_, double(*distance));
      lblPredkosc->setCaption(plan::rateText(rate));
      const calc::Clearance clearance = calc::clearanceAt(*distance);
      const auto metres = [this](double figure) {
        return QString::fromStdString(calc::decimetreText(figure, separator_));
      };
      lblFresnel->setCaption(metres(clearance.fresnelRadius));
      lblFresnel60->setCaption(metres(clearance.fresnel60));
      lblWybrzuszenie->setCaption(metres(clearance.earthBulge));
      lblWysokosc->setCaption(metres(clearance.height));
    } else {
      problem =
          QStringLiteral("Miejsca dzieli %1, a łącze planuje się na odległość od %2 m do %3 km.")
              .arg(lblDlugosc->text())
              .arg(calc::kMinPlannedDistance)
              .arg(calc::kMaxPlannedDistance / 1000);
    }
  } else {
    for (TextLabel* label : {lblDlugosc, lblAzymut1, lblAzymut2}) label->setCaption(kNoFigure);
  }
  lblBlad->setText(problem);
}

// A field that holds no place keeps the window open, its message shown and
// the field ready to be corrected; the sites go to the main window only
// whole.
void TfrmMiejsca::btnOKClick() {
  for (std::size_t n = 0; n < ends.size(); ++n) {
    const auto read = place(n);
    if (const auto* message = std::get_if<std::string>(&read)) {
      widgets::reportMessage(QString::fromStdString(*message));
      ends[n].edtWspolrzedne->setFocus();
      ends[n].edtWspolrzedne->selectAll();
      return;
    }
  }
  accept();
}

// ---- layout -----------------------------------------------------------------

void TfrmMiejsca::setupFields(QWidget* surface) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kMargin);
  const int fieldWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 40;
  for (std::size_t n = 0; n < ends.size(); ++n) {
    EndFields& end = ends[n];
    end.lblNazwa = new QLabel(QString::fromUtf8(kEndLabels[n].name), surface);
    end.edtNazwa = new QLineEdit(surface);
    end.edtNazwa->setMaxLength(kMaxName);
    end.lblWspolrzedne = new QLabel(QString::fromUtf8(kEndLabels[n].place), surface);
    end.edtWspolrzedne = new QLineEdit(surface);
    end.edtWspolrzedne->setMaxLength(kMaxPlace);
    end.edtWspolrzedne->setMinimumWidth(fieldWidth);
    end.lblNazwa->setBuddy(end.edtNazwa);
    end.lblWspolrzedne->setBuddy(end.edtWspolrzedne);
    const int row = int(n) * 3;
    grid->addWidget(end.lblNazwa, row, 0);
    grid->addWidget(end.edtNazwa, row, 1);
    grid->addWidget(end.lblWspolrzedne, row + 1, 0);
    grid->addWidget(end.edtWspolrzedne, row + 1, 1);
    if (n == 0) grid->setRowMinimumHeight(row + 2, kMargin);  // a gap between the ends
    connect(end.edtWspolrzedne, &QLineEdit::textChanged, this, &TfrmMiejsca::edtChange);
  }
  lblPrzyklad =
      new QLabel(QStringLiteral("Szerokość i długość geograficzna (WGS 84), jak podaje mapa: "
                                "52.2297, 21.0122 albo 52°13′47″N 21°0′44″E."),
                 surface);
  lblPrzyklad->setWordWrap(true);

  lblBlad = new QLabel(surface);
  lblBlad->setWordWrap(true);
  widgets::makeMessageLabel(lblBlad);
  // Two lines kept for a message, so that the window keeps its size.
  lblBlad->setMinimumHeight(QFontMetrics(font()).lineSpacing() * 2);
  lblBlad->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* column = new QVBoxLayout(surface);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(grid);
  column->addWidget(lblPrzyklad);
  column->addWidget(lblBlad);
}

void TfrmMiejsca::setupFigures(QWidget* surface) {
  const std::array<std::pair<TextLabel * TfrmMiejsca::*, QString>, 8> rows{{
      {&TfrmMiejsca::lblDlugosc, fromCore(calc::kPathLengthLabel)},
      {&TfrmMiejsca::lblAzymut1, fromCore(calc::kAzimuthLabels[0])},
      {&TfrmMiejsca::lblAzymut2, fromCore(calc::kAzimuthLabels[1])},
      {&TfrmMiejsca::lblPredkosc, fromCore(plan::kHeightCaptions[0])},
      {&TfrmMiejsca::lblFresnel, fromCore(plan::kHeightCaptions[1])},
      {&TfrmMiejsca::lblFresnel60, fromCore(plan::kHeightCaptions[2])},
      {&TfrmMiejsca::lblWybrzuszenie, fromCore(plan::kHeightCaptions[3])},
      {&TfrmMiejsca::lblWysokosc, fromCore(plan::kHeightCaptions[4])},
  }};
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kMargin);
  grid->setVerticalSpacing(4);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const auto& [member, caption] = rows[row];
    grid->addWidget(new QLabel(caption + u':', surface), int(row), 0);
    TextLabel* figure = value(surface);
    figure->setSpokenCaption(caption);
    this->*member = figure;
    grid->addWidget(figure, int(row), 1);
  }
  grid->setColumnStretch(1, 1);
  auto* north =
      new QLabel(QStringLiteral("Azymut liczony od północy geograficznej; kompas wskazuje północ "
                                "magnetyczną, w Polsce o około 6° dalej na wschód."),
                 surface);
  north->setWordWrap(true);

  auto* column = qobject_cast<QVBoxLayout*>(surface->layout());
  column->addLayout(grid);
  column->addWidget(north);
}

void TfrmMiejsca::setupAccessibility() {
  for (std::size_t n = 0; n < ends.size(); ++n) {
    ends[n].edtNazwa->setAccessibleName(fieldName(ends[n].lblNazwa));
    ends[n].edtWspolrzedne->setAccessibleName(fieldName(ends[n].lblWspolrzedne));
    ends[n].edtWspolrzedne->setAccessibleDescription(
        QStringLiteral("Szerokość i długość geograficzna, na przykład 52.2297, 21.0122"));
  }
}
