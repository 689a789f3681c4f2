#pragma once

#include <QImage>
#include <QSize>

// One function per picture; each paints the picture at the size it is given
// (the sizes live in main.cpp's table).
namespace zakresomat::draw {

// main_window.cpp
QImage drawLogo(QSize size, int ratio);
QImage drawOpcje(QSize size, int ratio);
QImage drawOblicz(QSize size, int ratio);
QImage drawRateScale(QSize size, int ratio);

// antennas.cpp: the main window's antenna pictures (89 pixels square or so)
QImage drawStoreBrevan(QSize size, int ratio);
QImage drawStoreBrevanMirrored(QSize size, int ratio);
QImage drawStoreZelvo(QSize size, int ratio);
QImage drawStoreMireta(QSize size, int ratio);
QImage drawStoreMiretaMirrored(QSize size, int ratio);
QImage drawStoreTarvoXp(QSize size, int ratio);
QImage drawStoreTarvoMini(QSize size, int ratio);
QImage drawStoreTarvoDual(QSize size, int ratio);
QImage drawStoreOrbelXp(QSize size, int ratio);

// antennas.cpp: the photographs of the sheets' first page
QImage drawPhotoBrevan(QSize size, int ratio);
QImage drawPhotoMireta(QSize size, int ratio);
QImage drawPhotoTarvoXp(QSize size, int ratio);
QImage drawPhotoTarvoMini(QSize size, int ratio);
QImage drawPhotoOrbelXp(QSize size, int ratio);
QImage drawPhotoTarvoDual(QSize size, int ratio);
QImage drawPhotoZelvo(QSize size, int ratio);

// polar.cpp: radiation patterns, H the horizontal plane, V the vertical
QImage drawPolarBrevanH(QSize size, int ratio);
QImage drawPolarBrevanV(QSize size, int ratio);
QImage drawPolarMiretaH(QSize size, int ratio);
QImage drawPolarMiretaV(QSize size, int ratio);
QImage drawPolarTarvoXpH(QSize size, int ratio);
QImage drawPolarTarvoXpV(QSize size, int ratio);
QImage drawPolarOrbelXpH(QSize size, int ratio);
QImage drawPolarOrbelXpV(QSize size, int ratio);
QImage drawPolarTarvoDualH(QSize size, int ratio);
QImage drawPolarZelvoH(QSize size, int ratio);
QImage drawPolarZelvoV(QSize size, int ratio);

// about.cpp
QImage drawAboutHeader(QSize size, int ratio);
QImage drawAboutChart(QSize size, int ratio);
QImage drawAboutLine(QSize size, int ratio);

// icon.cpp: the program icon at any square size, transparent around
QImage drawIcon(QSize size);

}  // namespace zakresomat::draw
