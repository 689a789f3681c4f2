/*
 * Paints shaded solids for the product pictures: cylinders and rounded boxes lit from the upper
 * left, a blurred floor shadow, and fading wave arcs. Every function but drawFloorShadow wraps its
 * work in save and restore, so the caller's pen and brush survive the call.
 */
#include "tools/draw/shapes.h"

#include <QPainter>
#include <QPainterPath>

#include "tools/draw/canvas.h"

namespace zakresomat::draw {

// The far edge (darker 190) ends darker than the near edge (darker 165), and the brightest stop
// sits at 0.32. The body therefore reads as round, with its highlight toward the light.
QLinearGradient roundShading(QPointF a, QPointF b, QColor base) {
  QLinearGradient g(a, b);
  g.setColorAt(0.0, base.darker(165));
  g.setColorAt(0.12, base.darker(110));
  g.setColorAt(0.32, base.lighter(125));
  g.setColorAt(0.42, base.lighter(112));
  g.setColorAt(0.75, base.darker(118));
  g.setColorAt(1.0, base.darker(190));
  return g;
}

void drawCylinderH(QPainter& p, const QRectF& body, QColor base) {
  p.save();
  p.setPen(Qt::NoPen);
  // The gradient runs from top to bottom, so the shading crosses the rect's height, which is the
  // diameter.
  p.setBrush(roundShading(body.topLeft(), body.bottomLeft(), base));
  p.drawRect(body);
  p.restore();
}

void drawCylinderV(QPainter& p, const QRectF& body, QColor base) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(roundShading(body.topLeft(), body.topRight(), base));
  p.drawRect(body);
  p.restore();
}

void drawBlock(QPainter& p, const QRectF& front, QPointF depth, QColor base, double corner) {
  p.save();
  const QColor edge = base.darker(170);
  p.setPen(QPen(edge, 0.35));
  // Top face.
  QPolygonF top;
  // Faces are painted top, then side, then front. The front goes last, so its rounded corners
  // cover the edges it shares with the other two.
  top << front.topLeft() << front.topLeft() + depth << front.topRight() + depth << front.topRight();
  QLinearGradient topShade(front.topLeft(), front.topLeft() + depth);
  topShade.setColorAt(0, base.lighter(118));
  topShade.setColorAt(1, base.lighter(104));
  p.setBrush(topShade);
  p.drawPolygon(top);
  // Right side face.
  QPolygonF side;
  side << front.topRight() << front.topRight() + depth << front.bottomRight() + depth
       << front.bottomRight();
  QLinearGradient sideShade(front.topRight(), front.bottomRight());
  sideShade.setColorAt(0, base.darker(128));
  sideShade.setColorAt(1, base.darker(160));
  p.setBrush(sideShade);
  p.drawPolygon(side);
  // Front face, lit from the upper left.
  QLinearGradient frontShade(front.topLeft(), front.bottomRight());
  frontShade.setColorAt(0, base.lighter(108));
  frontShade.setColorAt(0.55, base);
  frontShade.setColorAt(1, base.darker(118));
  p.setBrush(frontShade);
  p.drawRoundedRect(front, corner, corner);
  p.restore();
}

void drawFloorShadow(QPainter& p, const QRectF& ellipse, double blur, int alpha) {
  QPainterPath path;
  path.addEllipse(ellipse);
  drawSoftShadow(p, path, {0, 0}, blur, QColor(0, 0, 0, alpha));
}

void drawWaves(QPainter& p, QPointF centre, double angle, double span, double firstRadius,
               double step, int count, QColor colour, double width) {
  p.save();
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < count; ++i) {
    const double r = firstRadius + i * step;
    QColor c = colour;
    // Alpha falls linearly from full to 45% at the last arc. With count 3 the factors are 1, 0.725
    // and 0.45. std::max keeps count 1 from dividing by zero.
    c.setAlphaF(colour.alphaF() * (1.0 - 0.55 * i / std::max(1, count - 1)));
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // drawArc takes sixteenths of a degree, counter-clockwise from 3 o'clock. With angle 0 and
    // span 60, it starts at -480 and sweeps 960, centring the arc on `angle`.
    p.drawArc(box, int((angle - span / 2) * 16), int(span * 16));
  }
  p.restore();
}

}  // namespace zakresomat::draw
