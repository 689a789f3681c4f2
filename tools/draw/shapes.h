#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>
#include <QRectF>

class QPainter;

// Shaded solids shared by the product pictures: the light comes from the
// upper left, so faces turned up or left are lighter.
namespace zakresomat::draw {

// Shading across a round body from edge `a` to edge `b`: a dark rim, a
// highlight a third of the way in, and a darker far side.
QLinearGradient roundShading(QPointF a, QPointF b, QColor base);

// A cylinder lying along x (the rect's height is its diameter), or
// standing along y (the rect's width is its diameter).
void drawCylinderH(QPainter& p, const QRectF& body, QColor base);
void drawCylinderV(QPainter& p, const QRectF& body, QColor base);

// A box seen from the front and a little from the upper right: `front` is
// its front face and `depth` the shift of its back face (x right, y up as
// a negative value). `corner` rounds the front face's corners.
void drawBlock(QPainter& p, const QRectF& front, QPointF depth, QColor base, double corner = 0);

// The soft dark patch a standing object throws on the table under it.
void drawFloorShadow(QPainter& p, const QRectF& ellipse, double blur, int alpha);

// Concentric arcs of a radio wave centred on `centre`, facing `angle`
// degrees (0 = right, counter-clockwise), each `step` wider than the last,
// fading outwards.
void drawWaves(QPainter& p, QPointF centre, double angle, double span, double firstRadius,
               double step, int count, QColor colour, double width);

}  // namespace zakresomat::draw
