// The rows of the ionic radii screen.
#include "detail/ionic_radius_rows.h"

#include <cstdio>

int listedIonicRadii(const ElementRecord& e) { return listedInGroup(e.ionicRadiusCount); }

void formatIonicRadiusRow(char* line, std::size_t size, const ElementRecord& e, int row) {
  const int crystal = std::snprintf(line, size, "   %+d                %d                  %s %s", e.ionicCharge[row],
                                    e.coordinationNumber[row], e.ionicRadius[row], " Ang.");
  if (crystal < 0 || static_cast<std::size_t>(crystal) >= size) return;
  // The crystal column is not padded, so the effective one starts at a
  // column of its own, under its heading, whatever the width before it.
  const int pad = crystal < EffectiveRadiusOffset ? EffectiveRadiusOffset - crystal : 1;
  std::snprintf(line + crystal, size - static_cast<std::size_t>(crystal), "%*s%s %s\n", pad, "",
                e.effectiveIonicRadius[row], " Ang.");
}
