#include "plan/formPlan.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <array>

#include "calc/compute.h"
#include "calc/float_error.h"
#include "calc/numtext.h"
#include "plan/pathProfile.h"
#include "plan/rangeChart.h"
#include "widgets/errorReport.h"
#include "widgets/fonts.h"
#include "widgets/screenPlace.h"

TfrmPlan* frmPlan = nullptr;

using zakresomat::plan::PathProfile;
using zakresomat::plan::RangeChart;
using zakresomat::widgets::TextLabel;
namespace calc = zakresomat::calc;
namespace widgets = zakresomat::widgets;

namespace {

constexpr int kMargin = 8;
constexpr int kPanelMargin = 12;
const QColor kLightButton(239, 239, 239);

// A value as wide as any distance can be written: the E notation of a
// number near the 2^63 m at which the computation stops. The values'
// column keeps this width, so the window never changes its size.
constexpr const char* kWidestDistance = "9,99999999999999E18 m";

QString fromCore(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The rate captions beside the chart, in the order of the rate scale; the
// value beside each speaks with the result's own label.
struct RateRow {
  TextLabel* TfrmPlan::*value;
  const char* caption;
};
// clang-format off
const std::array<RateRow, calc::kRateCount> kRateRows{{
    {&TfrmPlan::lbl11mb,       "11 Mb"},
    {&TfrmPlan::lbl5mb,        "5 Mb"},
    {&TfrmPlan::lbl2mb,        "2 Mb"},
    {&TfrmPlan::lbl1mb,        "1 Mb"},
    {&TfrmPlan::lblOutOfRange, "poza zasięgiem od"},
}};

// The clearance at the planned distance, caption and value; the value
// speaks with the caption.
struct HeightRow {
  TextLabel* TfrmPlan::*value;
  const char* caption;
};
const std::array<HeightRow, 5> kHeightRows{{
    {&TfrmPlan::lblPredkosc,     "Prędkość na tej odległości"},
    {&TfrmPlan::lblFresnel,      "Promień 1. strefy Fresnela w połowie drogi"},
    {&TfrmPlan::lblFresnel60,    "60 % promienia, które musi być wolne"},
    {&TfrmPlan::lblWybrzuszenie, "Wybrzuszenie Ziemi w połowie drogi"},
    {&TfrmPlan::lblWysokosc,     "Obie anteny ponad najwyższą przeszkodą o"},
}};
// clang-format on

TextLabel* label(const QString& text, QWidget* parent) {
  auto* result = new TextLabel(QString(), parent);
  result->setCaption(text);
  return result;
}

// A page of the window: a white surface with a margin round its controls.
QWidget* page(const QString& caption, QTabWidget* pages) {
  auto* result = new QWidget(pages);
  result->setPalette(QPalette(kLightButton, Qt::white));
  widgets::makeWhiteSurface(result);
  result->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
  pages->addTab(result, caption);
  return result;
}

QString sweepTitle(std::uint8_t setNo) {
  return QStringLiteral("Długość kabla zestawu %1 (m)").arg(setNo);
}

}  // namespace

TfrmPlan::TfrmPlan(QWidget* parent) : ModalWindow(parent) {
  setupWindow();
  setupChartPanel();
  setupHeightPanel();
  setupKeyboard();
  setupAccessibility();
}

TfrmPlan::~TfrmPlan() {
  if (frmPlan == this) {
    frmPlan = nullptr;
  }
}

// ---- operations -------------------------------------------------------------

void TfrmPlan::ShowLink(const calc::Link& accepted, char separator) {
  link_ = accepted;
  separator_ = separator;
  scale_ = calc::rateScale(link_);

  // The optimal range as Calculate forms it, on a copy of the copy. Only a
  // range too large for the computation fails: it lies beyond the field too.
  int distance = calc::kMaxPlannedDistance;
  try {
    calc::Link ranges = link_;
    calc::ComputeRange(ranges);
    distance = static_cast<int>(
        std::clamp<double>(ranges.ZasiegOpt, calc::kMinPlannedDistance, calc::kMaxPlannedDistance));
  } catch (const calc::FloatError&) {
  }

  lblCzestotliwosc->setCaption(
      QStringLiteral("Kanał 6, %1 GHz, środek pasma")
          .arg(fromCore(
              calc::numberText(calc::Extended(calc::kChannelFrequency / 1e9), separator_))));
  {
    const QSignalBlocker quiet(optZestaw1);
    optZestaw1->setChecked(true);
  }
  showSweep(1);
  {
    const QSignalBlocker quiet(edtOdleglosc);
    edtOdleglosc->setValue(distance);
  }
  edtOdlegloscChange();
  PageControl->setCurrentIndex(0);
  optZestaw1->setFocus();
}

void TfrmPlan::showSweep(std::uint8_t setNo) {
  setNo_ = setNo;
  const calc::TZestaw& set = setNo == 1 ? link_.Zestaw1 : link_.Zestaw2;
  optZestaw1->setFocusPolicy(setNo == 1 ? Qt::StrongFocus : Qt::ClickFocus);
  optZestaw2->setFocusPolicy(setNo == 2 ? Qt::StrongFocus : Qt::ClickFocus);
  chtZasieg->setRates(calc::ratesOverLength(link_, setNo), set.DlugoscKabla, sweepTitle(setNo),
                      separator_);

  // What the chart shows, a line for each length, for a screen reader.
  QStringList table{QStringLiteral("Zasięg przy każdej długości kabla zestawu %1:").arg(setNo)};
  for (const calc::RatesAtLength& point : chtZasieg->rates()) {
    QStringList row;
    for (int rate = 0; rate < calc::kRateCount; ++rate) {
      row << QStringLiteral("%1 %2").arg(QString::fromUtf8(kRateRows[rate].caption),
                                         distanceText(point.metres[rate]));
    }
    table << QStringLiteral("%1 m: %2.").arg(point.length).arg(row.join(QStringLiteral(", ")));
  }
  chtZasieg->setAccessibleDescription(table.join(u'\n'));
}

QString TfrmPlan::distanceText(const std::optional<std::int64_t>& metres) const {
  if (!metres) {
    return QStringLiteral("brak wyniku");
  }
  return fromCore(calc::rangeText(calc::Extended(*metres), separator_));
}

// ---- handlers ---------------------------------------------------------------

void TfrmPlan::optZestaw1Click() {
  widgets::runCommand([this] { showSweep(1); });
}

void TfrmPlan::optZestaw2Click() {
  widgets::runCommand([this] { showSweep(2); });
}

// The five distances at the current length, in words beside the chart and
// as the chart's name, which a screen reader says again at every move.
void TfrmPlan::chtZasiegChange() {
  widgets::runCommand([this] {
    const int length = chtZasieg->currentLength();
    const auto& rates = chtZasieg->rates();
    const auto point = std::find_if(rates.begin(), rates.end(),
                                    [length](const auto& p) { return p.length == length; });
    lblDlugosc->setCaption(QStringLiteral("Kabel zestawu %1: %2 m").arg(setNo_).arg(length));
    QStringList spoken{lblDlugosc->text()};
    for (int rate = 0; rate < calc::kRateCount; ++rate) {
      const QString text = distanceText(point == rates.end() ? std::nullopt : point->metres[rate]);
      (this->*kRateRows[rate].value)->setCaption(text);
      spoken << QStringLiteral("%1 %2").arg(QString::fromUtf8(kRateRows[rate].caption), text);
    }
    chtZasieg->setAccessibleName(QStringLiteral("Wykres zasięgu. ") +
                                 spoken.join(QStringLiteral(", ")));
  });
}

void TfrmPlan::edtOdlegloscChange() {
  widgets::runCommand([this] {
    const double distance = edtOdleglosc->value();
    const auto rate = calc::rateAtDistance(scale_, distance);
    lblPredkosc->setCaption(rate ? fromCore(*rate) : QStringLiteral("brak wyniku"));
    const calc::Clearance clearance = calc::clearanceAt(distance);
    const auto metres = [this](double value) {
      return fromCore(calc::decimetreText(value, separator_));
    };
    lblFresnel->setCaption(metres(clearance.fresnelRadius));
    lblFresnel60->setCaption(metres(clearance.fresnel60));
    lblWybrzuszenie->setCaption(metres(clearance.earthBulge));
    lblWysokosc->setCaption(metres(clearance.height));
    imgProfil->setPath(distance, clearance, separator_);
    imgProfil->setAccessibleName(
        QStringLiteral("Przekrój trasy długości %1 m: maszty wysokie na %2 ponad przeszkodami, "
                       "linia widzenia, 1. strefa Fresnela i jej 60 %")
            .arg(edtOdleglosc->value())
            .arg(lblWysokosc->text()));
  });
}

void TfrmPlan::btnZamknijClick() {
  widgets::runCommand([this] { close(); });
}

void TfrmPlan::keyPressEvent(QKeyEvent* event) {
  // Enter presses a button only when it has the focus: typed into the
  // distance, it leaves the window open.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
    }
    return;
  }
  ModalWindow::keyPressEvent(event);  // Esc closes
}

// ---- layout -----------------------------------------------------------------

void TfrmPlan::setupWindow() {
  setObjectName(QStringLiteral("frmPlan"));
  setWindowTitle(QStringLiteral("Planowanie łącza"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(widgets::msSansSerif(11));
  widgets::keepOnScreen(this);

  // The two questions on two pages, each a white surface as in the main
  // window, so that the window fits a laptop's screen at 150 % (1366 x 768
  // is 910 x 512 there); the button below them on the window's own colour,
  // as in the sheets. The pages' controls are drawn in light colours
  // whatever the desktop's theme, as their text is black: a dark theme's
  // spin buttons would hide their arrows.
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setDocumentMode(true);
  TabSheet1 = page(QStringLiteral("Zasięg a długość kabla"), PageControl);
  TabSheet2 = page(QStringLiteral("Wysokość anten"), PageControl);

  btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  btnZamknij->setAutoDefault(false);
  btnZamknij->setMinimumWidth(90);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(kMargin, 0, kMargin, kMargin);
  buttons->addStretch();
  buttons->addWidget(btnZamknij);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(kMargin);
  window->setSizeConstraint(QLayout::SetFixedSize);
  window->addWidget(PageControl);
  window->addLayout(buttons);
  connect(btnZamknij, &QPushButton::clicked, this, &TfrmPlan::btnZamknijClick);
}

void TfrmPlan::setupChartPanel() {
  auto* grid = new QGridLayout(TabSheet1);
  grid->setHorizontalSpacing(kMargin);

  auto* choice = new QHBoxLayout;
  choice->addWidget(label(QStringLiteral("Zmienia się długość kabla:"), TabSheet1));
  optZestaw1 = new QRadioButton(QStringLiteral("Zestaw &1"), TabSheet1);
  optZestaw2 = new QRadioButton(QStringLiteral("Zestaw &2"), TabSheet1);
  choice->addSpacing(kMargin);
  choice->addWidget(optZestaw1);
  choice->addSpacing(kMargin);
  choice->addWidget(optZestaw2);
  choice->addStretch();
  grid->addLayout(choice, 0, 0, 1, 3);

  chtZasieg = new RangeChart(TabSheet1);
  chtZasieg->setMinimumSize(chtZasieg->sizeHint());
  grid->addWidget(chtZasieg, 1, 0, 8, 1);

  lblDlugosc = label(QString(), TabSheet1);
  grid->addWidget(lblDlugosc, 1, 1, 1, 2);
  QFont bold = font();
  bold.setBold(true);
  const int valueWidth =
      QFontMetrics(font()).horizontalAdvance(QString::fromLatin1(kWidestDistance)) + 2;
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    TextLabel* caption = label(QString::fromUtf8(kRateRows[rate].caption), TabSheet1);
    caption->setFont(bold);
    caption->setFontColour(RangeChart::rateColour(rate));
    TextLabel* value = label(QString(), TabSheet1);
    value->setMinimumWidth(valueWidth);
    this->*kRateRows[rate].value = value;
    grid->addWidget(caption, 2 + rate, 1);
    grid->addWidget(value, 2 + rate, 2);
  }
  auto* hint = new QLabel(
      QStringLiteral("Wskaż długość myszą albo przejdź do niej strzałkami, gdy wykres ma fokus."),
      TabSheet1);
  hint->setWordWrap(true);
  grid->addWidget(hint, 7, 1, 1, 2, Qt::AlignTop);
  grid->setRowStretch(8, 1);

  connect(optZestaw1, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) optZestaw1Click();
  });
  connect(optZestaw2, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) optZestaw2Click();
  });
  connect(chtZasieg, &RangeChart::currentLengthChanged, this, &TfrmPlan::chtZasiegChange);
}

void TfrmPlan::setupHeightPanel() {
  auto* grid = new QGridLayout(TabSheet2);
  grid->setHorizontalSpacing(kMargin);
  grid->setVerticalSpacing(6);

  auto* caption = new QLabel(QStringLiteral("Planowana &odległość:"), TabSheet2);
  edtOdleglosc = new QSpinBox(TabSheet2);
  edtOdleglosc->setRange(calc::kMinPlannedDistance, calc::kMaxPlannedDistance);
  edtOdleglosc->setSuffix(QStringLiteral(" m"));
  edtOdleglosc->setAccelerated(true);
  caption->setBuddy(edtOdleglosc);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(edtOdleglosc, 0, 1, Qt::AlignLeft);

  lblCzestotliwosc = label(QString(), TabSheet2);
  grid->addWidget(lblCzestotliwosc, 1, 0, 1, 2);
  for (std::size_t row = 0; row < kHeightRows.size(); ++row) {
    grid->addWidget(label(QString::fromUtf8(kHeightRows[row].caption) + u':', TabSheet2),
                    int(row) + 2, 0);
    TextLabel* value = label(QString(), TabSheet2);
    this->*kHeightRows[row].value = value;
    grid->addWidget(value, int(row) + 2, 1);
  }
  grid->setRowStretch(int(kHeightRows.size()) + 2, 1);

  imgProfil = new PathProfile(TabSheet2);
  imgProfil->setMinimumSize(imgProfil->sizeHint());
  grid->setColumnMinimumWidth(
      1, QFontMetrics(font()).horizontalAdvance(QStringLiteral("poza zasięgiem")));
  grid->setColumnStretch(2, 1);
  grid->addWidget(imgProfil, 0, 2, int(kHeightRows.size()) + 3, 1);

  connect(edtOdleglosc, &QSpinBox::valueChanged, this, &TfrmPlan::edtOdlegloscChange);
}

void TfrmPlan::setupKeyboard() {
  // Down the window as it reads: the pages' tabs, the end that varies, the
  // chart, the distance (Ctrl+Tab brings its page), then "Zamknij".
  setTabOrder(PageControl->tabBar(), optZestaw1);
  setTabOrder(optZestaw1, optZestaw2);
  setTabOrder(optZestaw2, chtZasieg);
  setTabOrder(chtZasieg, edtOdleglosc);
  setTabOrder(edtOdleglosc, btnZamknij);
}

void TfrmPlan::setupAccessibility() {
  optZestaw1->setAccessibleName(QStringLiteral("Zmienia się długość kabla zestawu 1"));
  optZestaw2->setAccessibleName(QStringLiteral("Zmienia się długość kabla zestawu 2"));
  edtOdleglosc->setAccessibleName(QStringLiteral("Planowana odległość w metrach"));
  for (const RateRow& row : kRateRows) {
    const auto which = static_cast<calc::ResultText>(&row - kRateRows.data());
    (this->*row.value)->setSpokenCaption(fromCore(calc::resultLabel(which)));
  }
  for (const HeightRow& row : kHeightRows) {
    (this->*row.value)->setSpokenCaption(QString::fromUtf8(row.caption));
  }
}
