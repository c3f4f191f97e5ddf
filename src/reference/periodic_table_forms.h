// Forms of the periodic table: six pages of drawings, each a list of lines
// drawn one a row from its first row and column. Pages 1 and 2 are the
// historical tables as their authors printed them; pages 3 to 6 are drawn
// from the current table (IUPAC, 118 elements) and from the order in which
// subshells fill (Madelung's n + l rule), which gives each element the
// quantum numbers n, l, m(l) and m(s) of its last electron.
#pragma once

#include <iterator>
#include <span>

struct FormPage {
  int firstRow;
  int column;
  std::span<const char* const> lines;
};

// clang-format off
// Page 1: Newlands' octaves (Chemical News 12, 83, 1865), with the source and a note.
inline constexpr const char* OctavesOf1865[] = {
  "              Newlands' Law of Octaves (1864-1866)",
  "",
  " The elements in the order of their equivalent weights, numbered 1 to 56",
  " and written down in columns of seven:",
  "",
  " No.     No.     No.     No.       No.       No.      No.       No.",
  " H  1    F  8    Cl 15   Co&Ni 22  Br 29     Pd 36    I  42     Pt&Ir 50",
  " Li 2    Na 9    K  16   Cu 23     Rb 30     Ag 37    Cs 44     Tl 53",
  " G  3    Mg 10   Ca 17   Zn 24     Sr 31     Cd 38    Ba&V 45   Pb 54",
  " Bo 4    Al 11   Cr 19   Y  25     Ce&La 33  U  40    Ta 46     Th 56",
  " C  5    Si 12   Ti 18   In 26     Zr 32     Sn 39    W  47     Hg 52",
  " N  6    P  13   Mn 20   As 27     Di&Mo 34  Sb 41    Nb 48     Bi 55",
  " O  7    S  14   Fe 21   Se 28     Ro&Ru 35  Te 43    Au 49     Os 51",
  "",
  " Source: J. A. R. Newlands, \"On the Law of Octaves\", Chemical News,",
  "         vol. 12, p. 83, 18 August 1865.",
  "",
  " Note: \"the eighth element, starting from a given one, is a kind of",
  " repetition of the first, like the eighth note of an octave in music.\"",
  " G is glucinum (beryllium), Bo boron, Di didymium, Ro rhodium. In 1866 the",
  " Chemical Society heard his paper and declined to print it.",
};
// Page 2: Mendeleev's table of 1872 (Annalen der Chemie, Supplement 8): groups I-VIII with
// their oxides and hydrides, rows 1-12, atomic weights as printed (decimal
// commas, J for iodine, blanks as dashes).
inline constexpr const char* MendeleevTableOf1872[] = {
  "  Mendeleev's Periodic Table of 1872 (Annalen der Chemie, Supplement 8)",
  "   Gr. I    Gr. II  Gr. III Gr. IV  Gr. V   Gr. VI  Gr. VII Group VIII",
  "                            RH4     RH3     RH2     RH",
  "   R2O      RO      R2O3    RO2     R2O5    RO3     R2O7    RO4",
  "1  H=1",
  "2  Li=7     Be=9,4  B=11    C=12    N=14    O=16    F=19",
  "3  Na=23    Mg=24   Al=27,3 Si=28   P=31    S=32    Cl=35,5",
  "4  K=39     Ca=40   -=44    Ti=48   V=51    Cr=52   Mn=55   Fe=56, Co=59,",
  "                                                            Ni=59, Cu=63.",
  "5  (Cu=63)  Zn=65   -=68    -=72    As=75   Se=78   Br=80",
  "6  Rb=85    Sr=87   ?Yt=88  Zr=90   Nb=94   Mo=96   -=100   Ru=104, Rh=104,",
  "                                                            Pd=106, Ag=108.",
  "7  (Ag=108) Cd=112  In=113  Sn=118  Sb=122  Te=125  J=127",
  "8  Cs=133   Ba=137  ?Di=138 ?Ce=140 -       -       -       -  -  -  -",
  "9  (-)      -       -       -       -       -       -",
  "10 -        -       ?Er=178 ?La=180 Ta=182  W=184   -       Os=195, Ir=197,",
  "                                                            Pt=198, Au=199.",
  "11 (Au=199) Hg=200  Tl=204  Pb=207  Bi=208  -       -",
  "12 -        -       -       Th=231  -       U=240   -       -  -  -  -",
};
// Page 3: the long form of the current table, 118 elements, IUPAC groups 1-18.
inline constexpr const char* LongForm[] = {
  "                   Long Form of the Current Periodic Table",
  "",
  "   1   2   3   4   5   6   7   8   9   10  11  12  13  14  15  16  17  18",
  "1  H                                                                   He",
  "2  Li  Be                                          B   C   N   O   F   Ne",
  "3  Na  Mg                                          Al  Si  P   S   Cl  Ar",
  "4  K   Ca  Sc  Ti  V   Cr  Mn  Fe  Co  Ni  Cu  Zn  Ga  Ge  As  Se  Br  Kr",
  "5  Rb  Sr  Y   Zr  Nb  Mo  Tc  Ru  Rh  Pd  Ag  Cd  In  Sn  Sb  Te  I   Xe",
  "6  Cs  Ba  *   Hf  Ta  W   Re  Os  Ir  Pt  Au  Hg  Tl  Pb  Bi  Po  At  Rn",
  "7  Fr  Ra  **  Rf  Db  Sg  Bh  Hs  Mt  Ds  Rg  Cn  Nh  Fl  Mc  Lv  Ts  Og",
  "",
  "  *  Lanthanoids   La  Ce  Pr  Nd  Pm  Sm  Eu  Gd  Tb  Dy  Ho  Er  Tm  Yb  Lu",
  "  ** Actinoids     Ac  Th  Pa  U   Np  Pu  Am  Cm  Bk  Cf  Es  Fm  Md  No  Lr",
  "  Groups 1-18 as IUPAC numbers them; periods 1-7; 118 elements, named to Og.",
};
// Page 4: each subshell in filling order, its elements by m(s).
inline constexpr const char* BySpinQuantumNumber[] = {
  "            The Elements by the Quantum Numbers n, l and m(s)",
  "",
  " n  l  subshell  m(s) = +1/2                     m(s) = -1/2",
  " 1  0   1s       H                               He",
  " 2  0   2s       Li                              Be",
  " 2  1   2p       B  C  N                         O  F  Ne",
  " 3  0   3s       Na                              Mg",
  " 3  1   3p       Al Si P                         S  Cl Ar",
  " 4  0   4s       K                               Ca",
  " 3  2   3d       Sc Ti V  Cr Mn                  Fe Co Ni Cu Zn",
  " 4  1   4p       Ga Ge As                        Se Br Kr",
  " 5  0   5s       Rb                              Sr",
  " 4  2   4d       Y  Zr Nb Mo Tc                  Ru Rh Pd Ag Cd",
  " 5  1   5p       In Sn Sb                        Te I  Xe",
  " 6  0   6s       Cs                              Ba",
  " 4  3   4f       La Ce Pr Nd Pm Sm Eu            Gd Tb Dy Ho Er Tm Yb",
  " 5  2   5d       Lu Hf Ta W  Re                  Os Ir Pt Au Hg",
  " 6  1   6p       Tl Pb Bi                        Po At Rn",
  " 7  0   7s       Fr                              Ra",
  " 5  3   5f       Ac Th Pa U  Np Pu Am            Cm Bk Cf Es Fm Md No",
  " 6  2   6d       Lr Rf Db Sg Bh                  Hs Mt Ds Rg Cn",
  " 7  1   7p       Nh Fl Mc                        Lv Ts Og",
  " Filling order (n + l, then n); m(l) from -l to +l; some ground states differ.",
};
// Page 5: each subshell in filling order, its elements by m(l), the m(s) = +1/2
// element first.
inline constexpr const char* ByMagneticQuantumNumber[] = {
  "            The Elements by the Quantum Numbers n, l and m(l)",
  "",
  " n  l  subshell    m(l)=-3 m(l)=-2 m(l)=-1 m(l)= 0 m(l)=+1 m(l)=+2 m(l)=+3",
  " 1  0   1s                                 H  He",
  " 2  0   2s                                 Li Be",
  " 2  1   2p                         B  O    C  F    N  Ne",
  " 3  0   3s                                 Na Mg",
  " 3  1   3p                         Al S    Si Cl   P  Ar",
  " 4  0   4s                                 K  Ca",
  " 3  2   3d                 Sc Fe   Ti Co   V  Ni   Cr Cu   Mn Zn",
  " 4  1   4p                         Ga Se   Ge Br   As Kr",
  " 5  0   5s                                 Rb Sr",
  " 4  2   4d                 Y  Ru   Zr Rh   Nb Pd   Mo Ag   Tc Cd",
  " 5  1   5p                         In Te   Sn I    Sb Xe",
  " 6  0   6s                                 Cs Ba",
  " 4  3   4f         La Gd   Ce Tb   Pr Dy   Nd Ho   Pm Er   Sm Tm   Eu Yb",
  " 5  2   5d                 Lu Os   Hf Ir   Ta Pt   W  Au   Re Hg",
  " 6  1   6p                         Tl Po   Pb At   Bi Rn",
  " 7  0   7s                                 Fr Ra",
  " 5  3   5f         Ac Cm   Th Bk   Pa Cf   U  Es   Np Fm   Pu Md   Am No",
  " 6  2   6d                 Lr Hs   Rf Mt   Db Ds   Sg Rg   Bh Cn",
  " 7  1   7p                         Nh Lv   Fl Ts   Mc Og",
};
// Page 6: the s, p, d and f blocks apart, and Janet's left-step rows.
inline constexpr const char* ReformattedViews[] = {
  "            Reformatted Veiws of The Current Periodic Table",
  "",
  " The blocks apart: s (l = 0), p (l = 1), d (l = 2) and f (l = 3)",
  "",
  " s block   p block                    d block",
  "1 H   He",
  "2 Li  Be   B   C   N   O   F   Ne",
  "3 Na  Mg   Al  Si  P   S   Cl  Ar",
  "4 K   Ca   Ga  Ge  As  Se  Br  Kr     Sc  Ti  V   Cr  Mn  Fe  Co  Ni  Cu  Zn",
  "5 Rb  Sr   In  Sn  Sb  Te  I   Xe     Y   Zr  Nb  Mo  Tc  Ru  Rh  Pd  Ag  Cd",
  "6 Cs  Ba   Tl  Pb  Bi  Po  At  Rn     Lu  Hf  Ta  W   Re  Os  Ir  Pt  Au  Hg",
  "7 Fr  Ra   Nh  Fl  Mc  Lv  Ts  Og     Lr  Rf  Db  Sg  Bh  Hs  Mt  Ds  Rg  Cn",
  "",
  " f block",
  "6          La  Ce  Pr  Nd  Pm  Sm  Eu  Gd  Tb  Dy  Ho  Er  Tm  Yb",
  "7          Ac  Th  Pa  U   Np  Pu  Am  Cm  Bk  Cf  Es  Fm  Md  No",
  "",
  " Janet's left-step table (1928): one row for each n + l, ending with its s pair",
  "  1: H He       2: Li Be       3: B-Ne Na Mg       4: Al-Ar K Ca",
  "  5: Sc-Zn Ga-Kr Rb Sr         6: Y-Cd In-Xe Cs Ba",
  "  7: La-Yb Lu-Hg Tl-Rn Fr Ra   8: Ac-No Lr-Cn Nh-Og",
};

inline constexpr FormPage PeriodicTableForms[] = {
  {1, 5, OctavesOf1865},
  {1, 3, MendeleevTableOf1872},
  {4, 0, LongForm},
  {0, 0, BySpinQuantumNumber},
  {0, 0, ByMagneticQuantumNumber},
  {0, 0, ReformattedViews},
};
// clang-format on
static_assert(std::size(OctavesOf1865) == 21 && std::size(MendeleevTableOf1872) == 19);
static_assert(std::size(LongForm) == 14 && std::size(BySpinQuantumNumber) == 23);
static_assert(std::size(ByMagneticQuantumNumber) == 22 && std::size(ReformattedViews) == 21);
