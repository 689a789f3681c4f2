// Saves pictures of the windows for the documentation, in whatever style
// and theme Qt runs with: shoot_mainForm <folder> [suffix] writes there
//   main-result<suffix>.png     the result view of case C,
//   main-case-i<suffix>.png     the result view of case I (long numbers),
//   main-menus<suffix>.png      the menu "Anteny" with "Anteny kierunkowe" open,
//   about<suffix>.png           the About window,
//   sheet-zelvo-opis<suffix>.png the Zelvo sheet's first page,
//   plan<suffix>.png            the planning window on case C, set 2's cable
//                               at 12 m,
//   plan-table<suffix>.png      its second page, the table of every length,
//   plan-height<suffix>.png     its third page, at 300 m,
//   sites<suffix>.png           the sites' window with two sites typed,
//   main-file<suffix>.png       a link opened from a file, the title naming it,
//   main-file-menu<suffix>.png  the same with the menu "Plik" open,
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
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include "about/formAbout.h"
#include "app/formMiejsca.h"
#include "app/mainForm.h"
#include "app/printing.h"
#include "app/startup.h"
#include "calc/linkFile.h"
#include "plan/formPlan.h"
#include "plan/rangeChart.h"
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

// Case C: set 1 as the dialog offers it, set 2 a Brevan on 16 m of RG-58.
void caseC(TfrmOpcje& dialog) {
  dialog.PageControl->setCurrentIndex(1);
  dialog.optBrevan02->click();
  dialog.scrDlugoscKabla02->setValue(16);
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
  // Without a dark desktop theme to run under (Qt's gtk3 theme is a package
  // of its own), Qt's palette made from a dark grey stands in for one.
  if (suffix == QLatin1String("-dark") &&
      application.palette().color(QPalette::Window).lightness() > 128) {
    QApplication::setPalette(QPalette(QColor(53, 53, 53)));
  }
  zakresomat::app::setupApplication(application);
  zakresomat::app::createWindows();
  frmMain->setDecimalSeparator(',');
  frmOpcje->setDecimalSeparator(',');
  frmMain->show();
  settle();

  calculate(caseC);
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

  // The planning window is made when first opened and shown modally: it is
  // taken from within its own loop.
  calculate(caseC);
  QTimer::singleShot(0, frmMain, [] {
    frmPlan->optZestaw2->click();
    frmPlan->chtZasieg->setValue(12);
    frmPlan->chtZasieg->setFocus();
    settle();
    save(frmPlan->grab().toImage(), "plan");
    frmPlan->PageControl->setCurrentWidget(frmPlan->TabSheet2);
    settle();
    save(frmPlan->grab().toImage(), "plan-table");
    frmPlan->PageControl->setCurrentWidget(frmPlan->TabSheet3);
    frmPlan->edtOdleglosc->setText(QStringLiteral("300"));
    settle();
    save(frmPlan->grab().toImage(), "plan-height");
    frmPlan->close();
  });
  frmMain->OpenPlan();

  // The sites' window likewise, two sites typed as a map copies them.
  QTimer::singleShot(0, frmMain, [] {
    frmMiejsca->ends[0].edtNazwa->setText(QStringLiteral("Dach hali B"));
    frmMiejsca->ends[0].edtWspolrzedne->setText(QStringLiteral("52.2297, 21.0122"));
    frmMiejsca->ends[1].edtNazwa->setText(QStringLiteral("Maszt OSP Zielonka"));
    frmMiejsca->ends[1].edtWspolrzedne->setText(QStringLiteral("52°18′10.8″N 21°9′32.4″E"));
    settle();
    save(frmMiejsca->grab().toImage(), "sites");
    frmMiejsca->close();
  });
  frmMain->EditSites();

  // A link opened from a file, as the documentation's example has it; the
  // recent files go to Qt's test settings, not the user's.
  QStandardPaths::setTestModeEnabled(true);
  zakresomat::calc::LinkDocument doc;
  doc.ends[0] = {3, 2, 4, 8, 0.0};
  doc.ends[1] = {2, 1, 10, 9, 12.5};
  doc.distance = 1200;
  doc.note = "Dach hali B, klient: Kowalski";
  const QString linkFile = QDir::temp().filePath(QStringLiteral("dach hali B.zakres"));
  {
    QFile file(linkFile);
    const std::string text = zakresomat::calc::linkDocumentText(doc);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0) {
      failed = true;
    }
  }
  frmMain->OpenFile(linkFile);
  settle();
  save(withMenus({}), "main-file");
  frmMain->mnuPlik->popup(frmMain->menuBar()->mapToGlobal(
      frmMain->menuBar()->actionGeometry(frmMain->mnuPlik->menuAction()).bottomLeft()));
  settle();
  save(withMenus({frmMain->mnuPlik}), "main-file-menu");
  frmMain->mnuPlik->close();
  QFile::remove(linkFile);

  zakresomat::app::destroyWindows();
  return failed ? 1 : 0;
}
