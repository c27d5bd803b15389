/*
 * Sets up and drives the duration field's eight-cell row. OnCreate styles the window, sizes the
 * cells for the screen orientation, fills the row and then shows the held value. Digits arrive
 * through InputChar and go into one value cell's text by TypeCell, and that text is parsed
 * straight into the matching part of m_Value. SetValue and Clear rewrite cells and parts together.
 * m_Value lives apart from the cells, which exist only after OnCreate has built the row (HasRow).
 */
#include "pages/datetime/time_ctrl.h"

#include <algorithm>

#include "common/app_environment.h"
#include "pages/datetime/time_field_entry.h"

namespace {

// Widths before scaling, each value cell followed by its unit label; they are multiplied by
// g_ScreenScale, so a portrait value cell is 90 pixels wide at scale 2.
constexpr int kPortraitWidths[TIME_FIELD_CELL_COUNT] = {45, 9, 45, 9, 45, 13, 45, 9};
constexpr int kLandscapeWidths[TIME_FIELD_CELL_COUNT] = {65, 10, 65, 10, 65, 14, 65, 10};
constexpr bool kEditable[TIME_FIELD_CELL_COUNT] = {true, false, true, false, true, false, true, false};
constexpr int kMaxima[TIME_FIELD_CELL_COUNT] = {5, 5, 5, 5, 5, 5, 5, 5};
constexpr int kPageStep = 2;  // one value and its label

constexpr COLORREF kActiveBk = 0xE8F4F0;
constexpr COLORREF kBk = 0xD0D4D0;
constexpr COLORREF kSelText = 0xFFFFFF;
constexpr COLORREF kSelFill = 0xC56A31;
constexpr int kFontHeight = 18;

}  // namespace

int CTimeCtrl::OnCreate(LPCREATESTRUCT cs) {
  SetBorderColor(0);
  SetBorderWidth(0);
  SetActiveBkColor(kActiveBk);
  SetFont(L"Tahoma", kFontHeight * g_ScreenScale);
  SetBkColor(kBk);
  SetTextColor(0);
  SetSelTextColor(kSelText);
  SetSelFillColor(kSelFill);
  SetTextFormat(DT_RIGHT);
  // A value cell that loses the current position keeps its text: 7 stays 7.
  SetZeroPad(false);
  m_bActive = false;
  SetPageStep(kPageStep);
  const bool landscape = GetScreenOrientation() == SCREEN_LANDSCAPE;
  int widths[TIME_FIELD_CELL_COUNT];
  for (int i = 0; i < TIME_FIELD_CELL_COUNT; ++i)
    widths[i] = (landscape ? kLandscapeWidths : kPortraitWidths)[i] * g_ScreenScale;
  SetFieldWidths(widths, TIME_FIELD_CELL_COUNT);
  SetEditable(kEditable, TIME_FIELD_CELL_COUNT);
  SetMaxDigits(kMaxima, TIME_FIELD_CELL_COUNT);
  m_CellTexts.clear();
  // The cells start as the empty labels; SetValue below puts the held parts into the value cells.
  for (int i = 0; i < TIME_FIELD_CELL_COUNT; ++i) AddField(i, g_TimeFieldEmptyCells[i]);
  // A field re-created in a later display mode starts its row at that mode's unit, as it did
  // before the window went away; otherwise the hidden width would stay blank on the left.
  if (m_nFirstVisible > 0) LayoutPage();
  SetValue(m_Value);
  return CKBDateTimeCtrl::OnCreate(cs);
}

void CTimeCtrl::RecalcLayout() {
  const bool landscape = GetScreenOrientation() == SCREEN_LANDSCAPE;
  int widths[TIME_FIELD_CELL_COUNT];
  for (int i = 0; i < TIME_FIELD_CELL_COUNT; ++i)
    widths[i] = (landscape ? kLandscapeWidths : kPortraitWidths)[i] * g_ScreenScale;
  SetFieldWidths(widths, TIME_FIELD_CELL_COUNT);
  LayoutPage();
}

bool CTimeCtrl::HasRow() const { return static_cast<int>(m_CellTexts.size()) >= TIME_FIELD_CELL_COUNT; }

void CTimeCtrl::WriteValueCells() {
  if (!HasRow()) return;
  for (int cell = 0; cell < TIME_FIELD_CELL_COUNT; cell += 2) m_CellTexts[cell] = TimePartTextOfCell(m_Value, cell);
}

// The parts are folded into this field's mode and then carried: in the hours mode, 1 day 2 hours
// becomes 26 hours.
void CTimeCtrl::SetValue(CTimeType value) {
  m_Value.SetTime(value.GetDays(), value.GetHours(), value.GetMinutes(), value.GetSeconds());
  m_Value.Normalize();
  WriteValueCells();
  Invalidate(TRUE);
}

void CTimeCtrl::CycleDisplayMode() {
  m_Value.CycleMode();
  SetValue(m_Value);
  // The cells are rewritten for the new mode before the row is moved by the page step set in
  // OnCreate.
  NextPage();
}

void CTimeCtrl::ParseCell(int cell) { SetTimePartOfCell(m_Value, cell, ParseTimeCell(m_CellTexts[cell])); }

void CTimeCtrl::TypeCell(int cell, wchar_t digit) {
  // The room is the cell's digit limit (5 from kMaxima), capped at TIME_CELL_DIGIT_BOUND; a cell
  // with no limit gets 0, which still lets a digit replace an empty or 0 text. Typing 4 into 123
  // gives 1234, and the part becomes 1234; a sixth digit is ignored.
  const int room = m_CellMaxDigits.size() > static_cast<size_t>(cell) ? m_CellMaxDigits[cell] : 0;
  TypeTimeCellDigit(m_CellTexts[cell], digit, std::min(room, TIME_CELL_DIGIT_BOUND));
  ParseCell(cell);
}

void CTimeCtrl::InputChar(const CString& digit) {
  const int cell = m_nCurrentCell;
  if (IsTimeValueCell(cell) && HasRow() && digit.GetLength() == 1) {
    // While m_bFreshEntry is set, the cell is first zeroed, so the typed digit replaces the old
    // text instead of extending it.
    if (m_bFreshEntry) {
      Clear(FALSE);
      m_bFreshEntry = false;
    }
    const wchar_t typed = digit[0];
    switch (cell) {
      case 0: TypeDays(typed); break;
      case 2: TypeHours(typed); break;
      case 4: TypeMinutes(typed); break;
      default: TypeSeconds(typed); break;
    }
  }
  Invalidate(TRUE);
}

void CTimeCtrl::Clear(BOOL all) {
  if (all) {
    // The parts are the object's; the cells exist only while the window does.
    for (int cell = 0; cell < TIME_FIELD_CELL_COUNT; cell += 2) {
      SetTimePartOfCell(m_Value, cell, 0);
      if (HasRow()) m_CellTexts[cell] = L"0";
    }
    Invalidate(TRUE);
    return;
  }
  const int cell = m_nCurrentCell;
  // Only a value cell of an existing row is cleared, and only that cell's rectangle is repainted.
  if (!IsTimeValueCell(cell) || !HasRow()) return;
  m_CellTexts[cell] = L"0";
  SetTimePartOfCell(m_Value, cell, 0);
  if (cell < static_cast<int>(m_CellRects.size())) InvalidateRect(&m_CellRects[cell], TRUE);
}
