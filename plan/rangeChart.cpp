#include "plan/rangeChart.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "calc/compute.h"

namespace zakresomat::plan {
namespace {

constexpr int kFirstLength = calc::kMinCableLength;
constexpr int kLastLength = calc::kMaxCableLength;
constexpr int kPageStep = 5;         // metres of cable for Page Up and Page Down
constexpr int kDistanceSteps = 5;    // about this many steps up the distance axis
constexpr double kWholeMetre = 1.0;  // distances are whole metres: no finer step

// The plot's size in text lines, so that the chart grows with the font; a
// distance label as wide as the widest one of a usual link.
constexpr QSizeF kPlotLines{27.0, 14.0};
constexpr QSizeF kSmallestPlotLines{18.0, 9.0};
const QString kWidestUsualLabel = QStringLiteral("10000");

// Dark enough to read as text on white, in the order of the rate scale's
// picture: green for 11 Mb through to red where the link falls out of range.
// The curves never cross, so their order tells them apart as well.
const std::array<QColor, calc::kRateCount> kRateColours{{
    QColor(0, 128, 0),
    QColor(64, 112, 160),
    QColor(150, 110, 0),
    QColor(205, 90, 0),
    QColor(190, 0, 0),
}};
const QColor kCurrentLine(120, 120, 120);

// The cable lengths marked on their axis: the first, then every fifth metre.
std::vector<int> lengthMarks() {
  std::vector<int> marks{kFirstLength};
  for (int length = kPageStep; length <= kLastLength; length += kPageStep) {
    marks.push_back(length);
  }
  return marks;
}

QString acceptedNote(int length) { return QStringLiteral("długość z ustawień: %1 m").arg(length); }

}  // namespace

QString noResult() { return QStringLiteral("brak wyniku"); }

QString rateText(const std::optional<std::string_view>& rate) {
  return rate ? widgets::fromCore(*rate) : noResult();
}

QString distanceText(const std::optional<std::int64_t>& metres, char separator) {
  if (!metres) {
    return noResult();
  }
  return QString::fromStdString(calc::rangeText(calc::Extended(*metres), separator));
}

QString lengthAxisTitle(int setNo) {
  return QStringLiteral("Długość kabla zestawu %1 (m)").arg(setNo);
}

QString reachCaption(int rate) {
  if (rate == static_cast<int>(calc::ResultText::OutOfRange)) {
    return QString::fromUtf8(calc::kOutOfRangeText) + QStringLiteral(" od");
  }
  const QString name = QString::fromUtf8(calc::kRateNames[static_cast<std::size_t>(rate)]);
  return rate == static_cast<int>(calc::ResultText::Rate1Mb)
             ? name + QStringLiteral(" stabilnie do")
             : name + QStringLiteral(" do");
}

// ---- the picture ------------------------------------------------------------

// The plot within its area and the scale of both axes.
struct RangeDrawing::Frame {
  Axes axes;
  AxisTicks ticks;
  QRectF plot;

  qreal xOf(double length) const {
    return plot.left() + (length - kFirstLength) * plot.width() / (kLastLength - kFirstLength);
  }
  qreal yOf(double metres) const { return plot.bottom() - metres * plot.height() / ticks.top; }
};

void RangeDrawing::setRates(std::vector<calc::RatesAtLength> rates, int acceptedLength,
                            const QString& axisTitle, char separator) {
  rates_ = std::move(rates);
  reach_.clear();
  for (const calc::RatesAtLength& point : rates_) {
    reach_.push_back(calc::rateReach(point.metres));
  }
  accepted_ = std::clamp(acceptedLength, kFirstLength, kLastLength);
  axisTitle_ = axisTitle;
  separator_ = separator;
}

calc::RateReach RangeDrawing::reachAt(int length) const {
  const auto found = std::find_if(rates_.begin(), rates_.end(),
                                  [length](const auto& point) { return point.length == length; });
  return found == rates_.end() ? calc::RateReach{} : reach_[found - rates_.begin()];
}

// The distance axis reaches the farthest point of any curve.
AxisTicks RangeDrawing::distanceTicks() const {
  double farthest = 0.0;
  for (const calc::RateReach& reach : reach_) {
    for (const auto& metres : reach) {
      if (metres) farthest = std::max(farthest, static_cast<double>(*metres));
    }
  }
  return roundTicks(farthest, kDistanceSteps, kWholeMetre);
}

// Room at the right for half the last length's label, which stands centred
// under the plot's edge.
qreal RangeDrawing::rightRoom(const QFontMetricsF& metrics) const {
  return metrics.horizontalAdvance(QString::number(kLastLength)) / 2 + Axes::kGap;
}

// The one place the plot is laid out: the distance labels and the two
// titles take what room they need, the curves the rest.
QRectF RangeDrawing::plotArea(const QRectF& area, const QFontMetricsF& metrics) const {
  return Axes(metrics, separator_).plotArea(area, distanceTicks(), rightRoom(metrics));
}

QSize RangeDrawing::sizeFor(const QSizeF& plotInLines, const QFontMetricsF& metrics) const {
  return Axes(metrics, separator_).sizeFor(plotInLines, kWidestUsualLabel, rightRoom(metrics));
}

int RangeDrawing::lengthAt(const QRectF& plot, qreal x) {
  const qreal metre = plot.width() / (kLastLength - kFirstLength);
  const auto length = kFirstLength + static_cast<int>(std::lround((x - plot.left()) / metre));
  return std::clamp(length, kFirstLength, kLastLength);
}

void RangeDrawing::paint(QPainter& painter, const QRectF& area, std::optional<int> chosen) const {
  // Drawn with QPainter, as the program's own pictures are. Qt Charts would
  // draw this for us, but it is licensed under GPL-3.0 only: linking it
  // would put the whole package, which is MIT, under the GPL.
  const QFontMetricsF metrics(painter.font(), painter.device());
  const Frame frame{Axes(metrics, separator_, area.topLeft()), distanceTicks(),
                    plotArea(area, metrics)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  drawAxes(painter, frame);
  drawCurves(painter, frame);
  drawMarks(painter, frame, chosen);
  painter.restore();
}

void RangeDrawing::drawAxes(QPainter& painter, const Frame& frame) const {
  const QRectF& plot = frame.plot;
  frame.axes.drawVertical(painter, plot, frame.ticks,
                          [&frame](double metres) { return frame.yOf(metres); });
  for (const int length : lengthMarks()) {
    const qreal x = frame.xOf(length);
    painter.setPen(length == kFirstLength ? Axes::kLine : Axes::kGrid);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    frame.axes.drawHorizontalMark(painter, plot, x, QString::number(length));
  }
  frame.axes.drawTitles(painter, plot, axisTitle_, QStringLiteral("Odległość (m)"));

  // What the dots on the curves are.
  const QRectF note = frame.axes.topLine(plot);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Axes::kLine);
  painter.drawEllipse(QPointF(note.left() + 4, note.center().y()), 3.5, 3.5);
  painter.setPen(Qt::black);
  painter.drawText(note.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   acceptedNote(accepted_));
}

void RangeDrawing::drawCurves(QPainter& painter, const Frame& frame) const {
  if (std::none_of(reach_.begin(), reach_.end(),
                   [](const calc::RateReach& reach) { return reach[0].has_value(); })) {
    painter.setPen(Qt::black);
    painter.drawText(frame.plot, Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Dla żadnej długości kabla nie udało się obliczyć zasięgu."));
    return;
  }
  painter.setBrush(Qt::NoBrush);
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    const auto index = static_cast<std::size_t>(rate);
    QPainterPath curve;
    bool joined = false;  // the previous length has a point to join
    for (std::size_t i = 0; i < reach_.size(); ++i) {
      const auto& metres = reach_[i][index];
      if (!metres) {
        joined = false;
        continue;
      }
      const QPointF point(frame.xOf(rates_[i].length), frame.yOf(static_cast<double>(*metres)));
      const bool nextJoins = i + 1 < reach_.size() && reach_[i + 1][index].has_value();
      if (joined) {
        curve.lineTo(point);
      } else if (nextJoins) {
        curve.moveTo(point);
      } else {
        curve.addEllipse(point, 1.5, 1.5);  // a point alone between two gaps
      }
      joined = true;
    }
    painter.setPen(
        QPen(RangeChart::rateColour(rate), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);
  }
}

// The length from the settings as a dot on each curve, the chosen length
// as a line across them with a ring on each.
void RangeDrawing::drawMarks(QPainter& painter, const Frame& frame,
                             std::optional<int> chosen) const {
  const calc::RateReach accepted = reachAt(accepted_);
  const calc::RateReach atChosen = chosen ? reachAt(*chosen) : calc::RateReach{};
  const qreal x = frame.xOf(chosen.value_or(accepted_));
  if (chosen) {
    painter.setPen(QPen(kCurrentLine, 1.0));
    painter.drawLine(QPointF(x, frame.plot.top()), QPointF(x, frame.plot.bottom()));
  }
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    const auto index = static_cast<std::size_t>(rate);
    if (const auto& metres = accepted[index]) {
      painter.setPen(QPen(Qt::white, 1.5));
      painter.setBrush(RangeChart::rateColour(rate));
      painter.drawEllipse(QPointF(frame.xOf(accepted_), frame.yOf(static_cast<double>(*metres))),
                          4.0, 4.0);
    }
    if (const auto& metres = atChosen[index]) {
      painter.setPen(QPen(RangeChart::rateColour(rate), 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QPointF(x, frame.yOf(static_cast<double>(*metres))), 6.0, 6.0);
    }
  }
}

// ---- the widget -------------------------------------------------------------

RangeChart::RangeChart(QWidget* parent) : SpokenSlider(parent) {
  setOrientation(Qt::Horizontal);
  setRange(kFirstLength, kLastLength);
  setSingleStep(1);
  setPageStep(kPageStep);
  setFocusPolicy(Qt::StrongFocus);
}

QColor RangeChart::rateColour(int rate) { return kRateColours[static_cast<std::size_t>(rate)]; }

void RangeChart::setRates(std::vector<calc::RatesAtLength> rates, int acceptedLength,
                          const QString& axisTitle, char separator) {
  drawing_.setRates(std::move(rates), acceptedLength, axisTitle, separator);
  separator_ = separator;
  placePlot();
  update();
  setValue(drawing_.acceptedLength());
  valueTextChanged();  // the figures behind the value are new, whether or not it moved
}

QString RangeChart::valueText() const {
  const calc::RateReach reach = reachAt(value());
  QStringList figures;
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    figures << reachCaption(rate) + u' ' +
                   distanceText(reach[static_cast<std::size_t>(rate)], separator_);
  }
  return QStringLiteral("%1 m: %2").arg(value()).arg(figures.join(QStringLiteral(", ")));
}

QSize RangeChart::sizeHint() const { return drawing_.sizeFor(kPlotLines, QFontMetricsF(font())); }

QSize RangeChart::minimumSizeHint() const {
  return drawing_.sizeFor(kSmallestPlotLines, QFontMetricsF(font()));
}

void RangeChart::placePlot() { plot_ = drawing_.plotArea(rect(), QFontMetricsF(font())); }

void RangeChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawing_.paint(painter, rect(), value());
  if (hasFocus()) {
    // A frame in the selection colour: the style's own focus mark fills
    // the whole chart in some styles (Fusion), which pales the curves.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
  }
}

void RangeChart::resizeEvent(QResizeEvent* event) {
  SpokenSlider::resizeEvent(event);
  placePlot();
}

void RangeChart::changeEvent(QEvent* event) {
  SpokenSlider::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    placePlot();
    updateGeometry();
  }
}

void RangeChart::keyPressEvent(QKeyEvent* event) {
  // As the settings' length bar: Up and Page Up shorten, Down and Page Down
  // lengthen, where a plain slider would take Up for more. Left, Right,
  // Home and End are the slider's own.
  switch (event->key()) {
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    default:
      SpokenSlider::keyPressEvent(event);
  }
}

void RangeChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  setSliderDown(true);
  setSliderPosition(RangeDrawing::lengthAt(plot_, event->position().x()));
}

void RangeChart::mouseMoveEvent(QMouseEvent* event) {
  if (!isSliderDown()) {
    event->ignore();
    return;
  }
  setSliderPosition(RangeDrawing::lengthAt(plot_, event->position().x()));
}

void RangeChart::mouseReleaseEvent(QMouseEvent* event) {
  if (!isSliderDown() || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  setSliderPosition(RangeDrawing::lengthAt(plot_, event->position().x()));
  setSliderDown(false);
}

}  // namespace zakresomat::plan
