// The program's version, as --version prints it and the help screen's
// title shows it.
#pragma once

inline constexpr const char* ProgramVersion = "2.0";
