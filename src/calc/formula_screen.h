// The formula weight calculator, opened with f on the table screen.
#pragma once

// Rules, one formula typed at (20, 20), then its weight, collected formula
// and mass percentages until a key is pressed. An empty line returns at once.
void showFormulaWeight();
