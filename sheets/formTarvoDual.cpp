/*
 * Builds the Tarvo Dual sheet from tarvodual.json, exposing its photo and two diagrams as Image1
 * to Image3.
 */
#include "sheets/formTarvoDual.h"

namespace zakresomat::sheets {

TfrmTarvoDual* frmTarvoDual = nullptr;

TfrmTarvoDual::TfrmTarvoDual(QWidget* parent)
    : TSheetForm(QStringLiteral(":/sheets/data/tarvodual.json"), parent),
      Image1(imgPhoto),
      Image2(imgLeftDiagram),
      Image3(imgRightDiagram) {}

// Clears frmTarvoDual only when it points here, so it never keeps a destroyed sheet.
TfrmTarvoDual::~TfrmTarvoDual() {
  if (frmTarvoDual == this) frmTarvoDual = nullptr;
}

}  // namespace zakresomat::sheets
