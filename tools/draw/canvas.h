#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace zakresomat::draw {

// How a picture is stored. The windows show JPEG files and Windows bitmaps
// of two depths; the icon goes into an .ico file and PNG files.
enum class Format {
  Jpeg,   // JFIF, quality kJpegQuality
  Bmp24,  // Windows bitmap, 24 bits per pixel
  Bmp8,   // Windows bitmap, 8 bits per pixel, a palette of 256 colours
  Png,    // with alpha, for the desktop icon
  Ico,    // several 8-bit images with their transparency masks
};

inline constexpr int kJpegQuality = 92;
// Every palette of a Bmp8 file or an icon image is padded to this many
// entries, so readers that expect a full 256-colour table get one.
inline constexpr int kPaletteSize = 256;

// Paints at `scale` times the final size and reduces the result with
// smoothing: thin parts then keep soft edges, as in a photograph. The
// painter's coordinates are the pixels of the picture at `size`; with a
// `ratio` of 2 the image holds twice as many pixels each way (the @2x file
// for high-density screens) and carries that device pixel ratio, so a
// painter opened on it later also works in the pixels of `size`.
// 48 x 48, ratio 2 -> a 96 x 96 image of the same drawing.
QImage supersample(QSize size, int ratio, int scale, QColor background,
                   const std::function<void(QPainter&)>& paint);

// DejaVu Sans, the face every Debian desktop has; `condensed` picks its
// narrow cut for texts that have little room.
QFont sansFont(double pixelSize, bool bold, bool condensed = false);

// A blurred copy of `shape` under the current transform, as the soft
// shadow a lamp above the object throws on the white table.
void drawSoftShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur,
                    QColor colour);

// Text with a thin halo of `halo`, legible over lines and fills.
void drawHaloText(QPainter& p, QPointF baseline, const QString& text, QColor colour, QColor halo,
                  double haloWidth);

// At most `colours` colours chosen by median cut over the picture's own
// colours, so a picture with few colours keeps each of them exactly.
QList<QRgb> medianCutPalette(const QImage& image, int colours);

// An 8-bit copy with a palette of kPaletteSize entries, each pixel mapped to
// its nearest palette colour without dithering.
QImage toIndexed8(const QImage& image);

// Writes the picture as `format`; false with `error` set when it fails.
bool savePicture(const QImage& image, const QString& path, Format format, QString* error);

// Writes an .ico file holding each image as an 8-bit bitmap with a
// 256-colour palette and a 1-bit mask; pixels at least half opaque show.
bool writeIco(const QString& path, const QList<QImage>& images, QString* error);

// Reads back the header of a written file. Empty when the file is of
// `format` and `size` (for Ico: holds one image of each size in `icoSizes`),
// otherwise what is wrong.
QString checkPicture(const QString& path, QSize size, Format format,
                     const QList<int>& icoSizes = {});

// Empty when the picture at `twicePath`, reduced to half its size, shows
// what the one at `oncePath` shows: the same drawing at two resolutions
// differs by a few levels of 255 on average, a shifted or wrongly scaled
// one by far more. Otherwise what is wrong.
QString checkSameDrawing(const QString& oncePath, const QString& twicePath);

}  // namespace zakresomat::draw
