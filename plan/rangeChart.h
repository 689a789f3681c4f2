#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "calc/plan.h"
#include "plan/axes.h"

namespace zakresomat::plan {

// The distances of the rate scale against the cable length of one end: one
// curve for each of 11, 5, 2 and 1 Mb and for where the link falls out of
// range, a gap where a length was not computed, and a mark on each curve at
// the length the settings hold. One length is current: pointing at it with
// the mouse or moving there with the keys (Left and Right a metre, Page Up
// and Page Down five, Home and End the first and the last) makes it so, and
// a line across the curves shows it. It draws and reports; what the figures
// say in words is the window's.
class RangeChart : public QWidget {
  Q_OBJECT

 public:
  explicit RangeChart(QWidget* parent);

  // The points to draw, in the order of their lengths, and the length the
  // settings hold, which becomes current. `axisTitle` names the lengths.
  void setRates(std::vector<calc::RatesAtLength> rates, int acceptedLength,
                const QString& axisTitle, char separator);
  const std::vector<calc::RatesAtLength>& rates() const { return rates_; }

  int currentLength() const { return current_; }
  void setCurrentLength(int length);

  // Where the curves are drawn, in the chart's coordinates.
  QRectF plotArea() const { return plot_; }

  // The colour of rate `rate` (0: 11 Mb, ..., 4: out of range), also the
  // colour of its caption beside the chart.
  static QColor rateColour(int rate);

  QSize sizeHint() const override;

 signals:
  void currentLengthChanged(int length);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void placePlot();
  Axes axes() const;
  void moveToPointer(qreal x);
  qreal xOf(double length) const;
  qreal yOf(double metres) const;
  void drawAxes(QPainter& painter, const Axes& axes) const;
  void drawCurves(QPainter& painter) const;
  void drawMarks(QPainter& painter) const;

  std::vector<calc::RatesAtLength> rates_;
  int accepted_ = 0;
  int current_ = 0;
  QString axisTitle_;
  char separator_ = ',';
  AxisTicks distanceTicks_;
  QRectF plot_;
};

}  // namespace zakresomat::plan
