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

PathProfile::PathProfile(QWidget* parent) : QWidget(parent) {}

QSize PathProfile::sizeHint() const {
  return Axes(QFontMetricsF(font()), separator_)
      .sizeFor(kPlotLines, kWidestUsualLabel, rightRoom());
}

QSize PathProfile::minimumSizeHint() const {
  return Axes(QFontMetricsF(font()), separator_)
      .sizeFor(kSmallestPlotLines, kWidestUsualLabel, rightRoom());
}

void PathProfile::setPath(double distance, const calc::Clearance& clearance, char separator) {
  distance_ = distance;
  clearance_ = clearance;
  separator_ = separator;
  drawn_ = true;
  along_ = roundTicks(distance, kAlongSteps, kSmallestAlong);
  up_ = roundTicks(clearance.height + clearance.fresnelRadius, kUpSteps, kSmallestUp);
  placePlot();
  update();
}

void PathProfile::clearPath() {
  drawn_ = false;
  update();
}

std::optional<double> PathProfile::distance() const {
  return drawn_ ? std::optional(distance_) : std::nullopt;
}

// Room at the right for half the last label along the path, which stands
// centred under the plot's edge.
qreal PathProfile::rightRoom() const {
  return QFontMetricsF(font()).horizontalAdvance(along_.label(along_.top, separator_)) / 2;
}

// The one place the plot is laid out: the heights' labels and both titles
// take what room they need, the path the rest.
void PathProfile::placePlot() {
  plot_ = Axes(QFontMetricsF(font()), separator_).plotArea(rect(), up_, rightRoom());
}

void PathProfile::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placePlot();
}

void PathProfile::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    placePlot();
    updateGeometry();
  }
}

// Metres along the path and up from the obstacles' level, to the widget.
// One step of the height axis below the level shows the ground.
QPointF PathProfile::at(double metresAlong, double metresUp) const {
  const double room = kMastRoom * distance_;
  const double lowest = -up_.step;
  return {plot_.left() + (metresAlong + room) * plot_.width() / (distance_ + 2 * room),
          plot_.bottom() - (metresUp - lowest) * plot_.height() / (up_.top - lowest)};
}

void PathProfile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!drawn_) {
    painter.setPen(Axes::kLine);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Brak trasy: odległość nie jest poprawna."));
    return;
  }
  const Axes axes(QFontMetricsF(font()), separator_);
  painter.setRenderHint(QPainter::Antialiasing);
  drawAxes(painter, axes);
  painter.setClipRect(plot_);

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
  const QFontMetricsF metrics(font());
  const QRectF label(foot.x() + Axes::kGap, (foot.y() + head.y() - metrics.height()) / 2,
                     metrics.horizontalAdvance(height) + 2, metrics.height());
  painter.fillRect(label, withAlpha(Qt::white, 200));
  painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, height);

  drawLegend(painter, axes);
}

void PathProfile::drawAxes(QPainter& painter, const Axes& axes) const {
  axes.drawVertical(painter, plot_, up_, [this](double metres) { return at(0, metres).y(); });
  for (const double mark : along_.values()) {
    if (mark > distance_) break;
    axes.drawHorizontalMark(painter, plot_, at(mark, 0).x(), along_.label(mark, separator_));
  }
  painter.setPen(Axes::kLine);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot_);
  axes.drawTitles(painter, plot_, QStringLiteral("Odległość (m)"), QStringLiteral("Wysokość (m)"));
}

// One line above the picture: what the two zones and the ground are.
void PathProfile::drawLegend(QPainter& painter, const Axes& axes) const {
  const QFontMetricsF metrics(font());
  const QRectF legend = axes.topLine(plot_);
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
