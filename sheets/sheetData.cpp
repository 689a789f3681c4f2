/*
 * Turns a sheet's JSON data file into a SheetData, with small helpers turning objects into
 * rectangles and pictures and arrays into lists. Absent keys read as Qt's defaults (0, empty
 * string, empty list), except scaledToScreen, which defaults to true. A file that cannot be opened
 * or parsed, or a grid whose sizes do not match its cells, ends the program through qFatal.
 */
#include "sheets/sheetData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zakresomat::sheets {
namespace {

// qFatal ends the program after printing the file's path and the reason.
[[noreturn]] void fail(const QString& path, const char* what) {
  qFatal("Sheet data %s: %s", qPrintable(path), what);
}

// Missing keys read as 0, so an absent object gives an empty rectangle at the origin.
QRect rectOf(const QJsonObject& o) {
  return {o[u"left"].toInt(), o[u"top"].toInt(), o[u"width"].toInt(), o[u"height"].toInt()};
}

PictureLayout pictureOf(const QJsonObject& o) {
  return {o[u"name"].toString(), rectOf(o), o[u"picture"].toString()};
}

// A value that is not an array gives an empty list; elements that are not strings become empty
// strings.
QStringList stringsOf(const QJsonValue& v) {
  QStringList out;
  for (const QJsonValue& s : v.toArray()) out << s.toString();
  return out;
}

QList<int> intsOf(const QJsonValue& v) {
  QList<int> out;
  for (const QJsonValue& n : v.toArray()) out << n.toInt();
  return out;
}

}  // namespace

SheetData loadSheetData(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(path, "missing");
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) fail(path, "not a JSON object");
  const QJsonObject root = doc.object();

  SheetData d;
  d.caption = root[u"caption"].toString();
  // Stays true when the key is missing or not a boolean.
  d.scaledToScreen = root[u"scaledToScreen"].toBool(true);
  const QJsonObject window = root[u"window"].toObject();
  d.position = {window[u"left"].toInt(), window[u"top"].toInt()};
  d.clientSize = {window[u"clientWidth"].toInt(), window[u"clientHeight"].toInt()};
  d.pageControlHeight = root[u"pageControlHeight"].toInt();
  d.groupBoxHeight = root[u"groupBoxHeight"].toInt();
  const QJsonObject close = root[u"closeButton"].toObject();
  // The height comes from kCloseButtonHeight, not the file, so every sheet's button is 25 pixels
  // tall.
  d.closeButton = {close[u"left"].toInt(), close[u"top"].toInt(), close[u"width"].toInt(),
                   kCloseButtonHeight};
  d.photo = pictureOf(root[u"photo"].toObject());

  const QJsonObject description = root[u"description"].toObject();
  d.description = rectOf(description);
  d.descriptionLines = stringsOf(description[u"lines"]);
  const QJsonObject installation = root[u"installation"].toObject();
  d.installationHeight = installation[u"height"].toInt();
  d.installationLines = stringsOf(installation[u"lines"]);

  const QJsonObject grid = root[u"grid"].toObject();
  d.grid = rectOf(grid);
  d.columnWidths = intsOf(grid[u"columnWidths"]);
  d.rowHeights = intsOf(grid[u"rowHeights"]);
  for (const QJsonValue& row : grid[u"cells"].toArray()) d.cells << stringsOf(row);

  d.leftDiagram = pictureOf(root[u"leftDiagram"].toObject());
  d.rightDiagram = pictureOf(root[u"rightDiagram"].toObject());

  // Checked after reading, because FormCreate reads columns 0 and 1 of every row and the grid
  // sizes each row from rowHeights; three cell rows, for example, need exactly three row heights.
  if (d.columnWidths.size() != 2) fail(path, "the grid needs two column widths");
  if (d.rowHeights.size() != d.cells.size()) fail(path, "one row height per row of cells");
  for (const QStringList& row : d.cells)
    if (row.size() != 2) fail(path, "every row of cells has a name and a value");
  return d;
}

}  // namespace zakresomat::sheets
