#include "plan/rangeChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "calc/catalogue.h"

namespace zakresomat::plan {
namespace {

constexpr int kFirstLength = calc::kMinCableLength;
constexpr int kLastLength = calc::kMaxCableLength;
constexpr int kPageStep = 5;         // metres of cable for Page Up and Page Down
constexpr int kDistanceSteps = 5;    // about this many steps up the distance axis
constexpr double kWholeMetre = 1.0;  // distances are whole metres: no finer step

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

RangeChart::RangeChart(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

QSize RangeChart::sizeHint() const { return {440, 260}; }

QColor RangeChart::rateColour(int rate) { return kRateColours[static_cast<std::size_t>(rate)]; }

void RangeChart::setRates(std::vector<calc::RatesAtLength> rates, int acceptedLength,
                          const QString& axisTitle, char separator) {
  rates_ = std::move(rates);
  accepted_ = std::clamp(acceptedLength, kFirstLength, kLastLength);
  axisTitle_ = axisTitle;
  separator_ = separator;
  placePlot();
  update();
  current_ = accepted_;
  emit currentLengthChanged(current_);
}

void RangeChart::setCurrentLength(int length) {
  length = std::clamp(length, kFirstLength, kLastLength);
  if (length != current_) {
    current_ = length;
    update();
    emit currentLengthChanged(current_);
  }
}

// The distance axis reaches the farthest point of any curve; its labels and
// the two titles take what room they need, the curves the rest.
void RangeChart::placePlot() {
  double farthest = 0.0;
  for (const calc::RatesAtLength& point : rates_) {
    for (const auto& metres : point.metres) {
      if (metres) farthest = std::max(farthest, static_cast<double>(*metres));
    }
  }
  distanceTicks_ = roundTicks(farthest, kDistanceSteps, kWholeMetre);

  const qreal lastLabel = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("40"));
  plot_ = axes().plotArea(rect(), distanceTicks_, lastLabel / 2 + Axes::kGap);
}

Axes RangeChart::axes() const { return Axes(QFontMetricsF(font()), separator_); }

qreal RangeChart::xOf(double length) const {
  return plot_.left() + (length - kFirstLength) * plot_.width() / (kLastLength - kFirstLength);
}

qreal RangeChart::yOf(double metres) const {
  return plot_.bottom() - metres * plot_.height() / distanceTicks_.top;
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
  if (std::none_of(rates_.begin(), rates_.end(),
                   [](const calc::RatesAtLength& point) { return point.metres[0].has_value(); })) {
    painter.setPen(Qt::black);
    painter.drawText(plot_, Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Dla żadnej długości kabla nie udało się obliczyć zasięgu."));
    return;
  }
  painter.setBrush(Qt::NoBrush);
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    QPainterPath curve;
    bool joined = false;  // the previous length has a point to join
    for (std::size_t i = 0; i < rates_.size(); ++i) {
      const auto& metres = rates_[i].metres[static_cast<std::size_t>(rate)];
      if (!metres) {
        joined = false;
        continue;
      }
      const QPointF point(xOf(rates_[i].length), yOf(static_cast<double>(*metres)));
      const bool nextJoins =
          i + 1 < rates_.size() && rates_[i + 1].metres[static_cast<std::size_t>(rate)].has_value();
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

// The length from the settings as a dot on each curve, the current length
// as a line across them with a ring on each.
void RangeChart::drawMarks(QPainter& painter) const {
  const auto at = [this](int length) -> const calc::RatesAtLength* {
    const auto found = std::find_if(rates_.begin(), rates_.end(),
                                    [length](const auto& point) { return point.length == length; });
    return found == rates_.end() ? nullptr : &*found;
  };
  const qreal x = xOf(current_);
  painter.setPen(QPen(kCurrentLine, 1.0));
  painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    const auto index = static_cast<std::size_t>(rate);
    if (const calc::RatesAtLength* point = at(accepted_); point && point->metres[index]) {
      painter.setPen(QPen(Qt::white, 1.5));
      painter.setBrush(rateColour(rate));
      painter.drawEllipse(QPointF(xOf(accepted_), yOf(static_cast<double>(*point->metres[index]))),
                          4.0, 4.0);
    }
    if (const calc::RatesAtLength* point = at(current_); point && point->metres[index]) {
      painter.setPen(QPen(rateColour(rate), 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QPointF(x, yOf(static_cast<double>(*point->metres[index]))), 6.0, 6.0);
    }
  }
}

void RangeChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placePlot();
}

void RangeChart::keyPressEvent(QKeyEvent* event) {
  // As the settings' length bar: Left and Up shorten, Right and Down lengthen.
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      setCurrentLength(current_ - 1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      setCurrentLength(current_ + 1);
      break;
    case Qt::Key_PageUp:
      setCurrentLength(current_ - kPageStep);
      break;
    case Qt::Key_PageDown:
      setCurrentLength(current_ + kPageStep);
      break;
    case Qt::Key_Home:
      setCurrentLength(kFirstLength);
      break;
    case Qt::Key_End:
      setCurrentLength(kLastLength);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void RangeChart::mouseMoveEvent(QMouseEvent* event) { moveToPointer(event->position().x()); }

void RangeChart::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  moveToPointer(event->position().x());
}

// The nearest length to the pointer, while it is over the curves or half a
// metre beside them.
void RangeChart::moveToPointer(qreal x) {
  const qreal metre = plot_.width() / (kLastLength - kFirstLength);
  if (x < plot_.left() - metre / 2 || x > plot_.right() + metre / 2) {
    return;
  }
  setCurrentLength(kFirstLength + static_cast<int>(std::lround((x - plot_.left()) / metre)));
}

}  // namespace zakresomat::plan
