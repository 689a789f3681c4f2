#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zakresomat::calc {

// The fixed equipment lists of the settings dialog. Names are the texts the
// user sees; every number is the double nearest to the decimal shown.

struct DeviceRow {
  std::uint8_t position;
  std::string_view name;
  bool budgetBonus;  // set 1's device adds 0.5 dB to the link budget
};

// clang-format off
inline constexpr std::array<DeviceRow, 5> kDevices{{
    {0, "Interepoch Acces Point",   true},
    {1, "Interepoch PCMCIA",        true},
    {2, "D-LINK AP DWL-900",        false},
    {3, "LINKSYS AP WAP 11",        true},
    {4, "Karta PCI D-LINK DWL-520", false},
}};
// clang-format on

struct CableRow {
  std::uint8_t position;
  std::string_view name;
  double lossPerMetre;  // dB/m
};

// clang-format off
inline constexpr std::array<CableRow, 3> kCables{{
    {0, "RG-58",  0.8},
    {1, "H-155",  0.62},
    {2, "H-1000", 0.25},
}};
// clang-format on

// Cable lengths the dialog's bar offers, in whole metres.
inline constexpr int kMinCableLength = 1;
inline constexpr int kMaxCableLength = 40;

struct AntennaRow {
  std::uint8_t kind;
  std::string_view name;
  double gainSet1;            // dBi, what the computation uses for set 1
  double gainSet2;            // dBi, the same for set 2
  std::string_view gainText;  // what the gain box shows; only shown, never computed with
  bool typed;                 // "Inna": the user types the gain, the box opens
};

// Indexed by kind - 1. Kind 1 differs between the sets on purpose: only set
// 1's internal antenna has a gain of exactly 1, which earns the 3.5 dB bonus.
// clang-format off
inline constexpr std::array<AntennaRow, 9> kAntennas{{
    {1, "Wewnętrzna", 1.0,  1.01, "1",  false},
    {2, "Brevan",     15.0, 15.0, "18", false},
    {3, "Zelvo",      10.0, 10.0, "10", false},
    {4, "Mireta",     10.1, 10.1, "10", false},
    {5, "Tarvo XP",   20.1, 20.1, "22", false},
    {6, "Tarvo Mini", 18.1, 18.0, "19", false},
    {7, "Tarvo Dual", 19.0, 19.0, "20", false},
    {8, "Orbel XP",   17.0, 17.0, "17", false},
    {9, "Inna",       0.0,  0.0,  "",   true},
}};
// clang-format on

inline constexpr std::uint8_t kTypedGainKind = 9;

// The row of kind 1 to 9. Precondition: 1 <= kind <= 9.
const AntennaRow& antenna(std::uint8_t kind);

// The catalogue gain of kind 1 to 8 for set 1 or 2.
// Precondition: 1 <= kind <= 8, setNo is 1 or 2.
double catalogueGain(std::uint8_t kind, std::uint8_t setNo);

}  // namespace zakresomat::calc
