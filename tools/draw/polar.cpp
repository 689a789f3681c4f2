// Polar diagrams of the antennas' radiation, one per plane. Each pattern
// is computed from the sheet's own figures: the beam width between the
// -3 dB points and the back radiation, so the diagrams agree with the
// parameter tables. Tarvo XP's two diagrams also stand on the Tarvo Mini
// sheet, and its vertical one on the Tarvo Dual sheet; those two name
// neither a gain nor a beam width, which would contradict the other sheets.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/draw/canvas.h"
#include "tools/draw/pictures.h"

namespace zakresomat::draw {

namespace {

constexpr int kScale = 4;
// The centre of a diagram stands for this level; weaker radiation is
// drawn at the centre.
constexpr double kCentreDb = -40;
constexpr std::array kRingsDb{0.0, -10.0, -20.0, -30.0};
constexpr double kHalfPowerDb = -3;
// Room for the degree labels around the outer ring.
constexpr double kLabelMargin = 14;

const QColor kInk(0x1a, 0x2a, 0x48);
const QColor kGrid(0xb8, 0xc2, 0xd0);
const QColor kHalfPower(0xd8, 0x20, 0x20);
const QColor kPatternLine(0x0e, 0x4c, 0xa8);
const QColor kPatternFill(0x3a, 0x86, 0xe0, 80);

enum class Lobe {
  Aperture,  // a long radiating aperture: narrow beam with side lobes
  Cardioid,  // a patch or a sector face: ((1 + cos t) / 2)^n
  CosPower,  // one face of a flat panel: cos^n t, nothing past 90 degrees
  Omni,      // the same all round, with a little ripple
};

enum class Element {
  None,
  Reflector,  // a row of elements over a reflector, ((1 + cos t) / 2)
  Backplane,  // a face over a full metal back, ((1 + cos t) / 2)^2
  Dipole,     // a vertical dipole seen in its own plane, cos^2 t
};

struct Pattern {
  const char* plane;  // "H" or "V", written in the caption
  double beamDeg;     // angle between the -3 dB points
  double backDb;      // the level of the back radiation
  Lobe lobe;
  Element element;
  double taper;      // Aperture only: 0 uniform (side lobes -13 dB) .. 1 cosine (-23 dB)
  bool twoWay;       // a second, like lobe at 180 degrees
  const char* gain;  // the antenna's gain, the level of 0 dB; none when shared
  bool shared;       // shown on several sheets: the caption names the plane only
};

// clang-format off
// Brevan's two planes share the 30 degree beam; the E-plane of a
// yagi-like tube keeps higher side lobes than its H-plane.
constexpr Pattern kBrevanH   {"H", 30,  -30, Lobe::Aperture, Element::Backplane, 1.0,  false, "18 dBi", false};
constexpr Pattern kBrevanV   {"V", 30,  -30, Lobe::Aperture, Element::Reflector, 0.35, false, "18 dBi", false};
// The Mireta sheet gives no back radiation; a patch of its size keeps about
// 15 dB between front and back.
constexpr Pattern kMiretaH   {"H", 120, -15, Lobe::Cardioid, Element::None,      0,    false, "10 dBi", false};
constexpr Pattern kMiretaV   {"V", 70,  -15, Lobe::Cardioid, Element::None,      0,    false, "10 dBi", false};
// Fitted to Tarvo XP's figures, but shown on other sheets too.
constexpr Pattern kTarvoXpH  {"H", 150, -30, Lobe::Cardioid, Element::None,      0,    false, nullptr,  true};
constexpr Pattern kTarvoXpV  {"V", 6,   -30, Lobe::Aperture, Element::Backplane, 0.9,  false, nullptr,  true};
constexpr Pattern kOrbelXpH  {"H", 110, -28, Lobe::Cardioid, Element::None,      0,    false, "17 dBi", false};
constexpr Pattern kOrbelXpV  {"V", 15,  -28, Lobe::Aperture, Element::Backplane, 0.4,  false, "17 dBi", false};
// Two faces back to back: the panel's edges, at 90 and 270 degrees, are
// the only dips.
constexpr Pattern kTarvoDualH{"H", 150, -12, Lobe::CosPower, Element::None,      0,    true,  "20 dBi", false};
constexpr Pattern kZelvoH    {"H", 360, 0,   Lobe::Omni,     Element::None,      0,    false, "10 dBi", false};
// A vertical collinear rod: its plane shows the horizon both ways (0 and
// 180 degrees) and nulls to the zenith and the ground.
constexpr Pattern kZelvoV    {"V", 5,   -36, Lobe::Aperture, Element::Dipole,    1.0,  true,  "10 dBi", false};
// clang-format on

// Ripple of the omni plane, in dB below the strongest direction.
constexpr double kOmniRippleDb = 0.8;

double sinc(double u) { return std::abs(u) < 1e-9 ? 1.0 : std::sin(u) / u; }

// Field of a cosine-tapered aperture, 1 at u = 0.
double cosineTaper(double u) {
  const double q = 1 - std::pow(2 * u / M_PI, 2);
  if (std::abs(q) < 1e-6) return M_PI / 4;
  return std::cos(u) / q;
}

// Relative power of the main lobe at angle t (radians from its axis),
// before the floor of the back radiation; `k` sets its width.
double lobePower(const Pattern& pattern, double t, double k) {
  double power = 1;
  switch (pattern.lobe) {
    case Lobe::Aperture: {
      const double u = k * std::sin(t);
      const double field = (1 - pattern.taper) * sinc(u) + pattern.taper * cosineTaper(u);
      power = field * field;
      break;
    }
    case Lobe::Cardioid:
      power = std::pow((1 + std::cos(t)) / 2, k);
      break;
    case Lobe::CosPower:
      power = std::cos(t) > 0 ? std::pow(std::cos(t), k) : 0;
      break;
    case Lobe::Omni:
      return std::pow(10, -kOmniRippleDb * (1 - std::cos(3 * t)) / 2 / 10);
  }
  switch (pattern.element) {
    case Element::None:
      break;
    case Element::Reflector:
      power *= (1 + std::cos(t)) / 2;
      break;
    case Element::Backplane:
      power *= std::pow((1 + std::cos(t)) / 2, 2);
      break;
    case Element::Dipole:
      power *= std::pow(std::cos(t), 2);
      break;
  }
  return power;
}

// The back radiation, exactly `backDb` straight behind and a little lower
// beside it, as measured patterns show.
double floorPower(const Pattern& pattern, double t) {
  const double offBack = t - M_PI;
  const double db = pattern.backDb - 3 * (1 - std::cos(4 * offBack)) / 2;
  return std::pow(10, db / 10);
}

// Width parameter that puts the -3 dB points at +-beam/2. Every lobe
// narrows as k grows, so bisection finds it.
double fitWidth(const Pattern& pattern) {
  if (pattern.lobe == Lobe::Omni) return 0;
  const double half = qDegreesToRadians(pattern.beamDeg / 2);
  double lo = 1e-3, hi = 1e4;
  for (int i = 0; i < 200; ++i) {
    const double mid = std::sqrt(lo * hi);
    if (lobePower(pattern, half, mid) > 0.5)
      lo = mid;
    else
      hi = mid;
  }
  return std::sqrt(lo * hi);
}

struct Sampled {
  std::vector<double> db;  // one value per step, 0 degrees first, clockwise
  double stepDeg;
};

Sampled sample(const Pattern& pattern) {
  const double k = fitWidth(pattern);
  Sampled s{{}, 0.25};
  for (double deg = 0; deg < 360; deg += s.stepDeg) {
    const double t = qDegreesToRadians(deg);
    double power = lobePower(pattern, t, k);
    if (pattern.twoWay) power = std::max(power, lobePower(pattern, t - M_PI, k));
    if (pattern.lobe != Lobe::Omni && !pattern.twoWay)
      power = std::max(power, floorPower(pattern, t));
    if (pattern.twoWay) power = std::max(power, std::pow(10, pattern.backDb / 10));
    s.db.push_back(10 * std::log10(std::max(power, 1e-12)));
  }
  return s;
}

struct Frame {
  QPointF centre;
  double radius;
  double at(double db) const {
    return radius * std::clamp((db - kCentreDb) / -kCentreDb, 0.0, 1.0);
  }
  // Diagram angles run clockwise from the top.
  QPointF point(double deg, double r) const {
    const double t = qDegreesToRadians(deg);
    return centre + QPointF(r * std::sin(t), -r * std::cos(t));
  }
};

void paintGrid(QPainter& p, const Frame& f) {
  p.setPen(Qt::NoPen);
  QRadialGradient disc(f.centre, f.radius);
  disc.setColorAt(0, QColor(0xfd, 0xfe, 0xff));
  disc.setColorAt(1, QColor(0xee, 0xf3, 0xfa));
  p.setBrush(disc);
  p.drawEllipse(f.centre, f.radius, f.radius);
  p.setBrush(Qt::NoBrush);
  for (double db : kRingsDb) {
    const bool outer = db == 0;
    p.setPen(QPen(outer ? kInk : kGrid, outer ? 1.0 : 0.6));
    p.drawEllipse(f.centre, f.at(db), f.at(db));
  }
  for (int deg = 0; deg < 360; deg += 10) {
    const bool spoke = deg % 30 == 0, axis = deg % 90 == 0;
    if (spoke) {
      p.setPen(QPen(axis ? kInk.lighter(250) : kGrid, axis ? 0.7 : 0.5));
      p.drawLine(f.centre, f.point(deg, f.radius));
    }
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(f.point(deg, f.radius), f.point(deg, f.radius + (spoke ? 3 : 1.8)));
  }
}

void paintPattern(QPainter& p, const Frame& f, const Sampled& s, const Pattern& pattern) {
  QPainterPath curve;
  for (std::size_t i = 0; i < s.db.size(); ++i) {
    const QPointF pt = f.point(i * s.stepDeg, f.at(s.db[i]));
    if (i == 0)
      curve.moveTo(pt);
    else
      curve.lineTo(pt);
  }
  curve.closeSubpath();
  p.setBrush(kPatternFill);
  p.setPen(QPen(kPatternLine, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(curve);

  // The -3 dB ring, and where the beam crosses it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kHalfPower, 0.9, Qt::DashLine));
  const double r3 = f.at(kHalfPowerDb);
  p.drawEllipse(f.centre, r3, r3);
  if (pattern.beamDeg >= 360) return;
  std::vector<double> axes{0};
  if (pattern.twoWay) axes.push_back(180);
  for (double axis : axes) {
    for (double side : {-1.0, 1.0}) {
      const double deg = axis + side * pattern.beamDeg / 2;
      p.setPen(QPen(QColor(kHalfPower.red(), kHalfPower.green(), kHalfPower.blue(), 150), 0.7));
      p.drawLine(f.centre, f.point(deg, r3));
      p.setPen(QPen(Qt::white, 0.8));
      p.setBrush(kHalfPower);
      p.drawEllipse(f.point(deg, r3), 2.4, 2.4);
      p.setBrush(Qt::NoBrush);
    }
  }
}

// A typographic minus reads better than a hyphen at this size.
QString minusSign(QString text) { return text.replace(QLatin1Char('-'), QChar(0x2212)); }

// Labels go on in a second pass at the final size, so that small text
// keeps crisp, hinted letters.
void paintLabels(QPainter& p, const Frame& f, const Pattern& pattern, double width, double height) {
  const QColor halo(255, 255, 255, 230);
  p.setFont(sansFont(8, false, true));
  const QFontMetricsF small(p.font());
  for (int deg = 0; deg < 360; deg += 30) {
    const QString text = QStringLiteral("%1°").arg(deg);
    const QPointF at = f.point(deg, f.radius + 8.5);
    const QPointF base(at.x() - small.horizontalAdvance(text) / 2 + (deg == 0 ? 2 : 0),
                       at.y() + small.capHeight() / 2);
    drawHaloText(p, base, text, kInk, halo, 1.2);
  }
  // Ring levels beside the spoke that points down.
  p.setFont(sansFont(7, false, true));
  for (double db : kRingsDb) {
    const QPointF at = f.point(180, f.at(db));
    drawHaloText(p, at + QPointF(2, -1.5), minusSign(QString::number(db, 'f', 0)),
                 kInk.lighter(150), halo, 1.2);
  }
  // Caption: the plane and its beam width, and the gain that 0 dB stands for;
  // a shared diagram keeps only the plane.
  p.setFont(sansFont(10, true));
  const QString plane = QLatin1String(pattern.plane);
  const QString caption =
      pattern.shared ? plane : QStringLiteral("%1 %2°").arg(plane).arg(pattern.beamDeg);
  drawHaloText(p, QPointF(3, 12), caption, kInk, halo, 1.5);
  if (!pattern.shared) {
    p.setFont(sansFont(8, false, true));
    const QString zero = QStringLiteral("0 dB = %1").arg(QLatin1String(pattern.gain));
    drawHaloText(p, QPointF(width - 3 - QFontMetricsF(p.font()).horizontalAdvance(zero), 10), zero,
                 kInk.lighter(150), halo, 1.2);
  }
  // Legend of the dashed ring.
  p.setPen(QPen(kHalfPower, 1, Qt::DashLine));
  p.drawLine(QPointF(3, height - 5.5), QPointF(15, height - 5.5));
  p.setBrush(kHalfPower);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(9, height - 5.5), 1.8, 1.8);
  drawHaloText(p, QPointF(18, height - 2.5), minusSign(QStringLiteral("-3 dB")),
               kHalfPower.darker(130), halo, 1.2);
}

// `visibleWidth`: the columns the control shows; the diagram stays inside.
QImage drawPolar(QSize size, int ratio, const Pattern& pattern, int visibleWidth = 0) {
  const double w = visibleWidth > 0 ? visibleWidth : size.width();
  const double h = size.height();
  const double radius = std::min(w, h) / 2 - kLabelMargin;
  const Frame frame{QPointF(w / 2, h / 2 + 1), radius};
  const Sampled sampled = sample(pattern);
  QImage image = supersample(size, ratio, kScale, Qt::white, [&](QPainter& p) {
    paintGrid(p, frame);
    paintPattern(p, frame, sampled, pattern);
  });
  QPainter p(&image);  // in the pixels of `size`, whatever the ratio
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  paintLabels(p, frame, pattern, w, h);
  return image;
}

// Orbel XP's diagrams are 222 wide in a control 217 wide.
constexpr int kOrbelVisibleWidth = 217;

}  // namespace

QImage drawPolarBrevanH(QSize size, int ratio) { return drawPolar(size, ratio, kBrevanH); }
QImage drawPolarBrevanV(QSize size, int ratio) { return drawPolar(size, ratio, kBrevanV); }
QImage drawPolarMiretaH(QSize size, int ratio) { return drawPolar(size, ratio, kMiretaH); }
QImage drawPolarMiretaV(QSize size, int ratio) { return drawPolar(size, ratio, kMiretaV); }
QImage drawPolarTarvoXpH(QSize size, int ratio) { return drawPolar(size, ratio, kTarvoXpH); }
QImage drawPolarTarvoXpV(QSize size, int ratio) { return drawPolar(size, ratio, kTarvoXpV); }
QImage drawPolarOrbelXpH(QSize size, int ratio) {
  return drawPolar(size, ratio, kOrbelXpH, kOrbelVisibleWidth);
}
QImage drawPolarOrbelXpV(QSize size, int ratio) {
  return drawPolar(size, ratio, kOrbelXpV, kOrbelVisibleWidth);
}
QImage drawPolarTarvoDualH(QSize size, int ratio) { return drawPolar(size, ratio, kTarvoDualH); }
QImage drawPolarZelvoH(QSize size, int ratio) { return drawPolar(size, ratio, kZelvoH); }
QImage drawPolarZelvoV(QSize size, int ratio) { return drawPolar(size, ratio, kZelvoV); }

}  // namespace zakresomat::draw
