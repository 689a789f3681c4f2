#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zakresomat::calc {

// One end of the link: a device, a cable and an antenna. Plain value: a copy
// copies every field, texts included. A new set is all zero and empty.
struct TZestaw {
  double Zysk = 0.0;                  // dBi, the antenna gain the computation uses
  std::string Antena;                 // name of the antenna kind
  std::uint8_t RodzajAnteny = 0;      // antenna kind 1..9; 0 until first accepted
  std::string Urzadzenie;             // device name
  std::uint8_t RodzajUrzadzenia = 0;  // device position 0..4, 255 for none
  std::string Kabel;                  // cable name
  std::int32_t DlugoscKabla = 0;      // m, 1..40
  double StrataNaMetr = 0.0;          // dB/m of the cable type
  double Strata = 0.0;                // dB, loss on cable and connector

  friend bool operator==(const TZestaw&, const TZestaw&) = default;
};

// Both sets of a link, the three ranges and whether settings were accepted.
// The main window holds one; the settings dialog writes the sets, the
// computation the losses and ranges.
struct Link {
  TZestaw Zestaw1;
  TZestaw Zestaw2;
  double Zasieg = 0.0;     // m, base range at the top rate, a whole number
  double ZasiegOpt = 0.0;  // m, optimal range
  double ZasiegMax = 0.0;  // m, maximum range at a stable 1 Mb
  bool UstawieniaOK = false;

  friend bool operator==(const Link&, const Link&) = default;
};

// A list box's position when no item is current.
inline constexpr int kNoSelection = -1;
// RodzajUrzadzenia of a device box that holds no list entry.
inline constexpr std::uint8_t kNoDevice = 255;

// What the settings dialog holds for one set when OK is pressed.
struct SetChoice {
  std::uint8_t pendingKind = 0;  // 0: no antenna chosen yet, else 1..9
  double pendingGain = 0.0;      // dBi, the gain of the last kind 1..8 chosen
  std::string_view gainText;     // the gain box; read when pendingKind is 9, "Inna"
  int devicePosition = 0;        // 0..4, or kNoSelection
  int cableLength = 1;           // 1..40
  int cablePosition = 0;         // 0..2, or kNoSelection
};

// Records an antenna choice for set `setNo` (1 or 2): kinds 1 to 8 set the
// pending kind and that kind's gain for this set; kind 9 sets only the kind,
// so the pending gain keeps the previous antenna's value.
// Precondition: 1 <= kind <= 9.
void chooseAntenna(std::uint8_t kind, std::uint8_t setNo, std::uint8_t& pendingKind,
                   double& pendingGain);

// Fills a set from an accepted choice, everything but Zysk and Strata:
// antenna name and kind (unless none was chosen), device (empty and 255 for
// no selection), length, and cable (kept as it was for no selection).
void applySet(TZestaw& set, const SetChoice& choice);

}  // namespace zakresomat::calc
