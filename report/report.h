#pragma once

// The link on one A4 page, for the customer or for the roof: the note, both
// ends with their sites, the path, Calculate's nine results, the rate and
// the clearance at the path's length, and the planning window's two
// drawings. Drawn with QPainter, so that on a PDF its text stays text and
// its lines stay lines. It stands above the windows, whose drawings it
// borrows, and below app/, which asks for it: from the "Plik" menu and from
// `zakresomat --report`. Nothing of it runs before it is asked for.

#include <QDate>
#include <QString>

#include "calc/linkFile.h"

class QPageLayout;
class QPagedPaintDevice;

namespace zakresomat::report {

struct ReportInput {
  calc::LinkDocument doc;
  char separator = ',';  // the decimal separator of every figure
  QDate date;            // the day the report is made
  QString fileName;      // the link file's name as the page shows it; empty for none
};

// The page the report is laid out for: A4 upright, with margins that any
// printer can print.
QPageLayout pageLayout();

// Draws the report on `device`, a QPdfWriter or a QPrinter, as one page
// within its margins; the page is laid out for A4 and fits a smaller one by
// giving the drawings less height. Precondition: no painter is active on
// `device`. Needs a QGuiApplication, for the fonts.
void paintReport(QPagedPaintDevice& device, const ReportInput& input);

// Writes the report as a PDF file at `path` through QSaveFile, so that a
// failure (a full disk, a missing folder) leaves no file behind, nor half
// of one, and an old file whole; a device or a pipe (/dev/stdout) is
// written to straight. Returns the system's reason on a failure, or an
// empty text.
QString writeReport(const QString& path, const ReportInput& input);

}  // namespace zakresomat::report
