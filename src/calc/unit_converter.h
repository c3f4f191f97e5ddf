// The unit converter screen, opened with c on the table.
#pragma once

void showUnitConverter();
