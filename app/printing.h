#pragma once

#include <QImage>
#include <QRect>
#include <functional>

class QPrinter;
class QWidget;

namespace zakresomat::app {

// The windows are laid out for 96 pixels per inch; a printout keeps that
// size in inches whatever the printer's resolution.
inline constexpr int kLayoutDpi = 96;

// The dialog step of printing: shows the system's print dialog for
// `printer` and returns whether the user confirmed. Tests put their own
// step here; an empty function restores the system's dialog.
using PrintDialogStep = std::function<bool(QPrinter& printer, QWidget* parent)>;
void setPrintDialog(PrintDialogStep step);
bool askForPrinter(QPrinter& printer, QWidget* parent);

// The client area as it looks now, drawn afresh onto white: hidden
// controls stay out, and windows in front of it do not matter.
QImage renderClientArea(QWidget* client);

// Where a printed image lands: the page's top-left corner, each side scaled
// from layout pixels to printer dots and rounded to the nearest dot.
// 552 x 451 at 600 x 600 dpi -> 0, 0, 3450 x 2819 (2818.75 rounds up).
QRect printedRect(QSize image, int dpiX, int dpiY);

// The drawing step: one print job of one page with `image` at printedRect.
// Returns the rectangle it drew into, in printer dots.
QRect printImage(QPrinter& printer, const QImage& image);

}  // namespace zakresomat::app
