// The seven antenna sheets, driven as a user drives them: opened through
// openSheet(), closed with a click, Esc or the title bar, typed into.

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <functional>

#include "sheets/formBrevan.h"
#include "sheets/formMire.h"
#include "sheets/formOrbelXP.h"
#include "sheets/formTarvoDual.h"
#include "sheets/formTarvoMini.h"
#include "sheets/formTarvoXp.h"
#include "sheets/formZelv.h"
#include "sheets/sheets.h"
#include "tests/sheets/expectedSheets.h"

using namespace Qt::StringLiterals;
using namespace zakresomat::sheets;

namespace {

// The sheets in the order of the expected tables.
QList<TSheetForm*> allSheets() {
  return {frmBrevan, formMireta, frmTarvoXP, frmTarvoMini, frmOrbelXP, frmTarvoDual, frmZelv};
}

// One data row per sheet, named by its caption, carrying its position in
// the expected tables.
void addSheetRows() {
  QTest::addColumn<int>("sheet");
  for (int i = 0; i < expected::kLayouts.size(); ++i)
    QTest::newRow(qPrintable(expected::kLayouts[i].caption)) << i;
}

QList<int> sectionSizesLessLine(const QHeaderView* header) {
  QList<int> sizes;
  for (int i = 0; i < header->count(); ++i) sizes << header->sectionSize(i) - 1;
  return sizes;
}

// A broken close would leave exec() running for ever; after a few seconds
// this ends it with a result no sheet gives.
constexpr int kStuck = 99;

// Opens `sheet` as the antenna menu does and lets `user` act while it is
// on screen. Returns the dialog's result.
int openWhile(TSheetForm* sheet, const std::function<void()>& user) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, sheet, [sheet] { sheet->done(kStuck); });
  guard.start(5000);
  QTimer::singleShot(0, sheet, user);
  openSheet(sheet);
  return sheet->result();
}

void clickTab(TSheetForm* sheet, int page) {
  QTabBar* tabs = sheet->PageControl1->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

// The box around every pixel that is not white.
QRect inkBounds(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

class TestSheets : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { createSheets(); }

  void init() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }

  void cleanup() {
    QStringList leftOpen;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) {
        leftOpen << window->windowTitle();
        window->hide();
      }
    QVERIFY2(leftOpen.isEmpty(), qPrintable(leftOpen.join(u", ") + " left open"_L1));
  }

  void creationOrderAndFilledGrids() {
    destroySheets();
    {
      QWidget mainWindow;
      createSheets(&mainWindow);
      QStringList classes;
      for (QObject* child : mainWindow.children())
        if (auto* sheet = qobject_cast<TSheetForm*>(child)) {
          classes << QString::fromLatin1(sheet->metaObject()->className()).section("::"_L1, -1);
          // Filled as it was made, before anyone showed it.
          QVERIFY(!sheet->testAttribute(Qt::WA_WState_ExplicitShowHide));
          QVERIFY(!sheet->isVisible());
          QCOMPARE(sheet->StringGrid1->item(0, 0)->text(), u"  Zysk energetyczny"_s);
        }
      QCOMPARE(classes,
               QStringList({u"TfrmBrevan"_s, u"TfrmTarvoXP"_s, u"TfrmTarvoMini"_s, u"TfrmOrbelXP"_s,
                            u"TfrmZelv"_s, u"TformMireta"_s, u"TfrmTarvoDual"_s}));
      QCOMPARE(frmBrevan->parentWidget(), &mainWindow);
    }
    // Going with their parent, the sheets clear their instances.
    for (TSheetForm* sheet : allSheets()) QVERIFY(sheet == nullptr);
    createSheets();
  }

  void contents_data() { addSheetRows(); }
  void contents() {
    QFETCH(int, sheet);
    const TSheetForm* form = allSheets()[sheet];
    const expected::Contents& want = expected::kContents[sheet];
    const expected::Layout& layout = expected::kLayouts[sheet];

    QCOMPARE(form->windowTitle(), want.caption);
    QCOMPARE(form->StringGrid1->columnCount(), 2);
    QCOMPARE(form->StringGrid1->rowCount(), want.cells.size());
    QCOMPARE(sectionSizesLessLine(form->StringGrid1->horizontalHeader()), layout.columnWidths);
    QCOMPARE(sectionSizesLessLine(form->StringGrid1->verticalHeader()), layout.rowHeights);
    for (int row = 0; row < want.cells.size(); ++row)
      for (int col = 0; col < 2; ++col)
        QCOMPARE(form->StringGrid1->item(row, col)->text(), want.cells[row][col]);
    QCOMPARE(form->Memo1->toPlainText().split(u'\n'), expected::kInstallation[sheet]);
  }

  void layout_data() { addSheetRows(); }
  void layout() {
    QFETCH(int, sheet);
    const TSheetForm* form = allSheets()[sheet];
    const expected::Layout& want = expected::kLayouts[sheet];

    QCOMPARE(form->pos(), want.position);
    QCOMPARE(form->size(), want.clientSize);
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form->PageControl1->geometry(), QRect(0, 8, 497, want.pageControlHeight));
    QStringList tabs;
    for (int i = 0; i < form->PageControl1->count(); ++i) tabs << form->PageControl1->tabText(i);
    QCOMPARE(tabs, QStringList(
                       {u"Opis"_s, u"Instalacja"_s, u"Parametry techniczne"_s, u"Polaryzacja"_s}));
    for (QGroupBox* box : {form->GroupBox1, form->GroupBox2, form->GroupBox3, form->GroupBox4}) {
      QCOMPARE(box->geometry(), QRect(0, 0, 489, want.groupBoxHeight));
      // Below everything on the page, where only the box itself shows.
      QCOMPARE(box->grab().toImage().pixel(244, want.groupBoxHeight - 10), qRgb(255, 255, 255));
      QVERIFY(box->title().isEmpty());
    }
    QCOMPARE(form->btnClose->geometry(), want.closeButton);
    QCOMPARE(form->btnClose->text(), u"Zamknij"_s);
    QVERIFY(!form->btnClose->autoDefault() && !form->btnClose->isDefault());

    QCOMPARE(form->memOpis->geometry(), want.memOpis);
    QCOMPARE(form->Memo1->geometry(), QRect(32, 96, 385, want.memo1Height));
    for (const QPlainTextEdit* field : {form->memOpis, form->Memo1}) {
      QCOMPARE(field->font().pixelSize(), 13);
      QVERIFY(!field->font().bold() && !field->isReadOnly());
      QCOMPARE(field->frameShape(), QFrame::NoFrame);
      QCOMPARE(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      QCOMPARE(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    QCOMPARE(form->StringGrid1->geometry(), want.grid);

    const struct {
      const zakresomat::widgets::Picture* control;
      QString name;
      QRect rect;
      QString file;
    } pictures[] = {{form->imgPhoto, want.photoName, want.photo, want.photoFile},
                    {form->imgLeftDiagram, want.leftName, want.left, want.leftFile},
                    {form->imgRightDiagram, want.rightName, want.right, want.rightFile}};
    for (const auto& picture : pictures) {
      QCOMPARE(picture.control->objectName(), picture.name);
      QCOMPARE(picture.control->geometry(), picture.rect);
      QCOMPARE(picture.control->alignment(), Qt::AlignLeft | Qt::AlignTop);
      QVERIFY(!picture.control->isEmpty());
      QCOMPARE(picture.control->picture().toImage(),
               QPixmap(":/assets/sheets/"_L1 + picture.file).toImage());
    }

    const struct {
      const QLabel* label;
      QString text;
      QPoint place;
      int pixelSize;
      QColor colour;
    } labels[] = {
        {form->lblInstallOpis, u"Procedura Instalacji anteny"_s, {120, 56}, 13, QColor(0, 0, 255)},
        {form->Label1, u"Polaryzacja anteny:"_s, {160, 40}, 13, QColor(0, 0, 128)},
        {form->Label2, u"Polaryzacja pozioma"_s, {48, 104}, 12, QColor(0, 0, 128)},
        {form->Label3, u"Polaryzacja pionowa"_s, {288, 104}, 12, QColor(0, 0, 128)},
    };
    for (const auto& label : labels) {
      QCOMPARE(label.label->text(), label.text);
      QCOMPARE(label.label->pos(), label.place);
      QCOMPARE(label.label->font().pixelSize(), label.pixelSize);
      QVERIFY(label.label->font().bold());
      QCOMPARE(label.label->palette().color(QPalette::WindowText), label.colour);
    }
  }

  void opensAtFirstPageWhateverWasInFront() {
    TSheetForm* sheet = frmOrbelXP;
    int firstPage = -1;
    QCOMPARE(openWhile(sheet,
                       [&] {
                         firstPage = sheet->PageControl1->currentIndex();
                         clickTab(sheet, 3);
                         QTest::mouseClick(sheet->btnClose, Qt::LeftButton);
                       }),
             int(QDialog::Rejected));
    QCOMPARE(firstPage, 0);
    QCOMPARE(sheet->PageControl1->currentIndex(), 3);

    openWhile(sheet, [&] {
      firstPage = sheet->PageControl1->currentIndex();
      sheet->btnClose->click();
    });
    QCOMPARE(firstPage, 0);
  }

  void closingOnlyHides_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Zamknij clicked") << 0;
    QTest::newRow("Esc in the description") << 1;
    QTest::newRow("Esc in the grid") << 2;
    QTest::newRow("title bar close") << 3;
  }
  void closingOnlyHides() {
    QFETCH(int, how);
    QPointer<TSheetForm> sheet = frmZelv;
    const int result = openWhile(sheet, [&] {
      switch (how) {
        case 0:
          QTest::mouseClick(sheet->btnClose, Qt::LeftButton);
          break;
        case 1:
          QTest::keyClick(sheet->memOpis, Qt::Key_Escape);
          break;
        case 2:
          clickTab(sheet, 2);
          QTest::keyClick(sheet->StringGrid1, Qt::Key_Escape);
          break;
        case 3:
          sheet->close();
          break;
      }
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(sheet);
    QVERIFY(!sheet->isVisible());
  }

  void editsSurviveClosing() {
    TSheetForm* sheet = frmTarvoDual;
    const QString description = sheet->memOpis->toPlainText();
    const QString steps = sheet->Memo1->toPlainText();
    openWhile(sheet, [&] {
      QTest::mouseClick(sheet->memOpis->viewport(), Qt::LeftButton, {}, {2, 2});
      QTest::keyClicks(sheet->memOpis, u"Nowa "_s);
      clickTab(sheet, 1);
      QTest::mouseClick(sheet->Memo1->viewport(), Qt::LeftButton, {}, {2, 2});
      QTest::keyClicks(sheet->Memo1, u"Krok 0. "_s);
      QTest::keyClick(sheet->Memo1, Qt::Key_Escape);
    });
    QString seenDescription, seenSteps;
    openWhile(sheet, [&] {
      seenDescription = sheet->memOpis->toPlainText();
      seenSteps = sheet->Memo1->toPlainText();
      sheet->close();
    });
    QCOMPARE(seenDescription, "Nowa "_L1 + description);
    QCOMPARE(seenSteps, "Krok 0. "_L1 + steps);
    // Hidden again, the window has given back its native window (and the
    // buffer it is drawn in) while the texts stayed in its controls.
    QTRY_VERIFY(!sheet->testAttribute(Qt::WA_WState_Created));
    sheet->memOpis->setPlainText(description);
    sheet->Memo1->setPlainText(steps);
  }

  // A sheet never shown before: Tab from the tabs reaches the description
  // with the caret before its first letter, and typing starts there.
  void typingStartsBeforeTheText() {
    TfrmZelv sheet(nullptr);
    const QString description = sheet.memOpis->toPlainText();
    openWhile(&sheet, [&] {
      QVERIFY(QTest::qWaitForWindowActive(&sheet));
      QCOMPARE(QApplication::focusWidget(), sheet.PageControl1->tabBar());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClicks(QApplication::focusWidget(), u"Nowa "_s);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(sheet.memOpis->toPlainText(), "Nowa "_L1 + description);
  }

  void gridScrollsOnlyWhereRowsDoNotFit_data() { addSheetRows(); }
  void gridScrollsOnlyWhereRowsDoNotFit() {
    QFETCH(int, sheet);
    TSheetForm* form = allSheets()[sheet];
    const bool brevan = form == frmBrevan;
    form->PageControl1->setCurrentIndex(2);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTableWidget* grid = form->StringGrid1;
    const int viewHeight = grid->viewport()->height();
    const int lastRow = grid->rowCount() - 1;

    QCOMPARE(grid->verticalScrollBar()->isVisible(), brevan);
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QVERIFY(grid->visualRect(grid->model()->index(0, 1)).right() < grid->viewport()->width());
    if (brevan) {
      // Rows 0 to 12 in full, the 54-pixel last row cut off.
      QVERIFY(grid->visualRect(grid->model()->index(lastRow - 1, 0)).bottom() < viewHeight);
      QVERIFY(grid->visualRect(grid->model()->index(lastRow, 0)).bottom() >= viewHeight);
    } else {
      QVERIFY(grid->visualRect(grid->model()->index(lastRow, 0)).bottom() < viewHeight);
    }

    // Silver lines after each column, the last one on the grid's last pixel
    // where the columns fill it.
    const QImage shot = grid->viewport()->grab().toImage();
    const QRgb silver = qRgb(192, 192, 192);
    QCOMPARE(shot.pixel(278, 2), silver);
    QCOMPARE(shot.pixel(278 + 1 + expected::kLayouts[sheet].columnWidths[1], 2), silver);
    QCOMPARE(shot.pixel(200, 24), silver);
    QCOMPARE(shot.pixel(276, 2), qRgb(255, 255, 255));
    form->hide();
  }

  // The tabs are flat buttons: the page in front pressed in, a tab under the
  // mouse raised, the others flat on the bar. The page's white frame has a
  // groove: dark, then light, along its top.
  void flatTabsAndGroovedPages() {
    TSheetForm* form = frmTarvoMini;
    QTabBar* tabs = form->PageControl1->tabBar();
    form->PageControl1->setCurrentIndex(0);
    form->show();
    const auto hide = qScopeGuard([form] { form->hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const auto colour = [tabs](QPalette::ColorRole role) {
      return tabs->palette().color(role).rgb();
    };
    // The top-left and bottom-right corners of a button, which lies 2 pixels
    // below a tab's top, 3 above its bottom and 1 in from either side.
    using Corners = std::pair<QRgb, QRgb>;
    const auto corners = [tabs](const QImage& shot, int tab) {
      const QRect button = tabs->tabRect(tab) - QMargins(1, 2, 1, 3);
      return Corners(shot.pixel(button.topLeft()), shot.pixel(button.bottomRight()));
    };

    const Corners raised(colour(QPalette::Light), colour(QPalette::Dark));
    QCursor::setPos(tabs->mapToGlobal(tabs->tabRect(2).center()));
    QTRY_COMPARE(corners(tabs->grab().toImage(), 2), raised);
    const QImage shot = tabs->grab().toImage();
    QCOMPARE(corners(shot, 0), Corners(colour(QPalette::Dark), colour(QPalette::Light)));
    QCOMPARE(shot.pixel(tabs->tabRect(0).topLeft() + QPoint(3, 4)), colour(QPalette::Midlight));
    const QRgb bar = shot.pixel(tabs->tabRect(1).topLeft());
    QCOMPARE(corners(shot, 1), Corners(bar, bar));
    QCOMPARE(corners(shot, 3), Corners(bar, bar));
    QCursor::setPos(form->mapToGlobal(QPoint(form->width() - 2, form->height() - 2)));

    const QImage frame = form->GroupBox1->grab().toImage();
    const QColor mid = form->GroupBox1->palette().color(QPalette::Mid);
    QCOMPARE(frame.pixel(100, 0), mid.rgb());
    QCOMPARE(frame.pixel(100, 1), mid.lighter().rgb());
    QCOMPARE(frame.pixel(100, 2), qRgb(255, 255, 255));
  }

  // The headings take the size of their text by the time their page is
  // seen.
  void headingsFitTheirText() {
    TSheetForm* form = frmOrbelXP;
    form->show();
    const auto hide = qScopeGuard([form] { form->hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const struct {
      int page;
      QList<const QLabel*> labels;
    } pages[] = {{1, {form->lblInstallOpis}}, {3, {form->Label1, form->Label2, form->Label3}}};
    for (const auto& page : pages) {
      clickTab(form, page.page);
      for (const QLabel* label : page.labels) {
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
      }
    }
  }

  void selectingCellsShowsNothing() {
    TSheetForm* form = frmZelv;
    QTableWidget* grid = form->StringGrid1;
    form->PageControl1->setCurrentIndex(2);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QImage before = grid->viewport()->grab().toImage();

    const auto centre = [grid](int row, int col) {
      return grid->visualRect(grid->model()->index(row, col)).center();
    };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(1, 1));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(2, 0));
    QTest::mouseMove(grid->viewport(), centre(5, 1));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(5, 1));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(grid->selectionModel()->hasSelection());

    QCOMPARE(grid->viewport()->grab().toImage(), before);
    form->hide();
  }

  // Cells as the user sees them in the Zelvo grid: the mounting value is
  // wider than its column (190 wide, 49 high), and an "&" is a character.
  void cellDrawing() {
    TSheetForm* form = frmZelv;
    QTableWidget* grid = form->StringGrid1;
    form->PageControl1->setCurrentIndex(2);
    form->show();
    const auto hide = qScopeGuard([form] { form->hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A cell, without the grid line that follows it on the right and below.
    const auto cellRect = [grid](int row, int col) {
      return grid->visualRect(grid->model()->index(row, col));
    };
    const QFontMetrics metrics(grid->font());

    const QRect mounting = cellRect(12, 1);
    QCOMPARE(mounting.size(), QSize(190, 49));
    const QImage shot = grid->viewport()->grab().toImage();
    const QRect ink = inkBounds(shot.copy(mounting));
    QVERIFY(ink.top() < metrics.ascent() / 2);  // the first line at the very top
    QVERIFY(ink.left() <= 2 * metrics.horizontalAdvance(u' ') + 1);  // the two blanks only
    QVERIFY(ink.bottom() > 2 * metrics.lineSpacing());               // broken onto further lines
    QVERIFY(ink.right() > mounting.width() - 40);

    QTableWidgetItem* item = grid->item(0, 1);
    const QString saved = item->text();
    const auto restore = qScopeGuard([item, saved] { item->setText(saved); });

    // A text too long for its cell is cut at the cell's edges: the cell
    // below and the grid's empty right edge look as before.
    const QRect below = cellRect(1, 1);
    const QRect beside(cellRect(0, 1).right() + 2, 0, grid->viewport()->width(), below.bottom());
    const QImage before = grid->viewport()->grab().toImage();
    item->setText(u"  "_s + QString(60, u'W') + u" i dalej"_s.repeated(10));
    const QImage after = grid->viewport()->grab().toImage();
    QCOMPARE(after.copy(below), before.copy(below));
    QCOMPARE(after.copy(beside), before.copy(beside));

    // "&" is drawn as itself: as wide as the character, and nothing
    // underlined below the baseline.
    const auto inkOf = [&](const QString& text) {
      item->setText(text);
      return inkBounds(grid->viewport()->grab().toImage().copy(cellRect(0, 1)));
    };
    const QRect ampersand = inkOf(u"  R&D"_s);
    const QRect plain = inkOf(u"  RD"_s);
    QVERIFY(qAbs(ampersand.width() - plain.width() - metrics.horizontalAdvance(u'&')) <= 2);
    QVERIFY(ampersand.bottom() <= metrics.ascent());
  }

  void descriptionsFollowTheLengthRules_data() { addSheetRows(); }
  void descriptionsFollowTheLengthRules() {
    QFETCH(int, sheet);
    const QStringList lines = allSheets()[sheet]->memOpis->toPlainText().split(u'\n');
    QVERIFY2(lines.size() >= 6 && lines.size() <= 12, qPrintable(QString::number(lines.size())));
    for (const QString& line : lines) {
      QVERIFY2(line.size() <= 69, qPrintable(line));
      QVERIFY2(!line.trimmed().isEmpty(), "one paragraph, no empty line");
    }
    const QString paragraph = lines.join(u' ');
    QVERIFY2(paragraph.size() >= 320 && paragraph.size() <= 750,
             qPrintable(QString::number(paragraph.size())));
  }

  // The field has no scroll bar: a stored line that the field breaks again,
  // or a last line below its bottom edge, would leave words out of sight.
  void descriptionsFitTheirFields_data() { addSheetRows(); }
  void descriptionsFitTheirFields() {
    QFETCH(int, sheet);
    TSheetForm* form = allSheets()[sheet];
    QPlainTextEdit* field = form->memOpis;
    form->show();
    const auto hide = qScopeGuard([form] { form->hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(field->document()->documentLayout());
    for (QTextBlock block = field->document()->begin(); block.isValid(); block = block.next()) {
      layout->ensureBlockLayout(block);
      QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
    QTextCursor end(field->document());
    end.movePosition(QTextCursor::End);
    QVERIFY(field->cursorRect(end).bottom() < field->viewport()->height());
  }

  void tarvoXpRepeatsBrevanDescription() {
    QCOMPARE(frmTarvoXP->memOpis->toPlainText(), frmBrevan->memOpis->toPlainText());
  }

  void cleanupTestCase() { destroySheets(); }
};

QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"
