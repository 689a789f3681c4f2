/*
 * Holds the expected values for seven sheets: each sheet's geometry, its two-column table of name
 * and value, and its installation text. The three lists keep one order, so index i in kLayouts,
 * kContents and kInstallation describes the same sheet, and each Layout and Contents entry repeats
 * that sheet's caption. Strings keep their leading spaces, trailing spaces and spelling exactly as
 * stored, since any difference counts. Every constant is inline, so several test files can include
 * the header without duplicate definitions.
 */
#pragma once

// What the seven sheets must show, typed out here on their own so that a slip
// in a sheet's data file shows up as a difference.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace expected {

using namespace Qt::StringLiterals;

// Geometry and picture names for one sheet. Every QRect here is built as (x, y, width, height):
// the first sheet's closeButton {344, 464, 147, 25} spans columns 344 to 490 and rows 464 to 488.
struct Layout {
  // Equals the caption of the kContents entry at the same index.
  QString caption;
  // For example, {208, 89} for the first sheet.
  QPoint position;
  // A width and a height, such as {499, 493} for the first sheet.
  QSize clientSize;
  // In every entry this is 32 more than groupBoxHeight: 449 and 417, or 417 and 385 for the third
  // sheet.
  int pageControlHeight;
  int groupBoxHeight;
  // Its bottom lies below 464 in every entry except the third sheet, whose client height of 464
  // puts the button at y 432 instead.
  QRect closeButton;
  // photoName, photo and photoFile give one picture's widget name, its rectangle and the file it
  // shows.
  QString photoName;
  QRect photo;
  QString photoFile;
  // A rectangle that keeps the width 457 in every entry except the third sheet, where it is 465.
  QRect memOpis;
  int memo1Height;
  // The table's rectangle. Its rows and columns are sized by the two lists that follow.
  QRect grid;
  // Two widths, one per column, with a first column of 278 in every entry.
  QList<int> columnWidths;
  // One height per table row, so its length equals the number of cells rows in the kContents entry
  // at the same index: 14 for the first two sheets and 13 for the other five.
  QList<int> rowHeights;
  // leftName, left and leftFile describe the left picture in the same way as the photo fields; the
  // right* fields describe the right one.
  QString leftName;
  QRect left;
  QString leftFile;
  QString rightName;
  QRect right;
  QString rightFile;
};

// One sheet's table, matched to a Layout entry by caption and index.
struct Contents {
  QString caption;
  // Each inner list holds exactly two strings, name then value. Both keep the two leading spaces
  // they have in the sheet.
  QList<QStringList> cells;  // name, value
};

// clang-format off

// In the order Brevan, Mireta, Tarvo XP, Tarvo Mini, Orbel XP, Tarvo Dual, Zelvo.
inline const QList<Layout> kLayouts = {
    {u"Brevan"_s, {208, 89}, {499, 493}, 449, 417, {344, 464, 147, 25},
     u"imgBrevan"_s, {136, 48, 177, 89}, u"brevan_photo.jpg"_s, {16, 160, 457, 201}, 193,
     {8, 8, 473, 377}, {278, 175},
     {24, 24, 24, 24, 24, 24, 24, 31, 25, 34, 24, 34, 34, 54},
     u"Image1"_s, {24, 136, 201, 193}, u"brevan_h.jpg"_s, u"Image2"_s, {256, 136, 201, 193}, u"brevan_v.jpg"_s},
    {u"Mireta"_s, {207, 61}, {502, 495}, 449, 417, {352, 464, 145, 25},
     u"Image1"_s, {136, 32, 169, 145}, u"mireta_photo.jpg"_s, {16, 200, 457, 105}, 153,
     {8, 16, 470, 368}, {278, 190},
     {24, 24, 24, 24, 24, 24, 24, 24, 25, 31, 24, 34, 24, 24},
     u"Image2"_s, {16, 144, 217, 201}, u"mireta_h.bmp"_s, u"Image3"_s, {256, 136, 217, 209}, u"mireta_v.bmp"_s},
    {u"Tarvo XP"_s, {196, 83}, {498, 464}, 417, 385, {352, 432, 137, 25},
     u"Image1"_s, {184, 8, 65, 169}, u"tarvoxp_photo.jpg"_s, {16, 176, 465, 201}, 153,
     {8, 8, 470, 377}, {278, 190},
     {24, 24, 24, 24, 24, 24, 24, 32, 25, 31, 24, 34, 43},
     u"Image2"_s, {16, 136, 217, 209}, u"tarvoxp_h.bmp"_s, u"Image3"_s, {256, 136, 217, 209}, u"tarvoxp_v.bmp"_s},
    {u"Tarvo Mini"_s, {219, 64}, {502, 495}, 449, 417, {352, 464, 145, 25},
     u"Image1"_s, {144, 32, 81, 137}, u"tarvomini_photo.jpg"_s, {16, 200, 457, 201}, 153,
     {8, 16, 470, 377}, {278, 190},
     {24, 24, 24, 24, 24, 24, 24, 32, 25, 31, 24, 34, 43},
     u"Image2"_s, {16, 144, 217, 201}, u"tarvoxp_h.bmp"_s, u"Image3"_s, {256, 136, 217, 209}, u"tarvoxp_v.bmp"_s},
    {u"Orbel XP"_s, {189, 89}, {502, 495}, 449, 417, {352, 464, 145, 25},
     u"Image1"_s, {144, 32, 201, 161}, u"orbelxp_photo.jpg"_s, {16, 200, 457, 201}, 281,
     {8, 16, 470, 368}, {278, 190},
     {24, 24, 24, 24, 24, 24, 24, 24, 25, 31, 24, 34, 43},
     u"Image2"_s, {16, 144, 217, 201}, u"orbelxp_h.bmp"_s, u"Image3"_s, {256, 136, 217, 209}, u"orbelxp_v.bmp"_s},
    {u"Tarvo Dual"_s, {207, 61}, {502, 495}, 449, 417, {352, 464, 145, 25},
     u"Image1"_s, {144, 32, 169, 169}, u"tarvodual_photo.jpg"_s, {16, 208, 457, 193}, 225,
     {8, 8, 470, 377}, {278, 190},
     {24, 24, 24, 24, 24, 24, 24, 31, 25, 24, 24, 34, 43},
     u"Image2"_s, {16, 144, 217, 201}, u"tarvodual_h.bmp"_s, u"Image3"_s, {256, 144, 217, 209}, u"tarvoxp_v.bmp"_s},
    {u"Zelvo"_s, {207, 61}, {502, 495}, 449, 417, {352, 464, 145, 25},
     u"Image1"_s, {144, 32, 169, 169}, u"zelvo_photo.jpg"_s, {16, 208, 457, 121}, 233,
     {8, 16, 470, 368}, {278, 190},
     {24, 24, 24, 24, 24, 24, 24, 24, 25, 31, 24, 34, 49},
     u"Image2"_s, {16, 144, 217, 201}, u"zelvo_h.bmp"_s, u"Image3"_s, {256, 136, 217, 209}, u"zelvo_v.bmp"_s},
};

// Same order as kLayouts, 14 rows for the first two sheets and 13 for the rest. Values are kept
// verbatim, including trailing spaces, the decimal comma in VSWR and the "   -  " used for one
// missing value.
inline const QList<Contents> kContents = {
  {u"Brevan"_s, {
    {u"  Zysk energetyczny"_s, u"  18 dBi"_s},
    {u"  Częstotliwość pracy anteny"_s, u"  2400-2500 Mhz"_s},
    {u"  Kąt promieniowania w płaszczyźnie pionowej"_s, u"  30 stopni"_s},
    {u"  Kąt promieniowania w płaszczyźnie poziomej"_s, u"  30 stopni"_s},
    {u"  Impedancja"_s, u"  50 Ohm"_s},
    {u"  VSWR"_s, u"  1,5"_s},
    {u"  Złącze"_s, u"  Gniazdo typu N (męskie)"_s},
    {u"  Wymiary"_s, u"  długość - 50 cm fi- 5 cm "_s},
    {u"  Waga"_s, u"  0.8 kg"_s},
    {u"  Zakończenie"_s, u"  Kabel 50 Ohm niskostratny H155 (30 cm)"_s},
    {u"  Promieniowanie wsteczne"_s, u"  -30dBi "_s},
    {u"  Kąt połowicznej siły promieniowania"_s, u"  24 stopnie"_s},
    {u"  Standard"_s, u"  Pełna zgodność ze standartem IEEE 802.11b "_s},
    {u"  Zamocowanie"_s, u"  Uchwyt masztowy (cybant) na maszty od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 stopni)."_s},
  }},
  {u"Mireta"_s, {
    {u"  Zysk energetyczny"_s, u"  10 dBi"_s},
    {u"  Częstotliwość pracy anteny"_s, u"  2400-2500 Mhz"_s},
    {u"  Kąt promieniowania w płaszczyźnie pionowej"_s, u"  70 stopni"_s},
    {u"  Kąt promieniowania w płaszczyźnie poziomej"_s, u"  120 stopni"_s},
    {u"  Impedancja"_s, u"  50 Ohm"_s},
    {u"  VSWR"_s, u"  1,6"_s},
    {u"  Złącze"_s, u"  SMA (męskie)"_s},
    {u"  Wymiary"_s, u"  wysokość-5cm średnica-10 cm"_s},
    {u"  Waga"_s, u"  0.2 kg"_s},
    {u"  Zakończenie"_s, u"  30 cm niskostratnego kabla H155 zakończonego złączem SMA"_s},
    {u"  Polaryzacja"_s, u"  Pionowa lub pozioma"_s},
    {u"  Standard"_s, u"  Pełna zgodność ze standartem IEEE 802.11b "_s},
    {u"  Kąt połowicznej siły promieniowania"_s, u"  24 stopnie"_s},
    {u"  Zamocowanie"_s, u"  n/a"_s},
  }},
  {u"Tarvo XP"_s, {
    {u"  Zysk energetyczny"_s, u"  22 dBi"_s},
    {u"  Częstotliwość pracy anteny"_s, u"  2400-2500 Mhz"_s},
    {u"  Kąt promieniowania w płaszczyźnie pionowej"_s, u"  6 stopni"_s},
    {u"  Kąt promieniowania w płaszczyźnie poziomej"_s, u"  150 stopni"_s},
    {u"  Impedancja"_s, u"  50 Ohm"_s},
    {u"  VSWR"_s, u"  1,2"_s},
    {u"  Złącze"_s, u"  Gniazdo typu N (żeńskie)"_s},
    {u"  Wymiary"_s, u"  wysokość - 1450 mm, szerokość - 100 mm, grubość - 25mm"_s},
    {u"  Waga"_s, u"  2.7 kg"_s},
    {u"  Promieniowanie wsteczne"_s, u"  -30 dBi"_s},
    {u"  Polaryzacja"_s, u"  Pozioma"_s},
    {u"  Standard"_s, u"  Pełna zgodność ze standartem IEEE 802.11b "_s},
    {u"  Zamocowanie"_s, u"  Uchwyt masztowy (cybant) na maszty od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 stopni)."_s},
  }},
  {u"Tarvo Mini"_s, {
    {u"  Zysk energetyczny"_s, u"  19 dBi"_s},
    {u"  Częstotliwość pracy anteny"_s, u"  2400-2500 Mhz"_s},
    {u"  Kąt promieniowania w płaszczyźnie pionowej"_s, u"  9 stopni"_s},
    {u"  Kąt promieniowania w płaszczyźnie poziomej"_s, u"  150 stopni"_s},
    {u"  Impedancja"_s, u"  50 Ohm"_s},
    {u"  VSWR"_s, u"  1,2"_s},
    {u"  Złącze"_s, u"  Gniazdo typu N (żeńskie)"_s},
    {u"  Wymiary"_s, u"  wysokość - 920 mm, szerokość - 100 mm, grubość - 25mm"_s},
    {u"  Waga"_s, u"  1.7 kg"_s},
    {u"  Promieniowanie wsteczne"_s, u"  -30 dBi"_s},
    {u"  Polaryzacja"_s, u"  Pozioma"_s},
    {u"  Standard"_s, u"  Pełna zgodność ze standartem IEEE 802.11b "_s},
    {u"  Zamocowanie"_s, u"  Uchwyt masztowy (cybant) na maszty od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 stopni)."_s},
  }},
  {u"Orbel XP"_s, {
    {u"  Zysk energetyczny"_s, u"  17 dBi"_s},
    {u"  Częstotliwość pracy anteny"_s, u"  2400-2500 Mhz"_s},
    {u"  Kąt promieniowania w płaszczyźnie pionowej"_s, u"  15 stopni"_s},
    {u"  Kąt promieniowania w płaszczyźnie poziomej"_s, u"  110 stopni"_s},
    {u"  Impedancja"_s, u"  50 Ohm"_s},
    {u"  VSWR"_s, u"  1,2"_s},
    {u"  Złącze"_s, u"  Gniazdo typu N (żeńskie)"_s},
    {u"  Wymiary"_s, u"  310/100/25"_s},
    {u"  Waga"_s, u"  0.6 kg"_s},
    {u"  Promieniowanie wsteczne"_s, u"  -28 dBi"_s},
    {u"  Polaryzacja"_s, u"  Pozioma"_s},
    {u"  Standard"_s, u"  Pełna zgodność ze standartem IEEE 802.11b "_s},
    {u"  Zamocowanie"_s, u"  Uchwyt masztowy (cybant) na rury od 1/2 do 7/4 cala (mocowanie pozwala na obrót o 360 stopni)"_s},
  }},
  {u"Tarvo Dual"_s, {
    {u"  Zysk energetyczny"_s, u"  20 dBi"_s},
    {u"  Częstotliwość pracy anteny"_s, u"  2400-2500 Mhz"_s},
    {u"  Kąt promieniowania w płaszczyźnie pionowej"_s, u"  6 stopni"_s},
    {u"  Kąt promieniowania w płaszczyźnie poziomej"_s, u"  2 razy po 150 stopni"_s},
    {u"  Impedancja"_s, u"  50 Ohm"_s},
    {u"  VSWR"_s, u"  1,2"_s},
    {u"  Złącze"_s, u"  Gniazdo typu N (żeńskie)"_s},
    {u"  Wymiary"_s, u"  wysokość - 1450 mm, szerokość - 100 mm, grubość - 25mm"_s},
    {u"  Waga"_s, u"  2.7 kg"_s},
    {u"  Promieniowanie wsteczne"_s, u"   -  "_s},
    {u"  Polaryzacja"_s, u"  Pozioma"_s},
    {u"  Standard"_s, u"  Pełna zgodność ze standartem IEEE 802.11b "_s},
    {u"  Zamocowanie"_s, u"  Uchwyt masztowy (cybant) na maszty od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 stopni)."_s},
  }},
  {u"Zelvo"_s, {
    {u"  Zysk energetyczny"_s, u"  10 dBi"_s},
    {u"  Częstotliwość pracy anteny"_s, u"  2400-2500 Mhz"_s},
    {u"  Kąt promieniowania w płaszczyźnie pionowej"_s, u"  5 stopni"_s},
    {u"  Kąt promieniowania w płaszczyźnie poziomej"_s, u"  360 stopni"_s},
    {u"  Impedancja"_s, u"  50 Ohm"_s},
    {u"  VSWR"_s, u"  1,5"_s},
    {u"  Złącze"_s, u"  Gniazdo typu N (żeńskie)"_s},
    {u"  Wymiary"_s, u"  wysokość - 60cm fi - 5cm "_s},
    {u"  Waga"_s, u"  0.9 kg"_s},
    {u"  Zakończenie"_s, u"  Gniazdo N (żeńskie) na obudowie"_s},
    {u"  Polaryzacja"_s, u"  Pionowa"_s},
    {u"  Standard"_s, u"  Pełna zgodność ze standartem IEEE 802.11b "_s},
    {u"  Zamocowanie"_s, u"  Uchwyt masztowy (cybant) na rury od 1/2 do 7/4 cala (mocowanie pozwala na obtót o 360 stopni)."_s},
  }},
};

// Installation steps, one entry per stored line.
inline const QStringList kInstallBrevan = {
    u"1. Zamocować antenę na maszt przy użyciu dołączonego "_s,
    u"do anteny uchwytu (cybantu)"_s,
    u""_s,
    u"2. Antenę wykierować dokładnie na drugą antenę z którą "_s,
    u"chcemy uzyskać połączenie "_s,
    u""_s,
    u"3. Połączyć złącze N anteny ze złączem N na "_s,
    u"niskostratnym kablu przedłużającym (H155, H1000)"_s,
    u""_s,
    u"4. Miejsce połączenia złącz N zabezpieczyć \"koszulką\" "_s,
    u"termokurczliwą, albo woskiem"_s,
    u""_s,
};
// One entry per stored line, as for the other lists. An empty string stands for a blank line
// between steps, and a step may run over two or three entries.
inline const QStringList kInstallMireta = {
    u"1. Czoło anteny (podstawa z naklejką sygnału nadajnika) "_s,
    u"skierować w stronę drugiej anteny (źródła sygnału)"_s,
    u""_s,
    u"2. Połączyć złącze SMA na kablu antenowym "_s,
    u"bezpośrednio z urządzeniem bądź niskostratnym kablem "_s,
    u"przedłużającym."_s,
    u""_s,
    u"3. Miejsce połączenia złącza SMA zabezpieczyć "_s,
    u"\"koszulką\" termokurczliwą. bądź woskiem."_s,
    u""_s,
};
// Tarvo XP, Tarvo Mini and Tarvo Dual.
inline const QStringList kInstallTarvo = {
    u"1. Zamocować antenę na maszt przy użyciu dołączonych "_s,
    u"do anteny uchwytów (cybantu)"_s,
    u""_s,
    u"2. Antenę wypionować przy użyciu poziomnicy. "_s,
    u""_s,
    u"3. Połączyć złącze N anteny ze złączem N (zalecamy "_s,
    u"stosowanie złącz N kątowych, które zabezpieczają "_s,
    u"antenę przed wyrwaniem złącza) na niskostratnym kablu "_s,
    u"przedłużającym (H155, H1000)"_s,
    u""_s,
    u"4. Miejsce połączenia złącz N zabezpieczyć \"koszulką\" "_s,
    u"termokurczliwą, albo woskiem"_s,
    u""_s,
};
// Ends on the last line of step 4 with no blank entry after it, so this list has 15 entries.
inline const QStringList kInstallOrbelXP = {
    u"1. Zamocować antenę na maszt przy użyciu dołączonego "_s,
    u"do anteny uchwytu (cybantu)"_s,
    u""_s,
    u"2. Antenę wykierować w kierunku anteny bazowej tak, "_s,
    u"by obie leżały w tej samej płaszczyznie ( zamocowanie "_s,
    u"anteny ORBEL pozwala na ruch we wszystkich "_s,
    u"płaszczyznach)"_s,
    u""_s,
    u"3. Połączyć złącze N anteny ze złączem N (zalecamy "_s,
    u"stosowanie złącz N kątowych, które zabezpieczają "_s,
    u"antenę przed wyrwaniem złącza) na niskostratnym kablu "_s,
    u"przedłużającym (H155, H1000)"_s,
    u""_s,
    u"4. Miejsce połączenia złącz N zabezpieczyć \"koszulką\" "_s,
    u"termokurczliwą, albo woskiem"_s,
};
// Five steps and 15 entries, ending with a blank entry like most of the other lists.
inline const QStringList kInstallZelvo = {
    u"1. Przymocować antenę na maszt przy użyciu "_s,
    u"dołączonego do anteny uchwytu (cybantu), tak aby "_s,
    u"górna część wystawała poza maszt."_s,
    u""_s,
    u"2. Antenę doprowadzić do pionu poziomicą."_s,
    u""_s,
    u"3. Kabel przymocować do masztu zaczepami "_s,
    u"samozaciąganymi."_s,
    u""_s,
    u"4. Połączyć złącze N anteny ze złączem N na nisko "_s,
    u"stratnym kablu przedłużającym."_s,
    u""_s,
    u"5. Miejsce połączenia złącza N zabezpieczyć \"koszulką\" "_s,
    u"termokurczliwą, bądź woskiem."_s,
    u""_s,
};

// clang-format on

inline const QList<QStringList> kInstallation = {kInstallBrevan, kInstallMireta,  kInstallTarvo,
                                                 kInstallTarvo,  kInstallOrbelXP, kInstallTarvo,
                                                 kInstallZelvo};

}  // namespace expected
