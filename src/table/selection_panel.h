// What the table screen shows of the selected element beside and below the
// table: the panel (number, name, weight), the electron configuration and
// the legend (the element's category, in its colour where there is colour,
// at row 4 from column 30 above the name, shown whatever the switches);
// without colour, the category in words on the colour key's row too.
#pragma once

// Highlights the selected cell and draws its panel and configuration, as
// the toggles have them, then shows the screen.
void showSelection();

// Blanks the panel's places (rows 4-6 from column 25, the legend's with
// them, and without colour the category's words on row 23) and the
// configuration's (rows 17-18).
void clearPanel();
void clearConfiguration();
