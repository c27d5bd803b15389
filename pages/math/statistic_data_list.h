// The statistics data list: the values that the engine's statistics functions read, held as an
// N x 1 matrix in value slot 29 ("LIST") while the statistics page exists, and "statistics.dat",
// which carries them from one opening of the page to the next. The page's window mirrors this
// list in its grid; everything here works without a window.
//
// "statistics.dat" is 8-bit text: line 1 the count N ("%d\r\n"), line 2 the N values, each in the
// shortest text that reads back as the same double and one blank (older versions: "%.0f " when
// whole, else "%.8f "), then "\r\n". With no values the file is empty.
#pragma once

#include <string>

#include "pages/math/matrix_data.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

constexpr int kStatisticMaxCount = 512;
constexpr int kStatisticSlot = 29;
// The grid column that holds the values (0 is hidden, 1 the index).
constexpr int kStatisticValueColumn = 2;

// Shown by the page when memory runs out while the file is loaded.
extern const wchar_t kLoadStatisticsErrorText[];

enum class StatisticLoadResult { kLoaded, kNotLoaded, kOutOfMemory };

class CStatisticDataList {
 public:
  int GetCount() const { return count_; }
  double GetValue(int index) const { return data_.GetAt(index, 0); }
  // A new block of N + 16 doubles (zero beyond N) holding the values, allocated with std::calloc
  // for the caller to std::free; null while the list has no values.
  double* GetData() const;
  const CMatrixData& Data() const { return data_; }

  // Loads the file. Unless line 1 starts with a count of 1..512 and a second line follows, nothing
  // changes (kNotLoaded). Line 2: token k (k < N) is value k, text that is no number gives 0,
  // missing values are 0, extra tokens are ignored. When memory runs out the list keeps what it
  // held (kOutOfMemory).
  StatisticLoadResult Load(const wchar_t* path);
  // The file text of the list as it stands (empty without values).
  std::string FormatFile() const;
  // Writes the file through a temporary file renamed over the old one; FALSE (old file kept) when
  // it cannot be written.
  BOOL Save(const wchar_t* path) const;

  // Stores an edited grid cell: only the value column of rows 0..N-1.
  BOOL StoreEdit(int row, int gridColumn, double value);
  // A 0 before value `index`: only when 1 <= N < 512 and 0 <= index < N.
  BOOL InsertRow(int index);
  // Drops value `index`: only when 0 <= index < N. The last one leaves a 0 x 1 matrix.
  BOOL DeleteRow(int index);
  // Every value 0.
  void ClearAll();
  // No values and no slot.
  void DeleteAll();
  // n zeros in place of the list: only when n differs from N and 1 <= n <= 512.
  BOOL Resize(int n);

 private:
  int count_ = 0;
  CMatrixData data_;
};

// "N : %d", the count text under the grid.
CString FormatStatisticCountText(int count);
// The New Data dialog's typed size: above 512 reads 512, below 0 reads 0.
int ClampStatisticSize(int typed);
