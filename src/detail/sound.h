// The program's one audio stream. Name clips are played and recorded only
// while it is open; nothing opens it yet, so it stays none.
#pragma once

#include <cstdio>

extern std::FILE* audioOut;
