// The settings dialog as a user drives it: clicks on tabs, buttons and
// antennas, keys in the lists, the bars and the gain boxes. Data messages and
// error reports are recorded instead of shown, so nothing blocks.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "calc/zestaw.h"
#include "settings/editableList.h"
#include "settings/formOpcje.h"
#include "widgets/errorReport.h"

using zakresomat::calc::Link;
using zakresomat::calc::TZestaw;
using zakresomat::settings::EditableList;

namespace {

// Caption the dialog hands to its message box for a data error. Tests compare whole "caption|text"
// strings built from it, so it and the two texts below must match the dialog's strings character
// for character.
const QString kDataCaption = QStringLiteral("Blad danych");
// Text for a rejected set-1 gain. kBadGain2 differs only in the set number, which lets a test tell
// which set was rejected and in what order the two messages came.
const QString kBadGain1 =
    QStringLiteral("Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1");
const QString kBadGain2 =
    QStringLiteral("Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 2");

// Puts every field of a set on one line so that a failing COMPARE_LINK shows both sides. Doubles
// use 'g' with 17 significant digits, which is enough to tell apart two doubles that differ only
// in their last bit. Two such gains would otherwise print alike while still comparing unequal.
QString describe(const TZestaw& set) {
  return QStringLiteral(
             "{Zysk %1, Antena '%2' (%3), Urzadzenie '%4' (%5), Kabel '%6' %7 dB/m, %8 m}")
      .arg(set.Zysk, 0, 'g', 17)
      .arg(QString::fromStdString(set.Antena))
      .arg(set.RodzajAnteny)
      .arg(QString::fromStdString(set.Urzadzenie))
      .arg(set.RodzajUrzadzenia)
      .arg(QString::fromStdString(set.Kabel))
      .arg(set.StrataNaMetr, 0, 'g', 17)
      .arg(set.DlugoscKabla);
}

// Joins both sets and the accepted flag into the text COMPARE_LINK prints when a comparison fails.
QString describe(const Link& link) {
  return describe(link.Zestaw1) + QStringLiteral(" / ") + describe(link.Zestaw2) +
         (link.UstawieniaOK ? QStringLiteral(" accepted") : QStringLiteral(" not accepted"));
}

// What OK straight after opening stores.
TZestaw defaultSet(double gain) {
  // Only the gain differs between the two sets, which is why the caller passes it in.
  TZestaw set;
  set.Zysk = gain;
  set.Antena = "Wewnętrzna";
  set.RodzajAnteny = 1;
  set.Urzadzenie = "Interepoch Acces Point";
  set.RodzajUrzadzenia = 0;
  set.Kabel = "RG-58";
  set.DlugoscKabla = 1;
  set.StrataNaMetr = 0.8;
  return set;
}

// The link after OK straight after Reset: set 1 has gain 1.0 and set 2 has 1.01, the same
// Zysk01/Zysk02 that createdStateAndFirstReset checks, and UstawieniaOK is true.
Link defaultLink() {
  Link link;
  link.Zestaw1 = defaultSet(1.0);
  link.Zestaw2 = defaultSet(1.01);
  link.UstawieniaOK = true;
  return link;
}

// A macro rather than a function, so that QVERIFY2 reports the caller's file and line and returns
// from the calling test slot on failure. It needs operator== on the compared type and a describe
// overload for it; both Link and TZestaw are used with it.
#define COMPARE_LINK(actual, expected)                                     \
  QVERIFY2((actual) == (expected),                                         \
           qPrintable(QStringLiteral("\n   actual: ") + describe(actual) + \
                      QStringLiteral("\n expected: ") + describe(expected)))

}  // namespace

// init builds a fresh link and dialog before every slot and cleanup destroys them after it, so
// nothing one test changes reaches the next.
class TestFormOpcje : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void createdStateAndFirstReset();
  void okAfterOpeningStoresBothSets();
  void reopeningResetsWhatWasLeft();
  void antennaChoiceTouchesOnlyItsSet();
  void innaAfterTarvoXpOffersItsText();
  // QtTest pairs each X_data slot with X and runs X once for each newRow, fetching that row's
  // columns with QFETCH.
  void typedGain_data();
  void typedGain();
  void bothGainsBadGiveTwoMessages();
  void failedOkWritesNothing_data();
  void failedOkWritesNothing();
  void overflowIsReportedAndWritesNothing_data();
  void overflowIsReportedAndWritesNothing();
  void typingInDeviceList_data();
  void typingInDeviceList();
  void foreignCableKeepsEarlierCable_data();
  void foreignCableKeepsEarlierCable();
  void barStopsAtItsEnds();
  void leavingWithoutOkWritesNothing_data();
  void leavingWithoutOkWritesNothing();
  void enterPressesOnlyAFocusedButton();

 private:
  void open();
  void acceptDefaults();
  void showPage(int index);
  void choose(QRadioButton* button);
  void clickButton(QPushButton* button);
  void retype(QWidget* box, const QString& text);
  void pressKey(QWidget* widget, Qt::Key key, int times = 1);
  QStringList recordedMessages() const { return messages_; }

  // cleanup destroys the dialog first and then the link it was built from, so the dialog is never
  // left holding a link that is gone.
  std::unique_ptr<Link> link_;
  std::unique_ptr<TfrmOpcje> dialog_;
  QStringList messages_;  // "caption|text" of each data message, in order
  QStringList errors_;    // the same for the error report
  // Runs inside the message callback, after the message is recorded and before control returns to
  // the dialog. failedOkWritesNothing uses it to copy the link while the message would be on
  // screen.
  std::function<void()> onMessage_;
};

void TestFormOpcje::init() {
  // Fixes the default QLocale, so anything the dialog formats or parses through it behaves the
  // same on every machine that runs the test.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  messages_.clear();
  errors_.clear();
  // Clears a hook a previous test may have left pointing at its own locals.
  onMessage_ = nullptr;
  // Sends the error report to errors_ instead of a modal box, so nothing blocks. cleanup installs
  // an empty function again, so this lambda, which captures this, is not left installed.
  zakresomat::widgets::setErrorBox([this](const QString& caption, const QString& text) {
    errors_ << caption + QLatin1Char('|') + text;
  });
  link_ = std::make_unique<Link>();
  dialog_ = std::make_unique<TfrmOpcje>(*link_);
  // A comma goes with the Polish locale; typedGain replaces it for each of its rows.
  dialog_->setDecimalSeparator(',');
  dialog_->setMessageBox([this](const QString& caption, const QString& text) {
    messages_ << caption + QLatin1Char('|') + text;
    if (onMessage_) {
      onMessage_();
    }
  });
}

void TestFormOpcje::cleanup() {
  // Destroying the dialog before the link keeps the order noted at link_.
  dialog_.reset();
  link_.reset();
  zakresomat::widgets::setErrorBox({});
  // Every test must leave its windows closed. A window still visible here fails the test and names
  // itself by its title, which catches a dialog left open after a failed OK.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
  }
}

// What the main window does: reset, then show modally. A window manager
// gives a newly opened dialog the keyboard; offscreen, the test does.
void TestFormOpcje::open() {
  // Reset comes before showing, as in the main window. QDialog::open shows the dialog window-modal
  // and returns at once, so the test goes on driving it.
  dialog_->Reset();
  dialog_->open();
  QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
  // The key events sent later go to the focus widget, so the test waits until the platform reports
  // the dialog's window as focused.
  dialog_->windowHandle()->requestActivate();
  QTRY_COMPARE(QGuiApplication::focusWindow(), dialog_->windowHandle());
}

void TestFormOpcje::acceptDefaults() {
  open();
  clickButton(dialog_->btnOK);
  QVERIFY(!dialog_->isVisible());
  COMPARE_LINK(*link_, defaultLink());
}

void TestFormOpcje::showPage(int index) {
  // Clicking the centre of the tab's rectangle switches pages through the tab bar, as a user does,
  // rather than through setCurrentIndex.
  QTabBar* tabs = dialog_->PageControl->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  QCOMPARE(dialog_->PageControl->currentIndex(), index);
}

void TestFormOpcje::choose(QRadioButton* button) {
  // Buttons on TabSheet1 belong to set 1; any other parent is taken to be page 2. The page is
  // shown first because a button on a hidden page cannot be clicked.
  showPage(button->parentWidget() == dialog_->TabSheet1 ? 0 : 1);
  // On the indicator: the caption's own area is only as wide as its text.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  QVERIFY(button->isChecked());
}

// With no position given, QTest clicks the centre of the button.
void TestFormOpcje::clickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Clicks into a gain box or a list, selects its whole text and types over
// it. Lists complete only what is typed into them while they have the focus.
void TestFormOpcje::retype(QWidget* box, const QString& text) {
  // For an editable list the click goes to its line edit, yet the box itself must then be the
  // focus widget, since completion depends on the list having the focus.
  auto* list = qobject_cast<QComboBox*>(box);
  QTest::mouseClick(list ? list->lineEdit() : box, Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), box);
  // Ctrl+A followed by Delete empties the box, so the new text replaces the old. With empty text
  // the box is left empty, which bothGainsBadGiveTwoMessages relies on.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  // keyClicks sends one key event per character, so a list completes after every letter, as it
  // would for typing.
  QTest::keyClicks(box, text);
}

void TestFormOpcje::pressKey(QWidget* widget, Qt::Key key, int times) {
  // A count of zero or less presses nothing.
  for (int i = 0; i < times; ++i) {
    QTest::keyClick(widget, key);
  }
}

void TestFormOpcje::createdStateAndFirstReset() {
  TfrmOpcje& d = *dialog_;
  // As created, before any showing.
  QCOMPARE(d.Rodzaj01, 0);
  QCOMPARE(d.Rodzaj02, 0);
  for (QRadioButton* button : d.findChildren<QRadioButton*>()) {
    QVERIFY2(!button->isChecked(), qPrintable(button->text()));
  }
  for (EditableList* list :
       {d.cmbRodzajUrzadzenia01, d.cmbRodzajUrzadzenia02, d.cmbKabel01, d.cmbKabel02}) {
    QCOMPARE(list->position(), -1);
    QCOMPARE(list->currentText(), QString());
  }
  QCOMPARE(d.maskInna01->text(), QString());
  QCOMPARE(d.lblDlugoscKabla01->text(), QStringLiteral("1 m"));

  // Leaves the second page current, so the check below proves that Reset goes back to the first
  // page.
  d.PageControl->setCurrentIndex(1);
  open();
  QCOMPARE(d.windowTitle(), QStringLiteral("Opcje"));
  // Size and position are compared exactly, so a change to the dialog's geometry fails here.
  QCOMPARE(d.size(), QSize(409, 439));
  QCOMPARE(d.pos(), QPoint(215, 96));
  QCOMPARE(d.PageControl->currentWidget(), d.TabSheet1);
  QCOMPARE(d.PageControl->tabText(0), QStringLiteral("Zestaw 01"));
  QCOMPARE(d.PageControl->tabText(1), QStringLiteral("Zestaw 02"));
  QCOMPARE(d.Rodzaj01, 1);
  QCOMPARE(d.Rodzaj02, 1);
  // Both gains are compared with ==. Set 2's 1.01 still shows as "1" in its gain box below.
  QVERIFY(d.Zysk01 == 1.0);
  QVERIFY(d.Zysk02 == 1.01);
  QVERIFY(d.optWewnetrzna01->isChecked());
  QVERIFY(d.optWewnetrzna02->isChecked());
  for (QLineEdit* box : {d.maskInna01, d.maskInna02}) {
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->text(), QStringLiteral("1"));
  }
  for (QLabel* label : {d.lblDlugoscKabla01, d.lblDlugoscKabla02}) {
    QCOMPARE(label->text(), QStringLiteral("1 m"));
  }
  for (EditableList* list : {d.cmbRodzajUrzadzenia01, d.cmbRodzajUrzadzenia02}) {
    QCOMPARE(list->position(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("Interepoch Acces Point"));
  }
  for (EditableList* list : {d.cmbKabel01, d.cmbKabel02}) {
    QCOMPARE(list->position(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("RG-58"));
  }
  // cleanup fails any test that leaves a window visible.
  dialog_->close();
}

void TestFormOpcje::okAfterOpeningStoresBothSets() {
  acceptDefaults();
  // Accepting the defaults must raise neither a data message nor an error report.
  QVERIFY(messages_.isEmpty());
  QVERIFY(errors_.isEmpty());
}

void TestFormOpcje::reopeningResetsWhatWasLeft() {
  TfrmOpcje& d = *dialog_;
  open();
  choose(d.optTarvoXP02);
  QCOMPARE(d.maskInna02->text(), QStringLiteral("22"));
  showPage(0);
  // The bar moves one metre per arrow press, so 24 presses from 1 give 25 m.
  pressKey(d.scrDlugoscKabla01, Qt::Key_Right, 24);
  QCOMPARE(d.lblDlugoscKabla01->text(), QStringLiteral("25 m"));
  retype(d.cmbKabel01, QStringLiteral("Koncentryk"));
  clickButton(d.btnAnuluj);
  QVERIFY(!d.isVisible());

  // The second opening must undo all three changes that Anuluj left behind: the antenna, the bar
  // and the list text.
  open();
  QVERIFY(d.optWewnetrzna02->isChecked());
  QCOMPARE(d.Rodzaj02, 1);
  QVERIFY(d.Zysk02 == 1.01);
  QVERIFY(!d.maskInna02->isEnabled());
  QCOMPARE(d.maskInna02->text(), QStringLiteral("1"));
  QCOMPARE(d.scrDlugoscKabla01->value(), 1);
  QCOMPARE(d.lblDlugoscKabla01->text(), QStringLiteral("1 m"));
  QCOMPARE(d.cmbKabel01->currentText(), QStringLiteral("RG-58"));
  // OK straight after reopening stores exactly the defaults, so nothing from the cancelled session
  // is written.
  clickButton(d.btnOK);
  COMPARE_LINK(*link_, defaultLink());

  // With "Wewnętrzna" already checked the reset runs no antenna handler; one
  // that ran would set the pending kind back to 1.
  d.Rodzaj01 = 0;
  d.Rodzaj02 = 0;
  d.Reset();
  QCOMPARE(d.Rodzaj01, 0);
  QCOMPARE(d.Rodzaj02, 0);
}

void TestFormOpcje::antennaChoiceTouchesOnlyItsSet() {
  TfrmOpcje& d = *dialog_;
  open();
  // The choice sets kind 8 and gain 17 in set 1 and shows "17". Set 2's kind, gain and box stay as
  // Reset left them.
  choose(d.optOrbelXP01);
  QCOMPARE(d.Rodzaj01, 8);
  QVERIFY(d.Zysk01 == 17.0);
  QCOMPARE(d.maskInna01->text(), QStringLiteral("17"));
  QCOMPARE(d.Rodzaj02, 1);
  QVERIFY(d.Zysk02 == 1.01);
  QCOMPARE(d.maskInna02->text(), QStringLiteral("1"));

  // "Tarvo Mini" computes with 18.1 in set 1 and 18.0 in set 2, both showing
  // "19"; "Brevan" shows "18" and computes with 15.
  choose(d.optTarvoMini01);
  choose(d.optTarvoMini02);
  QCOMPARE(d.maskInna01->text(), QStringLiteral("19"));
  QCOMPARE(d.maskInna02->text(), QStringLiteral("19"));
  choose(d.optBrevan01);
  QCOMPARE(d.maskInna01->text(), QStringLiteral("18"));
  // OK stores each set's computed gain, not its box text: set 1 stores 15 while its box shows
  // "18", and set 2 stores 18.0 while its box shows "19".
  clickButton(d.btnOK);
  QVERIFY(link_->Zestaw1.Zysk == 15.0);
  QCOMPARE(link_->Zestaw1.Antena, std::string("Brevan"));
  QCOMPARE(link_->Zestaw1.RodzajAnteny, 2);
  QVERIFY(link_->Zestaw2.Zysk == 18.0);
  QCOMPARE(link_->Zestaw2.Antena, std::string("Tarvo Mini"));
  QCOMPARE(link_->Zestaw2.RodzajAnteny, 6);
}

void TestFormOpcje::innaAfterTarvoXpOffersItsText() {
  TfrmOpcje& d = *dialog_;
  open();
  // A catalogue antenna leaves the gain box disabled.
  choose(d.optTarvoXP01);
  QVERIFY(!d.maskInna01->isEnabled());
  // Choosing "Inna" enables the box and keeps the text of the antenna chosen before it, so OK
  // parses "22" and stores 22.0.
  choose(d.optInna01);
  QVERIFY(d.maskInna01->isEnabled());
  QCOMPARE(d.maskInna01->text(), QStringLiteral("22"));
  QCOMPARE(d.Rodzaj01, 9);
  QVERIFY(d.Zysk01 == 20.1);  // kept, and not what OK stores
  clickButton(d.btnOK);
  QVERIFY(!d.isVisible());
  QVERIFY(link_->Zestaw1.Zysk == 22.0);
  QCOMPARE(link_->Zestaw1.Antena, std::string("Inna"));
  QCOMPARE(link_->Zestaw1.RodzajAnteny, 9);
}

void TestFormOpcje::typedGain_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<char>("separator");
  QTest::addColumn<bool>("converts");
  QTest::addColumn<double>("gain");

  // The conversion itself has its own tests; these show the dialog hands
  // over the text and the user's separator, and reports a failure.
  QTest::newRow("point under point") << "12.5" << '.' << true << 12.5;
  // Under a comma separator "12.5" fails to convert, so the dialog reports the set-1 message and
  // stays open.
  QTest::newRow("point under comma") << "12.5" << ',' << false << 0.0;
}

void TestFormOpcje::typedGain() {
  QFETCH(QString, text);
  QFETCH(char, separator);
  QFETCH(bool, converts);
  QFETCH(double, gain);
  TfrmOpcje& d = *dialog_;
  // Set before opening, so this row's separator is in force for the OK below.
  d.setDecimalSeparator(separator);
  open();
  choose(d.optInna01);
  retype(d.maskInna01, text);
  // The box takes the typed text unchanged, so any failure below comes from the conversion, not
  // from the typing.
  QCOMPARE(d.maskInna01->text(), text);
  clickButton(d.btnOK);

  if (converts) {
    QVERIFY(messages_.isEmpty());
    QVERIFY(!d.isVisible());
    Link expected = defaultLink();
    expected.Zestaw1.Zysk = gain;
    expected.Zestaw1.Antena = "Inna";
    expected.Zestaw1.RodzajAnteny = 9;
    COMPARE_LINK(*link_, expected);
  } else {
    // Only set 1 is reported. The link still equals a default-constructed Link, since no OK has
    // succeeded yet.
    QCOMPARE(messages_, QStringList{kDataCaption + QLatin1Char('|') + kBadGain1});
    QVERIFY(d.isVisible());
    COMPARE_LINK(*link_, Link{});
    // Closed by hand because the failed OK left the dialog open.
    d.close();
  }
  QVERIFY(errors_.isEmpty());
}

void TestFormOpcje::bothGainsBadGiveTwoMessages() {
  TfrmOpcje& d = *dialog_;
  open();
  choose(d.optInna01);
  retype(d.maskInna01, QStringLiteral("abc"));
  choose(d.optInna02);
  // An empty gain fails just as "abc" does, so both sets are rejected.
  retype(d.maskInna02, QString());
  clickButton(d.btnOK);
  // Both messages come from one OK, set 1 first, and the link stays a default-constructed Link.
  QCOMPARE(messages_, (QStringList{kDataCaption + QLatin1Char('|') + kBadGain1,
                                   kDataCaption + QLatin1Char('|') + kBadGain2}));
  QVERIFY(d.isVisible());
  COMPARE_LINK(*link_, Link{});
  // Everything the user entered is still there.
  QCOMPARE(d.maskInna01->text(), QStringLiteral("abc"));
  QVERIFY(d.optInna02->isChecked());
  d.close();
}

// An OK that fails for one set writes nothing for the other either, not even
// while the message is up, and "Anuluj" afterwards leaves the earlier sets.
void TestFormOpcje::failedOkWritesNothing_data() {
  QTest::addColumn<QString>("gain1");  // empty: a catalogue antenna
  QTest::addColumn<QString>("gain2");
  QTest::addColumn<QString>("message");

  // One row fails only the second set after a good first. The other fails the first set while the
  // second uses a catalogue antenna. Neither order may write part of the link.
  QTest::newRow("set 1 good, set 2 bad") << "5"
                                         << "x" << kBadGain2;
  QTest::newRow("set 1 bad, set 2 catalogue") << "x"
                                              << "" << kBadGain1;
}

void TestFormOpcje::failedOkWritesNothing() {
  QFETCH(QString, gain1);
  QFETCH(QString, gain2);
  QFETCH(QString, message);
  TfrmOpcje& d = *dialog_;
  // An accepted OK first, so that "before" differs from a default-constructed Link and any partial
  // write would show.
  acceptDefaults();
  const Link before = *link_;

  open();
  // Edits to a list, to a cable and to a bar, all of which a successful OK would store.
  retype(d.cmbRodzajUrzadzenia01, QStringLiteral("karta"));
  pressKey(d.cmbKabel02, Qt::Key_Down);
  pressKey(d.scrDlugoscKabla02, Qt::Key_End);
  choose(d.optInna01);
  retype(d.maskInna01, gain1);
  if (gain2.isEmpty()) {
    // A catalogue antenna in set 2 converts nothing, so only set 1's message can appear.
    choose(d.optTarvoXP02);
  } else {
    choose(d.optInna02);
    retype(d.maskInna02, gain2);
  }
  Link whileShown;
  // Copies the link from inside the message callback, to show that nothing was written before the
  // message was raised.
  onMessage_ = [&] { whileShown = *link_; };
  clickButton(d.btnOK);

  QCOMPARE(messages_, QStringList{kDataCaption + QLatin1Char('|') + message});
  COMPARE_LINK(whileShown, before);
  COMPARE_LINK(*link_, before);
  QVERIFY(d.isVisible());
  // Anuluj after the failed OK must also leave the earlier sets as they were.
  clickButton(d.btnAnuluj);
  QVERIFY(!d.isVisible());
  COMPARE_LINK(*link_, before);
}

void TestFormOpcje::overflowIsReportedAndWritesNothing_data() {
  QTest::addColumn<QString>("gain1");
  QTest::addColumn<QString>("gain2");  // empty: a catalogue antenna

  // "1E400" and "1e400" are both beyond the range of double, with the exponent letter in either
  // case.
  QTest::newRow("set 1") << "1E400"
                         << "";
  QTest::newRow("set 2 after a good set 1") << "5"
                                            << "1e400";
}

void TestFormOpcje::overflowIsReportedAndWritesNothing() {
  QFETCH(QString, gain1);
  QFETCH(QString, gain2);
  TfrmOpcje& d = *dialog_;
  acceptDefaults();
  const Link before = *link_;

  open();
  choose(d.optInna01);
  retype(d.maskInna01, gain1);
  if (!gain2.isEmpty()) {
    choose(d.optInna02);
    retype(d.maskInna02, gain2);
  }
  clickButton(d.btnOK);

  // The overflow goes to the error report, not to the data message box, and its caption and text
  // are compared exactly.
  QCOMPARE(errors_, QStringList{QStringLiteral("Zakresomat|Floating point overflow.")});
  QVERIFY(messages_.isEmpty());
  QVERIFY(d.isVisible());
  COMPARE_LINK(*link_, before);
  d.close();
}

void TestFormOpcje::typingInDeviceList_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("backspace");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("shown");

  // Rows: a prefix in any case picks its item and shows the item's own spelling; a longer prefix
  // picks a later item; text that begins no item keeps position -1 and the typed text; a letter
  // after a completed prefix keeps the completion's capitals ("d-lx" shows "D-Lx"); Backspace
  // deletes the completed tail and leaves "LIN" with position -1.
  QTest::newRow("beginning of an item, any case") << "link" << false << 3 << "LINKSYS AP WAP 11";
  QTest::newRow("longer beginning picks the later item")
      << "interepoch p" << false << 1 << "Interepoch PCMCIA";
  QTest::newRow("begins no item") << "Moja karta" << false << -1 << "Moja karta";
  QTest::newRow("item, then a letter of no item") << "d-lx" << false << -1 << "D-Lx";
  QTest::newRow("completion deleted") << "lin" << true << -1 << "LIN";
}

void TestFormOpcje::typingInDeviceList() {
  QFETCH(QString, typed);
  QFETCH(bool, backspace);
  QFETCH(int, position);
  QFETCH(QString, shown);
  TfrmOpcje& d = *dialog_;
  open();
  retype(d.cmbRodzajUrzadzenia01, typed);
  if (backspace) {
    pressKey(d.cmbRodzajUrzadzenia01, Qt::Key_Backspace);
  }
  QCOMPARE(d.cmbRodzajUrzadzenia01->position(), position);
  QCOMPARE(d.cmbRodzajUrzadzenia01->currentText(), shown);

  clickButton(d.btnOK);
  QVERIFY(!d.isVisible());
  const TZestaw& set = link_->Zestaw1;
  // With no matching item, OK stores an empty device name and kind 255. Otherwise it stores the
  // shown text and the item's position.
  if (position < 0) {
    QCOMPARE(set.Urzadzenie, std::string());
    QCOMPARE(set.RodzajUrzadzenia, 255);
  } else {
    QCOMPARE(QString::fromStdString(set.Urzadzenie), shown);
    QCOMPARE(int(set.RodzajUrzadzenia), position);
  }
  // Typing in set 1's list leaves set 2 at its defaults.
  COMPARE_LINK(link_->Zestaw2, defaultSet(1.01));
}

void TestFormOpcje::foreignCableKeepsEarlierCable_data() {
  QTest::addColumn<bool>("acceptedBefore");  // an OK with "H-155" came first
  QTest::addColumn<QString>("cable");
  QTest::addColumn<double>("lossPerMetre");

  // The first row has no earlier cable, so the typed cable stores an empty name and a loss of 0.
  // In the second row, the cable and its 0.62 dB/m loss from the earlier OK stay.
  QTest::newRow("first OK") << false << "" << 0.0;
  QTest::newRow("after H-155") << true << "H-155" << 0.62;
}

void TestFormOpcje::foreignCableKeepsEarlierCable() {
  QFETCH(bool, acceptedBefore);
  QFETCH(QString, cable);
  QFETCH(double, lossPerMetre);
  TfrmOpcje& d = *dialog_;
  if (acceptedBefore) {
    open();
    // One press of Down moves from the first list item to the second.
    pressKey(d.cmbKabel01, Qt::Key_Down);
    QCOMPARE(d.cmbKabel01->position(), 1);
    clickButton(d.btnOK);
    QCOMPARE(link_->Zestaw1.Kabel, std::string("H-155"));
  }

  open();
  retype(d.cmbKabel01, QStringLiteral("Koncentryk"));
  QCOMPARE(d.cmbKabel01->position(), -1);
  // Eleven presses from 1 give 12 m. The length is stored even though the typed cable is not.
  pressKey(d.scrDlugoscKabla01, Qt::Key_Right, 11);
  clickButton(d.btnOK);
  QVERIFY(!d.isVisible());
  QCOMPARE(QString::fromStdString(link_->Zestaw1.Kabel), cable);
  QVERIFY(link_->Zestaw1.StrataNaMetr == lossPerMetre);
  QCOMPARE(link_->Zestaw1.DlugoscKabla, 12);
  // Set 2's cable is untouched in both rows.
  QCOMPARE(link_->Zestaw2.Kabel, std::string("RG-58"));
}

void TestFormOpcje::barStopsAtItsEnds() {
  TfrmOpcje& d = *dialog_;
  open();
  showPage(1);
  QScrollBar* bar = d.scrDlugoscKabla02;
  // Left at the minimum stays at 1, and End goes to the maximum, 40.
  pressKey(bar, Qt::Key_Left);
  QCOMPARE(bar->value(), 1);
  QCOMPARE(d.lblDlugoscKabla02->text(), QStringLiteral("1 m"));
  pressKey(bar, Qt::Key_End);
  QCOMPARE(d.lblDlugoscKabla02->text(), QStringLiteral("40 m"));
  // Two presses of Right and one of PageDown at the maximum leave 40.
  pressKey(bar, Qt::Key_Right, 2);
  pressKey(bar, Qt::Key_PageDown);
  QCOMPARE(bar->value(), 40);
  QCOMPARE(d.lblDlugoscKabla02->text(), QStringLiteral("40 m"));
  pressKey(bar, Qt::Key_PageUp);  // one page is one metre
  QCOMPARE(d.lblDlugoscKabla02->text(), QStringLiteral("39 m"));
  // Right brings 39 back to 40, so OK stores 40 for set 2 while set 1 keeps 1.
  pressKey(bar, Qt::Key_Right);
  clickButton(d.btnOK);
  QCOMPARE(link_->Zestaw2.DlugoscKabla, 40);
  QCOMPARE(link_->Zestaw1.DlugoscKabla, 1);
}

void TestFormOpcje::leavingWithoutOkWritesNothing_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Anuluj") << "Anuluj";
  QTest::newRow("Esc") << "Esc";
  QTest::newRow("close button") << "close";
}

void TestFormOpcje::leavingWithoutOkWritesNothing() {
  QFETCH(QString, way);
  TfrmOpcje& d = *dialog_;
  acceptDefaults();
  const Link before = *link_;

  open();
  retype(d.cmbRodzajUrzadzenia01, QStringLiteral("d-l"));
  pressKey(d.cmbKabel01, Qt::Key_Down);
  pressKey(d.scrDlugoscKabla01, Qt::Key_End);
  choose(d.optTarvoDual01);
  choose(d.optInna02);
  retype(d.maskInna02, QStringLiteral("7"));
  if (way == QLatin1String("Anuluj")) {
    clickButton(d.btnAnuluj);
  } else if (way == QLatin1String("Esc")) {
    // Escape sent to the focused gain box reaches the dialog and closes it without OK.
    QTest::keyClick(d.maskInna02, Qt::Key_Escape);
  } else {
    // close() returns true only if the dialog accepted the close event.
    QVERIFY(d.close());
  }
  QVERIFY(!d.isVisible());
  // Whichever way the dialog is left, the changes to both sets are discarded and no message is
  // raised.
  COMPARE_LINK(*link_, before);
  QVERIFY(messages_.isEmpty());
}

// Neither button is the default: Enter in the gain box does nothing, and
// presses OK only when OK has the focus.
void TestFormOpcje::enterPressesOnlyAFocusedButton() {
  TfrmOpcje& d = *dialog_;
  open();
  choose(d.optInna01);
  retype(d.maskInna01, QStringLiteral("3"));
  // With no default button, Return in the line edit leaves the dialog open and UstawieniaOK still
  // false, as in a default-constructed Link.
  QTest::keyClick(d.maskInna01, Qt::Key_Return);
  QVERIFY(d.isVisible());
  QVERIFY(!link_->UstawieniaOK);

  d.btnOK->setFocus();
  // Return on a focused push button clicks it, so OK stores the typed gain 3.0 and closes the
  // dialog.
  QTest::keyClick(d.btnOK, Qt::Key_Return);
  QVERIFY(!d.isVisible());
  QVERIFY(link_->UstawieniaOK);
  QVERIFY(link_->Zestaw1.Zysk == 3.0);
}

// QTEST_MAIN creates the application and runs every private slot, calling init before each and
// cleanup after it. The moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestFormOpcje)
#include "tst_formOpcje.moc"
