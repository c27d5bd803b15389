// Null-space vectors of a square matrix that is singular to within its rounding, read off its
// elimination with complete pivoting: each column without a pivot gives one vector, 1 in its own
// place.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/matrix.h"
#include "engine/matrix_rounded_rows.h"

namespace {

// Elimination with complete pivoting: at each step the largest element left that is not noise,
// so that a graded matrix is taken from its large end and keeps its small elements' digits. A
// column with no such element left gets no pivot, nor does `skipped`. Returns, in order, the row
// and column of each pivot (rows are exchanged so that pivot k lies in row k); *weakest is the
// column whose pivot stood fewest units above noise.
std::vector<int> Reduce(RoundedRows& m, int skipped, int* weakest) {
  const int n = m.rows();
  std::vector<int> pivotColumns;
  std::vector<char> used(n, 0);
  double fewest = HUGE_VAL;
  *weakest = -1;
  for (int top = 0; top < n; ++top) {
    int bestRow = -1, bestColumn = -1;
    for (int c = 0; c < n; ++c) {
      if (used[c] || c == skipped) continue;
      for (int r = top; r < n; ++r)
        if (!m.IsNoise(r, c) && (bestRow < 0 || std::fabs(m.at(r, c)) > std::fabs(m.at(bestRow, bestColumn)))) {
          bestRow = r;
          bestColumn = c;
        }
    }
    if (bestRow < 0) break;
    if (m.Units(bestRow, bestColumn) < fewest) {
      fewest = m.Units(bestRow, bestColumn);
      *weakest = bestColumn;
    }
    m.SwapRows(top, bestRow);
    for (int r = top + 1; r < n; ++r)
      if (m.at(r, bestColumn) != 0) m.Eliminate(r, top, bestColumn);
    used[bestColumn] = 1;
    pivotColumns.push_back(bestColumn);
  }
  // What is left below the pivots is noise: the rows of a null space.
  for (int r = static_cast<int>(pivotColumns.size()); r < n; ++r)
    for (int c = 0; c < n; ++c) m.at(r, c) = 0;
  return pivotColumns;
}

}  // namespace

int NullSpaceVectors(const std::vector<double>& m, const std::vector<double>& sizes, int n, int most,
                     std::vector<double>& vectors) {
  vectors.clear();
  if (n <= 0 || most <= 0) return 0;
  std::vector<double> work = m;
  auto rows = std::make_unique<RoundedRows>(work.data(), n, n, sizes.data());
  int weakest = -1;
  std::vector<int> pivots = Reduce(*rows, -1, &weakest);
  if (static_cast<int>(pivots.size()) == n) {
    // Regular to within rounding, though the caller knows it singular (an eigenvalue found to
    // less than the rounding of a full null space, as those of a defective matrix are): the
    // column of the weakest pivot is the one without.
    work = m;
    rows = std::make_unique<RoundedRows>(work.data(), n, n, sizes.data());
    pivots = Reduce(*rows, weakest, &weakest);
  }
  std::vector<char> isPivot(n, 0);
  for (int c : pivots) isPivot[c] = 1;
  const int rank = static_cast<int>(pivots.size());
  for (int free = 0; free < n && static_cast<int>(vectors.size()) < most * n; ++free) {
    if (isPivot[free]) continue;
    std::vector<double> x(n, 0.0);
    x[free] = 1;
    // Pivot k's row holds, beside its pivot, only columns of later pivots and free columns. A
    // component whose terms cancel to within their rounding is what cancellation leaves of a
    // zero (a triangular matrix's eigenvector keeps its zeros).
    for (int r = rank - 1; r >= 0; --r) {
      const int c = pivots[r];
      double sum = 0, rounding = 0;
      for (int j = 0; j < n; ++j) {
        if (j == c) continue;
        sum += rows->at(r, j) * x[j];
        rounding += rows->size(r, j) * std::fabs(x[j]);
      }
      x[c] = std::fabs(sum) <= rows->NoiseUnits() * DBL_EPSILON * rounding ? 0.0 : -sum / rows->at(r, c);
    }
    vectors.insert(vectors.end(), x.begin(), x.end());
  }
  return static_cast<int>(vectors.size()) / n;
}
