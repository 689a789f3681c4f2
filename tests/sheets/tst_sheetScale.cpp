// The sheets on a screen of 144 dpi (text at 150 %) with Qt's own scaling
// off: the six sheets that follow the screen grow by half, fonts included;
// the Brevan sheet keeps its pixel layout.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "sheets/formBrevan.h"
#include "sheets/formMire.h"
#include "sheets/sheetForm.h"
#include "sheets/sheets.h"

using namespace zakresomat::sheets;

class TestSheetScale : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (screenScale() != 1.5) QSKIP("this platform ignores QT_FONT_DPI");
    createSheets();
  }

  void scaledSheetGrows() {
    QCOMPARE(formMireta->size(), QSize(753, 743));  // 502 x 495 at 96 dpi
    QCOMPARE(formMireta->pos(), QPoint(207, 61));   // where it opens stays put
    QCOMPARE(formMireta->btnClose->geometry(), QRect(528, 696, 218, 38));
    QCOMPARE(formMireta->memOpis->font().pixelSize(), 20);       // 13 px
    QCOMPARE(formMireta->Label2->font().pixelSize(), 18);        // 12 px
    QCOMPARE(formMireta->StringGrid1->columnWidth(0), 417 + 1);  // 278 and its line
    QCOMPARE(formMireta->Image1->geometry(), QRect(204, 48, 254, 218));
  }

  void brevanKeepsItsPixels() {
    QCOMPARE(frmBrevan->size(), QSize(499, 493));
    QCOMPARE(frmBrevan->btnClose->geometry(), QRect(344, 464, 147, 25));
    QCOMPARE(frmBrevan->memOpis->font().pixelSize(), 13);
    QCOMPARE(frmBrevan->StringGrid1->columnWidth(0), 278 + 1);
  }

  void cleanupTestCase() { destroySheets(); }
};

int main(int argc, char** argv) {
  qputenv("QT_FONT_DPI", "144");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  TestSheetScale test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_sheetScale.moc"
