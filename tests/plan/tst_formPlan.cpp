// The planning window as the user meets it: the menu item that waits for
// accepted settings, the chart's points beside the batch tool's table of
// the same link, the whole window with the keyboard alone, pointing at the
// chart, and what a screen reader hears. The settings are accepted and the
// window opened as a user does, with keys sent to whatever has the focus.
#include <QAccessible>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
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

// The length and the five distances beside the chart.
QStringList readout() {
  return texts({frmPlan->lblDlugosc, frmPlan->lbl11mb, frmPlan->lbl5mb, frmPlan->lbl2mb,
                frmPlan->lbl1mb, frmPlan->lblOutOfRange});
}

// The rate and the clearance at the planned distance.
QStringList heights() {
  return texts({frmPlan->lblPredkosc, frmPlan->lblFresnel, frmPlan->lblFresnel60,
                frmPlan->lblWybrzuszenie, frmPlan->lblWysokosc});
}

void typeDistance(const QString& metres) {
  QCOMPARE(QApplication::focusWidget(), frmPlan->edtOdleglosc);
  press(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), metres);
}

QString nameOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

}  // namespace

Q_DECLARE_METATYPE(EndKeys)

class FormPlanTest : public zk_test::ProgramTest {
  Q_OBJECT

 private slots:
  void waitsForAcceptedSettings();
  void chartIsTheBatchToolsTable_data();
  void chartIsTheBatchToolsTable();
  void keyboardAlone();
  void pointingAtALength();
  void screenReaderHearsPolish();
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

void FormPlanTest::chartIsTheBatchToolsTable_data() {
  QTest::addColumn<EndKeys>("set1");
  QTest::addColumn<EndKeys>("set2");
  QTest::addColumn<int>("varies");
  QTest::addColumn<QStringList>("words");  // the same link for the batch tool
  QTest::newRow("Brevan on 16 m, set 2's cable")
      << kDefaultEnd << kBrevanOn16m << 2 << QStringList{"antenna2=2", "length2=1..40"};
  // Past 2^63 m a computation fails: at 1 m nothing is formed, at 2 m all
  // but where the link falls out of range. The chart leaves those gaps.
  QTest::newRow("158 dBi typed at both ends, set 1's cable")
      << EndKeys{8, "158", 1} << EndKeys{8, "158", 1} << 1
      << QStringList{"antenna1=9", "gain1=158", "antenna2=9", "gain2=158", "length1=1..40"};
}

void FormPlanTest::chartIsTheBatchToolsTable() {
  QFETCH(EndKeys, set1);
  QFETCH(EndKeys, set2);
  QFETCH(int, varies);
  QFETCH(QStringList, words);

  QProcess tool;
  tool.start(QStringLiteral(ZK_CALC_TOOL),
             QStringList{"--table", "--format", "json", "--separator", "."} + words);
  QVERIFY(tool.waitForFinished());
  const QList<QByteArray> lines = tool.readAllStandardOutput().trimmed().split('\n');
  QCOMPARE(lines.size(), 40);
  // Read by the names of the five rate fields, whatever else a row carries.
  const QString lengthKey = QStringLiteral("length%1").arg(varies);
  const char* const rateKeys[] = {"rate_11mb", "rate_5mb", "rate_2mb", "rate_1mb", "out_of_range"};
  QStringList expected;
  for (const QByteArray& line : lines) {
    const QJsonObject row = QJsonDocument::fromJson(line).object();
    QStringList distances{QString::number(row.value(lengthKey).toInt())};
    for (const char* key : rateKeys) distances << row.value(QLatin1String(key)).toString();
    expected << distances.join(" | ");
  }

  acceptSettings(set1, set2);
  QStringList drawn;
  inPlan([&] {
    if (varies == 2) press(Qt::Key_Right);  // from "Zestaw 1", which has the focus
    QVERIFY(frmPlan->optZestaw2->isChecked() == (varies == 2));
    for (const calc::RatesAtLength& point : frmPlan->chtZasieg->rates()) {
      QStringList distances{QString::number(point.length)};
      for (const auto& metres : point.metres) {
        distances << (metres ? QString::fromStdString(calc::rangeText(calc::Extended(*metres), '.'))
                             : QString());
      }
      drawn << distances.join(" | ");
    }
    press(Qt::Key_Escape);
  });
  QCOMPARE(drawn, expected);
}

// Case C with the keyboard alone: the end that varies, the lengths along
// the chart, distances typed, Tab round the window and Esc; the link stays
// as accepted, and the next opening starts afresh.
void FormPlanTest::keyboardAlone() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  const calc::Link accepted = frmMain->link;
  inPlan([] {
    QCOMPARE(frmPlan->windowTitle(), "Planowanie łącza");
    QCOMPARE(QApplication::focusWidget(), frmPlan->optZestaw1);
    QCOMPARE(readout(),
             QStringList({"Kabel zestawu 1: 1 m", "120 m", "144 m", "173 m", "299 m", "358 m"}));
    // The optimal range is where the distance starts; 144 m is still 5 Mb.
    QCOMPARE(frmPlan->edtOdleglosc->text(), "144 m");
    QCOMPARE(heights(), QStringList({"5 Mb", "2,1 m", "1,3 m", "0 m", "1,3 m"}));
    QVERIFY(frmPlan->lblCzestotliwosc->text().contains("2,437 GHz"));

    press(Qt::Key_Right);
    QVERIFY(frmPlan->optZestaw2->isChecked());
    QCOMPARE(readout(),
             QStringList({"Kabel zestawu 2: 16 m", "120 m", "144 m", "173 m", "299 m", "358 m"}));

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmPlan->chtZasieg);
    const std::pair<Qt::Key, QStringList> moves[] = {
        {Qt::Key_Right, {"Kabel zestawu 2: 17 m", "109 m", "131 m", "157 m", "271 m", "325 m"}},
        {Qt::Key_Home, {"Kabel zestawu 2: 1 m", "526 m", "631 m", "757 m", "1309 m", "1571 m"}},
        {Qt::Key_End, {"Kabel zestawu 2: 40 m", "11 m", "13 m", "16 m", "27 m", "33 m"}},
        {Qt::Key_Left, {"Kabel zestawu 2: 39 m", "12 m", "14 m", "17 m", "30 m", "36 m"}},
        {Qt::Key_Right, {"Kabel zestawu 2: 40 m", "11 m", "13 m", "16 m", "27 m", "33 m"}},
        {Qt::Key_Right, {"Kabel zestawu 2: 40 m", "11 m", "13 m", "16 m", "27 m", "33 m"}},
    };
    for (const auto& [key, shown] : moves) {
      press(key);
      QCOMPARE(readout(), shown);
    }

    // The height is on the second page, which Ctrl+Tab brings with the
    // keyboard in its field.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(frmPlan->PageControl->currentWidget(), frmPlan->TabSheet2);
    // Shown to the tenth of a metre with the user's ',': the figures that
    // calc/'s own test works by hand.
    const std::pair<const char*, QStringList> distances[] = {
        {"100", {"11 Mb", "1,8 m", "1,1 m", "0 m", "1,1 m"}},
        {"150", {"2 Mb", "2,1 m", "1,3 m", "0 m", "1,3 m"}},
        {"1000", {"poza zasięgiem", "5,5 m", "3,3 m", "0 m", "3,3 m"}},
        {"10000", {"poza zasięgiem", "17,5 m", "10,5 m", "1,5 m", "12 m"}},
    };
    for (const auto& [metres, shown] : distances) {
      typeDistance(QString::fromLatin1(metres));
      QCOMPARE(heights(), shown);
      QCOMPARE(frmPlan->imgProfil->distance(), QString::fromLatin1(metres).toDouble());
    }
    press(Qt::Key_Return);  // taken by the field: the window stays
    QVERIFY(frmPlan->isVisible());

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmPlan->btnZamknij);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmPlan->PageControl->tabBar());
    press(Qt::Key_Escape);
    QVERIFY(!frmPlan->isVisible());
  });
  QCOMPARE(frmMain->link, accepted);

  inPlan([] {
    QCOMPARE(frmPlan->PageControl->currentWidget(), frmPlan->TabSheet1);
    QVERIFY(frmPlan->optZestaw1->isChecked());
    QCOMPARE(frmPlan->edtOdleglosc->value(), 144);
    QCOMPARE(frmPlan->lblDlugosc->text(), "Kabel zestawu 1: 1 m");
    QVERIFY(tabTo(frmPlan->btnZamknij));
    press(Qt::Key_Return);
  });
}

// The mouse over a length shows it, at either end of the axis and between.
void FormPlanTest::pointingAtALength() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  inPlan([] {
    zakresomat::plan::RangeChart* chart = frmPlan->chtZasieg;
    const QRectF plot = chart->plotArea();
    const std::pair<qreal, const char*> places[] = {
        {plot.right(), "Kabel zestawu 1: 40 m"},
        {plot.left(), "Kabel zestawu 1: 1 m"},
        {plot.left() + plot.width() * 19 / 39, "Kabel zestawu 1: 20 m"},
    };
    for (const auto& [x, shown] : places) {
      // Through the window, as the pointer moves: moving the cursor alone
      // reaches no widget on the offscreen platform.
      QTest::mouseMove(frmPlan->windowHandle(),
                       chart->mapTo(frmPlan, QPointF(x, plot.center().y()).toPoint()));
      QTRY_COMPARE(frmPlan->lblDlugosc->text(), shown);
    }
    QCOMPARE(frmPlan->lbl11mb->text(), "18 m");
    press(Qt::Key_Escape);
  });
}

// Every control that takes the focus has a Polish name of its own; the
// values speak with their captions, the chart says the figures at its
// length and holds the whole table in its description.
void FormPlanTest::screenReaderHearsPolish() {
  acceptSettings(kDefaultEnd, kBrevanOn16m);
  inPlan([] {
    const QMap<QWidget*, QString> names{
        {frmPlan->optZestaw1, "Zmienia się długość kabla zestawu 1"},
        {frmPlan->optZestaw2, "Zmienia się długość kabla zestawu 2"},
        {frmPlan->chtZasieg,
         "Wykres zasięgu. Kabel zestawu 1: 1 m, 11 Mb 120 m, 5 Mb 144 m, 2 Mb 173 m, 1 Mb 299 m, "
         "poza zasięgiem od 358 m"},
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

    QCOMPARE(nameOf(frmPlan->lbl11mb), "Odległość przy 11 Mb: 120 m");
    QCOMPARE(nameOf(frmPlan->lblWysokosc), "Obie anteny ponad najwyższą przeszkodą o: 1,3 m");
    QVERIFY(tabTo(frmPlan->chtZasieg));
    press(Qt::Key_End);
    QVERIFY(
        nameOf(frmPlan->chtZasieg).startsWith("Wykres zasięgu. Kabel zestawu 1: 40 m, 11 Mb 3 m"));
    const QStringList table = QAccessible::queryAccessibleInterface(frmPlan->chtZasieg)
                                  ->text(QAccessible::Description)
                                  .split('\n');
    QCOMPARE(table.size(), 41);
    QCOMPARE(table[16],
             "16 m: 11 Mb 27 m, 5 Mb 32 m, 2 Mb 39 m, 1 Mb 67 m, poza zasięgiem od 81 m.");
    press(Qt::Key_Escape);
  });
}

QTEST_MAIN(FormPlanTest)
#include "tst_formPlan.moc"
