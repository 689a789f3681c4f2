#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "widgets/controls.h"

namespace zakresomat::app {

// One picture slot of the store and the resource it is filled from; an
// empty path leaves the slot empty.
struct SlotRow {
  std::string_view name;
  std::string_view resource;
};

// clang-format off
inline constexpr std::array<SlotRow, 11> kPictureSlots{{
    {"img01_01", ""},
    {"img01_02", ":/assets/store/img01_02.jpg"},
    {"img03",    ":/assets/store/img03.jpg"},
    {"img01_04", ":/assets/store/img01_04.bmp"},
    {"img05",    ":/assets/store/img05.jpg"},
    {"img06",    ":/assets/store/img06.jpg"},
    {"img07",    ":/assets/store/img07.jpg"},
    {"img08",    ":/assets/store/img08.jpg"},
    {"img02_01", ""},
    {"img02_02", ":/assets/store/img02_02.jpg"},
    {"img02_04", ":/assets/store/img02_04.bmp"},
}};
// clang-format on

// Which slot shows an antenna kind in each set's panel. Brevan and Mireta
// have a mirrored picture per set so that the two antennas face each other;
// the internal antenna maps to the set's empty slot, so its picture clears.
struct AntennaSlotRow {
  std::uint8_t kind;
  std::string_view set1;
  std::string_view set2;
};

// clang-format off
inline constexpr std::array<AntennaSlotRow, 8> kAntennaSlots{{
    {1, "img01_01", "img02_01"},
    {2, "img01_02", "img02_02"},
    {3, "img03",    "img03"},
    {4, "img01_04", "img02_04"},
    {5, "img05",    "img05"},
    {6, "img06",    "img06"},
    {7, "img07",    "img07"},
    {8, "img08",    "img08"},
}};
// clang-format on

// The slot for a kind in set 1 or 2. Kind 9 (a typed gain) and anything
// outside 1..8 have none: the panel then keeps the picture it showed.
constexpr std::optional<std::string_view> antennaSlot(std::uint8_t kind, std::uint8_t setNo) {
  for (const AntennaSlotRow& row : kAntennaSlots) {
    if (row.kind == kind) {
      return setNo == 1 ? row.set1 : row.set2;
    }
  }
  return std::nullopt;
}

}  // namespace zakresomat::app

// The picture store: a hidden window of eleven 89 x 89 picture controls,
// named after their slots, from which the main window copies each set's
// antenna picture. It is filled once when created and never shown.
class TfrmImages : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmImages(QWidget* parent = nullptr);

  // The slot's picture control, or nullptr for a name that is no slot.
  const zakresomat::widgets::Picture* slot(std::string_view name) const;

  zakresomat::widgets::Picture* img01_01;
  zakresomat::widgets::Picture* img01_02;
  zakresomat::widgets::Picture* img03;
  zakresomat::widgets::Picture* img01_04;
  zakresomat::widgets::Picture* img05;
  zakresomat::widgets::Picture* img06;
  zakresomat::widgets::Picture* img07;
  zakresomat::widgets::Picture* img08;
  zakresomat::widgets::Picture* img02_01;
  zakresomat::widgets::Picture* img02_02;
  zakresomat::widgets::Picture* img02_04;

 private:
  std::array<zakresomat::widgets::Picture*, zakresomat::app::kPictureSlots.size()> slots_{};
};

extern TfrmImages* frmImages;
