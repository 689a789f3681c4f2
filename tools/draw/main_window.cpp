// The main window's pictures: the logo of the start view, the two command
// pictures beside "Ustawienia" and "Oblicz", and the rate scale of the
// lower result panel.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>

#include "tools/draw/canvas.h"
#include "tools/draw/pictures.h"
#include "tools/draw/shapes.h"

namespace zakresomat::draw {

namespace {

constexpr int kScale = 4;
const QColor kBrandBlue(0x12, 0x4a, 0x96);

// Where the distance labels of the lower panel start, in the scale
// picture's own columns: the picture sits 8 pixels into the panel and the
// labels at 40, 144, 248, 360 and 456.
struct RateMark {
  int x;
  const char* text;
};
constexpr std::array kRateMarks{
    RateMark{32, "11 Mb"},
    RateMark{136, "5 Mb"},
    RateMark{240, "2 Mb"},
    RateMark{352, "1 Mb"},
};
constexpr int kOutOfRangeX = 448;
constexpr int kVisibleWidth = 497;

// A wireless access point in three-quarter view with two rubber antennas;
// `at` is the lower left corner of its front face.
void paintAccessPoint(QPainter& p, QPointF at, double width) {
  const double h = width * 0.2;
  const QPointF depth(width * 0.16, -width * 0.13);
  const QRectF front(at.x(), at.y() - h, width, h);
  drawFloorShadow(p, QRectF(at.x() - 6, at.y() - 8, width + depth.x() + 14, 16), 5, 70);
  // Antennas stand on the back edge, so they go first.
  for (double f : {0.12, 0.88}) {
    const QPointF base = front.topLeft() + QPointF(width * f, 0) + depth * 0.85;
    const double len = width * 0.62, thick = width * 0.05;
    p.save();
    p.translate(base);
    p.rotate(f < 0.5 ? -8 : 8);
    QRectF rod(-thick / 2, -len, thick, len);
    p.setPen(Qt::NoPen);
    p.setBrush(roundShading(rod.topLeft(), rod.topRight(), QColor(0x38, 0x3c, 0x44)));
    p.drawRoundedRect(rod, thick / 2, thick / 2);
    p.setBrush(roundShading({-thick * 0.8, 0}, {thick * 0.8, 0}, QColor(0x50, 0x54, 0x5c)));
    p.drawRoundedRect(QRectF(-thick * 0.8, -thick * 2.2, thick * 1.6, thick * 2.4), 2, 2);
    p.restore();
  }
  drawBlock(p, front, depth, QColor(0xe9, 0xec, 0xf1), h * 0.15);
  // Darker lower band with the lamps.
  QRectF band = front.adjusted(0, h * 0.55, 0, 0);
  QLinearGradient bandShade(band.topLeft(), band.bottomLeft());
  bandShade.setColorAt(0, QColor(0x4a, 0x55, 0x66));
  bandShade.setColorAt(1, QColor(0x2c, 0x33, 0x3e));
  p.setPen(Qt::NoPen);
  p.setBrush(bandShade);
  p.drawRoundedRect(band, h * 0.12, h * 0.12);
  const std::array lamps{QColor(0x5c, 0xf0, 0x6a), QColor(0x5c, 0xf0, 0x6a),
                         QColor(0xff, 0xb8, 0x3a), QColor(0x5c, 0xf0, 0x6a)};
  for (int i = 0; i < int(lamps.size()); ++i) {
    const QPointF c(band.left() + width * (0.12 + 0.07 * i), band.center().y());
    QRadialGradient glow(c, h * 0.22);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(0.35, lamps[i]);
    glow.setColorAt(1, QColor(lamps[i].red(), lamps[i].green(), lamps[i].blue(), 0));
    p.setBrush(glow);
    p.drawEllipse(c, h * 0.22, h * 0.22);
  }
  p.setPen(QColor(0xd8, 0xde, 0xe8));
  p.setFont(sansFont(h * 0.26, true));
  p.drawText(QRectF(band.left(), band.top(), band.width() - h * 0.3, band.height()),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("802.11b"));
}

// A PC card with its dark antenna end, lying at an angle; `centre` is the
// middle of the card.
void paintPcCard(QPainter& p, QPointF centre, double length) {
  p.save();
  p.translate(centre);
  p.rotate(-12);
  const double w = length * 0.62;
  const QRectF card(-length / 2, -w / 2, length * 0.78, w);
  const QRectF cap(card.right() - 1, -w / 2 - length * 0.02, length * 0.24, w + length * 0.04);
  QPainterPath outline;
  outline.addRoundedRect(card.united(cap), 4, 4);
  drawSoftShadow(p, outline, {3, 6}, 5, QColor(0, 0, 0, 70));
  // Metal body with a printed label.
  QLinearGradient metal(card.topLeft(), card.bottomRight());
  metal.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
  metal.setColorAt(0.45, QColor(0xc6, 0xcc, 0xd4));
  metal.setColorAt(0.55, QColor(0xdc, 0xe1, 0xe7));
  metal.setColorAt(1, QColor(0x9a, 0xa2, 0xad));
  p.setPen(QPen(QColor(0x7d, 0x86, 0x92), 0.8));
  p.setBrush(metal);
  p.drawRoundedRect(card, 3, 3);
  const QRectF label = card.adjusted(length * 0.1, w * 0.16, -length * 0.08, -w * 0.16);
  QLinearGradient labelShade(label.topLeft(), label.bottomLeft());
  labelShade.setColorAt(0, QColor(0x2a, 0x6c, 0xc4));
  labelShade.setColorAt(1, kBrandBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(labelShade);
  p.drawRoundedRect(label, 2, 2);
  p.setPen(Qt::white);
  p.setFont(sansFont(w * 0.17, true));
  p.drawText(label.adjusted(6, 0, 0, -label.height() * 0.35), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Wireless LAN"));
  p.setFont(sansFont(w * 0.11, false));
  p.drawText(label.adjusted(6, label.height() * 0.45, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("PC Card 11 Mb"));
  // Connector edge: a row of contact holes.
  p.setBrush(QColor(0x55, 0x5c, 0x66));
  for (int i = 0; i < 10; ++i)
    p.drawRect(QRectF(card.left() + 1.2, -w * 0.42 + i * w * 0.088, 1.4, w * 0.05));
  // The antenna end.
  QLinearGradient capShade(cap.topLeft(), cap.bottomLeft());
  capShade.setColorAt(0, QColor(0x4b, 0x50, 0x58));
  capShade.setColorAt(0.3, QColor(0x2f, 0x33, 0x39));
  capShade.setColorAt(1, QColor(0x14, 0x16, 0x19));
  p.setPen(QPen(QColor(0x10, 0x10, 0x12), 0.8));
  p.setBrush(capShade);
  p.drawRoundedRect(cap, 5, 5);
  QRadialGradient lamp(cap.center() + QPointF(0, w * 0.3), 4);
  lamp.setColorAt(0, Qt::white);
  lamp.setColorAt(0.4, QColor(0x6c, 0xf0, 0x70));
  lamp.setColorAt(1, QColor(0x6c, 0xf0, 0x70, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(lamp);
  p.drawEllipse(cap.center() + QPointF(0, w * 0.3), 4, 4);
  p.restore();
}

QPainterPath gearPath(QPointF c, double outer, double root, double hole, int teeth) {
  QPainterPath gear;
  const double pitch = 2 * M_PI / teeth;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * pitch;
    const std::array<std::pair<double, double>, 4> corners{{
        {root, a - 0.30 * pitch},
        {outer, a - 0.17 * pitch},
        {outer, a + 0.17 * pitch},
        {root, a + 0.30 * pitch},
    }};
    for (const auto& [r, t] : corners) {
      const QPointF pt(c.x() + r * std::cos(t), c.y() + r * std::sin(t));
      if (gear.elementCount() == 0)
        gear.moveTo(pt);
      else
        gear.lineTo(pt);
    }
    // Root arc to the next tooth.
    const double from = a + 0.30 * pitch, to = a + 0.70 * pitch;
    for (int s = 1; s <= 4; ++s) {
      const double t = from + (to - from) * s / 4;
      gear.lineTo(c.x() + root * std::cos(t), c.y() + root * std::sin(t));
    }
  }
  gear.closeSubpath();
  QPainterPath bore;
  bore.addEllipse(c, hole, hole);
  return gear.subtracted(bore);
}

}  // namespace

QImage drawLogo(QSize size, int ratio) {
  return supersample(size, ratio, 3, Qt::white, [size](QPainter& p) {
    const double w = size.width(), h = size.height();
    // A light backdrop: white above, a pale blue sweep along the bottom.
    QRadialGradient glow(QPointF(w * 0.7, h * 1.05), w * 0.75);
    glow.setColorAt(0, QColor(0xdc, 0xea, 0xf8));
    glow.setColorAt(1, Qt::white);
    p.fillRect(QRectF(0, 0, w, h), glow);
    QPainterPath sweep;
    sweep.moveTo(0, h * 0.80);
    sweep.cubicTo(w * 0.35, h * 0.66, w * 0.62, h * 0.98, w, h * 0.76);
    sweep.lineTo(w, h);
    sweep.lineTo(0, h);
    sweep.closeSubpath();
    QLinearGradient sweepShade(0, h * 0.7, 0, h);
    sweepShade.setColorAt(0, QColor(0xc5, 0xdb, 0xf2));
    sweepShade.setColorAt(1, QColor(0x8f, 0xb6, 0xe0));
    p.setPen(Qt::NoPen);
    p.setBrush(sweepShade);
    p.drawPath(sweep);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sweep.translated(0, -5));

    // Faint wide rings behind everything, as a wave leaving the device.
    drawWaves(p, QPointF(140, 230), 30, 70, 200, 38, 4, QColor(0x8f, 0xb6, 0xe0, 60), 10);

    // Title with a soft shadow, version below.
    QFont title = sansFont(54, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    QPainterPath titlePath;
    titlePath.addText(QPointF(34, 86), title, QStringLiteral("Zakresomat"));
    drawSoftShadow(p, titlePath, {2, 3}, 3, QColor(0x0a, 0x24, 0x50, 90));
    QLinearGradient titleShade(0, 40, 0, 90);
    titleShade.setColorAt(0, QColor(0x2f, 0x7c, 0xd8));
    titleShade.setColorAt(0.55, kBrandBlue);
    titleShade.setColorAt(1, QColor(0x0b, 0x2e, 0x66));
    p.setPen(QPen(QColor(0x08, 0x22, 0x4c), 0.6));
    p.setBrush(titleShade);
    p.drawPath(titlePath);
    // An orange underline stroke that thins out to the right.
    QLinearGradient stroke(36, 0, 330, 0);
    stroke.setColorAt(0, QColor(0xf5, 0x8a, 0x1f));
    stroke.setColorAt(1, QColor(0xf5, 0x8a, 0x1f, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(stroke);
    QPainterPath underline;
    underline.moveTo(36, 98);
    underline.lineTo(330, 99);
    underline.lineTo(36, 103);
    underline.closeSubpath();
    p.drawPath(underline);
    p.setFont(sansFont(16, false));
    p.setPen(QColor(0x55, 0x60, 0x70));
    p.drawText(QPointF(38, 124), QStringLiteral("version 1.0"));
    p.setFont(sansFont(12, false));
    p.setPen(QColor(0x2f, 0x5d, 0x95));
    p.drawText(QPointF(38, 144), QStringLiteral("Zasięg łączy bezprzewodowych 2,4 GHz"));

    // The access point sends, the card receives.
    const QPointF source(212, 200);
    drawWaves(p, source, -12, 44, 24, 19, 6, QColor(0x1f, 0x6f, 0xd0, 170), 3.2);
    drawWaves(p, QPointF(420, 236), 170, 50, 16, 14, 3, QColor(0xf5, 0x8a, 0x1f, 190), 2.6);
    paintAccessPoint(p, QPointF(60, 286), 150);
    paintPcCard(p, QPointF(392, 262), 120);

    // A faint range line between the two.
    p.setPen(QPen(QColor(0x12, 0x4a, 0x96, 130), 1.2, Qt::DashLine));
    p.drawLine(QPointF(228, 306), QPointF(356, 306));
    p.setBrush(QColor(0x12, 0x4a, 0x96, 130));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{QPointF(222, 306), QPointF(230, 302), QPointF(230, 310)});
    p.drawPolygon(QPolygonF{QPointF(362, 306), QPointF(354, 302), QPointF(354, 310)});
  });
}

QImage drawOpcje(QSize size, int ratio) {
  return supersample(size, ratio, kScale, Qt::white, [](QPainter& p) {
    const QPointF c(23.5, 23.5);
    const QPainterPath gear = gearPath(c, 21, 16.5, 6.2, 10);
    drawSoftShadow(p, gear, {1.2, 1.6}, 1.4, QColor(0, 0, 0, 110));
    QLinearGradient steel(4, 4, 42, 42);
    steel.setColorAt(0, QColor(0xbf, 0xd0, 0xe6));
    steel.setColorAt(0.45, QColor(0x6c, 0x8a, 0xb4));
    steel.setColorAt(1, QColor(0x2a, 0x41, 0x66));
    p.setPen(QPen(QColor(0x1f, 0x31, 0x50), 0.7));
    p.setBrush(steel);
    p.drawPath(gear);
    // A raised hub ring, lit from the upper left.
    QPainterPath hub;
    hub.addEllipse(c, 11.5, 11.5);
    QPainterPath bore;
    bore.addEllipse(c, 6.2, 6.2);
    QLinearGradient ring(c - QPointF(11, 11), c + QPointF(11, 11));
    ring.setColorAt(0, QColor(0xe6, 0xee, 0xf8));
    ring.setColorAt(1, QColor(0x4b, 0x66, 0x90));
    p.setBrush(ring);
    p.setPen(QPen(QColor(0x2a, 0x41, 0x66), 0.6));
    p.drawPath(hub.subtracted(bore));
    QLinearGradient inner(c + QPointF(-6, -6), c + QPointF(6, 6));
    inner.setColorAt(0, QColor(0x1c, 0x2b, 0x44));
    inner.setColorAt(1, QColor(0x9d, 0xb2, 0xd0));
    p.setPen(QPen(inner, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 6.2, 6.2);
  });
}

QImage drawOblicz(QSize size, int ratio) {
  return supersample(size, ratio, kScale, Qt::white, [](QPainter& p) {
    const QPointF c(23.5, 23.5);
    const double r = 20.5;
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    drawSoftShadow(p, disc, {1.2, 1.8}, 1.5, QColor(0, 0, 0, 110));
    // Bevelled rim, then the domed face.
    QLinearGradient rim(c - QPointF(r, r), c + QPointF(r, r));
    rim.setColorAt(0, QColor(0xd6, 0xf2, 0xd0));
    rim.setColorAt(1, QColor(0x1b, 0x5e, 0x20));
    p.setPen(QPen(QColor(0x14, 0x45, 0x18), 0.7));
    p.setBrush(rim);
    p.drawPath(disc);
    QRadialGradient face(c + QPointF(-5, -7), r * 1.25);
    face.setColorAt(0, QColor(0x8d, 0xe0, 0x7e));
    face.setColorAt(0.5, QColor(0x3a, 0xa8, 0x3c));
    face.setColorAt(1, QColor(0x1e, 0x6b, 0x22));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c, r - 2.4, r - 2.4);
    // The arrow, with a little shadow of its own.
    QPainterPath arrow;
    arrow.moveTo(c.x() - 4.2, c.y() - 11);
    arrow.lineTo(c.x() + 4.2, c.y() - 11);
    arrow.lineTo(c.x() + 4.2, c.y() + 0.5);
    arrow.lineTo(c.x() + 10, c.y() + 0.5);
    arrow.lineTo(c.x(), c.y() + 12);
    arrow.lineTo(c.x() - 10, c.y() + 0.5);
    arrow.lineTo(c.x() - 4.2, c.y() + 0.5);
    arrow.closeSubpath();
    drawSoftShadow(p, arrow, {0.8, 1.2}, 1.0, QColor(0, 0x30, 0, 140));
    QLinearGradient white(0, c.y() - 11, 0, c.y() + 12);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(0xdc, 0xf0, 0xdc));
    p.setBrush(white);
    p.drawPath(arrow);
    // Gloss on the upper half.
    QPainterPath gloss;
    gloss.addEllipse(QRectF(c.x() - 13, c.y() - 17.5, 26, 15));
    QLinearGradient shine(0, c.y() - 17.5, 0, c.y() - 2.5);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawPath(gloss.subtracted(arrow));
  });
}

QImage drawRateScale(QSize size, int ratio) {
  return supersample(size, ratio, kScale, Qt::white, [size](QPainter& p) {
    const double w = size.width(), h = size.height();
    const QRectF band(0.5, 0.5, kVisibleWidth - 1.5, h - 1);
    QLinearGradient colour(0, 0, w, 0);
    colour.setColorAt(0.0, QColor(0x1f, 0x9a, 0x3a));
    colour.setColorAt(0.30, QColor(0x6c, 0xb8, 0x2f));
    colour.setColorAt(0.55, QColor(0xc9, 0xc4, 0x22));
    colour.setColorAt(0.75, QColor(0xf3, 0xa8, 0x1e));
    colour.setColorAt(1.0, QColor(0xee, 0x6f, 0x14));
    p.setPen(QPen(QColor(0x5a, 0x5a, 0x40), 0.8));
    p.setBrush(colour);
    p.drawRoundedRect(band, 3, 3);
    // The out-of-range field is set off by a darker tone.
    const QRectF outside(kOutOfRangeX - 4, 1, kVisibleWidth - kOutOfRangeX + 2, h - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa0, 0x2a, 0x08, 70));
    p.drawRoundedRect(outside, 2, 2);
    // Gloss over the upper half.
    QLinearGradient gloss(0, 0, 0, h);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 30));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 35));
    p.setBrush(gloss);
    p.drawRoundedRect(band, 3, 3);

    const QColor ink(Qt::white), halo(0x20, 0x28, 0x10, 120);
    auto tick = [&](double x) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x18, 0x20, 0x10, 190));
      p.drawRect(QRectF(x, 0, 1.5, 9));
      p.setBrush(QColor(0x18, 0x20, 0x10, 110));
      p.drawRect(QRectF(x, h - 5, 1.5, 5));
    };
    p.setFont(sansFont(11, true));
    for (const RateMark& mark : kRateMarks) {
      tick(mark.x);
      drawHaloText(p, QPointF(mark.x + 5, 20.5), QString::fromLatin1(mark.text), ink, halo, 1.1);
      // Minor ticks halfway to the next mark.
      p.setBrush(QColor(0x18, 0x20, 0x10, 80));
      p.drawRect(QRectF(mark.x + 52, 0, 1, 5));
    }
    tick(kOutOfRangeX);
    // The control shows 497 of the 500 columns; the longer word must end
    // before that.
    const double room = kVisibleWidth - 2 - (kOutOfRangeX + 4);
    double px = 10;
    while (px > 7 &&
           QFontMetricsF(sansFont(px, true, true)).horizontalAdvance(QStringLiteral("zasięgiem")) >
               room)
      px -= 0.5;
    p.setFont(sansFont(px, true, true));
    drawHaloText(p, QPointF(kOutOfRangeX + 4, 13.5), QStringLiteral("Poza"), ink, halo, 1.0);
    drawHaloText(p, QPointF(kOutOfRangeX + 4, 25.5), QStringLiteral("zasięgiem"), ink, halo, 1.0);
  });
}

}  // namespace zakresomat::draw
