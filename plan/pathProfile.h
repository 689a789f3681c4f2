#pragma once

#include <QFontMetricsF>
#include <QWidget>
#include <array>
#include <optional>

#include "calc/plan.h"
#include "plan/axes.h"

namespace zakresomat::plan {

// What the link carries at a planned distance and the clearance there, in
// the order the planning window's height page and the report list them.
// clang-format off
inline constexpr std::array<const char*, 5> kHeightCaptions{{
    "Prędkość na tej odległości",
    "Promień 1. strefy Fresnela w połowie drogi",
    "60 % promienia, które musi być wolne",
    "Wybrzuszenie Ziemi w połowie drogi",
    "Obie anteny ponad najwyższą przeszkodą o",
}};
// clang-format on

// The side view apart from any widget, drawn on any painter within any
// rectangle, so that the window and the report draw it alike. Sizes are
// in the painter's units and follow its font.
class PathDrawing {
 public:
  void setPath(double distance, const calc::Clearance& clearance, char separator);
  void clearPath();
  std::optional<double> distance() const;

  // The size for a plot `plotInLines` text lines wide and high.
  QSize sizeFor(const QSizeF& plotInLines, const QFontMetricsF& metrics) const;
  // Draws the view within `area` in the painter's font; with no path, a
  // frame with a word on why.
  void paint(QPainter& painter, const QRectF& area) const;

 private:
  struct Frame;
  qreal rightRoom(const QFontMetricsF& metrics) const;
  void drawAxes(QPainter& painter, const Frame& frame) const;
  void drawLegend(QPainter& painter, const Frame& frame) const;

  double distance_ = 1.0;
  bool drawn_ = false;  // whether there is a path to draw
  calc::Clearance clearance_{};
  char separator_ = ',';
  AxisTicks along_;
  AxisTicks up_;
};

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
  void changeEvent(QEvent* event) override;

 private:
  PathDrawing drawing_;
};

}  // namespace zakresomat::plan
