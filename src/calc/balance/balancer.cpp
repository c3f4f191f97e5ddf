// Balancing an equation over the integers.
#include "calc/balance/balancer.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "elements/element_record.h"

namespace {

using Wide = __int128;

constexpr Wide Int64Max = std::numeric_limits<int64_t>::max();
// All bits of an unsigned 128-bit value shifted right once: 2^127 - 1, the largest Wide.
constexpr Wide WideMax = static_cast<Wide>(~static_cast<unsigned __int128>(0) >> 1);

Wide magnitude(Wide v) { return v < 0 ? -v : v; }

// Euclid's algorithm on the magnitudes. gcd(0, x) = |x| and gcd(0, 0) = 0, so callers start a
// running divisor at 0 and test for 0 afterwards.
Wide greatestDivisor(Wide a, Wide b) {
  a = magnitude(a);
  b = magnitude(b);
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// One row for each element, or named isotope, and one for the charge (no
// more than every species naming as many as a formula can); a column for
// each species, a product's counts below 0. Every entry fits 64 bits.
constexpr int MaxRows = MaxEquationSpecies * MaxSpeciesElements + 1;
struct Matrix {
  int64_t entry[MaxRows][MaxEquationSpecies];
  int rows;
  int columns;
};

// Shared by buildMatrix, conserves, reduce and nullVector. buildMatrix overwrites it, and reduce
// and eliminate change it in place, so the matrix must be built again before another use.
Matrix matrix;  // 47 KB: kept off the stack

// The element (and isotope, 0 for the element as found) of each row, in the
// order the equation first names them.
int rowElement[MaxRows];
int rowMass[MaxRows];

// A linear search over the rows built so far; returns -1 when the element and mass number have no
// row yet.
int rowOf(int z, int massNumber) {
  for (int r = 0; r < matrix.rows; ++r)
    if (rowElement[r] == z && rowMass[r] == massNumber) return r;
  return -1;
}

void buildMatrix(const Equation& e) {
  matrix.columns = e.speciesCount;
  matrix.rows = 0;
  for (int s = 0; s < e.speciesCount; ++s) {
    const SpeciesFormula& f = e.species[s].formula;
    // Electrons add no element rows, only their charge.
    if (e.species[s].electron) continue;
    for (int i = 0; i < f.elementCount; ++i) {
      const int z = f.elements[i].atomicNumber, mass = f.elements[i].massNumber;
      if (rowOf(z, mass) < 0) {
        rowElement[matrix.rows] = z;
        rowMass[matrix.rows] = mass;
        for (int c = 0; c < matrix.columns; ++c) matrix.entry[matrix.rows][c] = 0;
        ++matrix.rows;
      }
    }
  }
  // The charge row is always last, which is why the one-side check at 481 stops one row short.
  const int chargeRow = matrix.rows++;
  rowElement[chargeRow] = 0;
  rowMass[chargeRow] = 0;
  for (int s = 0; s < e.speciesCount; ++s) {
    const Species& species = e.species[s];
    // Reactants count plus and products minus, so coefficients that balance make every row sum 0.
    // For example, the H row of H2 + O2 → H2O is (2, 0, -2); with (2, 1, 2) it sums 4 - 4 = 0.
    const int64_t sign = species.product ? -1 : 1;
    for (int r = 0; r < chargeRow; ++r) matrix.entry[r][s] = 0;
    for (int i = 0; i < species.formula.elementCount && !species.electron; ++i)
      matrix.entry[rowOf(species.formula.elements[i].atomicNumber, species.formula.elements[i].massNumber)][s] =
          sign * species.formula.elements[i].count;
    matrix.entry[chargeRow][s] = sign * species.charge;
  }
}

// Row i becomes p * row i - q * row r, in lowest terms; false when an entry
// of it would not fit 64 bits.
bool eliminate(int i, int r, int column) {
  // p and q are the two column entries divided by their gcd, so the new row is 0 in `column`. For
  // example, pivot 4 and entry 6 give g = 2, p = 2, q = 3, and 2·6 − 3·4 = 0.
  const Wide g = greatestDivisor(matrix.entry[r][column], matrix.entry[i][column]);
  const Wide p = matrix.entry[r][column] / g;
  const Wide q = matrix.entry[i][column] / g;
  Wide row[MaxEquationSpecies];
  Wide common = 0;
  for (int c = 0; c < matrix.columns; ++c) {
    // |p|, |q| and the entries are below 2^63: each product is below 2^126.
    row[c] = p * matrix.entry[i][c] - q * matrix.entry[r][c];
    common = greatestDivisor(common, row[c]);
  }
  // An all-zero row has a common divisor of 0; using 1 avoids dividing by zero.
  if (common == 0) common = 1;
  for (int c = 0; c < matrix.columns; ++c) {
    const Wide v = row[c] / common;
    if (magnitude(v) > Int64Max) return false;
    matrix.entry[i][c] = static_cast<int64_t>(v);
  }
  return true;
}

// The reduced echelon form: each pivot column is 0 but in its pivot's row.
// Returns the rank, or -1 when a number passes 64 bits.
int reduce(int (&pivotColumn)[MaxRows]) {
  int rank = 0;
  for (int c = 0; c < matrix.columns && rank < matrix.rows; ++c) {
    // The row with the smallest nonzero magnitude in the column becomes the pivot, which keeps the
    // multipliers p and q small.
    int best = -1;
    for (int r = rank; r < matrix.rows; ++r)
      if (matrix.entry[r][c] != 0 && (best < 0 || magnitude(matrix.entry[r][c]) < magnitude(matrix.entry[best][c])))
        best = r;
    if (best < 0) continue;
    if (best != rank)
      for (int k = 0; k < matrix.columns; ++k) {
        const int64_t t = matrix.entry[best][k];
        matrix.entry[best][k] = matrix.entry[rank][k];
        matrix.entry[rank][k] = t;
      }
    // Rows above the pivot are cleared as well as rows below, so each pivot column ends up nonzero
    // only in its pivot's row.
    for (int r = 0; r < matrix.rows; ++r)
      if (r != rank && matrix.entry[r][c] != 0 && !eliminate(r, rank, c)) return -1;
    pivotColumn[rank++] = c;
  }
  return rank;
}

// The way with column `free` at its least positive whole value and the other
// free columns at 0, with no common factor; false when it passes 64 bits.
bool nullVector(int rank, const int (&pivotColumn)[MaxRows], int free, Coefficient (&out)[MaxEquationSpecies]) {
  // This is the lcm of the pivots in rows where the free column is nonzero, so multiple / pivot is
  // exact wherever it matters.
  Wide multiple = 1;  // a multiple of every pivot that the free column meets
  for (int r = 0; r < rank; ++r) {
    if (matrix.entry[r][free] == 0) continue;
    const Wide pivot = magnitude(matrix.entry[r][pivotColumn[r]]);
    const Wide factor = pivot / greatestDivisor(multiple, pivot);
    if (multiple > WideMax / factor) return false;
    multiple *= factor;
  }
  Wide v[MaxEquationSpecies] = {};
  v[free] = multiple;
  for (int r = 0; r < rank; ++r) {
    const Wide times = multiple / matrix.entry[r][pivotColumn[r]];
    if (matrix.entry[r][free] != 0 && magnitude(times) > WideMax / magnitude(matrix.entry[r][free])) return false;
    // Each row reads pivot·v[pivot] + entry·v[free] = 0, so v[pivot] = -entry·multiple/pivot. For
    // example, pivot 2, entry -2 and multiple 2 give v = 2.
    v[pivotColumn[r]] = -matrix.entry[r][free] * times;
  }
  Wide common = 0;
  for (int c = 0; c < matrix.columns; ++c) common = greatestDivisor(common, v[c]);
  int positive = 0, negative = 0;
  for (int c = 0; c < matrix.columns; ++c) {
    v[c] /= common;
    if (magnitude(v[c]) > Int64Max) return false;
    positive += v[c] > 0;
    negative += v[c] < 0;
  }
  // The sign is flipped when most coefficients are negative, so a balance with all species in
  // place comes out all positive.
  const int sign = negative > positive ? -1 : 1;
  for (int c = 0; c < matrix.columns; ++c) out[c] = sign * static_cast<Coefficient>(v[c]);
  return true;
}

// snprintf returns the untruncated length. This maps a negative return to 0 and anything past the
// buffer to size - 1, the bytes actually written.
int clampedLength(int n, int size) { return n < 0 ? 0 : n < size ? n : size - 1; }

}  // namespace

bool conserves(const Equation& e, const Coefficient* coefficients) {
  buildMatrix(e);
  for (int r = 0; r < matrix.rows; ++r) {
    Wide sum = 0;
    for (int c = 0; c < matrix.columns; ++c) {
      // Each product is below 2^126; the sum is checked at each step.
      const Wide term = static_cast<Wide>(matrix.entry[r][c]) * coefficients[c];
      // Overflow is tested before the add, so the sum never leaves 128 bits.
      if ((term > 0 && sum > WideMax - term) || (term < 0 && sum < -WideMax - term)) return false;
      sum += term;
    }
    if (sum != 0) return false;
  }
  return true;
}

Balance balanceEquation(const Equation& e) {
  Balance b{};
  b.outcome = BalanceOutcome::Balanced;
  b.species = -1;
  buildMatrix(e);
  // An element on one side only can be conserved by no coefficients.
  for (int r = 0; r + 1 < matrix.rows; ++r) {
    bool left = false, right = false;
    for (int c = 0; c < matrix.columns; ++c) {
      left = left || matrix.entry[r][c] > 0;
      right = right || matrix.entry[r][c] < 0;
    }
    // Every element row has some nonzero entry, so left != right means the element is found on
    // exactly one side.
    if (left != right) {
      b.outcome = BalanceOutcome::OneSideOnly;
      b.element = rowElement[r];
      b.massNumber = rowMass[r];
      b.onRight = right;
      return b;
    }
  }
  // As written, a species without a coefficient counts once.
  for (int s = 0; s < e.speciesCount; ++s) b.coefficients[s] = e.species[s].written > 0 ? e.species[s].written : 1;
  if (conserves(e, b.coefficients)) {
    b.balancedAsWritten = true;
    return b;
  }
  buildMatrix(e);
  int pivotColumn[MaxRows];
  const int rank = reduce(pivotColumn);
  if (rank < 0) {
    b.outcome = BalanceOutcome::TooLarge;
    return b;
  }
  bool isPivot[MaxEquationSpecies] = {};
  for (int r = 0; r < rank; ++r) isPivot[pivotColumn[r]] = true;
  // At most two ways are computed; a third free column only changes the outcome to ManyWays.
  int ways = 0;
  for (int c = 0; c < matrix.columns && ways < 2; ++c) {
    if (isPivot[c]) continue;
    if (!nullVector(rank, pivotColumn, c, b.ways[ways])) {
      b.outcome = BalanceOutcome::TooLarge;
      return b;
    }
    ++ways;
  }
  // With no free column, only all zeros conserve everything.
  if (ways == 0) {
    b.outcome = BalanceOutcome::NoWholeNumbers;
    return b;
  }
  if (matrix.columns - rank > 1) {
    b.outcome = BalanceOutcome::ManyWays;
    return b;
  }
  // Any coefficient of 0 or below makes the equation unbalanceable. The first such species is
  // named, but a later zero replaces a negative one, so "take no part" is preferred.
  for (int c = 0; c < matrix.columns; ++c) {
    if (b.ways[0][c] > 0) continue;
    b.outcome = BalanceOutcome::NoWholeNumbers;
    if (b.species < 0 || (b.crosses && b.ways[0][c] == 0)) {
      b.species = c;
      b.crosses = b.ways[0][c] < 0;
    }
  }
  if (b.outcome == BalanceOutcome::Balanced) std::memcpy(b.coefficients, b.ways[0], sizeof b.coefficients);
  return b;
}

int writeBalancedEquation(const Equation& e, const Coefficient* coefficients, char* out, int size) {
  int n = 0;
  out[0] = '\0';
  auto add = [&](const char* format, auto... values) {
    if (n >= size - 1) return;
    const int written = std::snprintf(out + n, static_cast<std::size_t>(size - n), format, values...);
    // n is clamped at size - 1 once a write is truncated, and from then on add writes nothing.
    n = written < 0 ? n : n + written < size ? n + written : size - 1;
  };
  for (int side = 0; side < 2; ++side) {
    if (side == 1) add("%s", " \u2192 ");
    bool first = true;
    for (int s = 0; s < e.speciesCount; ++s) {
      const Coefficient c = coefficients[s];
      // A species is shown on the right when it is a product with a positive coefficient, or a
      // reactant with a negative one. For example, a reactant at -2 stands on the right as 2.
      if (c == 0 || (e.species[s].product == (side == 1)) != (c > 0)) continue;
      const Coefficient shown = c < 0 ? -c : c;
      const std::string_view name = speciesName(e, s);
      if (!first) add("%s", " + ");
      first = false;
      if (shown != 1) add("%lld ", static_cast<long long>(shown));
      add("%.*s", static_cast<int>(name.size()), name.data());
    }
    if (first) add("%s", "nothing");
  }
  return n;
}

int describeBalanceFault(const Equation& e, const Balance& b, char* out, int size) {
  const auto room = static_cast<std::size_t>(size);
  int n = 0;
  switch (b.outcome) {
    case BalanceOutcome::Balanced: n = std::snprintf(out, room, "%s", ""); break;
    case BalanceOutcome::OneSideOnly: {
      const ElementRecord& element = ElementTable[static_cast<std::size_t>(b.element)];
      if (b.massNumber > 0)
        n = std::snprintf(out, room, "%s-%d stands on the %s side only", element.name, b.massNumber,
                          b.onRight ? "right" : "left");
      else
        n = std::snprintf(out, room, "%s (%s) stands on the %s side only", element.name, element.symbol,
                          b.onRight ? "right" : "left");
      break;
    }
    case BalanceOutcome::NoWholeNumbers:
      if (b.species < 0) {
        n = std::snprintf(out, room, "no whole numbers balance it");
      } else {
        const std::string_view name = speciesName(e, b.species);
        n = std::snprintf(out, room, "no whole numbers balance it: %.*s would %s", static_cast<int>(name.size()),
                          name.data(), b.crosses ? "have to stand on the other side" : "take no part");
      }
      break;
    case BalanceOutcome::ManyWays: {
      n = std::snprintf(out, room, "more than one independent way balances it: ");
      n = clampedLength(n, size);
      n += writeBalancedEquation(e, b.ways[0], out + n, size - n);
      // The second way is added only while at least two bytes of room remain after the first.
      if (n < size - 2) {
        n += clampedLength(std::snprintf(out + n, room - static_cast<std::size_t>(n), "; "), size - n);
        n += writeBalancedEquation(e, b.ways[1], out + n, size - n);
      }
      return n;
    }
    case BalanceOutcome::TooLarge:
      n = std::snprintf(out, room, "balancing it needs numbers past 9223372036854775807");
      break;
  }
  return clampedLength(n, size);
}
