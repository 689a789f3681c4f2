// The main window as the user meets it: start-up, the settings road,
// Calculate by every route, the two views with the Print flag, the antenna
// pictures, the hover colours, black text under a dark theme, overlapping
// labels, the menus' font, the window's place, printing with its dialog
// and the antenna sheets.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "about/formAbout.h"
#include "app/formPics.h"
#include "app/mainForm.h"
#include "app/printing.h"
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
#include "sheets/sheetForm.h"
#include "tests/app/driving.h"
#include "widgets/buildInfo.h"
#include "widgets/errorReport.h"
#include "widgets/identity.h"

using zakresomat::sheets::TSheetForm;
using zk_test::backToMain;
using zk_test::WhenShown;
namespace app = zakresomat::app;
namespace widgets = zakresomat::widgets;
namespace sheets = zakresomat::sheets;

namespace {

void ctrl(Qt::Key key) { QTest::keyClick(frmMain, key, Qt::ControlModifier); }

// Chooses an item the way the keyboard does: Alt and the menu's accelerator,
// then the item's accelerator in the menu that pops up.
void fromMenu(Qt::Key menuKey, Qt::Key itemKey) {
  QTest::keyClick(frmMain, menuKey, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  QVERIFY2(popup, "the menu did not open");
  QTest::keyClick(popup, itemKey);
}

// A click on the button's round mark: a radio button reacts only on its
// mark and caption, not on the empty rest of its width.
void clickRadio(QRadioButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  QVERIFY(button->isChecked());
}

void clickTab(QTabWidget* pages, int index) {
  QTabBar* bar = pages->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  QCOMPARE(pages->currentIndex(), index);
}

void setLength(QScrollBar* bar, int metres) {
  while (bar->value() < metres) {
    QTest::keyClick(bar, Qt::Key_Right);
  }
  QCOMPARE(bar->value(), metres);
}

void typeGain(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

// Opens the settings with Ctrl+O, lets `choose` act on the dialog and
// leaves it with the button `close` ("OK" or "Anuluj").
enum class Leave { OK, Anuluj };
void settings(const std::function<void(TfrmOpcje&)>& choose, Leave leave = Leave::OK) {
  WhenShown driver(frmOpcje, [&] {
    choose(*frmOpcje);
    QTest::mouseClick(leave == Leave::OK ? frmOpcje->btnOK : frmOpcje->btnAnuluj, Qt::LeftButton);
  });
  ctrl(Qt::Key_O);
  QVERIFY2(driver.shown, "Ctrl+O did not show the settings dialog");
  QVERIFY2(!driver.leftOpen, "the settings dialog stayed open");
  backToMain();
}

// Case C: set 1 as the dialog offers it, set 2 a Brevan on 16 m of RG-58.
void caseC(TfrmOpcje& dialog) {
  clickTab(dialog.PageControl, 1);
  clickRadio(dialog.optBrevan02);
  setLength(dialog.scrDlugoscKabla02, 16);
}

// Case I: typed gains of 126.5 and 127 on 2 m of H-1000; every distance is
// a long number, wider than the room to the next mark.
void caseI(TfrmOpcje& dialog) {
  dialog.cmbKabel01->setPosition(2);
  setLength(dialog.scrDlugoscKabla01, 2);
  clickRadio(dialog.optInna01);
  typeGain(dialog.maskInna01, "126,5");
  clickTab(dialog.PageControl, 1);
  dialog.cmbKabel02->setPosition(2);
  setLength(dialog.scrDlugoscKabla02, 2);
  clickRadio(dialog.optInna02);
  typeGain(dialog.maskInna02, "127");
}

void antenna2(QRadioButton* TfrmOpcje::*button) {
  settings([button](TfrmOpcje& dialog) {
    clickTab(dialog.PageControl, 1);
    clickRadio(dialog.*button);
  });
}

bool logoView() {
  return frmMain->imgLogo->isVisible() && !frmMain->GroupBox2->isVisible() &&
         !frmMain->GroupBox3->isVisible() && !frmMain->GroupBox4->isVisible();
}

bool resultView() {
  return !frmMain->imgLogo->isVisible() && frmMain->GroupBox2->isVisible() &&
         frmMain->GroupBox3->isVisible() && frmMain->GroupBox4->isVisible();
}

QStringList resultTexts() {
  QStringList texts;
  for (const widgets::TextLabel* label :
       {frmMain->lbl11mb, frmMain->lbl5mb, frmMain->lbl2mb, frmMain->lbl1mb, frmMain->lblOutOfRange,
        frmMain->lblZasiegOpt, frmMain->lblZasiegMax, frmMain->lblStrataZestaw1,
        frmMain->lblStrataZestaw2}) {
    texts << label->text();
  }
  return texts;
}

QStringList setTexts() {
  QStringList texts;
  for (const widgets::TextLabel* label :
       {frmMain->lblDevice01, frmMain->lblCableType01, frmMain->lblCableLenght01,
        frmMain->lblAntenna01, frmMain->lblDevice02, frmMain->lblCableType02,
        frmMain->lblCableLenght02, frmMain->lblAntenna02}) {
    texts << label->text();
  }
  return texts;
}

const QStringList kInitialResults{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
const QStringList kInitialSets{"device 01", "Cable", "lblCableLenght01", "lblAntenna01",
                               "device 02", "Cable", "lblCableLenght02", "lblAntenna02"};

// Mean difference of two pictures of one size, per colour channel, 0..255.
double meanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) {
    return 255.0;
  }
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
             std::abs(p.blue() - q.blue());
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

// `b` is `a` mirrored left to right, up to JPEG's noise, and the picture is
// no mirror of itself, so the two really point different ways.
bool mirrorImages(const QPixmap& a, const QPixmap& b) {
  const QImage left = a.toImage();
  const QImage right = b.toImage();
  return meanDifference(left.mirrored(true, false), right) < 4.0 &&
         meanDifference(left, right) > 8.0;
}

bool samePicture(const QPixmap& a, const QPixmap& b) {
  return !a.isNull() && a.toImage() == b.toImage();
}

// Light text on dark grey, as a dark desktop theme hands its colours to Qt.
QPalette darkTheme() {
  QPalette colours;
  const QColor grey(0x35, 0x35, 0x35), darker(0x24, 0x24, 0x24), light(0xdc, 0xdc, 0xdc);
  for (const auto& [role, colour] : {std::pair{QPalette::Window, grey},
                                     {QPalette::Base, darker},
                                     {QPalette::Button, grey},
                                     {QPalette::WindowText, light},
                                     {QPalette::Text, light},
                                     {QPalette::ButtonText, light}}) {
    colours.setColor(role, colour);
  }
  return colours;
}

// `where` within `shot` reads as dark text on white: its lightest pixel is
// white and its darkest darker than mid-grey.
void checkDarkOnWhite(const QImage& shot, const QRect& where, const QString& what) {
  int darkest = 255;
  int lightest = 0;
  const QRect area = where & shot.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      darkest = std::min(darkest, qGray(shot.pixel(x, y)));
      lightest = std::max(lightest, qGray(shot.pixel(x, y)));
    }
  }
  QVERIFY2(!area.isEmpty() && lightest == 255 && darkest < 128,
           qPrintable(QString("%1: grey %2 to %3").arg(what).arg(darkest).arg(lightest)));
}

// Each visible label under `surface` that shows a text, in `surface`'s coordinates.
QList<std::pair<QRect, QString>> textsOn(QWidget* surface) {
  QList<std::pair<QRect, QString>> texts;
  for (QLabel* label : surface->findChildren<QLabel*>()) {
    if (label->isVisibleTo(surface) && !label->text().isEmpty()) {
      texts.append({QRect(label->mapTo(surface, QPoint()), label->size()), label->text()});
    }
  }
  return texts;
}

// The box around every pixel that is not white.
QRect inkBounds(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      if (line[x] != 255) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Runs one of poppler's tools (Debian: poppler-utils) and returns what it
// wrote to its standard output.
QByteArray runTool(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) {
    qWarning("%s is missing: install poppler-utils (tools/deps.sh)", qPrintable(tool));
    return {};
  }
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
  }
  return process.readAllStandardOutput();
}

// Moves the pointer, as the user's mouse does, over `place` of `widget`.
void pointerTo(QWidget* widget, QPoint place) { QCursor::setPos(widget->mapToGlobal(place)); }

// A click where the user sees `widget`, delivered through the window so
// that whatever lies on top at that place receives it.
void clickOnScreen(QWidget* widget) {
  const QPoint place = widget->mapTo(frmMain, widget->rect().center());
  QTest::mouseClick(frmMain->windowHandle(), Qt::LeftButton, {}, place);
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startsInTheLogoViewWithOnlyTheMainWindowShown();
  void layoutAndMenu();
  void dropDownMenusInTheMenuBarsFont();
  void placedByItsFrame();
  void calculateDoesNothingBeforeAcceptedSettings_data();
  void calculateDoesNothingBeforeAcceptedSettings();
  void caseCFromSettingsToEveryLabel();
  void computationErrorKeepsWhatWasWritten();
  void aboutBringsBackTheLogoAndCalculateTheResults();
  void resultViewCoversTheCommands();
  void darkThemeKeepsTextBlackOnWhite();
  void laterDistanceCoversTheEarlier();
  void antennaPictureOfKind1And9_data();
  void antennaPictureOfKind1And9();
  void pictureStoreHoldsEverySlot();
  void hoverColours_data();
  void hoverColours();
  void exitFromEitherView_data();
  void exitFromEitherView();
  void printCancelledOrConfirmed();
  void printsTheClientAreaAtTheCorner();
  void printDialogOffersNoPageChoice();
  void menuOpensEachSheetAtItsFirstPage_data();
  void menuOpensEachSheetAtItsFirstPage();

 private:
  void openWindows();

  QStringList errors_;
  int printDialogs_ = 0;
  std::function<bool(QPrinter&)> printAnswer_;
};

void MainFormTest::initTestCase() {
  app::setupApplication(*qApp);
  // Only the exit test lets closing the main window end the loop.
  QApplication::setQuitOnLastWindowClosed(false);
}

void MainFormTest::init() {
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  openWindows();
}

void MainFormTest::openWindows() {
  errors_.clear();
  printDialogs_ = 0;
  printAnswer_ = [](QPrinter&) { return false; };
  widgets::setErrorBox(
      [this](const QString& caption, const QString& text) { errors_ << caption + " | " + text; });
  app::setPrintDialog([this](QPrinter& printer, QWidget*) {
    ++printDialogs_;
    return printAnswer_(printer);
  });

  app::createWindows();
  frmMain->setDecimalSeparator(',');
  frmOpcje->setDecimalSeparator(',');
  frmOpcje->setMessageBox(
      [this](const QString& caption, const QString& text) { errors_ << caption + " | " + text; });
  frmMain->show();
  QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void MainFormTest::cleanup() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != frmMain && window->isVisible()) {
      QFAIL(qPrintable("left open: " + window->objectName() + " " + window->windowTitle()));
    }
  }
  app::destroyWindows();
  widgets::setErrorBox({});
  app::setPrintDialog({});
}

void MainFormTest::startsInTheLogoViewWithOnlyTheMainWindowShown() {
  QVERIFY(logoView());
  QVERIFY(!frmMain->mnuDrukuj->isEnabled());
  QCOMPARE(frmMain->lblOpcje->text(), "Ustawienia");
  QCOMPARE(frmMain->lblOblicz->text(), "Oblicz");
  // The window text of the white client area: black, whatever the theme.
  QCOMPARE(frmMain->lblOpcje->fontColour(), QColor(Qt::black));
  QCOMPARE(frmMain->lblOblicz->fontColour(), QColor(Qt::black));
  QCOMPARE(frmMain->link, zakresomat::calc::Link{});

  // Every other window exists, hidden, owned by the main window.
  const QList<QWidget*> hidden{frmOpcje,           frmImages,
                               frmAbout,           sheets::frmBrevan,
                               sheets::frmTarvoXP, sheets::frmTarvoMini,
                               sheets::frmOrbelXP, sheets::frmZelv,
                               sheets::formMireta, sheets::frmTarvoDual};
  for (QWidget* window : hidden) {
    QVERIFY(window);
    QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QCOMPARE(window->window()->parentWidget(), frmMain);
  }
  QCOMPARE(QApplication::applicationName(), QString::fromLatin1(widgets::kTitle));

  // Print is greyed: Ctrl+P does not reach the print dialog.
  ctrl(Qt::Key_P);
  QCOMPARE(printDialogs_, 0);
}

void MainFormTest::layoutAndMenu() {
  QCOMPARE(frmMain->windowTitle(), "Zakresomat");
  QCOMPARE(frmMain->client->size(), QSize(552, 451));
  QCOMPARE(frmMain->client->palette().color(QPalette::Window), QColor(Qt::white));
  QCOMPARE(frmMain->size().width(), 552);
  QCOMPARE(frmMain->minimumSize(), frmMain->maximumSize());  // fixed: it cannot be resized
  const Qt::WindowFlags flags = frmMain->windowFlags();
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowCloseButtonHint);

  // A few places that other controls depend on.
  QCOMPARE(frmMain->GroupBox1->geometry(), QRect(0, -5, 553, 457));
  QCOMPARE(frmMain->GroupBox4->geometry(), QRect(16, 264, 521, 185));
  QCOMPARE(frmMain->imgAntenna01->geometry(), QRect(136, 152, 89, 89));
  QCOMPARE(frmMain->imgAntenna02->geometry(), QRect(24, 152, 89, 89));
  QCOMPARE(frmMain->lbl1mb->pos(), QPoint(360, 112));
  QCOMPARE(frmMain->Label14->text(), "Maksymalny zasięg zestawu przy stabilnej prędkości 1 Mb:");
  QCOMPARE(frmMain->Label6->text(), "Strata na kablu i złączu");
  QCOMPARE(frmMain->lblOpcje->font().pixelSize(), 13);
  QVERIFY(frmMain->lblOpcje->font().bold());
  for (QWidget* command :
       {static_cast<QWidget*>(frmMain->imgOpcje), static_cast<QWidget*>(frmMain->lblOpcje),
        static_cast<QWidget*>(frmMain->imgOblicz), static_cast<QWidget*>(frmMain->lblOblicz)}) {
    QCOMPARE(command->cursor().shape(), Qt::PointingHandCursor);
  }
  QCOMPARE(frmMain->lbl11mb->cursor().shape(), Qt::ArrowCursor);

  // The menu bar: captions with their accelerators, shortcuts, About on the bar.
  QStringList bar;
  for (QAction* action : frmMain->menuBar()->actions()) {
    bar << action->text();
  }
  QCOMPARE(bar, QStringList({"&Plik", "&Kalkulator", "Anteny", "&About"}));
  QCOMPARE(frmMain->mnuAbout->menu(), nullptr);
  struct Item {
    QAction* action;
    const char* caption;
    const char* shortcut;
  };
  for (const Item& item :
       {Item{frmMain->mnuDrukuj, "&Drukuj", "Ctrl+P"},
        Item{frmMain->mnuKoniec, "Ko&niec", "Ctrl+X"},
        Item{frmMain->mnuUstawienia, "&Ustawienia", "Ctrl+O"},
        Item{frmMain->mnuOblicz, "&Oblicz", "Ctrl+L"}, Item{frmMain->frmZelvo, "Orbel XP", ""},
        Item{frmMain->mnuZelvo, "Zelvo", ""}}) {
    QCOMPARE(item.action->text(), item.caption);
    QCOMPARE(item.action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
  }
  QVERIFY(frmMain->N1->isSeparator());
  QCOMPARE(frmMain->mnuAntenyKierunkowe->actions().size(), 5);
  QCOMPARE(frmMain->mnuAntenyDook->title(), "Anteny dookólne");
}

void MainFormTest::dropDownMenusInTheMenuBarsFont() {
  QMenuBar* bar = frmMain->menuBar();
  QCOMPARE(bar->font().pixelSize(), 11);
  const auto closeMenus = qScopeGuard([] {
    while (QWidget* open = QApplication::activePopupWidget()) {
      open->close();
    }
  });
  // A click on "Anteny", then Down and Right into "Anteny kierunkowe".
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    bar->actionGeometry(frmMain->mnuSprzet->menuAction()).center());
  QWidget* menu = QApplication::activePopupWidget();
  QVERIFY(menu);
  QCOMPARE(menu->font(), bar->font());
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Right);
  QTRY_VERIFY(QApplication::activePopupWidget() != menu);
  QWidget* submenu = QApplication::activePopupWidget();
  QCOMPARE(submenu, frmMain->mnuAntenyKierunkowe);
  QCOMPARE(submenu->font(), bar->font());
}

void MainFormTest::placedByItsFrame() {
  // Qt places a window's frame at the position given before the window is
  // created; once a created window changes its size, as a layout would at
  // the first showing, Qt hands the window manager the client area's
  // position instead, and the frame lands a title bar higher. So the
  // window has its final size before it is first shown.
  TfrmMain window;
  QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
  const QSize constructed = window.size();
  QCOMPARE(constructed.width(), 552);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.size(), constructed);
  QCOMPARE(window.frameGeometry().topLeft(), QPoint(174, 64));
}

void MainFormTest::calculateDoesNothingBeforeAcceptedSettings_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<bool>("cancelledSettingsFirst");
  for (const bool cancelled : {false, true}) {
    const char* suffix = cancelled ? " after Anuluj" : "";
    QTest::addRow("menu%s", suffix) << "menu" << cancelled;
    QTest::addRow("Ctrl+L%s", suffix) << "shortcut" << cancelled;
    QTest::addRow("picture%s", suffix) << "picture" << cancelled;
    QTest::addRow("label%s", suffix) << "label" << cancelled;
  }
}

void MainFormTest::calculateDoesNothingBeforeAcceptedSettings() {
  QFETCH(QString, route);
  QFETCH(bool, cancelledSettingsFirst);
  if (cancelledSettingsFirst) {
    settings([](TfrmOpcje& dialog) { clickRadio(dialog.optTarvoXP01); }, Leave::Anuluj);
  }
  const zakresomat::calc::Link before = frmMain->link;

  if (route == "menu") {
    fromMenu(Qt::Key_K, Qt::Key_O);
  } else if (route == "shortcut") {
    ctrl(Qt::Key_L);
  } else if (route == "picture") {
    QTest::mouseClick(frmMain->imgOblicz, Qt::LeftButton);
  } else {
    QTest::mouseClick(frmMain->lblOblicz, Qt::LeftButton);
  }

  QVERIFY(logoView());
  QVERIFY(!frmMain->mnuDrukuj->isEnabled());
  QCOMPARE(resultTexts(), kInitialResults);
  QCOMPARE(setTexts(), kInitialSets);
  QCOMPARE(frmMain->link, before);
  QVERIFY(errors_.isEmpty());
}

void MainFormTest::caseCFromSettingsToEveryLabel() {
  // Settings through the menu (Alt+K, U), Calculate with Ctrl+L.
  WhenShown driver(frmOpcje, [] {
    caseC(*frmOpcje);
    QTest::mouseClick(frmOpcje->btnOK, Qt::LeftButton);
  });
  fromMenu(Qt::Key_K, Qt::Key_U);
  QVERIFY(driver.shown && !driver.leftOpen);
  backToMain();
  QVERIFY(frmMain->link.UstawieniaOK);
  // Accepting changes nothing on screen until Calculate.
  QVERIFY(logoView());
  QCOMPARE(setTexts(), kInitialSets);

  ctrl(Qt::Key_L);
  QVERIFY(resultView());
  QVERIFY(frmMain->mnuDrukuj->isEnabled());
  QCOMPARE(setTexts(), QStringList({"Interepoch Acces Point", "RG-58", "1 m", "Wewnętrzna",
                                    "Interepoch Acces Point", "RG-58", "16 m", "Brevan"}));
  QCOMPARE(resultTexts(), QStringList({"120 m", "144 m", "173 m", "299 m", "358 m", "144 m",
                                       "298 m", "1,74 dBi", "11,34 dBi"}));
  QCOMPARE(frmMain->link.Zasieg, 120.0);
  QCOMPARE(frmMain->link.ZasiegMax, 298.0);
  QVERIFY(frmMain->imgAntenna01->isEmpty());
  QVERIFY(samePicture(frmMain->imgAntenna02->picture(), frmImages->img02_02->picture()));
  QVERIFY(frmMain->imgHardware01->isEmpty() && frmMain->imgHardware02->isEmpty());
  QVERIFY(errors_.isEmpty());

  // New settings in the result view show only at the next Calculate.
  settings([](TfrmOpcje& dialog) { setLength(dialog.scrDlugoscKabla01, 40); });
  QCOMPARE(frmMain->lblCableLenght01->text(), "1 m");
  QCOMPARE(resultTexts().first(), "120 m");
  fromMenu(Qt::Key_K, Qt::Key_O);
  QCOMPARE(frmMain->lblCableLenght01->text(), "40 m");
  QCOMPARE(frmMain->lblStrataZestaw1->text(), "26,7 dBi");
}

void MainFormTest::computationErrorKeepsWhatWasWritten() {
  // Typed gains of 157 in both sets on 1 m of H-1000, set 1's device at
  // position 2: a budget of 310.5 dB, whose out-of-range distance no longer
  // fits a 64-bit whole number.
  settings([](TfrmOpcje& dialog) {
    dialog.cmbRodzajUrzadzenia01->setPosition(2);
    dialog.cmbKabel01->setPosition(2);
    clickRadio(dialog.optInna01);
    typeGain(dialog.maskInna01, "157");
    clickTab(dialog.PageControl, 1);
    dialog.cmbKabel02->setPosition(2);
    clickRadio(dialog.optInna02);
    typeGain(dialog.maskInna02, "157");
  });
  QVERIFY(frmMain->link.UstawieniaOK);

  QTest::mouseClick(frmMain->lblOblicz, Qt::LeftButton);
  QCOMPARE(errors_, QStringList({"Zakresomat | Invalid floating point operation."}));
  QVERIFY(resultView());
  QVERIFY(frmMain->mnuDrukuj->isEnabled());
  QCOMPARE(setTexts(), QStringList({"D-LINK AP DWL-900", "H-1000", "1 m", "Inna",
                                    "Interepoch Acces Point", "H-1000", "1 m", "Inna"}));
  QCOMPARE(resultTexts(),
           QStringList({"3,14605217382234E18 m", "3,77526260858681E18 m", "4,53031513030417E18 m",
                        "7,82838454516561E18 m", "0", "0", "0", "0", "0"}));

  // The window goes on: new settings calculate normally.
  errors_.clear();
  settings([](TfrmOpcje&) {});
  ctrl(Qt::Key_L);
  QVERIFY(errors_.isEmpty());
  QCOMPARE(resultTexts(), QStringList({"94 m", "113 m", "135 m", "234 m", "281 m", "113 m", "234 m",
                                       "1,74 dBi", "1,74 dBi"}));
}

void MainFormTest::aboutBringsBackTheLogoAndCalculateTheResults() {
  settings(caseC);
  ctrl(Qt::Key_L);
  QVERIFY(resultView());

  WhenShown about(frmAbout, [] {
    QCOMPARE(frmAbout->lblTytul01->text(), "Zakresomat");
    QCOMPARE(frmAbout->lblTytul02->text(), QString());
    QCOMPARE(frmAbout->lblVersion->text(), "version 1.0");
    QCOMPARE(frmAbout->lblCopyright->text(), QString::fromUtf8(widgets::build::kCopyright));
    QCOMPARE(frmAbout->lblUrl->text(), QString::fromUtf8(widgets::build::kAddress));
    // The main window behind it already shows the logo, Print greyed.
    QVERIFY(logoView());
    QVERIFY(!frmMain->mnuDrukuj->isEnabled());
    QTest::keyClick(frmAbout, Qt::Key_Escape);
  });
  QTest::keyClick(frmMain, Qt::Key_A, Qt::AltModifier);
  QVERIFY(about.shown && !about.leftOpen);
  backToMain();
  QVERIFY(logoView());
  QVERIFY(!frmMain->mnuDrukuj->isEnabled());
  // The hidden results keep their texts.
  QCOMPARE(frmMain->lbl11mb->text(), "120 m");
  ctrl(Qt::Key_P);
  QCOMPARE(printDialogs_, 0);

  ctrl(Qt::Key_L);
  QVERIFY(resultView());
  QVERIFY(frmMain->mnuDrukuj->isEnabled());
  ctrl(Qt::Key_P);
  QCOMPARE(printDialogs_, 1);
}

void MainFormTest::resultViewCoversTheCommands() {
  settings([](TfrmOpcje&) {});
  QTest::mouseClick(frmMain->imgOblicz, Qt::LeftButton);
  QVERIFY(resultView());

  // The lower panel lies over all four commands: the user sees and reaches
  // only the panel there, and a click on the gear's place opens nothing.
  for (QWidget* command :
       {static_cast<QWidget*>(frmMain->imgOpcje), static_cast<QWidget*>(frmMain->lblOpcje),
        static_cast<QWidget*>(frmMain->imgOblicz), static_cast<QWidget*>(frmMain->lblOblicz)}) {
    const QPoint centre = command->mapTo(frmMain->GroupBox1, command->rect().center());
    QWidget* top = frmMain->GroupBox1->childAt(centre);
    QVERIFY(top == frmMain->GroupBox4 || frmMain->GroupBox4->isAncestorOf(top));
  }
  WhenShown opened(frmOpcje, [] {});
  clickOnScreen(frmMain->imgOpcje);
  clickOnScreen(frmMain->lblOpcje);
  QVERIFY(!opened.shown);
}

void MainFormTest::darkThemeKeepsTextBlackOnWhite() {
  // The theme is there before the windows, as at a real start.
  app::destroyWindows();
  const QPalette saved = QApplication::palette();
  const auto restore = qScopeGuard([saved] { QApplication::setPalette(saved); });
  QApplication::setPalette(darkTheme());
  openWindows();

  QImage shot = frmMain->client->grab().toImage();
  for (const auto& [where, text] : textsOn(frmMain->client)) {
    checkDarkOnWhite(shot, where, text);
  }
  settings(caseC);
  ctrl(Qt::Key_L);
  shot = frmMain->client->grab().toImage();
  int results = 0;
  for (widgets::Frame* panel : {frmMain->GroupBox2, frmMain->GroupBox3, frmMain->GroupBox4}) {
    for (const auto& [where, text] : textsOn(panel)) {
      checkDarkOnWhite(shot, where.translated(panel->mapTo(frmMain->client, QPoint())), text);
      ++results;
    }
  }
  QCOMPARE(results, 10 + 10 + 9);
  for (widgets::Frame* panel : {frmMain->GroupBox2, frmMain->GroupBox3}) {
    const QRect caption(panel->mapTo(frmMain->client, QPoint(8, 0)),
                        panel->fontMetrics().size(0, panel->caption()));
    checkDarkOnWhite(shot, caption, panel->caption());
  }

  WhenShown about(frmAbout, [] {
    const QImage window = frmAbout->grab().toImage();
    for (const auto& [where, text] : textsOn(frmAbout)) {
      // The version and the address lie over the header band, in white and blue.
      if (where.top() > frmAbout->Image1->height()) {
        checkDarkOnWhite(window, where, text);
      }
    }
    QTest::keyClick(frmAbout, Qt::Key_Escape);
  });
  QTest::keyClick(frmMain, Qt::Key_A, Qt::AltModifier);
  QVERIFY(about.shown && !about.leftOpen);
  backToMain();

  // A sheet's four white pages: the description, the steps with their
  // heading, the parameter grid and the diagram captions.
  TSheetForm* sheet = sheets::frmZelv;
  WhenShown pages(sheet, [sheet] {
    for (int page = 0; page < 4; ++page) {
      clickTab(sheet->PageControl1, page);
      QWidget* box = sheet->PageControl1->currentWidget()->findChild<QGroupBox*>();
      const QImage shown = box->grab().toImage();
      QList<std::pair<QRect, QString>> texts = textsOn(box);
      for (QWidget* field : box->findChildren<QWidget*>()) {
        if (qobject_cast<QPlainTextEdit*>(field) || qobject_cast<QTableWidget*>(field)) {
          texts.append(
              {QRect(field->mapTo(box, QPoint()), QSize(field->width(), 30)), field->objectName()});
        }
      }
      QVERIFY(!texts.isEmpty());
      for (const auto& [where, text] : texts) {
        checkDarkOnWhite(shown, where, text);
      }
    }
    QTest::mouseClick(sheet->btnClose, Qt::LeftButton);
  });
  frmMain->mnuZelvo->trigger();
  QVERIFY(pages.shown && !pages.leftOpen);
  backToMain();
}

void MainFormTest::laterDistanceCoversTheEarlier() {
  settings(caseI);
  ctrl(Qt::Key_L);
  QCOMPARE(frmMain->lbl11mb->text(), "1,83348905866347E15 m");
  const QList<widgets::TextLabel*> distances{frmMain->lbl11mb, frmMain->lbl5mb, frmMain->lbl2mb,
                                             frmMain->lbl1mb, frmMain->lblOutOfRange};
  QVERIFY(distances[0]->geometry().intersects(distances[1]->geometry()));

  // Every pixel of the panel under a distance shows the topmost label there
  // exactly as that label looks alone: no letter of an earlier text shows
  // through a later one.
  QList<QImage> alone;
  for (widgets::TextLabel* label : distances) {
    alone << label->grab().toImage();
  }
  const QImage panel = frmMain->GroupBox4->grab().toImage();
  int wrong = 0;
  for (int y = 0; y < panel.height(); ++y) {
    for (int x = 0; x < panel.width(); ++x) {
      for (qsizetype i = distances.size() - 1; i >= 0; --i) {
        const QPoint at = QPoint(x, y) - distances[i]->pos();
        if (distances[i]->rect().contains(at)) {
          wrong += panel.pixel(x, y) != alone[i].pixel(at);
          break;
        }
      }
    }
  }
  QCOMPARE(wrong, 0);
}

void MainFormTest::antennaPictureOfKind1And9_data() {
  QTest::addColumn<bool>("typedGain");
  QTest::addColumn<bool>("keepsBrevan");
  QTest::addRow("kind 1 empties") << false << false;
  QTest::addRow("kind 9 keeps") << true << true;
}

void MainFormTest::antennaPictureOfKind1And9() {
  QFETCH(bool, typedGain);
  QFETCH(bool, keepsBrevan);
  antenna2(&TfrmOpcje::optBrevan02);
  ctrl(Qt::Key_L);
  const QPixmap brevan = frmMain->imgAntenna02->picture();
  QVERIFY(samePicture(brevan, frmImages->img02_02->picture()));
  // Brevan in set 2 faces left: the mirror of set 1's picture.
  QVERIFY(mirrorImages(frmImages->img01_02->picture(), brevan));

  antenna2(typedGain ? &TfrmOpcje::optInna02 : &TfrmOpcje::optWewnetrzna02);
  ctrl(Qt::Key_L);
  QCOMPARE(frmMain->lblAntenna02->text(), typedGain ? "Inna" : "Wewnętrzna");
  if (keepsBrevan) {
    QVERIFY(samePicture(frmMain->imgAntenna02->picture(), brevan));
  } else {
    QVERIFY(frmMain->imgAntenna02->isEmpty());
  }
}

void MainFormTest::pictureStoreHoldsEverySlot() {
  struct Slot {
    const char* name;
    QSize size;  // empty for an empty slot
  };
  const Slot expected[] = {
      {"img01_01", {}},    {"img01_02", {89, 89}}, {"img03", {89, 89}},    {"img01_04", {89, 88}},
      {"img05", {89, 90}}, {"img06", {89, 89}},    {"img07", {89, 89}},    {"img08", {89, 89}},
      {"img02_01", {}},    {"img02_02", {89, 89}}, {"img02_04", {89, 88}},
  };
  for (const Slot& slot : expected) {
    const widgets::Picture* picture = frmImages->slot(slot.name);
    QVERIFY2(picture, slot.name);
    QCOMPARE(picture->size(), QSize(89, 89));
    QCOMPARE(picture->picture().size(), slot.size.isValid() ? slot.size : QSize(0, 0));
  }
  QCOMPARE(frmImages->slot("img04"), nullptr);
  QVERIFY(mirrorImages(frmImages->img01_04->picture(), frmImages->img02_04->picture()));
  QVERIFY(mirrorImages(frmImages->img01_02->picture(), frmImages->img02_02->picture()));
  QVERIFY(!frmImages->isVisible());
}

void MainFormTest::hoverColours_data() {
  QTest::addColumn<QString>("command");
  QTest::addRow("Ustawienia") << "Ustawienia";
  QTest::addRow("Oblicz") << "Oblicz";
}

void MainFormTest::hoverColours() {
  QFETCH(QString, command);
  widgets::TextLabel* label = command == "Ustawienia" ? frmMain->lblOpcje : frmMain->lblOblicz;
  widgets::TextLabel* other = command == "Ustawienia" ? frmMain->lblOblicz : frmMain->lblOpcje;
  const QColor start = other->fontColour();

  pointerTo(label, label->rect().center());
  QTRY_COMPARE(label->fontColour(), QColor(0, 0, 192));
  QCOMPARE(other->fontColour(), start);
  pointerTo(frmMain->client, QPoint(5, 440));
  QTRY_COMPARE(label->fontColour(), QColor(0, 0, 0));
  QCOMPARE(other->fontColour(), start);
}

void MainFormTest::exitFromEitherView_data() {
  QTest::addColumn<bool>("afterCalculate");
  QTest::addRow("logo view") << false;
  QTest::addRow("result view") << true;
}

void MainFormTest::exitFromEitherView() {
  QFETCH(bool, afterCalculate);
  if (afterCalculate) {
    settings([](TfrmOpcje&) {});
    ctrl(Qt::Key_L);
    QVERIFY(resultView());
  }
  // The program's own loop runs until Ctrl+X has closed the main window,
  // the last window shown; the guard only stops a loop that never ends.
  QApplication::setQuitOnLastWindowClosed(true);
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(10000);
  QTimer::singleShot(0, [] { ctrl(Qt::Key_X); });
  const int result = QApplication::exec();
  guard.stop();
  QApplication::setQuitOnLastWindowClosed(false);
  QCOMPARE(result, 0);
  QVERIFY(!frmMain->isVisible());
}

void MainFormTest::printCancelledOrConfirmed() {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("zakresomat.pdf");
  settings([](TfrmOpcje&) {});
  ctrl(Qt::Key_L);

  printAnswer_ = [&](QPrinter& printer) {
    printer.setOutputFileName(pdf);
    return false;  // Cancel
  };
  ctrl(Qt::Key_P);
  QCOMPARE(printDialogs_, 1);
  QVERIFY(!QFile::exists(pdf));

  printAnswer_ = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  fromMenu(Qt::Key_P, Qt::Key_D);
  QCOMPARE(printDialogs_, 2);
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r") +
               content.count("/Type /Page "),
           1);
  QVERIFY(resultView());  // printing changes nothing on screen
  QVERIFY(errors_.isEmpty());
}

void MainFormTest::printsTheClientAreaAtTheCorner() {
  settings(caseC);
  ctrl(Qt::Key_L);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("page.pdf");
  printAnswer_ = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setOutputFileName(pdf);
    return true;
  };
  ctrl(Qt::Key_P);
  QVERIFY(errors_.isEmpty());

  // Drawn, not pasted as one picture: the texts are text, and the pictures
  // keep their pixels rather than JPEG's.
  const QString text = QString::fromUtf8(runTool("pdftotext", {pdf, "-"}));
  QVERIFY2(text.contains("Optymalny zasięg zestawu"), qPrintable(text));
  QVERIFY(text.contains("144 m"));
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(!file.readAll().contains("/DCTDecode"));

  // At 96 dpi the page shows what the screen shows, and nothing beside it.
  runTool("pdftoppm", {"-r", "96", "-singlefile", "-png", pdf, dir.filePath("96")});
  const QImage page = QImage(dir.filePath("96.png")).convertToFormat(QImage::Format_RGB32);
  const QImage screen = frmMain->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QVERIFY(QRect(QPoint(), screen.size()).contains(inkBounds(page)));
  // Poppler's letters differ from Qt's by about 4 levels on average; the
  // same page one pixel off differs by 10, a blank one by 15.
  QVERIFY(meanDifference(page.copy(screen.rect()), screen) < 7.0);

  // At 600 dpi the client area covers 3450 x 2819 dots from the page's
  // corner: the frame line runs along its left edge and its bottom.
  runTool("pdftoppm", {"-r", "600", "-gray", "-singlefile", "-x", "0", "-y", "0", "-W", "3600",
                       "-H", "3000", pdf, dir.filePath("600")});
  const QRect ink = inkBounds(QImage(dir.filePath("600.pgm")));
  QVERIFY2(QRect(0, 0, 3450, 2819).contains(ink), qPrintable(QDebug::toString(ink)));
  QVERIFY2(ink.left() < 7 && ink.right() > 3430 && ink.bottom() > 2805,
           qPrintable(QDebug::toString(ink)));

  // Each side is rounded on its own at other resolutions.
  QCOMPARE(app::printedRect({552, 451}, 600, 600), QRect(0, 0, 3450, 2819));
  QCOMPARE(app::printedRect({552, 451}, 300, 300), QRect(0, 0, 1725, 1409));
  QCOMPARE(app::printedRect({552, 451}, 96, 96), QRect(0, 0, 552, 451));
  QCOMPARE(app::printedRect({552, 451}, 360, 180), QRect(0, 0, 2070, 846));
}

void MainFormTest::printDialogOffersNoPageChoice() {
  QPrinter printer(QPrinter::HighResolution);
  const std::unique_ptr<QPrintDialog> dialog = app::createPrintDialog(printer, frmMain);
  for (const auto option :
       {QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintSelection,
        QAbstractPrintDialog::PrintCurrentPage}) {
    QVERIFY(!dialog->testOption(option));
  }
  dialog->show();
  const auto hide = qScopeGuard([&dialog] { dialog->hide(); });
  // "Options >>" unfolds the settings where Qt's dialog keeps its range; the
  // program speaks Polish, so the button is found by Qt's own, translated text.
  const QString options = QCoreApplication::translate("QPrintDialog", "&Options >>");
  QPushButton* more = nullptr;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == options) {
      more = button;
    }
  }
  QVERIFY(more);
  QTest::mouseClick(more, Qt::LeftButton);

  // The controls by the names Qt's dialog gives them.
  const auto shown = [&dialog](const char* name) {
    const auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible();
  };
  QVERIFY(shown("copies"));  // the unfolded settings are on screen
  for (const char* choice :
       {"gbPrintRange", "printAll", "printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
        "printSelection", "printCurrentPage", "pageSetCombo"}) {
    QVERIFY2(!shown(choice), choice);
  }
}

void MainFormTest::menuOpensEachSheetAtItsFirstPage_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("sheet");
  QTest::addRow("Brevan") << "mnuBrevan"
                          << "Brevan";
  QTest::addRow("Mireta") << "mnuMireta"
                          << "Mireta";
  QTest::addRow("Tarvo XP") << "mnuTarvoXP"
                            << "TarvoXP";
  QTest::addRow("Tarvo Mini") << "mnuTarvoMini"
                              << "TarvoMini";
  QTest::addRow("Orbel XP, item frmZelvo") << "frmZelvo"
                                           << "OrbelXP";
  QTest::addRow("Zelvo") << "mnuZelvo"
                         << "Zelv";
  QTest::addRow("Tarvo Dual") << "mnuTarvoDual"
                              << "TarvoDual";
}

void MainFormTest::menuOpensEachSheetAtItsFirstPage() {
  QFETCH(QString, item);
  QFETCH(QString, sheet);
  const std::map<QString, QAction*> items{
      {"mnuBrevan", frmMain->mnuBrevan},       {"mnuMireta", frmMain->mnuMireta},
      {"mnuTarvoXP", frmMain->mnuTarvoXP},     {"mnuTarvoMini", frmMain->mnuTarvoMini},
      {"frmZelvo", frmMain->frmZelvo},         {"mnuZelvo", frmMain->mnuZelvo},
      {"mnuTarvoDual", frmMain->mnuTarvoDual},
  };
  const std::map<QString, TSheetForm*> forms{
      {"Brevan", sheets::frmBrevan},       {"Mireta", sheets::formMireta},
      {"TarvoXP", sheets::frmTarvoXP},     {"TarvoMini", sheets::frmTarvoMini},
      {"OrbelXP", sheets::frmOrbelXP},     {"Zelv", sheets::frmZelv},
      {"TarvoDual", sheets::frmTarvoDual},
  };
  TSheetForm* form = forms.at(sheet);
  QAction* action = items.at(item);
  form->PageControl1->setCurrentIndex(3);  // left on another page last time

  int page = -1;
  QWidget* front = nullptr;
  WhenShown driver(form, [&] {
    page = form->PageControl1->currentIndex();
    front = QApplication::activeModalWidget();
    QTest::mouseClick(form->btnClose, Qt::LeftButton);
  });
  action->trigger();
  QVERIFY(driver.shown && !driver.leftOpen);
  backToMain();
  QCOMPARE(page, 0);
  QCOMPARE(front, form);
}

QTEST_MAIN(MainFormTest)
#include "tst_mainForm.moc"
