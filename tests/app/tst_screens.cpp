// Every window on the screen, at the scales Windows laptops run: each keeps
// its own place where its frame fits on the screen that holds the main
// window, and is otherwise moved, never resized, inside the part of that
// screen windows may take. Run at 1366 x 768 and 1920 x 1080 with
// QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, and on two screens side by side
// (tests/app/CMakeLists.txt); each window is opened as the user opens it.
//
// Wherever the README says the windows fit, every frame lies whole inside
// that part. The offscreen platform draws hardly any frame, so a frame is
// reckoned as the client area and round it the style's title bar and
// borders, as the keeper reckons it. ZK_CANNOT_FIT names the windows the
// README says cannot fit in a run ("sheets", or "all"): of those, only the
// title bar must be on the screen, so that the window can be dragged.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "about/formAbout.h"
#include "app/formMiejsca.h"
#include "app/mainForm.h"
#include "plan/formPlan.h"
#include "settings/formOpcje.h"
#include "sheets/formBrevan.h"
#include "sheets/formMire.h"
#include "sheets/formOrbelXP.h"
#include "sheets/formTarvoDual.h"
#include "sheets/formTarvoMini.h"
#include "sheets/formTarvoXp.h"
#include "sheets/formZelv.h"
#include "tests/app/driving.h"
#include "widgets/screenPlace.h"

using zakresomat::widgets::frameInside;
using zakresomat::widgets::styleFrame;
using zk_test::WhenShown;

namespace {

// Where the main window's frame stands when it fits.
constexpr QPoint kMainPlace{174, 64};

// The screen that holds the main window.
QScreen* mainScreen() { return QGuiApplication::screenAt(frmMain->frameGeometry().center()); }

// Whether the README says that windows of `kind` ("main", "settings",
// "sheets", "about", "plan", "sites") fit whole in this run.
bool promisedToFit(const QString& kind) {
  const QStringList cannot = qEnvironmentVariable("ZK_CANNOT_FIT").split(',');
  return !cannot.contains(QStringLiteral("all")) && !cannot.contains(kind);
}

// A window as it stands while shown: not resized; its whole frame inside
// the area where that is promised, else its title bar on it from the left
// end; and where its frame fits at its own place (`place`, taken from the
// corner of the screen it was on), still there.
//
// A window that the keeper places is reckoned with the keeper's own frame,
// the style's title bar and borders, as the offscreen platform draws almost
// none. A window placed by QDialog (`place` empty) is held to the area
// alone, with the frame the platform gives it: QDialog reckons with the
// frames of the windows already shown, which on a desktop are real ones.
void expectOnScreen(const QWidget* window, const QString& kind, QSize clientSize,
                    std::optional<QPoint> place) {
  const QRect frame =
      place ? window->geometry().marginsAdded(styleFrame(window)) : window->frameGeometry();
  const QMargins margins(
      window->geometry().left() - frame.left(), window->geometry().top() - frame.top(),
      frame.right() - window->geometry().right(), frame.bottom() - window->geometry().bottom());
  const QScreen* screen = mainScreen();
  const QRect area = screen->availableGeometry();
  const auto text = [](const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  const QString where =
      QStringLiteral("%1: frame %2 on %3").arg(window->windowTitle(), text(frame), text(area));
  QVERIFY2(window->size() == clientSize, qPrintable(where + ": resized"));
  if (promisedToFit(kind)) {
    QVERIFY2(area.contains(frame), qPrintable(where + ": not inside"));
  } else {
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), margins.top()));
    QVERIFY2(area.contains(titleBar.topLeft()) && area.contains(titleBar.bottomLeft()),
             qPrintable(where + ": the title bar cannot be reached"));
  }
  if (place) {
    const QPoint atPlace = screen->geometry().topLeft() + *place;
    if (area.contains(frame.translated(atPlace - window->pos()))) {
      QVERIFY2(window->pos() == atPlace, qPrintable(where + ": left its place"));
    }
  }
}

// A window's own place, from the corner of the screen it is on.
QPoint placeOf(const QWidget* window) {
  return window->pos() - QGuiApplication::screenAt(window->pos())->geometry().topLeft();
}

// Opens a modal window by `open` and checks it while it is shown.
void checkWhenOpened(QWidget* window, const QString& kind, const std::function<void()>& open) {
  const QSize clientSize = window->size();
  const QPoint place = placeOf(window);
  WhenShown check(window, [&] { expectOnScreen(window, kind, clientSize, place); });
  open();
  QVERIFY2(check.shown, qPrintable(window->windowTitle() + " was not shown"));
}

}  // namespace

class ScreensTest : public zk_test::ProgramTest {
  Q_OBJECT

 private slots:
  void frameInsideMovesOnlyAsFarAsNeeded_data();
  void frameInsideMovesOnlyAsFarAsNeeded();
  void everyWindowOnTheMainWindowsScreen();
};

void ScreensTest::frameInsideMovesOnlyAsFarAsNeeded_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QPoint>("expected");
  // 1366 x 768 at 150 % is 910 x 512; a 48-pixel taskbar takes 32 of them.
  const QRect laptop150(0, 0, 910, 480);
  QTest::newRow("fits: stays") << QRect(174, 64, 560, 400) << laptop150 << QPoint(174, 64);
  QTest::newRow("bottom under the taskbar: up")
      << QRect(174, 64, 560, 450) << laptop150 << QPoint(174, 30);
  QTest::newRow("right edge: left") << QRect(500, 10, 560, 400) << laptop150 << QPoint(350, 10);
  QTest::newRow("taller than the area: top")
      << QRect(174, 64, 560, 520) << laptop150 << QPoint(174, 0);
  QTest::newRow("wider and taller: corner")
      << QRect(174, 64, 1000, 600) << laptop150 << QPoint(0, 0);
  QTest::newRow("above and left of the area: in")
      << QRect(-20, -5, 300, 200) << QRect(0, 32, 1366, 736) << QPoint(0, 32);
  QTest::newRow("second screen to the right")
      << QRect(1300, 100, 300, 200) << QRect(1366, 0, 1920, 1040) << QPoint(1366, 100);
}

void ScreensTest::frameInsideMovesOnlyAsFarAsNeeded() {
  QFETCH(QRect, frame);
  QFETCH(QRect, area);
  QFETCH(QPoint, expected);
  QCOMPARE(frameInside(frame, area), expected);
}

void ScreensTest::everyWindowOnTheMainWindowsScreen() {
  // With a second screen, the main window is taken there first.
  QScreen* second = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) second = screen;
  }
  if (second != nullptr) {
    frmMain->move(second->geometry().topLeft() + QPoint(40, 30));
    QTRY_COMPARE(mainScreen(), second);
  }
  expectOnScreen(frmMain, QStringLiteral("main"), frmMain->size(),
                 second ? QPoint(40, 30) : kMainPlace);

  // The settings are accepted with OK, which opens the planning window to
  // Ctrl+K.
  const QSize settingsSize = frmOpcje->size();
  const QPoint settingsPlace = placeOf(frmOpcje);
  WhenShown settings(frmOpcje, [&] {
    expectOnScreen(frmOpcje, QStringLiteral("settings"), settingsSize, settingsPlace);
    QTest::mouseClick(frmOpcje->btnOK, Qt::LeftButton);
  });
  QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(settings.shown);
  QVERIFY2(frmMain->link.UstawieniaOK, "OK did not accept the settings");

  namespace sheets = zakresomat::sheets;
  const std::pair<QAction*, QWidget*> sheetItems[] = {
      {frmMain->mnuBrevan, sheets::frmBrevan},       {frmMain->mnuMireta, sheets::formMireta},
      {frmMain->mnuTarvoXP, sheets::frmTarvoXP},     {frmMain->mnuTarvoMini, sheets::frmTarvoMini},
      {frmMain->frmZelvo, sheets::frmOrbelXP},       {frmMain->mnuZelvo, sheets::frmZelv},
      {frmMain->mnuTarvoDual, sheets::frmTarvoDual},
  };
  for (const auto& [item, sheet] : sheetItems) {
    checkWhenOpened(sheet, QStringLiteral("sheets"), [item = item] { item->trigger(); });
  }
  checkWhenOpened(frmAbout, QStringLiteral("about"), [] { frmMain->mnuAbout->trigger(); });

  // The planning window, made at its first opening and placed by QDialog:
  // it is held to the area.
  zk_test::backToMain();
  bool planShown = false;
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activeModalWidget();
    if (shown != nullptr && shown == frmPlan) {
      planShown = true;
      expectOnScreen(frmPlan, QStringLiteral("plan"), frmPlan->size(), std::nullopt);
    }
    // Closed whatever happened, so that a failure cannot leave the test in
    // the window's modal loop.
    if (shown != nullptr) shown->hide();
  });
  QTest::keyClick(frmMain, Qt::Key_K, Qt::ControlModifier);
  QVERIFY2(planShown, "Ctrl+K did not show the planning window");

  // The sites' window likewise, with two sites typed so that every figure shows.
  zk_test::backToMain();
  bool sitesShown = false;
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activeModalWidget();
    if (shown != nullptr && shown == frmMiejsca) {
      sitesShown = true;
      const QSize size = frmMiejsca->size();
      frmMiejsca->ends[0].edtWspolrzedne->setText(QStringLiteral("52.2297, 21.0122"));
      frmMiejsca->ends[1].edtWspolrzedne->setText(QStringLiteral("52.3030, 21.1590"));
      expectOnScreen(frmMiejsca, QStringLiteral("sites"), size, std::nullopt);
    }
    if (shown != nullptr) shown->hide();
  });
  QTest::keyClick(frmMain, Qt::Key_M, Qt::ControlModifier);
  QVERIFY2(sitesShown, "Ctrl+M did not show the sites' window");
}

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
