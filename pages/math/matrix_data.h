// CMatrixData: a page's claim on one of the engine's value slots, through which it sizes the slot
// as a matrix and reads and writes its elements. The matrix itself lives in g_Variables[slot], so
// an expression on the display reaches it by the slot's name.
//
// A handle with a slot owns it: destroying the handle, Release, or Create on another slot clears
// the slot. Handles move but never copy, so two live handles can never own one slot (a shared
// slot would be cleared under the other handle's feet). Every element access is checked against
// the slot as it stands now: the engine may rewrite a slot behind the handle (the answer slot is
// rewritten by every evaluation), and a stale size must not reach past the slot's block.
#pragma once

#include "engine/engine.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CMatrixData {
 public:
  CMatrixData() = default;
  CMatrixData(const CMatrixData&) = delete;
  CMatrixData& operator=(const CMatrixData&) = delete;
  CMatrixData(CMatrixData&& other) noexcept;
  CMatrixData& operator=(CMatrixData&& other) noexcept;
  virtual ~CMatrixData();

  // Frees the handle's old slot, takes `slot` (0..29) and makes it a rows x cols matrix of zeros,
  // freeing whatever the slot held. rows x cols may be 0 (a matrix without elements). FALSE, the
  // handle then without slot, for a slot or size out of range or when memory runs out.
  BOOL Create(int rows, int cols, int slot);
  // Clears the slot (ClearVariable) and gives it up.
  void Release();

  int GetSlot() const { return slot_; }
  BOOL HasSlot() const { return slot_ >= 0; }
  // Size of the slot's matrix; 0 while the handle has no slot or the slot holds no matrix.
  int GetRows() const;
  int GetCols() const;

  // Element (row, col) in row order. Out-of-range positions are ignored (SetAt) or read 0 (GetAt).
  void SetAt(int row, int col, double value);
  double GetAt(int row, int col) const;
  // Every element 0.
  void Zero();
  // Resizes the held slot to rows x cols holding `values` in row order (zeros when null). The new
  // block is made before the old one is freed: when memory runs out the slot keeps its old
  // matrix and the result is FALSE. FALSE without slot.
  BOOL SetMatrix(int rows, int cols, const double* values) { return StoreMatrix(rows, cols, values); }

  // Makes this slot a copy of the other handle's matrix (its size and elements). Nothing when
  // either has no slot or both name the same slot. FALSE when memory runs out (slot unchanged).
  BOOL CopyFrom(const CMatrixData& other);
  // A VALUE_MATRIX value: the slot becomes a copy of it (its own size and elements). Any other
  // value: a 1 x 1 matrix holding the real part. The value is not taken over; the caller keeps it.
  BOOL SetValue(CALC_VALUE_STRUCT value);
  // *out = null; when the matrix has elements: a new zero-filled block of rows x cols + 16 doubles
  // holding them in row order, allocated with std::calloc; the caller frees it with std::free.
  void CopyDataTo(double** out) const;
  // Copies rows x cols values, row order, into the matrix.
  void SetData(const double* values);

  // The slot's name ("VA", "LIST", ...); empty without slot.
  void GetName(CString& out) const;

 private:
  // The slot's record when it holds a matrix with elements, else null.
  CALC_VALUE_STRUCT* Elements() const;
  // Replaces the slot's contents by a fresh rows x cols block copied from `source` (zeros when
  // null). The new block is made before the old one is freed, so `source` may be the slot's own.
  BOOL StoreMatrix(int rows, int cols, const double* source);

  int slot_ = -1;
};
