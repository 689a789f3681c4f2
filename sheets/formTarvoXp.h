#pragma once

#include "sheets/sheetForm.h"

namespace zakresomat::sheets {

// The Tarvo XP antenna's information sheet; its layout and texts are in
// data/tarvoxp.json.
class TfrmTarvoXP : public TSheetForm {
  Q_OBJECT

 public:
  explicit TfrmTarvoXP(QWidget* parent = nullptr);
  ~TfrmTarvoXP() override;

  // The picture controls under this sheet's own names.
  QLabel* const Image1;  // photograph
  QLabel* const Image2;  // horizontal polarisation diagram
  QLabel* const Image3;  // vertical polarisation diagram
};

// The one instance, made by createSheets(); null before and after.
extern TfrmTarvoXP* frmTarvoXP;

}  // namespace zakresomat::sheets
