#pragma once

#include <QImage>
#include <QSize>

// One function per picture; each paints the picture at the size it is given
// (the sizes live in main.cpp's table).
namespace zakresomat::draw {

// main_window.cpp
QImage drawLogo(QSize size);
QImage drawOpcje(QSize size);
QImage drawOblicz(QSize size);
QImage drawRateScale(QSize size);

// antennas.cpp: the main window's antenna pictures (89 pixels square or so)
QImage drawStoreBrevan(QSize size);
QImage drawStoreBrevanMirrored(QSize size);
QImage drawStoreZelvo(QSize size);
QImage drawStoreMireta(QSize size);
QImage drawStoreMiretaMirrored(QSize size);
QImage drawStoreTarvoXp(QSize size);
QImage drawStoreTarvoMini(QSize size);
QImage drawStoreTarvoDual(QSize size);
QImage drawStoreOrbelXp(QSize size);

// antennas.cpp: the photographs of the sheets' first page
QImage drawPhotoBrevan(QSize size);
QImage drawPhotoMireta(QSize size);
QImage drawPhotoTarvoXp(QSize size);
QImage drawPhotoTarvoMini(QSize size);
QImage drawPhotoOrbelXp(QSize size);
QImage drawPhotoTarvoDual(QSize size);
QImage drawPhotoZelvo(QSize size);

// polar.cpp: radiation patterns, H the horizontal plane, V the vertical
QImage drawPolarBrevanH(QSize size);
QImage drawPolarBrevanV(QSize size);
QImage drawPolarMiretaH(QSize size);
QImage drawPolarMiretaV(QSize size);
QImage drawPolarTarvoXpH(QSize size);
QImage drawPolarTarvoXpV(QSize size);
QImage drawPolarOrbelXpH(QSize size);
QImage drawPolarOrbelXpV(QSize size);
QImage drawPolarTarvoDualH(QSize size);
QImage drawPolarZelvoH(QSize size);
QImage drawPolarZelvoV(QSize size);

// about.cpp
QImage drawAboutHeader(QSize size);
QImage drawAboutChart(QSize size);
QImage drawAboutLine(QSize size);

// icon.cpp: the program icon at any square size, transparent around
QImage drawIcon(QSize size);

}  // namespace zakresomat::draw
