#pragma once

#include <QWidget>
#include <optional>

#include "calc/plan.h"
#include "plan/axes.h"

namespace zakresomat::plan {

// The path seen from the side, scaled to its length and to the heights at
// mid-path: the two masts with the line of sight between their antennas,
// the first Fresnel zone round it, the 60 % of the zone that must stay
// clear, and below them the highest obstacles raised at mid-path by the
// bulge of the earth. The heights are measured from the obstacles' level:
// the masts reach `height` above it. The vertical scale is far larger than
// the horizontal one; both axes are marked in metres.
class PathProfile : public QWidget {
  Q_OBJECT

 public:
  explicit PathProfile(QWidget* parent);

  // A path of `distance` metres with its clearance (calc::clearanceAt).
  void setPath(double distance, const calc::Clearance& clearance, char separator);
  // No path: the distance typed is not one. Only the frame stays, with a
  // word on why.
  void clearPath();
  // The path drawn; empty after clearPath.
  std::optional<double> distance() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void placePlot();
  qreal rightRoom() const;
  QPointF at(double metresAlong, double metresUp) const;
  void drawAxes(QPainter& painter, const Axes& axes) const;
  void drawLegend(QPainter& painter, const Axes& axes) const;

  double distance_ = 1.0;
  bool drawn_ = false;  // whether there is a path to draw
  calc::Clearance clearance_{};
  char separator_ = ',';
  AxisTicks along_;
  AxisTicks up_;
  QRectF plot_;
};

}  // namespace zakresomat::plan
