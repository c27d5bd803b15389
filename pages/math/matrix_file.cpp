// Reading and writing "matrix.dat".
#include "pages/math/matrix_file.h"

#include <string>

#include "pages/math/data_file_text.h"
#include "platform/core/format.h"
#include "platform/files/replace.h"

const wchar_t kMatrixDataErrorText[] = L"Matrix data error";

namespace {

// The longest file a writer made: 27 matrices of 30 rows of 30 values of at most 311 characters
// ("%.0f " of the largest double, as older versions wrote) is under 7.6 MB. A longer file is not
// ours.
constexpr size_t kMaxFileBytes = 8u << 20;

bool AcceptedSize(int rows, int cols) {
  return rows >= 1 && rows <= kMatrixFileMaxDimension && cols >= 1 && cols <= kMatrixFileMaxDimension;
}

bool SlotTaken(const std::vector<CMatrixData>& matrices, int slot) {
  for (const CMatrixData& m : matrices)
    if (m.GetSlot() == slot) return true;
  return false;
}

void ReadRow(DataTextCursor& cursor, CMatrixData& matrix, int row, int cols) {
  std::string_view line;
  if (!cursor.ReadLine(line)) return;
  ForEachToken(line, [&](int c, std::string_view token) {
    if (c >= cols) return false;
    matrix.SetAt(row, c, ParseFileNumber(token));
    return true;
  });
}

}  // namespace

std::string FormatMatrixFile(const std::vector<CMatrixData>& matrices) {
  std::string out = FormatNarrow("%d\r\n", static_cast<int>(matrices.size()));
  for (const CMatrixData& m : matrices) {
    const int rows = m.GetRows(), cols = m.GetCols();
    out += FormatNarrow("%d %d %d\r\n", m.GetSlot(), rows, cols);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) AppendFileNumber(out, m.GetAt(r, c));
      out += "\r\n";
    }
  }
  return out;
}

BOOL SaveMatrixFile(const wchar_t* path, const std::vector<CMatrixData>& matrices) {
  if (!path) return FALSE;
  std::string text = FormatMatrixFile(matrices);
  return WriteFileReplacing(path, text.data(), text.size());
}

MatrixFileLoadResult LoadMatrixFile(const wchar_t* path, std::vector<CMatrixData>& matrices) {
  MatrixFileLoadResult result;
  matrices.clear();
  std::string text;
  if (!ReadDataFile(path, kMaxFileBytes, text)) return result;
  DataTextCursor cursor(text);
  int count = 0;
  if (!cursor.ReadInt(count) || count < 1 || count > kMatrixFileMaxCount) return result;
  for (int i = 0; i < count; ++i) {
    int slot, rows, cols;
    if (!cursor.ReadInt(slot) || !cursor.ReadInt(rows) || !cursor.ReadInt(cols)) break;
    // A size no page matrix has: no value lines can be trusted to belong to it, so only the
    // header goes (the writer's empty matrices have no value lines worth reading anyway).
    if (!AcceptedSize(rows, cols)) continue;
    cursor.SkipLine();
    // A slot the page never holds (the engine's result, the statistics list) or one already
    // loaded: the matrix is dropped whole, so no two handles ever share a slot.
    if (slot < kMatrixFileFirstSlot || slot > kMatrixFileLastSlot || SlotTaken(matrices, slot)) {
      for (int r = 0; r < rows; ++r) cursor.SkipLine();
      continue;
    }
    CMatrixData matrix;
    if (!matrix.Create(rows, cols, slot)) {
      result.outOfMemory = TRUE;
      break;
    }
    for (int r = 0; r < rows; ++r) ReadRow(cursor, matrix, r, cols);
    matrices.push_back(std::move(matrix));
    ++result.loaded;
  }
  return result;
}
