// "matrix.dat": the matrix page's matrices from one opening of the page to the next.
//
// 8-bit text, lines ending in "\r\n": the number of matrices N ("%d"); then per matrix, in tab
// order, a header "slot rows columns" and rows lines of the row's values, each value written in
// the shortest text that reads back as the same double, then one blank (older versions wrote
// "%.0f " when whole, else "%.8f ", which reads the same way).
#pragma once

#include <vector>

#include "pages/math/matrix_data.h"
#include "platform/core/types.h"

constexpr int kMatrixFileMaxCount = 27;      // the answer and the twenty-six user matrices
constexpr int kMatrixFileMaxDimension = 30;  // rows and columns of a page matrix
constexpr int kMatrixFileFirstSlot = 1;      // "VRE", the answer
constexpr int kMatrixFileLastSlot = 27;      // "VW", the last user matrix

// Shown by the page when memory runs out while its matrices are loaded.
extern const wchar_t kMatrixDataErrorText[];

// The file text for the given handles (a handle without slot writes an empty 0 x 0 matrix).
std::string FormatMatrixFile(const std::vector<CMatrixData>& matrices);
// Writes the file through a temporary file renamed over the old one. FALSE when it cannot be
// written; the old file then stays as it was.
BOOL SaveMatrixFile(const wchar_t* path, const std::vector<CMatrixData>& matrices);

struct MatrixFileLoadResult {
  int loaded = 0;              // handles appended
  BOOL outOfMemory = FALSE;    // loading stopped because a matrix could not be made
};

// Releases every handle of `matrices`, then appends one handle per matrix of the file, in file
// order. A missing or unreadable file, or a count outside 1..27, loads nothing. Loading stops at
// the end of the file or at a header that cannot be read; the matrices before it stay. A header
// whose size is outside 1..30 is skipped by itself; one that names a slot outside 1..27 or a slot
// already loaded is skipped with its rows. Row lines: token c (c < columns) is element c, text
// that is no number gives 0, missing elements are 0 and extra tokens are ignored.
MatrixFileLoadResult LoadMatrixFile(const wchar_t* path, std::vector<CMatrixData>& matrices);
