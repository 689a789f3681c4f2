#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/catalogue.h"
#include "calc/plan.h"
#include "plan/axes.h"
#include "widgets/controls.h"

namespace zakresomat::plan {

// What a figure shows where the computation formed none: "brak wyniku".
QString noResult();

// The rate at a planned distance (calc::rateAtDistance) as the windows and
// the report write it: "11 Mb", ..., or noResult() where there is none.
QString rateText(const std::optional<std::string_view>& rate);

// A distance of the scale as the planning window writes it: "120 m", or
// noResult() where the computation did not form it.
QString distanceText(const std::optional<std::int64_t>& metres, char separator);

// The title of the lengths' axis when set `setNo`'s cable varies:
// "Długość kabla zestawu 1 (m)".
QString lengthAxisTitle(int setNo);

// What the curve and the figure of rate `rate` (0: 11 Mb, ..., 4: out of
// range) give, read with calc::rateReach: "11 Mb do", "5 Mb do", "2 Mb do",
// "1 Mb stabilnie do", "poza zasięgiem od".
QString reachCaption(int rate);

// The chart's picture apart from any widget: what it shows, drawn on any
// painter within any rectangle, so that the window and the report draw it
// alike. Sizes are in the painter's units and follow its font.
class RangeDrawing {
 public:
  void setRates(std::vector<calc::RatesAtLength> rates, int acceptedLength,
                const QString& axisTitle, char separator);
  const std::vector<calc::RatesAtLength>& rates() const { return rates_; }
  int acceptedLength() const { return accepted_; }
  calc::RateReach reachAt(int length) const;

  // Where the curves are drawn within `area`, with text of `metrics`.
  QRectF plotArea(const QRectF& area, const QFontMetricsF& metrics) const;
  // The size for a plot `plotInLines` text lines wide and high.
  QSize sizeFor(const QSizeF& plotInLines, const QFontMetricsF& metrics) const;
  // The nearest length to `x` on a plot; left and right of it, the first
  // and the last.
  static int lengthAt(const QRectF& plot, qreal x);

  // Draws the chart within `area` in the painter's font: the axes, the
  // curves, a dot on each at the accepted length and, where `chosen` is
  // given, a line across them at that length with a ring on each.
  void paint(QPainter& painter, const QRectF& area, std::optional<int> chosen) const;

 private:
  struct Frame;
  AxisTicks distanceTicks() const;
  qreal rightRoom(const QFontMetricsF& metrics) const;
  void drawAxes(QPainter& painter, const Frame& frame) const;
  void drawCurves(QPainter& painter, const Frame& frame) const;
  void drawMarks(QPainter& painter, const Frame& frame, std::optional<int> chosen) const;

  std::vector<calc::RatesAtLength> rates_;
  std::vector<calc::RateReach> reach_;  // for each point of rates_
  int accepted_ = calc::kMinCableLength;
  QString axisTitle_;
  char separator_ = ',';
};

// How far each rate holds (calc::rateReach) against the cable length of
// one end: a curve for each of 11, 5 and 2 Mb and a stable 1 Mb, one where
// the link falls out of range, a gap where a length was not computed, and a
// dot on each curve at the length the settings hold.
//
// A slider over the lengths, 1 to 40 m: the chosen length is a line across
// the curves with a ring on each. A click or a drag chooses it, as on a
// slider, so that the pointer on its way to the figures beside leaves it
// alone; the keys (Left and Up a metre shorter, Right and Down a metre
// longer, Page Up and Page Down five, Home and End the first and the last)
// and the wheel come from QAbstractSlider. A screen reader meets a slider
// whose value speaks the figures at the chosen length.
class RangeChart : public widgets::SpokenSlider {
  Q_OBJECT

 public:
  explicit RangeChart(QWidget* parent);

  // The points to draw, one for each length in order, and the length the
  // settings hold, which becomes the chosen one. `axisTitle` names the
  // lengths.
  void setRates(std::vector<calc::RatesAtLength> rates, int acceptedLength,
                const QString& axisTitle, char separator);
  const std::vector<calc::RatesAtLength>& rates() const { return drawing_.rates(); }
  int acceptedLength() const { return drawing_.acceptedLength(); }
  const RangeDrawing& drawing() const { return drawing_; }

  // How far each rate holds at `length`; all empty where it was not
  // computed.
  calc::RateReach reachAt(int length) const { return drawing_.reachAt(length); }

  // Where the curves are drawn, in the chart's coordinates.
  QRectF plotArea() const { return plot_; }

  // The colour of rate `rate` (0: 11 Mb, ..., 4: out of range), also the
  // colour of its caption beside the chart.
  static QColor rateColour(int rate);

  // "16 m: 11 Mb do 120 m, 5 Mb do 144 m, ..., poza zasięgiem od 358 m"
  QString valueText() const override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void placePlot();

  RangeDrawing drawing_;
  char separator_ = ',';
  QRectF plot_;
};

}  // namespace zakresomat::plan
