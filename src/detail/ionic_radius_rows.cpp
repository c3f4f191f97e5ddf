// The rows of the ionic radii screen.
#include "detail/ionic_radius_rows.h"

#include <cstdio>

int listedIonicRadii(const ElementRecord& e) { return listedInGroup(e.ionicRadiusCount); }

void formatIonicRadiusRow(char* line, std::size_t size, const ElementRecord& e, int row) {
  std::snprintf(line, size, "   %+d                %d                  %s %s\n", e.ionicCharge[row],
                e.coordinationNumber[row], e.ionicRadius[row], " Ang.");
}
