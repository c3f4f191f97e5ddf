// The table screen's keys for its four switches: each flips one and shows
// or takes away its part of the screen at once.
#pragma once

// The configuration (w), the atomic numbers (x), the panel (y) and the
// labels (z).
void flipConfiguration();
void flipAtomicNumbers();
void flipExpandedView();
void flipGroupLabels();
