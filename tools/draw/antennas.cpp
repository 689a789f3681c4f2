// The seven antenna models, painted as product photographs on white: once
// small for the main window's result panels, once larger for the sheets'
// first page. Each model has one painter; the pictures only choose its
// size and place.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "tools/draw/canvas.h"
#include "tools/draw/pictures.h"
#include "tools/draw/shapes.h"

namespace zakresomat::draw {

namespace {

constexpr int kScale = 4;

const QColor kRadome(0xe8, 0xe9, 0xe6);      // white plastic tubes
const QColor kEndCap(0x3a, 0x3e, 0x44);      // dark end caps
const QColor kPowderCoat(0xdc, 0xdf, 0xe3);  // the panels' paint
const QColor kGalvanised(0xa6, 0xab, 0xb1);  // mast and clamps
const QColor kConnector(0xc8, 0xcc, 0xd0);   // nickel-plated N and SMA bodies
const QColor kBrass(0xd8, 0xb4, 0x4a);       // contact pins
const QColor kCable(0x1c, 0x1d, 0x20);
const QColor kBrand(0x1a, 0x5c, 0xb0);

// Proportions from the parameter tables: length over diameter, height over
// width, and so on.
constexpr double kBrevanLength = 50.0 / 5.0;
constexpr double kZelvoHeight = 60.0 / 5.0;
constexpr double kMiretaDepth = 5.0 / 10.0;
constexpr double kOrbelWidth = 100.0 / 310.0, kOrbelDepth = 25.0 / 310.0;
// A 1450 mm by 100 mm panel is a thin line at 89 pixels; the small
// pictures widen the panels by this much so that their face shows.
constexpr double kThumbWidening = 1.35;

QImage photo(QSize size, int ratio, const std::function<void(QPainter&)>& paint) {
  return supersample(size, ratio, kScale, Qt::white, paint);
}

void strokeCable(QPainter& p, const QPainterPath& run, double thickness) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCable, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(run);
  p.setPen(QPen(QColor(255, 255, 255, 70), thickness * 0.25, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(run.translated(-thickness * 0.2, -thickness * 0.2));
  p.restore();
}

// A vertical pipe of a mast, cut by the picture's edges.
void paintMast(QPainter& p, double x, double top, double bottom, double diameter) {
  drawCylinderV(p, QRectF(x - diameter / 2, top, diameter, bottom - top), kGalvanised);
}

// A U-bolt clamp around a vertical pipe at height y.
void paintUBolt(QPainter& p, double x, double y, double pipe) {
  const double t = std::max(0.6, pipe * 0.22);
  drawCylinderH(p, QRectF(x - pipe * 0.65, y - t / 2, pipe * 1.3, t), QColor(0x8a, 0x90, 0x98));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x55, 0x5a, 0x62));
  for (double side : {-0.62, 0.62}) p.drawEllipse(QPointF(x + side * pipe, y), t * 0.75, t * 0.75);
  p.restore();
}

enum class BrevanMount { Mast, Bracket };

// Brevan: a 50 cm tube, 5 cm across, lying along +x from `rear`.
void paintBrevan(QPainter& p, QPointF rear, double length, BrevanMount mount, double floorY) {
  const double d = length / kBrevanLength;
  const double cy = rear.y();
  const double clampX = rear.x() + length * 0.30;
  if (mount == BrevanMount::Mast) {
    paintMast(p, clampX, cy - 2.2 * d, floorY, d * 0.85);
  } else {
    drawFloorShadow(p, QRectF(rear.x() + d * 0.5, floorY - d * 0.35, length - d, d * 0.7), d * 0.35,
                    80);
    drawFloorShadow(p, QRectF(clampX - d * 0.9, floorY - d * 0.3, d * 1.8, d * 0.6), d * 0.2, 90);
  }
  // Tail: N plug and a short loop of low-loss cable.
  const double plugL = d * 0.55;
  const QPointF plugAt(rear.x() - plugL, cy);
  QPainterPath tail;
  tail.moveTo(plugAt + QPointF(d * 0.1, 0));
  tail.cubicTo(plugAt + QPointF(-d * 1.2, 0), plugAt + QPointF(-d * 0.6, d * 2.0),
               plugAt + QPointF(d * 0.6, d * 2.3));
  strokeCable(p, tail, d * 0.32);
  drawCylinderH(p, QRectF(plugAt.x(), cy - d * 0.24, plugL, d * 0.48), kConnector);
  // Hexagon of the plug.
  drawCylinderH(p, QRectF(plugAt.x() + plugL * 0.35, cy - d * 0.3, plugL * 0.3, d * 0.6),
                kConnector.darker(110));

  // Rear cap, body, and a domed front cap.
  const double capL = d * 0.7;
  const QRectF body(rear.x() + capL * 0.9, cy - d / 2, length - capL * 0.9 - d * 0.45, d);
  drawCylinderH(p, body, kRadome);
  drawCylinderH(p, QRectF(rear.x(), cy - d * 0.54, capL, d * 1.08), kEndCap);
  QPainterPath dome;
  dome.moveTo(body.right(), body.top());
  dome.cubicTo(body.right() + d * 0.55, body.top(), body.right() + d * 0.55, body.bottom(),
               body.right(), body.bottom());
  dome.closeSubpath();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(roundShading(body.topRight(), body.bottomRight(), kEndCap));
  p.drawPath(dome);
  p.setBrush(roundShading(body.topRight(), body.bottomRight(), kEndCap.lighter(115)));
  p.drawRect(QRectF(body.right() - d * 0.35, body.top(), d * 0.35, d));
  p.restore();
  // A blue band near the front and the name when there is room.
  drawCylinderH(p, QRectF(body.right() - d * 1.6, body.top(), d * 0.35, d), kBrand);
  if (d >= 12) {
    p.save();
    QFont f = sansFont(d * 0.42, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(f);
    p.setPen(QColor(0x5a, 0x60, 0x6a));
    p.drawText(QRectF(body.left() + length * 0.42, body.top(), length * 0.3, d), Qt::AlignCenter,
               QStringLiteral("BREVAN"));
    p.restore();
  }
  // Clamp around the tube.
  drawCylinderH(p, QRectF(clampX - d * 0.45, cy - d * 0.56, d * 0.9, d * 1.12),
                kGalvanised.darker(105));
  if (mount == BrevanMount::Mast) {
    paintUBolt(p, clampX, cy + d * 1.3, d * 0.85);
    paintUBolt(p, clampX, cy + d * 2.3, d * 0.85);
  } else {
    // The bracket plate hanging under the clamp, with its open U-bolt.
    const QRectF plate(clampX - d * 0.35, cy + d * 0.5, d * 0.7, floorY - cy - d * 0.85);
    drawBlock(p, plate, QPointF(d * 0.25, -d * 0.15), kGalvanised);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x80, 0x86, 0x8e), d * 0.12, Qt::SolidLine, Qt::RoundCap));
    QPainterPath u;
    u.moveTo(clampX - d * 0.9, cy + d * 1.4);
    u.lineTo(clampX - d * 0.9, cy + d * 2.2);
    u.arcTo(QRectF(clampX - d * 0.9, cy + d * 1.6, d * 1.8, d * 1.2), 180, 180);
    u.lineTo(clampX + d * 0.9, cy + d * 1.4);
    p.drawPath(u);
    p.restore();
  }
}

// Zelvo: a 60 cm rod, 5 cm across, standing on its N socket at `foot`.
void paintZelvo(QPainter& p, QPointF foot, double height) {
  const double d = height / kZelvoHeight;
  drawFloorShadow(p, QRectF(foot.x() - d * 1.6, foot.y() - d * 0.3, d * 3.4, d * 0.6), d * 0.3,
                  110);
  double y = foot.y();
  auto stack = [&](double h, double w, QColor c) {
    drawCylinderV(p, QRectF(foot.x() - w / 2, y - h, w, h), c);
    y -= h;
  };
  // From the bottom: threaded socket, hexagon, metal ferrule, radome.
  const double threadTop = y - d * 0.55;
  stack(d * 0.55, d * 0.56, kConnector);
  p.save();
  p.setPen(QPen(QColor(0x70, 0x76, 0x7e, 160), std::max(0.25, d * 0.03)));
  for (double t = foot.y() - d * 0.08; t > threadTop + d * 0.05; t -= d * 0.09)
    p.drawLine(QPointF(foot.x() - d * 0.28, t), QPointF(foot.x() + d * 0.28, t - d * 0.03));
  p.restore();
  stack(d * 0.22, d * 0.95, kConnector.darker(112));
  stack(d * 1.5, d * 1.15, QColor(0xb9, 0xbe, 0xc4));
  const double radomeTop = foot.y() - height + d * 0.5;
  drawCylinderV(p, QRectF(foot.x() - d / 2, radomeTop, d, y - radomeTop), kRadome);
  drawCylinderV(p, QRectF(foot.x() - d / 2, y - d * 0.9, d, d * 0.3), kBrand);
  if (d >= 10) {
    p.save();
    p.translate(foot.x(), y - d * 1.4);
    p.rotate(-90);
    QFont f = sansFont(d * 0.42, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 120);
    p.setFont(f);
    p.setPen(QColor(0x6a, 0x70, 0x7a));
    p.drawText(QRectF(0, -d / 2, height * 0.3, d), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ZELVO"));
    p.restore();
  }
  // Domed top cap.
  QPainterPath cap;
  cap.moveTo(foot.x() - d / 2, radomeTop + d * 0.2);
  cap.cubicTo(foot.x() - d / 2, radomeTop - d * 0.55, foot.x() + d / 2, radomeTop - d * 0.55,
              foot.x() + d / 2, radomeTop + d * 0.2);
  cap.closeSubpath();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(roundShading({foot.x() - d / 2, 0}, {foot.x() + d / 2, 0}, kEndCap));
  p.drawPath(cap);
  p.restore();
}

// Mireta: a round patch 10 cm across and 5 cm deep, its face turned to the
// right; `face` is the centre of the face.
void paintMireta(QPainter& p, QPointF face, double diameter, double floorY) {
  const double ry = diameter / 2, rx = ry * 0.42;
  const double depth = diameter * kMiretaDepth * 0.62;
  const QPointF back = face - QPointF(depth, 0);
  drawFloorShadow(p, QRectF(back.x() - rx * 1.4, floorY - ry * 0.12, depth + rx * 2.6, ry * 0.24),
                  ry * 0.12, 120);
  // Cable out of the back, down to the SMA plug.
  QPainterPath cable;
  cable.moveTo(back);
  const QPointF plug(back.x() - ry * 0.9, floorY - ry * 0.1);
  cable.cubicTo(back - QPointF(rx * 1.8, 0), back + QPointF(-rx * 2.2, ry * 1.0),
                plug + QPointF(ry * 0.3, 0));
  strokeCable(p, cable, ry * 0.075);
  drawCylinderH(p, QRectF(plug.x() - ry * 0.05, plug.y() - ry * 0.06, ry * 0.36, ry * 0.12),
                kConnector);
  drawCylinderH(p, QRectF(plug.x() - ry * 0.22, plug.y() - ry * 0.05, ry * 0.18, ry * 0.1), kBrass);
  // The round housing: back rim, side band, face.
  QPainterPath housing;
  housing.addEllipse(back, rx, ry);
  housing.addRect(QRectF(back.x(), face.y() - ry, depth, 2 * ry));
  housing.addEllipse(face, rx, ry);
  housing = housing.simplified();
  p.save();
  p.setPen(QPen(QColor(0x7a, 0x7e, 0x84), std::max(0.3, ry * 0.015)));
  p.setBrush(roundShading({0, face.y() - ry}, {0, face.y() + ry}, QColor(0xd9, 0xdb, 0xde)));
  p.drawPath(housing);
  QRadialGradient front(face - QPointF(rx * 0.4, ry * 0.4), ry * 1.3);
  front.setColorAt(0, QColor(0xfb, 0xfb, 0xfc));
  front.setColorAt(0.7, QColor(0xe4, 0xe6, 0xe9));
  front.setColorAt(1, QColor(0xc2, 0xc6, 0xcb));
  p.setBrush(front);
  p.drawEllipse(face, rx, ry);
  // The face, foreshortened: draw on it as on a circle squeezed along x.
  p.translate(face);
  p.scale(rx / ry, 1);
  p.setPen(QPen(QColor(0xb0, 0xb4, 0xba), ry * 0.03));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), ry * 0.86, ry * 0.86);
  // The signal label.
  QRadialGradient label(QPointF(-ry * 0.15, -ry * 0.2), ry * 0.7);
  label.setColorAt(0, kBrand.lighter(140));
  label.setColorAt(1, kBrand.darker(120));
  p.setPen(Qt::NoPen);
  p.setBrush(label);
  p.drawEllipse(QPointF(0, 0), ry * 0.5, ry * 0.5);
  p.setPen(QPen(Qt::white, ry * 0.06, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i <= 3; ++i) {
    const double r = ry * 0.1 * i + ry * 0.02;
    p.drawArc(QRectF(-r, -r + ry * 0.12, 2 * r, 2 * r), 45 * 16, 90 * 16);
  }
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(0, ry * 0.16), ry * 0.05, ry * 0.05);
  p.restore();
}

enum class PanelKind { OneFace, TwoFaces };

// A flat sector panel standing upright: `front` is its face, the narrow
// side shows on the right. With a mast at `mastX` (0: none) it hangs on
// two clamps.
void paintPanel(QPainter& p, const QRectF& front, PanelKind kind, double mastX, double mastDiameter,
                double floorY, const QString& label) {
  const double w = front.width();
  const QPointF side(w * 0.28, -w * 0.16);
  if (mastX > 0) {
    paintMast(p, mastX, 0, floorY + 10, mastDiameter);
    for (double f : {0.2, 0.8}) {
      const double y = front.top() + front.height() * f;
      const QRectF arm(front.right(), y - w * 0.2, mastX - front.right(), w * 0.4);
      drawBlock(p, arm, QPointF(0, -w * 0.08), kGalvanised.darker(108));
      paintUBolt(p, mastX, y, mastDiameter);
    }
  } else {
    drawFloorShadow(p, QRectF(front.left() - w * 0.8, floorY - w * 0.25, w * 2.9, w * 0.5), w * 0.3,
                    110);
  }
  // N plug under the panel with a short cable.
  const double plugW = w * 0.32;
  const QRectF plug(front.center().x() - plugW / 2, front.bottom(), plugW, w * 0.7);
  QPainterPath cable;
  cable.moveTo(plug.center().x(), plug.bottom() - 1);
  cable.cubicTo(plug.center().x(), plug.bottom() + w * 0.6, plug.center().x() - w * 0.4,
                plug.bottom() + w * 0.7, plug.center().x() - w * 0.9, floorY + 5);
  strokeCable(p, cable, plugW * 0.6);
  drawCylinderV(p, plug, kConnector);
  drawBlock(p, front, side, kPowderCoat, w * 0.08);
  // End caps.
  const double capH = w * 0.55;
  drawBlock(p, QRectF(front.left(), front.top(), w, capH), side, kEndCap);
  drawBlock(p, QRectF(front.left(), front.bottom() - capH, w, capH), side, kEndCap);
  // A raised middle strip shows the radiating face; the dual panel
  // shows the same strip on its right side too.
  p.save();
  p.setPen(Qt::NoPen);
  QLinearGradient strip(front.left(), 0, front.right(), 0);
  strip.setColorAt(0, QColor(255, 255, 255, 0));
  strip.setColorAt(0.5, QColor(255, 255, 255, 150));
  strip.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(strip);
  p.drawRect(QRectF(front.left() + w * 0.25, front.top() + capH * 1.3, w * 0.5,
                    front.height() - 2.6 * capH));
  if (kind == PanelKind::TwoFaces) {
    QPolygonF face;
    face << front.topRight() + QPointF(side.x() * 0.3, side.y() * 0.3 + capH * 1.3)
         << front.topRight() + QPointF(side.x() * 0.7, side.y() * 0.7 + capH * 1.3)
         << front.bottomRight() + QPointF(side.x() * 0.7, side.y() * 0.7 - capH * 1.3)
         << front.bottomRight() + QPointF(side.x() * 0.3, side.y() * 0.3 - capH * 1.3);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(face);
  }
  p.restore();
  // Maker's label a little above the lower cap.
  if (!label.isEmpty() && w >= 12) {
    const QRectF tag(front.left() + w * 0.12, front.bottom() - capH - w * 2.6, w * 0.76, w * 1.9);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBrand);
    p.drawRoundedRect(tag, 1, 1);
    p.translate(tag.center());
    p.rotate(-90);
    p.setPen(Qt::white);
    // Shrink the name until it fits along the tag.
    double px = w * 0.42;
    while (px > 3 &&
           QFontMetricsF(sansFont(px, true, true)).horizontalAdvance(label) > tag.height() * 0.9)
      px -= 0.25;
    p.setFont(sansFont(px, true, true));
    p.drawText(QRectF(-tag.height() / 2, -tag.width() / 2, tag.height(), tag.width()),
               Qt::AlignCenter, label);
    p.restore();
  }
}

// Orbel XP: a box 310 by 100 by 25 mm standing upright, its slotted face to
// the front, on a tilting bracket to a mast at `mastX`.
void paintOrbel(QPainter& p, const QRectF& front, double mastX, double mastDiameter,
                double floorY) {
  const double w = front.width();
  const double depth = front.height() * kOrbelDepth * 1.6;
  const QPointF side(depth, -depth * 0.6);
  paintMast(p, mastX, 0, floorY + 20, mastDiameter);
  // Bracket: an arm from the back of the box, a round tilt joint, and two
  // U-bolts on the mast.
  const double armY = front.center().y();
  const QRectF arm(front.right() + depth * 0.5, armY - w * 0.12,
                   mastX - front.right() - depth * 0.5, w * 0.24);
  drawBlock(p, arm, QPointF(0, -w * 0.06), kGalvanised.darker(105));
  const QRectF plate(mastX - mastDiameter * 0.8, armY - w * 0.7, mastDiameter * 0.5, w * 1.4);
  drawBlock(p, plate, QPointF(mastDiameter * 0.2, -mastDiameter * 0.1), kGalvanised.darker(110));
  paintUBolt(p, mastX, armY - w * 0.5, mastDiameter);
  paintUBolt(p, mastX, armY + w * 0.5, mastDiameter);
  const QPointF joint(front.right() + depth * 0.9, armY);
  QRadialGradient jointShade(joint - QPointF(w * 0.05, w * 0.05), w * 0.2);
  jointShade.setColorAt(0, QColor(0xe0, 0xe3, 0xe6));
  jointShade.setColorAt(1, QColor(0x6a, 0x70, 0x78));
  p.save();
  p.setPen(QPen(QColor(0x50, 0x55, 0x5c), 0.3));
  p.setBrush(jointShade);
  p.drawEllipse(joint, w * 0.17, w * 0.17);
  p.restore();
  drawFloorShadow(p, QRectF(front.left() - w * 0.1, floorY - w * 0.1, w * 1.3, w * 0.2), w * 0.1,
                  90);
  // N socket under the box.
  const QRectF socket(front.center().x() - w * 0.09, front.bottom(), w * 0.18, w * 0.22);
  drawCylinderV(p, socket, kConnector);
  drawBlock(p, front, side, QColor(0xe2, 0xe4, 0xe7), w * 0.04);
  // The radiating slots, staggered about the centre line.
  const int slotCount = 8;
  const double pitch = front.height() * 0.8 / slotCount;
  p.save();
  for (int i = 0; i < slotCount; ++i) {
    const double y = front.top() + front.height() * 0.1 + pitch * (i + 0.5);
    const double x = front.center().x() + (i % 2 ? 1 : -1) * w * 0.13;
    const QRectF slot(x - w * 0.07, y - pitch * 0.34, w * 0.14, pitch * 0.68);
    QLinearGradient hole(slot.topLeft(), slot.topRight());
    hole.setColorAt(0, QColor(0x20, 0x22, 0x26));
    hole.setColorAt(1, QColor(0x55, 0x5a, 0x62));
    p.setPen(QPen(QColor(255, 255, 255, 180), std::max(0.25, w * 0.012)));
    p.setBrush(hole);
    p.drawRoundedRect(slot, slot.width() / 2, slot.width() / 2);
  }
  p.restore();
  if (w >= 30) {
    p.save();
    p.setPen(QColor(0x35, 0x3a, 0x44));
    p.setFont(sansFont(w * 0.15, true));
    p.drawText(QRectF(front.left(), front.bottom() - w * 0.28, w, w * 0.22), Qt::AlignCenter,
               QStringLiteral("ORBEL XP"));
    p.restore();
  }
}

}  // namespace

QImage drawStoreBrevan(QSize size, int ratio) {
  return photo(size, ratio, [size](QPainter& p) {
    paintBrevan(p, QPointF(12, 36), 72, BrevanMount::Mast, size.height());
  });
}

QImage drawStoreBrevanMirrored(QSize size, int ratio) {
  // Set 2's tube points left, at set 1's.
  return drawStoreBrevan(size, ratio).mirrored(true, false);
}

QImage drawStoreZelvo(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) { paintZelvo(p, QPointF(44.5, 84), 80); });
}

QImage drawStoreMireta(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) { paintMireta(p, QPointF(58, 40), 60, 80); });
}

QImage drawStoreMiretaMirrored(QSize size, int ratio) {
  return drawStoreMireta(size, ratio).mirrored(true, false);
}

QImage drawStoreTarvoXp(QSize size, int ratio) {
  const double w = 1450.0 / 100.0;
  return photo(size, ratio, [w](QPainter& p) {
    const double h = 80;
    paintPanel(p, QRectF(34, 5, h / w * kThumbWidening, h), PanelKind::OneFace, 58, 4.5, 88, {});
  });
}

QImage drawStoreTarvoMini(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) {
    const double h = 66;
    paintPanel(p, QRectF(35, 11, h / 9.2 * kThumbWidening * 0.8, h), PanelKind::OneFace, 58, 4.5,
               84, {});
  });
}

QImage drawStoreTarvoDual(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) {
    const double h = 74, w = h / 14.5 * kThumbWidening;
    const QRectF front(44.5 - w / 2, 4, w, h);
    const QColor wave(0x1f, 0x6f, 0xd0, 200);
    drawWaves(p, QPointF(44.5, 42), 0, 70, 9, 7, 3, wave, 1.6);
    drawWaves(p, QPointF(44.5, 42), 180, 70, 9, 7, 3, wave, 1.6);
    paintPanel(p, front, PanelKind::TwoFaces, 0, 0, 84, {});
  });
}

QImage drawStoreOrbelXp(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) {
    const double h = 66;
    paintOrbel(p, QRectF(22, 11, h * kOrbelWidth * 1.05, h), 66, 6, 84);
  });
}

QImage drawPhotoBrevan(QSize size, int ratio) {
  return photo(size, ratio,
               [](QPainter& p) { paintBrevan(p, QPointF(17, 30), 144, BrevanMount::Bracket, 74); });
}

QImage drawPhotoMireta(QSize size, int ratio) {
  // The control shows the top 145 rows.
  return photo(size, ratio, [](QPainter& p) { paintMireta(p, QPointF(104, 68), 108, 134); });
}

QImage drawPhotoTarvoXp(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) {
    const double h = 152;
    paintPanel(p, QRectF(12, 6, 15, h), PanelKind::OneFace, 47, 7, 166, QStringLiteral("TARVO XP"));
  });
}

QImage drawPhotoTarvoMini(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) {
    const double h = 112;
    paintPanel(p, QRectF(16, 6, 15, h), PanelKind::OneFace, 54, 7, 130, QStringLiteral("TARVO"));
  });
}

QImage drawPhotoOrbelXp(QSize size, int ratio) {
  // The control shows the top 161 rows.
  return photo(size, ratio, [](QPainter& p) {
    const double h = 128;
    paintOrbel(p, QRectF(44, 12, h * kOrbelWidth, h), 136, 12, 152);
  });
}

QImage drawPhotoTarvoDual(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) {
    const double h = 150, w = 15;
    const QColor wave(0x1f, 0x6f, 0xd0, 190);
    drawWaves(p, QPointF(84, 80), 0, 60, 22, 15, 4, wave, 3);
    drawWaves(p, QPointF(84, 80), 180, 60, 22, 15, 4, wave, 3);
    paintPanel(p, QRectF(84 - w / 2, 6, w, h), PanelKind::TwoFaces, 0, 0, 163,
               QStringLiteral("TARVO DUAL"));
  });
}

QImage drawPhotoZelvo(QSize size, int ratio) {
  return photo(size, ratio, [](QPainter& p) { paintZelvo(p, QPointF(84, 160), 150); });
}

}  // namespace zakresomat::draw
