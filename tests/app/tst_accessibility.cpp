// The windows as a screen reader meets them through Qt's accessibility
// interfaces: every control that takes the focus or a click has a name of
// its own, the picture-and-label commands are buttons that can be pressed,
// and the values speak with their captions.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "about/formAbout.h"
#include "app/formMiejsca.h"
#include "app/formNotatka.h"
#include "app/mainForm.h"
#include "settings/formOpcje.h"
#include "sheets/formBrevan.h"
#include "sheets/sheetForm.h"
#include "tests/app/driving.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"

using zk_test::activate;
using zk_test::backToMain;
using zk_test::press;
using zk_test::tabTo;
using zk_test::WhenShown;
namespace widgets = zakresomat::widgets;

namespace {

QAccessibleInterface* spoken(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) { return spoken(object)->text(QAccessible::Name); }

// What a reader announces as what the control is. On Linux Qt names a list
// by its current item, as ATK does, and labels it through a relation to
// its frame; elsewhere the name says it.
QString heardAs(QAccessibleInterface* node) {
  if (node->role() == QAccessible::ComboBox &&
      node->text(QAccessible::Name) == node->text(QAccessible::Value)) {
    QStringList labels;
    for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
      labels << label->text(QAccessible::Name);
    }
    return labels.join(' ');
  }
  return node->text(QAccessible::Name);
}

bool pressable(QAccessibleInterface* node) {
  const QAccessibleActionInterface* actions = node->actionInterface();
  return actions && (actions->actionNames().contains(QAccessibleActionInterface::pressAction()) ||
                     actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

void press(QObject* object) {
  spoken(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The titles of the window's frames: a control named by one of them was
// named by the frame it stands in, not for what it is.
QStringList frameTitles(QWidget* window) {
  QStringList titles;
  for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
    titles << box->title().trimmed();
  }
  for (const widgets::Frame* frame : window->findChildren<widgets::Frame*>()) {
    titles << frame->caption().trimmed();
  }
  titles.removeAll(QString());
  return titles;
}

// Walks the window's accessible tree, both pages of a dialog included, and
// lists what the user can focus or press without a name of its own.
void walk(QAccessibleInterface* node, QWidget* window, const QStringList& titles,
          QStringList& unnamed) {
  auto* widget = qobject_cast<QWidget*>(node->object());
  if (widget && widget->window() != window) {
    return;  // a list's drop-down is a window of its own
  }
  const bool focusable =
      widget && widget->focusPolicy() != Qt::NoFocus && widget->focusProxy() == nullptr;
  if (focusable || pressable(node)) {
    const QString name = heardAs(node).trimmed();
    if (name.isEmpty() || titles.contains(name)) {
      unnamed << QStringLiteral("%1 '%2'").arg(
          node->object() ? node->object()->metaObject()->className() : "?", name);
    }
  }
  for (int i = 0; i < node->childCount(); ++i) {
    walk(node->child(i), window, titles, unnamed);
  }
}

// The settings accepted as they open (Ctrl+O, OK), then Calculate (Ctrl+L).
void calculateDefaults() {
  WhenShown settings(frmOpcje, [] { QTest::mouseClick(frmOpcje->btnOK, Qt::LeftButton); });
  QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
  QVERIFY(settings.shown && !settings.leftOpen);
  backToMain();
  QTest::keyClick(frmMain, Qt::Key_L, Qt::ControlModifier);
}

}  // namespace

class AccessibilityTest : public zk_test::ProgramTest {
  Q_OBJECT

 private slots:
  void everyControlHasAName_data();
  void everyControlHasAName();
  void dialogControlsSayTheirSet();
  void commandsArePressButtons();
  void coveredCommandsAreNeitherSeenNorPressed();
  void valuesSpeakWithTheirCaptions();
  void antennaPictureIsNamedAfterItsAntenna();
  void aboutCloseButtonAndAddressLink();
  void commandStaysAButtonWhenAReaderAskedFirst();
};

void AccessibilityTest::everyControlHasAName_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("main window") << "main";
  QTest::newRow("settings dialog") << "settings";
  QTest::newRow("About window") << "about";
  QTest::newRow("antenna sheet") << "sheet";
  QTest::newRow("note window") << "note";
  QTest::newRow("sites window") << "sites";
}

void AccessibilityTest::everyControlHasAName() {
  QFETCH(QString, window);
  if (window == "note" && frmNotatka == nullptr) {
    frmNotatka = new TfrmNotatka(frmMain);  // as the main window makes it when first asked
  }
  if (window == "sites" && frmMiejsca == nullptr) {
    frmMiejsca = new TfrmMiejsca(frmMain);
  }
  QWidget* shown = window == "main"       ? static_cast<QWidget*>(frmMain)
                   : window == "settings" ? static_cast<QWidget*>(frmOpcje)
                   : window == "about"    ? static_cast<QWidget*>(frmAbout)
                   : window == "note"     ? static_cast<QWidget*>(frmNotatka)
                   : window == "sites"    ? static_cast<QWidget*>(frmMiejsca)
                                          : zakresomat::sheets::frmBrevan;
  frmOpcje->Reset();  // what the main window does before each showing
  QStringList unnamed;
  walk(spoken(shown), shown, frameTitles(shown), unnamed);
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

// Both pages hold the same controls; each says which set it belongs to.
void AccessibilityTest::dialogControlsSayTheirSet() {
  frmOpcje->Reset();
  for (const int setNo : {1, 2}) {
    QWidget* page = setNo == 1 ? frmOpcje->TabSheet1 : frmOpcje->TabSheet2;
    const QString set = QStringLiteral("zestaw %1").arg(setNo);
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() ||
          control->window() != frmOpcje) {
        continue;
      }
      QAccessibleInterface* node = spoken(control);
      const QString said = heardAs(node) + " / " + node->text(QAccessible::Description);
      QVERIFY2(said.contains(set), qPrintable(said));
    }
  }
  QVERIFY(spoken(frmOpcje->scrDlugoscKabla02)->text(QAccessible::Description).contains("metrach"));
}

void AccessibilityTest::commandsArePressButtons() {
  for (QWidget* command :
       {static_cast<QWidget*>(frmMain->imgOpcje), static_cast<QWidget*>(frmMain->lblOpcje),
        static_cast<QWidget*>(frmMain->imgOblicz), static_cast<QWidget*>(frmMain->lblOblicz)}) {
    QCOMPARE(spoken(command)->role(), QAccessible::Button);
    QVERIFY(pressable(spoken(command)));
    QCOMPARE(command->focusPolicy(), Qt::NoFocus);
  }
  QCOMPARE(nameOf(frmMain->imgOpcje), "Ustawienia");
  QCOMPARE(nameOf(frmMain->lblOpcje), "Ustawienia");
  QCOMPARE(nameOf(frmMain->imgOblicz), "Oblicz");
  QCOMPARE(nameOf(frmMain->lblOblicz), "Oblicz");

  // "Ustawienia" opens the dialog, whose OK accepts the defaults.
  WhenShown settings(frmOpcje, [] { QTest::mouseClick(frmOpcje->btnOK, Qt::LeftButton); });
  press(frmMain->lblOpcje);
  QTRY_VERIFY(settings.shown);
  QVERIFY(!settings.leftOpen);
  QVERIFY(frmMain->link.UstawieniaOK);
  backToMain();

  press(frmMain->imgOblicz);
  QTRY_VERIFY(frmMain->GroupBox4->isVisible());
  QCOMPARE(frmMain->lbl11mb->text(), "94 m");
}

// In the result view the lower panel lies over the four commands: a reader
// neither shows nor presses them, as the mouse cannot reach them there.
void AccessibilityTest::coveredCommandsAreNeitherSeenNorPressed() {
  calculateDefaults();
  QVERIFY(frmMain->GroupBox4->isVisible());

  WhenShown opened(frmOpcje, [] {});
  for (QWidget* command :
       {static_cast<QWidget*>(frmMain->imgOpcje), static_cast<QWidget*>(frmMain->lblOpcje)}) {
    QVERIFY(spoken(command)->state().invisible);
    QVERIFY(!pressable(spoken(command)));
    press(command);
  }
  QTest::qWait(0);
  QVERIFY(!opened.shown);
}

// Every label that Calculate writes reads with its caption, and its name
// follows each new value.
void AccessibilityTest::valuesSpeakWithTheirCaptions() {
  QCOMPARE(nameOf(frmMain->lbl11mb), "Odległość przy 11 Mb: 0");
  QMap<widgets::TextLabel*, QString> before;
  for (widgets::TextLabel* label : frmMain->findChildren<widgets::TextLabel*>()) {
    before[label] = label->text();
  }
  calculateDefaults();

  QCOMPARE(nameOf(frmMain->lbl11mb), "Odległość przy 11 Mb: 94 m");
  QCOMPARE(nameOf(frmMain->lblZasiegMax),
           "Maksymalny zasięg zestawu przy stabilnej prędkości 1 Mb: 234 m");
  QCOMPARE(nameOf(frmMain->lblDevice02), "Urządzenie, zestaw 2: Interepoch Acces Point");
  QCOMPARE(nameOf(frmMain->lblStrataZestaw1), "Strata na kablu i złączu, zestaw 1: 1,74 dBi");
  int written = 0;
  for (auto [label, text] : before.asKeyValueRange()) {
    if (label->text() != text) {
      ++written;
      const QString name = nameOf(label);
      QVERIFY2(name.endsWith(": " + label->text()) && name.size() > label->text().size() + 2,
               qPrintable(name));
    }
  }
  QCOMPARE(written, 17);  // four set values and the loss twice, seven ranges
}

void AccessibilityTest::antennaPictureIsNamedAfterItsAntenna() {
  // Presses Down `steps` times from "Wewnętrzna" of set 2, then OK and Ctrl+L.
  const auto antenna2 = [](int steps) {
    WhenShown settings(frmOpcje, [steps] {
      activate(frmOpcje);
      press(Qt::Key_PageDown, Qt::ControlModifier);
      QVERIFY(tabTo(frmOpcje->optWewnetrzna02));
      for (int i = 0; i < steps; ++i) {
        press(Qt::Key_Down);
      }
      QVERIFY(tabTo(frmOpcje->btnOK));
      press(Qt::Key_Return);
    });
    QTest::keyClick(frmMain, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(settings.shown && !settings.leftOpen);
    backToMain();
    QTest::keyClick(frmMain, Qt::Key_L, Qt::ControlModifier);
  };
  antenna2(1);
  QCOMPARE(nameOf(frmMain->imgAntenna02), "Brevan");
  antenna2(8);  // "Inna" keeps the Brevan picture
  QCOMPARE(frmMain->lblAntenna02->text(), "Inna");
  QCOMPARE(nameOf(frmMain->imgAntenna02), "Brevan");
  antenna2(0);  // the internal antenna has no picture
  QVERIFY(frmMain->imgAntenna02->isEmpty());
  QCOMPARE(nameOf(frmMain->imgAntenna02), QString());
}

// "Zamknij" is a button that closes the window, and the address a link
// named by the address it shows.
void AccessibilityTest::aboutCloseButtonAndAddressLink() {
  WhenShown about(frmAbout, [] {
    QCOMPARE(spoken(frmAbout->lblUrl)->role(), QAccessible::Link);
    QCOMPARE(nameOf(frmAbout->lblUrl), frmAbout->lblUrl->text());
    QVERIFY(pressable(spoken(frmAbout->lblUrl)));

    QCOMPARE(spoken(frmAbout->lblClose)->role(), QAccessible::Button);
    QCOMPARE(nameOf(frmAbout->lblClose), "Zamknij");
    press(frmAbout->lblClose);
    QTRY_VERIFY(!frmAbout->isVisible());
  });
  QTest::keyClick(frmMain, Qt::Key_A, Qt::AltModifier);
  QVERIFY(about.shown && !about.leftOpen);
}

// With a screen reader running, Qt makes a label's interface as soon as the
// label gets its first text, before the window marks it as a command.
void AccessibilityTest::commandStaysAButtonWhenAReaderAskedFirst() {
  widgets::TextLabel label(QStringLiteral("Oblicz"), nullptr);
  QCOMPARE(spoken(&label)->role(), QAccessible::StaticText);
  widgets::exposeAsCommand(&label, QAccessible::Button);
  QCOMPARE(spoken(&label)->role(), QAccessible::Button);
  QCOMPARE(nameOf(&label), "Oblicz");
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
