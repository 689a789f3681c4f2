/*
 * Builds the Orbel XP sheet from orbelxp.json, exposing its photo and two diagrams as Image1 to
 * Image3.
 */
#include "sheets/formOrbelXP.h"

namespace zakresomat::sheets {

TfrmOrbelXP* frmOrbelXP = nullptr;

TfrmOrbelXP::TfrmOrbelXP(QWidget* parent)
    : TSheetForm(QStringLiteral(":/sheets/data/orbelxp.json"), parent),
      Image1(imgPhoto),
      Image2(imgLeftDiagram),
      Image3(imgRightDiagram) {}

// Clears frmOrbelXP only when it points here, so it never keeps a destroyed sheet.
TfrmOrbelXP::~TfrmOrbelXP() {
  if (frmOrbelXP == this) frmOrbelXP = nullptr;
}

}  // namespace zakresomat::sheets
