// The About window's pictures: the header band behind the address and the
// version, the bar chart beside the title, and the line under the band.
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "tools/draw/canvas.h"
#include "tools/draw/pictures.h"
#include "tools/draw/shapes.h"

namespace zakresomat::draw {

namespace {

constexpr int kScale = 4;

struct Bar {
  double height;  // in pixels above the base
  QColor colour;
};
constexpr std::array kBars{
    Bar{16, QColor(0x3c, 0xa0, 0x44)},
    Bar{26, QColor(0xe8, 0xa0, 0x1c)},
    Bar{36, QColor(0xd9, 0x4a, 0x2c)},
    Bar{46, QColor(0x2a, 0x6c, 0xc4)},
};

}  // namespace

QImage drawAboutHeader(QSize size, int ratio) {
  // Plain on purpose: the window writes the address over the left part
  // in blue and the version over the right part in white.
  return supersample(size, ratio, 1, Qt::white, [size](QPainter& p) {
    const double w = size.width(), h = size.height();
    QLinearGradient across(0, 0, w, 0);
    across.setColorAt(0, QColor(0xf6, 0xf8, 0xfb));
    across.setColorAt(0.35, QColor(0xdc, 0xe3, 0xee));
    across.setColorAt(1, QColor(0x5f, 0x74, 0x99));
    p.fillRect(QRectF(0, 0, w, h), across);
    QLinearGradient sheen(0, 0, 0, h);
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 18));
    p.fillRect(QRectF(0, 0, w, h), sheen);
  });
}

QImage drawAboutChart(QSize size, int ratio) {
  return supersample(size, ratio, kScale, Qt::white, [](QPainter& p) {
    // The round base: a flat disc seen from above the table. The control
    // is 65 wide, so the picture's last columns stay empty.
    const QRectF top(2, 47, 59, 13);
    QPainterPath disc;
    disc.addEllipse(top.translated(0, 3));
    drawSoftShadow(p, disc, {1, 2}, 1.5, QColor(0, 0, 0, 90));
    QLinearGradient rim(top.left(), 0, top.right(), 0);
    rim.setColorAt(0, QColor(0x5a, 0x66, 0x78));
    rim.setColorAt(0.35, QColor(0xb4, 0xbe, 0xcc));
    rim.setColorAt(1, QColor(0x3c, 0x46, 0x56));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(top.translated(0, 3));
    p.drawRect(QRectF(top.left(), top.center().y(), top.width(), 3));
    QRadialGradient face(top.center() - QPointF(10, 4), top.width() * 0.6);
    face.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    face.setColorAt(1, QColor(0xa9, 0xb5, 0xc6));
    p.setPen(QPen(QColor(0x6a, 0x76, 0x88), 0.4));
    p.setBrush(face);
    p.drawEllipse(top);
    // Bars standing on the disc, each a small shaded block.
    const double barW = 8.5, gap = 3.5;
    double x = top.center().x() - (kBars.size() * barW + (kBars.size() - 1) * gap) / 2;
    for (const Bar& bar : kBars) {
      const double foot = top.center().y() + 1.5;
      const QRectF front(x, foot - bar.height, barW, bar.height);
      drawBlock(p, front, QPointF(2.6, -2.2), bar.colour);
      x += barW + gap;
    }
  });
}

QImage drawAboutLine(QSize size, int ratio) {
  return supersample(size, ratio, 1, Qt::white, [size](QPainter& p) {
    const double w = size.width(), h = size.height();
    QLinearGradient across(0, 0, w, 0);
    across.setColorAt(0, QColor(0x1e, 0x8c, 0xff));
    across.setColorAt(0.5, QColor(0x0c, 0x3c, 0x90));
    across.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(QRectF(0, 0, w, h), across);
    // A lighter middle row makes it read as a rounded rod.
    QLinearGradient round(0, 0, 0, h);
    round.setColorAt(0, QColor(0, 0, 0, 60));
    round.setColorAt(0.4, QColor(255, 255, 255, 70));
    round.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(QRectF(0, 0, w, h), round);
  });
}

}  // namespace zakresomat::draw
