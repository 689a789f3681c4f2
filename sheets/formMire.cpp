/*
 * Builds a sheet from the mireta.json resource, gives its photo and two diagram labels this
 * sheet's names, and nulls formMireta only when it points here.
 */
#include "sheets/formMire.h"

namespace zakresomat::sheets {

TformMireta* formMireta = nullptr;

TformMireta::TformMireta(QWidget* parent)
    : TSheetForm(QStringLiteral(":/sheets/data/mireta.json"), parent),
      Image1(imgPhoto),
      Image2(imgLeftDiagram),
      Image3(imgRightDiagram) {}

TformMireta::~TformMireta() {
  if (formMireta == this) formMireta = nullptr;
}

}  // namespace zakresomat::sheets
