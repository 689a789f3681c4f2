#include "plan/pathProfile.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zakresomat::plan {
namespace {

constexpr int kAlongSteps = 4;
constexpr int kUpSteps = 4;
constexpr double kSmallestAlong = 1.0;  // m: the field takes whole metres
constexpr double kSmallestUp = 0.1;     // m: the heights are shown to a tenth
constexpr double kMastRoom = 0.05;      // of the length, beside each mast
constexpr int kCurveSegments = 48;      // of the raised ground

// The plot's size in text lines, so that the picture grows with the font;
// a height label as wide as the widest one of a usual path.
constexpr QSizeF kPlotLines{21.0, 10.0};
constexpr QSizeF kSmallestPlotLines{15.0, 7.0};
const QString kWidestUsualLabel = QStringLiteral("100");

const QColor kGround(214, 196, 160);
const QColor kGroundEdge(150, 120, 80);
const QColor kZone(40, 110, 210);
const QColor kSightLine(20, 20, 20);
const QColor kMast(90, 90, 90);

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

// The plot within its area and the scale of both axes.
struct PathDrawing::Frame {
  Axes axes;
  QFontMetricsF metrics;
  QRectF plot;
  double distance;
  AxisTicks up;

  // Metres along the path and up from the obstacles' level, to the
  // painter. One step of the height axis below the level shows the ground.
  QPointF at(double metresAlong, double metresUp) const {
    const double room = kMastRoom * distance;
    const double lowest = -up.step;
    return {plot.left() + (metresAlong + room) * plot.width() / (distance + 2 * room),
            plot.bottom() - (metresUp - lowest) * plot.height() / (up.top - lowest)};
  }
};

void PathDrawing::setPath(double distance, const calc::Clearance& clearance, char separator) {
  distance_ = distance;
  clearance_ = clearance;
  separator_ = separator;
  drawn_ = true;
  along_ = roundTicks(distance, kAlongSteps, kSmallestAlong);
  up_ = roundTicks(clearance.height + clearance.fresnelRadius, kUpSteps, kSmallestUp);
}

void PathDrawing::clearPath() { drawn_ = false; }

std::optional<double> PathDrawing::distance() const {
  return drawn_ ? std::optional(distance_) : std::nullopt;
}

// Room at the right for half the last label along the path, which stands
// centred under the plot's edge.
qreal PathDrawing::rightRoom(const QFontMetricsF& metrics) const {
  return metrics.horizontalAdvance(along_.label(along_.top, separator_)) / 2;
}

QSize PathDrawing::sizeFor(const QSizeF& plotInLines, const QFontMetricsF& metrics) const {
  return Axes(metrics, separator_).sizeFor(plotInLines, kWidestUsualLabel, rightRoom(metrics));
}

void PathDrawing::paint(QPainter& painter, const QRectF& area) const {
  painter.save();
  if (!drawn_) {
    painter.setPen(Axes::kLine);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Brak trasy: odległość nie jest poprawna."));
    painter.restore();
    return;
  }
  // The heights' labels and both titles take what room they need, the path
  // the rest.
  const QFontMetricsF metrics(painter.font(), painter.device());
  const Axes axes(metrics, separator_, area.topLeft());
  const Frame frame{axes, metrics, axes.plotArea(area, up_, rightRoom(metrics)), distance_, up_};
  const auto at = [&frame](double along, double up) { return frame.at(along, up); };
  painter.setRenderHint(QPainter::Antialiasing);
  drawAxes(painter, frame);
  painter.setClipRect(frame.plot, Qt::IntersectClip);

  const double d = distance_;
  const calc::Clearance& c = clearance_;

  // The obstacles' level, raised by the earth towards mid-path:
  // 4·bulge·x·(d − x) ÷ d², the bulge itself at d ÷ 2.
  QPainterPath ground;
  ground.moveTo(at(-kMastRoom * d, -up_.step));
  ground.lineTo(at(-kMastRoom * d, 0));
  for (int i = 0; i <= kCurveSegments; ++i) {
    const double x = d * i / kCurveSegments;
    ground.lineTo(at(x, 4 * c.earthBulge * x * (d - x) / (d * d)));
  }
  ground.lineTo(at((1 + kMastRoom) * d, 0));
  ground.lineTo(at((1 + kMastRoom) * d, -up_.step));
  ground.closeSubpath();
  painter.setPen(QPen(kGroundEdge, 1.0));
  painter.setBrush(kGround);
  painter.drawPath(ground);

  // The zone is the ellipse whose foci are the two antennas: its radius at
  // x is √(λ·x·(d − x) ÷ d), the given radius at mid-path.
  const auto zone = [&](double radius) {
    const QPointF corner = at(0, c.height + radius);
    return QRectF(corner, at(d, c.height - radius));
  };
  painter.setPen(QPen(kZone, 1.0));
  painter.setBrush(withAlpha(kZone, 40));
  painter.drawEllipse(zone(c.fresnelRadius));
  painter.setPen(QPen(kZone, 1.0, Qt::DashLine));
  painter.setBrush(withAlpha(kZone, 90));
  painter.drawEllipse(zone(c.fresnel60));

  painter.setPen(QPen(kSightLine, 1.0));
  painter.drawLine(at(0, c.height), at(d, c.height));
  for (const double x : {0.0, d}) {
    painter.setPen(QPen(kMast, 3.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(at(x, -up_.step), at(x, c.height));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSightLine);
    painter.drawRect(QRectF(at(x, c.height) - QPointF(2.5, 5), QSizeF(5, 10)));
  }

  // The height the masts need, at mid-path from the obstacles' level.
  painter.setClipping(false);
  const QPointF foot = at(d / 2, 0);
  const QPointF head = at(d / 2, c.height);
  painter.setPen(QPen(kSightLine, 1.0));
  painter.drawLine(foot, head);
  // An arrowhead at each end, pointing out to the level and to the line of sight.
  for (const auto& [tip, direction] : {std::pair{foot, -1.0}, std::pair{head, 1.0}}) {
    painter.drawLine(tip, tip + QPointF(-3, 5 * direction));
    painter.drawLine(tip, tip + QPointF(3, 5 * direction));
  }
  const QString height =
      QStringLiteral("h = ") + QString::fromStdString(calc::decimetreText(c.height, separator_));
  const QRectF label(foot.x() + Axes::kGap, (foot.y() + head.y() - metrics.height()) / 2,
                     metrics.horizontalAdvance(height) + 2, metrics.height());
  painter.fillRect(label, withAlpha(Qt::white, 200));
  painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, height);

  drawLegend(painter, frame);
  painter.restore();
}

// ---- the widget -------------------------------------------------------------

PathProfile::PathProfile(QWidget* parent) : QWidget(parent) {}

QSize PathProfile::sizeHint() const { return drawing_.sizeFor(kPlotLines, QFontMetricsF(font())); }

QSize PathProfile::minimumSizeHint() const {
  return drawing_.sizeFor(kSmallestPlotLines, QFontMetricsF(font()));
}

void PathProfile::setPath(double distance, const calc::Clearance& clearance, char separator) {
  drawing_.setPath(distance, clearance, separator);
  update();
}

void PathProfile::clearPath() {
  drawing_.clearPath();
  update();
}

std::optional<double> PathProfile::distance() const { return drawing_.distance(); }

void PathProfile::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    updateGeometry();
  }
}

void PathProfile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawing_.paint(painter, rect());
}

void PathDrawing::drawAxes(QPainter& painter, const Frame& frame) const {
  const Axes& axes = frame.axes;
  const QRectF& plot = frame.plot;
  axes.drawVertical(painter, plot, up_,
                    [&frame](double metres) { return frame.at(0, metres).y(); });
  for (const double mark : along_.values()) {
    if (mark > distance_) break;
    axes.drawHorizontalMark(painter, plot, frame.at(mark, 0).x(), along_.label(mark, separator_));
  }
  painter.setPen(Axes::kLine);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
  axes.drawTitles(painter, plot, QStringLiteral("Odległość (m)"), QStringLiteral("Wysokość (m)"));
}

// One line above the picture: what the two zones and the ground are.
void PathDrawing::drawLegend(QPainter& painter, const Frame& frame) const {
  const QFontMetricsF& metrics = frame.metrics;
  const QRectF legend = frame.axes.topLine(frame.plot);
  struct Entry {
    QColor fill;
    QPen edge;
    QString text;
  };
  const Entry entries[] = {
      {withAlpha(kZone, 40), QPen(kZone, 1.0), QStringLiteral("1. strefa Fresnela")},
      {withAlpha(kZone, 90), QPen(kZone, 1.0, Qt::DashLine), QStringLiteral("60 % strefy")},
      {kGround, QPen(kGroundEdge, 1.0), QStringLiteral("przeszkody")},
  };
  qreal x = legend.left();
  for (const Entry& entry : entries) {
    const QRectF swatch(x, legend.center().y() - 4, 14, 8);
    painter.setPen(entry.edge);
    painter.setBrush(entry.fill);
    painter.drawRect(swatch);
    painter.setPen(Qt::black);
    const QRectF text(swatch.right() + Axes::kGap, legend.top(),
                      metrics.horizontalAdvance(entry.text) + 1, legend.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    x = text.right() + 3 * Axes::kGap;
  }
}

}  // namespace zakresomat::plan
