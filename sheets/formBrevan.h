#pragma once

#include "sheets/sheetForm.h"

namespace zakresomat::sheets {

// The Brevan antenna's information sheet; its layout and texts are in
// data/brevan.json.
class TfrmBrevan : public TSheetForm {
  Q_OBJECT

 public:
  explicit TfrmBrevan(QWidget* parent = nullptr);
  ~TfrmBrevan() override;

  // The picture controls under this sheet's own names.
  QLabel* const imgBrevan;  // photograph
  QLabel* const Image1;     // horizontal polarisation diagram
  QLabel* const Image2;     // vertical polarisation diagram
};

// The one instance, made by createSheets(); null before and after.
extern TfrmBrevan* frmBrevan;

}  // namespace zakresomat::sheets
