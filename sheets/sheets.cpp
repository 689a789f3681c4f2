/*
 * Owns the seven antenna sheet windows as global instances: createSheets makes them under one
 * parent, destroySheets deletes them, and openSheet runs one modally. createSheets must run before
 * either of the others uses an instance.
 */
#include "sheets/sheets.h"

#include <QTabWidget>

#include "sheets/formBrevan.h"
#include "sheets/formMire.h"
#include "sheets/formOrbelXP.h"
#include "sheets/formTarvoDual.h"
#include "sheets/formTarvoMini.h"
#include "sheets/formTarvoXp.h"
#include "sheets/formZelv.h"

namespace zakresomat::sheets {

void createSheets(QWidget* parent) {
  frmBrevan = new TfrmBrevan(parent);
  frmTarvoXP = new TfrmTarvoXP(parent);
  frmTarvoMini = new TfrmTarvoMini(parent);
  frmOrbelXP = new TfrmOrbelXP(parent);
  frmZelv = new TfrmZelv(parent);
  formMireta = new TformMireta(parent);
  frmTarvoDual = new TfrmTarvoDual(parent);
}

// Each sheet's destructor clears its own instance.
void destroySheets() {
  delete frmBrevan;
  delete frmTarvoXP;
  delete frmTarvoMini;
  delete frmOrbelXP;
  delete frmZelv;
  delete formMireta;
  delete frmTarvoDual;
}

void openSheet(TSheetForm* sheet) {
  // Resetting the tab first makes a sheet reopen on its first page, whatever page it was left on.
  sheet->PageControl1->setCurrentIndex(0);
  sheet->exec();
}

}  // namespace zakresomat::sheets
