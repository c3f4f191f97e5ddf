// The table screen's interaction: highlight, panel, configuration, one key,
// then a move, a switch or another screen. Returns on q.
#pragma once

#include "ui/keys.h"

void mainLoop();

// Runs the action of one key of the table screen, as the key table says.
// Returns false for q (the loop ends).
bool handleTableKey(const KeyEvent& key);
