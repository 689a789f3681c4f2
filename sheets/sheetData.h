#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zakresomat::sheets {

// A picture control: its name in the sheet ("imgBrevan", "Image2"), its place
// and size on the page, and the file it shows from :/assets/sheets/.
struct PictureLayout {
  QString name;
  QRect rect;
  QString picture;
};

// Everything that tells one antenna sheet from another: its layout in pixels
// for a 96 dpi screen and its texts. Read from the sheet's data file.
struct SheetData {
  QString caption;
  bool scaledToScreen = true;  // false keeps the pixel layout at any resolution
  QPoint position;             // the window's top-left corner on the screen
  QSize clientSize;
  int pageControlHeight = 0;
  int groupBoxHeight = 0;  // the white box that fills each page
  QRect closeButton;
  PictureLayout photo;
  QRect description;
  QStringList descriptionLines;
  int installationHeight = 0;
  QStringList installationLines;
  QRect grid;
  QList<int> columnWidths;   // without the grid line that follows each column
  QList<int> rowHeights;     // without the grid line below each row
  QList<QStringList> cells;  // one entry per row: name, value
  PictureLayout leftDiagram;
  PictureLayout rightDiagram;
};

// The height of the Close button in every sheet.
inline constexpr int kCloseButtonHeight = 25;

// Reads a built-in data file, e.g. ":/sheets/data/brevan.json". The files are
// compiled into the program, so a missing or malformed one is a build fault
// and stops the program with a message naming the file.
SheetData loadSheetData(const QString& path);

}  // namespace zakresomat::sheets
