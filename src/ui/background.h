// Whether the terminal's background is dark or light, so that colours are
// chosen to be read on it. Asked once, when colour starts: --background
// (also in QUILLANE_OPTIONS) decides where given; otherwise the terminal's
// answer to the background-colour query (OSC 11), else COLORFGBG, else dark.
// Screens that draw in colour ask backgroundIsLight().
#pragma once

#include <span>

enum class Background { Dark, Light };
// What the start options ask for: find out, or a background as given.
enum class BackgroundChoice { Find, Dark, Light };

// What the terminal is found to have, or Untold where a source says nothing.
enum class FoundBackground { Untold, Dark, Light };

// COLORFGBG, "foreground;background" or "foreground;default;background": the
// background's colour number, 0 to 6 and 8 dark, 7 and 9 to 15 light.
FoundBackground backgroundOfColorFgBg(const char* value);

// The terminal's answer to "ESC ] 11 ; ?": "ESC ] 11 ; rgb:R/G/B" with one to
// four hex digits a component, ended by BEL or ESC \. Light where black text
// would stand out more than white on it (a relative luminance over 0.18).
FoundBackground backgroundOfColourReply(std::span<const unsigned char> reply);

// The background as decided from the choice and what the sources said.
Background decideBackground(BackgroundChoice choice, FoundBackground reply, FoundBackground colorFgBg);

// After startTerminal, before colour starts: finds the background as the
// choice asks, asking the terminal only when it must; remembers it.
Background findBackground(BackgroundChoice choice);

// The background found by findBackground; dark until then.
Background terminalBackground();
bool backgroundIsLight();
