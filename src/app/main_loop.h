// The table screen's interaction: highlight, panel, configuration, one key,
// then a move, a switch or another screen. Returns on q.
#pragma once

void mainLoop();
