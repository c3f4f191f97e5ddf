#include "detail/sound.h"

std::FILE* audioOut = nullptr;  // none: no operation opens the device yet
