// The keys as readKey gives them, for the tests that hand a screen's
// computing its keys without a terminal.
#pragma once

#include "ui/keys.h"

inline constexpr KeyEvent Up{KeyKind::Up, 0}, Down{KeyKind::Down, 0}, Left{KeyKind::Left, 0}, Right{KeyKind::Right, 0};
inline constexpr KeyEvent Help{KeyKind::Help, 0}, Do{KeyKind::Do, 0}, Unknown{KeyKind::Unknown, 0};
inline constexpr KeyEvent Enter{KeyKind::Enter, 13}, Space{KeyKind::Space, ' '};
constexpr KeyEvent typed(int byte) { return {KeyKind::Char, byte}; }
