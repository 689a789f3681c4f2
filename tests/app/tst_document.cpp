// The link as a file in the window: the "Plik" menu, the title, links
// carried between the window and the batch tool both ways in a comma and a
// point locale, files that are no link, a full disk, the question before
// unsaved changes are lost, the settings dialog and the planning window on
// an open link, the note, the recent files, the command line and a drop.
// Keys go where the user's keyboard sends them; the file dialogs are Qt's
// own, answered by typing a name.
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <deque>
#include <functional>

#include "app/formNotatka.h"
#include "app/mainForm.h"
#include "app/printing.h"
#include "app/recentFiles.h"
#include "app/startup.h"
#include "calc/catalogue.h"
#include "calc/linkFile.h"
#include "plan/formPlan.h"
#include "settings/editableList.h"
#include "settings/formOpcje.h"
#include "tests/app/driving.h"
#include "widgets/errorReport.h"
#include "widgets/identity.h"

using zk_test::activate;
using zk_test::backToMain;
using zk_test::press;
using zk_test::tabTo;
namespace app = zakresomat::app;
namespace calc = zakresomat::calc;
namespace widgets = zakresomat::widgets;

namespace {

void ctrl(Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier) {
  QTest::keyClick(frmMain, key, Qt::ControlModifier | more);
}

// Answers the modal windows that a command opens, in order, as the user
// does: each step waits for a shown modal window of its type and acts on
// it, and the next waits until that one has closed. A modal window that no
// step expects fails the test and is closed, so that no test ever waits on
// a loop nobody answers.
class Modals : public QObject {
 public:
  Modals() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &Modals::look);
    timer_.start();
  }
  ~Modals() override { timer_.stop(); }

  template <typename Window>
  Modals& then(std::function<void(Window*)> act) {
    steps_.push_back({[](QWidget* w) { return qobject_cast<Window*>(w) != nullptr; },
                      [act](QWidget* w) { act(qobject_cast<Window*>(w)); }});
    return *this;
  }

  // Every step has met its window, and no other window showed.
  bool done() const { return steps_.empty() && unexpected.isEmpty(); }
  QString report() const {
    return QStringLiteral("%1 step(s) unanswered; %2")
        .arg(steps_.size())
        .arg(unexpected.join(QStringLiteral(", ")));
  }
  QStringList unexpected;  // the windows that no step expected, or left open

 private:
  struct Step {
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
  };

  void look() {
    QWidget* shown = QApplication::activeModalWidget();
    if (shown == nullptr || !shown->isVisible() || shown == closing_) {
      if (shown == nullptr || !shown->isVisible()) closing_ = nullptr;
      return;
    }
    if (steps_.empty() || !steps_.front().matches(shown)) {
      unexpected << QStringLiteral("%1 \"%2\"")
                        .arg(shown->metaObject()->className(), shown->windowTitle());
      if (auto* box = qobject_cast<QMessageBox*>(shown)) {
        unexpected.last() += QStringLiteral(": ") + box->text();
      }
      closing_ = shown;
      shown->close();
      return;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    closing_ = shown;
    activate(shown);
    step.act(shown);
    if (shown->isVisible()) {  // a step that failed midway
      unexpected << QStringLiteral("left open: %1").arg(shown->metaObject()->className());
      shown->close();
    }
  }

  QTimer timer_;
  std::deque<Step> steps_;
  QPointer<QWidget> closing_;
};

// The file dialog's answer: the name typed into its name field, then Enter;
// an empty name is Esc.
std::function<void(QFileDialog*)> typeName(const QString& path) {
  return [path](QFileDialog* dialog) {
    if (path.isEmpty()) {
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->selectAll();
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
  };
}

enum class Answer { Cancel, Save, Discard };

// The unsaved-changes question answered by a key: Esc cancels, Enter takes
// the default "save", and "do not save" is pressed with Space once the
// focus is on it.
std::function<void(QMessageBox*)> answer(Answer a) {
  return [a](QMessageBox* box) {
    switch (a) {
      case Answer::Cancel:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      case Answer::Save:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case Answer::Discard:
        QAbstractButton* discard = box->button(QMessageBox::Discard);
        QVERIFY(discard);
        QVERIFY(tabTo(discard));
        press(Qt::Key_Space);
        break;
    }
  };
}

// One end of a link: positions (kNoSelection where the box held no entry),
// the length, the antenna kind, and for kind 9 the gain as the user types
// it, with '.' for the separator.
struct End {
  int device;
  int cable;
  int length;
  int antenna;
  const char* gain;
};

struct RoundTrip {
  const char* name;
  End ends[2];
};

constexpr int kNone = calc::kNoSelection;

// clang-format off
const RoundTrip kRoundTrips[] = {
    {"catalogue antennas",              {{3,     2,     4,  8, nullptr},  {2, 1,     10, 5, nullptr}}},
    {"typed gains",                     {{0,     0,     1,  9, "12.5"},   {4, 2,     40, 9, "-3.25"}}},
    {"no device, no cable",             {{kNone, 0,     7,  2, nullptr},  {1, kNone, 3,  9, "7"}}},
    {"0.1, no decimal binary",          {{0,     1,     5,  9, "0.1"},    {0, 0,     1,  1, nullptr}}},
    {"0.1 + 0.2, seventeen digits",     {{2,     2,     2,  9, "0.30000000000000004"}, {3, 1, 9, 9, "1e-7"}}},
    {"long distances in E notation",    {{0,     2,     2,  9, "126.5"},  {0, 2,     2,  9, "127"}}},
};
// clang-format on

QString typed(const char* gain, char separator) {
  return QString::fromLatin1(gain).replace(QLatin1Char('.'), QLatin1Char(separator));
}

double gainOf(const char* gain) {
  double value = 0;
  std::from_chars(gain, gain + std::strlen(gain), value);
  return value;
}

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

QRadioButton* antennaButton(TfrmOpcje& d, int setNo, int kind) {
  const std::array<QRadioButton*, 9> set1{d.optWewnetrzna01, d.optBrevan01,  d.optZelvo01,
                                          d.optMireta01,     d.optTarvoXP01, d.optTarvoMini01,
                                          d.optTarvoDual01,  d.optOrbelXP01, d.optInna01};
  const std::array<QRadioButton*, 9> set2{d.optWewnetrzna02, d.optBrevan02,  d.optZelvo02,
                                          d.optMireta02,     d.optTarvoXP02, d.optTarvoMini02,
                                          d.optTarvoDual02,  d.optOrbelXP02, d.optInna02};
  return (setNo == 1 ? set1 : set2)[std::size_t(kind - 1)];
}

struct Page {
  zakresomat::settings::EditableList* device;
  zakresomat::settings::EditableList* cable;
  QScrollBar* length;
  QLineEdit* gain;
};

Page page(TfrmOpcje& d, int setNo) {
  return setNo == 1
             ? Page{d.cmbRodzajUrzadzenia01, d.cmbKabel01, d.scrDlugoscKabla01, d.maskInna01}
             : Page{d.cmbRodzajUrzadzenia02, d.cmbKabel02, d.scrDlugoscKabla02, d.maskInna02};
}

// Fills one page as the user does; a box without an entry gets a text of
// the user's own, which begins no item.
void fillEnd(TfrmOpcje& d, int setNo, const End& end, char separator) {
  QTabBar* tabs = d.PageControl->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(setNo - 1).center());
  const Page p = page(d, setNo);
  const auto choose = [](zakresomat::settings::EditableList* list, int position, const char* own) {
    if (position == kNone) {
      list->lineEdit()->selectAll();
      QTest::keyClicks(list->lineEdit(), QString::fromUtf8(own));
    } else {
      list->setPosition(position);
    }
  };
  choose(p.device, end.device, "Moja karta");
  choose(p.cable, end.cable, "Moj kabel");
  QCOMPARE(p.device->position(), end.device);
  QCOMPARE(p.cable->position(), end.cable);
  while (p.length->value() < end.length) {
    QTest::keyClick(p.length, Qt::Key_Right);
  }
  QRadioButton* button = antennaButton(d, setNo, end.antenna);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  QVERIFY(button->isChecked());
  if (end.gain) {
    p.gain->selectAll();
    QTest::keyClick(p.gain, Qt::Key_Delete);
    QTest::keyClicks(p.gain, typed(end.gain, separator));
  }
}

// Ctrl+O, then `inside` on the dialog, which must leave it closed.
void settings(const std::function<void(TfrmOpcje&)>& inside) {
  Modals modals;
  modals.then<TfrmOpcje>([&](TfrmOpcje* d) { inside(*d); });
  ctrl(Qt::Key_O);
  QVERIFY2(modals.done(), qPrintable("Ctrl+O: " + modals.report()));
  QVERIFY(!frmOpcje->isVisible());
  backToMain();
}

void pressOK(TfrmOpcje& d) { QTest::mouseClick(d.btnOK, Qt::LeftButton); }

// A change of the link that OK accepts: set 1's cable one metre longer.
void lengthenCable1() {
  settings([](TfrmOpcje& d) {
    QTest::keyClick(d.scrDlugoscKabla01, Qt::Key_Right);
    pressOK(d);
  });
}

QStringList resultTexts() {
  QStringList texts;
  for (const QLabel* label : {frmMain->lbl11mb, frmMain->lbl5mb, frmMain->lbl2mb, frmMain->lbl1mb,
                              frmMain->lblOutOfRange, frmMain->lblZasiegOpt, frmMain->lblZasiegMax,
                              frmMain->lblStrataZestaw1, frmMain->lblStrataZestaw2}) {
    texts << label->text();
  }
  return texts;
}

bool resultView() { return !frmMain->imgLogo->isVisible() && frmMain->GroupBox4->isVisible(); }

// What the platform shows in the title bar.
QString shownTitle() { return frmMain->windowHandle()->title(); }

QByteArray slurp(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void spit(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

struct ToolRun {
  int status = -1;
  QString out;
  QString err;
};

// The batch tool in `locale` (its separator then comes from there).
ToolRun runTool(const QStringList& arguments, const QString& locale = QStringLiteral("C")) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), locale);
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral(ZK_CALC_TOOL), arguments);
  if (!tool.waitForFinished(60000)) {
    return {};
  }
  return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
          QString::fromUtf8(tool.readAllStandardError())};
}

// The nine texts of the link file at `path`, as the batch tool prints them.
QStringList toolTexts(const QString& path, const QString& locale) {
  const ToolRun run = runTool({"--link", path, "--format", "tsv"}, locale);
  if (run.status != 0) {
    qWarning("zakresomat-calc --link: %s", qPrintable(run.err));
    return {};
  }
  return run.out.trimmed().split(QLatin1Char('\t')).mid(0, 9);
}

// The batch tool's words for a link, gains in `separator`.
QStringList words(const RoundTrip& link, char separator) {
  QStringList keys;
  for (int n = 0; n < 2; ++n) {
    const End& end = link.ends[n];
    const QString digit = QString::number(n + 1);
    const auto position = [](int p) {
      return p == kNone ? QStringLiteral("none") : QString::number(p);
    };
    keys << "device" + digit + "=" + position(end.device)
         << "cable" + digit + "=" + position(end.cable)
         << "length" + digit + "=" + QString::number(end.length)
         << "antenna" + digit + "=" + QString::number(end.antenna);
    if (end.gain) keys << "gain" + digit + "=" + typed(end.gain, separator);
  }
  return keys;
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void plikMenuAndItsKeys();
  void titleNamesTheFileAndItsChanges();
  void roundTripThroughTheBatchTool_data();
  void roundTripThroughTheBatchTool();
  void badFileLeavesTheLinkAsItWas_data();
  void badFileLeavesTheLinkAsItWas();
  void fullDiskKeepsTheOldFile();
  void unsavedChangesQuestion_data();
  void unsavedChangesQuestion();
  void neverSavedLinkAsksNothing();
  void settingsShowTheOpenLink();
  void plannedDistanceKeptInTheFile();
  void sitesKeptWhenSaved();
  void noteEditedWithTheKeyboard();
  void reportSavedAndPrintedFromTheMenu();
  void recentFilesMenu();
  void openedFromTheCommandLineAndByADrop();

 private:
  // A link file written by the batch tool: set 2 a Brevan on 16 m, and a
  // typed gain of 12.5 in set 1.
  QString toolFile(const QString& name, const QStringList& more = {});
  // Saves the link with Ctrl+S, the name typed into the save dialog.
  void saveAs(const QString& path);
  void takeMessages(QStringList& into) {
    into = messages_;
    messages_.clear();
  }

  QTemporaryDir dir_;
  QStringList messages_;  // "caption | text" of each error box
  std::string numericLocale_;
};

void DocumentTest::initTestCase() {
  // The recent files go to Qt's test settings, not the user's.
  QStandardPaths::setTestModeEnabled(true);
  app::setupApplication(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
  QVERIFY(dir_.isValid());
  numericLocale_ = std::setlocale(LC_NUMERIC, nullptr);
}

void DocumentTest::init() {
  QSettings(QSettings::UserScope, "Zakresomat", "Zakresomat").clear();
  messages_.clear();
  widgets::setErrorBox(
      [this](const QString& caption, const QString& text) { messages_ << caption + " | " + text; });
  app::createWindows();
  frmMain->setDecimalSeparator(',');
  frmOpcje->setDecimalSeparator(',');
  frmOpcje->setMessageBox(
      [this](const QString& caption, const QString& text) { messages_ << caption + " | " + text; });
  frmMain->show();
  QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void DocumentTest::cleanup() {
  std::setlocale(LC_NUMERIC, numericLocale_.c_str());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != frmMain && window->isVisible()) {
      window->hide();
      QFAIL(qPrintable(QStringLiteral("left open: ") + window->metaObject()->className()));
    }
  }
  app::destroyWindows();
  widgets::setErrorBox({});
  QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
}

QString DocumentTest::toolFile(const QString& name, const QStringList& more) {
  const QString path = dir_.filePath(name);
  QFile::remove(path);
  const ToolRun run = runTool(QStringList{"--separator", ".", "--save", path, "antenna1=9",
                                          "gain1=12.5", "antenna2=2", "length2=16"} +
                              more);
  if (run.status != 0) qWarning("zakresomat-calc --save: %s", qPrintable(run.err));
  return path;
}

void DocumentTest::saveAs(const QString& path) {
  Modals modals;
  modals.then<QFileDialog>(typeName(path));
  ctrl(Qt::Key_S, Qt::ShiftModifier);
  QVERIFY2(modals.done(), qPrintable("Ctrl+Shift+S: " + modals.report()));
  backToMain();
}

// The items of "Plik" in order with their shortcuts; the keys of a file
// are free elsewhere in the window; saving waits for accepted settings,
// like the planning; a screen reader hears each item by its caption.
void DocumentTest::plikMenuAndItsKeys() {
  struct Item {
    QAction* action;
    const char* caption;
    const char* shortcut;
  };
  const QList<Item> expected{
      {frmMain->mnuNowy, "&Nowy", "Ctrl+N"},
      {frmMain->mnuOtworz, "&Otwórz…", "Ctrl+Shift+O"},
      {frmMain->mnuOstatnie->menuAction(), "Ostatnio otwierane", ""},
      {frmMain->mnuZapisz, "&Zapisz", "Ctrl+S"},
      {frmMain->mnuZapiszJako, "Zapisz &jako…", "Ctrl+Shift+S"},
      {frmMain->mnuNotatka, "No&tatka…", ""},
      {frmMain->N2, "", ""},
      {frmMain->mnuDrukuj, "&Drukuj", "Ctrl+P"},
      {frmMain->mnuRaport, "&Raport…", ""},
      {frmMain->mnuDrukujRaport, "Drukuj ra&port…", ""},
      {frmMain->N1, "", ""},
      {frmMain->mnuKoniec, "Ko&niec", "Ctrl+X"},
  };
  const QList<QAction*> items = frmMain->mnuPlik->actions();
  QCOMPARE(items.size(), expected.size());
  for (qsizetype i = 0; i < items.size(); ++i) {
    QCOMPARE(items[i], expected[i].action);
    QCOMPARE(items[i]->text(), QString::fromUtf8(expected[i].caption));
    QCOMPARE(items[i]->shortcut(), QKeySequence(QString::fromLatin1(expected[i].shortcut)));
  }

  // No two items anywhere in the window share a shortcut.
  QList<QKeySequence> shortcuts;
  for (QAction* action : frmMain->findChildren<QAction*>()) {
    if (!action->shortcut().isEmpty()) {
      QVERIFY2(!shortcuts.contains(action->shortcut()), qPrintable(action->shortcut().toString()));
      shortcuts << action->shortcut();
    }
  }
  // The accelerators added here clash with no other item of the menu. ("&Nowy"
  // and "Ko&niec" share N as the issue gives them: N then moves between the
  // two, and Enter chooses.)
  QStringList letters;
  for (QAction* action : items) {
    const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
    letters << (amp < 0 ? QString() : action->text().mid(amp + 1, 1).toLower());
  }
  for (const char* letter : {"o", "z", "j", "t", "d", "r", "p"}) {
    QCOMPARE(letters.count(QString::fromLatin1(letter)), 1);
  }

  for (QAction* item : {frmMain->mnuNowy, frmMain->mnuOtworz, frmMain->mnuNotatka,
                        frmMain->mnuOstatnie->menuAction(), frmMain->mnuKoniec}) {
    QVERIFY2(item->isEnabled(), qPrintable(item->text()));
  }
  QVERIFY(!frmMain->mnuZapisz->isEnabled());
  QVERIFY(!frmMain->mnuZapiszJako->isEnabled());
  {
    Modals none;  // Ctrl+S does nothing before the settings are accepted
    ctrl(Qt::Key_S);
    ctrl(Qt::Key_S, Qt::ShiftModifier);
    QVERIFY(none.unexpected.isEmpty());
  }
  settings(pressOK);
  QVERIFY(frmMain->mnuZapisz->isEnabled());
  QVERIFY(frmMain->mnuZapiszJako->isEnabled());

  // Alt+P opens the menu; a screen reader reads each item without its "&".
  QTest::keyClick(frmMain, Qt::Key_P, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QCOMPARE(menu, frmMain->mnuPlik);
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(menu);
  QStringList heard;
  for (int i = 0; i < spoken->childCount(); ++i) {
    heard << spoken->child(i)->text(QAccessible::Name);
  }
  QCOMPARE(heard,
           QStringList({"Nowy", "Otwórz…", "Ostatnio otwierane", "Zapisz", "Zapisz jako…",
                        "Notatka…", "", "Drukuj", "Raport…", "Drukuj raport…", "", "Koniec"}));
  menu->close();
}

void DocumentTest::titleNamesTheFileAndItsChanges() {
  QCOMPARE(frmMain->windowTitle(), "Zakresomat");
  QCOMPARE(shownTitle(), "Zakresomat");
  settings(pressOK);
  QCOMPARE(shownTitle(), "Zakresomat");  // an unsaved link without a file is no document yet

  const QString path = dir_.filePath("dach hali B.zakres");
  saveAs(path);
  QCOMPARE(frmMain->windowFilePath(), path);
  QCOMPARE(shownTitle(), QString::fromUtf8("dach hali B.zakres — Zakresomat"));
  QCOMPARE(widgets::documentTitle(path), QString::fromUtf8("dach hali B.zakres[*] — Zakresomat"));

  lengthenCable1();
  QVERIFY(frmMain->isWindowModified());
  QCOMPARE(shownTitle(), QString::fromUtf8("dach hali B.zakres* — Zakresomat"));
  ctrl(Qt::Key_S);
  QCOMPARE(shownTitle(), QString::fromUtf8("dach hali B.zakres — Zakresomat"));

  // A change undone is no change.
  lengthenCable1();
  settings([](TfrmOpcje& d) {
    QTest::keyClick(d.scrDlugoscKabla01, Qt::Key_Left);
    pressOK(d);
  });
  QVERIFY(!frmMain->isWindowModified());

  ctrl(Qt::Key_N);
  QCOMPARE(frmMain->windowFilePath(), QString());
  QCOMPARE(shownTitle(), "Zakresomat");
  QVERIFY(!resultView());
  QVERIFY(!frmMain->mnuZapisz->isEnabled());
  QVERIFY(!frmMain->mnuDrukuj->isEnabled());
  QCOMPARE(frmMain->link, calc::Link{});
}

void DocumentTest::roundTripThroughTheBatchTool_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<char>("separator");
  for (int row = 0; row < int(std::size(kRoundTrips)); ++row) {
    QTest::addRow("%s, comma", kRoundTrips[row].name) << row << "pl_PL.UTF-8" << ',';
    QTest::addRow("%s, point", kRoundTrips[row].name) << row << "C" << '.';
  }
}

// Each link goes window -> file -> batch tool and batch tool -> file ->
// window with the same nine texts and the same gains to the bit. The
// process runs in the locale too, so that a reader or writer that followed
// the C library's separator would fail here.
void DocumentTest::roundTripThroughTheBatchTool() {
  QFETCH(int, row);
  QFETCH(QString, locale);
  QFETCH(char, separator);
  if (!std::setlocale(LC_NUMERIC, locale.toLatin1().constData())) {
    QSKIP("no pl_PL.UTF-8 locale: the build makes one with localedef (Debian's locales)");
  }
  const RoundTrip& link = kRoundTrips[row];
  frmMain->setDecimalSeparator(separator);
  frmOpcje->setDecimalSeparator(separator);

  // Window -> file -> batch tool.
  settings([&](TfrmOpcje& d) {
    fillEnd(d, 1, link.ends[0], separator);
    fillEnd(d, 2, link.ends[1], separator);
    pressOK(d);
  });
  ctrl(Qt::Key_L);
  const QStringList shown = resultTexts();
  const std::array<std::uint64_t, 2> gains{bits(frmMain->link.Zestaw1.Zysk),
                                           bits(frmMain->link.Zestaw2.Zysk)};
  for (int n = 0; n < 2; ++n) {
    if (link.ends[n].gain) QCOMPARE(gains[n], bits(gainOf(link.ends[n].gain)));
  }
  const QString saved =
      dir_.filePath(QStringLiteral("window-%1.zakres").arg(QTest::currentDataTag()));
  QFile::remove(saved);
  saveAs(saved);
  QCOMPARE(frmMain->windowFilePath(), saved);
  QCOMPARE(toolTexts(saved, locale), shown);

  // ... and back into a new window through the open dialog.
  ctrl(Qt::Key_N);
  {
    Modals modals;
    modals.then<QFileDialog>(typeName(saved));
    ctrl(Qt::Key_O, Qt::ShiftModifier);
    QVERIFY2(modals.done(), qPrintable(modals.report()));
  }
  QVERIFY(resultView());
  QCOMPARE(resultTexts(), shown);
  QCOMPARE(bits(frmMain->link.Zestaw1.Zysk), gains[0]);
  QCOMPARE(bits(frmMain->link.Zestaw2.Zysk), gains[1]);
  QVERIFY(!frmMain->isWindowModified());

  // Batch tool -> file -> window, from the command line.
  const QString written =
      dir_.filePath(QStringLiteral("tool-%1.zakres").arg(QTest::currentDataTag()));
  QFile::remove(written);
  const ToolRun save = runTool(QStringList{"--save", written} + words(link, separator), locale);
  QVERIFY2(save.status == 0, qPrintable(save.err));
  const QStringList printed = toolTexts(written, locale);
  QCOMPARE(printed, shown);
  app::openNamedFile({"zakresomat", written});
  QCOMPARE(frmMain->windowFilePath(), written);
  QCOMPARE(resultTexts(), printed);
  for (int n = 0; n < 2; ++n) {
    const double zysk = n == 0 ? frmMain->link.Zestaw1.Zysk : frmMain->link.Zestaw2.Zysk;
    QCOMPARE(bits(zysk), gains[n]);
  }
}

void DocumentTest::badFileLeavesTheLinkAsItWas_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("kind");  // "file", "folder", "unreadable"
  const QByteArray head = R"({"format": "zakresomat-link", "version": )";
  QTest::newRow("not JSON") << QByteArray("Zasięg 120 m\n") << "file";
  QTest::newRow("another format") << QByteArray(R"({"format": "gpx", "version": 1})") << "file";
  QTest::newRow("newer version") << head + QByteArray::number(calc::kLinkFileVersion + 1) + "}"
                                 << "file";
  QTest::newRow("wrong type") << head + R"(1, "length1": "20"})"
                              << "file";
  QTest::newRow("length out of range") << head + R"(1, "length1": 41})"
                                       << "file";
  QTest::newRow("empty") << QByteArray() << "file";
  QTest::newRow("a folder") << QByteArray() << "folder";
  QTest::newRow("no read permission") << head + "1}"
                                      << "unreadable";
  QTest::newRow("2 MiB") << head + "1" + QByteArray(2 << 20, ' ') + "}"
                         << "file";
}

// The file's own message, as the reader words it and once, with the file's
// path; the window keeps its link, its file, its note and its title.
void DocumentTest::badFileLeavesTheLinkAsItWas() {
  QFETCH(QByteArray, content);
  QFETCH(QString, kind);
  if (kind == "unreadable" && ::geteuid() == 0) {
    // Root reads any file: the row runs again in a copy of this test as the
    // user nobody.
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) QSKIP("no user nobody to read as");
    QTemporaryDir home;
    QFile::setPermissions(home.path(), QFileDevice::ReadOther | QFileDevice::WriteOther |
                                           QFileDevice::ExeOther | QFileDevice::ReadOwner |
                                           QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.remove("XDG_RUNTIME_DIR");
    child.setProcessEnvironment(environment);
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    child.setChildProcessModifier([uid, gid] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("badFileLeavesTheLinkAsItWas:no read permission")});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
    return;
  }

  const QString good = toolFile("good.zakres", {"distance=700"});
  app::openNamedFile({"zakresomat", good});
  const calc::Link before = frmMain->link;
  const QStringList texts = resultTexts();
  const QString title = shownTitle();

  QTemporaryDir bad;
  const QString path = bad.filePath("zły plik.zakres");
  if (kind == "folder") {
    QVERIFY(QDir().mkdir(path));
  } else {
    spit(path, content);
  }
  if (kind == "unreadable") {
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
  }
  std::string expected;
  try {
    calc::readLinkFile(path.toStdString(), nativePath(path).toStdString());
  } catch (const calc::LinkFileError& error) {
    expected = error.what();
  }
  QVERIFY2(!expected.empty(), "the file was read as a link");

  QVERIFY(!frmMain->OpenFile(path));
  QStringList shown;
  takeMessages(shown);
  QCOMPARE(shown, QStringList{"Zakresomat | " + QString::fromStdString(expected)});
  QVERIFY(shown.first().contains(QString::fromUtf8("„%1”").arg(nativePath(path))));
  QVERIFY(shown.first().endsWith('.') && !shown.first().endsWith(".."));

  QCOMPARE(frmMain->link, before);
  QCOMPARE(resultTexts(), texts);
  QCOMPARE(frmMain->windowFilePath(), good);
  QCOMPARE(frmMain->plannedDistance(), std::optional<int>(700));
  QCOMPARE(shownTitle(), title);
  QVERIFY(!frmMain->isWindowModified());
}

// The disk fills up while the link is saved: the old file stays whole, no
// temporary file is left, the message names the file and the system's
// reason, and the window still has the changes to save. Only root may
// mount the small tmpfs that is the full disk.
void DocumentTest::fullDiskKeepsTheOldFile() {
  QTemporaryDir root;
  const QString disk = root.filePath("disk");
  QVERIFY(QDir().mkdir(disk));
  if (::mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=16k") != 0) {
    QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here (%1): run as root to test a "
                                    "full disk")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)))));
  }
  const auto unmount = qScopeGuard([&] { ::umount(disk.toLocal8Bit().constData()); });
  const QString path = disk + "/dach.zakres";
  settings(pressOK);
  saveAs(path);
  const QByteArray old = slurp(path);
  QVERIFY(old.contains("\"length1\": 1,"));
  {
    QFile filler(disk + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }
  lengthenCable1();
  ctrl(Qt::Key_S);
  QStringList shown;
  takeMessages(shown);
  QCOMPARE(shown, QStringList{QString::fromUtf8("Zakresomat | Nie można zapisać pliku „%1”: %2.")
                                  .arg(nativePath(path), qt_error_string(ENOSPC))});
  QCOMPARE(slurp(path), old);
  QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden),
           QStringList({"dach.zakres", "filler"}));
  QVERIFY(frmMain->isWindowModified());
  QCOMPARE(frmMain->windowFilePath(), path);
}

enum class Command { New, Open, Exit, CloseButton, Drop, LogOut };
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Answer)

void DocumentTest::unsavedChangesQuestion_data() {
  QTest::addColumn<Command>("command");
  QTest::addColumn<Answer>("reply");
  QTest::newRow("Nowy, cancel") << Command::New << Answer::Cancel;
  QTest::newRow("Nowy, save") << Command::New << Answer::Save;
  QTest::newRow("Nowy, do not save") << Command::New << Answer::Discard;
  QTest::newRow("Otwórz, cancel") << Command::Open << Answer::Cancel;
  QTest::newRow("Otwórz, do not save") << Command::Open << Answer::Discard;
  QTest::newRow("Koniec, cancel") << Command::Exit << Answer::Cancel;
  QTest::newRow("Koniec, save") << Command::Exit << Answer::Save;
  QTest::newRow("close button, cancel") << Command::CloseButton << Answer::Cancel;
  QTest::newRow("close button, do not save") << Command::CloseButton << Answer::Discard;
  QTest::newRow("drop, cancel") << Command::Drop << Answer::Cancel;
  QTest::newRow("drop, save") << Command::Drop << Answer::Save;
  QTest::newRow("log-out, cancel") << Command::LogOut << Answer::Cancel;
  QTest::newRow("log-out, save") << Command::LogOut << Answer::Save;
}

// A link opened from a file and changed: each command that would drop it
// asks, in Polish, with Qt's three answers. Cancel keeps the window, the
// link and its changes; save writes the file and goes on; do not save
// goes on and leaves the file as it was.
void DocumentTest::unsavedChangesQuestion() {
  QFETCH(Command, command);
  QFETCH(Answer, reply);
  const QString path = toolFile("changed.zakres");
  const QString other = toolFile("other.zakres", {"length1=30"});
  app::openNamedFile({"zakresomat", path});
  lengthenCable1();
  QVERIFY(frmMain->isWindowModified());
  const QByteArray onDisk = slurp(path);
  const calc::Link changed = frmMain->link;

  Modals modals;
  QStringList buttons;
  modals.then<QMessageBox>([&](QMessageBox* box) {
    QCOMPARE(box->windowTitle(), "Zakresomat");
    QCOMPARE(box->text(), QString::fromUtf8("Łącze w pliku „changed.zakres” zostało zmienione."));
    for (auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
      buttons << box->button(which)->text();
    }
    answer(reply)(box);
  });
  if (command == Command::Open && reply != Answer::Cancel) {
    modals.then<QFileDialog>(typeName(QString()));
  }
  bool logOutGoesOn = true;
  switch (command) {
    case Command::New:
      ctrl(Qt::Key_N);
      break;
    case Command::Open:
      ctrl(Qt::Key_O, Qt::ShiftModifier);
      break;
    case Command::Exit:
      ctrl(Qt::Key_X);
      break;
    case Command::CloseButton:
      frmMain->windowHandle()->close();
      break;
    case Command::Drop: {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(other)});
      const QPoint middle = frmMain->rect().center();
      QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(frmMain, &enter);
      QVERIFY(enter.isAccepted());
      QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(frmMain, &drop);
      QVERIFY(drop.isAccepted());
      break;
    }
    case Command::LogOut:
      logOutGoesOn = frmMain->QueryEndSession([] { return true; });
      break;
  }
  QTRY_VERIFY2(modals.done(), qPrintable(modals.report()));
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QCOMPARE(buttons, QStringList({"Zachowaj", "Odrzuć", "Anuluj"}));

  if (reply == Answer::Save) {
    QVERIFY(slurp(path) != onDisk);
    QCOMPARE(calc::readLinkFile(path.toStdString(), "").ends[0].length,
             changed.Zestaw1.DlugoscKabla);
  } else {
    QCOMPARE(slurp(path), onDisk);
  }
  const bool goesOn = reply != Answer::Cancel;
  QCOMPARE(logOutGoesOn, command != Command::LogOut || goesOn);
  QCOMPARE(frmMain->isVisible(),
           !goesOn || (command != Command::Exit && command != Command::CloseButton));
  if (!goesOn || command == Command::Open || command == Command::LogOut) {
    // The file dialog was left with Esc: nothing else happened either.
    QCOMPARE(frmMain->link, changed);
    QCOMPARE(frmMain->windowFilePath(), path);
    QCOMPARE(frmMain->isWindowModified(), reply != Answer::Save);
  } else if (command == Command::New) {
    QCOMPARE(frmMain->windowFilePath(), QString());
    QCOMPARE(frmMain->link, calc::Link{});
  } else if (command == Command::Drop) {
    QTRY_COMPARE(frmMain->windowFilePath(), other);
    QCOMPARE(frmMain->link.Zestaw1.DlugoscKabla, 30);
  }
}

// Without a file there is nothing to lose to a question: Koniec ends at
// once, as it always has, and so do the log-out and Nowy.
void DocumentTest::neverSavedLinkAsksNothing() {
  lengthenCable1();
  Modals none;
  QVERIFY(frmMain->QueryEndSession([] { return true; }));
  ctrl(Qt::Key_X);
  QVERIFY(!frmMain->isVisible());
  QVERIFY2(none.unexpected.isEmpty(), qPrintable(none.unexpected.join('\n')));
}

// With a file open the dialog shows the file's link, not the defaults: the
// boxes, the lengths, the antennas and a typed gain in the window's
// separator; OK alone changes nothing. After Nowy the dialog resets again.
void DocumentTest::settingsShowTheOpenLink() {
  const QString path = dir_.filePath("shown.zakres");
  QFile::remove(path);
  QCOMPARE(runTool({"--separator", ".", "--save", path, "device1=none", "cable1=2", "length1=12",
                    "antenna1=9", "gain1=0.30000000000000004", "device2=4", "cable2=none",
                    "length2=40", "antenna2=6"})
               .status,
           0);
  app::openNamedFile({"zakresomat", path});
  const calc::Link opened = frmMain->link;
  settings([](TfrmOpcje& d) {
    QCOMPARE(d.PageControl->currentWidget(), d.TabSheet1);
    QCOMPARE(d.cmbRodzajUrzadzenia01->currentText(), QString());
    QCOMPARE(d.cmbKabel01->position(), 2);
    QCOMPARE(d.scrDlugoscKabla01->value(), 12);
    QCOMPARE(d.lblDlugoscKabla01->text(), "12 m");
    QVERIFY(d.optInna01->isChecked());
    QVERIFY(d.maskInna01->isEnabled());
    QCOMPARE(d.maskInna01->text(), "0,30000000000000004");
    QCOMPARE(d.cmbRodzajUrzadzenia02->position(), 4);
    QCOMPARE(d.cmbKabel02->currentText(), QString());
    QCOMPARE(d.scrDlugoscKabla02->value(), 40);
    QVERIFY(d.optTarvoMini02->isChecked());
    QCOMPARE(int(d.Rodzaj02), 6);
    QVERIFY(!d.maskInna02->isEnabled());
    pressOK(d);
  });
  QCOMPARE(frmMain->link, opened);
  QVERIFY(!frmMain->isWindowModified());

  ctrl(Qt::Key_N);
  settings([](TfrmOpcje& d) {
    QCOMPARE(d.cmbRodzajUrzadzenia01->position(), 0);
    QCOMPARE(d.scrDlugoscKabla01->value(), 1);
    QVERIFY(d.optWewnetrzna01->isChecked());
    QCOMPARE(d.maskInna01->text(), "1");
    QVERIFY(d.optWewnetrzna02->isChecked());
    QCOMPARE(d.cmbKabel02->position(), 0);
    QTest::keyClick(&d, Qt::Key_Escape);
  });
}

// The planning window starts at the file's distance; the distance the user
// leaves in it goes into the file, and a mere look changes nothing.
void DocumentTest::plannedDistanceKeptInTheFile() {
  const QString path = toolFile("planned.zakres", {"distance=1200"});
  app::openNamedFile({"zakresomat", path});
  const auto plan = [](const std::function<void(TfrmPlan*)>& inside) {
    Modals modals;
    modals.then<TfrmPlan>(inside);
    ctrl(Qt::Key_K);
    QVERIFY2(modals.done(), qPrintable(modals.report()));
    backToMain();
  };
  plan([](TfrmPlan* p) {
    QCOMPARE(p->edtOdleglosc->text(), "1200");
    QTest::keyClick(p, Qt::Key_Escape);
  });
  QVERIFY(!frmMain->isWindowModified());
  plan([](TfrmPlan*) {
    press(Qt::Key_O, Qt::AltModifier);
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "5000");
    press(Qt::Key_Escape);
  });
  QCOMPARE(frmMain->plannedDistance(), std::optional<int>(5000));
  QVERIFY(frmMain->isWindowModified());
  ctrl(Qt::Key_S);
  QVERIFY(slurp(path).contains("\"distance\": 5000,"));

  // A link without a distance: the window proposes the optimal range, and
  // closing it so leaves the document without one.
  ctrl(Qt::Key_N);
  settings(pressOK);
  ctrl(Qt::Key_L);
  const QString optimal = frmMain->lblZasiegOpt->text().chopped(2);  // without " m"
  plan([&](TfrmPlan* p) {
    QCOMPARE(p->edtOdleglosc->text(), optimal);
    QTest::keyClick(p, Qt::Key_Escape);
  });
  QCOMPARE(frmMain->plannedDistance(), std::nullopt);
}

// The sites of a file come back out of it when the link is saved again, a
// changed note and all: the window has no field for them, and dropping
// them would lose the user's data without a word.
void DocumentTest::sitesKeptWhenSaved() {
  const QString path = toolFile("sites.zakres", {"name1=Dach hali B", "lat1=52.2297",
                                                 "lon1=21.0122", "lat2=52.25", "lon2=21.05"});
  const std::string before = slurp(path).toStdString();
  app::openNamedFile({"zakresomat", path});
  QVERIFY(!frmMain->isWindowModified());
  const calc::LinkDocument read = calc::parseLinkDocument(before, "sites.zakres");
  QVERIFY(read.sites[0].point && read.sites[1].point);
  ctrl(Qt::Key_N);
  app::openNamedFile({"zakresomat", path});
  saveAs(dir_.filePath("copy.zakres"));
  QCOMPARE(calc::parseLinkDocument(slurp(dir_.filePath("copy.zakres")).toStdString(), "copy").sites,
           read.sites);
}

// Alt+P, R saves the report of the link shown, offered under the file's
// own name beside it, and Alt+P, P prints the same one page; the items
// wait for a result, as Drukuj does.
void DocumentTest::reportSavedAndPrintedFromTheMenu() {
  QVERIFY(!frmMain->mnuRaport->isEnabled());
  QVERIFY(!frmMain->mnuDrukujRaport->isEnabled());
  const QString path = toolFile("dach.zakres", {"name1=Dach hali B", "lat1=52.2297", "lon1=21.0122",
                                                "lat2=52.25", "lon2=21.05"});
  app::openNamedFile({"zakresomat", path});
  QVERIFY(frmMain->mnuRaport->isEnabled());
  QVERIFY(frmMain->mnuDrukujRaport->isEnabled());
  const QString pdf = dir_.filePath("dla klienta.pdf");
  QString offered;
  Modals modals;
  modals.then<QFileDialog>([&](QFileDialog* dialog) {
    offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    typeName(dir_.filePath("dla klienta"))(dialog);
  });
  QTest::keyClick(frmMain, Qt::Key_P, Qt::AltModifier);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
  QVERIFY2(modals.done(), qPrintable(modals.report()));
  backToMain();
  QCOMPARE(offered, QStringLiteral("dach.pdf"));
  QVERIFY(slurp(pdf).startsWith("%PDF-"));
  QVERIFY(!frmMain->isWindowModified());

  // The print dialog's step answers as a user who prints to a file.
  const QString printed = dir_.filePath("printed.pdf");
  int dialogs = 0;
  app::setPrintDialog([&](QPrinter& printer, QWidget*) {
    ++dialogs;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    return true;
  });
  const auto restore = qScopeGuard([] { app::setPrintDialog({}); });
  QTest::keyClick(frmMain, Qt::Key_P, Qt::AltModifier);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
  QCOMPARE(dialogs, 1);
  const QByteArray page = slurp(printed);
  QVERIFY(page.startsWith("%PDF-"));
  QVERIFY(page.contains("/Count 1"));

  // A new link shows no result: nothing to report.
  ctrl(Qt::Key_N);
  QVERIFY(!frmMain->mnuRaport->isEnabled());
}

// Alt+P, T opens the note; Enter starts a line in it, Tab leaves it for
// the buttons, and the text goes into the file. Esc drops an edit.
void DocumentTest::noteEditedWithTheKeyboard() {
  const QString path = toolFile("note.zakres");
  app::openNamedFile({"zakresomat", path});
  const auto note = [](const std::function<void()>& inside) {
    Modals modals;
    modals.then<TfrmNotatka>([&](TfrmNotatka*) { inside(); });
    QTest::keyClick(frmMain, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
    QVERIFY2(modals.done(), qPrintable(modals.report()));
    backToMain();
  };
  note([] {
    QCOMPARE(QApplication::focusWidget(), frmNotatka->memNotatka);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(frmNotatka->memNotatka);
    QCOMPARE(spoken->text(QAccessible::Name), "Notatka o łączu");
    QTest::keyClicks(QApplication::focusWidget(), "Dach hali B");
    press(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Kowalski");
    QVERIFY(tabTo(frmNotatka->btnOK));
    press(Qt::Key_Space);
  });
  QCOMPARE(frmMain->note(), "Dach hali B\nKowalski");
  QVERIFY(frmMain->isWindowModified());
  ctrl(Qt::Key_S);
  QVERIFY(slurp(path).contains(R"("note": "Dach hali B\nKowalski")"));

  note([] {
    QCOMPARE(frmNotatka->memNotatka->toPlainText(), "Dach hali B\nKowalski");
    QTest::keyClicks(QApplication::focusWidget(), " i syn");
    press(Qt::Key_Escape);
  });
  QCOMPARE(frmMain->note(), "Dach hali B\nKowalski");
  QVERIFY(!frmMain->isWindowModified());
}

// The five files last opened or saved, newest first, numbered for the
// keyboard; a number opens its file.
void DocumentTest::recentFilesMenu() {
  QStringList paths;
  for (int i = 1; i <= 6; ++i) {
    paths << toolFile(QStringLiteral("recent & %1.zakres").arg(i),
                      {QStringLiteral("length1=%1").arg(i)});
    app::openNamedFile({"zakresomat", paths.last()});
  }
  QTest::keyClick(frmMain, Qt::Key_P, Qt::AltModifier);
  QMenu* plik = frmMain->mnuPlik;
  QCOMPARE(QApplication::activePopupWidget(), plik);
  while (plik->activeAction() != frmMain->mnuOstatnie->menuAction()) {
    QTest::keyClick(plik, Qt::Key_Down);
  }
  QTest::keyClick(plik, Qt::Key_Right);
  QTRY_COMPARE(QApplication::activePopupWidget(), frmMain->mnuOstatnie);
  QStringList items;
  for (QAction* action : frmMain->mnuOstatnie->actions()) {
    items << action->text();
  }
  QCOMPARE(items.size(), app::kRecentFiles);
  for (int i = 0; i < app::kRecentFiles; ++i) {
    QCOMPARE(items[i],
             QStringLiteral("&%1 %2").arg(i + 1).arg(nativePath(paths[5 - i]).replace("&", "&&")));
  }
  QTest::keyClick(frmMain->mnuOstatnie, Qt::Key_3);
  QTRY_COMPARE(frmMain->windowFilePath(), paths[3]);
  QCOMPARE(frmMain->link.Zestaw1.DlugoscKabla, 4);
  QCOMPARE(app::recentFiles().first(), paths[3]);
}

// "zakresomat link.zakres" opens the file into the shown window, a path
// relative to the working folder included; a bad one gets its message over
// the window, which starts as ever. A file dropped on the window opens;
// anything but one local file is refused at the door.
void DocumentTest::openedFromTheCommandLineAndByADrop() {
  const QString path = toolFile("cli.zakres");
  const QString working = QDir::currentPath();
  QDir::setCurrent(dir_.path());
  app::openNamedFile({"zakresomat", "cli.zakres"});
  QDir::setCurrent(working);
  QCOMPARE(frmMain->windowFilePath(), path);
  QVERIFY(resultView());
  QCOMPARE(frmMain->lblAntenna02->text(), "Brevan");

  app::destroyWindows();
  app::createWindows();
  frmMain->setDecimalSeparator(',');
  frmOpcje->setDecimalSeparator(',');
  frmMain->show();
  QVERIFY(QTest::qWaitForWindowActive(frmMain));
  app::openNamedFile({"zakresomat"});
  QCOMPARE(frmMain->windowFilePath(), QString());
  app::openNamedFile({"zakresomat", dir_.filePath("missing.zakres")});
  QStringList shown;
  takeMessages(shown);
  QCOMPARE(shown.size(), 1);
  QVERIFY2(
      shown.first().startsWith(QString::fromUtf8("Zakresomat | Nie można otworzyć pliku „%1”: ")
                                   .arg(nativePath(dir_.filePath("missing.zakres")))),
      qPrintable(shown.first()));
  QVERIFY(!resultView());
  QCOMPARE(shownTitle(), "Zakresomat");

  const auto dragged = [](QMimeData& data) {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frmMain, &enter);
    return enter.isAccepted();
  };
  QMimeData text;
  text.setText("dach.zakres");
  QVERIFY(!dragged(text));
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
  QVERIFY(!dragged(two));
  QMimeData one;
  one.setUrls({QUrl::fromLocalFile(path)});
  QVERIFY(dragged(one));
  QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frmMain, &drop);
  QTRY_COMPARE(frmMain->windowFilePath(), path);
  QVERIFY(resultView());
}

QTEST_MAIN(DocumentTest)
#include "tst_document.moc"
