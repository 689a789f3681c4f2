#pragma once

#include "sheets/sheetForm.h"

namespace zakresomat::sheets {

// The Orbel XP antenna's information sheet; its layout and texts are in
// data/orbelxp.json.
class TfrmOrbelXP : public TSheetForm {
  Q_OBJECT

 public:
  explicit TfrmOrbelXP(QWidget* parent = nullptr);
  ~TfrmOrbelXP() override;

  // The picture controls under this sheet's own names.
  QLabel* const Image1;  // photograph
  QLabel* const Image2;  // horizontal polarisation diagram
  QLabel* const Image3;  // vertical polarisation diagram
};

// The one instance, made by createSheets(); null before and after.
extern TfrmOrbelXP* frmOrbelXP;

}  // namespace zakresomat::sheets
