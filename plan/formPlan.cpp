#include "plan/formPlan.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "calc/compute.h"
#include "calc/float_error.h"
#include "calc/geo.h"
#include "calc/numtext.h"
#include "plan/pathProfile.h"
#include "plan/rangeChart.h"
#include "widgets/errorReport.h"
#include "widgets/fonts.h"

TfrmPlan* frmPlan = nullptr;

using zakresomat::plan::distanceText;
using zakresomat::plan::kHeightCaptions;
using zakresomat::plan::lengthAxisTitle;
using zakresomat::plan::noResult;
using zakresomat::plan::PathProfile;
using zakresomat::plan::RangeChart;
using zakresomat::plan::rateText;
using zakresomat::plan::reachCaption;
using zakresomat::widgets::fromCore;
using zakresomat::widgets::TextLabel;
namespace calc = zakresomat::calc;
namespace widgets = zakresomat::widgets;

namespace {

constexpr int kMargin = 8;
const QColor kRefusedField(255, 224, 224);  // behind a text that is no distance
constexpr int kDistancePage = 10;           // metres for Page Up and Page Down in the field

// A value as wide as any distance can be written: the E notation of a
// number near the 2^63 m at which the computation stops. The values'
// column keeps this width, so the window never changes its size.
constexpr const char* kWidestDistance = "9,99999999999999E18 m";

// Shown in place of a figure while the field holds no distance.
const QString kNoFigure = QStringLiteral("–");

// A value beside its caption, which a screen reader says with it.
struct ValueRow {
  TextLabel* TfrmPlan::*value;
  const char* caption;
};
// How far each rate holds at the chosen length, in the order of the rate
// scale; the captions beside them are reachCaption's.
// clang-format off
const std::array<ValueRow, calc::kRateCount> kReachRows{{
    {&TfrmPlan::lbl11mb,       "Zasięg 11 Mb"},
    {&TfrmPlan::lbl5mb,        "Zasięg 5 Mb"},
    {&TfrmPlan::lbl2mb,        "Zasięg 2 Mb"},
    {&TfrmPlan::lbl1mb,        "Zasięg stabilnego 1 Mb"},
    {&TfrmPlan::lblOutOfRange, "Poza zasięgiem od"},
}};
// The clearance at the planned distance.
const std::array<ValueRow, kHeightCaptions.size()> kHeightRows{{
    {&TfrmPlan::lblPredkosc,     kHeightCaptions[0]},
    {&TfrmPlan::lblFresnel,      kHeightCaptions[1]},
    {&TfrmPlan::lblFresnel60,    kHeightCaptions[2]},
    {&TfrmPlan::lblWybrzuszenie, kHeightCaptions[3]},
    {&TfrmPlan::lblWysokosc,     kHeightCaptions[4]},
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
  widgets::makeWhitePage(result);
  pages->addTab(result, caption);
  return result;
}

// "1 m – 100 km": the field's span as a planner says it.
QString distanceSpan() {
  const auto metres = [](int value) {
    return value % 1000 == 0 ? QStringLiteral("%1 km").arg(value / 1000)
                             : QStringLiteral("%1 m").arg(value);
  };
  return metres(calc::kMinPlannedDistance) + QStringLiteral(" – ") +
         metres(calc::kMaxPlannedDistance);
}

}  // namespace

TfrmPlan::TfrmPlan(QWidget* parent) : ModalWindow(parent) {
  setupWindow();
  setupChartPanel();
  setupTablePanel();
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

void TfrmPlan::ShowLink(const calc::Link& accepted, char separator, std::optional<int> planned,
                        std::optional<double> pathLength) {
  link_ = accepted;
  separator_ = separator;
  lblTrasa->setVisible(pathLength.has_value());
  if (pathLength) {
    lblTrasa->setCaption(QStringLiteral("%1 między miejscami łącza: %2")
                             .arg(fromCore(calc::kPathLengthLabel),
                                  fromCore(calc::pathLengthText(*pathLength, separator))));
  }

  int distance = calc::kMaxPlannedDistance;
  if (planned) {
    distance = std::clamp(*planned, calc::kMinPlannedDistance, calc::kMaxPlannedDistance);
  } else {
    // The optimal range as Calculate forms it, on a copy of the copy. Only a
    // range too large for the computation fails: it lies beyond the field too.
    try {
      calc::Link ranges = link_;
      calc::ComputeRange(ranges);
      distance = static_cast<int>(std::clamp<double>(ranges.ZasiegOpt, calc::kMinPlannedDistance,
                                                     calc::kMaxPlannedDistance));
    } catch (const calc::FloatError&) {
    }
  }

  lblCzestotliwosc->setCaption(
      QStringLiteral("Kanał %1, %2 GHz, środek pasma")
          .arg(calc::kChannel)
          .arg(QString::fromUtf8(
              calc::numberText(calc::Extended(calc::kChannelFrequency / 1e9), separator_))));
  {
    const QSignalBlocker quiet(optZestaw1);
    optZestaw1->setChecked(true);
  }
  {
    const QSignalBlocker quiet(edtOdleglosc);
    edtOdleglosc->setText(QString::number(distance));
  }
  showSweep(1);
  edtOdlegloscChange();
  PageControl->setCurrentIndex(0);
  optZestaw1->setFocus();
}

std::optional<int> TfrmPlan::plannedDistance() const {
  // Digits alone, "m" after them if the user writes it: "1,5", "1e3" and
  // "-5" are no whole number of metres, and are refused, not trimmed.
  static const QRegularExpression kWholeMetres(QStringLiteral("^\\s*(\\d+)\\s*(m\\s*)?$"));
  const QRegularExpressionMatch match = kWholeMetres.match(edtOdleglosc->text());
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  bool ok = false;
  const qlonglong metres = match.captured(1).toLongLong(&ok);  // past 2^63 digits fail
  if (!ok || metres < calc::kMinPlannedDistance || metres > calc::kMaxPlannedDistance) {
    return std::nullopt;
  }
  return static_cast<int>(metres);
}

void TfrmPlan::showSweep(std::uint8_t setNo) {
  setNo_ = setNo;
  const calc::TZestaw& set = setNo == 1 ? link_.Zestaw1 : link_.Zestaw2;
  optZestaw1->setFocusPolicy(setNo == 1 ? Qt::StrongFocus : Qt::ClickFocus);
  optZestaw2->setFocusPolicy(setNo == 2 ? Qt::StrongFocus : Qt::ClickFocus);
  {
    const QSignalBlocker quiet(chtZasieg);
    chtZasieg->setRates(calc::ratesOverLength(link_, setNo), set.DlugoscKabla,
                        lengthAxisTitle(setNo), separator_);
  }

  // The table: the figures of every length, as numbers of metres.
  const QSignalBlocker quiet(tblZasieg);
  const auto& rates = chtZasieg->rates();
  tblZasieg->setRowCount(int(rates.size()));
  tblZasieg->setHorizontalHeaderItem(
      0, new QTableWidgetItem(QStringLiteral("Kabel zestawu %1 (m)").arg(setNo)));
  for (int row = 0; row < int(rates.size()); ++row) {
    const int length = rates[row].length;
    const calc::RateReach reach = chtZasieg->reachAt(length);
    const auto cell = [&](int column, const QString& text) {
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tblZasieg->setItem(row, column, item);
    };
    cell(0, QString::number(length));
    for (int rate = 0; rate < calc::kRateCount; ++rate) {
      const auto& metres = reach[static_cast<std::size_t>(rate)];
      cell(rate + 1, metres
                         ? QString::fromUtf8(calc::numberText(calc::Extended(*metres), separator_))
                         : noResult());
    }
  }
  chtZasiegChange();
}

// What the link carries at the planned distance with the cable lengths of
// the chart, and the clearance there; dashes while the field holds no
// distance.
void TfrmPlan::showHeights() {
  const int chosen = chtZasieg->value();
  const int length1 = setNo_ == 1 ? chosen : link_.Zestaw1.DlugoscKabla;
  const int length2 = setNo_ == 2 ? chosen : link_.Zestaw2.DlugoscKabla;
  QString lengths =
      QStringLiteral("Łącze z kablami: zestaw 1 – %1 m, zestaw 2 – %2 m").arg(length1).arg(length2);
  lengths += chosen == chtZasieg->acceptedLength()
                 ? QStringLiteral(" (jak w ustawieniach).")
                 : QStringLiteral(" (zestaw %1 jak na wykresie, w ustawieniach %2 m).")
                       .arg(setNo_)
                       .arg(chtZasieg->acceptedLength());
  lblKable->setCaption(lengths);

  const std::optional<int> distance = plannedDistance();
  if (!distance) {
    for (const ValueRow& row : kHeightRows) (this->*row.value)->setCaption(kNoFigure);
    imgProfil->clearPath();
    imgProfil->setAccessibleName(QStringLiteral("Przekrój trasy: brak poprawnej odległości"));
    return;
  }
  const auto& rates = chtZasieg->rates();
  const auto point = std::find_if(rates.begin(), rates.end(),
                                  [chosen](const auto& p) { return p.length == chosen; });
  const auto rate =
      point == rates.end() ? std::nullopt : calc::rateAtDistance(point->metres, double(*distance));
  lblPredkosc->setCaption(rateText(rate));
  const calc::Clearance clearance = calc::clearanceAt(*distance);
  const auto metres = [this](double value) {
    return QString::fromUtf8(calc::decimetreText(value, separator_));
  };
  lblFresnel->setCaption(metres(clearance.fresnelRadius));
  lblFresnel60->setCaption(metres(clearance.fresnel60));
  lblWybrzuszenie->setCaption(metres(clearance.earthBulge));
  lblWysokosc->setCaption(metres(clearance.height));
  imgProfil->setPath(*distance, clearance, separator_);
  imgProfil->setAccessibleName(
      QStringLiteral("Przekrój trasy długości %1 m: maszty wysokie na %2 ponad przeszkodami, "
                     "linia widzenia, 1. strefa Fresnela i jej 60 %")
          .arg(*distance)
          .arg(lblWysokosc->text()));
}

// Up and Down in the field step a metre, Page Up and Page Down ten, as a
// spin box does, within the field's span.
void TfrmPlan::stepDistance(int metres) {
  const std::optional<int> distance = plannedDistance();
  if (!distance) {
    return;
  }
  const int next =
      std::clamp(*distance + metres, calc::kMinPlannedDistance, calc::kMaxPlannedDistance);
  edtOdleglosc->setText(QString::number(next));
  edtOdleglosc->selectAll();
}

// The rows the user selected, with the header, as tab-separated lines that
// a spreadsheet takes as they are; the current row where none is selected.
void TfrmPlan::copyTable() const {
  QList<int> rows;
  for (const QModelIndex& index : tblZasieg->selectionModel()->selectedRows()) {
    rows << index.row();
  }
  if (rows.isEmpty() && tblZasieg->currentRow() >= 0) {
    rows << tblZasieg->currentRow();
  }
  std::sort(rows.begin(), rows.end());
  const auto line = [this](const std::function<QString(int)>& text) {
    QStringList fields;
    for (int column = 0; column < tblZasieg->columnCount(); ++column) fields << text(column);
    return fields.join(u'\t') + u'\n';
  };
  QString copied =
      line([this](int column) { return tblZasieg->horizontalHeaderItem(column)->text(); });
  for (const int row : rows) {
    copied += line([this, row](int column) { return tblZasieg->item(row, column)->text(); });
  }
  QGuiApplication::clipboard()->setText(copied);
}

// ---- handlers ---------------------------------------------------------------

void TfrmPlan::optZestaw1Click() {
  widgets::runCommand([this] { showSweep(1); });
}

void TfrmPlan::optZestaw2Click() {
  widgets::runCommand([this] { showSweep(2); });
}

// The figures of the chosen length beside the chart, its row in the
// table, and the heights' page, which computes with it.
void TfrmPlan::chtZasiegChange() {
  widgets::runCommand([this] {
    const int length = chtZasieg->value();
    lblDlugosc->setCaption(QStringLiteral("Kabel zestawu %1: %2 m").arg(setNo_).arg(length));
    const calc::RateReach reach = chtZasieg->reachAt(length);
    for (int rate = 0; rate < calc::kRateCount; ++rate) {
      (this->*kReachRows[rate].value)
          ->setCaption(distanceText(reach[static_cast<std::size_t>(rate)], separator_));
    }
    // Moved from the table, the row is current already: setting it again
    // would drop the rows selected with Shift.
    if (const int row = length - calc::kMinCableLength; tblZasieg->currentRow() != row) {
      const QSignalBlocker quiet(tblZasieg);
      tblZasieg->setCurrentCell(row, std::max(tblZasieg->currentColumn(), 0));
    }
    showHeights();
  });
}

void TfrmPlan::tblZasiegSelect() {
  widgets::runCommand([this] {
    if (tblZasieg->currentRow() >= 0) {
      chtZasieg->setValue(tblZasieg->currentRow() + calc::kMinCableLength);
    }
  });
}

// The figures follow the text as it is typed. A text that is no whole
// number of metres within the span is refused where it stands: the field
// turns red with the reason under it, and the figures give way to dashes,
// so that none of them belongs to another distance.
void TfrmPlan::edtOdlegloscChange() {
  widgets::runCommand([this] {
    const bool refused = !plannedDistance();
    QPalette palette = edtOdleglosc->palette();
    palette.setColor(QPalette::Base, refused ? kRefusedField : QColor(Qt::white));
    edtOdleglosc->setPalette(palette);
    lblBlad->setVisible(refused);
    edtOdleglosc->setAccessibleDescription(refused ? lblBlad->text() : QString());
    showHeights();
  });
}

void TfrmPlan::btnZamknijClick() {
  widgets::runCommand([this] { close(); });
}

void TfrmPlan::showEvent(QShowEvent* event) {
  // The labels take their sizes as they are shown, just before this; the
  // window takes its own from them now, so that QDialog centres it, and
  // keeps it inside the screen, at the size it will have.
  layout()->activate();
  ModalWindow::showEvent(event);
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

bool TfrmPlan::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return ModalWindow::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == tblZasieg && key->matches(QKeySequence::Copy)) {
    widgets::runCommand([this] { copyTable(); });
    return true;
  }
  if (watched == edtOdleglosc && key->modifiers() == Qt::NoModifier) {
    constexpr std::pair<int, int> kSteps[] = {
        {Qt::Key_Up, 1},
        {Qt::Key_Down, -1},
        {Qt::Key_PageUp, kDistancePage},
        {Qt::Key_PageDown, -kDistancePage},
    };
    for (const auto& [stepKey, metres] : kSteps) {
      if (key->key() == stepKey) {
        widgets::runCommand([this, metres] { stepDistance(metres); });
        return true;
      }
    }
  }
  return ModalWindow::eventFilter(watched, event);
}

// ---- layout -----------------------------------------------------------------

void TfrmPlan::setupWindow() {
  setObjectName(QStringLiteral("frmPlan"));
  setWindowTitle(QStringLiteral("Planowanie łącza"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(widgets::msSansSerif(11));

  // The questions on pages, each a white surface as in the main window, so
  // that the window fits a laptop's screen at 150 % (1366 x 768 is 910 x
  // 512 there); the button below them on the window's own colour, as in the
  // sheets. The pages' controls are drawn in light colours whatever the
  // desktop's theme, as their text is black.
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setDocumentMode(true);
  TabSheet1 = page(QStringLiteral("Zasięg a &długość kabla"), PageControl);
  TabSheet2 = page(QStringLiteral("&Tabela zasięgów"), PageControl);
  TabSheet3 = page(QStringLiteral("&Wysokość anten"), PageControl);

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
  grid->addWidget(chtZasieg, 1, 0, 9, 1);

  lblDlugosc = label(QString(), TabSheet1);
  grid->addWidget(lblDlugosc, 1, 1, 1, 2);
  QFont bold = font();
  bold.setBold(true);
  const int valueWidth =
      QFontMetrics(font()).horizontalAdvance(QString::fromLatin1(kWidestDistance)) + 2;
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    TextLabel* caption = label(reachCaption(rate), TabSheet1);
    caption->setFont(bold);
    caption->setFontColour(RangeChart::rateColour(rate));
    TextLabel* value = label(QString(), TabSheet1);
    value->setMinimumWidth(valueWidth);
    this->*kReachRows[rate].value = value;
    grid->addWidget(caption, 2 + rate, 1);
    grid->addWidget(value, 2 + rate, 2);
  }
  const auto note = [&](const QString& text, int row) {
    auto* result = new QLabel(text, TabSheet1);
    result->setWordWrap(true);
    grid->addWidget(result, row, 1, 1, 2, Qt::AlignTop);
  };
  note(QStringLiteral("Dalej, przed granicą zasięgu: %1.")
           .arg(QString::fromUtf8(calc::kUnstableText)),
       7);
  note(QStringLiteral("Długość wybierzesz kliknięciem na wykresie albo strzałkami, gdy wykres "
                      "ma fokus."),
       8);
  grid->setRowStretch(9, 1);

  connect(optZestaw1, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) optZestaw1Click();
  });
  connect(optZestaw2, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) optZestaw2Click();
  });
  connect(chtZasieg, &RangeChart::valueChanged, this, &TfrmPlan::chtZasiegChange);
}

void TfrmPlan::setupTablePanel() {
  auto* box = new QVBoxLayout(TabSheet2);
  box->setContentsMargins(0, 0, 0, 0);
  auto* caption =
      new QLabel(QStringLiteral("Zasięg przy każdej długości kabla, w metrach. Zaznaczone "
                                "wiersze kopiuje Ctrl+C."),
                 TabSheet2);
  caption->setWordWrap(true);
  box->addWidget(caption);

  tblZasieg = new QTableWidget(0, 1 + calc::kRateCount, TabSheet2);
  tblZasieg->setObjectName(QStringLiteral("tblZasieg"));
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    tblZasieg->setHorizontalHeaderItem(rate + 1, new QTableWidgetItem(reachCaption(rate)));
  }
  tblZasieg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblZasieg->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblZasieg->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tblZasieg->setTabKeyNavigation(false);  // Tab leaves the table, as everywhere else
  tblZasieg->verticalHeader()->hide();
  // Rows a line of text high, so that a page shows many lengths at once;
  // the columns share the width.
  tblZasieg->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
  tblZasieg->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // A light table on the white page, whatever the desktop's theme.
  tblZasieg->setPalette(widgets::lightOnWhite());
  box->addWidget(tblZasieg, 1);

  connect(tblZasieg, &QTableWidget::currentCellChanged, this, &TfrmPlan::tblZasiegSelect);
  tblZasieg->installEventFilter(this);
}

void TfrmPlan::setupHeightPanel() {
  auto* grid = new QGridLayout(TabSheet3);
  grid->setHorizontalSpacing(kMargin);
  grid->setVerticalSpacing(6);

  auto* caption = new QLabel(QStringLiteral("Planowana &odległość:"), TabSheet3);
  edtOdleglosc = new QLineEdit(TabSheet3);
  edtOdleglosc->setMaxLength(32);
  edtOdleglosc->setFixedWidth(
      QFontMetrics(font()).horizontalAdvance(QString::number(calc::kMaxPlannedDistance)) * 2);
  caption->setBuddy(edtOdleglosc);
  auto* field = new QHBoxLayout;
  field->setSpacing(kMargin / 2);
  field->addWidget(edtOdleglosc);
  field->addWidget(new QLabel(QStringLiteral("m (%1)").arg(distanceSpan()), TabSheet3));
  field->addStretch();
  grid->addWidget(caption, 0, 0);
  grid->addLayout(field, 0, 1);

  lblBlad = new QLabel(QStringLiteral("Wpisz liczbę całkowitą metrów od %1 do %2.")
                           .arg(calc::kMinPlannedDistance)
                           .arg(calc::kMaxPlannedDistance),
                       TabSheet3);
  widgets::makeMessageLabel(lblBlad);
  lblBlad->hide();
  lblTrasa = label(QString(), TabSheet3);
  lblTrasa->hide();
  auto* below = new QVBoxLayout;
  below->setSpacing(0);
  below->addWidget(lblBlad);
  below->addWidget(lblTrasa);
  grid->addLayout(below, 1, 0, 1, 2);

  lblKable = label(QString(), TabSheet3);
  lblKable->setWordWrap(true);
  grid->addWidget(lblKable, 2, 0, 1, 2);
  lblCzestotliwosc = label(QString(), TabSheet3);
  grid->addWidget(lblCzestotliwosc, 3, 0, 1, 2);
  constexpr int kFirstRow = 4;
  for (std::size_t row = 0; row < kHeightRows.size(); ++row) {
    grid->addWidget(label(QString::fromUtf8(kHeightRows[row].caption) + u':', TabSheet3),
                    int(row) + kFirstRow, 0);
    TextLabel* value = label(QString(), TabSheet3);
    this->*kHeightRows[row].value = value;
    grid->addWidget(value, int(row) + kFirstRow, 1);
  }
  const int noteRow = kFirstRow + int(kHeightRows.size());
  auto* rounded = new QLabel(QStringLiteral("Każda wartość jest zaokrąglona osobno."), TabSheet3);
  grid->addWidget(rounded, noteRow, 0, 1, 2, Qt::AlignTop);
  grid->setRowStretch(noteRow + 1, 1);

  imgProfil = new PathProfile(TabSheet3);
  grid->setColumnMinimumWidth(
      1, QFontMetrics(font()).horizontalAdvance(QString::fromUtf8(calc::kUnstableText)));
  grid->setColumnStretch(2, 1);
  grid->addWidget(imgProfil, 0, 2, noteRow + 2, 1);

  connect(edtOdleglosc, &QLineEdit::textChanged, this, &TfrmPlan::edtOdlegloscChange);
  edtOdleglosc->installEventFilter(this);
}

void TfrmPlan::setupKeyboard() {
  // Down the window as it reads: the pages' tabs, the end that varies, the
  // chart, the table, the distance (each on its page), then "Zamknij".
  setTabOrder(PageControl->tabBar(), optZestaw1);
  setTabOrder(optZestaw1, optZestaw2);
  setTabOrder(optZestaw2, chtZasieg);
  setTabOrder(chtZasieg, tblZasieg);
  setTabOrder(tblZasieg, edtOdleglosc);
  setTabOrder(edtOdleglosc, btnZamknij);

  // The field's label takes Alt+O while its page is in front; from the
  // other pages, where Qt leaves the hidden label's key alone, this brings
  // the page and the field.
  distanceKey_ = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this);
  connect(distanceKey_, &QShortcut::activated, this, [this] {
    PageControl->setCurrentWidget(TabSheet3);
    edtOdleglosc->setFocus(Qt::ShortcutFocusReason);
    edtOdleglosc->selectAll();
  });
  connect(PageControl, &QTabWidget::currentChanged, this,
          [this] { distanceKey_->setEnabled(PageControl->currentWidget() != TabSheet3); });
}

void TfrmPlan::setupAccessibility() {
  optZestaw1->setAccessibleName(QStringLiteral("Zmienia się długość kabla zestawu 1"));
  optZestaw2->setAccessibleName(QStringLiteral("Zmienia się długość kabla zestawu 2"));
  chtZasieg->setAccessibleName(QStringLiteral("Wykres zasięgu"));
  chtZasieg->setAccessibleDescription(
      QStringLiteral("Długość kabla: strzałki o metr, Page Up i Page Down o 5 m"));
  tblZasieg->setAccessibleName(QStringLiteral("Tabela zasięgów"));
  edtOdleglosc->setAccessibleName(QStringLiteral("Planowana odległość w metrach"));
  for (const ValueRow& row : kReachRows) {
    (this->*row.value)->setSpokenCaption(QString::fromUtf8(row.caption));
  }
  for (const ValueRow& row : kHeightRows) {
    (this->*row.value)->setSpokenCaption(QString::fromUtf8(row.caption));
  }
}
