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

QString distanceText(const std::optional<std::int64_t>& metres, char separator) {
  if (!metres) {
    return QStringLiteral("brak wyniku");
  }
  return QString::fromStdString(calc::rangeText(calc::Extended(*metres), separator));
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
  rates_ = std::move(rates);
  reach_.clear();
  for (const calc::RatesAtLength& point : rates_) {
    reach_.push_back(calc::rateReach(point.metres));
  }
  accepted_ = std::clamp(acceptedLength, kFirstLength, kLastLength);
  axisTitle_ = axisTitle;
  separator_ = separator;
  placePlot();
  update();
  setValue(accepted_);
  valueTextChanged();  // the figures behind the value are new, whether or not it moved
}

calc::RateReach RangeChart::reachAt(int length) const {
  const auto found = std::find_if(rates_.begin(), rates_.end(),
                                  [length](const auto& point) { return point.length == length; });
  return found == rates_.end() ? calc::RateReach{} : reach_[found - rates_.begin()];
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

Axes RangeChart::axes() const { return Axes(QFontMetricsF(font()), separator_); }

// Room at the right for half the last length's label, which stands centred
// under the plot's edge.
qreal RangeChart::rightRoom() const {
  return QFontMetricsF(font()).horizontalAdvance(QString::number(kLastLength)) / 2 + Axes::kGap;
}

QSize RangeChart::sizeForPlot(const QSizeF& plotInLines) const {
  return axes().sizeFor(plotInLines, kWidestUsualLabel, rightRoom());
}

QSize RangeChart::sizeHint() const { return sizeForPlot(kPlotLines); }

QSize RangeChart::minimumSizeHint() const { return sizeForPlot(kSmallestPlotLines); }

// The one place the plot is laid out: the distance axis reaches the
// farthest point of any curve; its labels and the two titles take what
// room they need, the curves the rest.
void RangeChart::placePlot() {
  double farthest = 0.0;
  for (const calc::RateReach& reach : reach_) {
    for (const auto& metres : reach) {
      if (metres) farthest = std::max(farthest, static_cast<double>(*metres));
    }
  }
  distanceTicks_ = roundTicks(farthest, kDistanceSteps, kWholeMetre);
  plot_ = axes().plotArea(rect(), distanceTicks_, rightRoom());
}

qreal RangeChart::xOf(double length) const {
  return plot_.left() + (length - kFirstLength) * plot_.width() / (kLastLength - kFirstLength);
}

qreal RangeChart::yOf(double metres) const {
  return plot_.bottom() - metres * plot_.height() / distanceTicks_.top;
}

// The nearest length to `x`; left and right of the plot, the first and the
// last.
int RangeChart::lengthAt(qreal x) const {
  const qreal metre = plot_.width() / (kLastLength - kFirstLength);
  const auto length = kFirstLength + static_cast<int>(std::lround((x - plot_.left()) / metre));
  return std::clamp(length, kFirstLength, kLastLength);
}

void RangeChart::paintEvent(QPaintEvent*) {
  // Drawn with QPainter, as the program's own pictures are. Qt Charts would
  // draw this for us, but it is licensed under GPL-3.0 only: linking it
  // would put the whole package, which is MIT, under the GPL.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  drawAxes(painter, axes());
  drawCurves(painter);
  drawMarks(painter);
  if (hasFocus()) {
    // A frame in the selection colour: the style's own focus mark fills
    // the whole chart in some styles (Fusion), which pales the curves.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
  }
}

void RangeChart::drawAxes(QPainter& painter, const Axes& axes) const {
  axes.drawVertical(painter, plot_, distanceTicks_, [this](double metres) { return yOf(metres); });
  for (const int length : lengthMarks()) {
    const qreal x = xOf(length);
    painter.setPen(length == kFirstLength ? Axes::kLine : Axes::kGrid);
    painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
    axes.drawHorizontalMark(painter, plot_, x, QString::number(length));
  }
  axes.drawTitles(painter, plot_, axisTitle_, QStringLiteral("Odległość (m)"));

  // What the dots on the curves are.
  const QRectF note = axes.topLine(plot_);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Axes::kLine);
  painter.drawEllipse(QPointF(note.left() + 4, note.center().y()), 3.5, 3.5);
  painter.setPen(Qt::black);
  painter.drawText(note.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   acceptedNote(accepted_));
}

void RangeChart::drawCurves(QPainter& painter) const {
  if (std::none_of(reach_.begin(), reach_.end(),
                   [](const calc::RateReach& reach) { return reach[0].has_value(); })) {
    painter.setPen(Qt::black);
    painter.drawText(plot_, Qt::AlignCenter | Qt::TextWordWrap,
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
      const QPointF point(xOf(rates_[i].length), yOf(static_cast<double>(*metres)));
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
    painter.setPen(QPen(rateColour(rate), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);
  }
}

// The length from the settings as a dot on each curve, the chosen length
// as a line across them with a ring on each.
void RangeChart::drawMarks(QPainter& painter) const {
  const calc::RateReach accepted = reachAt(accepted_);
  const calc::RateReach chosen = reachAt(value());
  const qreal x = xOf(value());
  painter.setPen(QPen(kCurrentLine, 1.0));
  painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    const auto index = static_cast<std::size_t>(rate);
    if (const auto& metres = accepted[index]) {
      painter.setPen(QPen(Qt::white, 1.5));
      painter.setBrush(rateColour(rate));
      painter.drawEllipse(QPointF(xOf(accepted_), yOf(static_cast<double>(*metres))), 4.0, 4.0);
    }
    if (const auto& metres = chosen[index]) {
      painter.setPen(QPen(rateColour(rate), 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QPointF(x, yOf(static_cast<double>(*metres))), 6.0, 6.0);
    }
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
  setSliderPosition(lengthAt(event->position().x()));
}

void RangeChart::mouseMoveEvent(QMouseEvent* event) {
  if (!isSliderDown()) {
    event->ignore();
    return;
  }
  setSliderPosition(lengthAt(event->position().x()));
}

void RangeChart::mouseReleaseEvent(QMouseEvent* event) {
  if (!isSliderDown() || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  setSliderPosition(lengthAt(event->position().x()));
  setSliderDown(false);
}

}  // namespace zakresomat::plan
