// Saves pictures of the windows for the documentation, in whatever style
// and theme Qt runs with: shoot_mainForm <folder> [suffix] writes there
//   main-result<suffix>.png     the result view of case C,
//   main-case-i<suffix>.png     the result view of case I (long numbers),
//   main-menus<suffix>.png      the menu "Anteny" with "Anteny kierunkowe" open,
//   about<suffix>.png           the About window,
//   sheet-zelvo-opis<suffix>.png the Zelvo sheet's first page,
//   printout.pdf                case C printed to a PDF file at 600 dpi.
// Run it under a window manager (xvfb-run with openbox will do), and under
// a dark desktop theme with the suffix "-dark", for example
//   QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark shoot_mainForm docs/screenshots -dark
// The printout's pictures come from the PDF file:
//   pdftoppm -r 50 -singlefile -png printout.pdf printout-page
//   pdftoppm -r 600 -singlefile -png -x 0 -y 1900 -W 1400 -H 900 printout.pdf printout-detail
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextStream>

#include "about/formAbout.h"
#include "app/mainForm.h"
#include "app/printing.h"
#include "app/startup.h"
#include "settings/editableList.h"
#include "settings/formOpcje.h"
#include "sheets/formZelv.h"
#include "widgets/identity.h"

namespace {

QDir folder;
QString suffix;
bool failed = false;

// Lets the window manager frame and place the windows.
void settle() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void save(const QImage& image, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name) + suffix + ".png");
  if (!image.save(path)) {
    QTextStream(stderr) << "cannot write " << path << '\n';
    failed = true;
  }
}

// Fills the dialog as `choose` says and accepts it, then runs Calculate.
template <typename Choose>
void calculate(Choose choose) {
  frmOpcje->Reset();
  choose(*frmOpcje);
  frmOpcje->btnOKClick();
  frmMain->Calculate();
  settle();
}

// The main window with its frame and its open menus, as the screen shows
// them.
QImage withMenus(const QList<QMenu*>& menus) {
  QRect area = frmMain->frameGeometry();
  for (QMenu* menu : menus) area |= menu->geometry();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  zakresomat::app::setupApplication(application);
  zakresomat::app::createWindows();
  frmMain->setDecimalSeparator(',');
  frmOpcje->setDecimalSeparator(',');
  frmMain->show();
  settle();

  calculate([](TfrmOpcje& dialog) {
    dialog.PageControl->setCurrentIndex(1);
    dialog.optBrevan02->click();
    dialog.scrDlugoscKabla02->setValue(16);
  });
  save(frmMain->grab().toImage(), "main-result");

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setOutputFileName(folder.filePath(QStringLiteral("printout.pdf")));
  zakresomat::app::printClientArea(printer, frmMain->client);

  frmMain->mnuSprzet->popup(frmMain->menuBar()->mapToGlobal(
      frmMain->menuBar()->actionGeometry(frmMain->mnuSprzet->menuAction()).bottomLeft()));
  settle();
  const QRect first =
      frmMain->mnuSprzet->actionGeometry(frmMain->mnuAntenyKierunkowe->menuAction());
  frmMain->mnuAntenyKierunkowe->popup(frmMain->mnuSprzet->mapToGlobal(first.topRight()));
  settle();
  save(withMenus({frmMain->mnuSprzet, frmMain->mnuAntenyKierunkowe}), "main-menus");
  frmMain->mnuAntenyKierunkowe->close();
  frmMain->mnuSprzet->close();

  calculate([](TfrmOpcje& dialog) {
    dialog.cmbKabel01->setPosition(2);
    dialog.scrDlugoscKabla01->setValue(2);
    dialog.optInna01->click();
    dialog.maskInna01->setText(QStringLiteral("126,5"));
    dialog.PageControl->setCurrentIndex(1);
    dialog.cmbKabel02->setPosition(2);
    dialog.scrDlugoscKabla02->setValue(2);
    dialog.optInna02->click();
    dialog.maskInna02->setText(QStringLiteral("127"));
  });
  save(frmMain->grab().toImage(), "main-case-i");

  frmAbout->lblCopyright->setCaption(zakresomat::widgets::makerCopyright());
  frmAbout->lblTytul01->setCaption(QStringLiteral("Zakresomat"));
  frmAbout->lblTytul02->setCaption(QString());
  frmAbout->lblVersion->setCaption(zakresomat::widgets::aboutVersion());
  frmAbout->lblUrl->setCaption(zakresomat::widgets::makerAddress());
  frmAbout->show();
  settle();
  save(frmAbout->grab().toImage(), "about");
  frmAbout->hide();

  zakresomat::sheets::frmZelv->PageControl1->setCurrentIndex(0);
  zakresomat::sheets::frmZelv->show();
  settle();
  save(zakresomat::sheets::frmZelv->grab().toImage(), "sheet-zelvo-opis");
  zakresomat::sheets::frmZelv->hide();

  zakresomat::app::destroyWindows();
  return failed ? 1 : 0;
}
