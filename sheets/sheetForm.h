#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

#include "sheets/sheetData.h"
#include "widgets/controls.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QStyle;
class QTableWidget;
class QTabWidget;

namespace zakresomat::sheets {

// One antenna information sheet: four pages (description, installation,
// technical parameters, polarisation) and a Close button. Everything that
// differs between the seven sheets comes from the sheet's data file; the
// seven named sheet classes only say which file.
//
// The window is created once, hidden, and lives until the program ends.
// Closing it (Close, Esc, the title bar) only hides it, so text the user
// typed into the description or the installation steps is still there the
// next time it opens.
class TSheetForm : public widgets::ModalWindow {
  Q_OBJECT

 public:
  // Builds the window and its controls from `dataPath`, then runs FormCreate.
  explicit TSheetForm(const QString& dataPath, QWidget* parent = nullptr);

  // Handlers.
  // Writes the parameter table into StringGrid1, row 0 first, name before value.
  void FormCreate();
  // Draws one cell's text, as the grid's delegate hands it over, from the
  // cell's top-left corner with no margin, broken at word boundaries and cut
  // at the cell's edges, "&" as itself. No background, highlight or focus
  // frame: a selected cell looks like any other.
  void StringGrid1DrawCell(QPainter* painter, const QString& text, const QRect& Rect) const;
  void btnCloseClick();

  // Controls.
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Opis"
  QWidget* TabSheet2 = nullptr;  // "Instalacja"
  QWidget* TabSheet3 = nullptr;  // "Parametry techniczne"
  QWidget* TabSheet4 = nullptr;  // "Polaryzacja"
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  widgets::Picture* imgPhoto = nullptr;  // the photograph: `imgBrevan` or `Image1`
  QPlainTextEdit* memOpis = nullptr;
  QLabel* lblInstallOpis = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  widgets::Picture* imgLeftDiagram = nullptr;   // under "Polaryzacja pozioma"
  widgets::Picture* imgRightDiagram = nullptr;  // under "Polaryzacja pionowa"
  QPushButton* btnClose = nullptr;

 protected:
  // Esc presses Close, as the window's cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setupWindow(const SheetData& data);
  void setupDescriptionPage(const SheetData& data);
  void setupInstallationPage(const SheetData& data);
  void setupParameterPage(const SheetData& data);
  void setupPolarisationPage(const SheetData& data);
  QGroupBox* addPage(QWidget* page, const QString& caption, const SheetData& data);
  widgets::Picture* addPicture(QWidget* parent, const PictureLayout& layout);
  QPlainTextEdit* addTextField(QWidget* parent, const QRect& rect, const QStringList& lines);
  QLabel* addLabel(QWidget* parent, const QString& text, QPoint place, int pixelHeight,
                   QColor colour);

  QStyle* style_ = nullptr;   // the flat tabs and the grid's look
  double scale_ = 1.0;        // layout factor for this screen (1 at 96 dpi)
  QList<QStringList> cells_;  // the parameter table, written by FormCreate
};

// How far a sheet laid out for 96 dpi is enlarged on this screen when it
// follows the screen's resolution.
double screenScale();

}  // namespace zakresomat::sheets
