// The statistics data list and its file.
#include "pages/math/statistic_data_list.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "pages/math/data_file_text.h"
#include "platform/core/format.h"
#include "platform/files/replace.h"

const wchar_t kLoadStatisticsErrorText[] = L"Load statistics data error!";

namespace {

// 512 values of at most 311 characters each (as older versions wrote the largest doubles) and a
// short first line: a longer file is not ours.
constexpr size_t kMaxFileBytes = 1u << 20;

}  // namespace

double* CStatisticDataList::GetData() const {
  double* block = nullptr;
  data_.CopyDataTo(&block);
  return block;
}

StatisticLoadResult CStatisticDataList::Load(const wchar_t* path) {
  std::string text;
  // Every early return below leaves count_ and data_ as they were, so a missing, unreadable or
  // malformed file is reported as kNotLoaded without touching the list.
  if (!ReadDataFile(path, kMaxFileBytes, text)) return StatisticLoadResult::kNotLoaded;
  DataTextCursor cursor(text);
  std::string_view first, second;
  if (!cursor.ReadLine(first)) return StatisticLoadResult::kNotLoaded;
  int count = 0;
  DataTextCursor firstLine(first);
  // A first line such as "0" or "600" is refused here.
  if (!firstLine.ReadInt(count) || count < 1 || count > kStatisticMaxCount) return StatisticLoadResult::kNotLoaded;
  if (!cursor.ReadLine(second)) return StatisticLoadResult::kNotLoaded;

  std::vector<double> values(static_cast<size_t>(count), 0.0);
  // Returning false once k reaches count stops the walk, so extra tokens are ignored.
  ForEachToken(second, [&](int k, std::string_view token) {
    if (k >= count) return false;
    values[static_cast<size_t>(k)] = ParseFileNumber(token);
    return true;
  });
  // The new matrix is made before the old values go, so running out of memory loses nothing.
  BOOL stored = data_.HasSlot() ? data_.SetMatrix(count, 1, values.data())
                                : (data_.Create(count, 1, kStatisticSlot) && data_.SetMatrix(count, 1, values.data()));
  if (!stored) {
    // count_ is read back from the matrix so that it matches the rows the slot still holds.
    count_ = data_.GetRows();
    return StatisticLoadResult::kOutOfMemory;
  }
  count_ = count;
  return StatisticLoadResult::kLoaded;
}

std::string CStatisticDataList::FormatFile() const {
  std::string out;
  const int rows = data_.GetRows();
  if (rows < 1) return out;
  out = FormatNarrow("%d\r\n", rows);
  for (int k = 0; k < rows; ++k) AppendFileNumber(out, data_.GetAt(k, 0));
  out += "\r\n";
  return out;
}

BOOL CStatisticDataList::Save(const wchar_t* path) const {
  if (!path) return FALSE;
  std::string text = FormatFile();
  return WriteFileReplacing(path, text.data(), text.size());
}

BOOL CStatisticDataList::StoreEdit(int row, int gridColumn, double value) {
  // Only grid column 2 holds values; an edit in another column, or in a row beyond count_, is
  // refused.
  if (gridColumn != kStatisticValueColumn || row < 0 || row >= count_) return FALSE;
  data_.SetAt(row, 0, value);
  return TRUE;
}

BOOL CStatisticDataList::InsertRow(int index) {
  if (count_ < 1 || count_ >= kStatisticMaxCount || index < 0 || index >= count_) return FALSE;
  std::vector<double> values(static_cast<size_t>(count_) + 1, 0.0);
  // Values before index keep their place and the rest move up one, leaving values[index] at 0: [a,
  // b, c] with index 1 becomes [a, 0, b, c].
  for (int k = 0; k < count_; ++k) values[static_cast<size_t>(k < index ? k : k + 1)] = data_.GetAt(k, 0);
  // count_ changes only after SetMatrix succeeds, so a failed call leaves count and matrix in
  // step.
  if (!data_.SetMatrix(count_ + 1, 1, values.data())) return FALSE;
  ++count_;
  return TRUE;
}

BOOL CStatisticDataList::DeleteRow(int index) {
  if (count_ < 1 || index < 0 || index >= count_) return FALSE;
  std::vector<double> values;
  for (int k = 0; k < count_; ++k)
    if (k != index) values.push_back(data_.GetAt(k, 0));
  // Deleting the last value passes null and leaves count_ at 0 with the slot still held.
  if (!data_.SetMatrix(count_ - 1, 1, values.empty() ? nullptr : values.data())) return FALSE;
  --count_;
  return TRUE;
}

// The count stays the same; only the stored numbers become 0.
void CStatisticDataList::ClearAll() { data_.Zero(); }

void CStatisticDataList::DeleteAll() {
  count_ = 0;
  // After this, Load and Resize find no slot and create slot 29 again.
  data_.Release();
}

BOOL CStatisticDataList::Resize(int n) {
  if (n == count_ || n < 1 || n > kStatisticMaxCount) return FALSE;
  BOOL made = data_.HasSlot() ? data_.SetMatrix(n, 1, nullptr) : data_.Create(n, 1, kStatisticSlot);
  if (!made) return FALSE;
  count_ = n;
  return TRUE;
}

CString FormatStatisticCountText(int count) { return CString(FormatWide(L"N : %d", count)); }

// A typed 700 reads 512 and -3 reads 0; 0 passes here although Resize refuses it.
int ClampStatisticSize(int typed) {
  if (typed > kStatisticMaxCount) return kStatisticMaxCount;
  if (typed < 0) return 0;
  return typed;
}
