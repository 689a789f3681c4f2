/*
 * Finds catalogue rows by their one-based kind. catalogueGain then takes the set's column: kind 1
 * gives 1.0 for set 1 and 1.01 for set 2.
 */
#include "calc/catalogue.h"

#include <cassert>

namespace zakresomat::calc {

const AntennaRow& antenna(std::uint8_t kind) {
  assert(kind >= 1 && kind <= kAntennas.size());
  return kAntennas[kind - 1];
}

double catalogueGain(std::uint8_t kind, std::uint8_t setNo) {
  assert(kind >= 1 && kind < kTypedGainKind && (setNo == 1 || setNo == 2));
  const AntennaRow& row = antenna(kind);
  return setNo == 1 ? row.gainSet1 : row.gainSet2;
}

}  // namespace zakresomat::calc
