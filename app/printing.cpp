#include "app/printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace zakresomat::app {
namespace {

PrintDialogStep& currentStep() {
  static PrintDialogStep step;
  return step;
}

bool systemPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  // All pages, with no choice of page numbers or of a selection.
  QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
  options &= ~(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
               QAbstractPrintDialog::PrintCurrentPage);
#ifdef Q_OS_WIN
  // Windows' dialog would add a "Print to file" box; the window offers none.
  options &= ~QAbstractPrintDialog::PrintToFile;
#else
  // Elsewhere Qt's dialog offers the PDF file as one more printer, which is
  // the only way to print on a machine without a printer, so it stays.
  options |= QAbstractPrintDialog::PrintToFile;
#endif
  dialog.setOptions(options);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  return dialog.exec() == QDialog::Accepted;
}

int scaled(int pixels, int dpi) {
  return static_cast<int>(std::lround(double(pixels) * dpi / kLayoutDpi));
}

}  // namespace

void setPrintDialog(PrintDialogStep step) { currentStep() = std::move(step); }

bool askForPrinter(QPrinter& printer, QWidget* parent) {
  return currentStep() ? currentStep()(printer, parent) : systemPrintDialog(printer, parent);
}

QImage renderClientArea(QWidget* client) {
  QImage image(client->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  client->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

QRect printedRect(QSize image, int dpiX, int dpiY) {
  return QRect(0, 0, scaled(image.width(), dpiX), scaled(image.height(), dpiY));
}

QRect printImage(QPrinter& printer, const QImage& image) {
  const QRect target = printedRect(image.size(), printer.logicalDpiX(), printer.logicalDpiY());
  QPainter painter;
  if (!painter.begin(&printer)) {
    // Reported like any other command error, in the application's box.
    throw std::runtime_error("Printer selected is not valid");
  }
  painter.drawImage(target, image);
  painter.end();
  return target;
}

}  // namespace zakresomat::app
