// The ionic radii screen of one element, following the cursor.
#pragma once

// The radii of `atomicNumber` (1 to elementsOnTable()). Returns with the screen
// cleared and the table drawn (not refreshed), CursorCell on the last element
// shown.
void showIonicRadii(int atomicNumber);
