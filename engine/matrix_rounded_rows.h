// Inside the matrix library: row operations that carry, beside each element, the size its rounding
// is relative to (its first magnitude, plus the sizes of every multiple of another row subtracted
// from it). An element within a few units of rounding of that size is what cancellation leaves of
// a zero, and is made exactly 0; this judges zeros against the matrix's own numbers, so scaling a
// row or a column, or all elements by a power of ten, changes no decision.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

class RoundedRows {
 public:
  // Works on `elements` (rows x cols, row order) in place; the sizes start as the magnitudes, or
  // as `sizes` when given (for elements that were themselves rounded from larger ones).
  RoundedRows(double* elements, int rows, int cols, const double* sizes = nullptr)
      : a_(elements), size_(static_cast<size_t>(rows) * cols), rows_(rows), cols_(cols),
        units_(2.0 * (rows > cols ? rows : cols) + 2) {
    for (size_t i = 0; i < size_.size(); ++i) size_[i] = sizes ? sizes[i] : std::fabs(a_[i]);
  }

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  double& at(int i, int j) { return a_[Index(i, j)]; }
  double size(int i, int j) const { return size_[Index(i, j)]; }
  // How many units of rounding of its size the element stands above 0 (0 for an exact zero).
  double Units(int i, int j) const {
    const double s = size_[Index(i, j)];
    const double v = std::fabs(a_[Index(i, j)]);
    return v == 0 ? 0 : s == 0 ? HUGE_VAL : v / (DBL_EPSILON * s);
  }
  bool IsNoise(int i, int j) const { return Units(i, j) <= units_; }
  // Units of rounding within which a value computed from these elements is noise.
  double NoiseUnits() const { return units_; }

  void SwapRows(int r, int s) {
    if (r == s) return;
    for (int j = 0; j < cols_; ++j) {
      std::swap(a_[Index(r, j)], a_[Index(s, j)]);
      std::swap(size_[Index(r, j)], size_[Index(s, j)]);
    }
  }

  // Clears element (row, col) by subtracting a multiple of pivotRow; what cancels to noise on the
  // way becomes 0. The multiple carries the rounding of the two elements it is the quotient of
  // (large where they were left by cancellation), and passes it on to every element it touches.
  void Eliminate(int row, int pivotRow, int col) {
    const double x = a_[Index(row, col)], pivot = a_[Index(pivotRow, col)];
    const double f = x / pivot;
    a_[Index(row, col)] = 0;
    if (f == 0) return;
    const double g = std::fabs(f);
    const double spread = g * (size_[Index(row, col)] / std::fabs(x) + size_[Index(pivotRow, col)] / std::fabs(pivot));
    for (int j = 0; j < cols_; ++j) {
      if (j == col) continue;
      const double p = a_[Index(pivotRow, j)];
      if (p == 0 && size_[Index(pivotRow, j)] == 0) continue;
      double& e = a_[Index(row, j)];
      e -= f * p;
      size_[Index(row, j)] += g * size_[Index(pivotRow, j)] + spread * std::fabs(p);
      if (IsNoise(row, j)) e = 0;
    }
  }

 private:
  size_t Index(int i, int j) const { return static_cast<size_t>(i) * cols_ + j; }

  double* a_;
  std::vector<double> size_;
  int rows_, cols_;
  double units_;  // each update adds at most about one unit of its size; a few more for the typing
};
