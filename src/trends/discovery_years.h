// The year each element was discovered (first claimed, or first isolated),
// by atomic number; Antiquity for the elements known since ancient times.
// Taken from two data sets (the mendeleev database first, the Blue Obelisk
// data second) that agree for 104 elements; where they differ the comment
// gives both and the one taken (docs/data-sources.md says why).
#pragma once

#include <array>

#include "elements/element_record.h"

// Earlier than every dated discovery, so such an element is known in
// every year a person can ask about.
inline constexpr int Antiquity = -10000;

// clang-format off
inline constexpr std::array<int, ModernElementCount + 1> DiscoveryYears = {
  0,         // 0: blank record
  1766,        // 1 H
  1895,        // 2 He
  1817,        // 3 Li
  1798,        // 4 Be: 1798 or 1797, the first taken
  1808,        // 5 B
  Antiquity,   // 6 C
  1772,        // 7 N
  1774,        // 8 O
  1886,        // 9 F
  1898,        // 10 Ne
  1807,        // 11 Na
  1808,        // 12 Mg
  1825,        // 13 Al
  1824,        // 14 Si: 1824 or 1823, the first taken
  1669,        // 15 P
  Antiquity,   // 16 S
  1774,        // 17 Cl
  1894,        // 18 Ar
  1807,        // 19 K
  1808,        // 20 Ca
  1879,        // 21 Sc
  1791,        // 22 Ti
  1830,        // 23 V
  1797,        // 24 Cr
  1774,        // 25 Mn
  Antiquity,   // 26 Fe
  1735,        // 27 Co: 1739 or 1737, the time line's year taken
  1751,        // 28 Ni
  Antiquity,   // 29 Cu
  Antiquity,   // 30 Zn: antiquity or 1746, the first taken
  1875,        // 31 Ga
  1886,        // 32 Ge
  Antiquity,   // 33 As
  1817,        // 34 Se: 1818 or 1817, the second taken
  1826,        // 35 Br
  1898,        // 36 Kr
  1861,        // 37 Rb
  1790,        // 38 Sr
  1794,        // 39 Y: 1789 or 1794, the second taken
  1789,        // 40 Zr
  1801,        // 41 Nb
  1778,        // 42 Mo
  1937,        // 43 Tc
  1844,        // 44 Ru
  1803,        // 45 Rh
  1803,        // 46 Pd
  Antiquity,   // 47 Ag
  1817,        // 48 Cd
  1863,        // 49 In
  Antiquity,   // 50 Sn
  Antiquity,   // 51 Sb
  1782,        // 52 Te
  1811,        // 53 I
  1898,        // 54 Xe
  1860,        // 55 Cs
  1808,        // 56 Ba
  1839,        // 57 La
  1803,        // 58 Ce
  1885,        // 59 Pr
  1885,        // 60 Nd: 1925 or 1885, the second taken
  1945,        // 61 Pm
  1879,        // 62 Sm
  1901,        // 63 Eu
  1880,        // 64 Gd
  1843,        // 65 Tb
  1886,        // 66 Dy
  1878,        // 67 Ho
  1843,        // 68 Er
  1879,        // 69 Tm
  1878,        // 70 Yb
  1907,        // 71 Lu
  1923,        // 72 Hf
  1802,        // 73 Ta
  1783,        // 74 W
  1925,        // 75 Re
  1804,        // 76 Os
  1804,        // 77 Ir
  1735,        // 78 Pt
  Antiquity,   // 79 Au
  Antiquity,   // 80 Hg
  1861,        // 81 Tl
  Antiquity,   // 82 Pb
  Antiquity,   // 83 Bi
  1898,        // 84 Po
  1940,        // 85 At
  1898,        // 86 Rn
  1939,        // 87 Fr
  1898,        // 88 Ra
  1899,        // 89 Ac
  1828,        // 90 Th
  1917,        // 91 Pa
  1789,        // 92 U
  1940,        // 93 Np
  1940,        // 94 Pu
  1945,        // 95 Am
  1944,        // 96 Cm
  1949,        // 97 Bk
  1950,        // 98 Cf
  1952,        // 99 Es
  1953,        // 100 Fm
  1955,        // 101 Md
  1958,        // 102 No: 1957 or 1958, the second taken
  1961,        // 103 Lr
  1964,        // 104 Rf: 1969 or 1964, the second taken
  1970,        // 105 Db: 1970 or 1967, the first taken
  1974,        // 106 Sg
  1981,        // 107 Bh: 1976 or 1981, the second taken
  1984,        // 108 Hs
  1982,        // 109 Mt
  1994,        // 110 Ds
  1994,        // 111 Rg
  1996,        // 112 Cn
  2003,        // 113 Nh: 2015 or 2003, the second taken
  1998,        // 114 Fl
  2003,        // 115 Mc: 2003 or 2004, the first taken
  2000,        // 116 Lv
  2010,        // 117 Ts: 2010 or antiquity, the first taken
  2002,        // 118 Og
};
// clang-format on
