// Headless fixture for the keypad field controls: a phone screen at scale 1 or 2 with an owner
// page that records WM_FIELD_CLICKED, and helpers to read a field's cells.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/private_messages.h"
#include "pages/datetime/kb_date_time_ctrl.h"
#include "pages/datetime/time_type.h"
#include "platform/backend/headless/headless.h"
#include "tests/common/control_test_support.h"

namespace field_test {

// A stylus tap in the middle of a cell's rectangle, and the painting that follows.
inline void TapFieldCell(const CKBDateTimeCtrl& field, int cell) {
  const CRect& r = field.m_CellRects[cell];
  CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  field.ClientToScreen(&p);
  headless::Tap(p.x, p.y);
  headless::Pump();
}

// A duration of days, hours, minutes and seconds.
inline CTimeType Duration(LONGLONG d, LONGLONG h, LONGLONG m, LONGLONG sec) {
  CTimeType t;
  t.SetTime(d, h, m, sec);
  return t;
}

// A field's cells joined with "|".
inline std::wstring CellRow(const CKBDateTimeCtrl& field) {
  std::wstring out;
  for (size_t i = 0; i < field.m_CellTexts.size(); ++i) {
    if (i) out += L"|";
    out += field.m_CellTexts[i].GetString();
  }
  return out;
}

class FieldTest : public controls_test::ControlTest {
 protected:
  std::vector<controls_test::Received> clicks;

  void SetUp() override {
    controls_test::ControlTest::SetUp();
    owner.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_FIELD_CLICKED) clicks.push_back({message, wParam, lParam});
    };
  }
  void TearDown() override {
    owner.onMessage = nullptr;
    controls_test::ControlTest::TearDown();
  }
  // A field across the owner's top, 24 pixels (x scale) high.
  void Make(CKBDateTimeCtrl& field, LPCTSTR name = L"Field") {
    ASSERT_TRUE(field.Create(nullptr, name, WS_CHILD | WS_VISIBLE, CRect(0, 0, 240 * s, 24 * s), &owner, 3001));
    headless::Pump();
  }
  static std::wstring Row(const CKBDateTimeCtrl& field) { return CellRow(field); }
  static void KeyUp(CKBDateTimeCtrl& field, UINT key) { field.SendMessage(WM_KEYUP, key, 0); }
  static void TapCell(const CKBDateTimeCtrl& field, int cell) { TapFieldCell(field, cell); }
};

}  // namespace field_test
