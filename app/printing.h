#pragma once

#include <QRect>
#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace zakresomat::app {

// The windows are laid out for 96 pixels per inch; a printout keeps that
// size in inches whatever the printer's resolution.
inline constexpr int kLayoutDpi = 96;

// The system's print dialog for `printer` as the Print command shows it:
// all pages, with no choice of page numbers, of a selection or of the
// current page.
std::unique_ptr<QPrintDialog> createPrintDialog(QPrinter& printer, QWidget* parent);

// The dialog step of printing: shows the print dialog for `printer` and
// returns whether the user confirmed. Tests put their own step here; an
// empty function restores the system's dialog.
using PrintDialogStep = std::function<bool(QPrinter& printer, QWidget* parent)>;
void setPrintDialog(PrintDialogStep step);
bool askForPrinter(QPrinter& printer, QWidget* parent);

// Where the printout lands: the printable area's top-left corner, each side
// scaled from layout pixels to printer dots and rounded to the nearest dot.
// 552 x 451 at 600 x 600 dpi -> 0, 0, 3450 x 2819 (2818.75 rounds up).
QRect printedRect(QSize client, int dpiX, int dpiY);

// The drawing step: one print job of one page that draws `client` as it
// looks now, afresh onto white, at printedRect. Text and lines go to the
// printer as such (in a PDF they stay sharp at any zoom), pictures with
// their own pixels. Returns the rectangle it drew into, in printer dots.
QRect printClientArea(QPrinter& printer, QWidget* client);

}  // namespace zakresomat::app
