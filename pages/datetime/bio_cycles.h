// The four biorhythm cycles: period, day points, bands and colours, in report order.
#pragma once

#include "platform/core/types.h"

struct BIO_CYCLE_STRUCT {
  int period;
  const wchar_t* name;       // in the report
  COLORREF penColor;         // on the chart
  const wchar_t* fontColor;  // in the report
  // Phase days: r < x <= r + 1 for x = P/4, 3P/4 and P/2.
  int maximumDay;
  int minimumDay;
  int midCycleDay;
  // Inclusive bands; High leaves out the maximum day, Low the minimum day.
  int highFirst, highLast;
  int lowFirst, lowLast;
};

inline constexpr BIO_CYCLE_STRUCT g_BioCycles[4] = {
    {23, L"Physical", RGB(255, 0, 0), L"#FF0000", 5, 17, 11, 3, 8, 14, 20},
    {28, L"Emotional", RGB(0, 128, 0), L"#008000", 6, 20, 13, 4, 9, 16, 24},
    {33, L"Intellectual", RGB(0, 0, 255), L"#0000FF", 8, 24, 16, 5, 11, 20, 29},
    {38, L"Intuitional", RGB(128, 0, 0), L"#800000", 9, 28, 18, 5, 13, 22, 34},
};

// The cycle of a period; null for any other period.
const BIO_CYCLE_STRUCT* FindBioCycle(int period);
