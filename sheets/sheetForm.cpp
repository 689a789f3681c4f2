#include "sheets/sheetForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <numeric>
#include <utility>

#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "widgets/screenPlace.h"

namespace zakresomat::sheets {
namespace {

using widgets::msSansSerif;
using widgets::verdana;

// A sheet's text field. Its text goes straight into its document: set
// through the field, it would be shaped and wrapped at once, at the width
// of a field that has not been resized yet, for a window most users never
// open. That leaves the caret behind the text; it goes back to the start,
// where the field's own setPlainText puts it, when the field is first shown.
class TextField : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

  void setText(const QString& text) {
    document()->setPlainText(text);
    caretPlaced_ = false;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    if (!std::exchange(caretPlaced_, true)) {
      moveCursor(QTextCursor::Start);
    }
    QPlainTextEdit::showEvent(event);
  }

 private:
  bool caretPlaced_ = true;
};

// Where the pictures of the sheets are stored.
const QString kPictureFolder = QStringLiteral(":/assets/sheets/");

// The grid's lines: one pixel after every column and every row.
constexpr int kGridLine = 1;
const QColor kGridLineColour(192, 192, 192);
const QColor kInstallHeadingColour(0, 0, 255);
const QColor kPolarisationColour(0, 0, 128);

// The flat tabs: 1 pixel of border inside a margin of 2 pixels above, 1
// beside and 3 below, and 3 pixels above and below the text, 8 beside it.
constexpr QMargins kTabMargin(1, 2, 1, 3);
constexpr QMargins kTabBorder(1, 1, 1, 1);
constexpr QMargins kTabPadding(8, 3, 8, 3);

// A one-pixel frame around `r` as the sheets draw it: `topLeft` along the
// top and left edges, which also take the corners they share with the
// others, `bottomRight` along the bottom and right edges.
void drawEdges(QPainter& painter, const QRect& r, const QColor& topLeft,
               const QColor& bottomRight) {
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
}

// The look of the sheets in the application's own style: tabs drawn as flat
// push buttons (the page in front pressed in, the others flat until the
// mouse is over them, then raised), grid lines in silver, and no highlight
// under a selected cell.
class SheetStyle : public QProxyStyle {
 public:
  SheetStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_TabBarTabHSpace:
      case PM_TabBarTabVSpace:
      case PM_TabBarTabShiftHorizontal:
      case PM_TabBarTabShiftVertical:
        return 0;  // the margins above are the whole of a tab's room
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_TabBarTab) {
      return size.grownBy(kTabPadding + kTabBorder + kTabMargin);
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_TabBarTabShape) {
      const QRect button = option->rect - kTabMargin;
      const QPalette& colours = option->palette;
      if (option->state & State_Selected) {
        painter->fillRect(button, colours.midlight());
        drawEdges(*painter, button, colours.color(QPalette::Dark), colours.color(QPalette::Light));
      } else if (option->state & State_MouseOver) {
        drawEdges(*painter, button, colours.color(QPalette::Light), colours.color(QPalette::Dark));
      }
      return;
    }
    if (element == CE_TabBarTabLabel) {
      // The style centres the text, and its focus frame, in what it is given.
      QStyleOptionTab text = *qstyleoption_cast<const QStyleOptionTab*>(option);
      text.rect -= kTabMargin + kTabBorder + kTabPadding;
      QProxyStyle::drawControl(element, &text, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelItemViewRow) {
      return;  // a selected or current cell looks like any other
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Table_GridLineColor) {
      return int(kGridLineColour.rgba());
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// A page's white frame: white inside a groove of two lines, the outer one
// dark above and left and light below and right, the inner one the other
// way round, in the palette's mid colour and a lighter shade of it.
class PageBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = dark.lighter();
    drawEdges(painter, rect(), dark, light);
    drawEdges(painter, rect() - QMargins(1, 1, 1, 1), light, dark);
  }
};

// Draws every cell of the grid with the sheet's own drawing, from the text
// the cell holds; the state of the cell (selected, current) changes nothing.
class SheetCellDelegate : public QStyledItemDelegate {
 public:
  explicit SheetCellDelegate(TSheetForm* form) : QStyledItemDelegate(form), form_(form) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    form_->StringGrid1DrawCell(painter, index.data(Qt::DisplayRole).toString(), option.rect);
  }

 private:
  const TSheetForm* form_;
};

QRect scaled(const QRect& r, double f) {
  return {qRound(r.x() * f), qRound(r.y() * f), qRound(r.width() * f), qRound(r.height() * f)};
}

// The layout of `data` for a screen `f` times as dense as 96 dpi. Pictures
// keep their own size; only the controls that show them grow.
SheetData scaledLayout(SheetData data, double f) {
  if (f == 1.0) return data;
  const auto px = [f](int v) { return qRound(v * f); };
  data.clientSize = {px(data.clientSize.width()), px(data.clientSize.height())};
  data.pageControlHeight = px(data.pageControlHeight);
  data.groupBoxHeight = px(data.groupBoxHeight);
  data.closeButton = scaled(data.closeButton, f);
  data.photo.rect = scaled(data.photo.rect, f);
  data.description = scaled(data.description, f);
  data.installationHeight = px(data.installationHeight);
  data.grid = scaled(data.grid, f);
  for (int& w : data.columnWidths) w = px(w);
  for (int& h : data.rowHeights) h = px(h);
  data.leftDiagram.rect = scaled(data.leftDiagram.rect, f);
  data.rightDiagram.rect = scaled(data.rightDiagram.rect, f);
  return data;
}

}  // namespace

double screenScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchX() / 96.0 : 1.0;
}

// Qt already enlarges every window by the screen's device pixel ratio, so a
// sheet's pixels here are device-independent ones. What that ratio does not
// cover shows up as a logical resolution other than 96 dpi (a desktop set to
// 120 dpi text with Qt's own scaling off, say); the sheets that follow the
// screen grow by that factor, fonts included, when they are created. The
// Brevan sheet keeps its layout in device-independent pixels: shrinking it
// below Qt's own scaling would leave fractional sizes and blurred pictures.
TSheetForm::TSheetForm(const QString& dataPath, QWidget* parent) : ModalWindow(parent) {
  const SheetData original = loadSheetData(dataPath);
  scale_ = original.scaledToScreen ? screenScale() : 1.0;
  const SheetData data = scaledLayout(original, scale_);
  cells_ = data.cells;

  setupWindow(data);
  setupDescriptionPage(data);
  setupInstallationPage(data);
  setupParameterPage(data);
  setupPolarisationPage(data);
  // Tab reads the window as it is laid out: the tabs, the page in front,
  // then "Zamknij".
  const QList<QWidget*> order{PageControl1->tabBar(), memOpis, Memo1, StringGrid1, btnClose};
  for (qsizetype i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
  FormCreate();
}

void TSheetForm::FormCreate() {
  for (int row = 0; row < cells_.size(); ++row)
    for (int col = 0; col < 2; ++col)
      StringGrid1->setItem(row, col, new QTableWidgetItem(cells_[row][col]));
}

void TSheetForm::StringGrid1DrawCell(QPainter* painter, const QString& text,
                                     const QRect& Rect) const {
  painter->save();
  painter->setFont(StringGrid1->font());
  painter->setPen(StringGrid1->viewport()->palette().color(QPalette::Text));
  // Cut at the rectangle (no Qt::TextDontClip); no mnemonic flag, so "&"
  // stays a character and underlines nothing.
  painter->drawText(Rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  painter->restore();
}

void TSheetForm::btnCloseClick() { reject(); }

void TSheetForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    btnClose->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TSheetForm::setupWindow(const SheetData& data) {
  style_ = new SheetStyle;
  style_->setParent(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(data.caption);
  setFont(msSansSerif(qRound(11 * scale_)));
  setFixedSize(data.clientSize);
  // Qt places the frame's corner here, as the sheet's screen position means;
  // an explicit place also keeps Qt from centring the dialog on its parent.
  move(data.position);
  widgets::keepOnScreen(this);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, qRound(8 * scale_), qRound(497 * scale_), data.pageControlHeight);
  PageControl1->setDocumentMode(true);
  PageControl1->tabBar()->setDrawBase(false);
  PageControl1->tabBar()->setAttribute(Qt::WA_Hover);  // a tab is raised as the mouse enters it
  PageControl1->tabBar()->setStyle(style_);

  TabSheet1 = new QWidget;
  TabSheet2 = new QWidget;
  TabSheet3 = new QWidget;
  TabSheet4 = new QWidget;
  GroupBox1 = addPage(TabSheet1, QStringLiteral("Opis"), data);
  GroupBox2 = addPage(TabSheet2, QStringLiteral("Instalacja"), data);
  GroupBox3 = addPage(TabSheet3, QStringLiteral("Parametry techniczne"), data);
  GroupBox4 = addPage(TabSheet4, QStringLiteral("Polaryzacja"), data);
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
  TabSheet4->setObjectName(QStringLiteral("TabSheet4"));

  btnClose = new QPushButton(QStringLiteral("Zamknij"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setGeometry(data.closeButton);
  btnClose->setAutoDefault(false);
  btnClose->setDefault(false);
  connect(btnClose, &QPushButton::clicked, this, &TSheetForm::btnCloseClick);
}

QGroupBox* TSheetForm::addPage(QWidget* page, const QString& caption, const SheetData& data) {
  PageControl1->addTab(page, caption);
  auto* box = new PageBox(page);
  box->setGeometry(0, 0, qRound(489 * scale_), data.groupBoxHeight);
  return box;
}

void TSheetForm::setupDescriptionPage(const SheetData& data) {
  imgPhoto = addPicture(GroupBox1, data.photo);
  memOpis = addTextField(GroupBox1, data.description, data.descriptionLines);
  memOpis->setObjectName(QStringLiteral("memOpis"));
  memOpis->setAccessibleName(QStringLiteral("Opis anteny"));
  imgPhoto->setAccessibleName(QStringLiteral("Zdjęcie anteny"));
}

void TSheetForm::setupInstallationPage(const SheetData& data) {
  lblInstallOpis = addLabel(GroupBox2, QStringLiteral("Procedura Instalacji anteny"), {120, 56}, 13,
                            kInstallHeadingColour);
  lblInstallOpis->setObjectName(QStringLiteral("lblInstallOpis"));
  const QRect memo1(qRound(32 * scale_), qRound(96 * scale_), qRound(385 * scale_),
                    data.installationHeight);
  Memo1 = addTextField(GroupBox2, memo1, data.installationLines);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Procedura instalacji anteny"));
}

void TSheetForm::setupParameterPage(const SheetData& data) {
  StringGrid1 = new QTableWidget(GroupBox3);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(data.grid);
  StringGrid1->setFrameShape(QFrame::NoFrame);
  StringGrid1->setFont(msSansSerif(qRound(11 * scale_)));
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  StringGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  StringGrid1->setCornerButtonEnabled(false);
  StringGrid1->setShowGrid(true);
  // Tab and Shift+Tab leave the grid for the next or previous control
  // instead of moving its current cell, which is never shown.
  StringGrid1->setTabKeyNavigation(false);
  StringGrid1->setAccessibleName(QStringLiteral("Parametry techniczne"));
  StringGrid1->setItemDelegate(new SheetCellDelegate(this));

  // The table view draws its grid line inside each section, at the right
  // and bottom edge, so a section is the cell plus its line. The headers
  // are hidden before the grid has rows and columns: a shown header would
  // measure every row's number in a font of its own.
  for (QHeaderView* header : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(kGridLine);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  StringGrid1->setColumnCount(2);
  StringGrid1->setRowCount(int(data.cells.size()));
  const auto fixSections = [](QHeaderView* header, const QList<int>& sizes) {
    for (int i = 0; i < sizes.size(); ++i) header->resizeSection(i, sizes[i] + kGridLine);
  };
  fixSections(StringGrid1->horizontalHeader(), data.columnWidths);
  fixSections(StringGrid1->verticalHeader(), data.rowHeights);

  // Black on white whatever the desktop's theme; the grid lines and the
  // selection are the sheet's style's.
  widgets::makeWhiteSurface(StringGrid1->viewport());
  StringGrid1->setStyle(style_);

  // A scroll bar only where the rows or the columns do not fit. Six of the
  // grids are filled exactly to their edge, so the decision is made here
  // from the sizes rather than left to the view's rounding.
  const auto total = [](const QList<int>& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0) + int(sizes.size()) * kGridLine;
  };
  StringGrid1->setVerticalScrollBarPolicy(
      total(data.rowHeights) > data.grid.height() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  StringGrid1->setHorizontalScrollBarPolicy(total(data.columnWidths) > data.grid.width()
                                                ? Qt::ScrollBarAsNeeded
                                                : Qt::ScrollBarAlwaysOff);
}

void TSheetForm::setupPolarisationPage(const SheetData& data) {
  Label1 = addLabel(GroupBox4, QStringLiteral("Polaryzacja anteny:"), {160, 40}, 13,
                    kPolarisationColour);
  Label2 = addLabel(GroupBox4, QStringLiteral("Polaryzacja pozioma"), {48, 104}, 12,
                    kPolarisationColour);
  Label3 = addLabel(GroupBox4, QStringLiteral("Polaryzacja pionowa"), {288, 104}, 12,
                    kPolarisationColour);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3->setObjectName(QStringLiteral("Label3"));
  imgLeftDiagram = addPicture(GroupBox4, data.leftDiagram);
  imgRightDiagram = addPicture(GroupBox4, data.rightDiagram);
  imgLeftDiagram->setAccessibleName(QStringLiteral("Wykres polaryzacji poziomej"));
  imgRightDiagram->setAccessibleName(QStringLiteral("Wykres polaryzacji pionowej"));
}

// A picture at its own size from the control's top-left corner, cut at the
// control's edges; a picture that is not there leaves the control empty. It
// is decoded when its page is first shown.
widgets::Picture* TSheetForm::addPicture(QWidget* parent, const PictureLayout& layout) {
  auto* picture = new widgets::Picture(parent);
  picture->setObjectName(layout.name);
  picture->setGeometry(layout.rect);
  picture->setResource(kPictureFolder + layout.picture);
  return picture;
}

QPlainTextEdit* TSheetForm::addTextField(QWidget* parent, const QRect& rect,
                                         const QStringList& lines) {
  auto* field = new TextField(parent);
  // Black on white whatever the desktop's theme.
  widgets::makeWhiteSurface(field);
  field->setGeometry(rect);
  field->setFrameShape(QFrame::NoFrame);
  field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  field->setWordWrapMode(QTextOption::WordWrap);
  field->setTabChangesFocus(true);
  field->setFont(verdana(qRound(13 * scale_)));
  field->document()->setDocumentMargin(1);
  field->setText(lines.join(QLatin1Char('\n')));
  return field;
}

// Qt sizes a label that was never resized to its text when it is first
// shown: measuring it here would load its font for a sheet never opened.
QLabel* TSheetForm::addLabel(QWidget* parent, const QString& text, QPoint place, int pixelHeight,
                             QColor colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(verdana(qRound(pixelHeight * scale_), true));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(qRound(place.x() * scale_), qRound(place.y() * scale_));
  return label;
}

}  // namespace zakresomat::sheets
