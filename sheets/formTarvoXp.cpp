/*
 * Builds the Tarvo XP sheet from tarvoxp.json, exposing its photo and two diagrams as Image1 to
 * Image3.
 */
#include "sheets/formTarvoXp.h"

namespace zakresomat::sheets {

TfrmTarvoXP* frmTarvoXP = nullptr;

TfrmTarvoXP::TfrmTarvoXP(QWidget* parent)
    : TSheetForm(QStringLiteral(":/sheets/data/tarvoxp.json"), parent),
      Image1(imgPhoto),
      Image2(imgLeftDiagram),
      Image3(imgRightDiagram) {}

// Clears frmTarvoXP only when it points here, so it never keeps a destroyed sheet.
TfrmTarvoXP::~TfrmTarvoXP() {
  if (frmTarvoXP == this) frmTarvoXP = nullptr;
}

}  // namespace zakresomat::sheets
