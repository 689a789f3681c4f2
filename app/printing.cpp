#include "app/printing.h"

#include <QGroupBox>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace zakresomat::app {
namespace {

// Qt's own dialog on Unix shows its page range group ("Pages from ... to",
// "Pages", "Page Set") whenever it was built with CUPS and the application
// asks for no page range, so that CUPS can pick pages itself; it does so
// each time the dialog is shown, whatever the options say. The group is
// hidden again once the dialog is on screen. The other platforms' dialogs
// have no such group, and nothing is found.
class WholeDocumentDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (visible) {
      if (auto* range = findChild<QGroupBox*>(QStringLiteral("gbPrintRange"))) {
        range->hide();
      }
    }
  }
};

PrintDialogStep& currentStep() {
  static PrintDialogStep step;
  return step;
}

bool systemPrintDialog(QPrinter& printer, QWidget* parent) {
  return createPrintDialog(printer, parent)->exec() == QDialog::Accepted;
}

int scaled(int pixels, int dpi) {
  return static_cast<int>(std::lround(double(pixels) * dpi / kLayoutDpi));
}

}  // namespace

std::unique_ptr<QPrintDialog> createPrintDialog(QPrinter& printer, QWidget* parent) {
  auto dialog = std::make_unique<WholeDocumentDialog>(&printer, parent);
  QAbstractPrintDialog::PrintDialogOptions options = dialog->options();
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
  dialog->setOptions(options);
  dialog->setPrintRange(QAbstractPrintDialog::AllPages);
  return dialog;
}

void setPrintDialog(PrintDialogStep step) { currentStep() = std::move(step); }

bool askForPrinter(QPrinter& printer, QWidget* parent) {
  return currentStep() ? currentStep()(printer, parent) : systemPrintDialog(printer, parent);
}

QRect printedRect(QSize client, int dpiX, int dpiY) {
  return QRect(0, 0, scaled(client.width(), dpiX), scaled(client.height(), dpiY));
}

QRect printClientArea(QPrinter& printer, QWidget* client) {
  // The painter's origin is the corner of the page less its margins. Qt
  // would add margins of its own (10 pt); the printer's minimum margins
  // make the origin the corner of what it can print: the page's corner on
  // a printer that prints to the edge, and inside the hardware margins on
  // one that cannot.
  const QPageLayout page = printer.pageLayout();
  printer.setPageMargins(page.minimumMargins(), page.units());

  // Qt renders a widget straight onto a printer as one raster image; drawn
  // into a picture first, it keeps its text, lines and pictures as such.
  QPicture drawing;
  {
    QPainter recorder(&drawing);
    client->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
  }

  const QRect target = printedRect(client->size(), printer.logicalDpiX(), printer.logicalDpiY());
  QPainter painter;
  if (!painter.begin(&printer)) {
    // Reported like any other command error, in the application's box.
    throw std::runtime_error("Printer selected is not valid");
  }
  // Qt's PDF engine would store the pictures as JPEG, smudged around
  // every edge; they keep their own pixels.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.fillRect(target, Qt::white);
  // The picture scales itself from its own resolution (the screen's) to the
  // printer's as it plays back; the rest makes each side exactly the whole
  // number of dots of printedRect (2818.75 -> 2819 at 600 dpi).
  const auto rest = [](int dots, int pixels, int printerDpi, int pictureDpi) {
    return dots / (double(pixels) * printerDpi / pictureDpi);
  };
  painter.scale(
      rest(target.width(), client->width(), printer.logicalDpiX(), drawing.logicalDpiX()),
      rest(target.height(), client->height(), printer.logicalDpiY(), drawing.logicalDpiY()));
  painter.drawPicture(0, 0, drawing);
  painter.end();
  return target;
}

}  // namespace zakresomat::app
