// The About window as the user meets it: closing by Esc and by "Zamknij",
// the hover on "Zamknij", the address request and the header band behind
// the two transparent labels.
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QtTest>

#include "about/formAbout.h"

namespace {

// Catches what the window asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Addresses in the order the window handed them to the desktop; init empties the list before
  // each test.
  QList<QUrl> requests;

 public slots:
  // Qt calls this through the meta-object by the name "open" given to setUrlHandler, so it must
  // stay a slot with this name.
  void open(const QUrl& url) { requests << url; }
};

// Moves the real pointer, converting the widget-local point to screen coordinates, so hover
// effects come from the window system rather than from synthetic events.
void pointerTo(QWidget* widget, QPoint place) { QCursor::setPos(widget->mapToGlobal(place)); }

}  // namespace

class FormAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void layout();
  void keys_data();
  void keys();
  void zamknijHoverAndClick();
  void addressRequest_data();
  void addressRequest();
  void headerShowsAroundTheTransparentLabels();

 private:
  UrlCatcher catcher_;
};

// Each test, and each data row, gets a new window with captions set to known text, so the address
// and version checks have fixed values to compare with.
void FormAboutTest::init() {
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  catcher_.requests.clear();
  QDesktopServices::setUrlHandler("http", &catcher_, "open");
  QDesktopServices::setUrlHandler("https", &catcher_, "open");
  frmAbout = new TfrmAbout;
  frmAbout->lblUrl->setCaption("www.example.org/zakresomat");
  frmAbout->lblVersion->setCaption("version 1.0");
  frmAbout->show();
  // Waiting for activation lets the key tests reach the window without clicking into it first.
  QVERIFY(QTest::qWaitForWindowActive(frmAbout));
}

// The handlers are removed because they point at catcher_, and the final check shows that deleting
// frmAbout left no other top-level window behind.
void FormAboutTest::cleanup() {
  delete frmAbout;
  frmAbout = nullptr;
  QDesktopServices::unsetUrlHandler("http");
  QDesktopServices::unsetUrlHandler("https");
  QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void FormAboutTest::layout() {
  QCOMPARE(frmAbout->windowTitle(), "About");
  QCOMPARE(frmAbout->size(), QSize(343, 160));
  QCOMPARE(frmAbout->palette().color(QPalette::Window), QColor(Qt::white));
  QVERIFY(
      !(frmAbout->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(frmAbout->lblClose->text(), "Zamknij");
  QCOMPARE(frmAbout->lblClose->pos(), QPoint(272, 136));
  QCOMPARE(frmAbout->lblUrl->fontColour(), QColor(0, 0, 255));
  QCOMPARE(frmAbout->lblVersion->fontColour(), QColor(Qt::white));
  QCOMPARE(frmAbout->lblClose->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(frmAbout->lblUrl->cursor().shape(), Qt::PointingHandCursor);
  // No control takes the focus: every key reaches the window itself.
  for (QWidget* child : frmAbout->findChildren<QWidget*>()) {
    QCOMPARE(child->focusPolicy(), Qt::NoFocus);
  }
}

// Esc closes the window with any modifier combination, while Enter, Space and a letter leave it
// open.
void FormAboutTest::keys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("closes");
  QTest::addRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
  QTest::addRow("Shift+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                             << true;
  QTest::addRow("Ctrl+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << true;
  QTest::addRow("Alt+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
  QTest::addRow("Ctrl+Shift+Esc") << int(Qt::Key_Escape)
                                  << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                  << true;
  QTest::addRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
  QTest::addRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false;
  QTest::addRow("Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers() << false;
}

void FormAboutTest::keys() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, closes);
  // Straight after opening, with no click into the window first.
  QTest::keyClick(frmAbout->windowHandle(), Qt::Key(key), modifiers);
  QCOMPARE(frmAbout->isVisible(), !closes);
}

void FormAboutTest::zamknijHoverAndClick() {
  auto* close = frmAbout->lblClose;
  const int regularWidth = close->width();
  QVERIFY(!close->font().bold());

  pointerTo(close, close->rect().center());
  // Hover arrives through the event loop, so QTRY_COMPARE waits for it; a hovered "Zamknij" turns
  // dark blue and bold.
  QTRY_COMPARE(close->fontColour(), QColor(0, 0, 192));
  QVERIFY(close->font().bold());
  QVERIFY(close->width() > regularWidth);  // the label grows with its bold text

  // The point (200, 80) lies away from the label, so leaving it restores black, regular text and
  // the width recorded before the hover.
  pointerTo(frmAbout, QPoint(200, 80));
  QTRY_COMPARE(close->fontColour(), QColor(0, 0, 0));
  QVERIFY(!close->font().bold());
  QCOMPARE(close->width(), regularWidth);

  QTest::mouseClick(close, Qt::LeftButton);
  QVERIFY(!frmAbout->isVisible());
}

void FormAboutTest::addressRequest_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("opened");
  QTest::addRow("as configured") << "www.example.org/zakresomat"
                                 << "http://www.example.org/zakresomat";
  const QString longPath = "www.example.org/" + QString(90, 'a');
  QTest::addRow("cut to 79 characters") << longPath << "http://" + longPath.left(79);
}

void FormAboutTest::addressRequest() {
  QFETCH(QString, address);
  QFETCH(QString, opened);
  frmAbout->lblUrl->setCaption(address);

  // Other labels and the pictures ask for nothing.
  QTest::mouseClick(frmAbout->lblTytul01, Qt::LeftButton);
  QTest::mouseClick(frmAbout->lblCopyright, Qt::LeftButton);
  QTest::mouseClick(frmAbout->Image2, Qt::LeftButton);
  QVERIFY(catcher_.requests.isEmpty());

  QTest::mouseClick(frmAbout->lblUrl, Qt::LeftButton);
  // Exactly one request is expected, so a second call to the handler per click fails here too.
  QCOMPARE(catcher_.requests, QList<QUrl>{QUrl(opened)});
  QVERIFY(frmAbout->isVisible());  // the window stays open
}

void FormAboutTest::headerShowsAroundTheTransparentLabels() {
  // The version and the address lie above the header band in the stacking
  // order; where their letters leave room, the band shows through.
  const QImage window = frmAbout->grab().toImage();
  // Both images are read at the same x and y, so the band is taken as drawn from the window's
  // top-left corner at its own size.
  const QImage band = frmAbout->Image1->picture().toImage();
  QVERIFY(!band.isNull());
  for (auto* label : {frmAbout->lblVersion, frmAbout->lblUrl}) {
    // childAt returning the label shows it lies on top of the band at its centre.
    QCOMPARE(frmAbout->childAt(label->geometry().center()), label);
    int band_pixels = 0;
    int text_pixels = 0;
    const QRect area = label->geometry() & QRect(QPoint(0, 0), band.size());
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (window.pixelColor(x, y) == band.pixelColor(x, y)) {
          ++band_pixels;
        } else {
          ++text_pixels;
        }
      }
    }
    // Most pixels matching the band means the label paints no background of its own; some
    // differing pixels mean its text was drawn at all.
    QVERIFY2(band_pixels > text_pixels, qPrintable(label->text()));
    QVERIFY2(text_pixels > 0, qPrintable(label->text()));
  }
}

// QTEST_MAIN creates the application and runs init and cleanup around every test function and
// every data row.
QTEST_MAIN(FormAboutTest)
#include "tst_formAbout.moc"
