// The planning window as the user meets it: the menu item that waits for
// accepted settings, its table beside the batch tool's table of the same
// link, the whole window with the keyboard alone, the chart as a slider
// under the mouse, a distance that is refused where it is typed, where the
// window opens, and what a screen reader hears. The settings are accepted
// and the window opened as a user does, with keys sent to whatever has the
// focus.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/mainForm.h"
#include "calc/compute.h"
#include "plan/formPlan.h"
#include "plan/pathProfile.h"
#include "plan/rangeChart.h"
#include "settings/formOpcje.h"
#include "tests/app/driving.h"

using zk_test::activate;
using zk_test::backToMain;
using zk_test::press;
using zk_test::tabTo;
using zk_test::WhenShown;
namespace calc = zakresomat::calc;

namespace {

// One end as the settings dialog takes it from the keyboard: Down presses
// from "Wewnętrzna" (8 reaches "Inna"), the gain typed for "Inna", the
// cable length.
struct EndKeys {
  int antennaDowns = 0;
  QString gain;
  int length = 1;
};

void fillPage(const EndKeys& end, QRadioButton* first, QLineEdit* gain, QScrollBar* length) {
  QVERIFY(tabTo(length));
  for (int metre = 1; metre < end.length; ++metre) {
    press(Qt::Key_Right);
  }
  QVERIFY(tabTo(first));
  for (int i = 0; i < end.antennaDowns; ++i) {
    press(Qt::Key_Down);
  }
  if (!end.gain.isEmpty()) {
    QVERIFY(tabTo(gain));
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(gain, end.gain);
  }
}

// Ctrl+O, both pages filled, OK.
void acceptSettings(const EndKeys& set1, const EndKeys& set2) {
  WhenShown driver(frmOpcje, [&] {
    activate(frmOpcje);
    TfrmOpcje& d = *frmOpcje;
    fillPage(set1, d.optWewnetrzna01, d.maskInna01, d.scrDlugoscKabla01);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    fillPage(set2, d.optWewnetrzna02, d.maskInna02, d.scrDlugoscKabla02);
    QVERIFY(tabTo(d.btnOK));
    press(Qt::Key_Return);
  });
  QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
  QVERIFY2(driver.shown && !driver.leftOpen, "the settings were not accepted");
  backToMain();
  QVERIFY(frmMain->link.UstawieniaOK);
}

// Set 1 as the dialog offers it, set 2 a Brevan on 16 m of RG-58.
const EndKeys kDefaultEnd{};
const EndKeys kBrevanOn16m{1, {}, 16};

// Presses Ctrl+K and runs `inside` in the planning window once it has the
// keyboard. The window is made by that first opening, so it is found from
// within its modal loop rather than watched for beforehand.
void inPlan(const std::function<void()>& inside) {
  QObject scope;  // takes the pending call along if the window never opens
  bool shown = false;
  bool leftOpen = false;
  QTimer::singleShot(0, &scope, [&] {
    if (frmPlan == nullptr || !frmPlan->isVisible()) return;
    shown = true;
    activate(frmPlan);
    inside();
    leftOpen = frmPlan->isVisible();
    if (leftOpen) frmPlan->hide();
  });
  QTest::keyClick(frmMain, Qt::Key_K, Qt::ControlModifier);
  QVERIFY2(shown, "Ctrl+K did not show the planning window");
  QVERIFY2(!leftOpen, "the planning window stayed open");
  backToMain();
}

QStringList texts(const QList<QLabel*>& labels) {
  QStringList shown;
  for (const QLabel* label : labels) shown << label->text();
  return shown;
}

// The chosen length and how far each rate holds there, beside the chart.
QStringList readout() {
  return texts({frmPlan->lblDlugosc, frmPlan->lbl11mb, frmPlan->lbl5mb, frmPlan->lbl2mb,
                frmPlan->lbl1mb, frmPlan->lblOutOfRange});
}

// The rate and the clearance at the planned distance.
QStringList heights() {
  return texts({frmPlan->lblPredkosc, frmPlan->lblFresnel, frmPlan->lblFresnel60,
                frmPlan->lblWybrzuszenie, frmPlan->lblWysokosc});
}

// Alt+O, from whichever page is in front, then the text typed over the
// field's.
void typeDistance(const QString& text) {
  press(Qt::Key_O, Qt::AltModifier);
  QCOMPARE(frmPlan->PageControl->currentWidget(), frmPlan->TabSheet3);
  QCOMPARE(QApplication::focusWidget(), frmPlan->edtOdleglosc);
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  QTest::keyClicks(QApplication::focusWidget(), text);
}

QAccessibleInterface* faceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) { return faceOf(object)->text(QAccessible::Name); }

// The pointer over the chart at cable length `length`, through the window
// as the pointer moves: moving the cursor alone reaches no widget on the
// offscreen platform.
QPoint atLength(double length) {
  const QRectF plot = frmPlan->chtZasieg->plotArea();
  const QPointF x(plot.left() + plot.width() * (length - 1) / 39, plot.center().y());
  return frmPlan->chtZasieg->mapTo(frmPlan, x.toPoint());
}

}  // namespace

Q_DECLARE_METATYPE(EndKeys)

class FormPlanTest : public zk_test::ProgramTest {
  Q_OBJECT

 private slots:
  void waitsForAcceptedSettings();
  void tableIsTheBatchToolsTable_data();
  void tableIsTheBatchToolsTable();
  void keyboardAlone();
  void chartIsASliderUnderTheMouse();
  void distanceRefusedWhereTyped_data();
  void distanceRefusedWhereTyped();
  void copyingRowsOfTheTable();
  void placedOverTheMainWindow();
  void screenReaderHearsPolish();
  void heightPageShowsEveryTextWhole();
};

// Made at its first opening, not at start-up; the menu item and its
// shortcut do nothing until the settings have been accepted, a cancelled
// dialog included.
void FormPlanTest::waitsForAcceptedSettings() {
  QCOMPARE(frmPlan, nullptr);
  QVERIFY(!frmMain->mnuPlanowanie->isEnabled());
  QTest::keyClick(frmMain, Qt::Key_K, Qt::ControlModifier);
  QTest::qWait(0);
  QCOMPARE(frmPlan, nullptr);

  WhenShown cancelled(frmOpcje, [] {
    activate(frmOpcje);
    press(Qt::Key_Escape);
  });
  QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(cancelled.shown && !cancelled.leftOpen);
  backToMain();
  QVERIFY(!frmMain->mnuPlanowanie->isEnabled());

  acceptSettings(kDefaultEnd, kDefaultEnd);
  QVERIFY(frmMain->mnuPlanowanie->isEnabled());
  QCOMPARE(frmMain->mnuPlanowanie->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  inPlan([] { press(Qt::Key_Escape); });
}

void FormPlanTest::tableIsTheBatchToolsTable_data() {
  QTest::addColumn<EndKeys>("set1");
  QTest::addColumn<EndKeys>("set2");
  QTest::addColumn<int>("varies");
  QTest::addColumn<QStringList>("words");  // the same link for the batch tool
  QTest::newRow("Brevan on 16 m, set 2's cable")
      << kDefaultEnd << kBrevanOn16m << 2 << QStringList{"antenna2=2", "length2=1..40"};
  // Past 2^63 m a computation fails: at 1 m nothing is formed, at 2 m all
  // but where the link falls out of range. The table says so.
  QTest::newRow("158 dBi typed at both ends, set 1's cable")
      << EndKeys{8, "158", 1} << EndKeys{8, "158", 1} << 1
      << QStringList{"antenna1=9", "gain1=158", "antenna2=9", "gain2=158", "length1=1..40"};
}

// Each row of the table is the batch tool's row for that length, read as
// the height page reads it: a stable 1 Mb holds as far as the nearer of
// the 1 Mb distance and the maximum range.
void FormPlanTest::tableIsTheBatchToolsTable() {
  QFETCH(EndKeys, set1);
  QFETCH(EndKeys, set2);
  QFETCH(int, varies);
  QFETCH(QStringList, words);

  QProcess tool;
  tool.start(QStringLiteral(ZK_CALC_TOOL),
             QStringList{"--table", "--format", "json", "--separator", ","} + words);
  QVERIFY(tool.waitForFinished());
  const QList<QByteArray> lines = tool.readAllStandardOutput().trimmed().split('\n');
  QCOMPARE(lines.size(), 40);
  const QString lengthKey = QStringLiteral("length%1").arg(varies);
  const auto metres = [](const QJsonObject& row, const char* key) {
    return row.value(QLatin1String(key)).toString().chopped(2);  // without " m"
  };
  QStringList expected;
  for (const QByteArray& line : lines) {
    const QJsonObject row = QJsonDocument::fromJson(line).object();
    QStringList cells{QString::number(row.value(lengthKey).toInt())};
    for (const char* key : {"rate_11mb", "rate_5mb", "rate_2mb"}) {
      cells << (row.contains(QLatin1String(key)) ? metres(row, key) : "brak wyniku");
    }
    if (row.contains("rate_1mb") && row.contains("maximum")) {
      const auto value = [](QString text) { return text.replace(',', '.').toDouble(); };
      const QString oneMb = metres(row, "rate_1mb");
      const QString maximum = metres(row, "maximum");
      cells << (value(maximum) < value(oneMb) ? maximum : oneMb);
    } else {
      cells << "brak wyniku";
    }
    cells << (row.contains("out_of_range") ? metres(row, "out_of_range") : "brak wyniku");
    expected << cells.join(" | ");
  }

  acceptSettings(set1, set2);
  QStringList shown;
  inPlan([&] {
    if (varies == 2) press(Qt::Key_Right);  // from "Zestaw 1", which has the focus
    QVERIFY(frmPlan->optZestaw2->isChecked() == (varies == 2));
    const QTableWidget* table = frmPlan->tblZasieg;
    for (int row = 0; row < table->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->item(row, column)->text();
      }
      shown << cells.join(" | ");
    }
    press(Qt::Key_Escape);
  });
  QCOMPARE(shown, expected);
}

// Case C with the keyboard alone: the heights at the accepted link, then
// the end that varies, the lengths along the chart and in the table, and
// the heights again, now at the length the chart chose; Tab round the
// window and Esc. The link stays as accepted, and the next opening starts
// afresh.
void FormPlanTest::keyboardAlone() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  const calc::Link accepted = frmMain->link;
  inPlan([] {
    QCOMPARE(frmPlan->windowTitle(), "Planowanie łącza");
    QCOMPARE(QApplication::focusWidget(), frmPlan->optZestaw1);
    QCOMPARE(readout(),
             QStringList({"Kabel zestawu 1: 1 m", "120 m", "144 m", "173 m", "298 m", "358 m"}));
    // The optimal range is where the distance starts; 144 m is still 5 Mb.
    QCOMPARE(frmPlan->edtOdleglosc->text(), "144");
    QCOMPARE(heights(), QStringList({"5 Mb", "2,1 m", "1,3 m", "0,0 m", "1,3 m"}));
    QVERIFY(frmPlan->lblCzestotliwosc->text().contains("Kanał 6, 2,437 GHz"));
    QCOMPARE(frmPlan->lblKable->text(),
             "Łącze z kablami: zestaw 1 – 1 m, zestaw 2 – 16 m (jak w ustawieniach).");

    // The rate across each boundary the main window shows, to the tenth of
    // a metre with the user's ','.
    const std::pair<const char*, QStringList> distances[] = {
        {"100", {"11 Mb", "1,8 m", "1,1 m", "0,0 m", "1,1 m"}},
        {"150", {"2 Mb", "2,1 m", "1,3 m", "0,0 m", "1,3 m"}},
        {"298", {"1 Mb", "3,0 m", "1,8 m", "0,0 m", "1,8 m"}},
        {"300", {"1 Mb, niestabilnie", "3,0 m", "1,8 m", "0,0 m", "1,8 m"}},
        {"358", {"poza zasięgiem", "3,3 m", "2,0 m", "0,0 m", "2,0 m"}},
        {"10000", {"poza zasięgiem", "17,5 m", "10,5 m", "1,5 m", "12,0 m"}},
    };
    for (const auto& [metres, shown] : distances) {
      typeDistance(QString::fromLatin1(metres));
      QCOMPARE(heights(), shown);
      QCOMPARE(frmPlan->imgProfil->distance(), QString::fromLatin1(metres).toDouble());
    }
    press(Qt::Key_Return);  // taken by the field: the window stays
    QVERIFY(frmPlan->isVisible());
    // Up and Down step the distance, as in a spin box.
    press(Qt::Key_Down);
    QCOMPARE(frmPlan->edtOdleglosc->text(), "9999");

    press(Qt::Key_D, Qt::AltModifier);
    QCOMPARE(frmPlan->PageControl->currentWidget(), frmPlan->TabSheet1);
    QVERIFY(tabTo(frmPlan->optZestaw1));
    press(Qt::Key_Right);
    QVERIFY(frmPlan->optZestaw2->isChecked());
    QCOMPARE(readout(),
             QStringList({"Kabel zestawu 2: 16 m", "120 m", "144 m", "173 m", "298 m", "358 m"}));

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmPlan->chtZasieg);
    const std::pair<Qt::Key, QStringList> moves[] = {
        {Qt::Key_Right, {"Kabel zestawu 2: 17 m", "109 m", "131 m", "157 m", "271 m", "325 m"}},
        {Qt::Key_Home, {"Kabel zestawu 2: 1 m", "526 m", "631 m", "757 m", "1308 m", "1571 m"}},
        {Qt::Key_End, {"Kabel zestawu 2: 40 m", "11 m", "13 m", "16 m", "27 m", "33 m"}},
        {Qt::Key_Left, {"Kabel zestawu 2: 39 m", "12 m", "14 m", "17 m", "30 m", "36 m"}},
        {Qt::Key_Right, {"Kabel zestawu 2: 40 m", "11 m", "13 m", "16 m", "27 m", "33 m"}},
        {Qt::Key_Right, {"Kabel zestawu 2: 40 m", "11 m", "13 m", "16 m", "27 m", "33 m"}},
    };
    for (const auto& [key, shown] : moves) {
      press(key);
      QCOMPARE(readout(), shown);
    }
    // Up and Page Up shorten, Down and Page Down lengthen, as on the
    // settings' length bar.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageUp, 35}, {Qt::Key_Up, 34}, {Qt::Key_Down, 35}, {Qt::Key_PageDown, 40}};
    for (const auto& [key, length] : steps) {
      press(key);
      QCOMPARE(frmPlan->chtZasieg->value(), length);
    }

    // The table, on the next page, has the chart's length as its row, and
    // a row chosen there moves the chart.
    press(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(frmPlan->PageControl->currentWidget(), frmPlan->TabSheet2);
    QVERIFY(tabTo(frmPlan->tblZasieg));
    QCOMPARE(frmPlan->tblZasieg->currentRow(), 39);
    press(Qt::Key_Up);
    QCOMPARE(frmPlan->lblDlugosc->text(), "Kabel zestawu 2: 39 m");

    // The height page computes with the length the chart chose, and says so.
    typeDistance("300");
    QCOMPARE(frmPlan->lblKable->text(),
             "Łącze z kablami: zestaw 1 – 1 m, zestaw 2 – 39 m (zestaw 2 jak na wykresie, "
             "w ustawieniach 16 m).");
    QCOMPARE(frmPlan->lblPredkosc->text(), "poza zasięgiem");

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmPlan->btnZamknij);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmPlan->PageControl->tabBar());
    press(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(frmPlan->PageControl->currentWidget(), frmPlan->TabSheet2);
    press(Qt::Key_Escape);
    QVERIFY(!frmPlan->isVisible());
  });
  QCOMPARE(frmMain->link, accepted);

  // The next opening starts again at the first page and set 1, and at the
  // distance left in the field: the link's planned distance now.
  inPlan([] {
    QCOMPARE(frmPlan->PageControl->currentWidget(), frmPlan->TabSheet1);
    QVERIFY(frmPlan->optZestaw1->isChecked());
    QCOMPARE(frmPlan->edtOdleglosc->text(), "300");
    QCOMPARE(frmPlan->lblDlugosc->text(), "Kabel zestawu 1: 1 m");
    QVERIFY(tabTo(frmPlan->btnZamknij));
    press(Qt::Key_Return);
  });
}

// A click chooses a length, and so does a drag, at either end of the axis
// and between; the bare pointer passing over the chart on its way to the
// figures chooses nothing.
void FormPlanTest::chartIsASliderUnderTheMouse() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  inPlan([] {
    QWindow* window = frmPlan->windowHandle();
    const auto chosen = [] { return frmPlan->lblDlugosc->text(); };
    QTest::mouseMove(window, atLength(40));
    QTest::mouseMove(window, atLength(12));
    QTest::qWait(0);
    QCOMPARE(chosen(), "Kabel zestawu 1: 1 m");

    QTest::mouseClick(window, Qt::LeftButton, {}, atLength(20));
    QTRY_COMPARE(chosen(), "Kabel zestawu 1: 20 m");
    QCOMPARE(QApplication::focusWidget(), frmPlan->chtZasieg);

    QTest::mousePress(window, Qt::LeftButton, {}, atLength(20));
    QTest::mouseMove(window, atLength(30));
    QTRY_COMPARE(chosen(), "Kabel zestawu 1: 30 m");
    QTest::mouseMove(window, atLength(45));  // past the axis: the last length
    QTRY_COMPARE(chosen(), "Kabel zestawu 1: 40 m");
    QTest::mouseRelease(window, Qt::LeftButton, {}, atLength(45));

    // On to the figures: the chosen length stays.
    QTest::mouseMove(window, atLength(1));
    QTest::mouseMove(window, frmPlan->lbl11mb->mapTo(frmPlan, QPoint(2, 2)));
    QTest::qWait(0);
    QCOMPARE(chosen(), "Kabel zestawu 1: 40 m");
    QCOMPARE(frmPlan->lbl11mb->text(), "3 m");
    press(Qt::Key_Escape);
  });
}

void FormPlanTest::distanceRefusedWhereTyped_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("refused");
  QTest::addColumn<QString>("rate");  // at Case C's accepted link
  QTest::newRow("past 100 km") << "150000" << true << "";
  QTest::newRow("a decimal comma") << "1,5" << true << "";
  QTest::newRow("an exponent") << "1e3" << true << "";
  QTest::newRow("a minus") << "-5" << true << "";
  QTest::newRow("nought") << "0" << true << "";
  QTest::newRow("emptied") << "" << true << "";
  QTest::newRow("more digits than any number") << "99999999999999999999999" << true << "";
  QTest::newRow("300") << "300" << false << "1 Mb, niestabilnie";
  QTest::newRow("leading zero") << "0300" << false << "1 Mb, niestabilnie";
  QTest::newRow("with its unit") << "300 m" << false << "1 Mb, niestabilnie";
  QTest::newRow("100 km") << "100000" << false << "poza zasięgiem";
}

// A text that is no whole number of metres from 1 m to 100 km stays as it
// was typed, the field says why, and no figure of another distance is
// left showing; the field's span stands beside it.
void FormPlanTest::distanceRefusedWhereTyped() {
  QFETCH(QString, typed);
  QFETCH(bool, refused);
  QFETCH(QString, rate);
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  inPlan([&] {
    typeDistance(typed);
    QCOMPARE(frmPlan->edtOdleglosc->text(), typed);
    QCOMPARE(frmPlan->lblBlad->isVisible(), refused);
    QCOMPARE(frmPlan->plannedDistance().has_value(), !refused);
    if (refused) {
      QCOMPARE(heights(), QStringList(5, "–"));
      QCOMPARE(frmPlan->imgProfil->distance(), std::nullopt);
      QCOMPARE(frmPlan->edtOdleglosc->accessibleDescription(), frmPlan->lblBlad->text());
      QVERIFY(frmPlan->lblBlad->text().contains("od 1 do 100000"));
    } else {
      QCOMPARE(frmPlan->lblPredkosc->text(), rate);
    }
    // Leaving the field keeps the text and its verdict.
    press(Qt::Key_Tab);
    QCOMPARE(frmPlan->edtOdleglosc->text(), typed);
    QCOMPARE(frmPlan->lblBlad->isVisible(), refused);
    press(Qt::Key_Escape);
  });
  const QList<QLabel*> labels = frmPlan->TabSheet3->findChildren<QLabel*>();
  QVERIFY(std::any_of(labels.begin(), labels.end(),
                      [](const QLabel* l) { return l->text().contains("1 m – 100 km"); }));
}

// Rows selected with Shift go to the clipboard as tab-separated lines under
// the table's header, ready for a spreadsheet.
void FormPlanTest::copyingRowsOfTheTable() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  QString copied;
  inPlan([&] {
    press(Qt::Key_Right);  // set 2's cable, at 16 m
    press(Qt::Key_T, Qt::AltModifier);
    QVERIFY(tabTo(frmPlan->tblZasieg));
    press(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(frmPlan->chtZasieg->value(), 17);
    press(Qt::Key_C, Qt::ControlModifier);
    copied = QGuiApplication::clipboard()->text();
    press(Qt::Key_Escape);
  });
  QCOMPARE(copied,
           "Kabel zestawu 2 (m)\t11 Mb do\t5 Mb do\t2 Mb do\t1 Mb stabilnie do\t"
           "poza zasięgiem od\n"
           "16\t120\t144\t173\t298\t358\n"
           "17\t109\t131\t157\t271\t325\n");
}

// QDialog places the window: over the middle of the main window, inside
// the screen's available area, and where it was at its first opening when
// it opens again.
void FormPlanTest::placedOverTheMainWindow() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  const QRect available = frmMain->screen()->availableGeometry();
  QRect middle = frmMain->frameGeometry();
  middle.moveCenter(available.center());
  frmMain->move(middle.topLeft());
  QList<QRect> frames;
  for (int opening = 0; opening < 2; ++opening) {
    inPlan([&] {
      frames << frmPlan->frameGeometry();
      press(Qt::Key_Escape);
    });
  }
  QVERIFY2(available.contains(frames[0]), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(frames[0].x())
                                                         .arg(frames[0].y())
                                                         .arg(frames[0].width())
                                                         .arg(frames[0].height())));
  const QPoint off = frames[0].center() - frmMain->frameGeometry().center();
  QVERIFY2(off.manhattanLength() <= 8,
           qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
  QCOMPARE(frames[1], frames[0]);
}

// Every control that takes the focus has a Polish name of its own; the
// values speak with their captions; the chart is a slider whose short name
// stays while its value speaks the figures at the chosen length; the table
// is a table of cells.
void FormPlanTest::screenReaderHearsPolish() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  inPlan([] {
    const QMap<QWidget*, QString> names{
        {frmPlan->optZestaw1, "Zmienia się długość kabla zestawu 1"},
        {frmPlan->optZestaw2, "Zmienia się długość kabla zestawu 2"},
        {frmPlan->chtZasieg, "Wykres zasięgu"},
        {frmPlan->tblZasieg, "Tabela zasięgów"},
        {frmPlan->edtOdleglosc, "Planowana odległość w metrach"},
        {frmPlan->btnZamknij, "Zamknij"},
        {frmPlan->PageControl->tabBar(), "Zasięg a długość kabla"},  // the page in front
    };
    for (QWidget* control : frmPlan->findChildren<QWidget*>()) {
      // A widget that hands its focus to another is named by that one.
      if (control->focusPolicy() == Qt::NoFocus || control->focusProxy()) continue;
      QWidget* named = control;
      while (named && !names.contains(named)) named = named->parentWidget();
      QVERIFY2(named, control->metaObject()->className());  // inside a named control, or named
    }
    for (auto [control, name] : names.asKeyValueRange()) {
      QCOMPARE(nameOf(control), name);
    }
    QCOMPARE(nameOf(frmPlan->lbl11mb), "Zasięg 11 Mb: 120 m");
    QCOMPARE(nameOf(frmPlan->lbl1mb), "Zasięg stabilnego 1 Mb: 298 m");
    QCOMPARE(nameOf(frmPlan->lblWysokosc), "Obie anteny ponad najwyższą przeszkodą o: 1,3 m");

    QAccessibleInterface* chart = faceOf(frmPlan->chtZasieg);
    QCOMPARE(chart->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = chart->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 40);
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(chart->text(QAccessible::Value),
             "1 m: 11 Mb do 120 m, 5 Mb do 144 m, 2 Mb do 173 m, 1 Mb stabilnie do 298 m, "
             "poza zasięgiem od 358 m");
    QVERIFY(!chart->text(QAccessible::Description).contains('\n'));
    QVERIFY(tabTo(frmPlan->chtZasieg));
    press(Qt::Key_End);
    QCOMPARE(value->currentValue().toInt(), 40);
    QCOMPARE(chart->text(QAccessible::Value),
             "40 m: 11 Mb do 3 m, 5 Mb do 4 m, 2 Mb do 4 m, 1 Mb stabilnie do 7 m, "
             "poza zasięgiem od 9 m");
    QCOMPARE(chart->text(QAccessible::Name), "Wykres zasięgu");

    QAccessibleTableInterface* table = faceOf(frmPlan->tblZasieg)->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 40);
    QCOMPARE(table->cellAt(15, 4)->text(QAccessible::Name), "67");
    press(Qt::Key_Escape);
  });
}

// A text that wraps takes the lines it needs, and no text is drawn over
// another, whichever end the cable lengths come from and however long the
// sentence naming them is.
void FormPlanTest::heightPageShowsEveryTextWhole() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  inPlan([] {
    press(Qt::Key_W, Qt::AltModifier);  // the page, as it first shows
    QTest::qWait(0);
    QList<QLabel*> shown;
    for (QLabel* label : frmPlan->TabSheet3->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) shown << label;
    }
    QVERIFY(shown.contains(frmPlan->lblKable));
    for (const QLabel* label : shown) {
      if (label->wordWrap()) {
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(label->text()));
      }
      for (const QLabel* other : shown) {
        QVERIFY2(label == other || !label->geometry().intersects(other->geometry()),
                 qPrintable(label->text() + QStringLiteral(" | ") + other->text()));
      }
    }
    press(Qt::Key_Escape);
  });
}

QTEST_MAIN(FormPlanTest)
#include "tst_formPlan.moc"
