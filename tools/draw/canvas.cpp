/*
 * Paints pictures at a higher resolution and smooths them down, adds blurred soft shadows and
 * haloed text, reduces colours to an 8-bit palette, writes the result as JPEG, bitmap, PNG or icon
 * files, and checks written files by reading them back. A picture normally comes from supersample,
 * is written by savePicture, and is then tested by checkPicture, with checkSameDrawing comparing
 * it against the same drawing at double size. The 8-bit bitmap and icon paths both pass through
 * toIndexed8, which takes its palette from medianCutPalette. Nothing is shared between calls
 * except the palette-size and quality constants.
 */
#include "tools/draw/canvas.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>

namespace zakresomat::draw {

namespace {

// Three box passes come close to a Gaussian blur of the same radius.
constexpr int kBlurPasses = 3;

// Blurs one row or column of `count` pixels spaced `stride` apart with a sliding window sum,
// repeating the end pixels past the edges. For example, with radius 1 (window 3) the first output
// is (p0 + p0 + p1) / 3, and the integer division truncates.
void boxBlurLine(QRgb* data, int count, int stride, int radius, std::vector<QRgb>& scratch) {
  scratch.resize(count);
  // The pixels are copied out first because outputs overwrite `data`, and the window must read
  // only unblurred values.
  for (int i = 0; i < count; ++i) scratch[i] = data[i * stride];
  const int window = 2 * radius + 1;
  std::array<int, 4> sum{};
  auto at = [&](int i) { return scratch[std::clamp(i, 0, count - 1)]; };
  // Primes the window for pixel 0; the clamped indices count the first pixel radius + 1 times.
  for (int i = -radius; i <= radius; ++i) {
    const QRgb c = at(i);
    sum[0] += qAlpha(c);
    sum[1] += qRed(c);
    sum[2] += qGreen(c);
    sum[3] += qBlue(c);
  }
  for (int i = 0; i < count; ++i) {
    // Writes pixel i before the window slides, so it averages i-radius..i+radius; then i-radius
    // leaves and i+radius+1 enters.
    data[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
    const QRgb out = at(i - radius), in = at(i + radius + 1);
    sum[0] += qAlpha(in) - qAlpha(out);
    sum[1] += qRed(in) - qRed(out);
    sum[2] += qGreen(in) - qGreen(out);
    sum[3] += qBlue(in) - qBlue(out);
  }
}

// Blurs a premultiplied image in place.
void blur(QImage& image, int radius) {
  // Radius 0 or negative leaves the image unchanged.
  if (radius < 1) return;
  std::vector<QRgb> scratch;
  const int w = image.width(), h = image.height();
  // Treats every pixel as one 32-bit word; the stride is in pixels, taken from bytesPerLine / 4.
  auto* bits = reinterpret_cast<QRgb*>(image.bits());
  const int stride = image.bytesPerLine() / 4;
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    for (int y = 0; y < h; ++y) boxBlurLine(bits + y * stride, w, 1, radius, scratch);
    // Columns step by a whole scan line per pixel; each pass blurs all rows, then all columns.
    for (int x = 0; x < w; ++x) boxBlurLine(bits + x, h, stride, radius, scratch);
  }
}

// A group of distinct colours, each with its pixel count; measure fills in the channel with the
// widest spread, that spread, and the total pixel count.
struct Box {
  std::vector<std::pair<QRgb, int>> colours;  // colour and pixel count
  int channel = 0;                            // 0 red, 1 green, 2 blue, 3 alpha
  int range = 0;
  qint64 weight = 0;
};

int channelOf(QRgb c, int channel) {
  switch (channel) {
    case 0:
      return qRed(c);
    case 1:
      return qGreen(c);
    case 2:
      return qBlue(c);
    default:
      return qAlpha(c);
  }
}

// The range starts at -1 and only a strictly larger spread replaces it, so a single-colour box
// gets range 0 on channel 0, and ties keep the lowest channel.
void measure(Box& box) {
  std::array<int, 4> lo{255, 255, 255, 255}, hi{0, 0, 0, 0};
  box.weight = 0;
  for (const auto& [c, n] : box.colours) {
    for (int ch = 0; ch < 4; ++ch) {
      lo[ch] = std::min(lo[ch], channelOf(c, ch));
      hi[ch] = std::max(hi[ch], channelOf(c, ch));
    }
    box.weight += n;
  }
  box.range = -1;
  for (int ch = 0; ch < 4; ++ch) {
    if (hi[ch] - lo[ch] > box.range) {
      box.range = hi[ch] - lo[ch];
      box.channel = ch;
    }
  }
}

// The mean of each channel is weighted by pixel count and rounded, so the result may be a colour
// that no pixel has.
QRgb average(const Box& box) {
  std::array<double, 4> sum{};
  for (const auto& [c, n] : box.colours)
    for (int ch = 0; ch < 4; ++ch) sum[ch] += double(channelOf(c, ch)) * n;
  auto mean = [&](int ch) { return int(std::lround(sum[ch] / double(box.weight))); };
  return qRgba(mean(0), mean(1), mean(2), mean(3));
}

void putLe16(QByteArray& out, int v) {
  const quint16 le = qToLittleEndian(quint16(v));
  out.append(reinterpret_cast<const char*>(&le), 2);
}
void putLe32(QByteArray& out, qint64 v) {
  const quint32 le = qToLittleEndian(quint32(v));
  out.append(reinterpret_cast<const char*>(&le), 4);
}
// Reads at byte offset `at` without checking length; callers make sure the bytes are there.
quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// One icon image: BITMAPINFOHEADER (height doubled for the mask), palette,
// the 8-bit colour rows and the 1-bit mask rows, both bottom-up and padded
// to whole 32-bit words.
QByteArray iconDib(const QImage& source) {
  // Pixels with alpha of at least 128 keep their colour; the rest become white in the colour rows
  // and set in the mask.
  const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
  const int w = argb.width(), h = argb.height();
  QImage opaque(w, h, QImage::Format_RGB32);
  opaque.fill(Qt::white);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = argb.pixel(x, y);
      if (qAlpha(c) >= 128) opaque.setPixel(x, y, qRgb(qRed(c), qGreen(c), qBlue(c)));
    }
  const QImage indexed = toIndexed8(opaque);
  // Rows are padded to 4 bytes. For width 17: colour rows of 20 bytes, mask rows of ((17 + 31) /
  // 32) * 4 = 4 bytes.
  const int colourRow = (w + 3) / 4 * 4;
  const int maskRow = ((w + 31) / 32) * 4;

  QByteArray dib;
  // BITMAPINFOHEADER fields in order: size 40, width, doubled height, 1 plane, 8 bits, no
  // compression, data size, two zero resolutions, colours used, and important colours.
  putLe32(dib, 40);
  putLe32(dib, w);
  putLe32(dib, 2 * h);
  putLe16(dib, 1);
  putLe16(dib, 8);
  putLe32(dib, 0);
  putLe32(dib, qint64(colourRow + maskRow) * h);
  putLe32(dib, 0);
  putLe32(dib, 0);
  putLe32(dib, kPaletteSize);
  putLe32(dib, 0);
  const QList<QRgb> table = indexed.colorTable();
  for (int i = 0; i < kPaletteSize; ++i) {
    // Short colour tables are padded with black, and each entry is stored as blue, green, red,
    // then a zero byte.
    const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
    dib.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(colourRow, 0);
    for (int x = 0; x < w; ++x) row[x] = char(indexed.pixelIndex(x, y));
    dib.append(row);
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskRow, 0);
    for (int x = 0; x < w; ++x)
      if (qAlpha(argb.pixel(x, y)) < 128) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    dib.append(row);
  }
  return dib;
}

QString sizeText(QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

}  // namespace

// Callers draw in logical units while the canvas is size * ratio * scale pixels. For example,
// 90x60 at ratio 2 and scale 4 is painted at 720x480, smoothed to 180x120, and tagged ratio 2 so
// it still lays out as 90x60.
QImage supersample(QSize size, int ratio, int scale, QColor background,
                   const std::function<void(QPainter&)>& paint) {
  QImage big(size * ratio * scale, QImage::Format_ARGB32_Premultiplied);
  big.fill(background);
  {
    // The painter lives in its own block so that painting ends before the image is scaled or
    // copied.
    QPainter p(&big);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    p.scale(ratio * scale, ratio * scale);
    paint(p);
  }
  QImage out =
      scale == 1 ? big : big.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  out.setDevicePixelRatio(ratio);
  return out;
}

QFont sansFont(double pixelSize, bool bold, bool condensed) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // The pixel size is rounded with a floor of 1, so 0.4 becomes 1.
  f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  f.setBold(bold);
  if (condensed) f.setStretch(QFont::Condensed);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void drawSoftShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blurRadius,
                    QColor colour) {
  // Works in device pixels: the shape is mapped by the current transform, and the blur radius is
  // scaled by the square root of the transform's area factor. A scale of 8 gives determinant 64
  // and unit 8, so blurRadius 0.5 becomes a radius of 4.
  const QTransform t = p.transform();
  const double unit = std::sqrt(std::abs(t.determinant()));
  const int radius = std::max(1, int(std::lround(blurRadius * unit)));
  const QPainterPath mapped = t.map(shape.translated(offset));
  // The margin is 3 * radius because three box passes can spread a pixel that far.
  const QRect area = mapped.boundingRect().toAlignedRect().adjusted(-3 * radius, -3 * radius,
                                                                    3 * radius, 3 * radius);
  QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.translate(-area.topLeft());
    lp.fillPath(mapped, colour);
  }
  blur(layer, radius);
  p.save();
  // The layer is already in device coordinates, so the transform is cleared before drawing it.
  p.resetTransform();
  p.drawImage(area.topLeft(), layer);
  p.restore();
}

void drawHaloText(QPainter& p, QPointF baseline, const QString& text, QColor colour, QColor halo,
                  double haloWidth) {
  QPainterPath path;
  path.addText(baseline, p.font(), text);
  p.save();
  // A stroke width of twice haloWidth reaches haloWidth beyond each glyph edge; the text is filled
  // afterwards so the halo stays behind it.
  p.setPen(QPen(halo, 2 * haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
  p.save();
  p.setPen(colour);
  p.drawText(baseline, text);
  p.restore();
}

// Counts each exact ARGB value. If there are no more distinct values than `colours`, they are
// returned sorted, which can mean fewer entries than asked for.
QList<QRgb> medianCutPalette(const QImage& image, int colours) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QHash<QRgb, int> histogram;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) ++histogram[line[x]];
  }
  QList<QRgb> palette;
  if (histogram.size() <= colours) {
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) palette.append(it.key());
    std::sort(palette.begin(), palette.end());
    return palette;
  }
  std::vector<Box> boxes(1);
  for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
    boxes[0].colours.emplace_back(it.key(), it.value());
  // The hash's order changes from run to run; sorting first makes the same
  // picture give the same palette, so regenerated files do not churn.
  std::sort(boxes[0].colours.begin(), boxes[0].colours.end());
  measure(boxes[0]);
  while (int(boxes.size()) < colours) {
    // Split the box whose colours spread widest, weighted by how many
    // pixels it covers, so large smooth areas get their shades.
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      // The score is range times the square root of weight. Range 40 over 10000 pixels scores 4000
      // and beats range 200 over 100 pixels, which scores 2000.
      return double(a.range) * std::sqrt(double(a.weight)) <
             double(b.range) * std::sqrt(double(b.weight));
    });
    // When no box can split any further, the palette ends up shorter than `colours`.
    if (widest->range <= 0 || widest->colours.size() < 2) break;
    Box& box = *widest;
    const int ch = box.channel;
    // A stable sort keeps the earlier fixed order among equal channel values, so the result stays
    // repeatable.
    std::stable_sort(box.colours.begin(), box.colours.end(), [ch](const auto& a, const auto& b) {
      return channelOf(a.first, ch) < channelOf(b.first, ch);
    });
    qint64 half = 0;
    std::size_t cut = 1;
    // The cut falls after the colours that hold half the pixels. Counts 5,1,1,1 (weight 8) stop at
    // cut 1, since 2 * 5 >= 8.
    for (; cut < box.colours.size(); ++cut) {
      half += box.colours[cut - 1].second;
      if (2 * half >= box.weight) break;
    }
    // Both halves keep at least one colour.
    cut = std::clamp<std::size_t>(cut, 1, box.colours.size() - 1);
    Box upper;
    upper.colours.assign(box.colours.begin() + qsizetype(cut), box.colours.end());
    box.colours.resize(cut);
    measure(box);
    measure(upper);
    boxes.push_back(std::move(upper));
  }
  for (const Box& box : boxes) palette.append(average(box));
  return palette;
}

QImage toIndexed8(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Alpha is dropped before the palette is built, so the alpha channel has no spread and is never
  // chosen for a split.
  QList<QRgb> palette = medianCutPalette(rgb, kPaletteSize);
  QImage indexed =
      rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
  QList<QRgb> full = indexed.colorTable();
  while (full.size() < kPaletteSize) full.append(qRgb(0, 0, 0));
  indexed.setColorTable(full);
  // The bitmap writer copies whole scan lines; clear the bytes past the
  // last pixel so that the same picture always gives the same file.
  for (int y = 0; y < indexed.height(); ++y)
    std::fill(indexed.scanLine(y) + indexed.width(), indexed.scanLine(y) + indexed.bytesPerLine(),
              uchar(0));
  return indexed;
}

// `error` is written only on failure; icons bypass QImageWriter and become a one-image icon file.
bool savePicture(const QImage& image, const QString& path, Format format, QString* error) {
  QImageWriter writer(path);
  QImage out;
  switch (format) {
    case Format::Jpeg:
      writer.setFormat("jpeg");
      writer.setQuality(kJpegQuality);
      out = image.convertToFormat(QImage::Format_RGB32);
      break;
    case Format::Bmp24:
      // Qt stores a 32-bit picture as a 24-bit bitmap.
      writer.setFormat("bmp");
      out = image.convertToFormat(QImage::Format_RGB32);
      break;
    case Format::Bmp8:
      writer.setFormat("bmp");
      out = toIndexed8(image);
      break;
    case Format::Png:
      writer.setFormat("png");
      out = image.convertToFormat(QImage::Format_ARGB32);
      break;
    case Format::Ico:
      return writeIco(path, {image}, error);
  }
  if (!writer.write(out)) {
    *error = writer.errorString();
    return false;
  }
  return true;
}

// The 6-byte header holds reserved 0, type 1 and the image count; the image data then starts after
// one 16-byte entry per image, so three images begin at byte 54.
bool writeIco(const QString& path, const QList<QImage>& images, QString* error) {
  QByteArray file;
  putLe16(file, 0);
  putLe16(file, 1);  // an icon, not a cursor
  putLe16(file, int(images.size()));
  QList<QByteArray> dibs;
  for (const QImage& image : images) dibs.append(iconDib(image));
  qint64 offset = 6 + 16 * images.size();
  for (qsizetype i = 0; i < images.size(); ++i) {
    // 0 in the width, height and colour-count bytes stands for 256.
    file.append(char(images[i].width() % 256)).append(char(images[i].height() % 256));
    file.append(char(0)).append(char(0));
    // 1 colour plane and 8 bits per pixel, matching what iconDib writes.
    putLe16(file, 1);
    putLe16(file, 8);
    putLe32(file, dibs[i].size());
    putLe32(file, offset);
    offset += dibs[i].size();
  }
  for (const QByteArray& dib : dibs) file.append(dib);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
    *error = out.errorString();
    return false;
  }
  return true;
}

// Returns an empty string when the pictures match. The double-size file is smoothed down to the
// smaller size, and the mean absolute difference over red, green and blue must not exceed 8. For
// example, a difference sum of 300000 over 100x100 pixels gives a mean of 10, which fails.
QString checkSameDrawing(const QString& oncePath, const QString& twicePath) {
  constexpr double kMostMeanDifference = 8;  // levels of 255, per channel
  const QImage once = QImage(oncePath).convertToFormat(QImage::Format_RGB32);
  const QImage twice = QImage(twicePath).convertToFormat(QImage::Format_RGB32);
  // The double-size file must be exactly twice as large in both directions.
  if (once.isNull() || twice.size() != once.size() * 2) return QStringLiteral("cannot be compared");
  const QImage halved = twice.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double sum = 0;
  for (int y = 0; y < once.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(once.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(halved.constScanLine(y));
    for (int x = 0; x < once.width(); ++x)
      sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
             std::abs(qBlue(a[x]) - qBlue(b[x]));
  }
  const double mean = sum / (3.0 * once.width() * once.height());
  if (mean > kMostMeanDifference)
    return QStringLiteral("differs from the picture at its size by %1 levels on average")
        .arg(mean, 0, 'f', 1);
  return {};
}

// Returns an empty string when the file passes and otherwise a phrase describing the problem; only
// the first 64 bytes are read for header checks.
QString checkPicture(const QString& path, QSize size, Format format, const QList<int>& icoSizes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read");
  const QByteArray head = file.read(64);
  if (format == Format::Ico) {
    if (head.size() < 6 || le16(head, 0) != 0 || le16(head, 2) != 1)
      return QStringLiteral("is not an icon");
    const int count = le16(head, 4);
    if (count != icoSizes.size())
      return QStringLiteral("holds %1 images, not %2").arg(count).arg(icoSizes.size());
    file.seek(0);
    const QByteArray all = file.readAll();
    for (int i = 0; i < count; ++i) {
      const int entry = 6 + 16 * i;
      // A width byte of 0 means 256.
      const int w = quint8(all[entry]) ? quint8(all[entry]) : 256;
      const int bits = le16(all, entry + 6);
      const quint32 at = le32(all, entry + 12);
      if (w != icoSizes[i]) return QStringLiteral("image %1 is %2 wide").arg(i).arg(w);
      // Checks the bit count both in the directory entry and at byte 14 of the image's own header.
      if (bits != 8 || at + 40 > quint32(all.size()) || le16(all, int(at) + 14) != 8)
        return QStringLiteral("image %1 is not 8-bit").arg(i);
    }
    return {};
  }
  QImageReader reader(path);
  if (reader.size() != size)
    return QStringLiteral("is %1, not %2").arg(sizeText(reader.size()), sizeText(size));
  switch (format) {
    case Format::Jpeg:
      // Requires the JPEG start marker followed by an APP0 segment whose identifier "JFIF" sits at
      // byte 6.
      if (!head.startsWith("\xFF\xD8\xFF\xE0") || head.mid(6, 4) != "JFIF")
        return QStringLiteral("is not a JFIF file");
      break;
    case Format::Bmp24:
    case Format::Bmp8: {
      const int bits = format == Format::Bmp24 ? 24 : 8;
      // 54 bytes is the 14-byte file header plus the 40-byte info header; byte 28 is bits per
      // pixel.
      if (!head.startsWith("BM") || head.size() < 54) return QStringLiteral("is not a bitmap");
      if (le16(head, 28) != bits)
        return QStringLiteral("has %1 bits per pixel").arg(le16(head, 28));
      // Byte 46 is the colour count, and 0 there means the full palette for the bit depth.
      if (bits == 8 && le32(head, 46) != 0 && le32(head, 46) != kPaletteSize)
        return QStringLiteral("has a palette of %1 colours").arg(le32(head, 46));
      break;
    }
    case Format::Png:
      if (reader.format() != "png") return QStringLiteral("is not a PNG file");
      break;
    case Format::Ico:
      break;
  }
  return {};
}

}  // namespace zakresomat::draw
