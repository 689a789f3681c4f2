#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace zakresomat::plan {

// The round marks of an axis that starts at 0: a step of 1, 2 or 5 times a
// power of ten, never below `smallestStep`, and a last mark at or above the
// highest value, with about `count` steps between.
//   358 m, 5 steps    -> 0, 100, 200, 300, 400
//   9.2e18 m, 5 steps -> 0, 2E18, 4E18, ..., 1E19
//   0.28 m, 4 steps   -> 0, 0.1, 0.2, 0.3
struct AxisTicks {
  double step = 1.0;
  double top = 1.0;  // the last mark, where the axis ends

  std::vector<double> values() const;

  // A mark as the program writes numbers, with the user's separator. An
  // axis that reaches a million writes every mark in the E notation of the
  // result texts, so the marks of one axis read alike: 2.5e17 -> "2,5E17",
  // 1e6 -> "1E6"; below, as it is: 250 -> "250", 0.05 -> "0,05".
  QString label(double value, char separator) const;
};

// Precondition: count >= 1 and smallestStep > 0. A highest value of 0 or
// less gives one step of smallestStep.
AxisTicks roundTicks(double highest, int count, double smallestStep);

// The two axes of the planning window's drawings: marks up the left edge of
// the plot, labels under its bottom edge, a title for each, and a line of
// text's room above for a note or a legend. Drawn in the window's font on
// white, in the colours below.
class Axes {
 public:
  static inline const QColor kLine{110, 110, 110};
  static inline const QColor kGrid{228, 228, 228};
  static constexpr int kTickLength = 4;
  static constexpr int kGap = 4;

  // `origin` is the drawing's top-left corner, where the upward title and
  // the line above the plot begin.
  Axes(const QFontMetricsF& metrics, char separator, QPointF origin = {})
      : metrics_(metrics), separator_(separator), origin_(origin) {}

  // What is left of `area` for the plot, once the labels of `vertical` and
  // both titles have room; `rightRoom` for the last label below to stand
  // out past the plot's edge.
  QRectF plotArea(const QRectF& area, const AxisTicks& vertical, qreal rightRoom) const;
  // The size of a drawing whose plot is `plotInLines` text lines wide and
  // high, with the room plotArea leaves for labels as wide as
  // `widestLabel`: the drawings' sizes follow the font, not the pixels.
  QSize sizeFor(const QSizeF& plotInLines, const QString& widestLabel, qreal rightRoom) const;

  // Each mark of `vertical` at the height y(mark): a tick with its label at
  // the left, and a grid line across (the zero line in the axis colour).
  void drawVertical(QPainter& painter, const QRectF& plot, const AxisTicks& vertical,
                    const std::function<qreal(double)>& y) const;
  // One mark under the plot at `x`.
  void drawHorizontalMark(QPainter& painter, const QRectF& plot, qreal x,
                          const QString& label) const;
  // `across` centred under the labels, `up` reading upwards at the left.
  void drawTitles(QPainter& painter, const QRectF& plot, const QString& across,
                  const QString& up) const;
  // The room above the plot for a note or a legend.
  QRectF topLine(const QRectF& plot) const;

 private:
  // The room round the plot: labels as wide as `labelWidth` and the titles.
  QMarginsF margins(qreal labelWidth, qreal rightRoom) const;

  QFontMetricsF metrics_;
  char separator_;
  QPointF origin_;
};

}  // namespace zakresomat::plan
