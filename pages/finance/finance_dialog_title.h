// The title the finance dialogs draw at their top: bold Tahoma in orange, centred in a box
// given per screen shape.
#pragma once

#include "platform/mfc/afxwin.h"

// One dialog's title box on square, landscape and portrait screens (before the screen scale).
struct FINANCE_TITLE_BOXES {
  RECT square, landscape, portrait;
};
// The box of the current screen shape, times the screen scale.
CRect FinanceTitleBox(const FINANCE_TITLE_BOXES& boxes);
void DrawFinanceTitle(CDC& dc, const wchar_t* title, const CRect& box);
