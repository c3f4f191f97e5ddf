// What a colour looks like, for the tests of the palettes: the RGB of a
// terminal's colour numbers, WCAG's contrast, the colour seen without red or
// green cones (Machado, Oliveira and Fernandes 2009, full severity) and the
// CIE76 difference of two colours.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace colour_science {

using Rgb = std::array<double, 3>;  // 0 to 255
using CubeLevels = std::array<int, 6>;

inline constexpr CubeLevels XtermLevels = {0, 95, 135, 175, 215, 255};
// The evenly spaced cube that some terminals (and libvterm) use.
inline constexpr CubeLevels EvenLevels = {0, 51, 102, 153, 204, 255};

// A colour of the 6x6x6 cube (16 to 231) with the levels of its palette, or
// of the grey ramp (232 to 255).
inline Rgb cubeColour(int index, const CubeLevels& levels) {
  if (index >= 232) {
    const double grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  const int i = index - 16;
  return {double(levels[static_cast<std::size_t>(i / 36)]), double(levels[static_cast<std::size_t>(i / 6 % 6)]),
          double(levels[static_cast<std::size_t>(i % 6)])};
}

// xterm's 256 colours: its 16, the cube and the grey ramp.
inline Rgb xtermColour(int index) {
  static constexpr int Sixteen[16][3] = {{0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
                                         {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
                                         {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                         {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  if (index < 16) return {double(Sixteen[index][0]), double(Sixteen[index][1]), double(Sixteen[index][2])};
  return cubeColour(index, XtermLevels);
}

// The Linux console's 16 colours.
inline Rgb linuxConsoleColour(int index) {
  static constexpr int Sixteen[16][3] = {{0, 0, 0},     {170, 0, 0},    {0, 170, 0},    {170, 85, 0},
                                         {0, 0, 170},   {170, 0, 170},  {0, 170, 170},  {170, 170, 170},
                                         {85, 85, 85},  {255, 85, 85},  {85, 255, 85},  {255, 255, 85},
                                         {85, 85, 255}, {255, 85, 255}, {85, 255, 255}, {255, 255, 255}};
  return {double(Sixteen[index][0]), double(Sixteen[index][1]), double(Sixteen[index][2])};
}

inline double toLinear(double value) {
  const double v = value / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
inline double fromLinear(double v) {
  v = std::fmin(std::fmax(v, 0.0), 1.0);
  return 255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
}

inline double relativeLuminance(const Rgb& c) {
  return 0.2126 * toLinear(c[0]) + 0.7152 * toLinear(c[1]) + 0.0722 * toLinear(c[2]);
}
// WCAG's contrast ratio, 1 to 21; 4.5 is its figure for text.
inline double contrastRatio(const Rgb& a, const Rgb& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

using Simulation = std::array<std::array<double, 3>, 3>;
inline constexpr Simulation NormalSight = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
inline constexpr Simulation Protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
inline constexpr Simulation Deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

inline Rgb simulated(const Rgb& c, const Simulation& m) {
  const Rgb l = {toLinear(c[0]), toLinear(c[1]), toLinear(c[2])};
  Rgb out{};
  for (int i = 0; i < 3; ++i) out[i] = fromLinear(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
  return out;
}

// CIELAB under D65, and the CIE76 difference.
inline Rgb toLab(const Rgb& c) {
  const double r = toLinear(c[0]), g = toLinear(c[1]), b = toLinear(c[2]);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
inline double colourDifference(const Rgb& a, const Rgb& b) {
  const Rgb la = toLab(a), lb = toLab(b);
  return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                   (la[2] - lb[2]) * (la[2] - lb[2]));
}

}  // namespace colour_science
