#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace zakresomat::widgets {
namespace {

// The first of `families` that this system has. A font asking for a family
// that is missing sends Qt to fontconfig for the whole list of substitutes,
// once for every new size and weight; naming a family that is there goes
// straight to it. Where none is there, Qt's own matching takes the list.
// The installed families are read from Qt's list, which names a family made
// by several foundries once for each ("Nimbus Sans [urw]"): asking
// QFontDatabase::hasFamily instead would send every name through
// fontconfig's substitution rules first.
QStringList installed(const QStringList& families) {
  const QStringList all = QFontDatabase::families();
  const auto isInstalled = [&all](const QString& family) {
    const QString withFoundry = family + QStringLiteral(" [");
    return std::any_of(all.begin(), all.end(), [&](const QString& name) {
      return name.compare(family, Qt::CaseInsensitive) == 0 ||
             name.startsWith(withFoundry, Qt::CaseInsensitive);
    });
  };
  for (const QString& family : families) {
    if (isInstalled(family)) {
      return {family};
    }
  }
  return families;
}

QFont make(const QStringList& families, int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace

// Each face is looked up once, at its first use, and kept for the program's life.
QFont verdana(int pixelHeight, bool bold) {
  static const QStringList families =
      installed({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  return make(families, pixelHeight, bold);
}

QFont msSansSerif(int pixelHeight, bool bold) {
  static const QStringList families =
      installed({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  return make(families, pixelHeight, bold);
}

}  // namespace zakresomat::widgets
