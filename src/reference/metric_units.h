// Units and prefixes: one page of 24 lines, the SI base units of chemistry
// (lines 1-12) over the metric prefixes (lines 13-24), ending with the line
// that says how to leave. The prefixes are those of the SI brochure (BIPM,
// Le Systeme international d'unites, 9th edition, 2019), 10^-18 to 10^18.
#pragma once

#include <iterator>

// clang-format off
inline constexpr const char* MetricUnits[] = {
  "      Standard Metric Units and Prefixes      ",
  "                                              ",
  " +------------------------------------------+ ",
  " |Quantity           Name           Symbol  | ",
  " >------------------------------------------< ",
  " |Length             meter          m       | ",
  " |Mass               kilogram       kg      | ",
  " |Time               second         s       | ",
  " |Temperature        kelvin         K       | ",
  " |Amount of subs.    mole           mol     | ",
  " |Electric current   ampere         A       | ",
  " +------------------------------------------+ ",
  "+------------------------------------------------------------------+",
  "|                        Metric Prefixes                           |",
  "|atto(a)         10 E -18               deka(da)            10 E 1 |",
  "|fempto(f)       10 E -15               hecto(h)            10 E 2 |",
  "|pico(p)         10 E -12               kilo(k)             10 E 3 |",
  "|nano(n)         10 E -9                mega(M)             10 E 6 |",
  "|micro(u)        10 E -6                giga(G)             10 E 9 |",
  "|milli(m)        10 E -3                tera(T)             10 E 12|",
  "|centi(c)        10 E -2                peta(P)             10 E 15|",
  "|deci(d)         10 E -1                exa(E)              10 E 18|",
  "+------------------------------------------------------------------+",
  "            Press Any Key To Return To The Periodic Table           ",
};
// clang-format on
// The units above the prefixes: the first column of the page.
inline constexpr int MetricUnitsLines = 12;
static_assert(std::size(MetricUnits) == 2 * MetricUnitsLines);
