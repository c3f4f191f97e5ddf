// What the table screen shows of the selected element beside and below the
// table: the panel (number, name, weight) and the electron configuration.
#pragma once

// Highlights the selected cell and draws its panel and configuration, as
// the toggles have them, then shows the screen.
void showSelection();

// Blanks the panel's places (rows 4-6 from column 25) and the
// configuration's (rows 17-18).
void clearPanel();
void clearConfiguration();
