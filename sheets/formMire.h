#pragma once

#include "sheets/sheetForm.h"

namespace zakresomat::sheets {

// The Mireta antenna's information sheet; its layout and texts are in
// data/mireta.json.
class TformMireta : public TSheetForm {
  Q_OBJECT

 public:
  explicit TformMireta(QWidget* parent = nullptr);
  ~TformMireta() override;

  // The picture controls under this sheet's own names.
  QLabel* const Image1;  // photograph
  QLabel* const Image2;  // horizontal polarisation diagram
  QLabel* const Image3;  // vertical polarisation diagram
};

// The one instance, made by createSheets(); null before and after.
extern TformMireta* formMireta;

}  // namespace zakresomat::sheets
