// The unit converter as a person sees it: the domain menu, typing a quantity,
// the two unit lists, the result line and further targets, and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "screens.h"

namespace {

using namespace keys;

// The menu lays ten domains down column 2 on the odd rows 3 to 21 and the rest down column 42,
// ending at Exit on row 13, so row 15 there stays blank.
TEST(UnitConverter, MenuShowsTheDomainsInTwoColumns) {
  ConverterSession s;
  ASSERT_TRUE(s.onMenu()) << s.screenDump();
  EXPECT_EQ(s.text(3, 2, 8), "Distance");
  EXPECT_EQ(s.text(5, 2, 14), "Mass or Weight");
  EXPECT_EQ(s.text(11, 2, 11), "Temperature");
  EXPECT_EQ(s.text(21, 2, 16), "Electric Current");
  EXPECT_EQ(s.text(3, 42, 5), "Force");
  EXPECT_EQ(s.text(7, 42, 18), "Work, Energy, Heat");
  EXPECT_EQ(s.text(11, 42, 23), "Quantity of Electricity");
  EXPECT_EQ(s.text(13, 42, 4), "Exit");
  EXPECT_EQ(s.text(15, 42, 10), "          ");
  // The current item is marked over exactly its label: "Distance" fills columns 2 to 9, so column
  // 10 beyond it and every other label are plain.
  EXPECT_TRUE(s.current(3, 2));
  EXPECT_TRUE(s.current(3, 9));
  EXPECT_TRUE(s.plain(3, 10));
  EXPECT_TRUE(s.plain(3, 42));
  EXPECT_TRUE(s.plain(5, 2));
  EXPECT_EQ(s.bells(), 0);
}

// Bells are counted over the whole session, so each expected count is the running total of moves
// that had no link.
TEST(UnitConverter, MenuFollowsLinksAndBeepsWhereThereIsNone) {
  ConverterSession s;
  s.press("l");
  EXPECT_TRUE(s.current(3, 42)) << "l on Distance goes to Force\n" << s.screenDump();
  EXPECT_TRUE(s.plain(3, 2));
  s.press("k");
  EXPECT_EQ(s.bells(), 1) << "k on Force";
  EXPECT_TRUE(s.current(3, 42));
  s.press("h");
  EXPECT_TRUE(s.current(3, 2)) << "h on Force goes back to Distance";
  EXPECT_TRUE(s.plain(3, 42));

  s.press("jjjjjj");  // typed ahead: only the first counts
  EXPECT_TRUE(s.current(5, 2));
  // Down and the capitals J, K and L move like j, k and l, two rows a step: Mass at row 5, then
  // rows 7, 9, 11 and 13 bring the cursor to Frequency at row 15.
  s.press(Down);
  s.press("J");
  s.press(Down);
  s.press("j");
  s.press("j");
  EXPECT_TRUE(s.current(15, 2)) << "Frequency\n" << s.screenDump();
  s.press("l");
  EXPECT_EQ(s.bells(), 2) << "nothing to the right of Frequency";
  s.press("j");
  s.press("j");
  s.press("j");
  EXPECT_TRUE(s.current(21, 2)) << "Electric Current";
  s.press("L");
  EXPECT_EQ(s.bells(), 3) << "nothing to the right of Electric Current";
  s.press("j");
  EXPECT_EQ(s.bells(), 4) << "j on Electric Current";
  EXPECT_TRUE(s.current(21, 2));

  // From Electric Current at row 21, Up, K and two k climb to row 13, from which Right reaches
  // Exit on the same row.
  s.press(Up);
  s.press("K");
  s.press("k");
  s.press("k");
  s.press(Right);
  EXPECT_TRUE(s.current(13, 42)) << "Velocity right to Exit\n" << s.screenDump();
  s.press("j");
  EXPECT_EQ(s.bells(), 5) << "j on Exit";
  EXPECT_TRUE(s.onMenu());
}

TEST(UnitConverter, MenuWaysOut) {
  {
    ConverterSession s;
    s.press("l");
    // Force at row 3, one j from the burst to row 5, then four more reach Exit at row 13.
    s.press("jjjjj");  // typed ahead: one j
    for (int i = 0; i < 4; ++i) s.press("j");
    EXPECT_TRUE(s.current(13, 42)) << s.screenDump();
    s.press(Enter);
    EXPECT_TRUE(s.onTable()) << "Exit chosen\n" << s.screenDump();
  }
  // Each of these keys leaves the menu at once, without a bell and with the table's selection left
  // where it was.
  for (const char* key : {"q", "x", "5", HelpKey, F12}) {
    ConverterSession s;
    s.press(key);
    // For an escape sequence the message skips its first byte so that it prints readably.
    EXPECT_TRUE(s.onTable()) << "key " << key + (key[0] == '\x1b') << '\n' << s.screenDump();
    EXPECT_EQ(s.bells(), 0);
    EXPECT_TRUE(s.cell(4, 6).reverse) << "hydrogen still selected";
  }
}

TEST(UnitConverter, CapitalCOpensItToo) {
  ConverterSession s("C");
  EXPECT_TRUE(s.onMenu()) << s.screenDump();
}

TEST(UnitConverter, DoKeyChoosesLikeReturn) {
  ConverterSession s;
  s.press(DoKey);
  EXPECT_TRUE(s.onQuantity()) << s.screenDump();
}

// Space chooses the current domain as Enter does, and the menu is replaced by the quantity prompt
// with its ruled line and exponent hint.
TEST(UnitConverter, AskingForTheQuantity) {
  ConverterSession s;
  s.press(Space);
  ASSERT_TRUE(s.onQuantity()) << s.screenDump();
  EXPECT_EQ(s.text(0), BlankRow) << "the menu is gone";
  EXPECT_EQ(s.text(2, 0, 79), std::string(78, '-') + " ");
  EXPECT_EQ(s.text(3, 0, 59), "Exponents are Expressed as E/e: e.g.:  2.3 X 10    = 2.3E-6");

  s.press(Enter);  // an empty line is asked again
  EXPECT_TRUE(s.onQuantity());
  // The source list appears at row 7, column 10 only once a non-empty quantity has been entered.
  EXPECT_EQ(s.text(7, 10, 5), "     ") << "no unit list yet\n" << s.screenDump();

  s.press("2.3 E -6");
  EXPECT_EQ(s.text(1, 15, 9), "2.3 E -6 ") << "echoed as typed";
  EXPECT_EQ(s.text(7, 10, 5), "     ");
  s.press(Enter);  // Enter arrives as a carriage return and ends the line
  EXPECT_EQ(s.text(7, 10, 5), "miles") << s.screenDump();
  EXPECT_EQ(s.text(1, 15, 9), "2.3 E -6 ");
  EXPECT_EQ(s.bells(), 0);
}

// A whole run: Distance, the quantity 5, source kilometers (row 8), target miles (row 7); 5 km is
// about 3.1 miles, shown as 3e+00 because no decimals were typed.
TEST(UnitConverter, OneWholeConversion) {
  ConverterSession s;
  s.press(Enter);
  s.press("5\r");
  ASSERT_EQ(s.text(7, 10, 5), "miles") << s.screenDump();
  EXPECT_TRUE(s.current(7, 10));
  EXPECT_EQ(s.text(8, 10, 10), "kilometers");
  EXPECT_EQ(s.text(19, 10, 5), "yards");
  EXPECT_TRUE(s.plain(8, 10));
  EXPECT_EQ(s.text(7, 42, 5), "     ") << "no target list yet";

  s.press("j");
  EXPECT_TRUE(s.current(8, 10));
  EXPECT_TRUE(s.plain(7, 10));
  s.press(Enter);
  // A chosen unit keeps its reverse video but loses the bold that marks the cursor.
  EXPECT_TRUE(s.cell(8, 10).reverse) << "the source stays marked";
  EXPECT_FALSE(s.cell(8, 10).bold);
  EXPECT_TRUE(s.plain(7, 10));
  EXPECT_EQ(s.text(7, 42, 5), "miles");
  EXPECT_EQ(s.text(17, 42, 10), "picometers");
  EXPECT_TRUE(s.current(7, 42));
  EXPECT_EQ(s.result(), std::string(75, ' '));

  s.press(Enter);
  // The result is shown in reverse video from column 5 to column 40 only, not across the padded
  // width.
  EXPECT_EQ(s.result(), padded("5 kilometers      =      3e+00 miles", 75)) << s.screenDump();
  EXPECT_TRUE(s.cell(5, 5).reverse);
  EXPECT_TRUE(s.cell(5, 40).reverse);
  EXPECT_FALSE(s.cell(5, 41).reverse);
  EXPECT_FALSE(s.cell(5, 5).bold);
  EXPECT_TRUE(s.cell(7, 42).reverse) << "the target stays marked";
  EXPECT_EQ(s.text(23, 3, 74), ConverterSession::ResultHint);
  EXPECT_FALSE(s.cell(23, 3).reverse);
  EXPECT_EQ(s.bells(), 0);

  s.press(Enter);
  EXPECT_TRUE(s.onTable()) << s.screenDump();
}

// The mantissa carries as many decimals as the quantity was typed with: "5.00" gives 3.11, "-40.0"
// gives -4.0, and "1E12" gives none.
TEST(UnitConverter, PrecisionFollowsTheDecimalsTyped) {
  {
    ConverterSession s;
    s.convert(0, "5.00", 1, 0);
    EXPECT_EQ(s.result(), padded("5.00 kilometers      =     3.11e+00 miles", 75)) << s.screenDump();
  }
  {
    ConverterSession s;
    s.convert(4, "-40.0", 0, 2);
    EXPECT_EQ(s.result(), padded("-40.0 celcius      =      -4.0e+01 fahrenheit", 75)) << s.screenDump();
  }
  {
    ConverterSession s;
    s.convert(0, "1E12", 2, 10);
    EXPECT_EQ(s.result(), padded("1E12 meters      =      1e+24 picometers", 75)) << s.screenDump();
  }
  {
    // A quantity whose decimals exceed what is shown gives a blank result line but still the hint
    // under it.
    ConverterSession s;  // 18 decimals: no result line
    s.convert(0, ".123456789012345678", 2, 2);
    EXPECT_EQ(s.result(), std::string(75, ' ')) << s.screenDump();
    EXPECT_EQ(s.text(23, 3, 74), ConverterSession::ResultHint);
  }
  {
    ConverterSession s;  // a twelve-digit quantity is read as typed
    s.convert(2, "123456789012", 5, 5);
    EXPECT_EQ(s.result(), padded("123456789012 seconds      =      1e+11 seconds", 75)) << s.screenDump();
  }
}

// After a result, the first j or J only reopens the target list at its first unit; it moves
// nothing.
TEST(UnitConverter, FurtherTargetsForTheSameQuantity) {
  ConverterSession s;
  s.convert(4, "0.00", 0, 1);
  EXPECT_EQ(s.result(), padded("0.00 celcius      =     2.73e+02 kelvin", 75)) << s.screenDump();

  s.press("j");
  EXPECT_TRUE(s.current(7, 42)) << "the target list starts again at its first unit\n" << s.screenDump();
  EXPECT_TRUE(s.plain(8, 42)) << "the old target is no longer marked";
  EXPECT_TRUE(s.cell(7, 10).reverse) << "the source stays marked";
  s.press("j");
  s.press(Enter);
  EXPECT_EQ(s.result(), padded("0.00 celcius      =     2.73e+02 kelvin", 75));

  // J reopens the list on celcius, so Enter converts celcius to itself.
  s.press("J");
  s.press(Enter);
  EXPECT_EQ(s.result(), padded("0.00 celcius      =     0.00e+00 celcius", 75)) << s.screenDump();
  EXPECT_TRUE(s.cell(5, 5).reverse);
  EXPECT_TRUE(s.cell(7, 42).reverse);
  EXPECT_FALSE(s.cell(8, 42).reverse);

  // j reopens at row 7, two Downs reach fahrenheit at row 9, and 0 degrees celcius is 32
  // fahrenheit.
  s.press("j");
  s.press(Down);
  s.press(Down);
  s.press(DoKey);  // Do picks like Return
  EXPECT_EQ(s.result(), padded("0.00 celcius      =     3.20e+01 fahrenheit", 75)) << s.screenDump();
  EXPECT_EQ(s.bells(), 0);
  s.press("x");
  EXPECT_TRUE(s.onTable());
}

// A result longer than 75 characters runs on into row 6, so resultRows compares both rows, 155
// characters in all.
TEST(UnitConverter, LongResultWrapsAndTheNextOneLeavesNothingOfIt) {
  ConverterSession s;
  s.convert(9, "1.00000000000000000", 0, 8);
  const std::string longer = "1.00000000000000000 faradays/second      =     9.64853321233100145e+19 femtoamperes";
  EXPECT_EQ(s.resultRows(), padded(longer, 155)) << s.screenDump();
  EXPECT_TRUE(s.cell(6, 0).reverse);
  s.press("j");
  s.pick(2);
  const std::string shorter = "1.00000000000000000 faradays/second      =     9.64853321233100141e+04 amperes";
  EXPECT_EQ(s.resultRows(), padded(shorter, 155)) << s.screenDump();
  // The shorter result ends before column 3 of row 6, and the reverse video the longer one left
  // there is cleared.
  EXPECT_FALSE(s.cell(6, 3).reverse);
}

// In the menu pick(2) goes two rows down from Force and chooses; in the lists it picks the unit at
// that index.
TEST(UnitConverter, EnergyUnitsFromTheirDefinitions) {
  ConverterSession s;
  s.press("l");  // Force, then down to "Work, Energy, Heat"
  s.pick(2);
  ASSERT_EQ(s.text(1, 0, 14), "Enter Quantity") << s.screenDump();
  s.press(std::string("1.0000") + Enter);
  s.pick(9);  // kilowatt-hours
  s.pick(4);  // joules
  EXPECT_EQ(s.result(), padded("1.0000 kilowatt-hours      =     3.6000e+06 joules", 75)) << s.screenDump();
  s.press("j");
  s.pick(6);  // 3.6e6 / 4.184
  EXPECT_EQ(s.result(), padded("1.0000 kilowatt-hours      =     8.6042e+05 calories", 75)) << s.screenDump();
  s.press("j");
  s.pick(7);  // 3.6e6 / 1055.05585262
  EXPECT_EQ(s.result(), padded("1.0000 kilowatt-hours      =     3.4121e+03 b.t.u.", 75)) << s.screenDump();
}

// A result that cannot be right is replaced by a plain message, which stays when another target is
// picked for the same quantity.
TEST(UnitConverter, NoResultThatCannotBeRight) {
  {
    ConverterSession s;
    s.convert(4, "-300", 0, 1);  // celcius to kelvin
    EXPECT_EQ(s.result(), padded("-300 celcius is below absolute zero (-273.15 celcius)", 75)) << s.screenDump();
    EXPECT_FALSE(s.cell(5, 5).reverse) << "a message, not a result";
    EXPECT_EQ(s.text(23, 3, 74), ConverterSession::ResultHint);
    s.press("j");
    s.pick(2);  // fahrenheit: no temperature in any scale
    EXPECT_EQ(s.result(), padded("-300 celcius is below absolute zero (-273.15 celcius)", 75)) << s.screenDump();
  }
  {
    ConverterSession s;
    // 1E300 meters is 1E312 picometers, beyond the range of a double, while the same length in
    // miles, about 6.2e296, is shown.
    s.convert(0, "1E300", 2, 10);  // meters to picometers
    EXPECT_EQ(s.resultRows(), padded("1E300 meters in picometers is too large to show", 155)) << s.screenDump();
    EXPECT_FALSE(s.cell(5, 5).reverse);
    s.press("j");
    s.pick(0);  // miles: a result again, in reverse video
    EXPECT_EQ(s.resultRows(), padded("1E300 meters      =      6e+296 miles", 155)) << s.screenDump();
    EXPECT_TRUE(s.cell(5, 5).reverse);
  }
  {
    ConverterSession s;
    // 1E-300 picometers is 1E-312 meters, about 6e-316 miles, reported as too small rather than
    // printed.
    s.convert(0, "1E-300", 10, 0);  // picometers to miles
    EXPECT_EQ(s.resultRows(), padded("1E-300 picometers in miles is too small to show", 155)) << s.screenDump();
    EXPECT_FALSE(s.cell(5, 5).reverse);
  }
}

// The first j after the result only reopens the target list at row 7, so the k that follows is at
// its top and beeps.
TEST(UnitListKeys, BeepAtTheEndsAndAtOtherKeys) {
  ConverterSession s;
  s.convert(0, "1", 0, 0);  // reach the result once, then pick again
  s.press("j");
  s.press("k");
  EXPECT_EQ(s.bells(), 1) << "k on the first unit";
  EXPECT_TRUE(s.current(7, 42));
  // Twelve steps down from row 7 reach the last unit at row 19.
  for (int i = 0; i < 12; ++i) s.press("j");
  EXPECT_TRUE(s.current(19, 42)) << s.screenDump();
  s.press("j");
  s.press(Down);
  EXPECT_EQ(s.bells(), 3) << "past the last unit";
  s.press("x");
  s.press(Right);
  s.press(HelpKey);
  // x, Right and Help each beep once in a list, raising the count from 3 to 6.
  EXPECT_EQ(s.bells(), 6) << "keys with no meaning in a list";
  s.press(Up);
  EXPECT_TRUE(s.current(18, 42));
  EXPECT_TRUE(s.plain(19, 42));
}

// Space leaves for the table from the source list, the target list, and a target list reopened
// after a result.
TEST(UnitListKeys, SpaceInEitherListLeaves) {
  {
    ConverterSession s;
    s.press(Enter);
    s.press("5\r");
    s.press(Space);
    EXPECT_TRUE(s.onTable()) << "space in the source list\n" << s.screenDump();
  }
  {
    ConverterSession s;
    s.press(Enter);
    s.press("5\r");
    s.press(Enter);
    s.press(Space);
    EXPECT_TRUE(s.onTable()) << "space in the target list\n" << s.screenDump();
  }
  {
    ConverterSession s;
    s.convert(0, "5", 0, 0);
    s.press("j");
    s.press(Space);
    EXPECT_TRUE(s.onTable()) << "space in a further target list\n" << s.screenDump();
  }
}

// The arrow's escape sequence must be taken whole and end the converter; if its last byte were
// read alone it would be the key that opens it.
TEST(UnitConverter, AnArrowAfterTheResultLeavesWholly) {
  ConverterSession s;
  s.convert(0, "5", 0, 0);
  s.press(Right);  // its "C" must not open the converter again
  EXPECT_TRUE(s.onTable()) << s.screenDump();
  EXPECT_TRUE(s.cell(4, 6).reverse) << "hydrogen still selected";
}

// Losing the terminal while the quantity is being typed ends the program with 128 plus the hang-up
// signal's number, 1.
TEST(UnitConverter, EndOfInputWhileTypingTheQuantityEndsTheProgram) {
  ConverterSession s;
  s.press(Enter);
  ASSERT_TRUE(s.onQuantity());
  s.hangUp();
  EXPECT_EQ(s.waitExit(), 128 + 1) << "ended by the hang-up, as on the table";
}

}  // namespace
