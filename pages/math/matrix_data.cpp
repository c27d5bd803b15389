// The slot handle of the matrix and statistics pages.
#include "pages/math/matrix_data.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// No page shows more than 30 x 30 elements or 512 values; the bound keeps a damaged size from
// asking for gigabytes.
constexpr size_t kMaxElements = 65536;

bool ValidSlot(int slot) { return slot >= 0 && slot < VARIABLE_COUNT; }

// Each side must fit the record's 16-bit fields, and the product is taken in size_t so 65535 x
// 65535 cannot overflow. For example, 256 x 256 = 65536 passes, while 300 x 300 = 90000 fails.
bool ValidSize(int rows, int cols) {
  if (rows < 0 || cols < 0 || rows > UINT16_MAX || cols > UINT16_MAX) return false;
  return static_cast<size_t>(rows) * static_cast<size_t>(cols) <= kMaxElements;
}

// Uses the record's current size, not a size remembered by the handle.
size_t ElementCount(const CALC_VALUE_STRUCT& v) { return static_cast<size_t>(v.rows) * v.cols; }

}  // namespace

// The moved-from handle gets -1 so its destructor does not clear the slot now owned here.
CMatrixData::CMatrixData(CMatrixData&& other) noexcept : slot_(other.slot_) { other.slot_ = -1; }

CMatrixData& CMatrixData::operator=(CMatrixData&& other) noexcept {
  // A self-move would otherwise release the slot it is about to keep.
  if (this != &other) {
    Release();
    slot_ = other.slot_;
    other.slot_ = -1;
  }
  return *this;
}

CMatrixData::~CMatrixData() { Release(); }

void CMatrixData::Release() {
  if (slot_ < 0) return;
  ClearVariable(slot_);
  slot_ = -1;
}

BOOL CMatrixData::Create(int rows, int cols, int slot) {
  // The old slot is cleared even when the new request then fails.
  Release();
  if (!ValidSlot(slot) || !ValidSize(rows, cols)) return FALSE;
  slot_ = slot;
  // A null source makes StoreMatrix hand over calloc's zeros.
  if (StoreMatrix(rows, cols, nullptr)) return TRUE;
  // Out of memory: the slot's old contents are already given up, so clear it rather than keep a
  // record the handle does not describe.
  Release();
  return FALSE;
}

BOOL CMatrixData::StoreMatrix(int rows, int cols, const double* source) {
  if (slot_ < 0 || !ValidSize(rows, cols)) return FALSE;
  size_t count = static_cast<size_t>(rows) * static_cast<size_t>(cols);
  double* block = nullptr;
  // For a 0-element size the record becomes a VALUE_MATRIX with a null block; Elements then
  // reports null, so reads give 0 and writes are ignored.
  if (count > 0) {
    block = static_cast<double*>(std::calloc(count, sizeof(double)));
    if (!block) return FALSE;
    if (source) std::memcpy(block, source, count * sizeof(double));
  }
  // The old contents are freed only once the new block exists, so a failed calloc above leaves the
  // slot as it was.
  ClearVariable(slot_);
  CALC_VALUE_STRUCT& v = g_Variables[slot_];
  v.type = VALUE_MATRIX;
  // The casts keep the values because ValidSize bounded each side by UINT16_MAX.
  v.rows = static_cast<std::uint16_t>(rows);
  v.cols = static_cast<std::uint16_t>(cols);
  v.data = block;
  return TRUE;
}

CALC_VALUE_STRUCT* CMatrixData::Elements() const {
  if (slot_ < 0) return nullptr;
  CALC_VALUE_STRUCT& v = g_Variables[slot_];
  // Type, block and size are checked on every access, since the engine may have rewritten the slot
  // since the last call.
  if (v.type != VALUE_MATRIX || !v.data || ElementCount(v) == 0) return nullptr;
  return &v;
}

int CMatrixData::GetRows() const {
  if (slot_ < 0 || g_Variables[slot_].type != VALUE_MATRIX) return 0;
  return g_Variables[slot_].rows;
}

int CMatrixData::GetCols() const {
  if (slot_ < 0 || g_Variables[slot_].type != VALUE_MATRIX) return 0;
  return g_Variables[slot_].cols;
}

void CMatrixData::SetAt(int row, int col, double value) {
  CALC_VALUE_STRUCT* v = Elements();
  if (!v || row < 0 || col < 0 || row >= v->rows || col >= v->cols) return;
  // Row-major index col + cols x row: with 3 columns, (1, 2) is element 2 + 3 x 1 = 5.
  v->data[static_cast<size_t>(col) + static_cast<size_t>(v->cols) * row] = value;
}

double CMatrixData::GetAt(int row, int col) const {
  const CALC_VALUE_STRUCT* v = Elements();
  if (!v || row < 0 || col < 0 || row >= v->rows || col >= v->cols) return 0.0;
  return v->data[static_cast<size_t>(col) + static_cast<size_t>(v->cols) * row];
}

void CMatrixData::Zero() {
  CALC_VALUE_STRUCT* v = Elements();
  if (v) std::memset(v->data, 0, ElementCount(*v) * sizeof(double));
}

BOOL CMatrixData::CopyFrom(const CMatrixData& other) {
  // Also FALSE when the two handles name the same slot.
  if (slot_ < 0 || other.slot_ < 0 || slot_ == other.slot_) return FALSE;
  const CALC_VALUE_STRUCT& source = g_Variables[other.slot_];
  if (source.type != VALUE_MATRIX) return FALSE;
  // The source's own size: a size taken from this slot could reach past the source's block.
  return StoreMatrix(source.rows, source.cols, ElementCount(source) ? source.data : nullptr);
}

BOOL CMatrixData::SetValue(CALC_VALUE_STRUCT value) {
  if (slot_ < 0) return FALSE;
  if (value.type == VALUE_MATRIX)
    return StoreMatrix(value.rows, value.cols, ElementCount(value) ? value.data : nullptr);
  // A non-matrix value: a fresh zeroed 1 x 1 block, and then its only element takes the real part.
  if (!StoreMatrix(1, 1, nullptr)) return FALSE;
  g_Variables[slot_].data[0] = value.re;
  return TRUE;
}

void CMatrixData::CopyDataTo(double** out) const {
  if (!out) return;
  *out = nullptr;
  const CALC_VALUE_STRUCT* v = Elements();
  if (!v) return;
  size_t count = ElementCount(*v);
  // Sixteen extra zeroed doubles follow the copied elements.
  double* block = static_cast<double*>(std::calloc(count + 16, sizeof(double)));
  if (!block) return;
  std::memcpy(block, v->data, count * sizeof(double));
  *out = block;
}

void CMatrixData::SetData(const double* values) {
  CALC_VALUE_STRUCT* v = Elements();
  // memcpy onto its own region is undefined, so a pointer to the slot's own block is skipped.
  // `values` must hold at least rows x cols doubles.
  if (!v || !values || values == v->data) return;
  std::memcpy(v->data, values, ElementCount(*v) * sizeof(double));
}

void CMatrixData::GetName(CString& out) const {
  out = slot_ >= 0 ? CString(g_VariableNames[slot_]) : CString();
}
