#include "calc/zestaw.h"

#include <cassert>

#include "calc/catalogue.h"

namespace zakresomat::calc {

void chooseAntenna(std::uint8_t kind, std::uint8_t setNo, std::uint8_t& pendingKind,
                   double& pendingGain) {
  assert(kind >= 1 && kind <= kTypedGainKind);
  pendingKind = kind;
  if (kind != kTypedGainKind) pendingGain = catalogueGain(kind, setNo);
}

void applySet(TZestaw& set, const SetChoice& choice) {
  if (choice.pendingKind >= 1 && choice.pendingKind <= kTypedGainKind) {
    set.Antena = std::string(antenna(choice.pendingKind).name);
    set.RodzajAnteny = choice.pendingKind;
  }

  if (choice.devicePosition >= 0 && choice.devicePosition < static_cast<int>(kDevices.size())) {
    set.Urzadzenie = std::string(kDevices[choice.devicePosition].name);
    set.RodzajUrzadzenia = static_cast<std::uint8_t>(choice.devicePosition);
  } else {
    // A box holding text of the user's own: the typed text is never used.
    set.Urzadzenie.clear();
    set.RodzajUrzadzenia = kNoDevice;
  }

  set.DlugoscKabla = choice.cableLength;

  if (choice.cablePosition >= 0 && choice.cablePosition < static_cast<int>(kCables.size())) {
    set.Kabel = std::string(kCables[choice.cablePosition].name);
    set.StrataNaMetr = kCables[choice.cablePosition].lossPerMetre;
  }
}

}  // namespace zakresomat::calc
