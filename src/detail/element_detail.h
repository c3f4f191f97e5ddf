// The element detail screen: the page that element_page composes, drawn, and
// the keys that follow the cursor from it.
#pragma once

#include "detail/element_page.h"

// Draws a composed page onto a cleared screen.
void drawDetailPage(const DetailPage& page);

// The detail screen of `atomicNumber` (1 to elementsOnTable()), following the
// cursor. Returns with the screen cleared and the table drawn (not
// refreshed), CursorCell on the last element shown.
void showElementDetail(int atomicNumber);
