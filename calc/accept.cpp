/*
 * Turns the dialog's two choices into a link. gainOf picks each set's gain, acceptSettings checks
 * both gains before writing either set, and choiceAfterReset rebuilds a page's choice by replaying
 * the reset.
 */
#include "calc/accept.h"

#include <optional>

#include "calc/catalogue.h"
#include "calc/gain.h"

namespace zakresomat::calc {
namespace {

std::optional<double> gainOf(const SetChoice& choice, char separator) {
  // Catalogue kinds already hold their pending gain. Only kind 9 reads the typed text, and a text
  // that does not convert gives no value.
  if (choice.pendingKind != kTypedGainKind) return choice.pendingGain;
  return convertGain(choice.gainText, separator);
}

}  // namespace

bool acceptSettings(Link& link, const SetChoice& set1, const SetChoice& set2, char separator,
                    const std::function<void(std::uint8_t setNo)>& onBadGain) {
  // Both sets are looked at, so both bad texts are reported, set 1 first.
  const std::optional<double> gain1 = gainOf(set1, separator);
  if (!gain1) onBadGain(1);
  const std::optional<double> gain2 = gainOf(set2, separator);
  if (!gain2) onBadGain(2);
  if (!gain1 || !gain2) return false;

  link.Zestaw1.Zysk = *gain1;
  link.Zestaw2.Zysk = *gain2;
  applySet(link.Zestaw1, set1);
  applySet(link.Zestaw2, set2);
  link.UstawieniaOK = true;
  return true;
}

SetChoice choiceAfterReset(std::uint8_t setNo, std::uint8_t kind) {
  SetChoice choice;
  // The reset's pick of kind 1 comes first, so its pending gain stays when `kind` is 9.
  chooseAntenna(1, setNo, choice.pendingKind, choice.pendingGain);
  chooseAntenna(kind, setNo, choice.pendingKind, choice.pendingGain);
  return choice;
}

}  // namespace zakresomat::calc
