// The program icon: a lattice mast with radio waves on either side, on a
// blue tile. Small sizes drop the detail that would turn to mush.
#include <QPainter>
#include <QPainterPath>

#include "tools/draw/canvas.h"
#include "tools/draw/pictures.h"
#include "tools/draw/shapes.h"

namespace zakresomat::draw {

namespace {

// Below this many pixels the mast is a plain A with one wave a side.
constexpr int kDetailedFrom = 40;

}  // namespace

QImage drawIcon(QSize size) {
  const int side = size.width();
  const int scale = side >= 128 ? 2 : 8;
  return supersample(size, 1, scale, Qt::transparent, [side](QPainter& p) {
    // Work in a 64-unit square whatever the size.
    const double u = side / 64.0;
    p.scale(u, u);
    const bool detailed = side >= kDetailedFrom;
    const double px = 1.0 / u;  // one output pixel in units

    const QRectF tile = side <= 16 ? QRectF(0, 0, 64, 64) : QRectF(2, 2, 60, 60);
    const double round = side <= 16 ? 10 : 12;
    QLinearGradient sky(0, tile.top(), 0, tile.bottom());
    sky.setColorAt(0, QColor(0x3d, 0x8b, 0xe6));
    sky.setColorAt(1, QColor(0x0e, 0x3c, 0x82));
    p.setPen(side <= 16 ? Qt::NoPen : QPen(QColor(0x08, 0x26, 0x55), std::max(1.0, px)));
    p.setBrush(sky);
    p.drawRoundedRect(tile, round, round);
    if (detailed) {
      QLinearGradient gloss(0, tile.top(), 0, tile.center().y());
      gloss.setColorAt(0, QColor(255, 255, 255, 90));
      gloss.setColorAt(1, QColor(255, 255, 255, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(gloss);
      p.drawRoundedRect(tile.adjusted(2, 2, -2, -tile.height() / 2), round - 2, round - 2);
    }

    // Waves, orange, from the top of the mast.
    const QPointF top(32, 20);
    const QColor orange(0xff, 0xae, 0x34);
    const double wave = std::max(detailed ? 3.4 : 5.0, 1.6 * px);
    const int count = detailed ? 3 : (side <= 16 ? 1 : 2);
    const double first = side <= 16 ? 15 : 10, step = detailed ? 7.5 : 10;
    drawWaves(p, top, 0, 72, first, step, count, orange, wave);
    drawWaves(p, top, 180, 72, first, step, count, orange, wave);

    // The mast: two legs, cross braces, and the antenna on top.
    const QColor steel(0xf2, 0xf5, 0xfa);
    const double leg = std::max(detailed ? 3.2 : 5.0, 1.2 * px);
    p.setPen(QPen(steel, leg, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF footL(20, 57), footR(44, 57);
    p.drawLine(top + QPointF(-1.5, 4), footL);
    p.drawLine(top + QPointF(1.5, 4), footR);
    if (detailed) {
      p.setPen(QPen(steel, 1.8, Qt::SolidLine, Qt::RoundCap));
      auto at = [&](double f, bool right) {
        const QPointF a = top + QPointF(right ? 1.5 : -1.5, 4);
        const QPointF b = right ? footR : footL;
        return a + (b - a) * f;
      };
      for (double f : {0.28, 0.58}) {
        p.drawLine(at(f, false), at(f + 0.3, true));
        p.drawLine(at(f, true), at(f + 0.3, false));
      }
      p.drawLine(at(0.88, false), at(0.88, true));
    } else {
      p.setPen(QPen(steel, leg * 0.8, Qt::SolidLine, Qt::RoundCap));
      const QPointF a = top + (footL - top) * 0.6, b = top + (footR - top) * 0.6;
      p.drawLine(a, b);
    }
    // Antenna rod and its tip lamp.
    p.setPen(QPen(steel, leg, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 24), QPointF(32, detailed ? 8 : 9));
    QRadialGradient lamp(QPointF(32, detailed ? 8 : 9), detailed ? 4.5 : 6);
    lamp.setColorAt(0, Qt::white);
    lamp.setColorAt(0.45, QColor(0xff, 0x5a, 0x3a));
    lamp.setColorAt(1, QColor(0xff, 0x5a, 0x3a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    if (side > 16)
      p.drawEllipse(QPointF(32, detailed ? 8 : 9), detailed ? 4.5 : 6, detailed ? 4.5 : 6);
  });
}

}  // namespace zakresomat::draw
