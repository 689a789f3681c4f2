// The program with the keyboard alone: the settings dialog's Tab order,
// page keys and length bars, a whole calculation without the mouse, and
// Tab leaving a sheet's grid. Keys go to whatever has the focus, as a real
// keyboard's do.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/mainForm.h"
#include "settings/editableList.h"
#include "settings/formOpcje.h"
#include "sheets/formBrevan.h"
#include "sheets/sheetForm.h"
#include "tests/app/driving.h"

using zk_test::activate;
using zk_test::backToMain;
using zk_test::press;
using zk_test::tabTo;
using zk_test::WhenShown;

namespace {

// Opens the settings with Ctrl+O and runs `inside` in the dialog once it
// has the keyboard; `inside` must leave the dialog closed.
void inSettings(const std::function<void(TfrmOpcje&)>& inside) {
  WhenShown driver(frmOpcje, [&] {
    activate(frmOpcje);
    inside(*frmOpcje);
  });
  QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
  QVERIFY2(driver.shown, "Ctrl+O did not show the settings dialog");
  QVERIFY2(!driver.leftOpen, "the settings dialog stayed open");
  backToMain();
}

// One round of Tab from the focus back to it, starting with the tab bar.
QList<QWidget*> tabRound(TfrmOpcje& dialog) {
  QList<QWidget*> round;
  if (!tabTo(dialog.PageControl->tabBar())) {
    return round;
  }
  do {
    round << QApplication::focusWidget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } while (QApplication::focusWidget() != round.first() && round.size() < 40);
  return round;
}

// Every control on view that the mouse can give the focus to, apart from
// the antenna buttons that are not checked: the arrow keys reach those.
QList<QWidget*> focusableOnView(TfrmOpcje& dialog) {
  QList<QWidget*> controls;
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    const auto* radio = qobject_cast<QRadioButton*>(widget);
    if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus &&
        widget->focusProxy() == nullptr && !(radio && !radio->isChecked())) {
      controls << widget;
    }
  }
  return controls;
}

void expectRound(TfrmOpcje& dialog, const QList<QWidget*>& expected) {
  const QList<QWidget*> round = tabRound(dialog);
  QCOMPARE(round, expected);
  for (QWidget* control : focusableOnView(dialog)) {
    QVERIFY2(round.contains(control), qPrintable("Tab skips " + control->accessibleName()));
  }
}

}  // namespace

class KeyboardTest : public zk_test::ProgramTest {
  Q_OBJECT

 private slots:
  void tabWalksBothPages();
  void pageKeysFromEveryControl_data();
  void pageKeysFromEveryControl();
  void lengthBarKeys_data();
  void lengthBarKeys();
  void clickInTheTrackGivesTheBarTheFocus();
  void caseCWithTheKeyboardAlone();
  void tabLeavesTheSheetGrid();
};

void KeyboardTest::tabWalksBothPages() {
  inSettings([](TfrmOpcje& d) {
    QTabBar* tabs = d.PageControl->tabBar();
    expectRound(d, {tabs, d.cmbRodzajUrzadzenia01, d.cmbKabel01, d.scrDlugoscKabla01,
                    d.optWewnetrzna01, d.btnOK, d.btnAnuluj});

    // Down through the group to "Inna": the next Tab reaches its gain box.
    QVERIFY(tabTo(d.optWewnetrzna01));
    for (int i = 0; i < 8; ++i) {
      press(Qt::Key_Down);
    }
    QCOMPARE(QApplication::focusWidget(), d.optInna01);
    QVERIFY(d.optInna01->isChecked());
    QCOMPARE(d.Rodzaj01, 9);
    expectRound(d, {tabs, d.cmbRodzajUrzadzenia01, d.cmbKabel01, d.scrDlugoscKabla01, d.optInna01,
                    d.maskInna01, d.btnOK, d.btnAnuluj});

    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(d.PageControl->currentWidget(), d.TabSheet2);
    expectRound(d, {tabs, d.cmbRodzajUrzadzenia02, d.cmbKabel02, d.scrDlugoscKabla02,
                    d.optWewnetrzna02, d.btnOK, d.btnAnuluj});

    // Shift+Tab walks back; Esc presses "Anuluj" wherever the focus is.
    QVERIFY(tabTo(d.optWewnetrzna02));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), d.scrDlugoscKabla02);
    press(Qt::Key_Escape);
    QVERIFY(!d.isVisible());
  });
  QVERIFY(!frmMain->link.UstawieniaOK);

  // The next opening checks "Wewnętrzna" again, and Tab enters there rather
  // than at "Inna", the button that had the focus last.
  inSettings([](TfrmOpcje& d) {
    expectRound(d, {d.PageControl->tabBar(), d.cmbRodzajUrzadzenia01, d.cmbKabel01,
                    d.scrDlugoscKabla01, d.optWewnetrzna01, d.btnOK, d.btnAnuluj});
    press(Qt::Key_Escape);
  });
}

void KeyboardTest::pageKeysFromEveryControl_data() {
  QTest::addColumn<Qt::Key>("forward");
  QTest::addColumn<Qt::Key>("back");
  QTest::addColumn<Qt::KeyboardModifiers>("backModifiers");
  QTest::newRow("Ctrl+Tab, Ctrl+Shift+Tab")
      << Qt::Key_Tab << Qt::Key_Backtab << (Qt::ControlModifier | Qt::ShiftModifier);
  QTest::newRow("Ctrl+PgDown, Ctrl+PgUp")
      << Qt::Key_PageDown << Qt::Key_PageUp << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// The keys switch the page and do nothing else: the length bar and the
// lists keep their values.
void KeyboardTest::pageKeysFromEveryControl() {
  QFETCH(Qt::Key, forward);
  QFETCH(Qt::Key, back);
  QFETCH(Qt::KeyboardModifiers, backModifiers);
  inSettings([&](TfrmOpcje& d) {
    for (QWidget* control :
         QList<QWidget*>{d.PageControl->tabBar(), d.cmbRodzajUrzadzenia01, d.cmbKabel01,
                         d.scrDlugoscKabla01, d.optWewnetrzna01, d.btnOK, d.btnAnuluj}) {
      QVERIFY(tabTo(control));
      press(forward, Qt::ControlModifier);
      QCOMPARE(d.PageControl->currentWidget(), d.TabSheet2);
      press(back, backModifiers);
      QCOMPARE(d.PageControl->currentWidget(), d.TabSheet1);
    }
    QCOMPARE(d.scrDlugoscKabla01->value(), 1);
    QCOMPARE(d.cmbRodzajUrzadzenia01->position(), 0);
    QCOMPARE(d.cmbKabel01->position(), 0);
    QVERIFY(d.optWewnetrzna01->isChecked());
    QVERIFY(d.isVisible());
    d.close();
  });
}

void KeyboardTest::lengthBarKeys_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<QString>("shown");  // from 20 m
  QTest::newRow("Right lengthens") << Qt::Key_Right << "21 m";
  QTest::newRow("Down lengthens") << Qt::Key_Down << "21 m";
  QTest::newRow("PgDown lengthens by a page") << Qt::Key_PageDown << "21 m";
  QTest::newRow("Left shortens") << Qt::Key_Left << "19 m";
  QTest::newRow("Up shortens") << Qt::Key_Up << "19 m";
  QTest::newRow("PgUp shortens by a page") << Qt::Key_PageUp << "19 m";
  QTest::newRow("Home") << Qt::Key_Home << "1 m";
  QTest::newRow("End") << Qt::Key_End << "40 m";
}

void KeyboardTest::lengthBarKeys() {
  QFETCH(Qt::Key, key);
  QFETCH(QString, shown);
  inSettings([&](TfrmOpcje& d) {
    QVERIFY(tabTo(d.scrDlugoscKabla01));
    for (int i = 1; i < 20; ++i) {
      press(Qt::Key_Right);
    }
    QCOMPARE(d.lblDlugoscKabla01->text(), "20 m");
    press(key);
    QCOMPARE(d.lblDlugoscKabla01->text(), shown);
    QCOMPARE(d.PageControl->currentWidget(), d.TabSheet1);
    QVERIFY(tabTo(d.btnOK));
    press(Qt::Key_Return);
    QVERIFY(!d.isVisible());
  });
  QCOMPARE(QString::number(frmMain->link.Zestaw1.DlugoscKabla) + " m", shown);
}

// A click in the track moves the bar a page and gives it the focus, so the
// next Right lengthens the cable rather than switching the page.
void KeyboardTest::clickInTheTrackGivesTheBarTheFocus() {
  inSettings([](TfrmOpcje& d) {
    QScrollBar* bar = d.scrDlugoscKabla01;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(d.lblDlugoscKabla01->text(), "2 m");
    press(Qt::Key_Right);
    QCOMPARE(d.lblDlugoscKabla01->text(), "3 m");
    QCOMPARE(d.PageControl->currentWidget(), d.TabSheet1);
    press(Qt::Key_Escape);
  });
}

// Set 1 as the dialog offers it, set 2 a Brevan on 16 m of RG-58, the
// results with Ctrl+L.
void KeyboardTest::caseCWithTheKeyboardAlone() {
  inSettings([](TfrmOpcje& d) {
    press(Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(tabTo(d.scrDlugoscKabla02));
    for (int i = 1; i < 16; ++i) {
      press(Qt::Key_Right);
    }
    QCOMPARE(d.lblDlugoscKabla02->text(), "16 m");
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.optWewnetrzna02);
    press(Qt::Key_Down);
    QVERIFY(d.optBrevan02->isChecked());
    QVERIFY(tabTo(d.btnOK));
    press(Qt::Key_Return);
  });
  QTest::keyClick(frmMain, Qt::Key_L, Qt::ControlModifier);
  QStringList texts;
  for (const QLabel* label : {frmMain->lbl11mb, frmMain->lbl5mb, frmMain->lbl2mb, frmMain->lbl1mb,
                              frmMain->lblOutOfRange, frmMain->lblZasiegOpt, frmMain->lblZasiegMax,
                              frmMain->lblStrataZestaw1, frmMain->lblStrataZestaw2}) {
    texts << label->text();
  }
  QCOMPARE(texts, QStringList({"120 m", "144 m", "173 m", "299 m", "358 m", "144 m", "298 m",
                               "1,74 dBi", "11,34 dBi"}));
}

// Once a cell has been clicked, Tab and Shift+Tab still leave the grid, and
// Esc still presses "Zamknij".
void KeyboardTest::tabLeavesTheSheetGrid() {
  using zakresomat::sheets::frmBrevan;
  WhenShown driver(frmBrevan, [] {
    activate(frmBrevan);
    QTabBar* tabs = frmBrevan->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QTableWidget* grid = frmBrevan->StringGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(3, 1)).center());
    QCOMPARE(QApplication::focusWidget(), grid);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmBrevan->btnClose);
    QVERIFY(tabTo(grid));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tabs);
    QVERIFY(tabTo(grid));
    press(Qt::Key_Escape);
    QVERIFY(!frmBrevan->isVisible());
  });
  frmMain->mnuBrevan->trigger();
  QVERIFY(driver.shown && !driver.leftOpen);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
