#include "widgets/fonts.h"

#include <QStringList>

namespace zakresomat::widgets {
namespace {

QFont make(const QStringList& families, int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont verdana(int pixelHeight, bool bold) {
  return make({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}, pixelHeight, bold);
}

QFont msSansSerif(int pixelHeight, bool bold) {
  return make({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
               QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
              pixelHeight, bold);
}

}  // namespace zakresomat::widgets
