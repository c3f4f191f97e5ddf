// Placement of the formula calculator's result screen.
#include "calc/formula_layout.h"

#include <cstdio>
#include <cstring>

#include "text/characters.h"

namespace {

constexpr const char* MiddleDot = "\xC2\xB7";

void place(PlacedText& t, int row, int column, const char* text) {
  t.row = row;
  t.column = column;
  std::snprintf(t.text, sizeof t.text, "%s", text);
}

// Bytes of the UTF-8 sequence that starts with `lead` (0 for no lead byte).
int sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// One character of the line from byte `i`: its length in bytes and how it
// is shown.
int readCharacter(const char* line, int i, int length, char (&shown)[5]) {
  const auto c = static_cast<unsigned char>(line[i]);
  std::snprintf(shown, sizeof shown, "?");
  if (isPrintable(c)) {
    shown[0] = static_cast<char>(c);
    shown[1] = '\0';
    return 1;
  }
  if (c == 0xB7) {  // Latin-1 middle dot standing alone
    std::snprintf(shown, sizeof shown, "%s", MiddleDot);
    return 1;
  }
  const int subscript = subscriptDigit(line + i, length - i);
  if (subscript >= 0) {  // shown as the digit it is, lowered with its run like any count
    shown[0] = static_cast<char>('0' + subscript);
    shown[1] = '\0';
    return SubscriptDigitBytes;
  }
  const int n = sequenceLength(c);
  if (n == 0 || i + n > length) return 1;
  if (n == 3 && separatorBytesEndingAt(line, i + 2) == 3) {  // a bullet or dot operator, not sure to take one column
    std::snprintf(shown, sizeof shown, "%s", MiddleDot);
    return n;
  }
  for (int k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return 1;
  // Two-byte characters from U+00A0 to U+00FF (C2 A0 ... C3 BF) take one column.
  const auto second = static_cast<unsigned char>(line[i + 1]);
  if (n == 2 && (c == 0xC3 || (c == 0xC2 && second >= 0xA0))) {
    shown[0] = static_cast<char>(c);
    shown[1] = static_cast<char>(second);
    shown[2] = '\0';
  }
  return n;
}

}  // namespace

int layOutEcho(const char* line, PlacedText (&cells)[FormulaLineLength]) {
  const int length = formulaLineBytes(line);
  int n = 0;
  bool previousWasDigit = false;
  bool runLowered = false;
  int lastByteOfPrevious = -1;
  for (int i = 0; i < length && n < FormulaLineLength;) {
    char shown[5];
    const int bytes = readCharacter(line, i, length, shown);
    const bool digit = isDigit(shown[0]);
    if (digit && !previousWasDigit) runLowered = lastByteOfPrevious >= 0 && !isPartSeparator(line, lastByteOfPrevious);
    const int row = 1 + 2 * (n / EchoWidth) + (digit && runLowered ? 1 : 0);
    place(cells[n], row, EchoColumn + n % EchoWidth, shown);
    ++n;
    previousWasDigit = digit;
    lastByteOfPrevious = i + bytes - 1;
    i += bytes;
  }
  return n;
}

int layOutCollected(const ParsedFormula& formula, PlacedText (&texts)[MaxCollectedTexts]) {
  int last = -1;  // the last term that is shown
  for (int i = 0; i < formula.termCount; ++i)
    if (formula.terms[i].count != 0) {
      last = i;
      break;
    }
  int n = 0;
  int column = 20;
  for (int i = formula.termCount - 1; i >= 0; --i) {
    const FormulaTerm& t = formula.terms[i];
    if (t.count == 0) continue;
    const int symbolEnd = column + static_cast<int>(std::strlen(t.symbol));
    char count[24] = "";
    if (t.count != formula.countUnit) formatTermCount(formula, t.count, count, sizeof count);
    const int digits = static_cast<int>(std::strlen(count));
    const int next = symbolEnd + (digits == 0 ? 1 : digits);
    const bool fits = i == last ? symbolEnd + digits <= 80 : next <= 77;
    if (!fits) {
      place(texts[n++], 5, column, "...");
      break;
    }
    place(texts[n++], 5, column, t.symbol);
    if (digits != 0) {
      place(texts[n++], 6, symbolEnd, count);
    }
    column = next;
  }
  return n;
}

int layOutPercentages(const PercentLine* lines, int count, PlacedText (&texts)[PercentPlaces + 1]) {
  int n = 0;
  for (; n < count && n < PercentPlaces; ++n) {
    char text[40];
    formatPercentLine(lines[n], text, sizeof text);
    place(texts[n], 10 + n % PercentRows, n < PercentRows ? 2 : 40, text);
  }
  if (count > PercentPlaces) {
    char text[40];
    std::snprintf(text, sizeof text, "... %d more elements not shown", count - PercentPlaces);
    place(texts[n++], 22, 2, text);
  }
  return n;
}
