#include "report/report.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "calc/compute.h"
#include "calc/float_error.h"
#include "calc/geo.h"
#include "calc/plan.h"
#include "plan/pathProfile.h"
#include "plan/rangeChart.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "widgets/identity.h"

namespace zakresomat::report {
namespace {

using widgets::fromCore;

// The page is laid out in points (1/72 in) whatever the device's
// resolution; the fonts' pixel sizes are points too.
constexpr qreal kPointsPerInch = 72.0;
constexpr QMarginsF kMarginsMm{15.0, 12.0, 15.0, 12.0};

// clang-format off
constexpr int kTitleSize   = 16;
constexpr int kHeadingSize = 11;
constexpr int kBodySize    = 9;
constexpr int kSmallSize   = 8;  // the drawings' labels, the page's foot
// clang-format on
constexpr qreal kLineSpacing = 1.3;     // of a font's size, between two rows of a table
constexpr qreal kSectionGap = 9.0;      // pt above each section's heading
constexpr qreal kColumnGap = 18.0;      // pt between the two ends
constexpr qreal kEndCaptions = 118.0;   // pt for the captions of an end's rows
constexpr qreal kResultValues = 300.0;  // pt from the left where the results' values stand
constexpr int kMostNoteLines = 6;       // a longer note ends in "…"
// The drawings need at least this height to read; a page that leaves less
// (a very small paper) has them drawn this high and overfull.
constexpr qreal kSmallestDrawing = 150.0;
// The range chart's share of the width; the side view takes the rest, for
// its legend runs wider than the chart's note.
constexpr qreal kRangeShare = 0.44;

constexpr QColor kRule(160, 160, 160);
constexpr QColor kQuiet(90, 90, 90);

// Where the clearance of the report is computed: at the path between the
// two sites where both are given, else at the distance planned in the file,
// else at the optimal range, as the planning window proposes it.
enum class Basis { Path, Planned, Optimal };

// Everything the page shows, computed before a line of it is drawn.
struct Figures {
  calc::Link link;
  std::array<QString, calc::kResultTextCount> results{};  // empty where not formed
  QString error;                                          // why the rest was not formed
  std::optional<calc::SitePath> path;
  Basis basis = Basis::Optimal;
  std::optional<int> distance;  // m, where the rate and the clearance are computed
  QString rate;
  std::optional<calc::Clearance> clearance;
  plan::RangeDrawing range;
  plan::PathDrawing profile;
};

Figures compute(const ReportInput& input) {
  const char separator = input.separator;
  Figures f;
  f.link = calc::acceptDocument(input.doc, separator);
  calc::RateScale scale{};
  try {
    // The texts and the rate scale from one computation, as the batch tool
    // forms them.
    calc::CalculateResults(f.link, [&](calc::ResultText which, const calc::Extended& value) {
      calc::addToScale(scale, which, value);
      f.results[static_cast<std::size_t>(which)] =
          QString::fromStdString(calc::resultText(which, value, separator));
    });
  } catch (const calc::FloatError& error) {
    f.error = QString::fromStdString(error.reportText());
  }

  f.path = calc::sitePath(input.doc);
  if (f.path) {
    f.basis = Basis::Path;
    f.distance = calc::plannedDistanceOf(f.path->length);
  } else if (input.doc.distance) {
    f.basis = Basis::Planned;
    f.distance = input.doc.distance;
  } else if (f.error.isEmpty()) {
    f.basis = Basis::Optimal;
    f.distance = static_cast<int>(
        std::clamp<double>(f.link.ZasiegOpt, calc::kMinPlannedDistance, calc::kMaxPlannedDistance));
  }

  f.range.setRates(calc::ratesOverLength(f.link, 1), f.link.Zestaw1.DlugoscKabla,
                   plan::lengthAxisTitle(1), separator);
  if (f.distance) {
    const auto rate = f.error.isEmpty() ? calc::rateAtDistance(scale, *f.distance) : std::nullopt;
    f.rate = plan::rateText(rate);
    f.clearance = calc::clearanceAt(*f.distance);
    f.profile.setPath(*f.distance, *f.clearance, separator);
  }
  return f;
}

// A pen that writes down the page: each call draws at the current height
// and moves below what it drew.
class Page {
 public:
  Page(QPainter& painter, const QRectF& area) : painter_(painter), area_(area), y_(area.top()) {}

  qreal y() const { return y_; }
  void skip(qreal points) { y_ += points; }
  const QRectF& area() const { return area_; }
  qreal bottom() const { return area_.bottom(); }

  void font(int size, bool bold = false) { painter_.setFont(widgets::msSansSerif(size, bold)); }
  QFontMetricsF metrics() const { return QFontMetricsF(painter_.font(), painter_.device()); }
  qreal line() const { return painter_.font().pixelSize() * kLineSpacing; }

  // `text` at `left`, cut short with "…" where it would pass `width`.
  void text(qreal left, qreal width, const QString& text, Qt::Alignment align = Qt::AlignLeft,
            const QColor& colour = Qt::black) const {
    painter_.setPen(colour);
    const QString shown = metrics().elidedText(text, Qt::ElideRight, width);
    painter_.drawText(QRectF(left, y_, width, line()), align | Qt::AlignVCenter, shown);
  }

  void heading(const QString& caption) {
    y_ += kSectionGap;
    font(kHeadingSize, true);
    text(area_.left(), area_.width(), caption);
    y_ += line();
    painter_.setPen(QPen(kRule, 0.5));
    painter_.drawLine(QPointF(area_.left(), y_ - 2), QPointF(area_.right(), y_ - 2));
    y_ += 2;
    font(kBodySize);
  }

  // A caption and its value on one row of a table whose values begin
  // `valuesAt` from `left`.
  void row(qreal left, qreal width, qreal valuesAt, const QString& caption, const QString& value) {
    text(left, valuesAt - 4, caption + u':', Qt::AlignLeft, kQuiet);
    text(left + valuesAt, width - valuesAt, value);
    y_ += line();
  }

  // Text wrapped across the width, at most `lines` lines; the last one
  // ends in "…" where more was left.
  void wrapped(const QString& text, int lines) {
    const QFontMetricsF m = metrics();
    QTextLayout layout(text, painter_.font(), painter_.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList shown;
    for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine()) {
      next.setLineWidth(area_.width());
      if (shown.size() == lines) {
        shown.last() =
            m.elidedText(shown.last() + QStringLiteral(" …"), Qt::ElideRight, area_.width());
        if (!shown.last().endsWith(u'…')) shown.last() += u'…';
        break;
      }
      shown << text.mid(next.textStart(), next.textLength()).trimmed();
    }
    layout.endLayout();
    for (const QString& one : shown) {
      this->text(area_.left(), area_.width(), one);
      y_ += line();
    }
  }

  QPainter& painter() { return painter_; }

 private:
  QPainter& painter_;
  QRectF area_;
  qreal y_;
};

QString siteName(const calc::Site& site) {
  return site.name.empty() ? QStringLiteral("(bez nazwy)") : QString::fromStdString(site.name);
}

void drawTitle(Page& page, const ReportInput& input) {
  const QRectF& area = page.area();
  page.font(kSmallSize);
  const QString made = QStringLiteral("%1 %2 · %3")
                           .arg(QString::fromLatin1(widgets::kTitle), widgets::versionNumber(),
                                input.date.toString(QStringLiteral("dd.MM.yyyy")));
  const qreal madeWidth = page.metrics().horizontalAdvance(made) + 2;
  page.font(kTitleSize, true);
  page.text(area.left(), area.width() - madeWidth - kColumnGap,
            QStringLiteral("Raport łącza bezprzewodowego"));
  const qreal titleLine = page.line();
  page.font(kSmallSize);
  page.text(area.right() - madeWidth, madeWidth, made, Qt::AlignRight, kQuiet);
  page.skip(titleLine);
  if (!input.fileName.isEmpty()) {
    page.text(area.left(), area.width(), QStringLiteral("Plik łącza: ") + input.fileName,
              Qt::AlignLeft, kQuiet);
    page.skip(page.line());
  }
}

void drawNote(Page& page, const ReportInput& input) {
  page.heading(QStringLiteral("Notatka"));
  const QString note = QString::fromStdString(input.doc.note).simplified();
  if (note.isEmpty()) {
    page.text(page.area().left(), page.area().width(), QStringLiteral("(brak notatki)"),
              Qt::AlignLeft, kQuiet);
    page.skip(page.line());
  } else {
    page.wrapped(note, kMostNoteLines);
  }
}

// The two ends side by side, as the main window's two panels.
void drawEnds(Page& page, const ReportInput& input, const Figures& f) {
  const QRectF& area = page.area();
  const qreal width = (area.width() - kColumnGap) / 2;
  const qreal top = page.y();
  qreal lowest = top;
  for (int n = 0; n < 2; ++n) {
    const calc::TZestaw& set = n == 0 ? f.link.Zestaw1 : f.link.Zestaw2;
    const calc::Site& site = input.doc.sites[static_cast<std::size_t>(n)];
    const qreal left = area.left() + n * (width + kColumnGap);
    Page column(page.painter(), QRectF(left, top, width, area.bottom() - top));
    column.font(kBodySize);
    const auto row = [&](const QString& caption, const QString& value) {
      column.row(left, width, kEndCaptions, caption, value);
    };
    column.font(kHeadingSize, true);
    column.text(left, width, QStringLiteral("Zestaw %1").arg(n + 1));
    column.skip(column.line());
    column.font(kBodySize);
    if (!site.name.empty() || site.point) row(QStringLiteral("Miejsce"), siteName(site));
    if (site.point) {
      row(QStringLiteral("Współrzędne (WGS 84)"),
          QString::fromStdString(calc::geoPointText(*site.point, input.separator)));
    }
    // The main window's captions, each with its end's value.
    row(QStringLiteral("Urządzenie"), QString::fromStdString(set.Urzadzenie));
    row(QStringLiteral("Typ kabla"), QString::fromStdString(set.Kabel));
    row(QStringLiteral("Długość kabla"), QString::number(set.DlugoscKabla) + QStringLiteral(" m"));
    row(QStringLiteral("Antena"), QString::fromStdString(set.Antena));
    row(QStringLiteral("Zysk anteny w obliczeniu"),
        QString::fromStdString(calc::gainText(set.Zysk, input.separator)) + QStringLiteral(" dBi"));
    const auto loss = n == 0 ? calc::ResultText::LossSet1 : calc::ResultText::LossSet2;
    const QString& lossText = f.results[static_cast<std::size_t>(loss)];
    row(QStringLiteral("Strata na kablu i złączu"),
        lossText.isEmpty() ? plan::noResult() : lossText);
    if (f.path) {
      row(QStringLiteral("Azymut geograficzny"),
          QString::fromStdString(
              calc::azimuthText(n == 0 ? f.path->azimuth1 : f.path->azimuth2, input.separator)));
    }
    lowest = std::max(lowest, column.y());
  }
  page.skip(lowest - page.y());
}

void drawPath(Page& page, const ReportInput& input, const Figures& f) {
  page.heading(QStringLiteral("Trasa"));
  const QRectF& area = page.area();
  if (f.path) {
    page.row(area.left(), area.width(), kResultValues, fromCore(calc::kPathLengthLabel),
             QString::fromStdString(calc::pathLengthText(f.path->length, input.separator)));
    page.text(area.left(), area.width(),
              QStringLiteral("Azymuty od północy geograficznej. Kompas wskazuje północ "
                             "magnetyczną, w Polsce o około 6° na wschód od niej."),
              Qt::AlignLeft, kQuiet);
  } else {
    page.text(area.left(), area.width(),
              QStringLiteral("Bez współrzędnych obu miejsc: długość trasy i azymuty anten nie "
                             "są znane."));
  }
  page.skip(page.line());
}

void drawResults(Page& page, const Figures& f) {
  page.heading(QStringLiteral("Wyniki obliczeń"));
  const QRectF& area = page.area();
  for (int which = 0; which < calc::kResultTextCount; ++which) {
    const QString& value = f.results[static_cast<std::size_t>(which)];
    page.row(area.left(), area.width(), kResultValues,
             fromCore(calc::resultLabel(static_cast<calc::ResultText>(which))),
             value.isEmpty() ? plan::noResult() : value);
  }
  if (!f.error.isEmpty()) {
    page.text(area.left(), area.width(), QStringLiteral("Obliczenie przerwał błąd: ") + f.error,
              Qt::AlignLeft, Qt::darkRed);
    page.skip(page.line());
  }
}

// Where the heights stand, said in the heading itself: on a link without
// sites the reader must know which distance they belong to.
QString heightsHeading(const Figures& f) {
  switch (f.basis) {
    case Basis::Path:
      return f.distance ? QStringLiteral("Na długości trasy, %1 m").arg(*f.distance)
                        : QStringLiteral("Na długości trasy");
    case Basis::Planned:
      return QStringLiteral("Na planowanej odległości %1 m").arg(*f.distance);
    case Basis::Optimal:
      break;
  }
  return f.distance
             ? QStringLiteral("Na optymalnym zasięgu zestawu, %1 m (nie zaplanowano odległości)")
                   .arg(*f.distance)
             : QStringLiteral("Wysokość anten");
}

void drawHeights(Page& page, const ReportInput& input, const Figures& f) {
  page.heading(heightsHeading(f));
  const QRectF& area = page.area();
  if (!f.clearance) {
    page.text(area.left(), area.width(),
              f.path ? QStringLiteral("Trasa leży poza zakresem planowania od %1 m do %2 km: "
                                      "prędkość i wysokość anten nie są liczone.")
                           .arg(calc::kMinPlannedDistance)
                           .arg(calc::kMaxPlannedDistance / 1000)
                     : QStringLiteral("Bez wyników obliczeń wysokość anten nie jest liczona."));
    page.skip(page.line());
    return;
  }
  const calc::Clearance& c = *f.clearance;
  const auto metres = [&](double value) {
    return QString::fromStdString(calc::decimetreText(value, input.separator));
  };
  const std::array<QString, plan::kHeightCaptions.size()> values{
      f.rate, metres(c.fresnelRadius), metres(c.fresnel60), metres(c.earthBulge), metres(c.height)};
  for (std::size_t i = 0; i < values.size(); ++i) {
    page.row(area.left(), area.width(), kResultValues, QString::fromUtf8(plan::kHeightCaptions[i]),
             values[i]);
  }
  page.text(area.left(), area.width(),
            QStringLiteral("Kanał %1, %2 GHz. Każda wartość jest zaokrąglona osobno.")
                .arg(calc::kChannel)
                .arg(QString::number(calc::kChannelFrequency / 1e9, 'f', 3)
                         .replace(u'.', QLatin1Char(input.separator))),
            Qt::AlignLeft, kQuiet);
  page.skip(page.line());
}

// The colour of each curve with its meaning, in rows under the chart; its
// height. Without a painter it is only measured.
qreal drawRangeKey(QPainter* painter, const QFontMetricsF& metrics, const QRectF& area) {
  const qreal line = metrics.height() + 2;
  qreal x = area.left();
  qreal y = area.top();
  for (int rate = 0; rate < calc::kRateCount; ++rate) {
    const QString caption = plan::reachCaption(rate);
    const qreal width = 16 + metrics.horizontalAdvance(caption) + 10;
    if (x + width > area.right() && x > area.left()) {
      x = area.left();
      y += line;
    }
    if (painter) {
      painter->setPen(QPen(plan::RangeChart::rateColour(rate), 2.0));
      painter->drawLine(QPointF(x, y + line / 2), QPointF(x + 12, y + line / 2));
      painter->setPen(Qt::black);
      painter->drawText(QRectF(x + 16, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
    x += width;
  }
  return y + line - area.top();
}

void drawDrawings(Page& page, const Figures& f) {
  const QRectF& area = page.area();
  page.heading(QStringLiteral("Zasięg a długość kabla zestawu 1 · Przekrój trasy"));
  QPainter& painter = page.painter();
  page.font(kSmallSize);
  const QFontMetricsF metrics = page.metrics();
  const qreal width = (area.width() - kColumnGap) * kRangeShare;
  const qreal keyHeight = drawRangeKey(nullptr, metrics, QRectF(0, 0, width, 0));
  const qreal height = std::max(kSmallestDrawing, area.bottom() - page.y() - keyHeight - 4);
  const QRectF left(area.left(), page.y(), width, height);
  const QRectF right(left.right() + kColumnGap, page.y(), area.right() - left.right() - kColumnGap,
                     height);
  f.range.paint(painter, left, std::nullopt);
  drawRangeKey(&painter, metrics, QRectF(left.left(), left.bottom() + 4, width, keyHeight));
  f.profile.paint(painter, right);
  page.skip(height + keyHeight + 4);
}

}  // namespace

void paintReport(QPagedPaintDevice& device, const ReportInput& input) {
  const Figures figures = compute(input);
  QPainter painter(&device);
  const qreal scaleX = device.logicalDpiX() / kPointsPerInch;
  const qreal scaleY = device.logicalDpiY() / kPointsPerInch;
  painter.scale(scaleX, scaleY);
  Page page(painter, QRectF(0, 0, device.width() / scaleX, device.height() / scaleY));
  drawTitle(page, input);
  drawNote(page, input);
  page.skip(kSectionGap);
  drawEnds(page, input, figures);
  drawPath(page, input, figures);
  drawResults(page, figures);
  drawHeights(page, input, figures);
  drawDrawings(page, figures);
}

QPageLayout pageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm,
                     QPageLayout::Millimeter);
}

QString writeReport(const QString& path, const ReportInput& input) {
  const auto write = [&input](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setCreator(QString::fromLatin1(widgets::kTitle) + u' ' + widgets::versionNumber());
    pdf.setTitle(QStringLiteral("Raport łącza"));
    pdf.setResolution(1200);
    pdf.setPageLayout(pageLayout());
    paintReport(pdf, input);
  };
  // A device or a pipe (/dev/stdout, /dev/full) is written to as a shell's
  // ">" writes: there is no file to keep whole, and a temporary file renamed
  // over it would put a plain file in the device's place.
  if (const QFileInfo target(path); target.exists() && !target.isFile() && !target.isDir()) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly)) {
      return device.errorString();
    }
    write(device);
    if (device.error() != QFileDevice::NoError || !device.flush()) {
      return device.errorString();
    }
    return {};
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return file.errorString();
  }
  write(file);
  // The flush is ours: Qt 6.4's commit() misses a failure to flush its own
  // buffer, and on a full disk would leave an empty file in the old one's
  // place.
  if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit()) {
    return file.errorString();
  }
  return {};
}

}  // namespace zakresomat::report
