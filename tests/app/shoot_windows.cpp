// Saves a picture of every page of every window, so that two builds can be
// compared pixel for pixel (ImageMagick: compare -metric AE a.png b.png null:).
//   shoot_windows <folder> [dark]
// writes there main-logo.png, main-result.png, settings-1.png, settings-2.png,
// settings-2-list.png (the device list open),
// about.png, and for each antenna sheet <caption>-<page>.png with the tabs
// focused as a sheet opens, <caption>-1-hover.png with the mouse over the
// second tab, <caption>-3-grid.png with a range of cells selected in the
// grid, and <caption>-1-keyboard.png with the tabs reached by the keyboard.
// "dark" runs every window under a dark application palette. Scale with
// QT_SCALE_FACTOR. Any platform will do: offscreen gives the same pixels on
// every machine, xcb under a window manager (xvfb-run with openbox) also
// shows the mouse over a tab at a scale of 2.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QPalette>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

#include "about/formAbout.h"
#include "app/mainForm.h"
#include "app/startup.h"
#include "settings/editableList.h"
#include "settings/formOpcje.h"
#include "sheets/formBrevan.h"
#include "sheets/formMire.h"
#include "sheets/formOrbelXP.h"
#include "sheets/formTarvoDual.h"
#include "sheets/formTarvoMini.h"
#include "sheets/formTarvoXp.h"
#include "sheets/formZelv.h"
#include "widgets/identity.h"

namespace {

QDir folder;
bool failed = false;

void settle() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void save(QWidget* window, const QString& name) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (!window->grab().toImage().save(path)) {
    QTextStream(stderr) << "cannot write " << path << '\n';
    failed = true;
  }
}

void showActive(QWidget* window) {
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window) && !QTest::qWaitForWindowExposed(window))
    QTextStream(stderr) << window->windowTitle() << " not shown\n";
  settle();
}

// A desktop theme with light text on dark grey, as Qt's own dark palettes
// are built.
QPalette darkPalette() {
  QPalette p;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Light, window.lighter(150));
  p.setColor(QPalette::Midlight, window.lighter(125));
  p.setColor(QPalette::Mid, window.darker(120));
  p.setColor(QPalette::Dark, window.darker(150));
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(42, 130, 218));
  return p;
}

void shootSheet(zakresomat::sheets::TSheetForm* sheet) {
  const QString name = sheet->windowTitle().remove(u' ').toLower();
  QTabBar* tabs = sheet->PageControl1->tabBar();
  sheet->PageControl1->setCurrentIndex(0);
  showActive(sheet);
  tabs->setFocus();
  for (int page = 0; page < sheet->PageControl1->count(); ++page) {
    sheet->PageControl1->setCurrentIndex(page);
    settle();
    save(sheet, QStringLiteral("%1-%2").arg(name).arg(page + 1));
  }
  sheet->PageControl1->setCurrentIndex(0);
  QCursor::setPos(tabs->mapToGlobal(tabs->tabRect(1).center()));
  settle();
  save(sheet, name + QStringLiteral("-1-hover"));
  QCursor::setPos(sheet->mapToGlobal(QPoint(sheet->width() - 2, sheet->height() - 2)));

  sheet->PageControl1->setCurrentIndex(2);
  QTableWidget* grid = sheet->StringGrid1;
  grid->setFocus();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(1, 0)).center());
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  settle();
  save(sheet, name + QStringLiteral("-3-grid"));
  grid->clearSelection();

  // Fusion draws focus frames only once the keyboard has moved the focus.
  sheet->PageControl1->setCurrentIndex(0);
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  settle();
  save(sheet, name + QStringLiteral("-1-keyboard"));
  sheet->hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  folder.mkpath(QStringLiteral("."));
  if (argc > 2 && qstrcmp(argv[2], "dark") == 0) QApplication::setPalette(darkPalette());
  zakresomat::app::setupApplication(application);
  zakresomat::app::createWindows();
  frmMain->setDecimalSeparator(',');
  frmOpcje->setDecimalSeparator(',');

  showActive(frmMain);
  save(frmMain, QStringLiteral("main-logo"));

  frmOpcje->Reset();
  frmOpcje->PageControl->setCurrentIndex(0);
  showActive(frmOpcje);
  save(frmOpcje, QStringLiteral("settings-1"));
  frmOpcje->PageControl->setCurrentIndex(1);
  frmOpcje->optBrevan02->click();
  settle();
  save(frmOpcje, QStringLiteral("settings-2"));
  frmOpcje->cmbRodzajUrzadzenia02->showPopup();
  settle();
  save(frmOpcje->cmbRodzajUrzadzenia02->view()->window(), QStringLiteral("settings-2-list"));
  frmOpcje->cmbRodzajUrzadzenia02->hidePopup();
  frmOpcje->btnOKClick();
  frmOpcje->hide();
  frmMain->Calculate();
  settle();
  save(frmMain, QStringLiteral("main-result"));

  frmAbout->lblCopyright->setCaption(zakresomat::widgets::makerCopyright());
  frmAbout->lblTytul01->setCaption(QStringLiteral("Zakresomat"));
  frmAbout->lblTytul02->setCaption(QString());
  frmAbout->lblVersion->setCaption(zakresomat::widgets::aboutVersion());
  frmAbout->lblUrl->setCaption(zakresomat::widgets::makerAddress());
  showActive(frmAbout);
  save(frmAbout, QStringLiteral("about"));
  frmAbout->hide();
  // Out of the way of the pointer, which goes to the first window under it.
  frmMain->hide();

  using namespace zakresomat::sheets;
  for (TSheetForm* sheet :
       {static_cast<TSheetForm*>(frmBrevan), static_cast<TSheetForm*>(frmTarvoXP),
        static_cast<TSheetForm*>(frmTarvoMini), static_cast<TSheetForm*>(frmOrbelXP),
        static_cast<TSheetForm*>(frmZelv), static_cast<TSheetForm*>(formMireta),
        static_cast<TSheetForm*>(frmTarvoDual)})
    shootSheet(sheet);

  zakresomat::app::destroyWindows();
  return failed ? 1 : 0;
}
