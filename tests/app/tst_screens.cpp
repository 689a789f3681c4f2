// Every window on the screen, at the scales Windows laptops run: each keeps
// its own place and size where its frame fits on the screen that holds the
// main window, and is otherwise moved, never resized, inside the part of
// that screen windows may take. Run at 1366 x 768 and 1920 x 1080 with
// QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, and on two screens side by side
// (tests/app/CMakeLists.txt); each window is opened as the user opens it.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "about/formAbout.h"
#include "app/mainForm.h"
#include "plan/formPlan.h"
#include "settings/formOpcje.h"
#include "sheets/formBrevan.h"
#include "tests/app/driving.h"
#include "widgets/screenPlace.h"

using zakresomat::widgets::frameInside;
using zk_test::WhenShown;

namespace {

// Where each window's frame stands when it fits.
constexpr QPoint kMainPlace{174, 64};
constexpr QPoint kSettingsPlace{215, 96};
constexpr QPoint kBrevanPlace{208, 89};
constexpr QPoint kAboutPlace{250, 160};

// The frame lies inside the area wherever it fits, and starts at the
// area's edge where it is larger; it stands at `place` (taken from the
// corner of `screen`) where that fits.
void expectOnScreen(const QWidget* window, const QScreen* screen, QPoint place, QSize clientSize) {
  const QRect frame = window->frameGeometry();
  const QRect area = screen->availableGeometry();
  const QString where = QStringLiteral("%1: frame %2,%3 %4x%5 on %6,%7 %8x%9")
                            .arg(window->windowTitle())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(area.x())
                            .arg(area.y())
                            .arg(area.width())
                            .arg(area.height());
  QVERIFY2(window->size() == clientSize, qPrintable(where + ": resized"));
  const auto axis = [&](int start, int length, int areaStart, int areaLength) {
    return length <= areaLength ? start >= areaStart && start + length <= areaStart + areaLength
                                : start == areaStart;
  };
  QVERIFY2(axis(frame.x(), frame.width(), area.x(), area.width()), qPrintable(where));
  QVERIFY2(axis(frame.y(), frame.height(), area.y(), area.height()), qPrintable(where));
  const QRect atPlace(screen->geometry().topLeft() + place, frame.size());
  if (area.contains(atPlace)) {
    QVERIFY2(frame.topLeft() == atPlace.topLeft(), qPrintable(where + ": left its place"));
  }
}

// Opens a modal window by `open` and checks its frame while it is shown.
// The screen that holds the main window.
QScreen* mainScreen() { return QGuiApplication::screenAt(frmMain->frameGeometry().center()); }

void checkWhenOpened(QWidget* window, QPoint place, const std::function<void()>& open) {
  const QSize clientSize = window->size();
  WhenShown check(window, [&] { expectOnScreen(window, mainScreen(), place, clientSize); });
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
  expectOnScreen(frmMain, mainScreen(), second ? QPoint(40, 30) : kMainPlace, frmMain->size());

  // The settings are accepted with OK, which opens the planning window to
  // Ctrl+K.
  const QSize settingsSize = frmOpcje->size();
  WhenShown settings(frmOpcje, [&] {
    expectOnScreen(frmOpcje, mainScreen(), kSettingsPlace, settingsSize);
    QTest::mouseClick(frmOpcje->btnOK, Qt::LeftButton);
  });
  QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(settings.shown);
  QVERIFY2(frmMain->link.UstawieniaOK, "OK did not accept the settings");
  checkWhenOpened(zakresomat::sheets::frmBrevan, kBrevanPlace,
                  [] { frmMain->mnuBrevan->trigger(); });
  checkWhenOpened(frmAbout, kAboutPlace, [] { frmMain->mnuAbout->trigger(); });

  // The planning window, made at its first opening, centred over the main
  // window where that fits.
  zk_test::backToMain();
  bool planShown = false;
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activeModalWidget();
    if (shown != nullptr && shown == frmPlan) {
      planShown = true;
      QRect centred(QPoint(), frmPlan->sizeHint());
      centred.moveCenter(frmMain->frameGeometry().center());
      expectOnScreen(frmPlan, mainScreen(), centred.topLeft() - mainScreen()->geometry().topLeft(),
                     frmPlan->size());
    }
    // Closed whatever happened, so that a failure cannot leave the test in
    // the window's modal loop.
    if (shown != nullptr) shown->hide();
  });
  QTest::keyClick(frmMain, Qt::Key_K, Qt::ControlModifier);
  QVERIFY2(planShown, "Ctrl+K did not show the planning window");
}

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
