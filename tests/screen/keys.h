// Keys as a terminal sends them. A multi-byte key is one write: a program
// that reads it byte by byte from separate writes sees something else.
#pragma once

namespace keys {

inline constexpr const char* Up = "\x1b[A";
inline constexpr const char* Down = "\x1b[B";
inline constexpr const char* Right = "\x1b[C";
inline constexpr const char* Left = "\x1b[D";
inline constexpr const char* Enter = "\r";  // Return arrives as a carriage return
inline constexpr const char* Space = " ";
inline constexpr const char* Escape = "\x1b";
inline constexpr const char* CtrlC = "\x03";
inline constexpr const char* HelpKey = "\x1b[28~";  // the VT220 Help key
inline constexpr const char* DoKey = "\x1b[29~";    // the VT220 Do key
inline constexpr const char* Insert = "\x1b[2~";
inline constexpr const char* BackTab = "\x1b[Z";
inline constexpr const char* CtrlRight = "\x1b[1;5C";
inline constexpr const char* F2 = "\x1bOQ";
inline constexpr const char* F10 = "\x1b[21~";
inline constexpr const char* F12 = "\x1b[24~";

}  // namespace keys
