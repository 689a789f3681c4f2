#pragma once

#include "sheets/sheetForm.h"

namespace zakresomat::sheets {

// The Tarvo Mini antenna's information sheet; its layout and texts are in
// data/tarvomini.json.
class TfrmTarvoMini : public TSheetForm {
  Q_OBJECT

 public:
  explicit TfrmTarvoMini(QWidget* parent = nullptr);
  ~TfrmTarvoMini() override;

  // The picture controls under this sheet's own names.
  QLabel* const Image1;  // photograph
  QLabel* const Image2;  // horizontal polarisation diagram
  QLabel* const Image3;  // vertical polarisation diagram
};

// The one instance, made by createSheets(); null before and after.
extern TfrmTarvoMini* frmTarvoMini;

}  // namespace zakresomat::sheets
