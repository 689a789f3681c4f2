// The two sites in the window, by the keyboard alone: Alt+K, M opens them
// once the settings are accepted; the path, the azimuths and the figures at
// its length show as the places are typed; OK hands them to the link, whose
// planned distance follows the path; a field that holds no place is named
// and changes nothing; and the sites go into the file and come back.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/formMiejsca.h"
#include "app/mainForm.h"
#include "app/startup.h"
#include "calc/geo.h"
#include "calc/linkFile.h"
#include "calc/plan.h"
#include "plan/formPlan.h"
#include "settings/formOpcje.h"
#include "tests/app/driving.h"
#include "widgets/errorReport.h"

using zk_test::press;
using zk_test::tabTo;
using zk_test::WhenShown;
namespace app = zakresomat::app;
namespace calc = zakresomat::calc;
namespace widgets = zakresomat::widgets;

namespace {

// Runs `inside` on the modal window that `open` shows, from within its
// loop, and closes it if `inside` left it open; false when none showed.
bool whileShown(const std::function<void()>& open, const std::function<void(QWidget*)>& inside) {
  bool shown = false;
  QTimer::singleShot(0, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) return;
    shown = true;
    zk_test::activate(window);
    inside(window);
    if (window->isVisible()) {
      window->hide();
      QFAIL("the window was left open");
    }
  });
  open();
  zk_test::backToMain();
  return shown;
}

// Alt+K, M: the menu "Kalkulator", then "Miejsca łącza…".
void openSites() {
  QTest::keyClick(frmMain, Qt::Key_K, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  QVERIFY(menu == frmMain->mnuKalkulator);
  QTest::keyClick(menu, Qt::Key_M);
}

bool inSites(const std::function<void()>& inside) {
  return whileShown(openSites, [&](QWidget* window) {
    QVERIFY(window == frmMiejsca);
    inside();
  });
}

// Types `text` into the field that has the focus, over what it held.
void typeOver(const QString& text) {
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  QTest::keyClicks(QApplication::focusWidget(), text);
}

QString core(const std::string& text) { return QString::fromStdString(text); }

constexpr calc::GeoPoint kHall{52.2297, 21.0122};
constexpr calc::GeoPoint kMast{52.3030, 21.1590};

}  // namespace

class SitesTest : public zk_test::ProgramTest {
  Q_OBJECT

 private slots:
  void typedSitesGiveThePathAndTheDistance();
  void refusedPlaceNamesItsField_data();
  void refusedPlaceNamesItsField();
  void sitesSavedAndReadBack();

 private:
  void acceptSettings();
};

// The item waits, as the planning window does, for the settings' OK.
void SitesTest::acceptSettings() {
  QCOMPARE(frmMain->mnuMiejsca->text(), "&Miejsca łącza…");
  QCOMPARE(frmMain->mnuMiejsca->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
  QVERIFY(!frmMain->mnuMiejsca->isEnabled());
  WhenShown settings(frmOpcje, [] { QTest::mouseClick(frmOpcje->btnOK, Qt::LeftButton); });
  QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(settings.shown);
  zk_test::backToMain();
  QVERIFY(frmMain->mnuMiejsca->isEnabled());
}

// Two places typed as maps give them, in the two decimal forms: the path
// and the figures at its length show, a screen reader hears them, OK
// makes the path the planned distance, and the planning window starts
// there. A distance typed there afterwards stays while only a name
// changes; Esc changes nothing.
void SitesTest::typedSitesGiveThePathAndTheDistance() {
  acceptSettings();
  const calc::SitePath path = calc::pathBetween(kHall, kMast);
  const std::optional<int> distance = calc::plannedDistanceOf(path.length);
  QVERIFY(distance);

  QVERIFY(inSites([&] {
    QCOMPARE(QApplication::focusWidget(), frmMiejsca->ends[0].edtNazwa);
    QTest::keyClicks(QApplication::focusWidget(), "Dach hali B");
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "52.2297, 21.0122");
    QCOMPARE(frmMiejsca->lblDlugosc->text(), "–");
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "Maszt OSP Zielonka");
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), frmMiejsca->ends[1].edtWspolrzedne);
    QTest::keyClicks(QApplication::focusWidget(), "52,3030 21,1590");

    QCOMPARE(frmMiejsca->lblDlugosc->text(), core(calc::pathLengthText(path.length, ',')));
    QCOMPARE(frmMiejsca->lblAzymut1->text(), core(calc::azimuthText(path.azimuth1, ',')));
    QCOMPARE(frmMiejsca->lblAzymut2->text(), core(calc::azimuthText(path.azimuth2, ',')));
    const auto rate = calc::rateAtDistance(calc::rateScale(frmMain->link), double(*distance));
    QVERIFY(rate);
    QCOMPARE(frmMiejsca->lblPredkosc->text(), QString::fromUtf8(rate->data(), rate->size()));
    QCOMPARE(frmMiejsca->lblWysokosc->text(),
             core(calc::decimetreText(calc::clearanceAt(*distance).height, ',')));
    QCOMPARE(frmMiejsca->lblBlad->text(), QString());

    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(frmMiejsca->ends[1].edtWspolrzedne);
    QCOMPARE(field->text(QAccessible::Name), "Współrzędne zestawu 2");
    QAccessibleInterface* length = QAccessible::queryAccessibleInterface(frmMiejsca->lblDlugosc);
    QCOMPARE(length->text(QAccessible::Name),
             "Długość trasy: " + core(calc::pathLengthText(path.length, ',')));
    press(Qt::Key_Return);
  }));
  const std::array<calc::Site, 2> sites = frmMain->sites();
  QCOMPARE(core(sites[0].name), "Dach hali B");
  QCOMPARE(core(sites[1].name), "Maszt OSP Zielonka");
  QCOMPARE(sites[0].point, std::optional(kHall));
  QCOMPARE(sites[1].point, std::optional(kMast));
  QCOMPARE(frmMain->plannedDistance(), distance);

  const auto plan = [](const std::function<void(TfrmPlan*)>& inside) {
    QVERIFY(whileShown([] { QTest::keyClick(frmMain, Qt::Key_K, Qt::ControlModifier); },
                       [&](QWidget* window) { inside(qobject_cast<TfrmPlan*>(window)); }));
  };
  plan([&](TfrmPlan* p) {
    QVERIFY(p);
    QCOMPARE(p->edtOdleglosc->text(), QString::number(*distance));
    QCOMPARE(p->lblTrasa->text(), "Długość trasy między miejscami łącza: " +
                                      core(calc::pathLengthText(path.length, ',')));
    press(Qt::Key_O, Qt::AltModifier);
    typeOver("5000");
    press(Qt::Key_Escape);
  });
  QCOMPARE(frmMain->plannedDistance(), std::optional(5000));

  QVERIFY(inSites([] {
    typeOver("Dach hali C");
    press(Qt::Key_Return);
  }));
  QCOMPARE(core(frmMain->sites()[0].name), "Dach hali C");
  QCOMPARE(frmMain->plannedDistance(), std::optional(5000));

  QVERIFY(inSites([] {
    QVERIFY(tabTo(frmMiejsca->ends[0].edtWspolrzedne));
    typeOver("52.25, 21.05");
    press(Qt::Key_Escape);
  }));
  QCOMPARE(frmMain->sites()[0].point, std::optional(kHall));
  QCOMPARE(frmMain->plannedDistance(), std::optional(5000));
}

void SitesTest::refusedPlaceNamesItsField_data() {
  QTest::addColumn<int>("end");
  QTest::addColumn<QString>("text");
  QTest::newRow("latitude out of range") << 0 << "95, 21";
  QTest::newRow("no coordinate") << 1 << "dach hali";
  QTest::newRow("both latitudes") << 1 << "52N 21N";
  QTest::newRow("a latitude alone") << 0 << "52,2297";
}

// The message, readGeoPoint's own, names the field by its label; it shows
// as the text is typed, and again when OK is pressed, which leaves the
// window open on the field. Nothing of the link changes.
void SitesTest::refusedPlaceNamesItsField() {
  QFETCH(int, end);
  QFETCH(QString, text);
  const std::string field = "Współrzędne zestawu " + std::to_string(end + 1);
  const auto read = calc::readGeoPoint(text.toStdString(), ',', field);
  QVERIFY(std::holds_alternative<std::string>(read));
  const QString message = core(std::get<std::string>(read));
  QStringList reported;
  widgets::setErrorBox([&](const QString&, const QString& text) { reported << text; });

  acceptSettings();
  QVERIFY(inSites([&] {
    QLineEdit* other = frmMiejsca->ends[1 - end].edtWspolrzedne;
    QVERIFY(tabTo(other));
    QTest::keyClicks(other, "52.2297, 21.0122");
    QLineEdit* refused = frmMiejsca->ends[end].edtWspolrzedne;
    QVERIFY(tabTo(refused));
    QTest::keyClicks(refused, text);
    QCOMPARE(frmMiejsca->lblBlad->text(), message);
    QCOMPARE(frmMiejsca->lblDlugosc->text(), "–");
    press(Qt::Key_Return);
    QCOMPARE(reported, QStringList{message});
    QVERIFY(frmMiejsca->isVisible());
    QCOMPARE(QApplication::focusWidget(), refused);
    QCOMPARE(refused->selectedText(), text);
    press(Qt::Key_Escape);
  }));
  QCOMPARE(frmMain->sites(), (std::array<calc::Site, 2>{}));
  QCOMPARE(frmMain->plannedDistance(), std::nullopt);
}

// Sites typed into an open file's link mark the title and are saved with
// Ctrl+S; the file opened again shows them in the fields.
void SitesTest::sitesSavedAndReadBack() {
  QStandardPaths::setTestModeEnabled(true);  // the recent files go to Qt's test settings
  QTemporaryDir dir;
  const QString path = dir.filePath("łącze.zakres");
  {
    calc::LinkDocument doc;
    doc.ends[1] = {2, 1, 16, 2, 0.0};
    QFile file(path);
    const std::string text = calc::linkDocumentText(doc);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(text.data(), qint64(text.size())) == qint64(text.size()));
  }
  app::openNamedFile({"zakresomat", path});
  QVERIFY(!frmMain->isWindowModified());
  QVERIFY(inSites([] {
    QTest::keyClicks(QApplication::focusWidget(), "Dach hali B");
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "52°13'47\"N 21°0'44\"E");
    QVERIFY(tabTo(frmMiejsca->ends[1].edtWspolrzedne));
    QTest::keyClicks(QApplication::focusWidget(), "52.3030, 21.1590");
    QVERIFY(tabTo(frmMiejsca->btnOK));
    press(Qt::Key_Space);
  }));
  QVERIFY(frmMain->isWindowModified());
  const std::array<calc::Site, 2> typed = frmMain->sites();
  QTest::keyClick(frmMain, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!frmMain->isWindowModified());

  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(calc::parseLinkDocument(file.readAll().toStdString(), "łącze.zakres").sites, typed);

  QTest::keyClick(frmMain, Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(frmMain->sites(), (std::array<calc::Site, 2>{}));
  app::openNamedFile({"zakresomat", path});
  QCOMPARE(frmMain->sites(), typed);
  QVERIFY(inSites([&] {
    QCOMPARE(frmMiejsca->ends[0].edtNazwa->text(), "Dach hali B");
    QCOMPARE(frmMiejsca->ends[0].edtWspolrzedne->text(),
             core(calc::geoPointText(*typed[0].point, ',')));
    press(Qt::Key_Return);
  }));
  QVERIFY(!frmMain->isWindowModified());
}

QTEST_MAIN(SitesTest)
#include "tst_sites.moc"
