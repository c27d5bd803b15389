// What the pages' fields show, as the end-to-end tests read it: a value box's two lines (Top,
// Bottom) and a date or time field's cells.
#pragma once

#include <string>

#include "pages/datetime/kb_date_time_ctrl.h"
#include "tests/pages/value_box_test_support.h"

namespace e2e {

// The cells run together ("Thu-01/15/2026-10:30:00").
inline std::wstring Cells(const CKBDateTimeCtrl& field) {
  std::wstring shown;
  for (const CString& cell : field.m_CellTexts) shown += cell.GetString();
  return shown;
}

}  // namespace e2e
