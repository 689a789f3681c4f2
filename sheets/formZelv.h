#pragma once

#include "sheets/sheetForm.h"

namespace zakresomat::sheets {

// The Zelvo antenna's information sheet; its layout and texts are in
// data/zelvo.json.
class TfrmZelv : public TSheetForm {
  Q_OBJECT

 public:
  explicit TfrmZelv(QWidget* parent = nullptr);
  ~TfrmZelv() override;

  // The picture controls under this sheet's own names.
  QLabel* const Image1;  // photograph
  QLabel* const Image2;  // horizontal polarisation diagram
  QLabel* const Image3;  // vertical polarisation diagram
};

// The one instance, made by createSheets(); null before and after.
extern TfrmZelv* frmZelv;

}  // namespace zakresomat::sheets
