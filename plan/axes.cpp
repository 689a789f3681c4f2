/*
 * Picks round tick marks for an axis that starts at zero, then lays out and draws the axes of a
 * chart with Qt. roundTicks picks the step and the last mark, AxisTicks::values lists the marks,
 * and AxisTicks::label writes each one. Axes measures text with its font metrics to reserve room
 * round the plot and then paints into that room. The same AxisTicks should go to plotArea and
 * drawVertical, so that the left margin fits the labels that are drawn.
 */
#include "plan/axes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calc/extended.h"
#include "calc/numtext.h"

namespace zakresomat::plan {
namespace {

// From here up, the marks are written in E notation: "1000000" and longer
// would crowd the axis.
constexpr double kScientificFrom = 1e6;

QString numberText(double value, char separator) {
  return QString::fromStdString(calc::numberText(calc::Extended(value), separator));
}

}  // namespace

AxisTicks roundTicks(double highest, int count, double smallestStep) {
  AxisTicks ticks;
  // NaN fails this test too, so it also gets a single step of smallestStep.
  if (!(highest > 0.0)) {
    ticks.step = ticks.top = smallestStep;
    return ticks;
  }
  // For 358 with 5 steps, rough is 71.6, power is 10 and fraction is 7.16, so the factor is 10.
  // That gives a step of 100 and a top of ceil(3.58) × 100 = 400.
  const double rough = highest / count;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / power;
  const double factor = fraction <= 1.0   ? 1.0
                        : fraction <= 2.0 ? 2.0
                        : fraction <= 5.0 ? 5.0
                                          : 10.0;
  ticks.step = std::max(factor * power, smallestStep);
  ticks.top = std::ceil(highest / ticks.step) * ticks.step;
  return ticks;
}

std::vector<double> AxisTicks::values() const {
  std::vector<double> marks;
  // Rounding, not truncating: top / step can come out as 3.9999…, which would lose the last mark.
  const auto steps = static_cast<int>(std::llround(top / step));
  for (int i = 0; i <= steps; ++i) {
    // Multiplying rather than adding the step keeps rounding error from building up over the
    // marks.
    marks.push_back(i * step);
  }
  return marks;
}

QString AxisTicks::label(double value, char separator) const {
  // Zero is written plainly because log10(0) is minus infinity.
  if (top < kScientificFrom || value == 0.0) {
    return numberText(value, separator);
  }
  // Six digits of the significand are more than a round mark needs; they
  // take away what i × step left in the last bits.
  int exponent = static_cast<int>(std::floor(std::log10(value)));
  double significand = std::round(value / std::pow(10.0, exponent) * 1e5) / 1e5;
  // Rounding can carry over: 9.9999999e17 gives a significand of 10.0, which becomes 1.0 with
  // exponent 18.
  if (significand >= 10.0) {
    significand /= 10.0;
    ++exponent;
  }
  return numberText(significand, separator) + QLatin1Char('E') + QString::number(exponent);
}

QMarginsF Axes::margins(qreal labelWidth, qreal rightRoom) const {
  const qreal line = metrics_.height();
  // From the left: gap, the upward title one line wide, gap, the widest label, gap, then the tick.
  const qreal left = kGap + line + kGap + labelWidth + kGap + kTickLength;
  const qreal top = line + 2 * kGap;
  // Below the plot: tick, gap, a line of mark labels, a line for the title, then gap.
  const qreal bottom = kTickLength + kGap + 2 * line + kGap;
  return {left, top, rightRoom, bottom};
}

QRectF Axes::plotArea(const QRectF& area, const AxisTicks& vertical, qreal rightRoom) const {
  qreal labelWidth = 0;
  for (const double mark : vertical.values()) {
    // The widest label of all the marks sets the left margin.
    labelWidth = std::max(labelWidth, metrics_.horizontalAdvance(vertical.label(mark, separator_)));
  }
  return area.marginsRemoved(margins(labelWidth, rightRoom));
}

QSize Axes::sizeFor(const QSizeF& plotInLines, const QString& widestLabel, qreal rightRoom) const {
  const QSizeF plot = plotInLines * metrics_.height();
  const QMarginsF room = margins(metrics_.horizontalAdvance(widestLabel), rightRoom);
  return QRectF(QPointF(), plot).marginsAdded(room).size().toSize().grownBy({0, 0, 1, 1});
}

void Axes::drawVertical(QPainter& painter, const QRectF& plot, const AxisTicks& vertical,
                        const std::function<qreal(double)>& y) const {
  const qreal line = metrics_.height();
  for (const double mark : vertical.values()) {
    const qreal at = y(mark);
    // The zero line is drawn in the axis colour and the other marks as light grid lines.
    painter.setPen(mark == 0.0 ? kLine : kGrid);
    painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    painter.setPen(kLine);
    painter.drawLine(QPointF(plot.left() - kTickLength, at), QPointF(plot.left(), at));
    painter.setPen(Qt::black);
    // Each label fills the room from the drawing's left edge to just short of the tick,
    // right-aligned and centred on the mark.
    painter.drawText(
        QRectF(origin_.x(), at - line / 2, plot.left() - kTickLength - kGap - origin_.x(), line),
        Qt::AlignRight | Qt::AlignVCenter, vertical.label(mark, separator_));
  }
}

void Axes::drawHorizontalMark(QPainter& painter, const QRectF& plot, qreal x,
                              const QString& label) const {
  painter.setPen(kLine);
  painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
  // The label is centred on x, so it can stand out past the plot's right edge, which is what
  // rightRoom in margins allows for.
  const qreal width = metrics_.horizontalAdvance(label) + 2;
  painter.setPen(Qt::black);
  painter.drawText(
      QRectF(x - width / 2, plot.bottom() + kTickLength + kGap / 2, width, metrics_.height()),
      Qt::AlignHCenter | Qt::AlignTop, label);
}

void Axes::drawTitles(QPainter& painter, const QRectF& plot, const QString& across,
                      const QString& up) const {
  const qreal line = metrics_.height();
  painter.setPen(Qt::black);
  painter.drawText(
      QRectF(plot.left(), plot.bottom() + kTickLength + kGap + line, plot.width(), line),
      Qt::AlignHCenter | Qt::AlignTop, across);
  painter.save();
  // After turning by −90°, the rectangle is centred on the new origin, so the title is centred
  // along the plot's height and reads upwards.
  painter.translate(origin_.x() + kGap, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line),
                   Qt::AlignHCenter | Qt::AlignTop, up);
  painter.restore();
}

QRectF Axes::topLine(const QRectF& plot) const {
  // Its height of one line plus two gaps matches the top margin.
  return {plot.left(), origin_.y(), plot.width(), metrics_.height() + 2 * kGap};
}

}  // namespace zakresomat::plan
