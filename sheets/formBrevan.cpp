/*
 * Builds a sheet from the brevan.json resource, gives its photo and two diagram labels this
 * sheet's names, and nulls frmBrevan only when it points here.
 */
#include "sheets/formBrevan.h"

namespace zakresomat::sheets {

TfrmBrevan* frmBrevan = nullptr;

TfrmBrevan::TfrmBrevan(QWidget* parent)
    : TSheetForm(QStringLiteral(":/sheets/data/brevan.json"), parent),
      imgBrevan(imgPhoto),
      Image1(imgLeftDiagram),
      Image2(imgRightDiagram) {}

TfrmBrevan::~TfrmBrevan() {
  if (frmBrevan == this) frmBrevan = nullptr;
}

}  // namespace zakresomat::sheets
