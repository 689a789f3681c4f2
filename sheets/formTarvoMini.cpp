/*
 * Builds the Tarvo Mini sheet from tarvomini.json, exposing its photo and two diagrams as Image1
 * to Image3.
 */
#include "sheets/formTarvoMini.h"

namespace zakresomat::sheets {

TfrmTarvoMini* frmTarvoMini = nullptr;

TfrmTarvoMini::TfrmTarvoMini(QWidget* parent)
    : TSheetForm(QStringLiteral(":/sheets/data/tarvomini.json"), parent),
      Image1(imgPhoto),
      Image2(imgLeftDiagram),
      Image3(imgRightDiagram) {}

// Clears frmTarvoMini only when it points here, so it never keeps a destroyed sheet.
TfrmTarvoMini::~TfrmTarvoMini() {
  if (frmTarvoMini == this) frmTarvoMini = nullptr;
}

}  // namespace zakresomat::sheets
