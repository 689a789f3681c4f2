// Pictures are decoded when they first come on screen, not when their window
// is built: what the first paint shows is still the picture file itself, and
// on a screen with a device pixel ratio above 1 it is the file's twice-as-large
// sibling (name@2x.ext) where there is one. ctest runs this program at ratio 1,
// and its last case again with QT_SCALE_FACTOR=2.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdlib>

#include "app/mainForm.h"
#include "app/startup.h"
#include "sheets/formOrbelXP.h"
#include "widgets/controls.h"

using namespace Qt::StringLiterals;
namespace app = zakresomat::app;
namespace sheets = zakresomat::sheets;
using zakresomat::widgets::Picture;

namespace {

// Before each paint of a picture control, what it holds at that moment. A
// picture that came later than its first paint would show up as an empty
// first entry; one replaced after it as two different keys.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(Picture* control) : control_(control) { control_->installEventFilter(this); }
  ~PaintWatch() override { control_->removeEventFilter(this); }

  QList<qint64> held;  // the held picture's cache key, 0 while empty

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && event->type() == QEvent::Paint) {
      // QLabel's own pixmap: Picture::picture() would decode on the spot.
      const QPixmap now = control_->QLabel::pixmap();
      held << (now.isNull() ? 0 : now.cacheKey());
    }
    return false;
  }

 private:
  Picture* control_;
};

qreal screenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// The file the screen should show for `path`: its @2x sibling above ratio 1
// where one exists, else the file itself.
QImage fileFor(const QString& path, qreal ratio) {
  const qsizetype dot = path.lastIndexOf(u'.');
  const QString twice = path.left(dot) + "@2x"_L1 + path.mid(dot);
  if (ratio > 1 && QFile::exists(twice)) {
    QImage image(twice);
    image.setDevicePixelRatio(2);
    return image;
  }
  return QImage(path);
}

// What a control of `size` looks like on a white background at `ratio`, in
// device pixels: the picture at its own logical size from the top-left
// corner, cut at the control's edges. A 1x picture on a denser screen is
// stretched as Qt stretches it there, smoothly.
QImage expected(const QImage& picture, QSize size, qreal ratio) {
  QImage out(size * ratio, QImage::Format_RGB32);
  out.setDevicePixelRatio(ratio);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(0, 0, picture);
  painter.end();
  out.setDevicePixelRatio(1);
  return out;
}

// Pixel for pixel where the picture is drawn at its own size; where it is
// stretched, Qt's pixmap and image paths round a blended channel apart by one.
bool looksLike(const QImage& shown, const QImage& file, QSize size) {
  const QImage want = expected(file, size, screenRatio());
  if (shown.size() != want.size()) return false;
  const int tolerance = file.devicePixelRatio() == screenRatio() ? 0 : 1;
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      const QRgb a = shown.pixel(x, y), b = want.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
          std::abs(qBlue(a) - qBlue(b)) > tolerance)
        return false;
    }
  return true;
}

// The control's pixels as the screen holds them now, in device pixels.
// (When Qt scales, the offscreen platform hands out only the window's first
// width x height device pixels, so the windows are checked at ratio 1.)
QImage onScreen(const QWidget* control) {
  const QWidget* window = control->window();
  const qreal ratio = screenRatio();
  QImage shot = window->screen()->grabWindow(window->windowHandle()->winId()).toImage();
  shot.setDevicePixelRatio(1);
  const QRect place(control->mapTo(window, QPoint(0, 0)) * ratio, control->size() * ratio);
  return shot.copy(place).convertToFormat(QImage::Format_RGB32);
}

void checkFirstPaint(const PaintWatch& watch, const Picture* control, const QString& file) {
  QVERIFY2(!watch.held.isEmpty(), "the picture was never painted");
  QVERIFY2(watch.held.first() != 0, "the first paint had no picture yet");
  for (const qint64 key : watch.held) QCOMPARE(key, watch.held.first());
  QVERIFY(looksLike(onScreen(control), fileFor(file, screenRatio()), control->size()));
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    app::setupApplication(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void init() { app::createWindows(); }

  void cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    app::destroyWindows();
  }

  // Start-up decodes only what the main window shows: the sheets, the
  // dialog, the About window and the picture store hold no decoded picture
  // until they are opened (or, for the store, until Calculate asks).
  void nothingHiddenIsDecodedAtStartUp() {
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    QStringList decoded;
    // Every other window belongs to the main window.
    for (const Picture* picture : frmMain->findChildren<Picture*>())
      if (!picture->isVisible() && !picture->QLabel::pixmap().isNull())
        decoded << picture->window()->windowTitle() + "/"_L1 + picture->objectName();
    QVERIFY2(decoded.isEmpty(), qPrintable(decoded.join(u", ")));
    QVERIFY(!frmMain->imgLogo->QLabel::pixmap().isNull());
  }

  // The icon decodes its files on a thread of its own; what it hands out
  // is every file, pixel for pixel.
  void programIconHasEverySize() {
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize& size : icon.availableSizes()) {
      const QImage file(u":/assets/icon/zakresomat-%1.png"_s.arg(size.width()));
      QCOMPARE(icon.pixmap(size, 1.0).toImage().convertToFormat(file.format()), file);
    }
  }

  void firstPaintOfTheLogo() {
    PaintWatch watch(frmMain->imgLogo);
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    QTRY_VERIFY(!watch.held.isEmpty());
    checkFirstPaint(watch, frmMain->imgLogo, u":/assets/logo.jpg"_s);
  }

  // The Orbel XP diagrams are 222 pixels wide in 217-pixel controls: the
  // first paint already cuts them at the control's right edge. Closed, the
  // sheet gives its pictures back, and the next opening decodes the
  // diagram again before its first paint.
  void firstPaintOfASheetsDiagram() {
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    sheets::TSheetForm* sheet = sheets::frmOrbelXP;
    for (int opening = 1; opening <= 2; ++opening) {
      PaintWatch watch(sheet->imgRightDiagram);
      bool checked = false;
      QTimer::singleShot(0, sheet, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QVERIFY(watch.held.isEmpty());  // the diagram page is not in front yet
        QTabBar* tabs = sheet->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        QTRY_VERIFY(!watch.held.isEmpty());
        checkFirstPaint(watch, sheet->imgRightDiagram, u":/assets/sheets/orbelxp_v.bmp"_s);
        checked = true;
        sheet->close();
      });
      QTimer::singleShot(5000, sheet, [sheet] { sheet->close(); });
      frmMain->frmZelvo->trigger();  // the menu item "Orbel XP"
      QVERIFY2(checked, qPrintable(u"opening %1"_s.arg(opening)));
      QTRY_VERIFY(sheet->imgRightDiagram->QLabel::pixmap().isNull());
    }
  }

  // Any picture with a sibling drawn at twice the size is shown from that
  // sibling on a denser screen, at the same logical size and place and cut
  // at the control's edge; at ratio 1 the plain file is shown.
  void doubleSizeSibling_data() {
    QTest::addColumn<bool>("hasSibling");
    QTest::newRow("with name@2x.png") << true;
    QTest::newRow("without") << false;
  }

  void doubleSizeSibling() {
    QFETCH(bool, hasSibling);
    const QTemporaryDir folder;
    // Two colours per picture, so that a shifted or stretched copy shows.
    const auto write = [](const QString& path, QSize size, QColor left, QColor right) {
      QImage image(size, QImage::Format_RGB32);
      image.fill(left);
      QPainter(&image).fillRect(size.width() / 2, 0, size.width(), size.height(), right);
      QVERIFY(image.save(path));
    };
    const QString plain = folder.filePath(u"pic.png"_s);
    write(plain, {6, 4}, Qt::red, Qt::yellow);
    if (hasSibling) write(folder.filePath(u"pic@2x.png"_s), {12, 8}, Qt::blue, Qt::green);

    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    window.resize(40, 30);
    auto* control = new Picture(&window);
    control->setGeometry(8, 8, 5, 3);  // one column and one row less than the picture
    control->setResource(plain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPixmap shown = control->picture();
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(6, 4));
    QCOMPARE(shown.devicePixelRatio(), hasSibling && screenRatio() > 1 ? 2.0 : 1.0);
    QTRY_VERIFY(looksLike(onScreen(control), fileFor(plain, screenRatio()), control->size()));
  }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
