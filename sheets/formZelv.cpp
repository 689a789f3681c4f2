/*
 * Builds the Zelvo sheet from zelvo.json, exposing its photo and two diagrams as Image1 to Image3.
 */
#include "sheets/formZelv.h"

namespace zakresomat::sheets {

TfrmZelv* frmZelv = nullptr;

TfrmZelv::TfrmZelv(QWidget* parent)
    : TSheetForm(QStringLiteral(":/sheets/data/zelvo.json"), parent),
      Image1(imgPhoto),
      Image2(imgLeftDiagram),
      Image3(imgRightDiagram) {}

// Clears frmZelv only when it points here, so it never keeps a destroyed sheet.
TfrmZelv::~TfrmZelv() {
  if (frmZelv == this) frmZelv = nullptr;
}

}  // namespace zakresomat::sheets
